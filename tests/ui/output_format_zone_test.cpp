/*
 * Builds the output format zone by itself in a test window and checks its exchanges with the model
 * both ways. Typing, clicks and Enter must land in the description, which keeps text even for
 * check boxes ("true") and radio choices (the option's index). What a test writes into the
 * description or the control states reaches the widgets at binder.render(). Some actions go
 * further than a field and list the files, write to the tracking log or ask a question; those are
 * observed through the log's lines and the fake questions.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "support/widget_world.h"
#include "toolkit/cp1252.h"
#include "ui/zones.h"

namespace varek::ui {
namespace {

using test::NamedControl;
using toolkit::Controls;
namespace fields = description::fields;

// The zone is built in a member initializer, which works because the binder and the window belong
// to the base class and so exist already. The constructor's body runs after that, when the widgets
// are in place.
struct OutputFormatZoneTest : test::WidgetWorld {
  QWidget* zone = BuildOutputFormatZone(binder, &window);

  OutputFormatZoneTest() {  // a data directory of the test's own
    model.description.setValue(fields::dossier_choisi, fakes.home.text());
  }
};

// Every control of the zone, in the zone's order.
const NamedControl kControls[] = {
    {"Edit_name_prog_blocnote", "éditeur de texte", ""},
    {"Edit_nom_fic_sortie", "nom fichier de sortie", ""},
    {"CheckBox_inc_nom", "incrément (i)", ""},
    {"Edit_nb_decimale", "décimales en sortie", ""},
    {"Edit_equiv_na", "équivalence NA ;;", ""},
    {"Edit_NA", "NA =>", ""},
    {"Edit_min_na", "Min => NA", ""},
    {"Edit_max_na", "Max => NA", ""},
    {"RadioGroup_DECIMAL_SEPARATOR_sortie", "séparateur décimal OUT", ""},
    {"RadioGroup_DECIMAL_SEPARATOR_sortie_0", "virgule", ""},
    {"RadioGroup_DECIMAL_SEPARATOR_sortie_1", "point", ""},
    {"RadioGroup_separateur_sortie", "séparateur de sortie", ""},
    {"RadioGroup_separateur_sortie_0", "tabulation", ""},
    {"RadioGroup_separateur_sortie_1", "espace", ""},
    {"RadioGroup_separateur_sortie_2", "espace+ tab", ""},
    {"RadioGroup_separateur_sortie_3", "point-virgule", ""},
    {"RadioGroup_methode", "méthode de calcul", ""},
    {"RadioGroup_methode_0", "moyenne des n mesures OK", ""},
    {"RadioGroup_methode_1", "ponctuel = dernière mesure OK", ""},
    {"RadioGroup_methode_2", "max des n  mesures OK ", ""},
    {"RadioGroup_methode_3", "min des n  mesures OK ", ""},
    {"RadioGroup_methode_4", "moy ET si vide = prec+suiv /2", ""},
    {"RadioGroup_methode_5", "cumul", ""},
    {"Memo2", "aide", ""},
    {"CheckBox_aide_flottante", "aide flottante", ""},
    {"Edit_intitule_origine", "intitulés des colonnes", ""},
    {"Panel_button_colonnes", "lister les colonnes",
     "visualiser verticalement les différents items"},
    {"CheckBox_int_col_alternatif", "intitulés de colonne alternatifs avec ,  ; Tab \"\"   ou  )",
     "   IL FAUT  RELISTER [ 1-Valider et lister les fichiers ]    "},
    {"Edit_new_desc_colonne", "intitulés de colonne alternatifs avec ,  ; Tab \"\"   ou  )",
     "   IL FAUT  RELISTER [ 1-Valider et lister les fichiers ]    "},
    {"CheckBox_col_cochee", "n'extraire que les colonnes suivantes  (ex 7,12)",
     " la date et l'heure sont automatiquement intégrées  "},
    {"Edit_col_cochee", "n'extraire que les colonnes suivantes  (ex 7,12)", ""},
    {"Label_col_alternatives", "", ""},
};

TEST_F(OutputFormatZoneTest, EveryControlIsNamedWithItsCaptionAndHint) {
  // A fatal failure inside a helper leaves just the helper; the macro stops this test too, before
  // the lines below dereference controls that may not exist.
  ASSERT_NO_FATAL_FAILURE(expectNamedControls(kControls));
  EXPECT_EQ(control<QLabel>("Label_NA")->text(), QStringLiteral("NA =>"));
  // The buddy link lets a click on the label's mnemonic reach the field and gives assistive tools
  // a name for it, which is why the field's row above carries the label's text.
  EXPECT_EQ(control<QLabel>("Label_NA")->buddy(), control("Edit_NA"));
  EXPECT_EQ(control<QLabel>("Label_col_alternatives")->text(), QStringLiteral("=>"));
}

TEST_F(OutputFormatZoneTest, FieldsShowTheDescriptionAndTheirEditsChangeIt) {
  model.description.setValue(fields::Edit_NA, "#N/A");
  // The value is the index at the end of the option's name: "4" must check RadioGroup_methode_4.
  model.description.setValue(fields::RadioGroup_methode, "4");
  model.description.setValue(fields::CheckBox_inc_nom, "true");
  // Writing to the description does not touch the widgets here; the render carries the three
  // values over.
  binder.render();
  EXPECT_EQ(control<QLineEdit>("Edit_NA")->text(), QStringLiteral("#N/A"));
  EXPECT_TRUE(control<QRadioButton>("RadioGroup_methode_4")->isChecked());
  EXPECT_TRUE(control<QCheckBox>("CheckBox_inc_nom")->isChecked());

  type("Edit_nom_fic_sortie", "A#");
  EXPECT_EQ(model.description.value(fields::Edit_nom_fic_sortie), "A#");
  // The letter and the comma are dropped one by one and the digits around them are kept, so "x2,5"
  // becomes "25" and is not refused as a whole.
  type("Edit_nb_decimale", "x2,5");  // digits only
  EXPECT_EQ(model.description.value(fields::Edit_nb_decimale), "25");
  // Unlike the number of decimals, this field must accept commas, as they separate the column
  // numbers.
  type("Edit_col_cochee", "7,12");
  EXPECT_EQ(model.description.value(fields::Edit_col_cochee), "7,12");
  control<QRadioButton>("RadioGroup_separateur_sortie_3")->click();
  EXPECT_EQ(model.description.value(fields::RadioGroup_separateur_sortie), "3");
  control<QRadioButton>("RadioGroup_DECIMAL_SEPARATOR_sortie_1")->click();
  EXPECT_EQ(model.description.value(fields::RadioGroup_DECIMAL_SEPARATOR_sortie), "1");
  control<QRadioButton>("RadioGroup_methode_5")->click();
  EXPECT_EQ(model.description.value(fields::RadioGroup_methode), "5");
  // Option 4 was checked by the render above; choosing 5 must release it, which shows that the
  // options exclude one another.
  EXPECT_FALSE(control<QRadioButton>("RadioGroup_methode_4")->isChecked());
  control<QCheckBox>("CheckBox_col_cochee")->click();
  EXPECT_EQ(model.description.value(fields::CheckBox_col_cochee), "true");
  EXPECT_TRUE(model.description.descriptionModified());
}

TEST_F(OutputFormatZoneTest, EnterInTheColumnsToExtractTidiesTheList) {
  // Column 1 is declared as the date column, which is extracted anyway, so the tidying has to take
  // it out of the list typed below.
  model.description.setValue(fields::Edit_num_col_datetime, "1");
  auto* columns = control<QLineEdit>("Edit_col_cochee");
  // Traced through: 1 goes as the date column, the semicolon, space and point count as separators
  // or noise, and the empty items left by the last commas vanish, leaving "7,12".
  columns->setText(QStringLiteral("1,7; 12.,,"));
  QTest::keyClick(columns, Qt::Key_Return);
  EXPECT_EQ(model.description.value(fields::Edit_col_cochee), "7,12");
  // The tidied list must return to the field as well, without a render called by the test;
  // otherwise the field and the description would disagree.
  EXPECT_EQ(columns->text(), QStringLiteral("7,12"));
  EXPECT_TRUE(model.description.descriptionModified());
}

TEST_F(OutputFormatZoneTest, NewAlternativeHeadingsListTheFilesAgain) {
  model.input.fileCount = 0;  // a listing was made
  auto* names = control<QLineEdit>("Edit_new_desc_colonne");
  // Counts the log lines that a listing leaves, as a measure of how many listings ran. The lambda
  // reads the log afresh at each call, so it can be used before and after every step.
  const auto listed = [&] {
    const auto& lines = model.log.lines();
    return std::count(lines.begin(), lines.end(), "       --> Lire le fichier");
  };
  // The signal is emitted directly to stand for leaving the field, so the test does not depend on
  // the window being active or on a second widget taking the focus.
  emit names->editingFinished();  // left unchanged: no listing
  EXPECT_EQ(listed(), 0);
  names->setText(QStringLiteral("Date;T1"));
  emit names->editingFinished();  // left changed
  EXPECT_EQ(model.description.value(fields::Edit_new_desc_colonne), "Date;T1");
  EXPECT_EQ(listed(), 1);
  // Without this, the listing expected below could be put down to the change made earlier and not
  // to Enter itself.
  model.description.clearModified();
  QTest::keyClick(names, Qt::Key_Return);  // Enter lists whatever changed
  // Enter in a line edit emits both returnPressed and editingFinished, yet the count must go from
  // 1 to 2 and not to 3: one key, one listing.
  EXPECT_EQ(listed(), 2);
}

TEST_F(OutputFormatZoneTest, TheAppLayersStateShowsOnTheWidgets) {
  model.controls.setCaption(Controls::kHeadingsField, "Date;Temp;HR");
  model.controls.setCaption(Controls::kSelectedNamesLabel, "=> Temp | HR");
  model.controls.setCaption(Controls::kMessageMemo, toolkit::fromUtf8("24-  méthode"));
  // The colour's highest byte is red: 0xB7FBF9 must come out as red B7, green FB and blue F9. A
  // swap of red and blue would show in the comparison below.
  model.controls[Controls::kMinNaField].background = 0xB7FBF9;
  model.controls.show(Controls::kListColumnsButton, false);
  binder.render();
  EXPECT_EQ(control<QLineEdit>("Edit_intitule_origine")->text(), QStringLiteral("Date;Temp;HR"));
  EXPECT_EQ(control<QLabel>("Label_col_alternatives")->text(), QStringLiteral("=> Temp | HR"));
  EXPECT_EQ(control<QPlainTextEdit>("Memo2")->toPlainText(), QString::fromUtf8("24-  méthode"));
  EXPECT_EQ(control("Edit_min_na")->palette().color(QPalette::Base), QColor(0xB7, 0xFB, 0xF9));
  // isHidden() tells whether the widget itself was hidden, while isVisible() would also be false
  // for any widget of a window not yet shown.
  EXPECT_TRUE(control("Panel_button_colonnes")->isHidden());
}

TEST_F(OutputFormatZoneTest, ALongListOfNamesDoesNotWidenTheZone) {
  window.show();  // a hidden widget's text does not reach the layout
  // Both widths are taken before the long text, because either one growing would push the
  // neighbouring zones aside. The caption then set is 403 characters long, "=> " and 400 letters.
  const int smallest = zone->minimumSizeHint().width();
  const int wanted = zone->sizeHint().width();
  model.controls.setCaption(Controls::kSelectedNamesLabel, "=> " + std::string(400, 'T'));
  binder.render();
  QCoreApplication::processEvents();  // the layout takes the new texts
  EXPECT_EQ(zone->minimumSizeHint().width(), smallest);
  EXPECT_EQ(zone->sizeHint().width(), wanted);
}

TEST_F(OutputFormatZoneTest, ListingTheColumnsWritesThemToTheTrackingLog) {
  model.controls.setCaption(Controls::kHeadingsField, "Date\tTemp\tHR");
  // Two measure columns and one date column match the three headings of the caption, "Date",
  // "Temp" and "HR".
  model.input.layout.measureColumnCount = 2;
  model.input.layout.dateColumnCount = 1;
  control<QPushButton>("Panel_button_colonnes")->click();
  const auto& lines = model.log.lines();
  ASSERT_FALSE(lines.empty());
  // The numbers start at 1 and count the date column, so "Temp", the second heading, is listed as
  // 2.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "2 - Temp"), lines.end());
  EXPECT_TRUE(model.controls.visible(Controls::kTrackingPanel));
}

TEST_F(OutputFormatZoneTest, ADoubleClickOnTheAlternativeHeadingsOffersTheFilesOwn) {
  model.controls.setCaption(Controls::kHeadingsField, "Date;Temp");
  // The copy happens after a question, so its answer has to be waiting before the double click,
  // which returns when all is done.
  fakes.questions.queue(platform::Answer::Oui);
  QTest::mouseDClick(control("Edit_new_desc_colonne"), Qt::LeftButton);
  ASSERT_EQ(fakes.questions.asked().size(), 1u);
  // The headings read from the files replace the alternative ones in the description, and the
  // field shows them at once.
  EXPECT_EQ(model.description.value(fields::Edit_new_desc_colonne), "Date;Temp");
  EXPECT_EQ(control<QLineEdit>("Edit_new_desc_colonne")->text(), QStringLiteral("Date;Temp"));
}

}  // namespace
}  // namespace varek::ui
