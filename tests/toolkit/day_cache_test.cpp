#include "toolkit/day_cache.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "toolkit/date_value.h"

namespace varek::toolkit {
namespace {

std::string stampText(const DateParts& parts) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", parts.day, parts.month,
                parts.year, parts.hour, parts.minute, parts.second);
  return text;
}

// Every second of days at the calendar's edges (a leap day, year ends, the
// days around the origin, the last day) reads through the cache and its
// table of seconds bit for bit as the calendar's own conversion gives it.
TEST(DayCache, EverySecondOfADayReadsAsTheCalendarCountsIt) {
  const DateParts days[] = {
      {.year = 2024, .month = 2, .day = 29},  {.year = 2023, .month = 12, .day = 31},
      {.year = 2024, .month = 1, .day = 1},   {.year = 1899, .month = 12, .day = 29},
      {.year = 1899, .month = 12, .day = 30}, {.year = 9999, .month = 12, .day = 31}};
  DayCache cache;
  for (DateParts parts : days) {
    for (int second = 0; second < kSecondsPerDay; ++second) {
      parts.hour = second / 3600;
      parts.minute = second / 60 % 60;
      parts.second = second % 60;
      double expected = 0, value = -1;
      ASSERT_TRUE(EncodeDateTime(parts, expected));
      const std::string text = stampText(parts);
      ASSERT_TRUE(NormalisedDateToValue(text, value, cache)) << text;
      ASSERT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << text;
    }
  }
}

TEST(DayCache, DatesAndTimesOutsideTheCalendarAreNotRead) {
  DayCache cache;
  for (const char* text : {"29/02/2023 00:00:00", "29/02/1900 12:00:00", "31/04/2024 12:00:00",
                           "00/01/2024 12:00:00", "01/13/2024 12:00:00", "01/01/2024 24:00:00",
                           "01/01/2024 23:60:00", "01/01/2024 23:59:60", "01/01/2024 1:00:00"}) {
    double value = 0;
    EXPECT_FALSE(NormalisedDateToValue(text, value, cache)) << text;
  }
}

}  // namespace
}  // namespace varek::toolkit
