/*
 * Checks the conversion between calendar parts and a double that counts days from 30/12/1899, with
 * the time of day as a fraction added to the day number. The tests encode parts to a value, then
 * compare the value with a known count, its text with the expected one, or its decoded parts with
 * those given. Where no figure is written out, snprintf, std::round or std::llround serves as the
 * reference. Negative values, midnight and half milliseconds get their own tests, because rounding
 * and the carry into the next day meet there. The tests share helpers but no state.
 */
#include "toolkit/date_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace varek::toolkit {
namespace {

DateParts parts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                int millisecond = 0) {
  DateParts p;
  p.year = year;
  p.month = month;
  p.day = day;
  p.hour = hour;
  p.minute = minute;
  p.second = second;
  p.millisecond = millisecond;
  return p;
}

// Starts from -12345 so that a refused date stands out in the caller's comparison; the failed
// EXPECT_TRUE does not stop the test.
double encode(const DateParts& p) {
  double value = -12345;
  EXPECT_TRUE(EncodeDateTime(p, value));
  return value;
}

void expectSameParts(const DateParts& expected, const DateParts& actual) {
  EXPECT_EQ(expected.year, actual.year);
  EXPECT_EQ(expected.month, actual.month);
  EXPECT_EQ(expected.day, actual.day);
  EXPECT_EQ(expected.hour, actual.hour);
  EXPECT_EQ(expected.minute, actual.minute);
  EXPECT_EQ(expected.second, actual.second);
  EXPECT_EQ(expected.millisecond, actual.millisecond);
}

TEST(DateValue, DayZeroIsSaturdayThirtiethOfDecember1899AtMidnight) {
  EXPECT_EQ(DateTimeText(0), "30/12/1899 00:00:00");
  EXPECT_EQ(WeekdayName(0), "samedi");
  EXPECT_EQ(encode(parts(1899, 12, 30)), 0);
  EXPECT_EQ(DateTimeText(2), "01/01/1900 00:00:00");
}

TEST(DateValue, KnownDatesHaveTheirDayCounts) {
  // 1 January 1900 is day 2, so 1 February is 33 and 28 more days give 61; a 29 February would
  // make it 62.
  EXPECT_EQ(encode(parts(1900, 3, 1)), 61);  // 1900 is not a leap year
  EXPECT_EQ(encode(parts(2000, 2, 29)), 36585);
  EXPECT_EQ(encode(parts(2022, 1, 1, 12)), 44562.5);
  EXPECT_EQ(DateTimeText(44562.5), "01/01/2022 12:00:00");
  EXPECT_EQ(DateTimeText(encode(parts(2022, 3, 12, 1, 15, 30))), "12/03/2022 01:15:30");
}

TEST(DateValue, WeekdayNamesRunFromMondayToSunday) {
  // One second before midnight: a weekday taken from the nearest day instead of the day begun
  // would already read "mardi".
  const double monday = encode(parts(2022, 1, 3, 23, 59, 59));
  const char* expected[] = {"lundi",    "mardi",  "mercredi", "jeudi",
                            "vendredi", "samedi", "dimanche"};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(WeekdayName(monday + i), expected[i]);
  }
  EXPECT_EQ(WeekdayName(encode(parts(2000, 2, 29))), "mardi");
  // In C++ the remainder of a negative number is not positive, so a weekday worked out with % has
  // to be brought back into range here.
  EXPECT_EQ(WeekdayName(-1), "vendredi");
}

TEST(DateValue, RejectsWhatIsNotACalendarDateAndTime) {
  struct Case {
    const char* name;
    DateParts parts;
  };
  const Case cases[] = {
      {"31 February", parts(2022, 2, 31)},
      {"29 February 2023", parts(2023, 2, 29)},
      {"29 February 1900", parts(1900, 2, 29)},
      {"31 April", parts(2022, 4, 31)},
      {"day 0", parts(2022, 4, 0)},
      {"month 13", parts(2022, 13, 1)},
      {"year 0", parts(0, 1, 1)},
      {"hour 24", parts(2022, 1, 1, 24)},
      {"minute 60", parts(2022, 1, 1, 0, 60)},
      {"second 60", parts(2022, 1, 1, 0, 0, 60)},
      {"millisecond 1000", parts(2022, 1, 1, 0, 0, 0, 1000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double value = 7;
    EXPECT_FALSE(EncodeDateTime(c.parts, value));
    // A refused date leaves the output as it was, so the caller's earlier value survives.
    EXPECT_EQ(value, 7);
  }
  double value = 0;
  // The last millisecond of a leap day is still accepted, and 2000, divisible by 400, has the 29
  // February that 1900 lacks.
  EXPECT_TRUE(EncodeDateTime(parts(2024, 2, 29, 23, 59, 59, 999), value));
  EXPECT_TRUE(EncodeDateTime(parts(2000, 2, 29), value));
}

TEST(DateValue, EncodeThenDecodeGivesThePartsBack) {
  // Every 37 hours 13 minutes 7.250 seconds over two centuries, leap days included.
  const DateParts start = parts(1899, 12, 30);
  const double step = (37 * 3600 + 13 * 60 + 7.25) / 86400.0;
  double value = encode(start);
  // A step is about 1.55 days, so the loop covers some 77500 days; the running sum gathers
  // rounding error on the way.
  for (int i = 0; i < 50000; ++i, value += step) {
    const DateParts decoded = DecodeDateTime(value);
    double again = 0;
    ASSERT_TRUE(EncodeDateTime(decoded, again)) << value;
    // Decoding rounds to the millisecond and may move the value by half of one; 0.6 ms leaves a
    // margin for double arithmetic.
    ASSERT_NEAR(again, value, 0.6 / 86'400'000) << value;
    expectSameParts(decoded, DecodeDateTime(again));
  }
  expectSameParts(parts(2024, 2, 29, 13, 5, 7, 125),
                  DecodeDateTime(encode(parts(2024, 2, 29, 13, 5, 7, 125))));
}

TEST(DateValue, DecodingRoundsToTheMillisecondSoSumsOfStepsReadExactly) {
  double value = encode(parts(2022, 1, 1));
  // 15/1440 has no exact binary form, so the sum may end just below 44563, where cutting instead
  // of rounding would show 23:59:59.
  for (int i = 0; i < 96; ++i) value += 15.0 / 1440.0;  // a day of quarter hours
  EXPECT_EQ(DateTimeText(value), "02/01/2022 00:00:00");
  EXPECT_EQ(DateTimeText(44562.0 + 1.0 / 3.0), "01/01/2022 08:00:00");
  // 1e-9 day is about 0.09 ms, so this value rounds up to a full 86400000 ms and has to carry into
  // the next day.
  EXPECT_EQ(DateTimeText(44562.999999999), "02/01/2022 00:00:00");
  // Milliseconds are dropped, not rounded into the seconds.
  EXPECT_EQ(DateTimeText(encode(parts(2022, 1, 1, 10, 0, 59, 900))), "01/01/2022 10:00:59");
}

TEST(DateValue, BeforeDayZeroTheValueIsTheDayNumberPlusTheFraction) {
  // The day is the floor: -0.75 is day -1 plus 0.25, hence 06:00 on the 29th. Taking the fraction
  // without its sign would give 18:00.
  EXPECT_EQ(DateTimeText(-0.75), "29/12/1899 06:00:00");
  EXPECT_EQ(encode(parts(1899, 12, 29, 6)), -0.75);
  EXPECT_EQ(DateTimeText(-1.25), "28/12/1899 18:00:00");
  EXPECT_EQ(DateTimeText(-1.0 / 24), "29/12/1899 23:00:00");
  // The floor is day -1 with a fraction just under 1, which rounds up to midnight and carries back
  // to day 0.
  EXPECT_EQ(DateTimeText(-1e-12), "30/12/1899 00:00:00");
  EXPECT_LT(encode(parts(1899, 12, 29)), encode(parts(1899, 12, 29, 5)));
  expectSameParts(parts(1800, 7, 14, 18, 30, 0),
                  DecodeDateTime(encode(parts(1800, 7, 14, 18, 30))));
}

TEST(DateValue, StepsAcrossDayZeroKeepTheOrderOfTheDates) {
  // Every 7 hours 13 minutes from 01/12/1899 to past 01/02/1900.
  const double step = (7 * 60 + 13) / 1440.0;
  const double start = encode(parts(1899, 12, 1));
  double previous = start - step;
  for (int i = 0; i < 200; ++i) {
    // Multiplying from the start keeps rounding error from building up over the steps.
    const double value = start + i * step;
    ASSERT_GT(value, previous);
    double again = 0;
    ASSERT_TRUE(EncodeDateTime(DecodeDateTime(value), again)) << value;
    ASSERT_NEAR(again, value, 0.6 / 86'400'000) << value;
    previous = value;
  }
  // 96 steps of 433 minutes are 41568 minutes, or 28 days and 20:48 after 1 December; the next
  // step passes midnight into day 0.
  EXPECT_EQ(DateTimeText(start + 96 * step), "29/12/1899 20:48:00");
  EXPECT_EQ(DateTimeText(start + 97 * step), "30/12/1899 04:01:00");
}

// The text as the "%02d/%02d/%04d %02d:%02d:%02d" format writes the parts.
std::string FormattedText(double value) {
  const DateParts p = DecodeDateTime(value);
  // The usual text takes 19 characters; the spare room holds a year of five digits, as after
  // 31/12/9999.
  char text[40];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", p.day, p.month, p.year, p.hour,
                p.minute, p.second);
  return text;
}

TEST(DateValue, DateTimeTextWritesTheDigitsOfTheFormat) {
  const struct {
    const char* name;
    double value;
  } cases[] = {
      {"year 1", encode(parts(1, 1, 1, 0, 0, 1))},
      {"year 999", encode(parts(999, 12, 31, 23, 59, 59))},
      {"year 1000", encode(parts(1000, 1, 1, 9, 5, 7))},
      {"year 9999", encode(parts(9999, 12, 31, 23, 59, 59, 400))},
      {"after year 9999", encode(parts(9999, 12, 31)) + 1},
      {"before year 1", encode(parts(1, 1, 1)) - 400},
      {"day 0", 0},
      {"before day 0", -0.75},
      {"last millisecond", 45000.9999996},
  };
  for (const auto& c : cases) EXPECT_EQ(DateTimeText(c.value), FormattedText(c.value)) << c.name;
  // A fine grid of odd steps across some years.
  const double step = 1.0 / 86400 * 37.123;
  // Each pass moves on by 997 steps, about 10.28 hours, so the time of day keeps changing while
  // the dates cross from 2023 into 2024.
  for (double value = encode(parts(2023, 12, 31)); value < 45300; value += step * 997)
    ASSERT_EQ(DateTimeText(value), FormattedText(value)) << value;
}

TEST(DateValue, TimeOfDaySecondChangesWithTheTimeOfDayText) {
  const double step = 0.000123 / 86400;  // durations, a little more than a tenth of a millisecond
  std::string previousText = TimeOfDayText(0);
  int previousSecond = TimeOfDaySecond(0);
  EXPECT_EQ(previousSecond, 0);
  // Runs from about 86396.1 s to 86400.9 s, so it crosses several seconds and the end of the day,
  // where both results start again from zero.
  for (double value = 0.99999 - 3.0 / 86400; value < 1.00001; value += step) {
    const std::string text = TimeOfDayText(value);
    const int second = TimeOfDaySecond(value);
    // Comparing the two equalities checks both directions: the text may not change within a
    // second, nor stay the same when the second changes.
    ASSERT_EQ(text == previousText, second == previousSecond) << value;
    previousText = text;
    previousSecond = second;
  }
  EXPECT_EQ(TimeOfDaySecond(2 + 3725.0 / 86400), 3725);  // whole days dropped
}

TEST(DateValue, WallClockTimesIgnoreDaylightSavingShifts) {
  // 02:30 on 27/03/2022 does not exist in Paris time; a logger may still write it.
  const double value = encode(parts(2022, 3, 27, 2, 30));
  EXPECT_EQ(DateTimeText(value), "27/03/2022 02:30:00");
  EXPECT_NEAR(encode(parts(2022, 3, 27, 3, 30)) - value, 1.0 / 24, 1e-9);
}

TEST(DateValue, RoundHalfAwayGivesWhatStdRoundGives) {
  struct Case {
    const char* name;
    double value;
  };
  // 0.49999999999999994 + 0.5 gives 1.0 in doubles, so rounding by floor(x + 0.5) would return 1
  // instead of 0.
  const Case cases[] = {
      {"half up", 2.5},
      {"half down, negative", -2.5},
      {"just below a half", 0.49999999999999994},
      {"just below a half, negative", -0.49999999999999994},
      {"just above a half", 0.5000000000000001},
      {"a half above a large odd number", 4503599627370495.5},
      {"zero", 0.0},
      {"negative zero", -0.0},
      {"small negative", -0.3},
      {"a stamp in milliseconds", 45292.000011574 / (1.0 / 86400000.0)},
      {"whole beyond 2^52", 9007199254740993.0},
      {"infinite", INFINITY},
  };
  for (const Case& c : cases) {
    const double expected = std::round(c.value);
    const double actual = RoundHalfAway(c.value);
    EXPECT_EQ(actual, expected) << c.name;
    // -0.0 equals 0.0 under ==, so the sign that -0.3 must keep when it rounds to zero needs its
    // own check.
    EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << c.name;
  }
  // NaN is unequal to itself, so it cannot go through the table's EXPECT_EQ.
  EXPECT_TRUE(std::isnan(RoundHalfAway(NAN)));
}

TEST(DateValue, MillisecondOfDayRoundsAsLlroundAroundHalfMilliseconds) {
  // The values on both sides of the half milliseconds, as close as doubles go.
  const auto reference = [](double value, double& dayNumber) {
    dayNumber = std::floor(value);
    long long millis = std::llround((value - dayNumber) * 86400000.0);
    // 86399999.5 ms rounds to 86400000, which is no millisecond of this day: it becomes 0 of the
    // next one.
    if (millis >= 86400000) {
      millis -= 86400000;
      dayNumber += 1;
    }
    return millis;
  };
  struct Case {
    const char* name;
    double value;
  };
  const Case cases[] = {
      {"a second and a half millisecond", 44000 + 1000.5 / 86400000.0},
      {"noon and a half millisecond", 44000.5 + 0.5 / 86400000.0},
      {"the day's last half millisecond", 44000 + 86399999.5 / 86400000.0},
      {"before day 0", -2.25 + 0.5 / 86400000.0},
  };
  for (const Case& c : cases) {
    double value = c.value;
    // Near 44000 neighbouring doubles are about 0.0006 ms apart. Starting 8 below and visiting 16
    // puts values on both sides of the half, the case itself at i = 8.
    for (int i = 0; i < 8; ++i) value = std::nextafter(value, -INFINITY);
    for (int i = 0; i < 16; ++i, value = std::nextafter(value, INFINITY)) {
      double day = 0, expectedDay = 0;
      EXPECT_EQ(MillisecondOfDay(value, day), reference(value, expectedDay)) << c.name << " " << i;
      EXPECT_EQ(day, expectedDay) << c.name << " " << i;
    }
  }
}

}  // namespace
}  // namespace varek::toolkit
