/*
 * Builds the run zone of the main window on fakes and checks it from the outside, by clicks, key
 * strokes and the state of its widgets. User input reaches the model through the zone's handlers,
 * and the model reaches the widgets when the binder renders, so a test that changes displayed
 * state by hand calls binder.render() before it looks. The flag model.run.processingActive decides
 * whether several controls accept a click. The second fixture adds data files and a time grid,
 * then drives whole runs from the buttons.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "app/start_up.h"
#include "input/listing.h"
#include "platform/qt/qt_text.h"
#include "support/dates.h"
#include "support/widget_world.h"
#include "toolkit/cp1252.h"
#include "toolkit/date_value.h"
#include "ui/zones.h"

namespace varek::ui {
namespace {

using platform::Answer;
using platform::QuestionId;
using test::ControlRow;
using toolkit::Controls;
using toolkit::fromUtf8;
namespace fields = description::fields;

struct RunZoneTest : test::WidgetWorld {
  // Runs as a member initialiser, after the WidgetWorld base is built, so binder, model and window
  // are ready when Build uses them.
  QWidget* zone = Build();

  // The zone of a window just created.
  QWidget* Build() {
    // The model is prepared first; the zone is then built and bound to it.
    app::CreateMainWindow(model, "");
    return BuildRunZone(binder, &window);
  }
  // Reads the rows through the view's own item model, as UTF-8, so a test sees what the list shows
  // rather than what model.results holds.
  std::vector<std::string> listed(const char* name) {
    std::vector<std::string> lines;
    QAbstractItemModel* items = control<QListView>(name)->model();
    for (int row = 0; row < items->rowCount(); ++row)
      lines.push_back(items->index(row, 0).data().toString().toStdString());
    return lines;
  }
};

// What a screen reader names a control without a caption of its own.
constexpr const char* kZoneTitle = "5- Zone de sortie et d'attente";

TEST_F(RunZoneTest, EveryControlIsNamedCaptionedAndHinted) {
  // Columns: object name, widget class, caption or spoken name, hint. Blanks at the end of a text
  // and doubled blanks count, so a caption changed in the zone must be changed here to the letter.
  const ControlRow rows[] = {
      {"SpeedButton_traiter", "QPushButton", "3-    traiter ...  =>", ""},
      {"SpeedButton_stop", "QPushButton", "stop", ""},
      {"SpeedButton_sauver", "QPushButton", "sauver ->", ""},
      {"Label_patienter", "QLabel", kZoneTitle, ""},
      {"Label10", "QLabel", "---", ""},
      {"Label6", "QLabel", "durée", ""},
      {"Label_reste", "QLabel", kZoneTitle, ""},
      {"CheckBox_arret_PC", "QCheckBox", "éteindre le PC à la fin du traitement ", ""},
      {"CheckBox_post_traitement", "QCheckBox",
       "POST traitement  des résultats horodatés régulirèrement", ""},
      {"Label_nmax_lacune", "QLabel", "longueur maximum des lacunes à traiter", ""},
      {"Edit_nmax_lacune", "QLineEdit", "longueur maximum des lacunes à traiter",
       "nb max de données maquantes contigues   =>  pas d'interpolation "},
      {"CheckBox_car_null", "QCheckBox", "gestion des caractères illisibles", ""},
      {"CheckBox_correction_si_t1egalt2", "QCheckBox", "correction +1s SI t1=t2  ", ""},
      {"CheckBox_correction_si_t1supt2", "QCheckBox", "correction + 1 j SI t1>t2 ", ""},
      {"Label_lignes_extraites", "QLabel", kZoneTitle, ""},
      {"ListBox_resultats", "QListView", "résultats", ""},
      {"RichEdit_resultats", "QPlainTextEdit", kZoneTitle, ""},
      {"RichEdit_valeurs", "QPlainTextEdit", kZoneTitle, ""},
      {"SpeedButton_graphique", "QPushButton", "graphiques...", ""},
      {"SpeedButton_sans_col_datetime", "QPushButton", "sans col DateTime", ""},
      {"SpeedButton_fichier_suivi", "QPushButton", "fichier de suivi", ""},
      {"SpeedButton_editer", "QPushButton", "éditer =>", ""},
      {"Label21", "QLabel", "*.txt", ""},
      {"Label_fic", "QLabel", "fichier courant", ""},
  };
  expectControls(rows);
  // The buddy link ties the label to its edit, both for a shortcut in the caption and for
  // assistive tools.
  EXPECT_EQ(control<QLabel>("Label_nmax_lacune")->buddy(), control("Edit_nmax_lacune"));
}

TEST_F(RunZoneTest, TheTabOrderFollowsTheZoneFromTopToBottom) {
  const std::vector<QString> expected = {
      "SpeedButton_traiter",
      "SpeedButton_stop",
      "SpeedButton_sauver",
      "CheckBox_arret_PC",
      "CheckBox_post_traitement",
      "Edit_nmax_lacune",
      "CheckBox_car_null",
      "CheckBox_correction_si_t1egalt2",
      "CheckBox_correction_si_t1supt2",
      "ListBox_resultats",
      "RichEdit_resultats",
      "RichEdit_valeurs",
      "SpeedButton_graphique",
      "SpeedButton_sans_col_datetime",
      "SpeedButton_fichier_suivi",
      "SpeedButton_editer",
  };
  // The focus chain is a ring through the window's widgets, so the walk ends when it is back at
  // the window. Widgets that Tab skips, or that the list above does not name, are left out; a
  // missing or misplaced control still breaks the comparison.
  std::vector<QString> chain;
  for (QWidget* widget = window.nextInFocusChain(); widget != &window;
       widget = widget->nextInFocusChain()) {
    if ((widget->focusPolicy() & Qt::TabFocus) &&
        std::find(expected.begin(), expected.end(), widget->objectName()) != expected.end())
      chain.push_back(widget->objectName());
  }
  EXPECT_EQ(chain, expected);
}

TEST_F(RunZoneTest, ProcessingStartsOutsideARunAndDoesNothingDuringOne) {
  // Set by hand: no run is going on, and the flag alone must make the button refuse.
  model.run.processingActive = true;
  QTest::mouseClick(control("SpeedButton_traiter"), Qt::LeftButton);
  EXPECT_TRUE(fakes.questions.askedTexts().empty());

  // With the flag down the click gets through to processing, which stops at once because no file
  // is listed; its message is the proof.
  model.run.processingActive = false;
  QTest::mouseClick(control("SpeedButton_traiter"), Qt::LeftButton);
  EXPECT_EQ(fakes.questions.askedTexts(),
            std::vector<std::string>{" Il faut d'abord Lister des fichiers de données..."});
}

TEST_F(RunZoneTest, StopAndSaveStayClickableDuringARun) {
  model.run.processingActive = true;
  // Redraws with the run flag up, the moment at which a control could be disabled.
  binder.render();
  for (const char* name : {"SpeedButton_stop", "SpeedButton_sauver"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(control<QPushButton>(name)->isEnabled());
  }
  // The app layer's grey "stop" is shown; it stays a button a click reaches.
  model.controls[Controls::kStopButton].textColour = toolkit::kGrey;
  binder.render();
  EXPECT_EQ(control<QPushButton>("SpeedButton_stop")->palette().color(QPalette::ButtonText),
            QColor(0x80, 0x80, 0x80));
  EXPECT_TRUE(control<QPushButton>("SpeedButton_stop")->isEnabled());
}

TEST_F(RunZoneTest, TheShutdownBoxIsTheRunsChoiceAlsoDuringARun) {
  auto* box = control<QCheckBox>("CheckBox_arret_PC");
  EXPECT_FALSE(box->isChecked());
  model.run.processingActive = true;
  // Unlike the reading options, this choice is accepted while a run is active, and it goes to
  // model.run rather than to the description.
  box->click();
  EXPECT_TRUE(model.run.shutDownAtEnd);
  EXPECT_TRUE(box->isChecked());
}

TEST_F(RunZoneTest, ReadingOptionsReachTheDescriptionOutsideARun) {
  const description::Field flags[] = {fields::CheckBox_post_traitement, fields::CheckBox_car_null,
                                      fields::CheckBox_correction_si_t1egalt2,
                                      fields::CheckBox_correction_si_t1supt2};
  // Each option is clicked twice. The refused click must leave both the box and the description at
  // false, or the second click would untick the box instead of ticking it.
  for (description::Field field : flags) {
    SCOPED_TRACE(field.key);
    auto* box = control<QCheckBox>(FieldControlName(field).c_str());
    ASSERT_NE(box, nullptr);
    model.run.processingActive = true;  // refused during a run
    box->click();
    EXPECT_EQ(model.description.value(field), "false");
    EXPECT_FALSE(box->isChecked());
    model.run.processingActive = false;
    box->click();
    EXPECT_EQ(model.description.value(field), "true");
    EXPECT_TRUE(box->isChecked());
  }
}

TEST_F(RunZoneTest, TheLongestGapTakesDigitsOnly) {
  auto* edit = control<QLineEdit>("Edit_nmax_lacune");
  edit->setFocus();
  edit->clear();
  // The letter and the minus sign are dropped, so 1a-2 leaves 12; Return then ends the edit, after
  // which the description must hold the value.
  QTest::keyClicks(edit, QStringLiteral("1a-2"));
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(model.description.value(fields::Edit_nmax_lacune), "12");
}

TEST_F(RunZoneTest, TheResultListShowsTheResultLinesOnceTheAppLayerShowsIt) {
  model.controls.show(Controls::kResultListControl, false);  // filled during the run
  // The lines are in the model before the list is shown, so the empty list checked below comes
  // from its being hidden and not from a lack of data.
  model.results.lines.start("temps\tT", "T", "\t", 2, 19, 0);
  model.results.lines.add(fromUtf8("07/11/2021 00:15:00\t1,5 °C"));
  binder.render();
  EXPECT_TRUE(listed("ListBox_resultats").empty());
  EXPECT_TRUE(control("ListBox_resultats")->isHidden());

  model.controls.show(Controls::kResultListControl, true);
  // Only the visibility has changed since the last render, so the rows that now appear are those
  // already in model.results.
  binder.render();
  EXPECT_EQ(listed("ListBox_resultats"),
            (std::vector<std::string>{"temps\tT", "07/11/2021 00:15:00\t1,5 °C"}));
  EXPECT_FALSE(control("ListBox_resultats")->isHidden());
  EXPECT_EQ(control<QListView>("ListBox_resultats")->editTriggers(),
            QAbstractItemView::NoEditTriggers);
}

TEST_F(RunZoneTest, TheResultAndValuesViewsLieOverTheListWhenShown) {
  auto* result = control<QPlainTextEdit>("RichEdit_resultats");
  auto* values = control<QPlainTextEdit>("RichEdit_valeurs");
  EXPECT_TRUE(result->isHidden());
  EXPECT_TRUE(values->isHidden());
  model.controls.setCaption(Controls::kResultViewControl, "temps\tT\r\n1\t2");
  model.controls.show(Controls::kResultViewControl, true);
  model.controls.setCaption(Controls::kResultNameLabel, "A10(2).txt");
  model.controls.setCaption(Controls::kCurrentFileLabel, "2  sonde_b");
  binder.render();
  EXPECT_FALSE(result->isHidden());
  EXPECT_TRUE(result->isReadOnly());
  EXPECT_EQ(result->lineWrapMode(), QPlainTextEdit::NoWrap);
  // Only the start is compared, as QPlainTextEdit gives line ends back as \n and not as the \r\n
  // that was set.
  EXPECT_TRUE(result->toPlainText().startsWith(QStringLiteral("temps\tT")));
  EXPECT_EQ(control<QLabel>("Label21")->text(), QStringLiteral("A10(2).txt"));
  EXPECT_EQ(control<QLabel>("Label_fic")->text(), QStringLiteral("2  sonde_b"));
  // Geometry is settled only once the zone has a size and its layout has run; activate() forces
  // that now instead of at a later turn of the event loop.
  zone->resize(zone->sizeHint());
  window.show();
  zone->layout()->activate();
  // Guards the next check: two views squeezed to nothing could also have equal geometry.
  EXPECT_GT(result->height(), 0);
  EXPECT_EQ(result->geometry(), control("ListBox_resultats")->geometry());
}

// Date values count in days, so a minute is 1/1440 and i * 10 * kMinute is i ten-minute steps.
constexpr double kMinute = 1.0 / 1440.0;

// Ten-minute records "dd/mm/yyyy hh:mm:ss";T;H from `start`, value i + base.
std::string Records(double start, int count, int base) {
  // With a start at 10:00, count 3 and base 1, the rows carry 10:00 with 1;10, 10:10 with 2;20 and
  // 10:20 with 3;30, below the heading line.
  std::string text = "Date;T;H\r\n";
  for (int i = 0; i < count; ++i)
    text += toolkit::toUtf8(toolkit::DateTimeText(start + i * 10 * kMinute)) + ";" +
            std::to_string(base + i) + ";" + std::to_string(10 * (base + i)) + "\r\n";
  return text;
}

// Three listed files of three records each and a grid over them; the run
// goes through the zone's buttons, the window redrawn at every pump.
struct RunZoneRunTest : RunZoneTest {
  RunZoneRunTest() {
    const std::string home = fakes.home.text();
    model.description.setValue(fields::dossier_description, home);
    model.description.setDescriptionName("sonde.dsc");
    model.description.setValue(fields::dossier_choisi, home + "data/");
    model.description.setValue(fields::dossier_choisi_sortie, home);
    model.description.setValue(fields::Edit_masque, "csv");
    model.description.setValue(fields::RadioGroup_separateur_colonne, "2");
    model.description.setValue(fields::Edit_format_datetime_mesure, "jj_mm_aaaa_hh_mn_ss");
    model.description.setValue(fields::Edit_nom_fic_sortie, "R");
    // The files follow on from one another in ten-minute steps: a.csv runs from 10:00 to 10:20
    // with T 1 to 3, b.csv from 10:30 to 10:50 with 4 to 6, c.csv from 11:00 to 11:20 with 7 to 9.
    fakes.home.writeFile("data/a.csv", Records(test::DateAt(1, 1, 2022, 10), 3, 1));
    fakes.home.writeFile("data/b.csv", Records(test::DateAt(1, 1, 2022, 10, 30), 3, 4));
    fakes.home.writeFile("data/c.csv", Records(test::DateAt(1, 1, 2022, 11), 3, 7));
    // The listing depends on the folder and mask set above and on the files just written, so it
    // comes after both; it fills the file table that the run needs.
    input::InputContext context = model.inputContext();
    input::RunListing(context);
    // Eleven stamps from 9:50 to 11:30, one step beyond the data at either end.
    for (int i = 0; i < 11; ++i)
      model.grid.grid.addStamp(
          toolkit::DateTimeText(test::DateAt(1, 1, 2022, 9, 50) + i * 10 * kMinute));
    // Drops any question the listing raised, so that the tests see only those of the run.
    fakes.questions.clear();
  }
};

TEST_F(RunZoneRunTest, StopAnswersDuringTheRunAndASecondProcessingIsRefused) {
  ASSERT_EQ(model.input.fileTable.fileRowCount(), 3);
  model.run.readingJobs = 1;  // one pump per record, files one after another
  int pumps = 0;
  std::vector<std::string> askedDuringTheRun;
  // The run calls this hook from inside the first click, so the clicks below re-enter the zone
  // while that click's handler is still on the stack.
  fakes.pump.onPump = [&] {
    binder.render();
    if (++pumps != 5) return;  // after the first record of b.csv
    QTest::mouseClick(control("SpeedButton_traiter"), Qt::LeftButton);
    // Copied before the stop click, whose own question would otherwise be counted.
    askedDuringTheRun = fakes.questions.askedTexts();
    // Queued first, because the question is asked and answered before the stop click returns.
    fakes.questions.queue(Answer::Oui);
    QTest::mouseClick(control("SpeedButton_stop"), Qt::LeftButton);
  };
  // The whole run, pumps included, happens inside this click, so the checks can follow directly.
  QTest::mouseClick(control("SpeedButton_traiter"), Qt::LeftButton);
  // The hook holds references to locals of this test, so it is removed before the ASSERT below can
  // return early.
  fakes.pump.onPump = nullptr;

  EXPECT_TRUE(askedDuringTheRun.empty()) << "the second processing asks nothing";
  // Expects at least the stop question and the closing message, and keeps [0] and back() from
  // reading an empty list.
  ASSERT_GE(fakes.questions.asked().size(), 2u);
  EXPECT_EQ(fakes.questions.askedTexts()[0], "Stopper le traitement  ?\n");
  EXPECT_EQ(fakes.questions.askedIds().back(), QuestionId::RunFinished);
  EXPECT_EQ(model.run.extractedLineCount, 4) << "a.csv and the first record of b.csv";
  EXPECT_FALSE(model.run.processingActive);
}

TEST_F(RunZoneRunTest, AFinishedRunShowsItsResultsAndTheValuesOnlyView) {
  QTest::mouseClick(control("SpeedButton_traiter"), Qt::LeftButton);
  // Without a result there is nothing to compare further down, so the test ends here.
  ASSERT_FALSE(model.results.resultPath.empty());
  EXPECT_EQ(listed("ListBox_resultats").size(), model.results.lines.lines().size());
  EXPECT_EQ(listed("ListBox_resultats").front(), toolkit::toUtf8(model.results.lines.lines()[0]));
  EXPECT_EQ(control<QLabel>("Label21")->text().toStdString(),
            toolkit::toUtf8(model.controls.caption(Controls::kResultNameLabel)));
  EXPECT_FALSE(control("RichEdit_resultats")->isHidden());
  EXPECT_TRUE(control("RichEdit_valeurs")->isHidden());

  // Clears the run's questions so that the message about the copied values is the only one left to
  // compare.
  fakes.questions.clear();
  QTest::mouseClick(control("SpeedButton_sans_col_datetime"), Qt::LeftButton);
  EXPECT_EQ(fakes.questions.askedIds(), std::vector<QuestionId>{QuestionId::ValuesCopied});
  // The two views change places: the result view shown after the run is hidden, and the one
  // holding the value lines takes over.
  EXPECT_TRUE(control("RichEdit_resultats")->isHidden());
  EXPECT_FALSE(control("RichEdit_valeurs")->isHidden());
  EXPECT_TRUE(control<QPlainTextEdit>("RichEdit_valeurs")
                  ->toPlainText()
                  .startsWith(platform::toQString(model.results.lines.valueLines()[0])));
}

}  // namespace
}  // namespace varek::ui
