/*
 * Checks how a station name and a date are drawn from a data file's name, or the station from its
 * content, under short text rules. Each group keeps its cases in a table of rows, and one
 * parameterised test runs a row's input through the function and compares the outcome. The rules
 * count syllables, the pieces a name falls into at its separators, so the rewriting of a name into
 * syllables has a table of its own. The date tests also compare the tracking log and whether a
 * value was written, since a failed reading must be told from an absent one.
 */
#include "toolkit/file_name_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/fake_ports.h"
#include "support/row_name.h"
#include "toolkit/cp1252.h"
#include "toolkit/tracking_log.h"

namespace varek::toolkit {
namespace {

// --- Station from the file name ---------------------------------------------

struct StationRow {
  // Goes into the test's name through test::RowName(); GoogleTest wants such names unique within a
  // suite and made of letters, digits and underscores.
  const char* name;
  const char* fileName;
  // Comma-separated items: a number picks a syllable, counted from 1, a mask in brackets keeps its
  // x positions, and other text is taken literally or as a keyword ending in "?".
  const char* rule;
  const char* station;
};

class StationFromFileNameTest : public ::testing::TestWithParam<StationRow> {};

TEST_P(StationFromFileNameTest, Reads) {
  const StationRow& row = GetParam();
  EXPECT_EQ(StationFromFileName(row.fileName, row.rule), row.station);
}

// With "1,3", Site10_2021_11_10_00 gives Site10 and 11, joined without a separator. With
// "3(00xx)", the syllable 202101 gives its third and fourth characters, 21. A syllable too short
// for its mask, or a number past the last syllable, gives an empty text. A keyword is looked for
// whatever its letter case, but is added after a dash as the rule spells it: "2,baro?" on
// level_12_BARO gives 12-baro. When the item before the keyword is not a number, as in "x,Baro?",
// the first syllable is used.
INSTANTIATE_TEST_SUITE_P(
    Toolkit, StationFromFileNameTest,
    ::testing::Values(
        StationRow{"empty_name", "   ", "1", ""},
        StationRow{"one_syllable_of_two", "data_2021.csv", "1", "data"},
        StationRow{"extension_is_a_syllable", "2021.csv", "1", "2021"},
        StationRow{"syllable_beyond_the_last", "data.csv", "5", ""},
        StationRow{"two_syllables_joined", "Site10_2021_11_10_00.csv", "1,3", "Site1011"},
        StationRow{"separators_make_syllables", "site-7 b.dat", "3,1,2", "bsite7"},
        StationRow{"mask_picks_x_positions", "LOG_45_202101.CSV", "3(00xx)", "21"},
        StationRow{"mask_inside_one_syllable", "probefdv201015.mv", "1(00000xxx)", "fdv"},
        StationRow{"mask_longer_than_syllable", "LOG_45_2021.CSV", "2(00xx)", ""},
        StationRow{"mask_cut_at_24_characters", "ABCDEFGHIJKLMNOPQRSTUVWXY.txt",
                   "1(x00000000000000000000000xx)", "A"},
        StationRow{"constant_rule", "anything_12.csv", "Station Nord", "Station Nord"},
        StationRow{"quoted_constant_rule", "anything_12.csv", "\"Station Nord\"", "Station Nord"},
        StationRow{"E_inserts_a_space", "north_site.csv", "1,E,2", "north site"},
        StationRow{"lower_e_inserts_a_space", "north_site.csv", "1,e,2", "north site"},
        StationRow{"quoted_space_inserts_a_space", "north_site.csv", "1,\" \",2", "north site"},
        StationRow{"quoted_literal", "north_site.csv", "1,\"-\",2", "north-site"},
        StationRow{"plain_literal", "north_site.csv", "2,/,1", "site/north"},
        StationRow{"keyword_found", "level_12_Baro.csv", "2,Baro?", "12-Baro"},
        StationRow{"keyword_absent", "level_12.csv", "2,Baro?", "12"},
        StationRow{"keyword_letter_case_aside", "level_12_BARO.csv", "2,baro?", "12-baro"},
        StationRow{"keyword_syllable_not_a_number", "level_12_Baro.csv", "x,Baro?", "level-Baro"}),
    test::RowName());

// --- Station from the file's content ----------------------------------------

struct ContentRow {
  const char* name;
  // Words in any letter case: "ligne" and "colonne" carry numbers counted from 1, and an optional
  // separator name follows.
  const char* rule;
  std::vector<std::string> lines;
  const char* stationUtf8;
};

class StationFromContentTest : public ::testing::TestWithParam<ContentRow> {};

TEST_P(StationFromContentTest, Reads) {
  const ContentRow& row = GetParam();
  EXPECT_TRUE(IsContentRule(row.rule));
  const TextLines lines(row.lines);
  // Compared as UTF-8, where the bytes C3 A9 of the accent row must come out as one é and not be
  // converted twice.
  EXPECT_EQ(toUtf8(StationFromContent(&lines, row.rule)), row.stationUtf8);
}

// "Point-virgule" contains "virgule", so the semicolon has to be tested first: splitting
// "a,b;c,d;e" at commas would give "b;c" instead of "c,d". Without a named separator a run of
// spaces counts as one, so column 2 of "a   b c" is b. Without a column the line comes back whole,
// outer spaces included.
INSTANTIATE_TEST_SUITE_P(
    Toolkit, StationFromContentTest,
    ::testing::Values(
        ContentRow{
            "semicolon", "ligne 2, colonne 3, Point-virgule", {"t;s;x", "a;b;Nord;d"}, "Nord"},
        ContentRow{
            "semicolon_wins_over_comma", "LIGNE 1, COLONNE 2, POINT-VIRGULE", {"a,b;c,d;e"}, "c,d"},
        ContentRow{"comma", "ligne 2, colonne 2, Virgule", {"x", "a,Sud,c"}, "Sud"},
        ContentRow{"tab", "ligne 1, colonne 2, Tabulation", {"a b\tc d\te"}, "c d"},
        ContentRow{"space_by_default", "ligne 1, colonne 2", {"a   b c"}, "b"},
        ContentRow{"no_column_gives_the_whole_line",
                   "ligne 2",
                   {"x", "  Station Ouest "},
                   "  Station Ouest "},
        ContentRow{"no_line_reads_line_1", "colonne 2", {"a b", "c d"}, "b"},
        ContentRow{"line_beyond_the_file", "ligne 5, colonne 1", {"a b"}, ""},
        ContentRow{"accents_repaired",
                   "ligne 1, colonne 1, point-virgule",
                   {"Fr\xC3\xA9jus;1"},
                   "Fréjus"}),
    test::RowName());

TEST(StationFromContent, FileNotLoadedGivesA) {
  // A null pointer stands for a file that is not loaded and gives "a", unlike a line beyond the
  // end of a loaded file, which gives an empty text.
  EXPECT_EQ(StationFromContent(nullptr, "ligne 2, colonne 3"), "a");
}

// Either word is enough alone, whatever its case; the refused rules include forms that
// StationFromFileName reads.
TEST(IsContentRule, OnlyLineOrColumnRules) {
  EXPECT_TRUE(IsContentRule("Colonne 3"));
  EXPECT_FALSE(IsContentRule("1,3"));
  EXPECT_FALSE(IsContentRule("Station Nord"));
  EXPECT_FALSE(IsContentRule(""));
}

// --- Name prepared for the date rule ----------------------------------------

struct SyllablesRow {
  const char* name;
  const char* fileName;
  const char* syllables;
};

class NameToSyllablesTest : public ::testing::TestWithParam<SyllablesRow> {};

TEST_P(NameToSyllablesTest, Rewrites) {
  EXPECT_EQ(NameToSyllables(GetParam().fileName), GetParam().syllables);
}

// Once a name holds an underscore, its dashes stay, so a date such as 2023-03-16 remains one
// syllable. Only the last dot starts the extension. Two spaces leave an empty syllable that still
// counts: in "a  b" the b is number 3.
INSTANTIATE_TEST_SUITE_P(
    Toolkit, NameToSyllablesTest,
    ::testing::Values(SyllablesRow{"dash_stays_beside_underscore", "a-b_c.txt", "a-b_c"},
                      SyllablesRow{"dash_and_space_separate", "a-b c.txt", "a_b_c"},
                      SyllablesRow{"comma_and_semicolon_separate", "a,b;c.txt", "a_b_c"},
                      SyllablesRow{"inner_dots_stay", "ver2.3.4 x.txt", "ver2.3.4_x"},
                      SyllablesRow{"no_extension", "no_extension", "no_extension"},
                      SyllablesRow{"double_space_makes_empty_syllable", "a  b.txt", "a__b"}),
    test::RowName());

// --- File date --------------------------------------------------------------

constexpr double kNow = 45000.25;  // 15/03/2023 06:00:00

// The three outcomes: a value read from the name, the clock's time when there is nothing to read,
// or no value written when the fields found make no date.
enum class Value { Date, Now, Untouched };

struct DateRow {
  const char* name;
  const char* fileName;
  const char* rule;
  // Year first whatever the order in the name or the rule; empty when no date is given.
  const char* text;
  Value kind;
  double date;  // days since 30/12/1899, for Value::Date
  // The whole log expected after the call, blank lines included.
  std::vector<std::string> log;
};

class FileDateFromNameTest : public ::testing::TestWithParam<DateRow> {};

TEST_P(FileDateFromNameTest, Reads) {
  const DateRow& row = GetParam();
  // The clock stands at kNow, so the Now rows can expect an exact value.
  test::FakeClock clock(kNow);
  TTrackingLog log;
  const FileDate date = FileDateFromName(row.fileName, row.rule, clock, log);
  EXPECT_EQ(date.text, row.text);
  switch (row.kind) {
    case Value::Date:
      EXPECT_TRUE(date.valueWritten);
      EXPECT_DOUBLE_EQ(date.value, row.date);
      break;
    case Value::Now:
      EXPECT_TRUE(date.valueWritten);
      EXPECT_DOUBLE_EQ(date.value, kNow);
      break;
    case Value::Untouched:
      EXPECT_FALSE(date.valueWritten);
      // With no value written, valueOr hands back the caller's own 7.0, which is how an earlier
      // date is kept.
      EXPECT_DOUBLE_EQ(date.valueOr(7.0), 7.0);
      break;
  }
  // Checked for each kind of row, so a reading that succeeds or finds nothing must also leave the
  // log empty.
  EXPECT_EQ(log.lines(), row.log);
}

DateRow Dated(const char* name, const char* fileName, const char* rule, const char* text,
              double date) {
  return DateRow{name, fileName, rule, text, Value::Date, date, {}};
}

// The 0 is only a filler: for Value::Now the test compares with kNow and does not look at
// row.date.
DateRow NothingToRead(const char* name, const char* fileName, const char* rule) {
  return DateRow{name, fileName, rule, "", Value::Now, 0, {}};
}

// The text stays empty even where the log shows the fields that were put together, such as
// 2021/13/10.
DateRow NotADate(const char* name, const char* fileName, const char* rule,
                 std::vector<std::string> log) {
  return DateRow{name, fileName, rule, "", Value::Untouched, 0, std::move(log)};
}

INSTANTIATE_TEST_SUITE_P(
    Toolkit, FileDateFromNameTest,
    ::testing::Values(
        // Names and rules in everyday use.
        Dated("syllable_numbers", "Site10_2021_11_10_00.csv", "2,3,4", "2021/11/10", 44510),
        Dated("century_prefix", "MES 07 01 21_09 01 21.txt", "(20)4,3,2", "2021/01/07", 44203),
        Dated("century_in_pattern", "probe201109.mv", "20aammjj", "2020/11/09", 44144),
        Dated("pattern_in_syllable", "level-m_240502121714_T7418.CSV", "20aammjj,2", "2024/05/02",
              45414),
        Dated("dashed_date_in_syllable", "sonde_g fichier TXT 2023-03-16 au 2024-02-01.TXT",
              "aaaa_mm_jj,5", "2023/03/16", 45001),
        Dated("eight_digits_in_syllable", "sonde 20290203  ver2.3.4 20220127.txt", "aaaammjj,5",
              "2022/01/27", 44588),
        Dated("masks", "ABC-450046 20211214121633.CSV", "3(xxxx),/,3(0000xx),/,3(000000xx)",
              "2021/12/14", 44544),
        Dated("century_in_pattern_with_time", "LOGGER_230318141752_S5502.MON", "20aammjjhhmmss",
              "2023/03/18", 45003),
        Dated("turned_round_rule", "log_x_20220127.txt", "3,aaaammjj", "2022/01/27", 44588),
        Dated("one_character_month_and_day", "Site_2021_3_7.csv", "2,3,4", "2021/03/07", 44262),
        Dated("day_first_plain_pattern", "16.03.2023_sonde.txt", "jj_mm_aaaa", "2023/03/16", 45001),
        Dated("masks_day_first", "ABC_14122021.csv", "2(xx),/,2(00xx),/,2(0000xxxx)", "2021/12/14",
              44544),
        Dated("mask_eight_digits", "LOG_20211214.txt", "2(xxxxxxxx)", "2021/12/14", 44544),
        // 31/04 keeps its text; its value is the marker 1.0.
        Dated("day_missing_from_month", "data_2021_04_31.csv", "2,3,4", "2021/04/31", 1.0),
        // Nothing to read: value = now, nothing logged.
        NothingToRead("fewer_than_six_digits", "report.txt", "aaaammjj,3"),
        NothingToRead("empty_rule", "Site10_2021_11_10_00.csv", ""),
        NothingToRead("cut_before_dash_leaves_no_digits", "level-m_240502121714_T7418.CSV",
                      "20aammjj"),
        NothingToRead("no_six_digit_run", "sonde_2023-03-16.txt", "aaaammjj"),
        NothingToRead("day_syllable_number_missing", "Site10_2021_11_10.csv", "2,3,"),
        NothingToRead("syllable_number_not_whole", "probe_20220127.txt", "aaaammjj,x,"),
        // Fields found but not a date: value left as it was, one line logged.
        NotADate("syllable_beyond_the_name", "Site10_2021_11.csv", "9,3,2",
                 {" - erreur date : /11/2021  <Site10_2021_11>"}),
        NotADate("month_out_of_range", "Site10_2021_13_10.csv", "2,3,4",
                 {" - erreur date : 2021/13/10  <Site10_2021_13_10>"}),
        NotADate("year_out_of_range", "data_1850_04_12.csv", "2,3,4",
                 {"", "erreur : 2,3,4  ne fournit pas de date avec <data_1850_04_12>"}),
        NotADate("two_character_year", "probe_211109.txt", "aammjj,2,_",
                 {"", "erreur : aammjj,2,_  ne fournit pas de date avec <probe_211109>"}),
        NotADate("pattern_without_century_reads_four_digit_year", "probe_211109.txt", "aammjj,2",
                 {"", "erreur : aaaammjj,1  ne fournit pas de date avec <211109,z>"}),
        NotADate("mask_text_of_other_length", "LOG_20211214.txt", "2(xxxxxx)",
                 {"", "erreur : 2(xxxxxx)  ne fournit pas de date avec <LOG_20211214>"})),
    test::RowName());

}  // namespace
}  // namespace varek::toolkit
