/*
 * Checks the in-memory data description: the table that ties each field's number to a key, the
 * texts a description starts with and resets to, the typed reading of those texts, and the rules
 * run when the user edits a field. Values are stored as plain text and judged when read, so
 * setValue takes a wrong text and index or number throws on it later. A plain setValue leaves the
 * modified flag alone, while applyUserChange may set it and returns what the caller should
 * refresh. Each test builds its own description or none, so the tests do not depend on one
 * another.
 */
#include "description/data_description.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "support/fake_ports.h"
#include "support/row_name.h"
#include "toolkit/cp1252.h"
#include "toolkit/date_value.h"
#include "toolkit/errors.h"
#include "toolkit/text.h"

namespace varek::description {
namespace {

using toolkit::fromUtf8;
using toolkit::toUtf8;

// A fixed folder and time keep the expected texts constant. The time counts days from 30/12/1899,
// with the part of the day after the point, so .5 is noon.
DefaultContext testContext() {
  return {"/prog/varek/", 44562.5};
}  // 01/01/2022 12:00:00

// Field n of the table, for the cases written by line number.
Field numbered(int number) {
  // Numbers start at 1 and the table is in number order, so field 28 is entry 27. The number must
  // lie within the table: 0 would become a huge index once cast.
  return fieldTable()[static_cast<size_t>(number - 1)].field;
}

TEST(FieldTable, KeysAreDistinctWithoutRegardToCase) {
  std::set<std::string> upperKeys;
  // The set drops repeats, so two keys that differ only in case would leave it smaller than the
  // table.
  for (const FieldSpec& entry : fieldTable()) upperKeys.insert(toolkit::UpperCase(entry.field.key));
  EXPECT_EQ(upperKeys.size(), fieldTable().size());
}

TEST(FieldTable, FindsKeysInAnyCase) {
  // Stops the test on null, since the next line dereferences the pointer.
  ASSERT_NE(findField("edit_na.TEXT"), nullptr);
  EXPECT_EQ(findField("edit_na.TEXT")->field, fields::Edit_NA);
  EXPECT_EQ(findField("RADIOGROUP_COUL_NB.ITEMINDEX")->field.number, 45);
}

TEST(FieldTable, UnknownKeysAreNotFields) {
  // The trailing space makes this a different key: the lookup folds case but does not trim.
  EXPECT_EQ(findField("Edit_NA.text "), nullptr);
  EXPECT_EQ(findField("Edit_intitule_origine.text"), nullptr);
  EXPECT_EQ(findField(""), nullptr);
}

// One field's text at two moments: just after construction, and after resetToDefaults. Field 30,
// for example, starts as 2 and resets to 3.
struct StartUpCase {
  int number;
  const char* startUp;  // UTF-8
  const char* fallback;
};

// Where the window's start-up values differ from the defaults, and a few
// where they do not.
const StartUpCase kStartUpCases[] = {
    {13, "/prog/varek/", "/prog/varek/"},
    {14, "./", "./"},
    {15, "/prog/varek/", "/prog/varek/"},
    {16, "Date/time", "DATA"},
    {17, "END OF DATA", "END"},
    {18, "", "1,2,3"},
    {19, "NA;-1;-99999;-99999.000;-99990.0", "NA;-1;-99999;-99999.0;-99990.0"},
    {21, "1", ""},
    {22, "aaaa_mm_jj", "aaaa-mm-jj"},
    {23, "aaaa_mm_jj_hh_mn_ss", "aaaa-mm-jjEhh:mn:ss"},
    {24, "hh_mn_ss", "hh:mn:ss"},
    {25, "csv", "*.csV"},
    {28, "#N/A", ""},
    {29, "xdg-open", "xdg-open"},
    {30, "2", "3"},
    {32, "A10", "A"},
    {35, "2", "1"},
    {39, "3", "1"},
    {43, "true", "true"},
    {55, "00:00:00", "00:00:00"},
    {58, "09/04/2023 17:58:54", "02/01/1900"},
    {59, "09/04/2023 17:58:54", "02/01/1900"},
    {60, "01/01/2022 12:00:00", "01/01/2022 12:00:00"},
    {61, "01/01/2022 12:00:00", "01/01/2022 12:00:00"},
    {62, "00:15:00", "00:15:00"},
};

// Construction and resetting give different texts, so code that wants the defaults must call
// resetToDefaults and not rely on a new object.
TEST(DataDescription, StartsWithTheWindowsValuesAndResetsToTheDefaults) {
  TDataDescription description(testContext());
  for (const StartUpCase& c : kStartUpCases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(toUtf8(description.value(numbered(c.number))), c.startUp);
  }
  // A new description carries a placeholder name, which does not count as a choice.
  EXPECT_FALSE(description.descriptionChosen());
  EXPECT_EQ(toUtf8(description.descriptionName()), "fichier de description de données");
  EXPECT_FALSE(description.descriptionModified());

  // The same context is passed again, so the fields taken from the folder and the clock, such as
  // 13 and 60, keep their texts.
  description.resetToDefaults(testContext());
  for (const StartUpCase& c : kStartUpCases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(toUtf8(description.value(numbered(c.number))), c.fallback);
  }
}

// The context is a snapshot of the folder and the clock; defaultValue works a field's text out
// from it without needing a description. A quarter of a day after midnight gives 06:00:00.
TEST(DataDescription, DefaultsComeFromTheProgramFolderAndTheClock) {
  test::FakePorts fakes;
  fakes.clock.set(45000.25);  // 15/03/2023 06:00:00
  const DefaultContext context = makeDefaultContext(fakes.folders, fakes.clock);
  EXPECT_EQ(context.programDirectory, fakes.home.text());
  EXPECT_EQ(defaultValue(fieldSpec(fields::dossier_choisi_sortie), context), fakes.home.text());
  EXPECT_EQ(defaultValue(fieldSpec(fields::Label_max_dsc), context), "15/03/2023 06:00:00");
}

TEST(DataDescription, KeysMatchWithoutRegardToCase) {
  TDataDescription description(testContext());
  // Field 28 is reached here by key, by constant and by number; all three lead to the same stored
  // text, whose spaces are kept.
  description.setValue(findField("EDIT_na.Text")->field, "  -  ");
  EXPECT_EQ(description.value(fields::Edit_NA), "  -  ") << "stored as it is";
  EXPECT_EQ(description.value(numbered(28)), "  -  ");
  description.setValue(numbered(28), "x");
  EXPECT_EQ(description.value(findField("edit_na.text")->field), "x");
  // setValue alone leaves the flag unset; a change made by the user goes through applyUserChange
  // to set it.
  EXPECT_FALSE(description.descriptionModified());
}

TEST(DataDescription, FieldsOutsideTheTableAreProgrammingErrors) {
  TDataDescription description(testContext());
  // The numbers tried lie just outside each end of the range 1 to kFieldCount. Storing and reading
  // both refuse them.
  EXPECT_THROW(description.setValue(Field{0, "Edit_inconnu.text"}, "x"), std::invalid_argument);
  EXPECT_THROW(description.value(Field{kFieldCount + 1, "Edit_inconnu.text"}),
               std::invalid_argument);
}

TEST(DataDescription, OnlyTrueIsTrue) {
  TDataDescription description(testContext());
  // The comparison is exact: other cases, a leading space and 1 all read as false, and none of
  // them raises an error.
  for (const char* text : {"True", "TRUE", "1", "", " true", "vrai"}) {
    SCOPED_TRACE(text);
    description.setValue(fields::CheckBox_recursif, text);
    EXPECT_FALSE(description.flag(fields::CheckBox_recursif));
  }
  description.setValue(fields::CheckBox_recursif, "true");
  EXPECT_TRUE(description.flag(fields::CheckBox_recursif));
}

TEST(DataDescription, ChoicesAreStrictWholeNumbers) {
  TDataDescription description(testContext());
  description.setValue(fields::RadioGroup_methode, "5");
  EXPECT_EQ(description.index(fields::RadioGroup_methode), 5);
  // setValue accepts each of these, and the error comes only when index converts the text. Even
  // one space after the digit is refused.
  for (const char* text : {"trois", "", "2.0", "3 ", "0x1"}) {
    SCOPED_TRACE(text);
    description.setValue(fields::RadioGroup_methode, text);
    EXPECT_THROW(description.index(fields::RadioGroup_methode), toolkit::ConversionError);
  }
  description.setValue(fields::RadioGroup_methode, "trois");
  try {
    // The key is looked up in lower case, yet the message shows it as the table spells it, because
    // the field returned is the table's own.
    description.index(findField("radiogroup_methode_itemindex")->field);
    FAIL() << "no conversion error";
  } catch (const toolkit::ConversionError& error) {
    EXPECT_EQ(toUtf8(error.what()),
              "'trois' n'est pas une valeur entière correcte (RadioGroup_methode_ItemIndex)");
  }
}

TEST(DataDescription, WholeNumbersOutsideTheirRangeAreConversionErrors) {
  struct Row {
    const char* text;
    bool accepted;
  };
  // The limit is eight digits either way, tighter than a 32-bit integer: 100000000 would fit in
  // one and is still refused. The last rows sit on both sides of the 32-bit limits, where a
  // conversion that wrapped round could pass for a valid number.
  const Row rows[] = {{"99999999", true},     {"-99999999", true},   {"100000000", false},
                      {"-100000000", false},  {"2147483647", false}, {"2147483648", false},
                      {"-2147483648", false}, {"-2147483649", false}};
  TDataDescription description(testContext());
  // A choice, a line number and a column number.
  const auto read = [&](Field field) {
    // Choices are read with index and the other two fields with number, so one set of rows checks
    // both readers against the same limits.
    return field == fields::RadioGroup_methode ? description.index(field)
                                               : description.number(field);
  };
  for (const Row& row : rows) {
    for (const Field field : {fields::RadioGroup_methode, fields::Edit_num_ligne_donnee,
                              fields::Edit_num_col_datetime}) {
      const std::string key(field.key);
      SCOPED_TRACE(key + "= " + row.text);
      description.setValue(field, row.text);
      if (row.accepted) {
        // Turning the number back into text would reveal a lost digit or sign.
        EXPECT_EQ(std::to_string(read(field)), row.text);
        continue;
      }
      try {
        // Only the exception matters here, so the result is dropped.
        read(field);
        FAIL() << "no conversion error";
      } catch (const toolkit::ConversionError& error) {
        EXPECT_EQ(
            toUtf8(error.what()),
            "'" + std::string(row.text) + "' n'est pas une valeur entière correcte (" + key + ")");
      }
    }
  }
}

TEST(DataDescription, NoDescriptionIsChosenUntilItHasARealName) {
  TDataDescription description(testContext());
  const std::string placeholder = noDescriptionName();
  // An empty or blank name counts as none, and so does the placeholder, alone or after a single
  // slash or backslash.
  for (const std::string& name :
       {std::string(), std::string("   "), placeholder, "\\" + placeholder, "/" + placeholder}) {
    SCOPED_TRACE(toUtf8(name));
    description.setDescriptionName(name);
    EXPECT_FALSE(description.descriptionChosen());
  }
  // The match is on the whole name: a suffix, or a folder before the separator, makes it a real
  // one. Spaces around other text do not make a name blank.
  for (const std::string& name : {std::string("sonde.dsc"), std::string(" a "), placeholder + "2",
                                  std::string("x/") + placeholder}) {
    SCOPED_TRACE(toUtf8(name));
    description.setDescriptionName(name);
    EXPECT_TRUE(description.descriptionChosen());
  }
}

TEST(DataDescription, DirectoryIsTheDescriptionDirectoryField) {
  TDataDescription description(testContext());
  // The directory is read from this field, so changing the field moves the folder where the
  // description is looked for.
  description.setValue(fields::dossier_description, "/data/desc/");
  EXPECT_EQ(description.descriptionDirectory(), "/data/desc/");
  EXPECT_EQ(toUtf8(noDescriptionDirectoryLabel()), "répertoire description");
  EXPECT_EQ(toUtf8(noOutputDirectoryLabel()), "répertoire de sortie");
  EXPECT_EQ(toUtf8(noDataDirectoryLabel()), "répertoire données");
}

TEST(FieldTexts, TimesAndDateTimesTakeTheirWrittenForm) {
  // The time form uses just the fraction of the day: 44562.75 is 18:00:00, and five seconds more
  // give 18:00:05.
  EXPECT_EQ(timeFieldText(0), "00:00:00");
  EXPECT_EQ(timeFieldText(44562.75 + 5 * toolkit::kSecondInDays), "18:00:05");
  // Day 0 is 30/12/1899, so day 3 is 02/01/1900. A value at exact midnight is written without its
  // time; one second later the time appears.
  EXPECT_EQ(dateTimeFieldText(3), "02/01/1900");
  EXPECT_EQ(dateTimeFieldText(0), "30/12/1899");
  EXPECT_EQ(dateTimeFieldText(44562.5), "01/01/2022 12:00:00");
  EXPECT_EQ(dateTimeFieldText(44562 + toolkit::kSecondInDays), "01/01/2022 00:00:01");
}

// --- User changes -------------------------------------------------------------

TEST(UserChange, MarksEveryFieldButThoseSetElsewhere) {
  // Numbers of the fields whose change must leave the description unmodified, among them the
  // folders at 13 to 15 and the labels at 60 to 62. A new field that should stay quiet has to be
  // added here.
  const std::set<int> quiet = {1, 13, 14, 15, 40, 41, 53, 54, 60, 61, 62};
  for (const FieldSpec& entry : fieldTable()) {
    SCOPED_TRACE(entry.field.key);
    // A new description for each field, as the flag would otherwise stay set after the first field
    // that marks it.
    TDataDescription description(testContext());
    // The same text goes to every kind of field, since storing does not check it against the kind.
    // The effects returned and the flag in the description must then agree.
    const UserChangeEffects effects = applyUserChange(description, entry.field, "1");
    EXPECT_EQ(description.value(entry.field), "1");
    EXPECT_EQ(effects.marksModified, !quiet.count(entry.field.number));
    EXPECT_EQ(description.descriptionModified(), !quiet.count(entry.field.number));
  }
}

TEST(UserChange, StationRuleDoesNotRefreshTheSaveButtons) {
  TDataDescription description(testContext());
  // The effects are separate answers for the caller to act on: this field marks the description
  // without asking for the save buttons to be refreshed, and Edit_num_col_time asks for the
  // headings preview.
  const UserChangeEffects station = applyUserChange(description, fields::Edit_f_station, "x");
  EXPECT_TRUE(station.marksModified);
  EXPECT_FALSE(station.refreshesSaveButtons);
  const UserChangeEffects na = applyUserChange(description, fields::Edit_NA, "x");
  EXPECT_TRUE(na.refreshesSaveButtons);
  EXPECT_FALSE(na.refreshesHeadingsPreview);
  EXPECT_TRUE(
      applyUserChange(description, fields::Edit_num_col_time, "3").refreshesHeadingsPreview);
}

TEST(UserChange, MaskBecomingPppDoesNotMark) {
  TDataDescription description(testContext());
  // The text is stored and the preview still refreshed; only the marking is skipped. The match
  // depends on case, as PPP marks the description.
  const UserChangeEffects ppp = applyUserChange(description, fields::Edit_masque, "ppp");
  EXPECT_FALSE(ppp.marksModified);
  EXPECT_TRUE(ppp.refreshesHeadingsPreview);
  EXPECT_FALSE(description.descriptionModified());
  EXPECT_EQ(description.value(fields::Edit_masque), "ppp");
  EXPECT_TRUE(applyUserChange(description, fields::Edit_masque, "PPP").marksModified);
}

TEST(UserChange, OffsetSignButtonsStayOpposite) {
  TDataDescription description(testContext());
  // Field 42 is minus and 43 is plus. Setting one to true sets the other to false within the same
  // call, so the caller need not send two changes.
  EXPECT_TRUE(
      applyUserChange(description, fields::RadioButton_decalage_negatif, "true").marksModified);
  EXPECT_EQ(description.value(numbered(42)), "true");
  EXPECT_EQ(description.value(numbered(43)), "false");
  // Cleared so that the last check sees the flag set by the second change and not by the first.
  description.clearModified();
  EXPECT_TRUE(
      applyUserChange(description, fields::RadioButton_decalage_positif, "true").marksModified);
  EXPECT_EQ(description.value(numbered(42)), "false");
  EXPECT_EQ(description.value(numbered(43)), "true");
  EXPECT_TRUE(description.descriptionModified());
}

// --- NA equivalences, mask keys, heading line -------------------------------

struct NaCase {
  // Becomes part of the test's name, so it must be unique and hold just letters, digits and
  // underscores.
  const char* name;
  const char* typed;
  const char* kept;
};

class NaEquivalences : public ::testing::TestWithParam<NaCase> {};

// Only the first comma is looked at. It stays when a digit, a sign or a capital E follows, or when
// it ends the text; before a letter such as x or a space it becomes a semicolon.
TEST_P(NaEquivalences, FirstCommaBecomesASemicolonUnlessANumberGoesOn) {
  test::ScriptedQuestionBox messages;
  EXPECT_EQ(cleanNaEquivalences(GetParam().typed, messages), GetParam().kept);
  EXPECT_TRUE(messages.asked().empty());
}

// In the first row the first comma is followed by a minus sign and stays, and the comma in x,y is
// not examined because it is the second. When a space follows the comma, that space is kept after
// the new semicolon.
INSTANTIATE_TEST_SUITE_P(Description, NaEquivalences,
                         ::testing::Values(NaCase{"letter_after_comma", "NA,-1;x,y", "NA,-1;x,y"},
                                           NaCase{"separator_comma", "NA,x", "NA;x"},
                                           NaCase{"only_first_comma", "a,b,c", "a;b,c"},
                                           NaCase{"decimal_comma", "-99999,5;NA", "-99999,5;NA"},
                                           NaCase{"plus_after_comma", "1,+5", "1,+5"},
                                           NaCase{"exponent_after_comma", "1,E3", "1,E3"},
                                           NaCase{"small_e_is_not_an_exponent", "1,e3", "1;e3"},
                                           NaCase{"space_after_comma", "NA, -1", "NA; -1"},
                                           NaCase{"comma_last", "NA;-1,", "NA;-1,"},
                                           NaCase{"no_comma", "NA;-1", "NA;-1"},
                                           NaCase{"empty", "", ""}),
                         test::RowName());

TEST(NaEquivalencesLimit, MoreThanSevenEquivalencesAreReportedAndKept) {
  const std::string message =
      "seules les 7 première équivalences seront prises en compte\n\n   en restreindre le "
      "nombre...";
  test::ScriptedQuestionBox messages;
  // Seven items have six separators, the highest count accepted without a message.
  EXPECT_EQ(cleanNaEquivalences("1;2;3;4;5;6;7", messages), "1;2;3;4;5;6;7");
  EXPECT_TRUE(messages.asked().empty()) << "six separators, seven items";

  EXPECT_EQ(cleanNaEquivalences("1;2;3;4;5;6;7;8", messages), "1;2;3;4;5;6;7;8");
  EXPECT_EQ(messages.askedTexts(), std::vector<std::string>{message});

  messages.clear();
  // The count is taken after the comma is replaced: six semicolons plus the new one make seven
  // separators, so eight items.
  EXPECT_EQ(cleanNaEquivalences("NA,x;2;3;4;5;6;7", messages), "NA;x;2;3;4;5;6;7")
      << "the comma made into a separator counts";
  EXPECT_EQ(messages.askedTexts(), std::vector<std::string>{message});
}

TEST(MaskKeys, RefuseStarAndDot) {
  EXPECT_FALSE(maskKeyAccepted('*'));
  EXPECT_FALSE(maskKeyAccepted('.'));
  // The question mark stays allowed, though it is a common wildcard like the star.
  for (char key : {'c', 'S', '1', '_', '?'}) EXPECT_TRUE(maskKeyAccepted(key)) << key;
}

struct HeadingCase {
  const char* name;
  const char* headings;  // field 44
  const char* line;      // field 38 before
  const char* saved;     // field 38 after
};

class HeadingLineRule : public ::testing::TestWithParam<HeadingCase> {};

// Field 44 at 1 means no heading line, so field 38 becomes 0 without being converted, whatever it
// held. At 0 a heading exists: field 38 is converted, and a line of 0 becomes 1.
TEST_P(HeadingLineRule, SetsTheHeadingLineFromTheChoice) {
  TDataDescription description(testContext());
  description.setValue(numbered(44), GetParam().headings);
  description.setValue(numbered(38), GetParam().line);
  applyHeadingLineRule(description);
  EXPECT_EQ(description.value(numbered(38)), GetParam().saved);
}

// In the last row -0 is replaced because the test is on the number and not on the text.
INSTANTIATE_TEST_SUITE_P(
    Description, HeadingLineRule,
    ::testing::Values(HeadingCase{"sans_clears_the_line", "1", "4", "0"},
                      HeadingCase{"sans_with_a_wrong_number", "1", "x", "0"},
                      HeadingCase{"avec_at_zero_takes_line_one", "0", "0", "1"},
                      HeadingCase{"avec_keeps_its_line", "0", "4", "4"},
                      HeadingCase{"avec_minus_zero_reads_zero", "0", "-0", "1"}),
    test::RowName());

TEST(HeadingLineRuleErrors, AvecNeedsAWholeNumberLine) {
  TDataDescription description(testContext());
  description.setValue(numbered(44), "0");
  description.setValue(numbered(38), "un");
  // The conversion fails before anything is stored, so the user's text is still there to correct.
  EXPECT_THROW(applyHeadingLineRule(description), toolkit::ConversionError);
  EXPECT_EQ(description.value(numbered(38)), "un");
}

TEST(TDataDescription, NumberReadsWholeNumbersAndThrowsOnOtherTexts) {
  test::FakePorts fakes;
  TDataDescription description(makeDefaultContext(fakes.folders, fakes.clock));
  // Spaces around the digits are accepted by number.
  description.setValue(fields::Edit_num_ligne_donnee, " 12 ");
  EXPECT_EQ(description.number(fields::Edit_num_ligne_donnee), 12);
  description.setValue(fields::Edit_num_ligne_donnee, "douze");
  EXPECT_THROW(description.number(fields::Edit_num_ligne_donnee), toolkit::ConversionError);
}

}  // namespace
}  // namespace varek::description
