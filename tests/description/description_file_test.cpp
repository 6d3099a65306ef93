/*
 * Checks how a description is saved to and loaded from a text file of "key= value" lines. A test
 * puts a file in a folder under the fake home, names it with choose, then calls read or write;
 * reading converts each text by the kind of its field and stores it, and writing lists the fields
 * in a fixed order. The hooks record what the window and the settings would be told, and in which
 * order. Reading also replaces the folder field, with the file's own value or the default, so the
 * folder may have to be set again before the next call.
 */
#include "description/description_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/fake_ports.h"
#include "support/row_name.h"
#include "toolkit/cp1252.h"
#include "toolkit/errors.h"
#include "toolkit/native_files.h"
#include "toolkit/tracking_log.h"

namespace varek::description {
namespace {

using toolkit::fromUtf8;
using toolkit::toUtf8;

// Records the hooks in the order they are called.
class RecordingHooks : public DescriptionFileHooks {
 public:
  // Set by the tests to stand for an edited period. writePeriodFile does not reset it, so a second
  // write would see it still set.
  bool periodChanged = false;
  // One list for all the recorded hooks, so that their order relative to each other can be
  // compared.
  std::vector<std::string> calls;

  bool periodModified() const override { return periodChanged; }
  void writePeriodFile() override { calls.push_back("writePeriodFile"); }
  void writeProgramSettings(const TDataDescription& description) override {
    // The name is recorded too, which shows that the hook got the description being written.
    calls.push_back("writeProgramSettings " + description.descriptionName());
  }
  void refreshSaveButtons() override { calls.push_back("refreshSaveButtons"); }
  void refreshListingCaption() override { calls.push_back("refreshListingCaption"); }
  void showFields(const TDataDescription&) override { calls.push_back("showFields"); }
  void refreshAfterRead(const TDataDescription&) override { calls.push_back("refreshAfterRead"); }
  void refreshSource(const TDataDescription&) override { calls.push_back("refreshSource"); }
};

class DescriptionFile : public ::testing::Test {
 protected:
  // description_ and folder_ are built from fakes_, which works because members are initialised in
  // declaration order and fakes_ comes first. Moving it below them would use it before it exists.
  DescriptionFile()
      : description_(makeDefaultContext(fakes_.folders, fakes_.clock)),
        folder_(fakes_.home.text() + "Descriptions-BD/") {
    // Created in advance, because writing does not create a missing folder.
    std::filesystem::create_directories(toolkit::NativePath(folder_));
  }

  // A description file of these lines in the descriptions folder, chosen.
  void choose(const std::string& fileName, const std::string& bytes) {
    // The text goes in as given, so each test supplies its own line ends; the overload below then
    // chooses the file.
    fakes_.home.writeFile("Descriptions-BD/" + fileName, bytes);
    choose(fileName);
  }
  void choose(const std::string& name) {
    // Touches no file, so it can name one that does not exist yet. The folder is set along with
    // the name because a reading may have replaced it.
    description_.setDescriptionName(name);
    description_.setValue(fields::dossier_description, folder_);
  }

  // Reading needs the ports for messages and the time, and the log for rejected dates; writing
  // works from the description and the hooks alone.
  DescriptionFileOutcome read() {
    return ReadDescriptionFile(description_, fakes_.ports(), log_, hooks_);
  }
  DescriptionFileOutcome write() { return WriteDescriptionFile(description_, hooks_); }

  std::string fileBytes(const std::string& fileName) const {
    std::string bytes;
    // A failed reading marks the test as failed without ending it; ASSERT cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(toolkit::ReadWholeFile(folder_ + fileName, bytes)) << fileName;
    return bytes;
  }
  // A set, since a directory is listed in no fixed order. Names keep their case, which the tests
  // on file names depend on.
  std::set<std::string> folderEntries() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(toolkit::NativePath(folder_)))
      names.insert(entry.path().filename().string());
    return names;
  }
  // The texts come in table order, so two snapshots can be compared directly, position by
  // position.
  std::vector<std::string> allValues() const {
    std::vector<std::string> values;
    for (const FieldSpec& entry : fieldTable()) values.push_back(description_.value(entry.field));
    return values;
  }

  test::FakePorts fakes_;
  toolkit::TTrackingLog log_;
  RecordingHooks hooks_;
  TDataDescription description_;
  std::string folder_;
};

// The file of a description at its defaults, each line the start shown and
// the value; lines 13 to 15 and 60, 61 depend on the test.
const std::pair<const char*, const char*> kDefaultLines[] = {
    {"CheckBox_aide_flottante.Checked= ", "false"},
    {"CheckBox_car_null.Checked= ", "false"},
    {"CheckBox_col_cochee.Checked= ", "false"},
    {"CheckBox_correction_si_t1egalt2.Checked= ", "false"},
    {"CheckBox_correction_si_t1supt2.Checked= ", "false"},
    {"CheckBox_inc_nom.Checked= ", "true"},
    {"CheckBox_int_col_alternatif.Checked= ", "false"},
    {"CheckBox_prelire_tous.Checked= ", "false"},
    {"CheckBox_recursif.Checked= ", "false"},
    {"CheckBox_post_traitement.Checked= ", "false"},
    {"CheckBox_decalage_actif.Checked= ", "false"},
    {"CheckBox_derive_active.Checked= ", "false"},
    {"dossier_choisi_sortie= ", nullptr},
    {"dossier_choisi= ", nullptr},
    {"dossier_description= ", nullptr},
    {"Edit_balise_deb.text= ", "DATA"},
    {"Edit_balise_fin.text= ", "END"},
    {"Edit_col_cochee.text= ", "1,2,3"},
    {"Edit_equiv_na.text= ", "NA;-1;-99999;-99999.0;-99990.0"},
    {"Edit_f_date_fichier.text= ", ""},
    {"Edit_f_station.text= ", ""},
    {"Edit_format_date_mesure_seule.text= ", "aaaa-mm-jj"},
    {"Edit_format_datetime_mesure.text= ", "aaaa-mm-jjEhh:mn:ss"},
    {"Edit_format_time_mesure_seul.text= ", "hh:mn:ss"},
    {"Edit_masque.text= ", "*.csV"},
    {"Edit_max_na.text= ", ""},
    {"Edit_min_na.text= ", ""},
    {"Edit_NA.text= ", ""},
    {"Edit_name_prog_blocnote.text= ", "xdg-open"},
    {"Edit_nb_decimale.text= ", "3"},
    {"Edit_new_desc_colonne.text= ", ""},
    {"Edit_nom_fic_sortie.text= ", "A"},
    {"Edit_num_col_date.text= ", "1"},
    {"Edit_num_col_datetime.text= ", "1"},
    {"Edit_num_col_time.text= ", "1"},
    {"Edit_num_feuille_excel.text= ", "1"},
    {"Edit_num_ligne_donnee.text= ", "2"},
    {"Edit_num_ligne_intitule_col.text= ", "1"},
    {"Edit_nmax_lacune.text= ", "1"},
    {"Label_nom_feuille.caption= ", ""},
    {"Label_nom_fic_excel.caption= ", ""},
    {"RadioButton_decalage_negatif.Checked= ", "false"},
    {"RadioButton_decalage_positif.Checked= ", "true"},
    {"RadioGroup_avec_sans_intitule_ItemIndex= ", "0"},
    {"RadioGroup_coul_nb.ItemIndex= ", "0"},
    {"RadioGroup_datetime_nb_col_ItemIndex= ", "0"},
    {"RadioGroup_DECIMAL_SEPARATOR_entree_ItemIndex= ", "0"},
    {"RadioGroup_DECIMAL_SEPARATOR_sortie_ItemIndex= ", "0"},
    {"RadioGroup_methode_ItemIndex= ", "0"},
    {"RadioGroup_numlig_balise_ItemIndex= ", "0"},
    {"RadioGroup_separateur_colonne_ItemIndex= ", "0"},
    {"RadioGroup_separateur_sortie_ItemIndex= ", "0"},
    {"suite_coche_liste_graph_deriv= ", ""},
    {"suite_coche_liste_graph= ", ""},
    {"TimePicker_decalage= ", "00:00:00"},
    {"TimePicker_derive_reelle= ", "00:00:00"},
    {"TimePicker_derive_erronee= ", "00:00:00"},
    {"DateTimePicker_constat_derive= ", "02/01/1900"},
    {"DateTimePicker_debut_derive= ", "02/01/1900"},
    {"Label_min_dsc.caption= ", nullptr},
    {"Label_max_dsc.caption= ", nullptr},
    {"Label_pas_dsc.caption= ", "00:15:00"},
};

TEST_F(DescriptionFile, DefaultsAreWrittenAsTheReferenceFileAndReadBack) {
  const std::string output = fakes_.home.text() + "Export/";
  // The accents put characters beyond ASCII in the file, so a wrong conversion of text would show.
  const std::string data = fakes_.home.text() + fromUtf8("Bases de données (exemple)/");
  fakes_.clock.set(45000.25);  // 15/03/2023 06:00:00
  // An empty file has no keys, so reading it gives each field its default. Start-up values such as
  // 2 in field 30 are gone after this.
  choose("sonde.dsc", "");
  ASSERT_EQ(read(), DescriptionFileOutcome::Done);
  EXPECT_EQ(description_.value(fields::dossier_description), fakes_.home.text())
      << "a file without keys takes the program's directory";
  EXPECT_EQ(description_.value(fields::dossier_choisi), "./");
  EXPECT_EQ(description_.value(fields::Label_min_dsc), "15/03/2023 06:00:00");

  // The reading put the program's folder into the folder field, so it is set again with the other
  // two paths; without that the file would be written outside folder_.
  description_.setValue(fields::dossier_choisi_sortie, output);
  description_.setValue(fields::dossier_choisi, data);
  description_.setValue(fields::dossier_description, folder_);
  fakes_.clock.set(45001.5);  // the labels keep the time of the reading
  ASSERT_EQ(write(), DescriptionFileOutcome::Done);

  // Lines whose value depends on the test are built with ~ as a marker, to be replaced below. Each
  // line ends in CR LF, the last one included.
  std::string expected;
  for (const auto& [start, value] : kDefaultLines)
    expected += start + std::string(value ? value : "~") + "\r\n";
  // Searching for the key together with the marker finds the one line meant. If that line is
  // absent, find returns npos and replace throws, so a wrong key cannot pass unnoticed.
  auto replace = [&expected](const std::string& line, const std::string& value) {
    const std::string placeholder = line + "~\r\n";
    expected.replace(expected.find(placeholder), placeholder.size(), line + value + "\r\n");
  };
  replace("dossier_choisi_sortie= ", output);
  replace("dossier_choisi= ", data);
  replace("dossier_description= ", folder_);
  replace("Label_min_dsc.caption= ", "15/03/2023 06:00:00");
  replace("Label_max_dsc.caption= ", "15/03/2023 06:00:00");
  // Both sides become UTF-8 so that a failure prints readable accents.
  EXPECT_EQ(toUtf8(fileBytes("sonde.dsc")), toUtf8(expected));

  const std::vector<std::string> written = allValues();
  TDataDescription fresh(makeDefaultContext(fakes_.folders, fakes_.clock));
  // Starting from a new object makes a field that was not read back visible: field 30 would hold 2
  // where the file has 3. The new object has no name or folder chosen, hence the choose that
  // follows.
  description_ = fresh;
  choose("sonde.dsc");
  ASSERT_EQ(read(), DescriptionFileOutcome::Done);
  EXPECT_EQ(allValues(), written);
}

TEST_F(DescriptionFile, ResetDescriptionWritesTheDefaultLines) {
  choose("sonde.dsc", "");
  ASSERT_EQ(read(), DescriptionFileOutcome::Done);
  const std::vector<std::string> readLines = DescriptionFileLines(description_);
  // Reading an empty file and resetting reach the defaults by two routes, which must give the same
  // lines.
  description_.resetToDefaults(makeDefaultContext(fakes_.folders, fakes_.clock));
  EXPECT_EQ(DescriptionFileLines(description_), readLines);
}

TEST_F(DescriptionFile, OptionalFieldsAreWrittenAfterLine62OnlyWhenSet) {
  choose("sonde.dsc", "");
  ASSERT_EQ(read(), DescriptionFileOutcome::Done);
  const std::vector<std::string> plain = DescriptionFileLines(description_);
  ASSERT_EQ(plain.back(), "Label_pas_dsc.caption= 00:15:00");

  // Set in the reverse of the order expected below: the lines follow a fixed order and not the
  // order of the changes.
  description_.setValue(fields::Edit_fuseau_mesures, "Europe/Paris");
  description_.setValue(fields::CheckBox_guillemets, "true");
  std::vector<std::string> expected = plain;
  expected.push_back("CheckBox_guillemets.Checked= true");
  expected.push_back("Edit_fuseau_mesures.text= Europe/Paris");
  EXPECT_EQ(DescriptionFileLines(description_), expected);

  description_.setValue(fields::CheckBox_guillemets, "false");
  description_.setValue(fields::Edit_fuseau_mesures, "");
  EXPECT_EQ(DescriptionFileLines(description_), plain) << "back at their defaults";
}

TEST_F(DescriptionFile, EveryFieldComesBackFromItsFile) {
  for (const FieldSpec& entry : fieldTable()) {
    std::string value;
    // Values are picked to survive reading unchanged: paths already end in a slash, texts have no
    // outer spaces, and dates carry no midnight time. Flags take the opposite of their default, so
    // a flag that was not read would show.
    switch (entry.kind) {
      case FieldKind::Flag:
        value = entry.defaultText == "true" ? "false" : "true";
        break;
      case FieldKind::Index:
        // Stays within 0 to 5: field 49 gets 1.
        value = std::to_string(entry.field.number % 6);
        break;
      case FieldKind::Path:
        value = "/mesures/" + std::to_string(entry.field.number) + "/";
        break;
      case FieldKind::Time:
        value = "0" + std::to_string(entry.field.number % 10) + ":30:15";
        break;
      case FieldKind::DateTime:
        // Gives a day from 20 to 29, which June has: field 58 gets 28/06/2021.
        value = "2" + std::to_string(entry.field.number % 10) + "/06/2021";
        break;
      default:
        value = fromUtf8("texte é ") + std::to_string(entry.field.number);
        break;
    }
    description_.setValue(entry.field, value);
  }
  // The loop set the minus flag to true, and reading a checked plus would clear it, so plus must
  // be false for both values to come back.
  description_.setValue(fields::RadioButton_decalage_positif, "false");
  // Covers a date that carries a time, beside field 58, which has none.
  description_.setValue(fields::DateTimePicker_debut_derive, "28/02/2020 23:59:59");
  // The loop gave the folder field a made-up path, so the real folder has to be set again before
  // writing.
  choose("sonde.dsc");
  ASSERT_EQ(write(), DescriptionFileOutcome::Done);
  const std::vector<std::string> written = allValues();

  // Wipes the values, so what matches afterwards came from the file. The reset also changes the
  // folder field, hence the second choose.
  description_.resetToDefaults(makeDefaultContext(fakes_.folders, fakes_.clock));
  choose("sonde.dsc");
  ASSERT_EQ(read(), DescriptionFileOutcome::Done);
  EXPECT_EQ(allValues(), written);
  // Well-formed times and dates leave nothing in the tracking log.
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(DescriptionFile, TextsKeepTheirSpacesWhenWrittenAndLoseThemWhenRead) {
  description_.setValue(fields::Edit_nom_fic_sortie, " x ");
  description_.setValue(fields::Edit_NA, "");
  choose("sonde.dsc");
  ASSERT_EQ(write(), DescriptionFileOutcome::Done);
  const std::string bytes = fileBytes("sonde.dsc");
  // One space belongs to the "= " written after each key and the others to the value itself. An
  // empty value keeps its line, which then ends in that one space.
  EXPECT_NE(bytes.find("\r\nEdit_nom_fic_sortie.text=  x \r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\nEdit_NA.text= \r\n"), std::string::npos);

  ASSERT_EQ(read(), DescriptionFileOutcome::Done);
  // Spaces at the ends of a text do not survive a save and a load, so a caller must not give them
  // a meaning.
  EXPECT_EQ(description_.value(fields::Edit_nom_fic_sortie), "x");
  EXPECT_EQ(description_.value(fields::Edit_NA), "");
}

// --- DescriptionValue -----------------------------------------------------

struct ValueCase {
  const char* name;
  std::vector<std::string> lines;
  const char* key;
  const char* value;
};

class DescriptionValueCases : public ::testing::TestWithParam<ValueCase> {};

TEST_P(DescriptionValueCases, FindsTheFirstMatchingLine) {
  // DEF appears in none of the lines, so a default can be told from an empty value that was found.
  EXPECT_EQ(DescriptionValue(GetParam().lines, GetParam().key, "DEF"), GetParam().value);
}

// The text before the first equals sign must be the whole key, apart from case; a space on either
// side makes it another key. The value ends at a second equals sign, so a=b gives a, and it loses
// its outer spaces but not a tab. A line without an equals sign is passed over, and the first
// match wins over a later one.
INSTANTIATE_TEST_SUITE_P(
    Description, DescriptionValueCases,
    ::testing::Values(
        ValueCase{
            "missing_key_gives_the_default", {"Edit_masque.text= csv"}, "Edit_NA.text", "DEF"},
        ValueCase{"empty_value", {"Edit_NA.text= "}, "Edit_NA.text", ""},
        ValueCase{"first_line_wins_whatever_the_case",
                  {"Edit_nb_decimale.text= 4", "edit_nb_decimale.TEXT= 5"},
                  "Edit_nb_decimale.text",
                  "4"},
        ValueCase{"key_case_blind", {"EDIT_NB_DECIMALE.TEXT= 5"}, "Edit_nb_decimale.text", "5"},
        ValueCase{"value_cut_at_equals",
                  {"Edit_nom_fic_sortie.text= a=b"},
                  "Edit_nom_fic_sortie.text",
                  "a"},
        ValueCase{
            "value_trimmed", {"Edit_nom_fic_sortie.text=  x "}, "Edit_nom_fic_sortie.text", "x"},
        ValueCase{"no_space_after_equals", {"Edit_NA.text=#N/A"}, "Edit_NA.text", "#N/A"},
        ValueCase{"name_not_trimmed", {"Edit_NA.text = x"}, "Edit_NA.text", "DEF"},
        ValueCase{"name_with_leading_space", {" Edit_NA.text= x"}, "Edit_NA.text", "DEF"},
        ValueCase{"line_without_equals_ignored",
                  {"Edit_NA.text", "Edit_NA.text= y"},
                  "Edit_NA.text",
                  "y"},
        ValueCase{"longer_key_does_not_match", {"Edit_NA.text2= x"}, "Edit_NA.text", "DEF"},
        ValueCase{"tab_is_not_trimmed", {"Edit_NA.text=\tx"}, "Edit_NA.text", "\tx"}),
    test::RowName());

// --- Reading ----------------------------------------------------------------

TEST_F(DescriptionFile, KeysMissingFromTheFileTakeTheirDefaults) {
  choose("sonde.dsc", "RadioGroup_methode_ItemIndex= 3\r\n");
  ASSERT_EQ(read(), DescriptionFileOutcome::Done);
  EXPECT_EQ(description_.index(fields::RadioGroup_methode), 3);

  TDataDescription defaults(makeDefaultContext(fakes_.folders, fakes_.clock));
  // Needed because a new object holds start-up values, which differ from the defaults that a
  // missing key takes.
  defaults.resetToDefaults(makeDefaultContext(fakes_.folders, fakes_.clock));
  defaults.setValue(fields::RadioGroup_methode, "3");
  for (const FieldSpec& entry : fieldTable())
    EXPECT_EQ(description_.value(entry.field), defaults.value(entry.field)) << entry.field.number;
}

// Each kind has its own conversion. A flag is true only for the exact text true; a path gains a
// final slash unless it is empty; a choice is converted and stored again as plain digits, so "+2"
// with spaces around it becomes 2; a list loses its outer spaces and keeps its trailing
// semicolons.
TEST_F(DescriptionFile, ReadsFlagsPathsAndChoicesByTheirKinds) {
  choose("sonde.dsc",
         "CheckBox_recursif.Checked= True\r\n"
         "CheckBox_inc_nom.Checked= 1\r\n"
         "CheckBox_car_null.Checked= true\r\n"
         "dossier_choisi= /mesures/2023\r\n"
         "dossier_choisi_sortie= \r\n"
         "RadioGroup_separateur_colonne_ItemIndex=  +2 \r\n"
         "suite_coche_liste_graph=  0,1,;2,;;;; \r\n"
         "Label_pas_dsc.caption= 01:00:00\r\n");
  ASSERT_EQ(read(), DescriptionFileOutcome::Done);
  EXPECT_EQ(description_.value(fields::CheckBox_recursif), "false");
  // This flag's default is true, so false here shows that 1 was read as a value and not passed
  // over.
  EXPECT_EQ(description_.value(fields::CheckBox_inc_nom), "false");
  EXPECT_EQ(description_.value(fields::CheckBox_car_null), "true");
  EXPECT_EQ(description_.value(fields::dossier_choisi), "/mesures/2023/");
  EXPECT_EQ(description_.value(fields::dossier_choisi_sortie), "")
      << "a stored empty path stays empty";
  EXPECT_EQ(description_.value(fields::RadioGroup_separateur_colonne), "2");
  EXPECT_EQ(description_.value(fields::suite_coche_liste_graph), "0,1,;2,;;;;");
  EXPECT_EQ(description_.value(fields::Label_pas_dsc), "01:00:00");
}

struct ClockFieldCase {
  const char* name;
  Field field;
  const char* stored;
  const char* read;
  // Whether reading must leave a line in the tracking log. A replaced value is not enough to
  // expect one, as the row with 1h shows.
  bool logged;
};

// Joins the file fixture with a row parameter, so each row gets its own log and description as
// well as the read and choose helpers.
class ClockFields : public DescriptionFile, public ::testing::WithParamInterface<ClockFieldCase> {};

TEST_P(ClockFields, AreConvertedWithTheDateReader) {
  // One line for the field under test; the rest take their defaults, which must not add to the
  // log.
  choose("sonde.dsc", std::string(GetParam().field.key) + "= " + GetParam().stored + "\r\n");
  ASSERT_EQ(read(), DescriptionFileOutcome::Done);
  EXPECT_EQ(description_.value(GetParam().field), GetParam().read);
  EXPECT_EQ(log_.lines().empty(), !GetParam().logged);
}

// A text that fails gives zero, not the field's default: the rejected date becomes 30/12/1899, day
// 0, where a missing key would give 02/01/1900. A full date and time in a time field keeps the
// time alone, and a midnight time is dropped from a date.
INSTANTIATE_TEST_SUITE_P(
    Description, ClockFields,
    ::testing::Values(
        ClockFieldCase{"time", fields::TimePicker_decalage, "01:15:30", "01:15:30", false},
        ClockFieldCase{"time_of_a_date_time", fields::TimePicker_derive_reelle,
                       "25/12/2021 06:30:00", "06:30:00", false},
        ClockFieldCase{"rejected_time", fields::TimePicker_derive_erronee, "25:99:00", "00:00:00",
                       true},
        ClockFieldCase{"unreadable_time_length", fields::TimePicker_decalage, "1h", "00:00:00",
                       false},
        ClockFieldCase{"date_time", fields::DateTimePicker_constat_derive, "12/03/2022 10:00:00",
                       "12/03/2022 10:00:00", false},
        ClockFieldCase{"year_first_with_dashes", fields::DateTimePicker_constat_derive,
                       "2022-03-12 01:15:30", "12/03/2022 01:15:30", false},
        ClockFieldCase{"date_without_time", fields::DateTimePicker_debut_derive, "12/03/2022",
                       "12/03/2022", false},
        ClockFieldCase{"midnight_dropped", fields::DateTimePicker_debut_derive,
                       "12/03/2022 00:00:00", "12/03/2022", false},
        ClockFieldCase{"rejected_date", fields::DateTimePicker_debut_derive, "32/03/2022 10:00:00",
                       "30/12/1899", true}),
    test::RowName());

TEST_F(DescriptionFile, OffsetSignsReadBackOppositeOrBothUnchecked) {
  // With both signs checked in the file, plus wins, so the two are not left true together.
  choose("both.dsc",
         "RadioButton_decalage_negatif.Checked= true\r\nRadioButton_decalage_positif.Checked= "
         "true\r\n");
  ASSERT_EQ(read(), DescriptionFileOutcome::Done);
  EXPECT_EQ(description_.value(fields::RadioButton_decalage_negatif), "false")
      << "checking + unchecks -";
  EXPECT_EQ(description_.value(fields::RadioButton_decalage_positif), "true");

  // Both may be false: unchecking one does not check the other.
  choose("none.dsc",
         "RadioButton_decalage_negatif.Checked= false\r\nRadioButton_decalage_positif.Checked= "
         "false\r\n");
  ASSERT_EQ(read(), DescriptionFileOutcome::Done);
  EXPECT_EQ(description_.value(fields::RadioButton_decalage_negatif), "false");
  EXPECT_EQ(description_.value(fields::RadioButton_decalage_positif), "false");

  // The lines are in the opposite order to those of the first file; a false plus leaves the
  // checked minus alone.
  choose("negative.dsc",
         "RadioButton_decalage_positif.Checked= false\r\nRadioButton_decalage_negatif.Checked= "
         "true\r\n");
  ASSERT_EQ(read(), DescriptionFileOutcome::Done);
  EXPECT_EQ(description_.value(fields::RadioButton_decalage_negatif), "true");
  EXPECT_EQ(description_.value(fields::RadioButton_decalage_positif), "false");
}

TEST_F(DescriptionFile, ReadsEveryKindOfLineEndAndStopsAtNul) {
  // Built from a count, since a string made from a plain literal would stop at the NUL.
  const std::string nul(1, '\0');
  for (const std::string& end : {std::string("\n"), std::string("\r"), std::string("\r\n")}) {
    SCOPED_TRACE(end == "\n" ? "LF" : end == "\r" ? "CR" : "CR LF");
    choose("sonde.dsc", "Edit_NA.text= manque" + end + "Edit_masque.text= txt" + end +
                            "Edit_nom_fic_sortie.text= B" + nul + "X" + end +
                            "Edit_balise_deb.text= ici" + end);
    ASSERT_EQ(read(), DescriptionFileOutcome::Done);
    EXPECT_EQ(description_.value(fields::Edit_NA), "manque");
    EXPECT_EQ(description_.value(fields::Edit_masque), "txt");
    EXPECT_EQ(description_.value(fields::Edit_nom_fic_sortie), "B");
    EXPECT_EQ(description_.value(fields::Edit_balise_deb), "DATA") << "after the NUL: default";
    EXPECT_EQ(fakes_.questions.askedTexts(),
              std::vector<std::string>{
                  " Le fichier de description <sonde.DSC> contient un caractère nul en ligne 3, "
                  "colonne 28, dans le champ Edit_nom_fic_sortie.text\n\n il n'est lu que "
                  "jusqu'à ce caractère : les champs qui suivent prennent leur valeur par "
                  "défaut"});
    // Emptied for the next pass, which compares the whole list of messages.
    fakes_.questions.clear();
  }
}

// Where the NUL cuts the text, as the message and the tracking log say it.
struct NulCase {
  const char* name;
  // Raw content of the file, NUL included; a std::string because a C string would end there.
  std::string bytes;
  std::string where;  // UTF-8, after the file's name
};

class NulCut : public DescriptionFile, public ::testing::WithParamInterface<NulCase> {};

TEST_P(NulCut, IsToldWithItsLineColumnAndField) {
  choose("sonde.dsc", GetParam().bytes);
  ASSERT_EQ(read(), DescriptionFileOutcome::Done);
  // The same two parts reach the user in one message box, split by a blank line, and the log as
  // two lines; only the wording around the file name differs.
  const std::string consequence =
      " il n'est lu que jusqu'à ce caractère : les champs qui suivent prennent leur valeur par "
      "défaut";
  // Stops the test when there is no message, since the lines below index the first one.
  ASSERT_EQ(fakes_.questions.asked().size(), 1u);
  EXPECT_EQ(fakes_.questions.asked()[0].kind, platform::QuestionKind::Error);
  EXPECT_EQ(fakes_.questions.askedTexts()[0],
            " Le fichier de description <sonde.DSC>" + GetParam().where + "\n\n" + consequence);
  std::vector<std::string> logged;
  // The log is converted first, as the expected texts are in UTF-8.
  for (const std::string& line : log_.lines()) logged.push_back(toUtf8(line));
  EXPECT_EQ(logged, (std::vector<std::string>{"??? sonde.DSC" + GetParam().where, consequence}));
}

// Defined above the rows that append it, as objects at this scope are initialised in order within
// a file.
const std::string kNul(1, '\0');

// Columns count from 1: "Edit_NA.text= NA" has 16 characters, so the NUL is at 17. A key split by
// the NUL is still named whole in the message, while a line that matches no field gets no name.
// With two NULs in a row just the first is told, and a lone CR counts as a line end.
INSTANTIATE_TEST_SUITE_P(
    ReadDescriptionFile, NulCut,
    ::testing::Values(
        NulCase{"in_a_value", "Edit_NA.text= NA" + kNul + "\r\n",
                " contient un caractère nul en ligne 1, colonne 17, dans le champ Edit_NA.text"},
        NulCase{"in_a_key", "Edit_NA.text= NA\r\nEdit_ma" + kNul + "sque.text= txt\r\n",
                " contient un caractère nul en ligne 2, colonne 8, dans le champ "
                "Edit_masque.text"},
        NulCase{"after_the_last_line_end", "Edit_NA.text= NA\r\n" + kNul + kNul,
                " contient un caractère nul en ligne 2, colonne 1"},
        NulCase{"on_a_line_naming_no_field", "Edit_NA.text= NA\rnote" + kNul + "\r",
                " contient un caractère nul en ligne 2, colonne 5"}),
    test::RowName());

TEST_F(DescriptionFile, ReadingRefreshesTheWindowAndClearsTheModifiedFlag) {
  choose("sonde.dsc", "Edit_NA.text= -\r\n");
  // Set first, so the check on the flag below proves that a completed reading clears it.
  description_.markModified();
  ASSERT_EQ(read(), DescriptionFileOutcome::Done);
  EXPECT_FALSE(description_.descriptionModified());
  // The order is part of the contract: the fields go to the window first and the refreshes follow.
  EXPECT_EQ(hooks_.calls,
            (std::vector<std::string>{"showFields", "refreshSaveButtons", "refreshAfterRead",
                                      "refreshSource", "refreshListingCaption"}));
  EXPECT_TRUE(fakes_.questions.asked().empty());
}

TEST_F(DescriptionFile, AChoiceBeyondTheRangeOfWholeNumbersStopsTheReading) {
  // This number fits a 32-bit integer, so the refusal comes from a narrower limit than that of the
  // type.
  choose("sonde.dsc",
         "Edit_NA.text= manque\r\n"
         "RadioGroup_methode_ItemIndex= -2147483648\r\n");
  try {
    read();
    FAIL() << "no conversion error";
  } catch (const toolkit::ConversionError& error) {
    EXPECT_EQ(toUtf8(error.what()),
              "'-2147483648' n'est pas une valeur entière correcte (RadioGroup_methode_ItemIndex)");
  }
  EXPECT_EQ(description_.value(fields::Edit_NA), "manque");
  // The refused text is not stored; the value held before the reading is still there.
  EXPECT_EQ(description_.value(fields::RadioGroup_methode), "0");
}

TEST_F(DescriptionFile, ChoiceThatIsNotANumberStopsTheReading) {
  // The bad choice sits between good lines to show where the reading stops. Fields are stored one
  // by one as they are converted, so an error leaves those before it changed and those after it as
  // they were; nothing is rolled back.
  choose("sonde.dsc",
         "CheckBox_recursif.Checked= true\r\n"
         "dossier_choisi= /mesures\r\n"
         "Edit_NA.text= manque\r\n"
         "RadioGroup_datetime_nb_col_ItemIndex= 1\r\n"
         "RadioGroup_methode_ItemIndex= trois\r\n"
         "RadioGroup_separateur_sortie_ItemIndex= 3\r\n"
         "Label_pas_dsc.caption= 01:00:00\r\n");
  // Neither the default 0 nor the value in the file, so its survival shows that the field was left
  // alone.
  description_.setValue(fields::RadioGroup_methode, "4");
  description_.markModified();
  try {
    read();
    FAIL() << "no conversion error";
  } catch (const toolkit::ConversionError& error) {
    EXPECT_EQ(toUtf8(error.what()),
              "'trois' n'est pas une valeur entière correcte (RadioGroup_methode_ItemIndex)");
  }
  EXPECT_EQ(description_.value(fields::CheckBox_recursif), "true");
  EXPECT_EQ(description_.value(fields::dossier_choisi), "/mesures/");
  EXPECT_EQ(description_.value(fields::Edit_NA), "manque");
  EXPECT_EQ(description_.value(fields::RadioGroup_datetime_nb_col), "1");
  EXPECT_EQ(description_.value(fields::RadioGroup_methode), "4") << "the wrong value is not taken";
  EXPECT_EQ(description_.value(fields::RadioGroup_separateur_sortie), "0") << "not read";
  EXPECT_EQ(description_.value(fields::Label_pas_dsc), "00:15:00") << "not read";
  // The flag is cleared and the hooks run once the fields have been read, so a reading that throws
  // does neither.
  EXPECT_TRUE(description_.descriptionModified());
  EXPECT_TRUE(hooks_.calls.empty());
}

TEST_F(DescriptionFile, MissingFileIsReportedAndChangesNothing) {
  choose("sonde.dsc");
  description_.setValue(fields::Edit_NA, "avant");
  description_.markModified();
  // A missing file is an outcome and not an exception: the user gets a message, and the
  // description, its flag and the window stay as they were.
  EXPECT_EQ(read(), DescriptionFileOutcome::FileMissing);
  // The message names the file with the extension .DSC, not as it was chosen.
  EXPECT_EQ(fakes_.questions.askedTexts(),
            std::vector<std::string>{" Fichier de description <sonde.DSC> introuvable dans le "
                                     "dossier\n\n<" +
                                     toUtf8(folder_) + ">"});
  EXPECT_EQ(description_.value(fields::Edit_NA), "avant");
  EXPECT_TRUE(description_.descriptionModified());
  EXPECT_TRUE(hooks_.calls.empty());
}

TEST_F(DescriptionFile, FileNameDiffersOnlyInCase) {
  // The first choose creates the file and the second only changes the name, so the chosen name and
  // the file differ in case.
  choose("SONDE.DSC", "Edit_NA.text= majuscules\r\n");
  choose("sonde.dsc");
  ASSERT_EQ(read(), DescriptionFileOutcome::Done);
  EXPECT_EQ(description_.value(fields::Edit_NA), "majuscules");

  // The file has no folder key, so reading set the folder field to its default; it must point back
  // before writing.
  description_.setValue(fields::dossier_description, folder_);
  description_.setValue(fields::Edit_NA, "nouveau");
  ASSERT_EQ(write(), DescriptionFileOutcome::Done);
  // Where file names depend on case, writing under the chosen name would have left two entries.
  EXPECT_EQ(folderEntries(), (std::set<std::string>{"SONDE.DSC"})) << "the same file rewritten";
  EXPECT_NE(fileBytes("SONDE.DSC").find("Edit_NA.text= nouveau\r\n"), std::string::npos);
}

TEST_F(DescriptionFile, NewFilesKeepADscNameAndOtherwiseTakeDsc) {
  // A name that already ends in .dsc, in capitals or not, is used unchanged. Otherwise the
  // extension is replaced, or .DSC is added when there is none, so notes.txt becomes notes.DSC.
  for (const char* name : {"essai.Dsc", "brut", "notes.txt", "v1.2.dsc"}) {
    choose(name);
    ASSERT_EQ(write(), DescriptionFileOutcome::Done) << name;
  }
  EXPECT_EQ(folderEntries(),
            (std::set<std::string>{"essai.Dsc", "brut.DSC", "notes.DSC", "v1.2.dsc"}));
  // This function gives the form seen in the messages, ending in .DSC even when the file itself
  // keeps its own spelling. Only the last dot counts, so v1.2 stays whole.
  EXPECT_EQ(DescriptionFileName("v1.2.dsc"), "v1.2.DSC");
  EXPECT_EQ(DescriptionFileName("brut"), "brut.DSC");
}

// --- Writing ----------------------------------------------------------------

TEST_F(DescriptionFile, NothingIsDoneWhileNoDescriptionIsChosen) {
  // A valid folder is set, so it is the name alone that stops both calls.
  description_.setValue(fields::dossier_description, folder_);
  description_.markModified();
  for (const std::string& name :
       {noDescriptionName(), "\\" + noDescriptionName(), std::string("  ")}) {
    SCOPED_TRACE(toUtf8(name));
    description_.setDescriptionName(name);
    EXPECT_EQ(write(), DescriptionFileOutcome::NotChosen);
    EXPECT_EQ(read(), DescriptionFileOutcome::NotChosen);
  }
  EXPECT_TRUE(folderEntries().empty());
  EXPECT_TRUE(fakes_.questions.asked().empty());
  EXPECT_TRUE(hooks_.calls.empty());
  // Neither call clears the flag, so pending changes still count as unsaved.
  EXPECT_TRUE(description_.descriptionModified());
}

TEST_F(DescriptionFile, WritingSavesThePeriodAndTheSettingsThenClearsTheFlag) {
  choose("sonde.dsc");
  hooks_.periodChanged = true;
  description_.markModified();
  ASSERT_EQ(write(), DescriptionFileOutcome::Done);
  // The saves come before the refreshes, and the settings hook gets the chosen name.
  EXPECT_EQ(hooks_.calls,
            (std::vector<std::string>{"writePeriodFile", "writeProgramSettings sonde.dsc",
                                      "refreshSaveButtons", "refreshListingCaption"}));
  EXPECT_FALSE(description_.descriptionModified());

  // The list is emptied and the period flag lowered by hand, since the recording hooks do not
  // reset it. With no period change and no modified flag, the second write calls just the two
  // refreshes.
  hooks_.calls.clear();
  hooks_.periodChanged = false;
  ASSERT_EQ(write(), DescriptionFileOutcome::Done);
  EXPECT_EQ(hooks_.calls,
            (std::vector<std::string>{"refreshSaveButtons", "refreshListingCaption"}));
}

TEST_F(DescriptionFile, FileThatCannotBeWrittenStopsTheWriting) {
  choose("sonde.dsc");
  // Replaces the folder set by choose with one that does not exist; writing reports this rather
  // than creating it.
  description_.setValue(fields::dossier_description, fakes_.home.text() + "absent/");
  // Raised so that a period saved before the failure would show up in the calls.
  hooks_.periodChanged = true;
  description_.markModified();
  try {
    write();
    FAIL() << "no file error";
  } catch (const toolkit::FileError& error) {
    // The error gives the full path, with the name as it was chosen.
    EXPECT_NE(std::string(error.what()).find(fakes_.home.text() + "absent/sonde.dsc"),
              std::string::npos)
        << error.what();
  }
  // The file has to be written before the hooks run and the flag is cleared, so after a failure
  // the changes still count as unsaved and can be written again.
  EXPECT_TRUE(hooks_.calls.empty());
  EXPECT_TRUE(description_.descriptionModified());
}

}  // namespace
}  // namespace varek::description
