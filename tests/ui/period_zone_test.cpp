/*
 * Checks the period zone at two stages: as it is built, and once the app layer has prepared the
 * model for a new window. The tests act as a user does, changing a widget and then pressing Enter
 * or clicking, and read the outcome in the model and on the widgets. Times take several forms on
 * the way: day numbers and fractions of a day in the model, text in the description and the
 * captions, UTC date-times in the pickers. Two conditions decide whether an action goes through:
 * an active run refuses it, and some actions wait for an answer queued beforehand.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <algorithm>

#include "app/period_controls.h"
#include "app/start_up.h"
#include "support/dates.h"
#include "support/widget_world.h"
#include "ui/zones.h"

namespace varek::ui {
namespace {

using platform::Answer;
using test::AccessibleName;
using test::ControlRow;
using toolkit::Controls;
namespace fields = description::fields;

// The zone stays null until SetUp() and is not built in an initializer, because the model has to
// be prepared first and because a derived fixture replaces that step.
struct PeriodZoneTest : test::WidgetWorld {
  QWidget* zone = nullptr;

  // The zone of a window just created: the app layer has written the
  // period's texts, the clickable dates' captions and the colours.
  void SetUp() override {
    // Must come before the build: the tests of a new window read texts and colours without calling
    // a render themselves.
    app::CreateMainWindow(model, "");
    zone = BuildPeriodZone(binder, &window);
  }
};

// What a screen reader names a control without a caption of its own.
constexpr const char* kZoneTitle = "4- Période ciblée";

// The zone as it is built, before the app layer writes any control.
struct BuiltPeriodZoneTest : PeriodZoneTest {
  // Replaces the parent's SetUp() without calling it, so the app layer's preparation is left out
  // and what the tests find comes from the build alone.
  void SetUp() override { zone = BuildPeriodZone(binder, &window); }
};

TEST_F(BuiltPeriodZoneTest, EveryControlIsNamedCaptionedAndHinted) {
  // A row gives the object name, the widget class, the accessible name and the tool tip. A field
  // with a label takes the label's text as its name, as TimePicker_pas does with
  // "heure:minute:seconde"; a date label that is still empty falls back on the zone's title.
  const ControlRow rows[] = {
      {"SpeedButton_creer_listes_date_clean", "QPushButton", "<=  2-  créer la liste horodatée",
       ""},
      {"ListBox_date_clean", "QListView", "liste horodatée", ""},
      {"Label25", "QLabel", kZoneTitle, ""},
      {"Label_nr_final", "QLabel", kZoneTitle, ""},
      {"DatePicker_deb", "QDateTimeEdit", kZoneTitle, "  SAISIE MANUELLE  "},
      {"TimePicker_deb", "QDateTimeEdit", kZoneTitle, ""},
      {"SpeedButton_deb", "QPushButton", "O", "  00:00:00  "},
      {"Label_jour_semaine_deb", "QLabel", kZoneTitle, ""},
      {"Label_temps_deb", "QLabel", kZoneTitle, "click ci-dessus et affiner =>"},
      {"DatePicker_fin", "QDateTimeEdit", kZoneTitle, "  SAISIE MANUELLE  "},
      {"TimePicker_fin", "QDateTimeEdit", kZoneTitle, ""},
      {"SpeedButton_fin", "QPushButton", "O", "  00:00:00  "},
      {"Label_jour_semaine_fin", "QLabel", kZoneTitle, ""},
      {"Label_temps_fin", "QLabel", kZoneTitle, "click ci-dessus et affiner =>"},
      {"Label_fuseau_sortie", "QLabel", "fuseau de sortie", ""},
      {"Edit_fuseau_sortie", "QLineEdit", "fuseau de sortie",
       "  fuseau de la période et des résultats : UTC ou UTC+01:00 ; vide = celui des mesures "
       "(pour un nom comme Europe/Paris, son heure d'hiver)  "},
      {"GroupBox_pas", "QGroupBox", "pas", ""},
      {"RadioButton1_jour_mois_annee", "QRadioButton", "hh:mn:ss", ""},
      {"RadioButton2_jour_mois_annee", "QRadioButton", "jour", ""},
      {"RadioButton3_jour_mois_annee", "QRadioButton", "mois", ""},
      {"RadioButton4_jour_mois_annee", "QRadioButton", "année", ""},
      {"Label57", "QLabel", "heure:minute:seconde", ""},
      {"TimePicker_pas", "QDateTimeEdit", "heure:minute:seconde", ""},
      {"SpeedButton_pas", "QPushButton", "O", "  00:00:00  "},
      {"SpinEdit_pas_jour_mois_annee", "QSpinBox", "", ""},
      {"Label56", "QLabel", "pas", ""},
      {"GroupBox_test_dates", "QGroupBox", "test des dates", ""},
      {"RadioButton1_actuel_ou_passee", "QRadioButton", "(inf ou =)", ""},
      {"RadioButton2_actuel_ou_passee", "QRadioButton", "(inf strict)", ""},
      {"Label_tableau_date_nom", "QLabel", "Tableau (date_NOM)", ""},
      {"Label_date_dep_fin", "QLabel", "(date dep / fin)", ""},
      {"Label_fichier_dsc", "QLabel", "Fichier *.dsc", "  valeurs de la session précédente   "},
      {"Label_dates_min", "QLabel", "dates min", ""},
      {"Label_date_min", "QLabel", kZoneTitle, "double clik = copier ver date début  "},
      {"Label_date_heure_min", "QLabel", kZoneTitle, "double clik = copier ver date début  "},
      {"Label_min_dsc", "QLabel", kZoneTitle, "double clik = copier ver date début  "},
      {"Label_dates_max", "QLabel", "dates max", ""},
      {"Label_date_max", "QLabel", kZoneTitle, "double clik = copier ver date fin  "},
      {"Label_date_heure_max", "QLabel", kZoneTitle, "double clik = copier ver date fin  "},
      {"Label_max_dsc", "QLabel", kZoneTitle, "double clik = copier ver date fin  "},
      {"Label_pas_dsc", "QLabel", kZoneTitle,
       "double clik = copier cette valeur de pas  du *.dsc "},
      {"CheckBox_decalage_actif", "QCheckBox", "décalage mesure actif", ""},
      {"RadioButton_decalage_negatif", "QRadioButton", "-  négatif", ""},
      {"RadioButton_decalage_positif", "QRadioButton", "+  positif", ""},
      {"Label_jours", "QLabel", "jours", ""},
      {"SpinEdit_decalage_jour", "QSpinBox", "jours", ""},
      {"Label_decalage", "QLabel", "heure:minute:seconde", ""},
      {"TimePicker_decalage", "QDateTimeEdit", "heure:minute:seconde", ""},
      {"CheckBox_derive_active", "QCheckBox", "dérive mesure active", ""},
      {"Label_derive_erronee", "QLabel", "heure erronée", ""},
      {"TimePicker_derive_erronee", "QDateTimeEdit", "heure erronée", ""},
      {"Label_derive_reelle", "QLabel", "heure réelle", ""},
      {"TimePicker_derive_reelle", "QDateTimeEdit", "heure réelle", ""},
      {"Label_debut_derive", "QLabel", "début de dérive", ""},
      {"DateTimePicker_debut_derive", "QDateTimeEdit", "début de dérive", ""},
      {"Label_constat_derive", "QLabel", "constat de dérive", ""},
      {"DateTimePicker_constat_derive", "QDateTimeEdit", "constat de dérive", ""},
  };
  // The class is compared too, so replacing a widget by another kind needs a change in the table
  // even if its name and texts stay the same.
  expectControls(rows);
}

TEST_F(PeriodZoneTest, FieldLabelsAreTheBuddiesOfTheirFields) {
  // Label first, field second. Without its link a field would lose the name that the table of
  // controls expects of it.
  const std::pair<const char*, const char*> buddies[] = {
      {"Label_fuseau_sortie", "Edit_fuseau_sortie"},
      {"Label57", "TimePicker_pas"},
      {"Label56", "SpinEdit_pas_jour_mois_annee"},
      {"Label_jours", "SpinEdit_decalage_jour"},
      {"Label_decalage", "TimePicker_decalage"},
      {"Label_derive_erronee", "TimePicker_derive_erronee"},
      {"Label_derive_reelle", "TimePicker_derive_reelle"},
      {"Label_debut_derive", "DateTimePicker_debut_derive"},
      {"Label_constat_derive", "DateTimePicker_constat_derive"},
  };
  for (const auto& [label, field] : buddies) {
    // Adds the label's name to any failure in the loop, which would otherwise not tell which pair
    // was wrong.
    SCOPED_TRACE(label);
    // Stops before the next line dereferences a label that was not found.
    ASSERT_NE(control<QLabel>(label), nullptr);
    EXPECT_EQ(control<QLabel>(label)->buddy(), control(field));
  }
  // The count's buddy names the unit the app layer shows.
  model.controls.setCaption(Controls::kStepUnitLabel, "mois");
  // The render changes the label's text alone; the field's accessible name has to follow through
  // the buddy link, so a screen reader announces the unit in use.
  binder.render();
  EXPECT_EQ(AccessibleName(control("SpinEdit_pas_jour_mois_annee")), QStringLiteral("mois"));
}

TEST_F(PeriodZoneTest, TheTabOrderFollowsTheZoneFromTopToBottom) {
  // The seven date and step labels are part of the order because they can be copied from the
  // keyboard, which requires that Tab reaches them. The start comes before the end, and each "O"
  // button follows the time it resets.
  const std::vector<QString> expected = {
      "SpeedButton_creer_listes_date_clean",
      "ListBox_date_clean",
      "DatePicker_deb",
      "TimePicker_deb",
      "SpeedButton_deb",
      "DatePicker_fin",
      "TimePicker_fin",
      "SpeedButton_fin",
      "Edit_fuseau_sortie",
      "RadioButton1_jour_mois_annee",
      "RadioButton2_jour_mois_annee",
      "RadioButton3_jour_mois_annee",
      "RadioButton4_jour_mois_annee",
      "TimePicker_pas",
      "SpeedButton_pas",
      "SpinEdit_pas_jour_mois_annee",
      "RadioButton1_actuel_ou_passee",
      "RadioButton2_actuel_ou_passee",
      "Label_date_min",
      "Label_date_heure_min",
      "Label_min_dsc",
      "Label_date_max",
      "Label_date_heure_max",
      "Label_max_dsc",
      "Label_pas_dsc",
      "CheckBox_decalage_actif",
      "RadioButton_decalage_negatif",
      "RadioButton_decalage_positif",
      "SpinEdit_decalage_jour",
      "TimePicker_decalage",
      "CheckBox_derive_active",
      "TimePicker_derive_erronee",
      "TimePicker_derive_reelle",
      "DateTimePicker_debut_derive",
      "DateTimePicker_constat_derive",
  };
  std::vector<QString> chain;
  // The focus chain is a ring through all the widgets of the window. The walk starts after the
  // window and ends when it comes round to it again.
  for (QWidget* widget = window.nextInFocusChain(); widget != &window;
       widget = widget->nextInFocusChain()) {
    // The chain also holds widgets that Tab does not stop at, and inner ones such as the line edit
    // of a spin box. Keeping the expected names leaves their order to compare, and a name that Tab
    // cannot reach shows up as missing.
    if ((widget->focusPolicy() & Qt::TabFocus) && !widget->objectName().isEmpty() &&
        std::find(expected.begin(), expected.end(), widget->objectName()) != expected.end())
      chain.push_back(widget->objectName());
  }
  EXPECT_EQ(chain, expected);
}

TEST_F(PeriodZoneTest, PickersShowThePeriodInTheirOwnTimeBase) {
  // Where clocks jump from 02:00 to 03:00 that night, 02:30 does not exist in local time, and a
  // picker in local time would shift it. UTC has no such gap, so the measured time stays as it is.
  model.periodPickers.start = test::DateAt(28, 3, 2021, 2, 30);  // a daylight-saving gap
  // A step is held as a fraction of a day: 90 seconds out of 86400, which the step's picker must
  // show as 00:01:30.
  model.grid.period.stepTime = 90.0 / 86400.0;
  binder.render();
  for (const char* name : {"DatePicker_deb", "TimePicker_deb"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(control<QDateTimeEdit>(name)->timeSpec(), Qt::UTC);
    // Both start pickers hold the full date-time, though each displays its own half, as the texts
    // checked below show.
    EXPECT_EQ(control<QDateTimeEdit>(name)->dateTime(),
              QDateTime(QDate(2021, 3, 28), QTime(2, 30), Qt::UTC));
  }
  EXPECT_EQ(control<QDateTimeEdit>("TimePicker_deb")->text(), QStringLiteral("02:30:00"));
  EXPECT_EQ(control<QDateTimeEdit>("DatePicker_deb")->text(), QStringLiteral("28/03/2021"));
  EXPECT_EQ(control<QDateTimeEdit>("TimePicker_pas")->text(), QStringLiteral("00:01:30"));
}

TEST_F(PeriodZoneTest, AnEditRefusedDuringARunLeavesThePickerShowingThePeriod) {
  // Gives the grid a line to lose: without it, the last check could not tell a refused edit from
  // one that emptied the grid.
  model.grid.grid.addStamp("07/11/2021 00:00:00");
  model.run.processingActive = true;
  // One picker each for the period, the step and the offset, as a refusal has to hold for all
  // three kinds of edit.
  for (const char* name : {"DatePicker_deb", "TimePicker_pas", "TimePicker_decalage"}) {
    SCOPED_TRACE(name);
    auto* picker = control<QDateTimeEdit>(name);
    const QDateTime shown = picker->dateTime();
    picker->setFocus();
    // Three hours stay within the same day from the midnight shown at the start, so the edit is a
    // valid one and can be turned down only because of the run.
    picker->setDateTime(shown.addSecs(3 * 3600));
    // Enter makes the picker emit editingFinished, as leaving it would. The refusal must then
    // write the old value back, since the widget already holds the new one.
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_EQ(picker->dateTime(), shown);
  }
  // The widgets looking right is not enough: the period, the description and the grid behind them
  // must be untouched as well.
  EXPECT_NEAR(model.periodPickers.start, test::DateAt(7, 11, 2021), 1e-9);
  EXPECT_EQ(model.description.value(fields::TimePicker_decalage), "00:00:00");
  EXPECT_FALSE(model.grid.grid.empty());
}

TEST_F(PeriodZoneTest, OptionsKeepTheChoiceOfTheAppLayer) {
  // These first checks read the state left by the preparation of the window: a step given as a
  // time, and dates tested as lower or equal.
  auto* time = control<QRadioButton>("RadioButton1_jour_mois_annee");
  auto* day = control<QRadioButton>("RadioButton2_jour_mois_annee");
  auto* atMost = control<QRadioButton>("RadioButton1_actuel_ou_passee");
  EXPECT_TRUE(time->isChecked());
  EXPECT_FALSE(day->isChecked());
  EXPECT_TRUE(atMost->isChecked());

  time->click();  // the checked option clicked again stays checked
  EXPECT_TRUE(time->isChecked());

  model.run.processingActive = true;  // a run refuses the change
  day->click();
  EXPECT_EQ(model.grid.period.stepUnit, grid::kUnitTime);
  // Qt checks the option by itself on a click, so a refusal has to undo that on the widgets too,
  // or they would show a unit the model does not have. The test calls no render here.
  EXPECT_FALSE(day->isChecked());
  EXPECT_TRUE(time->isChecked());

  model.grid.period.stepUnit = grid::kUnitMonth;  // the app layer's choice is shown
  model.grid.period.strictDateTest = grid::kDateTestStrict;
  binder.render();
  // Both groups are set from the model without a click: the old choice must be released and the
  // new one checked, in the step's unit and in the date test alike.
  EXPECT_FALSE(time->isChecked());
  EXPECT_TRUE(control<QRadioButton>("RadioButton3_jour_mois_annee")->isChecked());
  EXPECT_FALSE(atMost->isChecked());
  EXPECT_TRUE(control<QRadioButton>("RadioButton2_actuel_ou_passee")->isChecked());
}

TEST_F(PeriodZoneTest, TheStepCountTakesArrowsButNoTypedDigits) {
  auto* count = control<QSpinBox>("SpinEdit_pas_jour_mois_annee");
  // A step counts at least one unit, whereas the offset below may be 0 days; both stop at 400.
  EXPECT_EQ(count->minimum(), 1);
  EXPECT_EQ(count->maximum(), 400);
  EXPECT_EQ(control<QSpinBox>("SpinEdit_decalage_jour")->minimum(), 0);
  EXPECT_EQ(control<QSpinBox>("SpinEdit_decalage_jour")->maximum(), 400);
  count->setFocus();
  // 57 lies within 1 to 400, so the range cannot be what stops it: the typed digits themselves are
  // refused and the value stays at 1.
  QTest::keyClicks(count, QStringLiteral("57"));
  EXPECT_EQ(count->value(), 1);
  // The arrow key still works in the same field, one unit at a time, from 1 to 2.
  QTest::keyClick(count, Qt::Key_Up);
  EXPECT_EQ(count->value(), 2);
}

TEST_F(PeriodZoneTest, OffsetAndDriftFieldsReachTheDescription) {
  control<QCheckBox>("CheckBox_decalage_actif")->click();
  EXPECT_EQ(model.description.value(fields::CheckBox_decalage_actif), "true");
  // The sign of the offset is one choice on the screen but two fields in the description, so both
  // must be written: negative becomes "true" and positive "false". Checking one alone would miss a
  // description that holds both.
  control<QRadioButton>("RadioButton_decalage_negatif")->click();
  EXPECT_EQ(model.description.value(fields::RadioButton_decalage_negatif), "true");
  EXPECT_TRUE(control<QRadioButton>("RadioButton_decalage_negatif")->isChecked());
  EXPECT_EQ(model.description.value(fields::RadioButton_decalage_positif), "false");
  EXPECT_FALSE(control<QRadioButton>("RadioButton_decalage_positif")->isChecked());
  EXPECT_TRUE(model.description.descriptionModified());

  auto* offset = control<QDateTimeEdit>("TimePicker_decalage");
  offset->setFocus();
  // Setting the time stands for typing it; the Enter that follows ends the edit. The description
  // then holds it as "01:30:15", with two digits for each part.
  offset->setTime(QTime(1, 30, 15));
  QTest::keyClick(offset, Qt::Key_Return);
  EXPECT_EQ(model.description.value(fields::TimePicker_decalage), "01:30:15");

  auto* finding = control<QDateTimeEdit>("DateTimePicker_constat_derive");
  finding->setFocus();
  // The ninth of April tells day from month in the text expected below, "09/04/2023 17:58:54": the
  // day comes first.
  finding->setDateTime(QDateTime(QDate(2023, 4, 9), QTime(17, 58, 54), Qt::UTC));
  QTest::keyClick(finding, Qt::Key_Return);
  EXPECT_EQ(model.description.value(fields::DateTimePicker_constat_derive), "09/04/2023 17:58:54");

  model.run.processingActive = true;  // a run refuses the change
  control<QCheckBox>("CheckBox_derive_active")->click();
  EXPECT_EQ(model.description.value(fields::CheckBox_derive_active), "false");
  // The click has already ticked the box on the screen, so the refusal must take the tick away
  // again as well as keep "false" in the description.
  EXPECT_FALSE(control<QCheckBox>("CheckBox_derive_active")->isChecked());
}

// The file table's first and last dates are in the output offset: Enter in
// its field lists again, once the text reads.
TEST_F(PeriodZoneTest, TheOutputZoneReachesTheDescriptionAndListsOnEnterOnceItReads) {
  model.description.setValue(fields::dossier_choisi, fakes.home.text());
  model.description.setValue(fields::Edit_masque, "dat");  // no such file: its listing says so
  // A name such as this one stands for an offset that changes with the season, while the output
  // needs a fixed one, so it is answered with a message.
  type("Edit_fuseau_sortie", "Europe/Paris");
  const std::vector<std::string> notFixed = {
      "fuseau de sortie (Edit_fuseau_sortie.text) : « Europe/Paris » n'est pas un décalage "
      "fixe ; la sortie s'écrit UTC, UTC+01:00 ou UTC-03:30"};
  // Comparing the whole list also proves that no listing followed: it would have added its own
  // message about the missing files.
  EXPECT_EQ(fakes.questions.askedTexts(), notFixed);

  type("Edit_fuseau_sortie", "UTC+01:00");
  EXPECT_EQ(model.description.value(fields::Edit_fuseau_sortie), "UTC+01:00");
  EXPECT_TRUE(model.description.descriptionModified());
  // The last message now comes from the listing and names the extension set above, which shows
  // that a readable offset let Enter go on to list the files.
  EXPECT_EQ(fakes.questions.askedTexts().back(), " Aucun fichier ayant l'extension dat        \n");
}

TEST_F(PeriodZoneTest, TheGridButtonBuildsTheGridThatTheListShowsOnceFilled) {
  auto* list = control<QListView>("ListBox_date_clean");
  // Starts below any row count, so that 0 at the end means the list was rendered during the
  // filling and was empty, while -1 would mean that it was never looked at.
  int rowsWhileFilling = -1;
  // Stands in the place where a long task lets the window breathe. Rendering there imitates a
  // repaint in the middle of the filling, and the maximum keeps the worst case of all these
  // moments.
  fakes.pump.onPump = [&] {
    binder.render();
    rowsWhileFilling = std::max(rowsWhileFilling, list->model()->rowCount());
  };
  fakes.questions.queue(Answer::Oui);
  QTest::mouseClick(control("SpeedButton_creer_listes_date_clean"), Qt::LeftButton);

  // Exactly one question must have been asked, and the check is fatal because the next line reads
  // the first text.
  ASSERT_EQ(fakes.questions.askedTexts().size(), 1u);
  EXPECT_TRUE(fakes.questions.askedTexts()[0].starts_with(
      " Créer une nouvelle liste de dates régulières ?"));
  // A half-filled grid must not reach the list: the rows appear together, once the filling is
  // over.
  EXPECT_EQ(rowsWhileFilling, 0);
  const auto& lines = model.grid.grid.lines();
  // The list shows the grid's lines one for one, the heading line included, so the two counts are
  // equal with nothing added.
  ASSERT_EQ(list->model()->rowCount(), static_cast<int>(lines.size()));
  EXPECT_EQ(list->model()->index(0, 0).data().toString(),
            QString::fromUtf8("_intitulés des colonnes"));
  // Row 0 is the heading, so the first date is in row 1. It lies a quarter of an hour before the
  // start of the period, 07/11/2021 00:00:00.
  EXPECT_EQ(list->model()->index(1, 0).data().toString(), QStringLiteral("06/11/2021 23:45:00"));
  EXPECT_EQ(control<QLabel>("Label25")->text(),
            QString::fromLatin1(model.controls.caption(Controls::kLineCountLabel).c_str()));
  // Two empty texts would also be equal, so the check above needs this one to mean that a count is
  // really shown.
  EXPECT_FALSE(control<QLabel>("Label25")->text().isEmpty());

  // Items are read, never edited.
  EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(PeriodZoneTest, TheClickableDatesShowWhatTheAppLayerFound) {
  // The values are written as the app layer would leave them after finding them; the labels take
  // them at the render, with no reformatting.
  model.controls.setCaption(Controls::kFirstDateTimeLabel, "07/11/2021 10:07:00");
  model.controls.setCaption(Controls::kLastStepLabel, "00:15:00");
  binder.render();
  EXPECT_EQ(control<QLabel>("Label_date_heure_min")->text(), QStringLiteral("07/11/2021 10:07:00"));
  EXPECT_EQ(control<QLabel>("Label_pas_dsc")->text(), QStringLiteral("00:15:00"));
}

TEST_F(PeriodZoneTest, AWindowJustCreatedShowsThePeriodAndTheDatesToCopy) {
  // The seventh of November 2021 was a Sunday and the eighth a Monday, so the weekdays can be
  // checked against the two period texts. The dates to copy show the name of what they will hold,
  // except the one that already has a value.
  const std::pair<const char*, const char*> captions[] = {
      {"Label_temps_deb", "07/11/2021 00:00:00"},
      {"Label_jour_semaine_deb", "dimanche"},
      {"Label_temps_fin", "08/11/2021 10:00:00"},
      {"Label_jour_semaine_fin", "lundi"},
      {"Label_date_min", "date"},
      {"Label_date_heure_min", "date-heure"},
      {"Label_min_dsc", "02/04/2023 07:29:32"},
      {"Label_date_max", "date"},
      {"Label_date_heure_max", "date-heure"},
      {"Label_max_dsc", "date-heure"},
      {"Label_pas_dsc", "pas"},
  };
  for (const auto& [name, caption] : captions) {
    SCOPED_TRACE(name);
    EXPECT_EQ(control<QLabel>(name)->text().toStdString(), caption);
    // The accessible name must be the text itself here: the zone's title served as a name only
    // while the labels were empty.
    EXPECT_EQ(AccessibleName(control(name)).toStdString(), caption);
  }
  // The app layer's colours keep the zone's own hints and blue dates.
  EXPECT_EQ(control<QLabel>("Label_date_min")->toolTip(),
            QString::fromUtf8("double clik = copier ver date début  "));
  // The app layer writes colours of its own when the window is created, and these must not paint
  // over the blue that marks a date as clickable.
  EXPECT_EQ(control<QLabel>("Label_date_min")->palette().color(QPalette::WindowText),
            QColor(Qt::blue));
  EXPECT_EQ(control("DatePicker_deb")->toolTip(), QStringLiteral("  SAISIE MANUELLE  "));
  EXPECT_EQ(control<QDateTimeEdit>("DatePicker_deb")->text(), QStringLiteral("07/11/2021"));
  EXPECT_EQ(control<QDateTimeEdit>("TimePicker_fin")->text(), QStringLiteral("10:00:00"));
  // With a step given as a time, the count has no meaning, so it gives way to the time picker;
  // isHidden() sees this even if the window is not shown.
  EXPECT_TRUE(control("SpinEdit_pas_jour_mois_annee")->isHidden());  // unit hh:mn:ss
  EXPECT_FALSE(control("TimePicker_pas")->isHidden());
}

TEST_F(BuiltPeriodZoneTest, TheDatesToCopyAreBlue) {
  // With the fixture that leaves the app layer out, the blue can come from the zone's build alone.
  // The test of a new window checks that it survives afterwards.
  for (const char* name :
       {"Label_date_min", "Label_date_heure_min", "Label_min_dsc", "Label_date_max",
        "Label_date_heure_max", "Label_max_dsc", "Label_pas_dsc"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(control<QLabel>(name)->palette().color(QPalette::WindowText), QColor(Qt::blue));
  }
}

// One edit and the whole state expected after it. Both ends are listed although a picker changes
// one, so that an edit spilling over to the other end is caught.
struct PickerEdit {
  const char* name;
  QDateTime edit;
  double start, end;  // the period the app layer then holds
  const char* startText;
  const char* endText;
};

TEST_F(PeriodZoneTest, APickersEditMovesItsEndOfThePeriodAndEmptiesTheGrid) {
  // The first row moves the start to the ninth, past the end on the eighth at 10:00: the end stays
  // where it is and is not dragged along. The last row comes back to the eighth, which the check
  // after the loop relies on.
  const PickerEdit edits[] = {
      {"DatePicker_deb", QDateTime(QDate(2021, 11, 9), QTime(0, 0), Qt::UTC),
       test::DateAt(9, 11, 2021), test::DateAt(8, 11, 2021, 10), "09/11/2021 00:00:00",
       "08/11/2021 10:00:00"},
      {"TimePicker_deb", QDateTime(QDate(2021, 11, 7), QTime(6, 45), Qt::UTC),
       test::DateAt(7, 11, 2021, 6, 45), test::DateAt(8, 11, 2021, 10), "07/11/2021 06:45:00",
       "08/11/2021 10:00:00"},
      {"DatePicker_fin", QDateTime(QDate(2021, 11, 12), QTime(0, 0), Qt::UTC),
       test::DateAt(7, 11, 2021), test::DateAt(12, 11, 2021, 10), "07/11/2021 00:00:00",
       "12/11/2021 10:00:00"},  // the end keeps its time of day
      {"TimePicker_fin", QDateTime(QDate(2021, 11, 8), QTime(12, 15), Qt::UTC),
       test::DateAt(7, 11, 2021), test::DateAt(8, 11, 2021, 12, 15), "07/11/2021 00:00:00",
       "08/11/2021 12:15:00"},
  };
  for (const PickerEdit& edit : edits) {
    SCOPED_TRACE(edit.name);
    // Every row starts again from the same period, otherwise the date moved by one row would be
    // the starting point of the next.
    model.grid.period.startText = "07/11/2021 00:00:00";
    model.grid.period.endText = "08/11/2021 10:00:00";
    // Carries the two texts over to the pickers' values; the render further down then brings them
    // to the widgets.
    app::ShowPeriodTexts(model);
    // The row before has emptied the grid, so it needs a line again for the emptying to be seen.
    model.grid.grid.addStamp("07/11/2021 00:00:00");
    binder.render();

    auto* picker = control<QDateTimeEdit>(edit.name);
    picker->setFocus();
    picker->setDateTime(edit.edit);
    QTest::keyClick(picker, Qt::Key_Return);
    // The values are floating-point day numbers, hence a tolerance and not an exact comparison;
    // 1e-9 of a day is less than a tenth of a millisecond.
    EXPECT_NEAR(model.periodPickers.start, edit.start, 1e-9);
    EXPECT_NEAR(model.periodPickers.end, edit.end, 1e-9);
    EXPECT_EQ(control<QLabel>("Label_temps_deb")->text().toStdString(), edit.startText);
    EXPECT_EQ(control<QLabel>("Label_temps_fin")->text().toStdString(), edit.endText);
    EXPECT_TRUE(model.grid.grid.empty());
    // An empty grid still shows its heading line, so the list keeps 1 row and not 0.
    EXPECT_EQ(control<QListView>("ListBox_date_clean")->model()->rowCount(), 1);
  }
  // The last row of the table put the end on 08/11/2021, a Monday, so the weekday must have
  // followed the edits back from the twelfth.
  EXPECT_EQ(control<QLabel>("Label_jour_semaine_fin")->text(), QStringLiteral("lundi"));
}

// Passing through the pickers with the keyboard must cost nothing: Enter ends an edit even when
// nothing was changed, and a grid may have taken long to build.
TEST_F(PeriodZoneTest, LeavingAPickerUntouchedKeepsTheGrid) {
  model.grid.grid.addStamp("07/11/2021 00:00:00");
  for (const char* name : {"DatePicker_deb", "TimePicker_fin", "TimePicker_pas"}) {
    SCOPED_TRACE(name);
    // The focus is given and Enter pressed with the value left alone, so the app layer has to
    // compare it with what it holds before it empties anything.
    control(name)->setFocus();
    QTest::keyClick(control(name), Qt::Key_Return);
    EXPECT_FALSE(model.grid.grid.empty());
  }
}

TEST_F(PeriodZoneTest, TheStepFollowsItsUnitTimeAndCount) {
  auto* stepTime = control<QDateTimeEdit>("TimePicker_pas");
  stepTime->setFocus();
  // Thirty minutes out of the 1440 of a day give a step of about 0.0208, the fraction checked
  // below.
  stepTime->setTime(QTime(0, 30));
  QTest::keyClick(stepTime, Qt::Key_Return);
  EXPECT_NEAR(model.grid.period.stepTime, 30.0 / 1440.0, 1e-9);

  // Choosing months swaps the two ways of giving a step: the time picker, its label and its button
  // go, and the count and its label come in their place.
  control<QRadioButton>("RadioButton3_jour_mois_annee")->click();
  EXPECT_EQ(model.grid.period.stepUnit, grid::kUnitMonth);
  EXPECT_TRUE(control("TimePicker_pas")->isHidden());
  EXPECT_TRUE(control("SpeedButton_pas")->isHidden());
  EXPECT_TRUE(control("Label57")->isHidden());
  EXPECT_FALSE(control("SpinEdit_pas_jour_mois_annee")->isHidden());
  EXPECT_FALSE(control("Label56")->isHidden());
  // The count's label names the unit chosen, and since it is the field's buddy it also renames the
  // field for a screen reader.
  EXPECT_EQ(control<QLabel>("Label56")->text(), QStringLiteral("mois"));

  auto* count = control<QSpinBox>("SpinEdit_pas_jour_mois_annee");
  count->setFocus();
  QTest::keyClick(count, Qt::Key_Up);
  // The count starts at 1, so one press of the arrow makes it 2. No Enter is pressed: the arrow
  // alone must reach the model.
  EXPECT_EQ(model.grid.period.stepCount, 2);

  control<QRadioButton>("RadioButton2_actuel_ou_passee")->click();
  EXPECT_EQ(model.grid.period.strictDateTest, grid::kDateTestStrict);
  EXPECT_FALSE(control<QRadioButton>("RadioButton1_actuel_ou_passee")->isChecked());
}

TEST_F(PeriodZoneTest, TheOffsetDaysReachTheRun) {
  // A line in the grid, so that its emptying by the new offset can be observed at the end.
  model.grid.grid.addStamp("07/11/2021 00:00:00");
  auto* days = control<QSpinBox>("SpinEdit_decalage_jour");
  days->setFocus();
  QTest::keyClick(days, Qt::Key_Up);
  // From 0, one arrow press gives one day, which goes to the run's state and not to the period.
  EXPECT_EQ(model.run.offsetDays, 1);
  // The grid was made for the former offset, so a change of days discards it just as a change of
  // the period does.
  EXPECT_TRUE(model.grid.grid.empty());
}

TEST_F(PeriodZoneTest, TheZeroButtonsAskBeforeSettingTheirTimeToMidnight) {
  // The start needs a time other than midnight, or setting it to midnight would change nothing and
  // the two answers could not be told apart.
  model.grid.period.startText = "07/11/2021 10:30:00";
  app::ShowPeriodTexts(model);
  binder.render();
  // Answers are taken in the order they are queued: the first click is refused, the second
  // accepted.
  fakes.questions.queue(Answer::Non).queue(Answer::Oui);
  QTest::mouseClick(control("SpeedButton_deb"), Qt::LeftButton);
  // After the refusal the start must still be at 10:30, before the second click sets the hour to
  // zero and keeps the day.
  EXPECT_NEAR(model.periodPickers.start, test::DateAt(7, 11, 2021, 10, 30), 1e-9);
  QTest::mouseClick(control("SpeedButton_deb"), Qt::LeftButton);
  EXPECT_NEAR(model.periodPickers.start, test::DateAt(7, 11, 2021), 1e-9);
  // The parentheses build a vector of two equal texts. That the second question still quotes
  // 10:30:00 confirms that the refusal changed nothing.
  EXPECT_EQ(fakes.questions.askedTexts(),
            std::vector<std::string>(
                2, "=== heure début ===\n\n  10:30:00\n\n mettre à\n\n  00:00:00   ?"));
  EXPECT_EQ(control<QDateTimeEdit>("TimePicker_deb")->text(), QStringLiteral("00:00:00"));
}

TEST_F(PeriodZoneTest, AClickableDateCopiesOnADoubleClickOrFromTheKeyboard) {
  model.controls.setCaption(Controls::kSmallestDateLabel, "15/11/2021 00:00:00");
  model.controls.setCaption(Controls::kLastStepLabel, "00:30:00");
  binder.render();
  // One answer for the copy of the date and one for the copy of the step; each copy asks before it
  // overwrites a value.
  fakes.questions.queue(Answer::Oui).queue(Answer::Oui);
  QTest::mouseDClick(control("Label_date_min"), Qt::LeftButton);
  // A single copy must reach the period's text, the label under the picker and the picker itself,
  // so all three are read.
  EXPECT_EQ(model.grid.period.startText, "15/11/2021 00:00:00");
  EXPECT_EQ(control<QLabel>("Label_temps_deb")->text(), QStringLiteral("15/11/2021 00:00:00"));
  EXPECT_EQ(control<QDateTimeEdit>("DatePicker_deb")->text(), QStringLiteral("15/11/2021"));

  // The keyboard way needs the label to hold the focus, which an ordinary label does not take;
  // Enter then does what a double click does.
  control("Label_pas_dsc")->setFocus();
  QTest::keyClick(control("Label_pas_dsc"), Qt::Key_Return);
  // The label's text "00:30:00" is read back into a fraction of a day, 30 minutes out of 1440.
  EXPECT_NEAR(model.grid.period.stepTime, 30.0 / 1440.0, 1e-9);
  EXPECT_EQ(control<QDateTimeEdit>("TimePicker_pas")->text(), QStringLiteral("00:30:00"));
  // The questions quote the value about to be copied. Their order also shows that the mouse and
  // the keyboard each asked once.
  EXPECT_EQ(fakes.questions.askedTexts(),
            (std::vector<std::string>{" récupérer la date min ?\n15/11/2021 00:00:00",
                                      " récupérer le pas ?\n00:30:00"}));

  model.run.processingActive = true;  // refused during a run: nothing asked
  QTest::mouseDClick(control("Label_date_min"), Qt::LeftButton);
  // Still the two questions from before: the run is checked ahead of the question, so the user is
  // not asked about something that would then be refused.
  EXPECT_EQ(fakes.questions.askedTexts().size(), 2u);
}

}  // namespace
}  // namespace varek::ui
