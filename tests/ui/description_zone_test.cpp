/*
 * Checks the part of the window where data files are described: how its controls are named and
 * captioned, which keys its fields take, and what its edits and buttons set off. The fixture
 * builds the zone through the binder, and control() then finds a widget by its object name, so
 * renaming a widget breaks the tests that look it up. Some tests write to the model, call render()
 * and read the widgets; others act on a widget and read the description or the fakes. The fakes
 * record the questions asked, the dialogs requested and the programs started, which lets a test
 * also show that nothing happened.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/window_commands.h"
#include "support/widget_world.h"
#include "toolkit/cp1252.h"
#include "ui/zones.h"

namespace varek::ui {
namespace {

using test::NamedControl;
using toolkit::Controls;
namespace fields = description::fields;

// The zone is built by a member initialiser, after the base has made the window and the binder it
// needs and before the constructor's body runs. Values set in that body or in a test therefore
// come after the first drawing and need a render() to show.
struct DescriptionZoneTest : test::WidgetWorld {
  QWidget* zone = BuildDescriptionZone(binder, &window);

  DescriptionZoneTest() {  // a data directory of the test's own
    model.description.setValue(fields::dossier_choisi, fakes.home.text());
  }
};

// The floating help of the three measurement pattern fields.
constexpr const char* kPatternHint =
    "aaaa année, aa année sur 2 chiffres (siècle en tête : 20aa), mm mois, jj jour, hh heure, "
    "mn minute, ss seconde ; tout autre caractère ne fait que tenir une place (E pour un "
    "espace).\n"
    "Format terminé par AM/PM : horloge de 12 heures (12 AM = 00 h, 12 PM = 12 h).\n"
    "Format terminé par zz : décalage UTC écrit à la fin de la date (Z, +01, +0100, +01:00), "
    "prioritaire sur le fuseau des mesures.\n"
    "24:00:00 est minuit du jour suivant.\n"
    "Lecture souple des dates : une date illisible par positions est lue dans l'ordre de ses "
    "nombres (jour, mois, heure ou minute sur 1 ou 2 chiffres, aaaammjj d'un seul tenant, jjj "
    "jour de l'année).";

// Every control of the zone, in the zone's order.
const NamedControl kControls[] = {
    {"SpeedButton_choix_rep_donnee", "Répertoire des données", ""},
    {"Label_repertoire", "", ""},
    {"SpeedButton_choix_rep_desc", "Répertoire des descriptions", ""},
    {"Label_rep_description", "", ""},
    {"SpeedButton_choix_rep_sortie", "Répertoire de sortie", ""},
    {"Label_rep_sortie", "", ""},
    {"SpeedButton_desc_bd", "Choix du fichier de description  *.dsc", ""},
    {"SpeedButton_nouveau_dsc", "Nouveau", ""},
    {"SpeedButton_Enregistrer_dsc", "Enregistrer", "enregistrer les modifications"},
    {"SpeedButton_enreg_description", "Enregistrer sous ...", ""},
    {"SpeedButton_changer", "Changer C:\\:,D:\\:...",
     "  VISUALISER ou MODIFIER le lecteur de tous les fichiers DSC    "},
    {"Label_description_bd", "", "une double-click édite le fichier dans l'éditeur de texte  "},
    {"SpeedButton_presse_papier", "Presse-papier", "   données issues du   PRESSE  PAPIER   "},
    {"SpeedButton_choix_fic_donnee", "Exemplaire de fichier de données",
     "exemplaire de fichier de données et répertoire des données"},
    {"Label_masque", "", ""},
    {"Edit_masque", "extension", ""},
    {"CheckBox_recursif", "avec sous-dossiers", "  lecture récursive des sous-dossiers présents  "},
    {"Label_nb_fichiers", "", ""},
    {"Label54", "", ""},
    {"Label_fichier_excel", "", ""},
    {"Label_nom_fic_excel", "fichier Excel", ""},
    {"Label_num_feuille_excel", "", ""},
    {"Edit_num_feuille_excel", "feuille n°", " il faut Valider pour mettre à jour "},
    {"Label_nom_feuille", "nom de la feuille", ""},
    {"RadioGroup_avec_sans_intitule_0", "avec", ""},
    {"RadioGroup_avec_sans_intitule_1", "sans", ""},
    {"Label_num_ligne_intitule_col", "", ""},
    {"Edit_num_ligne_intitule_col", "en ligne n°", ""},
    {"RadioGroup_datetime_nb_col_0", "1 colonne", ""},
    {"RadioGroup_datetime_nb_col_1", "2 colonnes", ""},
    {"Edit_num_col_datetime", "n° de Col DATE/TIME",
     "  n° de colonne, ou liste (ex: 1,3,4,5,6) : les colonnes jointes par un espace, dans cet "
     "ordre, forment la date  "},
    {"Edit_format_datetime_mesure", "format date/heure", kPatternHint},
    {"SpeedButton_format_datetime_mesure", "liste des formats date/heure", ""},
    {"Edit_num_col_date", "n° de Col DATE", ""},
    {"Edit_format_date_mesure_seule", "format date", kPatternHint},
    {"SpeedButton_format_date_mesure_seule", "liste des formats date", ""},
    {"Edit_num_col_time", "n° de Col TIME", ""},
    {"Edit_format_time_mesure_seul", "format heure", kPatternHint},
    {"SpeedButton_format_time_mesure_seul", "liste des formats heure", ""},
    {"CheckBox_lecture_souple", "lecture souple des dates",
     "  date illisible par positions : ses nombres remplissent le format dans l'ordre (ex: "
     "9/03/2009 13:16:15 pour jj/mm/aaaa hh:mn:ss, 19910101 pour aaaammjj)  "},
    {"Label_fuseau_mesures", "", ""},
    {"Edit_fuseau_mesures", "fuseau des mesures",
     "  fuseau horaire des dates lues : vide = heures telles qu'écrites, UTC, UTC+01:00 ou un "
     "nom (ex: Europe/Paris, heure d'été comprise) ; un décalage écrit dans la date (Z, "
     "+01:00) prime  "},
    {"RadioGroup_numlig_balise_0", "n° de ligne", ""},
    {"RadioGroup_numlig_balise_1", "balises", ""},
    {"Edit_balise_deb", "balise de début (= ligne n°1)", ""},
    {"Edit_num_ligne_donnee", "1ère donnée en ligne n°", ""},
    {"Edit_balise_fin", "balise de fin", ""},
    {"RadioGroup_separateur_colonne_0", "Tabulation", ""},
    {"RadioGroup_separateur_colonne_1", "Espace", ""},
    {"RadioGroup_separateur_colonne_2", "Point-virgule", ""},
    {"RadioGroup_separateur_colonne_3", "Virgule", ""},
    {"CheckBox_guillemets", "champs entre guillemets",
     "  un champ entre \"...\" peut contenir le séparateur ; les guillemets sont ôtés et \"\" "
     "vaut \"  "},
    {"RadioGroup_DECIMAL_SEPARATOR_entree", "séparateur décimal IN", ""},
    {"Edit_f_station", " nom de station", "n° du paquet séparé par le caractère _   "},
    {"Edit_f_date_fichier", "date (aaaa/mm/jj)",
     "   inutile si le nombre de fichiers est petit   "},
    {"SpeedButton_f_date_fichier", "liste des règles de date de fichier", ""},
    {"Label_optionnel", "", ""},
    {"Label_nom_de_fichier", "", ""},
    {"SpeedButton_help", "help", ""},
    {"SpeedButton_aide_plus", "?+", ""},
    {"SpeedButton_aide_moins", "?-", ""},
    {"SpeedButton_couleurs", "couleurs", ""},
    {"SpeedButton_mise_a_jour", "mise à jour", ""},
    {"SpeedButton_exit", "exit", ""},
    {"Label_logo", "", ""},
};

TEST_F(DescriptionZoneTest, EveryControlIsNamedWithItsCaptionAndHint) {
  // A fatal assertion inside a helper ends only that helper; the macro makes it end this test as
  // well.
  ASSERT_NO_FATAL_FAILURE(expectNamedControls(kControls));
}

// Qt gives a field that has no accessible name of its own the text of the label it is the buddy
// of. A label tied to the wrong field would therefore have a screen reader announce the wrong
// name, even with the captions right on screen.
TEST_F(DescriptionZoneTest, LabelsShowTheirCaptionsAndAreTheBuddiesOfTheirFields) {
  const struct {
    const char* label;
    const char* caption;
    const char* field;
  } labels[] = {
      {"Label_masque", "extension", "Edit_masque"},
      {"Label_num_feuille_excel", "feuille n°", "Edit_num_feuille_excel"},
      {"Label_num_ligne_intitule_col", "en ligne n°", "Edit_num_ligne_intitule_col"},
      {"Label_num_col_datetime", "n° de Col DATE/TIME", "Edit_num_col_datetime"},
      {"Label_format_time_mesure_seul", "format heure", "Edit_format_time_mesure_seul"},
      {"Label_fuseau_mesures", "fuseau des mesures", "Edit_fuseau_mesures"},
      {"Label_balise_deb", "balise de début (= ligne n°1)", "Edit_balise_deb"},
      {"Label_num_ligne_donnee", "1ère donnée en ligne n°", "Edit_num_ligne_donnee"},
      {"Label_f_station", " nom de station", "Edit_f_station"},
      {"Label_f_date_fichier", "date (aaaa/mm/jj)", "Edit_f_date_fichier"},
  };
  for (const auto& row : labels) {
    // The trace puts the label's name into the failure message, which would otherwise not tell
    // which row of the table went wrong. The null check must come before the label is used.
    SCOPED_TRACE(row.label);
    auto* label = control<QLabel>(row.label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8(row.caption));
    EXPECT_EQ(label->buddy(), control(row.field));
  }
  // These are the captions the zone starts with. For the directory and the description name they
  // last until the app layer writes a path or a file name in their place, as
  // TheAppLayersLooksShowOnTheWidgets does.
  EXPECT_EQ(control<QLabel>("Label_repertoire")->text(), QString::fromUtf8("répertoire données"));
  EXPECT_EQ(control<QLabel>("Label_description_bd")->text(),
            QString::fromUtf8("fichier de description de données"));
  EXPECT_EQ(control<QLabel>("Label_optionnel")->text(),
            QString::fromUtf8("optionnel (pour le tri de listes de fichiers de données)"));
  EXPECT_EQ(control<QGroupBox>("RadioGroup_separateur_colonne")->title(),
            QString::fromUtf8("séparateur colonnes"));
}

TEST_F(DescriptionZoneTest, FieldsShowTheDescriptionAndTheirEditsChangeIt) {
  // The first half goes from the model to the widgets and needs the render(); the second half goes
  // from the widgets to the model and needs none. The "2" is the index of the option, so it checks
  // the button whose name ends in _2.
  model.description.setValue(fields::Edit_f_station, "1,3");
  model.description.setValue(fields::RadioGroup_separateur_colonne, "2");
  model.description.setValue(fields::Label_nom_fic_excel, toolkit::fromUtf8("relevés.xls"));
  binder.render();
  EXPECT_EQ(control<QLineEdit>("Edit_f_station")->text(), QStringLiteral("1,3"));
  EXPECT_TRUE(control<QRadioButton>("RadioGroup_separateur_colonne_2")->isChecked());
  // Named like a label, but the widget is a line edit, so it has to be looked up as one.
  EXPECT_EQ(control<QLineEdit>("Label_nom_fic_excel")->text(), QString::fromUtf8("relevés.xls"));

  // type() replaces what the field holds, here "1,3", and hands the edit over by itself. A text
  // put in with setText(), as for the start tag below, needs a Return key of its own.
  type("Edit_f_station", "2,Baro?");
  EXPECT_EQ(model.description.value(fields::Edit_f_station), "2,Baro?");
  control<QLineEdit>("Edit_balise_deb")->setText(QString::fromUtf8("Début"));
  QTest::keyClick(control("Edit_balise_deb"), Qt::Key_Return);
  // The description keeps its text in code page 1252, so the accented literal is converted before
  // it is compared; against the raw UTF-8 bytes the check would fail.
  EXPECT_EQ(model.description.value(fields::Edit_balise_deb), toolkit::fromUtf8("Début"));
  control<QRadioButton>("RadioGroup_numlig_balise_1")->click();
  EXPECT_EQ(model.description.value(fields::RadioGroup_numlig_balise), "1");
  control<QRadioButton>("RadioGroup_datetime_nb_col_1")->click();
  EXPECT_EQ(model.description.value(fields::RadioGroup_datetime_nb_col), "1");
  EXPECT_FALSE(control<QRadioButton>("RadioGroup_datetime_nb_col_0")->isChecked());
  control<QCheckBox>("CheckBox_recursif")->click();
  EXPECT_EQ(model.description.value(fields::CheckBox_recursif), "true");
  control<QCheckBox>("CheckBox_lecture_souple")->click();
  EXPECT_EQ(model.description.value(fields::CheckBox_lecture_souple), "true");
  control<QCheckBox>("CheckBox_guillemets")->click();
  EXPECT_EQ(model.description.value(fields::CheckBox_guillemets), "true");
  type("Edit_fuseau_mesures", "Europe/Paris");
  EXPECT_EQ(model.description.value(fields::Edit_fuseau_mesures), "Europe/Paris");
  EXPECT_TRUE(model.description.descriptionModified());
}

TEST_F(DescriptionZoneTest, FieldsRefuseTheKeysTheyDoNotTake) {
  // A refused key is dropped on its own and the keys around it stay: "4.5" leaves "45". The column
  // fields differ in one point, as the date and time column takes a list: "1,3;4 5" leaves "1,345"
  // there, while "1,3" in the date column leaves "13".
  const struct {
    const char* field;
    const char* keys;
    const char* kept;
  } cases[] = {
      {"Edit_masque", "*.txt", "txt"},       {"Edit_num_col_date", "a1b2", "12"},
      {"Edit_num_col_datetime", "-3", "3"},  {"Edit_num_col_time", "4.5", "45"},
      {"Edit_num_col_date", "1,3", "13"},    {"Edit_num_col_datetime", "1,3;4 5", "1,345"},
      {"Edit_num_ligne_donnee", "x7", "7"},  {"Edit_num_ligne_intitule_col", "1;", "1"},
      {"Edit_num_feuille_excel", "2e", "2"},
  };
  // Two fields come up twice. As typing replaces the earlier text, the date column ends with "13"
  // and not "1213", so the order of the rows does not matter.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.field);
    type(row.field, row.keys);
    EXPECT_EQ(control<QLineEdit>(row.field)->text(), QString::fromLatin1(row.kept));
  }
  // The description must hold the filtered text too, not the keys as they were typed.
  EXPECT_EQ(model.description.value(fields::Edit_masque), "txt");
  EXPECT_EQ(model.description.value(fields::Edit_num_ligne_donnee), "7");
}

TEST_F(DescriptionZoneTest, EnterInTheMaskListsTheFilesOnceTheDescriptionChanged) {
  auto* mask = control<QLineEdit>("Edit_masque");
  QTest::keyClick(mask, Qt::Key_Return);  // nothing changed: no listing
  EXPECT_TRUE(fakes.questions.asked().empty());

  // The edit is finished without Enter here, to tell the two steps apart: leaving the field stores
  // the mask, and Enter starts the listing.
  mask->setText(QStringLiteral("dat"));
  emit mask->editingFinished();  // leaving the field hands the edit over, no more
  EXPECT_EQ(model.description.value(fields::Edit_masque), "dat");
  EXPECT_TRUE(fakes.questions.asked().empty());

  // The mask is already stored, so this key brings no new text. The listing runs because the
  // description has changed since the first Enter, which had nothing to act on.
  QTest::keyClick(mask, Qt::Key_Return);
  EXPECT_EQ(fakes.questions.askedTexts(),
            std::vector<std::string>{" Aucun fichier ayant l'extension dat        \n"});
  // An empty listing still writes its count, and the label shows it without a render() from the
  // test.
  EXPECT_EQ(control<QLabel>("Label54")->text(), QStringLiteral("0"));
}

TEST_F(DescriptionZoneTest, TheStampsZoneIsCheckedWhenLeftAndListsOnEnterOnceItReads) {
  // With this mask a listing always ends in the message that no file was found. The test uses that
  // message as the sign that a listing ran, and its absence as the sign that none did.
  model.description.setValue(fields::Edit_masque, "dat");  // no such file: its listing says so
  binder.render();
  auto* zone = control<QLineEdit>("Edit_fuseau_mesures");
  zone->setText(QStringLiteral("Europe/Pari"));
  emit zone->editingFinished();
  // The message quotes the text as typed and names the field it comes from. Questions are compared
  // with plain UTF-8 literals, unlike description values, which go through toolkit::fromUtf8().
  const std::vector<std::string> unknown = {
      "fuseau des mesures (Edit_fuseau_mesures.text) : « Europe/Pari » n'est ni UTC, ni un "
      "décalage comme UTC+01:00 ou UTC-03:30, ni un fuseau connu comme Europe/Paris"};
  EXPECT_EQ(fakes.questions.askedTexts(), unknown);
  EXPECT_EQ(model.description.value(fields::Edit_fuseau_mesures), "Europe/Pari");  // to mend

  // Comparing the whole list checks two things at once: a second warning or a listing message
  // would each make it longer than one entry.
  QTest::keyClick(zone, Qt::Key_Return);  // unmended: said once already, and no listing
  EXPECT_EQ(fakes.questions.askedTexts(), unknown);

  // type() ends with Enter, so the mended zone passes the check and the listing held back until
  // now runs. Its message comes last, after the earlier warning.
  type("Edit_fuseau_mesures", "Europe/Paris");
  EXPECT_EQ(fakes.questions.askedTexts().back(), " Aucun fichier ayant l'extension dat        \n");
}

TEST_F(DescriptionZoneTest, TheAppLayersLooksShowOnTheWidgets) {
  model.controls.show(Controls::kDateColumnLabel, false);
  model.controls.show(Controls::kDateColumnField, false);
  model.controls.show(Controls::kWorkbookNameLabel, false);
  model.controls.show(Controls::kDirectoryCountLabel, false);
  model.controls[Controls::kSaveButton].textColour = toolkit::kRed;
  // The number reads red, green, blue from the high byte down: 0xD0F0DA is red 0xD0, green 0xF0
  // and blue 0xDA. A line edit paints its background with the palette's Base role, so that is
  // where the colour is looked for.
  model.controls[Controls::kMaskField].background = 0xD0F0DA;
  model.controls.setCaption(Controls::kDirectoryCountLabel, "12");
  model.controls.setCaption(Controls::kDataDirectoryLabel, "/data/sondes/");
  model.controls.setCaption(Controls::kDescriptionNameLabel, "sonde.dsc");
  EXPECT_TRUE(control("Label_patientez")->isHidden());  // until the app layer shows it
  // Nothing calls show() for this label. Writing its caption is enough to make it appear at the
  // next render(), although the zone starts with it hidden.
  model.controls.setCaption(Controls::kPleaseWaitLabel, "patientez...");
  binder.render();
  EXPECT_TRUE(control("Label_num_col_date")->isHidden());
  EXPECT_TRUE(control("Edit_num_col_date")->isHidden());
  EXPECT_TRUE(control("Label_nom_fic_excel")->isHidden());
  EXPECT_TRUE(control("Label_nb_fichiers")->isHidden());  // the count's caption goes with it
  // A neighbour the model did not hide, to show that hiding the date column leaves the time column
  // alone.
  EXPECT_FALSE(control("Edit_num_col_time")->isHidden());
  EXPECT_EQ(control("SpeedButton_Enregistrer_dsc")->palette().color(QPalette::ButtonText),
            QColor(255, 0, 0));
  EXPECT_EQ(control("SpeedButton_Enregistrer_dsc")->toolTip(),
            QStringLiteral("enregistrer les modifications"));  // the hint stays
  EXPECT_EQ(control("Edit_masque")->palette().color(QPalette::Base), QColor(0xD0, 0xF0, 0xDA));
  // The count has been hidden since the first lines of this test, yet its text follows the model,
  // so it is right as soon as it is shown again.
  EXPECT_EQ(control<QLabel>("Label54")->text(), QStringLiteral("12"));
  model.controls.show(Controls::kDirectoryCountLabel, true);
  binder.render();
  EXPECT_FALSE(control("Label_nb_fichiers")->isHidden());
  EXPECT_FALSE(control("Label_patientez")->isHidden());
  EXPECT_EQ(control<QLabel>("Label_patientez")->text(), QStringLiteral("patientez..."));
  EXPECT_EQ(control<QLabel>("Label_repertoire")->text(), QStringLiteral("/data/sondes/"));
  auto* name = control<QLabel>("Label_description_bd");
  EXPECT_EQ(name->text(), QStringLiteral("sonde.dsc"));
  EXPECT_TRUE(name->font().bold());  // its own look, bold and blue, stays
  EXPECT_EQ(name->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

TEST_F(DescriptionZoneTest, LongPathsAndNamesDoNotWidenTheZone) {
  window.show();  // a hidden widget's text does not reach the layout
  // Both widths are taken before the long texts arrive: the smallest keeps the window shrinkable,
  // the wanted one keeps it from growing by itself.
  const int smallest = zone->minimumSizeHint().width();
  const int wanted = zone->sizeHint().width();
  // The path is 302 characters without a space to break at, so a label that asked for the room its
  // text needs would clearly widen the zone.
  const std::string path = "/" + std::string(300, 'd') + "/";
  model.controls.setCaption(Controls::kDataDirectoryLabel, path);
  model.controls.setCaption(Controls::kOutputDirectoryLabel, path);
  model.controls.setCaption(Controls::kDescriptionNameLabel, std::string(200, 'n') + ".dsc");
  model.controls.setCaption(Controls::kFileNameLabel, std::string(200, 'f'));
  binder.render();
  QCoreApplication::processEvents();  // the layout takes the new texts
  EXPECT_EQ(zone->minimumSizeHint().width(), smallest);
  EXPECT_EQ(zone->sizeHint().width(), wanted);
}

TEST_F(DescriptionZoneTest, TheFirstDataLineFollowsTheStartTagAndTakesItsPlaceWithoutTags) {
  window.resize(1366, 400);
  window.show();
  zone->resize(1366, 400);
  // Activating the layout computes the positions now; otherwise they would wait for the event
  // loop, and the x() and geometry() read below would be out of date.
  zone->layout()->activate();
  // The distance from the group "données", which stays left of them.
  const auto fromGroup = [&](const char* name) {
    return control(name)->x() - control("RadioGroup_numlig_balise")->geometry().right();
  };
  // Taken while the tags are still shown, as this is the place the label of the first data line
  // must move to. Hiding widgets can shift the whole row, so places are measured from the group's
  // right edge. x() counts from the parent, so the label and the group must share one.
  const int tagLabelPlace = fromGroup("Label_balise_deb");
  EXPECT_GT(control("Label_num_ligne_donnee")->x(), control("Edit_balise_deb")->geometry().right());
  // The labels go along with their fields: a start tag widget left visible would keep its room,
  // and the first data line could not move up.
  for (auto name : {Controls::kStartTagLabel, Controls::kStartTagField, Controls::kEndTagLabel,
                    Controls::kEndTagField})
    model.controls.show(name, false);
  binder.render();
  // Showing and hiding only marks the layout as out of date, so it is activated again before the
  // new places are read.
  zone->layout()->activate();
  EXPECT_EQ(fromGroup("Label_num_ligne_donnee"), tagLabelPlace);
  EXPECT_GT(control("Edit_num_ligne_donnee")->x(), control("Label_num_ligne_donnee")->x());
}

TEST_F(DescriptionZoneTest, TabGoesThroughTheFieldsInTheirVisualOrder) {
  // The reading options come right after the fields they qualify.
  const std::vector<const char*> orders[] = {
      {"Edit_balise_deb", "Edit_num_ligne_donnee", "Edit_balise_fin",
       "RadioGroup_separateur_colonne_0"},
      {"SpeedButton_format_time_mesure_seul", "CheckBox_lecture_souple", "Edit_fuseau_mesures",
       "RadioGroup_numlig_balise_0"},
      {"RadioGroup_separateur_colonne_3", "CheckBox_guillemets",
       "RadioGroup_DECIMAL_SEPARATOR_entree_0"},
  };
  for (const std::vector<const char*>& order : orders) {
    SCOPED_TRACE(order[0]);
    QWidget* widget = control(order[0]);
    // The first name is the starting point and is not checked itself. Each later name must be the
    // very next control that takes the focus, so a control slipped in between fails the test.
    for (size_t i = 1; i < order.size(); ++i) {
      // The chain also holds labels and boxes that take no focus, and these are passed over. The
      // step comes before the test, so the current control is never its own successor. The chain
      // is a ring, so the loop ends as long as one widget in it takes the focus.
      do widget = widget->nextInFocusChain();
      while (widget->focusPolicy() == Qt::NoFocus);
      EXPECT_EQ(widget->objectName().toStdString(), order[i]);
    }
  }
}

TEST_F(DescriptionZoneTest, ColoursShowsAndHidesTheColourPanel) {
  // The button toggles, so the checks below hold only if the panel starts hidden; otherwise the
  // first click would hide it.
  ASSERT_FALSE(model.controls.visible(Controls::kColourPanel));
  control<QPushButton>("SpeedButton_couleurs")->click();
  EXPECT_TRUE(model.controls.visible(Controls::kColourPanel));
  control<QPushButton>("SpeedButton_couleurs")->click();
  EXPECT_FALSE(model.controls.visible(Controls::kColourPanel));
}

TEST_F(DescriptionZoneTest, HelpOpensTheManualAndUpdateTheUpdatePage) {
  // The manual is written first so that the help button has a file to open. The empty list of
  // questions at the end shows that neither button had anything to report.
  fakes.home.writeFile(std::string(app::kManualName), "%PDF");
  control<QPushButton>("SpeedButton_help")->click();
  control<QPushButton>("SpeedButton_mise_a_jour")->click();
  // The size is checked with ASSERT because the entries are indexed right after. They stand in
  // click order: the manual first, then the update page.
  ASSERT_EQ(fakes.launcher.started.size(), 2u);
  EXPECT_EQ(fakes.launcher.started[0].arguments,
            std::vector<std::string>{fakes.home.text() + std::string(app::kManualName)});
  EXPECT_EQ(fakes.launcher.started[1].arguments, std::vector<std::string>{model.updatePageAddress});
  EXPECT_TRUE(fakes.questions.asked().empty());
}

TEST_F(DescriptionZoneTest, ADoubleClickOnTheDescriptionNameOpensItsFileOnceOneIsChosen) {
  model.description.setValue(fields::Edit_name_prog_blocnote, "gedit");
  QTest::mouseDClick(control("Label_description_bd"), Qt::LeftButton);
  EXPECT_TRUE(fakes.launcher.started.empty());  // no description yet

  // The directory carries its closing slash and the name is put straight after it: "/data/desc/"
  // and "sonde.dsc" give "/data/desc/sonde.dsc". The program started is the one named in the
  // description's editor field.
  model.description.setValue(fields::dossier_description, "/data/desc/");
  model.description.setDescriptionName("sonde.dsc");
  QTest::mouseDClick(control("Label_description_bd"), Qt::LeftButton);
  ASSERT_EQ(fakes.launcher.started.size(), 1u);
  EXPECT_EQ(fakes.launcher.started[0].program, "gedit");
  EXPECT_EQ(fakes.launcher.started[0].arguments, std::vector<std::string>{"/data/desc/sonde.dsc"});
}

TEST_F(DescriptionZoneTest, TheSaveButtonsAskAndOpenTheSaveDialog) {
  model.description.setValue(fields::dossier_description, fakes.home.text());
  model.description.setDescriptionName("sonde.dsc");
  // The answer has to be queued before the click, since the question is asked while the click is
  // being handled.
  fakes.questions.queue(platform::Answer::Annuler);
  control<QPushButton>("SpeedButton_Enregistrer_dsc")->click();
  EXPECT_EQ(fakes.questions.askedIds(),
            std::vector<platform::QuestionId>{platform::QuestionId::SaveDescription});
  control<QPushButton>("SpeedButton_enreg_description")->click();  // cancelled
  // One request after both clicks: the cancelled question opened no dialog, and the second button
  // opened its own in the description's directory. Cancelling that one too leaves the
  // description's name as it was.
  ASSERT_EQ(fakes.dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(fakes.dialogs.saveRequests[0].directory, fakes.home.text());
  EXPECT_EQ(model.description.descriptionName(), "sonde.dsc");
}

TEST_F(DescriptionZoneTest, ButtonsOfLaterFeaturesAreShownAndDoNothingYet) {
  // What counts here is that the clicks ask no question and start no program. Other effects are
  // not looked at, such as the colour panel that SpeedButton_couleurs shows.
  for (const char* name :
       {"SpeedButton_choix_rep_donnee", "SpeedButton_desc_bd", "SpeedButton_nouveau_dsc",
        "SpeedButton_presse_papier", "SpeedButton_format_date_mesure_seule",
        "SpeedButton_aide_plus", "SpeedButton_couleurs", "SpeedButton_exit"}) {
    SCOPED_TRACE(name);
    auto* button = control<QPushButton>(name);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    button->click();
  }
  // Checked once after the loop, for the clicks taken together, so a failure here does not name
  // the button that caused it.
  EXPECT_TRUE(fakes.questions.asked().empty());
  EXPECT_TRUE(fakes.launcher.started.empty());
}

}  // namespace
}  // namespace varek::ui
