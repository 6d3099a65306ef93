/*
 * Checks how zone names are read into offsets and how a record's wall-clock stamp is moved to a
 * chosen output offset. Two tables drive most of it: one pairs each zone text with its expected
 * fault or offset, the other feeds a sequence of stamps through one StampZoneConversion. Sequence
 * order matters there, because an hour that autumn repeats can only be told apart by the stamps
 * read before it. The last tests cover what the tables cannot express: fractions of a second, and
 * a second beginFile() on the same converter. Named zones are looked up in the system's zone
 * database, so those rows need it to be installed.
 */
#include "toolkit/time_zones.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/row_name.h"
#include "toolkit/date_parser.h"
#include "toolkit/date_value.h"

namespace varek::toolkit {
namespace {

// A normalised text "dd/mm/yyyy hh:mm:ss" as its value, as a record's
// stamp reads.
double value(const std::string& text) {
  double result = 0;
  // EXPECT_TRUE rather than ASSERT_TRUE, since a fatal assertion returns void and cannot be used
  // in a function returning double. A text that is refused is reported and the test carries on
  // with whatever result holds.
  EXPECT_TRUE(NormalisedDateToValue(text, result)) << text;
  return result;
}

// One zone text and what reading it must give. The fields after fault are compared only when fault
// is None, so rejected rows fill them with neutral values.
struct ReadingCase {
  const char* name;
  const char* text;
  ZoneFault fault;
  bool fixed;
  const char* shown;  // the zone's text()
  // Minutes east of UTC, negative to the west. For a zone with summer time this is the smaller of
  // its offsets: Sydney is 600 here although its January clock runs at 660.
  int standardOffset;
};

class ZoneReadingTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ZoneReadingTest, ReadsUtcOffsetsAndTheSystemsZones) {
  const ReadingCase& row = GetParam();
  const ZoneReading reading = ReadTimeZone(row.text);
  ASSERT_EQ(reading.fault, row.fault);
  // A rejected text ends here, so nothing is asked of the zone in a failed reading.
  if (row.fault != ZoneFault::None) return;
  EXPECT_EQ(reading.zone.fixed(), row.fixed);
  EXPECT_EQ(reading.zone.text(), row.shown);
  EXPECT_EQ(reading.zone.standardOffsetMinutes(), row.standardOffset);
  // A named zone's offset depends on the date, so the single current offset is compared only for
  // fixed ones.
  if (row.fixed) {
    EXPECT_EQ(reading.zone.offsetMinutes(), row.standardOffset);
  }
}

constexpr ZoneFault kNone = ZoneFault::None;
constexpr ZoneFault kUnknown = ZoneFault::Unknown;
constexpr ZoneFault kRange = ZoneFault::OffsetOutOfRange;

// Offsets are hours times 60 plus minutes, with the sign applied to the whole: "UTC-03:30" is
// -(180 + 30) = -210. The two faults separate form from size: "UTC+1:5" has a malformed minute
// part and is Unknown, while "UTC+01:60" is well formed but too large and is OffsetOutOfRange. The
// limit is inclusive, so 840 minutes passes and 841 does not. Case is ignored for "UTC" but counts
// in database names.
INSTANTIATE_TEST_SUITE_P(
    Toolkit, ZoneReadingTest,
    ::testing::Values(
        ReadingCase{"empty", "", kUnknown, false, "", 0},
        ReadingCase{"utc", "UTC", kNone, true, "UTC", 0},
        ReadingCase{"utc_any_case_and_spaces", "  utc ", kNone, true, "UTC", 0},
        ReadingCase{"plus_hours_minutes", "UTC+01:00", kNone, true, "UTC+01:00", 60},
        ReadingCase{"minus_half_hour", "UTC-03:30", kNone, true, "UTC-03:30", -210},
        ReadingCase{"hours_alone", "UTC+1", kNone, true, "UTC+01:00", 60},
        ReadingCase{"four_digits", "UTC+0545", kNone, true, "UTC+05:45", 345},
        ReadingCase{"zero_offset", "UTC-00:00", kNone, true, "UTC", 0},
        ReadingCase{"largest", "UTC+14:00", kNone, true, "UTC+14:00", 840},
        ReadingCase{"beyond_14_hours", "UTC+14:01", kRange, false, "", 0},
        ReadingCase{"beyond_a_day", "UTC-25", kRange, false, "", 0},
        ReadingCase{"sixty_minutes", "UTC+01:60", kRange, false, "", 0},
        ReadingCase{"one_minute_digit", "UTC+1:5", kUnknown, false, "", 0},
        ReadingCase{"no_sign", "UTC01:00", kUnknown, false, "", 0},
        ReadingCase{"sign_alone", "UTC+", kUnknown, false, "", 0},
        ReadingCase{"paris", "Europe/Paris", kNone, false, "Europe/Paris", 60},
        ReadingCase{"sydney_winter_is_july", "Australia/Sydney", kNone, false, "Australia/Sydney",
                    600},
        // The database counts Irish summer time as standard: winter is the smaller.
        ReadingCase{"dublin_winter", "Europe/Dublin", kNone, false, "Europe/Dublin", 0},
        ReadingCase{"new_york", "America/New_York", kNone, false, "America/New_York", -300},
        ReadingCase{"misspelt", "Europe/Pari", kUnknown, false, "", 0},
        ReadingCase{"wrong_case", "europe/paris", kUnknown, false, "", 0},
        ReadingCase{"the_machines_own_zone", "localtime", kUnknown, false, "", 0},
        ReadingCase{"a_path_out", "../etc/passwd", kUnknown, false, "", 0},
        ReadingCase{"an_absolute_path", "/usr/share/zoneinfo/Europe/Paris", kUnknown, false, "", 0},
        ReadingCase{"not_a_database_name", "Fixed/UTC+01:00:00", kUnknown, false, "", 0}),
    test::RowName{});

TEST(OffsetZoneText, WritesTheSignAndTwoDigitHoursAndMinutes) {
  EXPECT_EQ(OffsetZoneText(0), "UTC");
  EXPECT_EQ(OffsetZoneText(60), "UTC+01:00");
  EXPECT_EQ(OffsetZoneText(-210), "UTC-03:30");
  EXPECT_EQ(OffsetZoneText(840), "UTC+14:00");
  // The hour part is zero here, so the sign has to come from the whole offset and not from the
  // hours.
  EXPECT_EQ(OffsetZoneText(-5), "UTC-00:05");
}

TEST(StampZoneConversion, ADefaultOneIsInactive) {
  EXPECT_FALSE(StampZoneConversion().active());
  // Being given an output offset is enough to make it active, even without a zone and with offset
  // 0: stamps that carry their own offset still need converting.
  EXPECT_TRUE(StampZoneConversion(std::nullopt, 0).active());
}

// One stamp of a sequence: the wall-clock text read, the offset the stamp
// carries, the text expected in the output offset, and whether it lies in
// a skipped hour.
struct Stamp {
  const char* read;
  // Minutes east of UTC. Empty means the stamp carries none and the converter's zone applies; 0 is
  // a real offset, UTC, and overrides that zone.
  std::optional<int> own;
  const char* expected;
  bool skipped = false;
};

struct ConversionCase {
  const char* name;
  const char* zone;  // "" for none
  // Minutes east of UTC for the converted text.
  int output;
  std::vector<Stamp> stamps;  // in record order, in one file
};

class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

// Each value is compared exactly with the value of its expected text: a
// converted stamp that lands on a grid time must be that grid time.
TEST_P(ConversionTest, GivesTheOutputOffsetsWallClockInRecordOrder) {
  const ConversionCase& row = GetParam();
  std::optional<TimeZone> zone;
  // With no zone named, the optional stays empty and stamps without their own offset pass through
  // unchanged.
  if (*row.zone) {
    const ZoneReading reading = ReadTimeZone(row.zone);
    ASSERT_EQ(reading.fault, ZoneFault::None);
    zone = reading.zone;
  }
  StampZoneConversion conversion(zone, row.output);
  // Called once, ahead of the loop, so that what is learnt from one stamp carries over to the
  // next.
  conversion.beginFile();
  for (const Stamp& stamp : row.stamps) {
    const double converted = conversion.convert(value(stamp.read), stamp.own);
    EXPECT_EQ(DateTimeText(converted), stamp.expected) << stamp.read;
    // The text comparison above gives a readable failure but could hide a tiny rounding
    // difference; this one does not.
    EXPECT_EQ(converted, value(stamp.expected)) << stamp.read;
    // Describes the latest convert() call, so it is read before the next stamp goes in.
    EXPECT_EQ(conversion.lastSkipped(), stamp.skipped) << stamp.read;
  }
}

// Each shift is the output offset minus the source offset: from -210 to 60 adds 270 minutes,
// taking 22:10 to 02:40 the next day. In the repeated autumn hour Paris starts at +120, so 02:30
// gives 00:30 UTC; once a stamp fails to advance, +60 applies and 02:30 gives 01:30. An equal
// stamp counts as not advancing, which is what hourly records rely on. In spring, 02:30 does not
// exist and is read at +60, giving 01:30, later than the 01:00 that 03:00 gives.
INSTANTIATE_TEST_SUITE_P(
    Toolkit, ConversionTest,
    ::testing::Values(ConversionCase{"fixed_to_utc",
                                     "UTC+01:00",
                                     0,
                                     {{"01/01/2022 10:00:00", {}, "01/01/2022 09:00:00"},
                                      {"01/01/2022 00:15:00", {}, "31/12/2021 23:15:00"}}},
                      ConversionCase{"half_hours_across_midnight",
                                     "UTC-03:30",
                                     60,
                                     {{"31/12/2021 22:10:00", {}, "01/01/2022 02:40:00"}}},
                      ConversionCase{"before_30_december_1899",
                                     "UTC",
                                     60,
                                     {{"29/12/1899 23:30:00", {}, "30/12/1899 00:30:00"}}},
                      ConversionCase{"no_stamp_zone_keeps_the_wall_clock",
                                     "",
                                     60,
                                     {{"01/01/2022 10:00:00", {}, "01/01/2022 10:00:00"},
                                      {"01/01/2022 10:00:00", 120, "01/01/2022 09:00:00"}}},
                      ConversionCase{"the_stamps_own_offset_first",
                                     "Europe/Paris",
                                     0,
                                     {{"15/07/2026 12:00:00", {}, "15/07/2026 10:00:00"},
                                      {"15/07/2026 12:00:00", 0, "15/07/2026 12:00:00"},
                                      {"15/07/2026 12:00:00", -300, "15/07/2026 17:00:00"}}},
                      ConversionCase{"summer_and_winter",
                                     "Europe/Paris",
                                     0,
                                     {{"15/07/2026 12:00:00", {}, "15/07/2026 10:00:00"},
                                      {"15/01/2026 12:00:00", {}, "15/01/2026 11:00:00"},
                                      {"16/07/2026 12:00:00", {}, "16/07/2026 10:00:00"}}},
                      ConversionCase{"autumn_repeated_hour_in_record_order",
                                     "Europe/Paris",
                                     0,
                                     {{"25/10/2026 01:45:00", {}, "24/10/2026 23:45:00"},
                                      {"25/10/2026 02:00:00", {}, "25/10/2026 00:00:00"},
                                      {"25/10/2026 02:30:00", {}, "25/10/2026 00:30:00"},
                                      {"25/10/2026 02:00:00", {}, "25/10/2026 01:00:00"},
                                      {"25/10/2026 02:30:00", {}, "25/10/2026 01:30:00"},
                                      {"25/10/2026 03:00:00", {}, "25/10/2026 02:00:00"}}},
                      ConversionCase{"hourly_records_repeat_the_same_stamp",
                                     "Europe/Paris",
                                     60,
                                     {{"25/10/2026 01:00:00", {}, "25/10/2026 00:00:00"},
                                      {"25/10/2026 02:00:00", {}, "25/10/2026 01:00:00"},
                                      {"25/10/2026 02:00:00", {}, "25/10/2026 02:00:00"},
                                      {"25/10/2026 03:00:00", {}, "25/10/2026 03:00:00"}}},
                      ConversionCase{"a_file_starting_in_the_repeated_hour_starts_in_summer",
                                     "Europe/Paris",
                                     60,
                                     {{"25/10/2026 02:15:00", {}, "25/10/2026 01:15:00"},
                                      {"25/10/2026 02:45:00", {}, "25/10/2026 01:45:00"}}},
                      ConversionCase{"spring_skipped_hour_read_with_the_winter_offset",
                                     "Europe/Paris",
                                     0,
                                     {{"29/03/2026 01:45:00", {}, "29/03/2026 00:45:00"},
                                      {"29/03/2026 02:30:00", {}, "29/03/2026 01:30:00", true},
                                      {"29/03/2026 03:00:00", {}, "29/03/2026 01:00:00"},
                                      {"29/03/2026 01:59:59", {}, "29/03/2026 00:59:59"},
                                      {"29/03/2026 03:00:00", {}, "29/03/2026 01:00:00"}}},
                      // The offset found for one stamp serves the next only while no change
                      // of the zone lies between them.
                      ConversionCase{"no_offset_kept_across_a_change",
                                     "Europe/Paris",
                                     0,
                                     {{"24/10/2026 12:00:00", {}, "24/10/2026 10:00:00"},
                                      {"26/10/2026 12:00:00", {}, "26/10/2026 11:00:00"},
                                      {"25/10/2026 03:00:00", {}, "25/10/2026 02:00:00"},
                                      {"25/10/2026 01:59:59", {}, "24/10/2026 23:59:59"},
                                      {"28/03/2026 23:00:00", {}, "28/03/2026 22:00:00"},
                                      {"29/03/2026 03:00:00", {}, "29/03/2026 01:00:00"}}},
                      ConversionCase{"southern_summer_in_january",
                                     "Australia/Sydney",
                                     600,
                                     {{"15/01/2026 12:00:00", {}, "15/01/2026 11:00:00"},
                                      {"15/07/2026 12:00:00", {}, "15/07/2026 12:00:00"}}}),
    test::RowName{});

// The stamps are built from parts because the text form used elsewhere stops at whole seconds.
TEST(StampZoneConversion, KeepsTheMilliseconds) {
  StampZoneConversion conversion(TimeZone::Fixed(60), 0);
  DateParts parts;
  parts.year = 2022;
  parts.month = 1;
  parts.day = 1;
  parts.hour = 10;
  parts.millisecond = 250;
  double stamp = 0, expected = 0;
  ASSERT_TRUE(EncodeDateTime(parts, stamp));
  // Only the hour changes, so both values share the same 250 milliseconds and an exact comparison
  // is fair.
  parts.hour = 9;
  ASSERT_TRUE(EncodeDateTime(parts, expected));
  EXPECT_EQ(conversion.convert(stamp), expected);
}

TEST(StampZoneConversion, ANewFileReadsTheRepeatedHourInSummerTimeAgain) {
  StampZoneConversion conversion(ReadTimeZone("Europe/Paris").zone, 0);
  conversion.beginFile();
  // Converted only for its effect on the converter: it places the file at 02:45 in the first,
  // summer pass of the hour.
  conversion.convert(value("25/10/2026 02:45:00"));
  // 02:15 after 02:45 goes backwards, so the second pass has begun and the winter offset applies:
  // 02:15 less 60 minutes is 01:15.
  EXPECT_EQ(DateTimeText(conversion.convert(value("25/10/2026 02:15:00"))), "25/10/2026 01:15:00");
  // Forgets the previous file's position. Without this call the same stamp would again be taken as
  // winter time.
  conversion.beginFile();
  // The same text now reads at the summer offset: 02:15 less 120 minutes is 00:15.
  EXPECT_EQ(DateTimeText(conversion.convert(value("25/10/2026 02:15:00"))), "25/10/2026 00:15:00");
}

}  // namespace
}  // namespace varek::toolkit
