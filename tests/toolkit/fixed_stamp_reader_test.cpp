#include "toolkit/fixed_stamp_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_ports.h"
#include "support/row_name.h"
#include "toolkit/cp1252.h"
#include "toolkit/date_parser.h"
#include "toolkit/tracking_log.h"

namespace varek::toolkit {
namespace {

// One stamp as the record loop gets it: its date item and, for a two-item
// stamp, its time item.
struct Stamp {
  std::string date;
  std::string time;
  bool fast;  // whether the fixed places are expected to read it
};

struct PatternCase {
  const char* name;
  std::string pattern;
  bool twoItems;
  bool usable;
  std::vector<Stamp> stamps;
};

// What one reading gives: the value, the text and the log after it.
struct Reading {
  double value = 0;
  std::string text;
  std::vector<std::string> log;
  int inverted = 0;
};

std::string joined(const PatternCase& c, const Stamp& s) {
  return c.twoItems ? s.date + " " + s.time : s.date;
}

// The parser's own chain, as the record loop takes it for any stamp the
// fixed places refuse.
Reading generalReading(TDateParser& parser, const TTrackingLog& log, const PatternCase& c,
                       const Stamp& s) {
  Reading r;
  DateTextBuffer text;
  parser.ParseMeasurementDateTo(joined(c, s), c.pattern, text);
  r.text = std::string(text.view());
  if (!NormalisedDateToValue(r.text, r.value)) r.value = 0;
  r.log = log.lines();
  r.inverted = parser.invertedDateCount();
  return r;
}

// The record loop's chain: the fixed places first, the parser for the rest.
class LoopReader {
 public:
  LoopReader(TDateParser& parser, const TTrackingLog& log) : parser_(parser), log_(log) {}

  Reading read(const PatternCase& c, const Stamp& s, bool& fast) {
    if (!prepared_ && !parser_.normalisedFormat().empty()) {
      reader_.prepare(parser_, c.pattern, c.twoItems);
      prepared_ = true;
    }
    Reading r;
    fast = prepared_ && reader_.read(parser_, s.date, s.time, r.value);
    if (fast) {
      DateTextBuffer text;
      reader_.writeText(text);
      r.text = std::string(text.view());
      r.log = log_.lines();
      r.inverted = parser_.invertedDateCount();
      return r;
    }
    return generalReading(parser_, log_, c, s);
  }
  bool usable() const { return reader_.usable(); }

 private:
  TDateParser& parser_;
  const TTrackingLog& log_;
  FixedStampReader reader_;
  bool prepared_ = false;
};

class FixedStampCases : public ::testing::TestWithParam<PatternCase> {};

// Each stamp of a case goes through both chains, one after the other with
// their own parser, so that a state carried from stamp to stamp (a run of
// inverted dates) is compared too.
void compareChains(const PatternCase& c, bool flexibleReading) {
  TTrackingLog generalLog, loopLog;
  test::FakeClock clock;
  TDateParser general(generalLog, clock), loop(loopLog, clock);
  for (TDateParser* parser : {&general, &loop}) {
    parser->BeginDateListing();
    parser->BeginDateProcessing();
    parser->setFlexibleReading(flexibleReading);
  }
  LoopReader reader(loop, loopLog);
  for (const Stamp& s : c.stamps) {
    SCOPED_TRACE("<" + joined(c, s) + ">");
    const Reading expected = generalReading(general, generalLog, c, s);
    bool fast = false;
    const Reading got = reader.read(c, s, fast);
    EXPECT_EQ(got.value, expected.value);
    EXPECT_EQ(got.text, expected.text);
    EXPECT_EQ(got.log, expected.log);
    EXPECT_EQ(got.inverted, expected.inverted);
    // The first stamp normalises the pattern: the parser reads it.
    if (&s != &c.stamps.front()) {
      EXPECT_EQ(fast, c.usable && s.fast);
    }
  }
  EXPECT_EQ(reader.usable(), c.usable);
}

TEST_P(FixedStampCases, GiveWhatTheParserGives) {
  compareChains(GetParam(), false);
}

// The fixed places read what the places read, which the flexible reading
// leaves as it is: they serve it too, the parser reading the other stamps.
TEST_P(FixedStampCases, GiveWhatTheParserGivesWithTheFlexibleReading) {
  compareChains(GetParam(), true);
}

const std::vector<Stamp> kTwoItemStamps = {
    {"12/03/2022", "01:15:30", true},
    {"12/03/2022", "01:15:31", true},
    {"13/03/2022", "23:59:59", true},
    {"12/03/2022", "1:15:30", false},
    {"12/03/2022", "01:15:3a", false},
    {"12/03/2022", "0a:15:30", false},
    {"12/13/2022", "01:15:30", false},
    {"00/03/2022", "01:15:30", false},
    {"32/03/2022", "01:15:30", false},
    {"31/02/2022", "10:00:00", false},
    {"12/03/2022", "24:00:00", false},
    {"12/03/2022", "29:00:00", false},
    {"12/03/2022", "01:60:00", false},
    {"12/03/2022", "01:15:60", false},
    {"\"12/03/2022\"", "01:15:30", false},
    {"\"12/03/2022", "01:15:30", false},
    {"12/03/2022", "\"01:15:30\"", false},
    {"12/03/2022", "01:15:30.5", true},
    {"12/03/2022", "01:15", false},
    {"1/03/2022", "01:15:30", false},
    {"12/3/2022", "01:15:30", false},
    {"12.03.2022", "01.15.30", true},
    {"2022/03/12", "01:15:30", false},
    {"12/03/2022", "01:15:32", true},
    {"2022/03/12", "01:15:33", false},
    {"2022/03/13", "01:15:34", false},
    {"12/03/2022", "01:15:35", true},
    // the date item kept: times with other separators, or none where the
    // colons go, read at their places too
    {"12/03/2022", "01.15.36", true},
    {"12/03/2022", "01:15-37", true},
    {"12/03/2022", "011:5:38", false},
    {"12/03/2022", "01:1a:39", false},
    {"12/03/2022", "01:15:40", true},
    {"", "", false},
    {"12/03/2022", "", false},
    {"", "01:15:30", false},
    {"12/03/0000", "01:15:30", false},
    {"12/03/1899", "06:00:00", true},
    {"29/12/1899", "06:00:00", true},
    {"29/12/1899", "07:30:00", true},
    {"29/12/1899", "07:60:00", false},
    {"29/12/1899", "23:59:59", true},
    {"12/03/2022", "01:15:30", true},
    {"12/03/2023", "01:15:30", true},
    {"12/04/2023", "01:15:30", true},
    // the calendar's edges: month and year ends, leap days, the last second
    {"31/01/2024", "23:59:59", true},
    {"01/02/2024", "00:00:00", true},
    {"29/02/2024", "12:00:01", true},
    {"29/02/2023", "12:00:01", false},
    {"29/02/2000", "00:00:01", true},
    {"29/02/1900", "00:00:01", false},
    {"30/04/2024", "23:59:59", true},
    {"31/04/2024", "00:00:00", false},
    {"31/12/2023", "23:59:59", true},
    {"01/01/2024", "00:00:00", true},
    {"31/12/9999", "23:59:59", true},
    {"01/01/2024", "00:00:00", true},
    {"01/01/2024", "23:59:59", true},
};

struct OneItemStamp {
  std::string stamp;
  bool fast;
};

const std::vector<OneItemStamp> kOneItemStamps = {
    {"12/03/2022 01:15:30", true},
    {"12/03/2022T01:15:30", true},
    {"12/03/2022 01:15:30.250", true},
    {"12/03/22 01:15:30", false},
    {"12/03/2022 1:15:30", false},
    {"12/03/2022 01:15", false},
    {"\"12/03/2022 01:15:30\"", false},
    {"12/13/2022 01:15:30", false},
    {"2022/03/12 01:15:30", false},
    {"12/03/2022 01:15:31", true},
    {"12/03/2022", false},
    {"", false},
};

// A time item given with a one-item stamp is ignored.
std::vector<Stamp> oneItem(const std::vector<OneItemStamp>& stamps) {
  std::vector<Stamp> items;
  for (const OneItemStamp& s : stamps) items.push_back({s.stamp, "99:99:99", s.fast});
  return items;
}

const PatternCase kCases[] = {
    {"DayFirstTwoItems", "jj/mm/aaaa hh:mn:ss", true, true, kTwoItemStamps},
    {"DayFirstOneItem", "jj/mm/aaaa hh:mn:ss", false, true, oneItem(kOneItemStamps)},
    {"YearFirstIso", "aaaa-mm-jjThh:mn:ss", false, true,
     oneItem({{"2022-03-12T01:15:30", true},
              {"2022-03-12 01:15:30", true},
              {"2022-03-12T01:15", false},
              {"2022-13-12T01:15:30", false},
              {"12-03-2022T01:15:30", false},
              {"2022-03-12T01:15:31", true},
              {"2022-03-12X01:15:31", true}})},
    {"YearFirstTwoItems",
     "aaaa/mm/jj hh:mn:ss",
     true,
     true,
     {{"2022/03/12", "01:15:30", true},
      {"12/03/2022", "01:15:30", false},
      {"2022/03/12", "01:15:31", true}}},
    {"NoSeconds",
     "jj/mm/aaaa hh:mn",
     true,
     true,
     {{"12/03/2022", "01:15", true},
      {"12/03/2022", "01:15:30", true},
      {"12/03/2022", "1:15", false},
      {"12/03/2022", "01:75", false}}},
    {"Compact", "aaaammjjhhmnss", false, false,
     oneItem({{"20220312011530", false}, {"2022031201153", false}, {"20221312011530", false}})},
    {"CompactSeventeenCharacters", "jjmmaaaa - hhmnss", false, true,
     oneItem({{"12032022 - 011530", true},
              {"12032022 T 011531", true},
              {"12032022 - 01153", false},
              {"1203202 - 011530", false},
              {"12132022 - 011530", false},
              {"12032022 - 011532", true}})},
    {"TwoDigitYears", "jj/mm/aa hh:mn:ss", false, false,
     oneItem({{"12/03/22 01:15:30", false}, {"12/03/2022 01:15:30", false}})},
    {"Century", "jj/mm/20aa hh:mn:ss", false, false,
     oneItem({{"12/03/22 01:15:30", false}, {"12/03/2022 01:15:30", false}})},
    {"DateOnly", "jj/mm/aaaa", false, false,
     oneItem({{"12/03/2022", false}, {"12/03/2022 01:15:30", false}})},
    {"TimeOnly", "hh:mn:ss", false, false, oneItem({{"01:15:30", false}, {"1:15:30", false}})},
    {"FixedDate", "2022_03_12_hh_mn_ss", false, false,
     oneItem({{"01:15:30", false}, {"2022/03/12 01:15:30", false}})},
    {"TwoReadings",
     "jj/mm/aaaa OU aaaa/mm/jj",
     true,
     false,
     {{"12/03/2022", "01:15:30", false}, {"2022/03/12", "01:15:30", false}}},
    // A 12-hour clock and the stamp's offset are no places: the parser reads them.
    {"TwelveHourClock", "jj/mm/aaaa hh:mn:ss AM/PM", false, false,
     oneItem({{"12/03/2022 01:15:30 AM", false}, {"12/03/2022 01:15:30 PM", false}})},
    {"StampOffset", "aaaa-mm-jjThh:mn:sszz", false, false,
     oneItem({{"2022-03-12T01:15:30+01:00", false}, {"2022-03-12T01:15:31", false}})},
    {"NotPadded", "jj/mm/aaaa hh:mn:ss", false, true,
     oneItem({{"12/03/2022 01:15:30", true},
              {"9/03/2022 1:15:30", false},
              {"12/03/2022 24:00:00", false},
              {"12/03/2022 01:15:31", true}})},
    {"FieldOnTheEleventh", "aaaa_mm_jjhh_mn_ss", false, false,
     oneItem({{"2022_03_1201_15_30", false}, {"2022_03_12 01_15_30", false}})},
};

INSTANTIATE_TEST_SUITE_P(Patterns, FixedStampCases, ::testing::ValuesIn(kCases), test::RowName());

// A file whose date items change length on the way (a day written "1/03")
// is read at the places of each length.
TEST(FixedStampReader, FollowsTheDateItemLengthFromStampToStamp) {
  TTrackingLog log;
  test::FakeClock clock;
  TDateParser parser(log, clock);
  parser.BeginDateListing();
  parser.ParseMeasurementDate("1/03/2022 01:15:30", "jj/mm/aaaa hh:mn:ss");
  FixedStampReader reader;
  reader.prepare(parser, "jj/mm/aaaa hh:mn:ss", true);
  double value = 0;
  EXPECT_FALSE(reader.read(parser, "1/03/2022", "01:15:30", value));
  EXPECT_TRUE(reader.read(parser, "12/03/2022", "01:15:30", value));
  EXPECT_FALSE(reader.read(parser, "1/03/2022", "01:15:30", value));
  EXPECT_TRUE(reader.read(parser, "02/03/2022", "01:15:30", value));
  DateTextBuffer text;
  reader.writeText(text);
  EXPECT_EQ(text.view(), "02/03/2022 01:15:30");
}

// Before the parser has normalised a pattern nothing is read at fixed places.
TEST(FixedStampReader, ReadsNothingBeforeThePatternIsNormalised) {
  TTrackingLog log;
  test::FakeClock clock;
  TDateParser parser(log, clock);
  parser.BeginDateListing();
  FixedStampReader reader;
  reader.prepare(parser, "jj/mm/aaaa hh:mn:ss", true);
  double value = 0;
  EXPECT_FALSE(reader.usable());
  EXPECT_FALSE(reader.read(parser, "12/03/2022", "01:15:30", value));
}

}  // namespace
}  // namespace varek::toolkit
