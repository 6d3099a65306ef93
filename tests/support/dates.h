#pragma once
// A calendar date and time as a date-time value (days since 30/12/1899),
// day first as the program writes dates; fails the test when it is none.

#include <gtest/gtest.h>

#include "toolkit/date_value.h"

namespace varek::test {

inline double DateAt(int day, int month, int year, int hour = 0, int minute = 0, int second = 0) {
  toolkit::DateParts parts;
  parts.day = day;
  parts.month = month;
  parts.year = year;
  parts.hour = hour;
  parts.minute = minute;
  parts.second = second;
  parts.millisecond = 0;
  double value = 0;
  EXPECT_TRUE(toolkit::EncodeDateTime(parts, value));
  return value;
}

}  // namespace varek::test
