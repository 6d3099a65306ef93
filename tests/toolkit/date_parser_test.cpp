/*
 * Checks how a date stamp becomes normalised text, such as "12/03/2022 01:15:30", through
 * TDateParser, and how a date text becomes a day number through DateTextToValue or
 * NormalisedDateToValue. The tables of single stamps compare the resulting text and the whole log.
 * Tests that send several stamps through one parser depend on what it carries between them: the
 * pattern normalised for the listing, the run of inverted dates and the reference date. In those
 * tests the order of the stamps, and the place of BeginDateListing or BeginDateProcessing among
 * them, is part of what is checked.
 */
#include "toolkit/date_parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/fake_ports.h"
#include "support/log_lines.h"
#include "support/row_name.h"
#include "toolkit/cp1252.h"
#include "toolkit/date_value.h"
#include "toolkit/day_cache.h"
#include "toolkit/pattern_fields.h"
#include "toolkit/tracking_log.h"

namespace varek::toolkit {
namespace {

using Lines = std::vector<std::string>;

// Gets the day number from EncodeDateTime, with the time fields left at their defaults, so that
// expected values need no hand-written numbers. Tests add a fraction for a time of day: 0.75 is
// 18:00. A date that cannot be encoded fails the calling test, but the function still returns.
double dateValue(int year, int month, int day) {
  DateParts parts;
  parts.year = year;
  parts.month = month;
  parts.day = day;
  double value = 0;
  EXPECT_TRUE(EncodeDateTime(parts, value));
  return value;
}

// A parser as the program holds it, at the start of a listing.
class DateParserTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test and each row, so no pattern, reference date or
  // inverted run passes from one to the next.
  DateParserTest() { parser.BeginDateListing(); }

  // Patterns and stamps are written in UTF-8 here.
  std::string parse(const std::string& stamp, const std::string& pattern) {
    // The parser works on one-byte CP1252 text, so both arguments are converted on the way in and
    // the result on the way out. It matters for "multiformat_dt_mini_1èreUE", where the accented
    // letter is two bytes in UTF-8 and one inside.
    return toUtf8(parser.ParseMeasurementDate(fromUtf8(stamp), fromUtf8(pattern)));
  }

  // The log and the clock are declared before the parser that is built on them, since members are
  // initialised in the order of their declaration. Tests read the log and set the clock after
  // that, and the parser follows.
  TTrackingLog log;
  test::FakeClock clock;  // 01/01/2022 12:00:00
  TDateParser parser{log, clock};
};

// --- ParseMeasurementDate, one stamp at a time ---------------------------------

struct ParseRow {
  const char* name;
  std::string stamp;
  std::string pattern;
  std::string expected;
  // The whole log expected, in UTF-8: an empty list means that the stamp must log nothing, even
  // when its expected text is empty.
  Lines logLines;
};

// DateParserTest is a plain fixture, so the row comes in through WithParamInterface; TestWithParam
// would bring in a second ::testing::Test base.
class ParseMeasurementDateRows : public DateParserTest,
                                 public ::testing::WithParamInterface<ParseRow> {};

TEST_P(ParseMeasurementDateRows, GivesTheNormalisedTextAndLogs) {
  const ParseRow& row = GetParam();
  EXPECT_EQ(parse(row.stamp, row.pattern), row.expected);
  EXPECT_EQ(test::Utf8LogLines(log), row.logLines);
}

// Under a pattern of places, a century in the pattern is put in front of the stamp, the 11th
// character is read as a space, and each field is taken from its fixed places. So
// "19aa_mm_jj_hh_mn_ss" turns "1998/03/25 12:00:00" into "191998/03/ 5 12:00:00": places 1-4 give
// the year 1919, places 6-7 the month "8/", and the stamp is rejected. Without separators, the
// minute of "20220312011530" stands on places 11-12 and is read as " 5". The error line shows the
// fields read, then the stamp as it stood after these changes.
const ParseRow kParseRows[] = {
    {"empty_stamp", "", "aaaa_mm_jj_hh_mn_ss", "??", {}},
    {"year_first", "2022/03/12 01:15:30", "aaaa_mm_jj_hh_mn_ss", "12/03/2022 01:15:30", {}},
    {"separators_only_hold_places",
     "2022/03/12 01:15:30",
     "aaaa-mm-jjEhh:mn:ss",
     "12/03/2022 01:15:30",
     {}},
    {"iso_t_read_as_space",
     "2022-03-12T01:15:30",
     "aaaa_mm_jj_hh_mn_ss",
     "12/03/2022 01:15:30",
     {}},
    {"day_first_without_seconds",
     "12/03/2022 01:15",
     "jj_mm_aaaa_hh_mn",
     "12/03/2022 01:15:00",
     {}},
    {"inverted_year_first",
     "12/03/2022 01:15:30",
     "aaaa_mm_jj_hh_mn_ss",
     "12/03/2022 01:15:30",
     {"12/03/2022 01:15:30 date inversée mais corrigée"}},
    {"inverted_day_first",
     "2022/03/12 01:15:30",
     "jj_mm_aaaa_hh_mn_ss",
     "12/03/2022 01:15:30",
     {"2022/03/12 01:15:30 date inversée mais corrigée"}},
    {"century_19", "98/03/25 12:00:00", "19aa_mm_jj_hh_mn_ss", "25/03/1998 12:00:00", {}},
    {"century_in_front_shifts_a_four_digit_year",
     "1998/03/25 12:00:00",
     "19aa_mm_jj_hh_mn_ss",
     "",
     {" + erreur date : 3//8//1919 5 :2::0:  corriger <191998/03/ 5 12:00:00>"}},
    {"day_first_century_20", "25/03/98 12:00:00", "jj_mm_20aa_hh_mn_ss", "25/03/2098 12:00:00", {}},
    {"two_columns_tenths_ignored",
     "2022/03/12 01:15:30.5",
     "aaaa_mm_jj hh_mn_ss.s",
     "12/03/2022 01:15:30",
     {}},
    {"two_columns_without_seconds",
     "2022/03/12 01:15",
     "aaaa_mm_jj hh_mn",
     "12/03/2022 01:15:00",
     {}},
    {"date_only_gets_midnight", "2022/03/12", "aaaa_mm_jj", "12/03/2022 00:00:00", {}},
    {"time_only_gets_today", "01:15:30", "hh_mn_ss", "01/01/2022 01:15:30", {}},
    {"fixed_year_first_date", "01:15:30", "2022/03/12 hh:mn:ss", "12/03/2022 01:15:30", {}},
    {"fixed_day_first_date", "01:15:30", "12/03/2022 hh:mn:ss", "12/03/2022 01:15:30", {}},
    {"double_quotes_removed",
     "\"2022/03/12 01:15:30\"",
     "aaaa_mm_jj_hh_mn_ss",
     "12/03/2022 01:15:30",
     {}},
    {"opening_quote_alone_removed",
     "\"2022/03/12 01:15:30",
     "aaaa_mm_jj_hh_mn_ss",
     "12/03/2022 01:15:30",
     {}},
    {"month_13",
     "2022/13/12 01:15:30",
     "aaaa_mm_jj_hh_mn_ss",
     "",
     {" + erreur date : 12/13/2022 01:15:30  corriger <2022/13/12 01:15:30>"}},
    {"hour_30",
     "2022/03/12 30:15:30",
     "aaaa_mm_jj_hh_mn_ss",
     "",
     {" + erreur date : 12/03/2022 30:15:30  corriger <2022/03/12 30:15:30>"}},
    {"no_separators_minute_across_position_11",
     "20220312011530",
     "aaaammjjhhmnss",
     "",
     {" + erreur date : 12/03/2022 01: 5:30  corriger <2022031201 530>"}},
    {"fewer_than_ten_digits", "2022/03/1 1:1", "aaaa_mm_jj_hh_mn_ss", "", {}},
    {"no_year_token", "2022/03/12 01:15:30", "yyyy-mm-dd hh:mn:ss", "01/01/1900 00:00:00", {}},
    {"month_first_when_possible",
     "03/04/2022 10:00",
     "mm/dd/yyyy OU yyyy/dd/mm",
     "04/03/2022 10:00:00",
     {}},
    {"month_first_not_possible",
     "25/04/2022 10:00",
     "mm/dd/yyyy OU yyyy/dd/mm",
     "25/04/2022 10:00:00",
     {}},
    {"day_first_option", "03/04/2022 10:00", "jj/mm/aaaa OU aaaa/mm/jj", "03/04/2022 10:00:00", {}},
    {"year_first_under_month_first_option",
     "2022-04-03 10:00:00",
     "mm/dd/yyyy OU yyyy/dd/mm",
     "03/04/2022 10:00:00",
     {}},
    {"year_first_under_nearest_option",
     "2022-04-03 10:00:00",
     "multiformat_dt_mini_1èreUS",
     "03/04/2022 10:00:00",
     {}},
    {"other_ou_text_reads_day_first",
     "03/04/2022 10:00:00",
     "dates OU autres",
     "03/04/2022 10:00:00",
     {}},
};

// The last argument gives each row its name in GoogleTest, which accepts only letters, digits and
// underscores there and wants each name once per suite.
INSTANTIATE_TEST_SUITE_P(Rows, ParseMeasurementDateRows, ::testing::ValuesIn(kParseRows),
                         test::RowName());

// --- Inverted dates -------------------------------------------------------------

TEST_F(DateParserTest, InvertedDatesAreCountedEachAndLoggedOncePerRun) {
  // Sets the count of inverted dates to zero and closes any run of them, so the first inverted
  // stamp below is logged.
  parser.BeginDateProcessing();
  const std::string pattern = "aaaa_mm_jj_hh_mn_ss";
  EXPECT_EQ(parse("12/03/2022 01:00:00", pattern), "12/03/2022 01:00:00");
  EXPECT_EQ(parse("12/03/2022 02:00:00", pattern), "12/03/2022 02:00:00");
  EXPECT_EQ(parse("12/03/2022 03:00:00", pattern), "12/03/2022 03:00:00");
  EXPECT_EQ(parse("2022/03/12 04:00:00", pattern), "12/03/2022 04:00:00");  // ends the run
  EXPECT_EQ(parse("12/03/2022 05:00:00", pattern), "12/03/2022 05:00:00");
  // Four of the five stamps are inverted, hence 4. Only those of 01:00 and 05:00 open a run, the
  // first at the start and the other after the plain stamp of 04:00, hence two log lines.
  EXPECT_EQ(parser.invertedDateCount(), 4);
  EXPECT_EQ(test::Utf8LogLines(log), (Lines{"12/03/2022 01:00:00 date inversée mais corrigée",
                                            "12/03/2022 05:00:00 date inversée mais corrigée"}));

  // A new run starts counting again and logs its first inverted stamp.
  parser.BeginDateProcessing();
  EXPECT_EQ(parser.invertedDateCount(), 0);
  EXPECT_EQ(parse("12/03/2022 06:00:00", pattern), "12/03/2022 06:00:00");
  EXPECT_EQ(parser.invertedDateCount(), 1);
  // The two earlier lines are still there: beginning a processing run resets the parser's
  // counters, not the log.
  EXPECT_EQ(log.lines().size(), 3u);
}

// A file's stamps read by a parser of its own, then its counters and log
// lines handed to the run's parser, leave what the run's parser reading them
// itself leaves: the same counts, log lines and run under way (the stamp
// after shows it).
struct ApartRow {
  const char* name;
  // The stamps the run's parser reads ahead of the file, then those of the file itself.
  std::vector<std::string> before, file;
  // Whether the file's first inverted date goes on with a run that the earlier stamps left open.
  // Its log line must then be dropped, because a single parser would not have written it.
  bool continues;
};

class FileReadApart : public DateParserTest, public ::testing::WithParamInterface<ApartRow> {};

// Two routes over the same stamps are compared. The parser "alone" reads those before, those of
// the file and the one after. The fixture's parser reads those before, hands the file to "apart",
// takes its results back and reads the one after. Counts and logs must end equal.
TEST_P(FileReadApart, EndsAsTheRunsParserReadingItItself) {
  const ApartRow& row = GetParam();
  const std::string pattern = "aaaa_mm_jj_hh_mn_ss";
  const std::string after = "12/03/2022 23:00:00";
  parser.BeginDateProcessing();
  TTrackingLog aloneLog;
  TDateParser alone{aloneLog, clock};
  alone.BeginDateProcessing();
  for (const std::string& stamp : row.before) {
    parse(stamp, pattern);
    alone.ParseMeasurementDate(fromUtf8(stamp), pattern);
  }
  for (const std::string& stamp : row.file) alone.ParseMeasurementDate(fromUtf8(stamp), pattern);
  alone.ParseMeasurementDate(after, pattern);

  TTrackingLog fileLog;
  // Built from the run's parser but writing to a log of its own, so that reading the file leaves
  // the run's counters and log untouched until the results are handed over.
  TDateParser apart{parser, fileLog, clock};
  apart.BeginFileApart();
  for (const std::string& stamp : row.file) apart.ParseMeasurementDate(fromUtf8(stamp), pattern);
  const TDateParser::InvertedDatesApart dates = apart.invertedDatesApart();
  // Asked before ContinueAfterFileApart, because the answer depends on the run as the earlier
  // stamps left it, and that call moves the run's parser past the file.
  const bool continues = parser.ContinuesInto(dates);
  EXPECT_EQ(continues, row.continues);
  // Copies the file's lines in order, leaving out the one at firstLine when the run goes on. With
  // 01:00 inverted before the file and 02:00, 03:00 (plain) and 04:00 in it, the file's log holds
  // lines for 02:00 and 04:00; the first is left out and the second, a new run, is kept.
  for (size_t k = 0; k < fileLog.lines().size(); ++k)
    if (!continues || k != dates.firstLine) log.AddTrackingLine(fileLog.lines()[k]);
  parser.ContinueAfterFileApart(dates);
  // This stamp is inverted too, so it shows whether the run's parser knows how the file ended: it
  // adds a log line after a file that ends with a plain date and none after one that ends inside a
  // run.
  parse(after, pattern);

  EXPECT_EQ(parser.invertedDateCount(), alone.invertedDateCount());
  EXPECT_EQ(test::Utf8LogLines(log), test::Utf8LogLines(aloneLog));
}

// In the last row the file's plain date ends the earlier run, so the inverted 03:00 opens a new
// one and its line is kept. With the stamp read after the file, which goes on with that run, the
// count is 3 and the log has two lines.
INSTANTIATE_TEST_SUITE_P(
    Rows, FileReadApart,
    ::testing::Values(
        ApartRow{"no_year_read", {"12/03/2022 01:00:00"}, {""}, false},
        ApartRow{"plain_after_a_run", {"12/03/2022 01:00:00"}, {"2022/03/12 02:00:00"}, false},
        ApartRow{"inverted_after_plain",
                 {"2022/03/12 01:00:00"},
                 {"12/03/2022 02:00:00", "12/03/2022 03:00:00"},
                 false},
        ApartRow{"inverted_going_on_with_the_run",
                 {"12/03/2022 01:00:00"},
                 {"12/03/2022 02:00:00", "12/03/2022 03:00:00"},
                 true},
        ApartRow{"run_going_on_then_a_new_one",
                 {"12/03/2022 01:00:00"},
                 {"12/03/2022 02:00:00", "2022/03/12 03:00:00", "12/03/2022 04:00:00"},
                 true},
        ApartRow{"plain_first_then_inverted",
                 {"12/03/2022 01:00:00"},
                 {"2022/03/12 02:00:00", "12/03/2022 03:00:00"},
                 false}),
    test::RowName());

// A run of inverted dates that goes on into the file and starts again on
// the same stamp: the log keeps one line for both, which cannot be told apart.
TEST_F(DateParserTest, AFileWhoseInvertedLinesCannotBeToldApartSaysSo) {
  const std::string pattern = "aaaa_mm_jj_hh_mn_ss";
  parser.BeginDateProcessing();
  // Leaves a run of inverted dates open, which is what makes ContinuesInto true below.
  parse("12/03/2022 01:00:00", pattern);
  TTrackingLog fileLog;
  fileLog.AddTrackingLine("");
  fileLog.AddTrackingLine("  2 <---------------b.csv  ");
  TDateParser apart{parser, fileLog, clock};
  apart.BeginFileApart();
  for (const char* stamp : {"12/03/2022 02:00:00", "2022/03/12 03:00:00", "12/03/2022 02:00:00"})
    apart.ParseMeasurementDate(stamp, pattern);
  const TDateParser::InvertedDatesApart dates = apart.invertedDatesApart();
  EXPECT_TRUE(parser.ContinuesInto(dates));
  EXPECT_EQ(dates.count, 2);
  // The largest size_t stands for no line at all. A loop like the one in FileReadApart would find
  // no index equal to it and leave nothing out, so a caller has to test for this value when the
  // run goes on.
  EXPECT_EQ(dates.firstLine, static_cast<size_t>(-1));
}

// Under the year-first pattern places 1-4 hold "12/0", so the stamp is taken as inverted and
// counted. Read day first, its year is "20yy", still no number, yet the text is passed on as it
// is. The refusal comes from DateTextToValue, with the value 0 and one line in the log given to
// it.
TEST_F(DateParserTest, AYearStillUnreadableAfterTheSwapPassesToTheValueCheck) {
  TTrackingLog valueLog;
  const std::string text = parse("12/03/20yy 01:15:30", "aaaa_mm_jj_hh_mn_ss");
  EXPECT_EQ(text, "12/03/20yy 01:15:30");
  EXPECT_EQ(parser.invertedDateCount(), 1);
  EXPECT_EQ(DateTextToValue(text, valueLog).value, 0);
  EXPECT_EQ(valueLog.lines().size(), 1u);
}

// --- The pattern, normalised once per listing -------------------------------------

TEST_F(DateParserTest, NormalisesThePatternAndKeepsAFixedDate) {
  struct Case {
    const char* pattern;
    const char* normalised;
    const char* prefix;
  };
  // Separators, and the letter before the hour, become "_", and missing seconds are added. A fixed
  // date gives way to its field tokens while its digits are kept as a prefix. A century inside a
  // day-first pattern moves to the front, which leaves every field two characters wide: with
  // "20jj_mm_aa", the stamp "25/03/98" becomes "2025/03/98", so places 3-4 give day 25, 6-7 month
  // 03 and 9-10 year 98. Field tokens in capitals are not recognised and turn into "_".
  const Case cases[] = {
      {"aaaa-mm-jjEhh:mn:ss", "aaaa_mm_jj_hh_mn_ss", ""},
      {"AAAA/MM/JJ hh:mn", "___________hh_mn", ""},
      {"jj_mm_20aa_hh_mn", "20jj_mm_aa_hh_mn_ss", ""},
      {"19aa/mm/jj hh:mn:ss", "19aa_mm_jj_hh_mn_ss", ""},
      {"2022/03/12 hh:mn:ss", "aaaa_mm_jj_hh_mn_ss", "2022_03_12_"},
      {"12.03.2022 hh:mn", "jj_mm_aaaa_hh_mn_ss", "12_03_2022_"},
      {"aaaa_mm_jj hh_mn_ss.s", "aaaa_mm_jj_hh_mn_ss_s", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    // The pattern is normalised at the first stamp of a listing and then kept, so without this
    // call each case after the first would show the first one's result. Until that stamp is read,
    // normalisedFormat() is empty.
    parser.BeginDateListing();
    EXPECT_TRUE(parser.normalisedFormat().empty());
    parse("2022/03/12 01:15:30", c.pattern);
    EXPECT_EQ(parser.normalisedFormat(), c.normalised);
    EXPECT_EQ(parser.fixedDatePrefix(), c.prefix);
  }
}

TEST_F(DateParserTest, AChangedPatternTakesEffectAtTheNextListingOnly) {
  const std::string stamp = "2022/03/12 01:15:30";
  EXPECT_EQ(parse(stamp, "aaaa_mm_jj_hh_mn_ss"), "12/03/2022 01:15:30");
  // This pattern swaps day and month and would give 3 December, but the listing already has its
  // pattern, so the answer is still 12 March.
  EXPECT_EQ(parse(stamp, "aaaa_jj_mm_hh_mn_ss"), "12/03/2022 01:15:30");

  // A processing run reuses the listing's pattern.
  parser.BeginDateProcessing();
  EXPECT_EQ(parse(stamp, "aaaa_jj_mm_hh_mn_ss"), "12/03/2022 01:15:30");
  EXPECT_EQ(parser.normalisedFormat(), "aaaa_mm_jj_hh_mn_ss");

  // A new listing drops the kept pattern, so the next stamp has its own pattern normalised and the
  // same text now reads as 3 December.
  parser.BeginDateListing();
  EXPECT_EQ(parse(stamp, "aaaa_jj_mm_hh_mn_ss"), "03/12/2022 01:15:30");
  EXPECT_EQ(parser.normalisedFormat(), "aaaa_jj_mm_hh_mn_ss");
}

TEST_F(DateParserTest, TimeOnlyStampsTakeTodayFromTheClock) {
  // The clock stands at 18:00 on the leap day, then at about 00:14 on 1 March. Only its day may
  // reach the result; the time comes from the stamp.
  clock.set(dateValue(2024, 2, 29) + 0.75);
  EXPECT_EQ(parse("23:59:59", "hh_mn_ss"), "29/02/2024 23:59:59");
  clock.set(dateValue(2024, 3, 1) + 0.01);
  EXPECT_EQ(parse("00:00:10", "hh_mn_ss"), "01/03/2024 00:00:10");
  // A stamp that is not exactly a time of day is read with a full day-first pattern.
  EXPECT_EQ(parse("05/06/2023 00:00:10", "hh_mn_ss"), "05/06/2023 00:00:10");
}

// --- Two readings of a date ----------------------------------------------------------

TEST_F(DateParserTest, NearestReadingTakesTheDateClosestToThePreviousOne) {
  const std::string option = "multiformat_dt_mini_1èreUE";
  EXPECT_EQ(parse("10/03/2022 08:00", option), "10/03/2022 08:00:00");
  // The reference is the day without its time: 08:00 has been read, yet the value equals midnight
  // of 10 March.
  EXPECT_EQ(parser.referenceDate(), dateValue(2022, 3, 10));
  EXPECT_FALSE(parser.firstDatePending());

  // Day first this is 3 November, month first 11 March. The reference is 10 March, so the
  // month-first reading wins by being one day away. It becomes the reference in turn, and
  // "12/03/2022" then reads as 12 March rather than 3 December.
  EXPECT_EQ(parse("03/11/2022 08:00", option), "11/03/2022 08:00:00");
  EXPECT_EQ(parser.referenceDate(), dateValue(2022, 3, 11));
  EXPECT_EQ(parse("12/03/2022 08:00", option), "12/03/2022 08:00:00");
}

// With no earlier date to compare with, the end of the option decides: "UE" reads day first,
// giving 3 April, and "US" month first, giving 4 March. BeginDateListing between the two makes the
// second stamp a first date again.
TEST_F(DateParserTest, TheFirstDateOfAListingFollowsTheOptionsRule) {
  EXPECT_EQ(parse("03/04/2022 10:00", "multiformat_dt_mini_1èreUE"), "03/04/2022 10:00:00");
  parser.BeginDateListing();
  EXPECT_EQ(parse("03/04/2022 10:00", "multiformat_dt_mini_1èreUS"), "04/03/2022 10:00:00");
  EXPECT_EQ(parser.referenceDate(), dateValue(2022, 3, 4));
}

TEST_F(DateParserTest, AProcessingRunMeasuresItsFirstDateFromTheListingsLast) {
  const std::string option = "multiformat_dt_mini_1èreUS";
  EXPECT_EQ(parse("11/10/2022 10:00", option), "10/11/2022 10:00:00");  // US first: 10 Nov
  parser.BeginDateProcessing();
  // Unlike a new listing, a processing run keeps the reference date. Were the first date pending
  // again, the "US" rule would read the next stamp as 11 March.
  EXPECT_FALSE(parser.firstDatePending());
  // Day-first 3 November is nearer to 10 November than month-first 11 March.
  EXPECT_EQ(parse("03/11/2022 10:00", option), "03/11/2022 10:00:00");
}

TEST_F(DateParserTest, UnreadableTwoReadingStampsGiveEmptyAndKeepTheReference) {
  const std::string option = "multiformat_dt_mini_1èreUE";
  EXPECT_EQ(parse("10/03/2022 08:00", option), "10/03/2022 08:00:00");
  // In the nearest mode a stamp is refused if one of its two readings is impossible: "25/04/2022"
  // is a good day-first date, but there is no month 25. The reference stays at 10 March, so a
  // refused stamp has no influence on the choice made for the next one.
  for (const char* stamp : {"25/04/2022 10:00", "00/04/2022 10:00", "0a/04/2022 10:00"}) {
    SCOPED_TRACE(stamp);
    EXPECT_EQ(parse(stamp, option), "");
    EXPECT_EQ(parser.referenceDate(), dateValue(2022, 3, 10));
  }
  EXPECT_EQ(parse("a3/04/2022 10:00", "mm/dd/yyyy OU yyyy/dd/mm"), "");
  // The day-first option reads without checking; the value check rejects later.
  EXPECT_EQ(parse("25/14/2022 10:00", "jj/mm/aaaa OU aaaa/mm/jj"), "25/14/2022 10:00:00");
  // None of these stamps logs anything in the parser, so a caller learns of a refusal from the
  // empty text alone.
  EXPECT_TRUE(log.lines().empty());
}

// Here the fields are not at the places of a pattern: spaces around the stamp are ignored, "T" or
// a space may stand before the time, tenths are dropped, a year in front is recognised, and a
// missing time gives midnight.
TEST_F(DateParserTest, TwoReadingStampsFindTheirTimeAndYearByShape) {
  const std::string option = "jj/mm/aaaa OU aaaa/mm/jj";
  EXPECT_EQ(parse("  03/04/2022 10:00:30.5  ", option), "03/04/2022 10:00:30");
  EXPECT_EQ(parse("2022-04-03T10:00", option), "03/04/2022 10:00:00");
  EXPECT_EQ(parse("03-04-2022", option), "03/04/2022 00:00:00");
  EXPECT_EQ(parse("10:00 03/04/2022", option), "02/01/1900 00:00:00");
  EXPECT_EQ(parse("3/4/2022 10:00", option), "02/01/1900 10:00:00");
}

TEST_F(DateParserTest, ThePickListOptionsSelectTheirModes) {
  const auto& entries = PatternPickList(PatternField::DateTime);
  // An assertion that stops the test, because the indexes up to 10 used below would otherwise run
  // past the end of a shorter list.
  ASSERT_EQ(entries.size(), 11u);
  EXPECT_EQ(toUtf8(entries[9]), "multiformat_dt_mini_1èreUE");
  EXPECT_EQ(toUtf8(entries[10]), "multiformat_dt_mini_1èreUS");
  // The entries are already in CP1252, so they go to the parser without the fixture's conversion.
  // No new listing is begun between these three calls, yet the last one switches to day first: an
  // option with two readings is recognised at each stamp, whereas a pattern of places is kept for
  // the listing.
  EXPECT_EQ(parser.ParseMeasurementDate("03/04/2022 10:00", entries[10]), "04/03/2022 10:00:00");
  EXPECT_EQ(parser.ParseMeasurementDate("03/04/2022 10:00", entries[8]), "04/03/2022 10:00:00");
  EXPECT_EQ(parser.ParseMeasurementDate("03/04/2022 10:00", entries[7]), "03/04/2022 10:00:00");
}

// --- DateTextToValue ---------------------------------------------------------------

struct ValueRow {
  const char* name;
  std::string text;
  std::string checked;  // empty: rejected
  Lines logLines;
};

// No parser is needed here: DateTextToValue is a free function that works on the text and the log
// it is given.
class DateTextToValueRows : public ::testing::TestWithParam<ValueRow> {};

TEST_P(DateTextToValueRows, ChecksAndConverts) {
  const ValueRow& row = GetParam();
  TTrackingLog log;
  const DateReading reading = DateTextToValue(row.text, log);
  EXPECT_EQ(reading.checkedText, row.checked);
  if (row.checked.empty()) {
    // A refused text has the value 0, so checkedText is what tells it from a real date whose value
    // is 0.
    EXPECT_EQ(reading.value, 0);
  } else {
    // A checked text of eight characters is a time alone, such as "10:15:30". Its value is a
    // fraction below 1, which falls on day 0, and DateTimeText writes that day, 30/12/1899, in
    // front of the time.
    const std::string day0 = row.checked.size() == 8 ? "30/12/1899 " : "";
    EXPECT_EQ(DateTimeText(reading.value), day0 + row.checked);
  }
  EXPECT_EQ(test::Utf8LogLines(log), row.logLines);
}

// An error line shows the text after tidying, then between "<" and ">" the text as received: "
// 2022-03-32 10:00" appears first as "32/03/2022 10:00:00". The calendar is checked as well as the
// ranges, so 29 February passes in 2024 and not in 2023. Hour 24 is refused here, because the
// parser has already turned a valid 24:00 into the next midnight. An empty text and one cut inside
// the minutes are refused without a line.
const ValueRow kValueRows[] = {
    {"normalised", "12/03/2022 01:15:30", "12/03/2022 01:15:30", {}},
    {"year_first_with_dashes", "2022-03-12 01:15:30", "12/03/2022 01:15:30", {}},
    {"date_alone", "12/03/2022", "12/03/2022 00:00:00", {}},
    {"hour_alone", "12/03/2022 10", "12/03/2022 10:00:00", {}},
    {"no_seconds_year_first", "2022/03/12 10:15", "12/03/2022 10:15:00", {}},
    {"trailing_colon", "12/03/2022 10:15:", "12/03/2022 10:15:00", {}},
    {"spaces_tidied", "  12/03/2022   10:15:30 ", "12/03/2022 10:15:30", {}},
    {"time_of_day", "10:15:30", "10:15:30", {}},
    {"leap_day", "29/02/2024 10:00:00", "29/02/2024 10:00:00", {}},
    {"day_32",
     "32/03/2022 10:00:00",
     "",
     {" * erreur date : 32/03/2022 10:00:00   <32/03/2022 10:00:00>"}},
    {"received_text_shown_as_received",
     " 2022-03-32 10:00",
     "",
     {" * erreur date : 32/03/2022 10:00:00   < 2022-03-32 10:00>"}},
    {"two_digit_year", "12/03/22", "", {" * erreur date : 12/03/22    <12/03/22>"}},
    {"february_31",
     "31/02/2022 10:00:00",
     "",
     {" * erreur date : 31/02/2022 10:00:00   <31/02/2022 10:00:00>"}},
    {"february_29_of_a_common_year",
     "29/02/2023 10:00:00",
     "",
     {" * erreur date : 29/02/2023 10:00:00   <29/02/2023 10:00:00>"}},
    {"hour_24",
     "12/03/2022 24:00:00",
     "",
     {" * erreur date : 12/03/2022 24:00:00   <12/03/2022 24:00:00>"}},
    {"minute_60",
     "12/03/2022 10:60:00",
     "",
     {" * erreur date : 12/03/2022 10:60:00   <12/03/2022 10:60:00>"}},
    {"year_not_a_number",
     "12/03/20x2 10:00:00",
     "",
     {" * erreur date : 12/03/20x2 10:00:00   <12/03/20x2 10:00:00>"}},
    {"unconvertible_as_it_stands",
     "2022.03.12 10:00:00",
     "",
     {" * erreur date : 2022.03.12 10:00:00   <2022.03.12 10:00:00>"}},
    {"fifteen_characters_silently", "12/03/2022 10:0", "", {}},
    {"empty_silently", "", "", {}},
};

INSTANTIATE_TEST_SUITE_P(Rows, DateTextToValueRows, ::testing::ValuesIn(kValueRows),
                         test::RowName());

TEST(DateTextToValue, ReadsWhatDateTimeTextWrites) {
  TTrackingLog log;
  // The step is about 7 hours 43 minutes, so the time of day shifts from one value to the next.
  // The range takes in 29 February 2000 and the ends of 1999 and 2000.
  for (double value = dateValue(1999, 12, 25); value < dateValue(2001, 1, 5); value += 0.3217) {
    const std::string text = DateTimeText(value);
    const DateReading reading = DateTextToValue(text, log);
    ASSERT_EQ(reading.checkedText, text);
    ASSERT_NEAR(reading.value, value, 1.0 / 86400) << text;  // milliseconds dropped
  }
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(DateParserTest, ParsedStampsConvertToTheirTimes) {
  TTrackingLog valueLog;
  const DateReading reading = DateTextToValue(
      parser.ParseMeasurementDate("2022-03-12T01:15:30", "aaaa_mm_jj_hh_mn_ss"), valueLog);
  // 01:15:30 is 4530 seconds, added as a fraction of the 86400 in a day. The comparison is exact,
  // so a change in how the conversion adds up the time can fail here by the last bit of a double.
  EXPECT_EQ(reading.value, dateValue(2022, 3, 12) + (1 * 3600 + 15 * 60 + 30) / 86400.0);
}

}  // namespace
}  // namespace varek::toolkit

namespace varek::toolkit {
namespace {

TEST(NormalisedDateToValue, TheDayCacheGivesTheSameValuesAsReadingEachTextAlone) {
  // The order matters, as one cache serves all the texts: the same day twice, the next day, an
  // impossible day, a good day with hour 24, the day before day 0 twice, then a return to the
  // first day. A cache that kept a wrong or refused day would show at the text after it.
  const char* texts[] = {"12/03/2022 01:15:30", "12/03/2022 23:59:59", "13/03/2022 00:00:00",
                         "31/02/2022 10:00:00", "13/03/2022 24:00:00", "29/12/1899 06:00:00",
                         "29/12/1899 18:00:00", "12/03/2022 01:15:30", "12/03/2022 1:15:30"};
  DayCache cache;
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    double alone = -1, cached = -1;
    const bool read = NormalisedDateToValue(text, alone);
    EXPECT_EQ(NormalisedDateToValue(text, cached, cache), read);
    // The values are compared for accepted texts only; for a refused one, both calls just have to
    // refuse it.
    if (read) {
      EXPECT_EQ(cached, alone);
    }
    TTrackingLog log;
    // DateTextToValue reports a refusal as 0. The test holds because none of these texts is
    // midnight of 30/12/1899, a real date whose value is also 0.
    EXPECT_EQ(read, DateTextToValue(text, log).value != 0);
  }
}

}  // namespace
}  // namespace varek::toolkit

// --- Beyond the places: hour 24, the 12-hour clock, the stamp's offset ----------

namespace varek::toolkit {
namespace {

struct ExtendedRow {
  const char* name;
  std::string stamp;
  std::string pattern;
  // Passed to setFlexibleReading before the stamp is read; when false, the row is read by places
  // alone.
  bool flexible;
  std::string expected;
  // Minutes east of UTC, negative to the west: "-0330" gives -(3 * 60 + 30) = -210. Empty means
  // that no offset was read, which differs from 0, the offset of "Z".
  std::optional<int> offsetMinutes;
  Lines logLines;
};

class ExtendedReadings : public DateParserTest,
                         public ::testing::WithParamInterface<ExtendedRow> {};

TEST_P(ExtendedReadings, GiveTheNormalisedTextTheOffsetAndTheLog) {
  const ExtendedRow& row = GetParam();
  parser.setFlexibleReading(row.flexible);
  DateTextBuffer out;
  out.setOffsetMinutes(99);  // a stamp read before leaves nothing behind
  // The result goes into the caller's buffer, which carries the offset beside the text. The offset
  // does not shift the time: "2010-01-01T06:30:00Z" and the same time at "-0330" both give
  // 06:30:00.
  parser.ParseMeasurementDateTo(fromUtf8(row.stamp), fromUtf8(row.pattern), out);
  EXPECT_EQ(toUtf8(std::string(out.view())), row.expected);
  EXPECT_EQ(out.offsetMinutes(), row.offsetMinutes);
  EXPECT_EQ(test::Utf8LogLines(log), row.logLines);
}

// These two strings have to be defined above kExtendedRows, which copies them: globals of one
// source file are initialised in the order of their definition.
const std::string kIso = "aaaa-mm-jjThh:mn:ss";
// The "20" in front is the century of "aa", although the month comes next. "10/10/19" becomes
// "2010/10/19", with the month on places 3-4, the day on 6-7 and the year on 9-10.
const std::string kHobo = "20mm/jj/aa hh:mn:ss AM/PM";

// The flexible reading takes the digits in field order and splits a joined run by the widths of
// its fields: "19910101" under "aaaammjj" is 1991, 01 and 01. With "jjj" the number is the day of
// the year: 60 in 2016 is 31 + 29, so 29 February, while 366 does not exist in 2015 and is
// refused. On the 12-hour clock 12 AM is hour 0, 12 PM stays 12 and 01:30 pm is 13:30; a missing
// mark or hour 13 is an error. An offset may not pass 14 hours, nor its minutes reach 60.
const ExtendedRow kExtendedRows[] = {
    // Hour 24 with zero minutes and seconds ends the day, with or without the flexible reading.
    {"hour_24_is_next_midnight",
     "2022/03/12 24:00:00",
     "aaaa_mm_jj_hh_mn_ss",
     false,
     "13/03/2022 00:00:00",
     {},
     {}},
    {"hour_24_ends_the_year",
     "31/12/2021 24:00",
     "jj_mm_aaaa_hh_mn",
     false,
     "01/01/2022 00:00:00",
     {},
     {}},
    {"hour_24_ends_a_leap_february",
     "28/02/2024 24:00:00",
     "jj_mm_aaaa_hh_mn_ss",
     false,
     "29/02/2024 00:00:00",
     {},
     {}},
    {"hour_24_of_a_two_reading_option",
     "03/04/2022 24:00",
     "mm/dd/yyyy OU yyyy/dd/mm",
     false,
     "05/03/2022 00:00:00",
     {},
     {}},
    // Past midnight it stays what the places give, which the value check rejects.
    {"hour_24_with_minutes_as_read",
     "2022/03/12 24:30:00",
     "aaaa_mm_jj_hh_mn_ss",
     false,
     "12/03/2022 24:30:00",
     {},
     {}},
    {"hour_24_of_31_february_as_read",
     "31/02/2022 24:00:00",
     "jj_mm_aaaa_hh_mn_ss",
     false,
     "31/02/2022 24:00:00",
     {},
     {}},

    // The 12-hour clock: the century in front, as for two-digit years.
    {"morning", "10/10/19 11:00:00 AM", kHobo, false, "10/10/2019 11:00:00", {}, {}},
    {"twelve_am_is_midnight", "10/10/19 12:00:00 AM", kHobo, false, "10/10/2019 00:00:00", {}, {}},
    {"twelve_pm_is_noon", "10/10/19 12:30:00 PM", kHobo, false, "10/10/2019 12:30:00", {}, {}},
    {"afternoon_in_lower_case",
     "10/10/19 01:30:00 pm",
     "20mm/jj/aa hh:mn:ss am/pm",
     false,
     "10/10/2019 13:30:00",
     {},
     {}},
    {"mark_without_space", "10/10/19 11:00:00PM", kHobo, false, "10/10/2019 23:00:00", {}, {}},
    {"stamp_without_its_mark",
     "10/10/19 11:00:00",
     kHobo,
     false,
     "",
     {},
     {" + erreur date : 10/10/2019 11:00:00  corriger <2010/10/19 11:00:00>"}},
    {"hour_13_pm",
     "10/10/19 13:00:00 PM",
     kHobo,
     false,
     "",
     {},
     {" + erreur date : 10/10/2019 13:00:00  corriger <2010/10/19 13:00:00>"}},

    // The stamp's own UTC offset, read when the pattern ends with "zz".
    {"offset_with_colon_after_milliseconds",
     "2010-01-01T00:00:00.000+01:00",
     kIso + ".ssszz",
     false,
     "01/01/2010 00:00:00",
     60,
     {}},
    {"offset_z", "2010-01-01T06:30:00Z", kIso + "zz", false, "01/01/2010 06:30:00", 0, {}},
    {"offset_west_without_colon",
     "2010-01-01 06:30:00-0330",
     kIso + "zz",
     false,
     "01/01/2010 06:30:00",
     -210,
     {}},
    {"offset_in_hours",
     "2010-01-01 06:30:00 +05",
     kIso + " zz",
     false,
     "01/01/2010 06:30:00",
     300,
     {}},
    {"stamp_without_offset",
     "2010-01-01 06:30:00",
     kIso + "zz",
     false,
     "01/01/2010 06:30:00",
     {},
     {}},
    {"the_day_of_a_date_alone_is_no_offset",
     "2010-01-12",
     "aaaa-mm-jjzz",
     false,
     "12/01/2010 00:00:00",
     {},
     {}},
    {"offset_beyond_14_hours",
     "2010-01-01T06:30:00+15:00",
     kIso + "zz",
     false,
     "",
     {},
     {" + erreur date : décalage UTC hors limites  corriger <2010-01-01T06:30:00+15:00>"}},
    {"offset_of_60_minutes",
     "2010-01-01T06:30:00+0160",
     kIso + "zz",
     false,
     "",
     {},
     {" + erreur date : décalage UTC hors limites  corriger <2010-01-01T06:30:00+0160>"}},
    {"pattern_without_the_token_reads_no_offset",
     "2010-01-01T06:30:00+01:00",
     kIso,
     false,
     "01/01/2010 06:30:00",
     {},
     {}},
    {"offset_and_twelve_hour_clock",
     "10/10/19 11:00:00 PM +01:00",
     kHobo + " zz",
     false,
     "10/10/2019 23:00:00",
     60,
     {}},

    // The flexible reading: digits in order fill the fields in order.
    {"day_and_hour_not_padded",
     "9/03/2009 3:16:15",
     "jj/mm/aaaa hh:mn:ss",
     true,
     "09/03/2009 03:16:15",
     {},
     {}},
    {"a_run_of_adjacent_fields_splits_by_widths",
     "19910101 1",
     "aaaammjj hh",
     true,
     "01/01/1991 01:00:00",
     {},
     {}},
    {"padded_hour_column", "19910101     7", "aaaammjj hh", true, "01/01/1991 07:00:00", {}, {}},
    {"hour_24_by_order", "19910131 24", "aaaammjj hh", true, "01/02/1991 00:00:00", {}, {}},
    {"fields_joined_by_spaces",
     "2016 1 1 0 3",
     "aaaa mm jj hh mn",
     true,
     "01/01/2016 00:03:00",
     {},
     {}},
    {"day_of_year", "2016 60 12 30", "aaaa jjj hh mn", true, "29/02/2016 12:30:00", {}, {}},
    {"day_366_of_a_common_year",
     "2015 366 12 30",
     "aaaa jjj hh mn",
     true,
     "",
     {},
     {" + erreur date : 36/20/2015 1 :30:00  corriger <2015 366 1  30>"}},
    {"two_digit_year_by_the_century",
     "9/3/19 1:05:00 PM",
     kHobo,
     true,
     "03/09/2019 13:05:00",
     {},
     {}},
    // As the window leaves the pattern: its spaces removed, the hour then on the 11th place.
    {"pattern_cleaned_of_its_spaces",
     "10/10/19 11:00:00 PM",
     "20mm/jj/aahh:mn:ssAM/PM",
     true,
     "10/10/2019 23:00:00",
     {},
     {}},
    {"missing_seconds_are_zero",
     "12/3/2022 1:15",
     "jj_mm_aaaa_hh_mn_ss",
     true,
     "12/03/2022 01:15:00",
     {},
     {}},
    {"time_only_takes_today", "1:15:30", "hh_mn_ss", true, "01/01/2022 01:15:30", {}, {}},
    {"fixed_date_of_the_pattern",
     "1:15:30",
     "2022/03/12 hh:mn:ss",
     true,
     "12/03/2022 01:15:30",
     {},
     {}},
    {"offset_by_order", "2010-1-1T6:30:00+01:00", kIso + "zz", true, "01/01/2010 06:30:00", 60, {}},
    // A stamp read neither way is read, and logged, by places as without the flexible reading.
    {"year_of_two_digits_for_four", "9/3/09 10:00", "jj/mm/aaaa hh:mn", true, "", {}, {}},
    {"not_a_calendar_date",
     "31/2/2009 10:00:00",
     "jj/mm/aaaa hh:mn:ss",
     true,
     "",
     {},
     {" + erreur date : 31/2//009  0::0::0  corriger <31/2/2009  0:00:00>"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, ExtendedReadings, ::testing::ValuesIn(kExtendedRows),
                         test::RowName());

// What the places read, the flexible reading leaves exactly as it is: the
// same texts, the same inverted dates counted and logged, the same errors.
TEST(FlexibleReading, ChangesNothingTheFieldsPlacesRead) {
  // Two inverted stamps follow each other and one has month 13, so the counts and the error lines
  // are compared as well as the texts.
  const std::vector<std::pair<std::string, std::string>> stamps = {
      {"2022/03/12 01:15:30", "aaaa_mm_jj_hh_mn_ss"},
      {"12/03/2022 01:15:30", "aaaa_mm_jj_hh_mn_ss"},  // inverted
      {"12/03/2022 02:15:30", "aaaa_mm_jj_hh_mn_ss"},  // the run goes on
      {"2022/03/12 03:15:30", "aaaa_mm_jj_hh_mn_ss"},
      {"2022/13/12 01:15:30", "aaaa_mm_jj_hh_mn_ss"},
      {"25/03/98 12:00:00", "jj_mm_20aa_hh_mn_ss"},
      {"2022/03/12", "aaaa_mm_jj"},
      {"\"2022/03/12 01:15:30\"", "aaaa_mm_jj_hh_mn_ss"},
      {"2022/03/12 01:15:30", "yyyy-mm-dd hh:mn:ss"},
      {"", "aaaa_mm_jj_hh_mn_ss"},
  };
  TTrackingLog plainLog, flexibleLog;
  test::FakeClock clock;
  TDateParser plain(plainLog, clock), flexible(flexibleLog, clock);
  flexible.setFlexibleReading(true);
  for (const auto& [stamp, pattern] : stamps) {
    SCOPED_TRACE(stamp);
    // The pattern changes from stamp to stamp, and a new one is taken up only at a new listing.
    // Both parsers start theirs together, so that the flexible setting is the one difference
    // between them.
    plain.BeginDateListing();
    flexible.BeginDateListing();
    EXPECT_EQ(flexible.ParseMeasurementDate(stamp, pattern),
              plain.ParseMeasurementDate(stamp, pattern));
    EXPECT_EQ(flexible.invertedDateCount(), plain.invertedDateCount());
  }
  // Compared in full after the last stamp, so a line that is extra, missing or out of order in
  // either log fails the test.
  EXPECT_EQ(flexibleLog.lines(), plainLog.lines());
}

TEST_F(DateParserTest, AParserForAFileApartReadsAsTheRunsParser) {
  parser.setFlexibleReading(true);
  EXPECT_EQ(parse("10/10/19 1:00:00 PM", kHobo), "10/10/2019 13:00:00");
  TTrackingLog apartLog;
  // The setting is made on the run's parser alone; the parser for the file has to take it over
  // when it is built.
  TDateParser apart(parser, apartLog, clock);
  EXPECT_TRUE(apart.flexibleReading());
  // The one-digit hour does not fit the places of the pattern, so this text comes out only if the
  // flexible reading is really in use, not merely reported by the getter.
  EXPECT_EQ(apart.ParseMeasurementDate("10/10/19 2:00:00 PM", kHobo), "10/10/2019 14:00:00");
}

}  // namespace
}  // namespace varek::toolkit
