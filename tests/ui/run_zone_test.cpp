#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "support/fake_ports.h"
#include "support/qt_application.h"
#include "toolkit/cp1252.h"
#include "ui/zones.h"

namespace varek::ui {
namespace {

using toolkit::Controls;
using toolkit::fromUtf8;
namespace fields = description::fields;

// What a screen reader reads as the widget's name.
std::string AccessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Name).toStdString() : std::string();
}

struct RunZoneTest : ::testing::Test {
  struct QtFirst {
    QtFirst() { test::ensureQApplication(); }
  } qtFirst;  // before the widgets
  test::FakePorts fakes;
  app::MainWindowModel model{fakes.ports(), "/opt/varek/varek"};
  QWidget window;
  Binder binder{model};
  QWidget* zone = BuildRunZone(binder, &window);

  template <typename Widget = QWidget>
  Widget* control(const char* name) {
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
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

struct ControlRow {
  const char* name;
  const char* className;
  const char* accessibleName;  // UTF-8
  const char* toolTip;         // UTF-8
};

TEST_F(RunZoneTest, EveryControlIsNamedCaptionedAndHinted) {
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
      {"ListBox_resultats", "QListView", "", ""},
      {"RichEdit_resultats", "QPlainTextEdit", kZoneTitle, ""},
      {"RichEdit_valeurs", "QPlainTextEdit", kZoneTitle, ""},
      {"SpeedButton_graphique", "QPushButton", "graphiques...", ""},
      {"SpeedButton_sans_col_datetime", "QPushButton", "sans col DateTime", ""},
      {"SpeedButton_fichier_suivi", "QPushButton", "fichier de suivi", ""},
      {"SpeedButton_editer", "QPushButton", "éditer =>", ""},
      {"Label21", "QLabel", "*.txt", ""},
      {"Label_fic", "QLabel", "fichier courant", ""},
  };
  for (const ControlRow& row : rows) {
    SCOPED_TRACE(row.name);
    QWidget* widget = control(row.name);
    if (!widget) continue;
    EXPECT_STREQ(widget->metaObject()->className(), row.className);
    EXPECT_EQ(AccessibleName(widget), row.accessibleName);
    EXPECT_EQ(widget->toolTip().toStdString(), row.toolTip);
  }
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
  model.run.processingActive = true;
  QTest::mouseClick(control("SpeedButton_traiter"), Qt::LeftButton);
  EXPECT_TRUE(fakes.questions.askedTexts().empty());

  model.run.processingActive = false;
  QTest::mouseClick(control("SpeedButton_traiter"), Qt::LeftButton);
  EXPECT_EQ(fakes.questions.askedTexts(),
            std::vector<std::string>{" Il faut d'abord Lister des fichiers de données..."});
}

TEST_F(RunZoneTest, StopAndSaveStayClickableDuringARun) {
  model.run.processingActive = true;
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
  box->click();
  EXPECT_TRUE(model.run.shutDownAtEnd);
  EXPECT_TRUE(box->isChecked());
}

TEST_F(RunZoneTest, ReadingOptionsReachTheDescriptionOutsideARun) {
  const description::Field flags[] = {fields::CheckBox_post_traitement, fields::CheckBox_car_null,
                                      fields::CheckBox_correction_si_t1egalt2,
                                      fields::CheckBox_correction_si_t1supt2};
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
  QTest::keyClicks(edit, QStringLiteral("1a-2"));
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(model.description.value(fields::Edit_nmax_lacune), "12");
}

TEST_F(RunZoneTest, TheResultListShowsTheResultLinesOnceTheAppLayerShowsIt) {
  model.controls.show(Controls::kResultListControl, false);  // filled during the run
  model.results.resultLines = {"temps\tT", fromUtf8("07/11/2021 00:15:00\t1,5 °C")};
  binder.render();
  EXPECT_TRUE(listed("ListBox_resultats").empty());
  EXPECT_TRUE(control("ListBox_resultats")->isHidden());

  model.controls.show(Controls::kResultListControl, true);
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
  EXPECT_TRUE(result->toPlainText().startsWith(QStringLiteral("temps\tT")));
  EXPECT_EQ(control<QLabel>("Label21")->text(), QStringLiteral("A10(2).txt"));
  EXPECT_EQ(control<QLabel>("Label_fic")->text(), QStringLiteral("2  sonde_b"));
  zone->resize(zone->sizeHint());
  window.show();
  zone->layout()->activate();
  EXPECT_GT(result->height(), 0);
  EXPECT_EQ(result->geometry(), control("ListBox_resultats")->geometry());
}

}  // namespace
}  // namespace varek::ui
