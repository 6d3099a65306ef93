#pragma once
// Date-time values: a double count of days since 30/12/1899 00:00:00, the
// time of day as the fraction, in local wall-clock time as the files write
// it (no time zone, no daylight-saving shift). Shown and handed between
// layers as the 19-character text dd/mm/yyyy hh:mm:ss.

#include <string>

namespace varek::toolkit {

inline constexpr double kSecondInDays = 1.0 / 86400.0;

struct DateParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// False when the parts are not a calendar date and time of day
// (31 February, hour 24, year 0 ...).
bool EncodeDateTime(const DateParts& parts, double& value);
// Rounded to the millisecond.
DateParts DecodeDateTime(double value);

// dd/mm/yyyy hh:mm:ss.
std::string DateTimeText(double value);
// The French name of the day: "lundi" ... "dimanche".
std::string WeekdayName(double value);

}  // namespace varek::toolkit
