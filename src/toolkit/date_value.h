#pragma once
// Date-time values: a double count of days since 30/12/1899 00:00:00, the
// time of day as the fraction, in local wall-clock time as the files write
// it (no time zone, no daylight-saving shift). Shown and handed between
// layers as the 19-character text dd/mm/yyyy hh:mm:ss.

#include <cmath>
#include <string>

namespace varek::toolkit {

inline constexpr double kSecondInDays = 1.0 / 86400.0;

struct DateParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// Pure calendar arithmetic (proleptic Gregorian calendar, years 1 to 9999).
// False, and value untouched, when the parts are not a calendar date and
// time of day (31 February, hour 24, year 0 ...). The value is the day
// number plus the fraction of the day, before day 0 too (-0.75 is
// 29/12/1899 06:00), so that adding a step or comparing values keeps the
// order of the dates across 30/12/1899.
bool EncodeDateTime(const DateParts& parts, double& value);
// The inverse of EncodeDateTime, the time of day rounded to the millisecond
// (so 0.99999999 is the next midnight, not 23:59:59).
DateParts DecodeDateTime(double value);
// The millisecond of the value's day (0 to 86 399 999), and that day in
// `dayNumber`: the one whose midnight lies at or before the value, also
// before day 0 (-0.75 is 29/12/1899 06:00), as DecodeDateTime counts them.
long long MillisecondOfDay(double value, double& dayNumber);

// std::round's result (halves away from zero, the sign of a zero kept)
// without its library call: the grid and the result lines round every
// stamp. The rest after truncation is exact, so no half is misjudged.
inline double RoundHalfAway(double value) {
  if (!(std::fabs(value) < 0x1p52)) return std::round(value);  // whole already, or NaN
  const double whole = std::trunc(value);
  const double rest = value - whole;
  if (rest >= 0.5) return whole + 1;
  if (rest <= -0.5) return whole - 1;
  return whole;
}

// dd/mm/yyyy hh:mm:ss, milliseconds dropped; midnight is written " 00:00:00".
std::string DateTimeText(double value);
// The same text appended to `out`: no text of its own per stamp.
void AppendDateTimeText(std::string& out, double value);
// hh:mm:ss of the value's time of day: whole days are dropped, so it also
// writes durations below a day.
std::string TimeOfDayText(double value);
// The second of the day (0 to 86 399) that TimeOfDayText writes: two values
// of the same second have the same text.
int TimeOfDaySecond(double value);
// The French name of the day: "dimanche", "lundi" ... "samedi" (day 0,
// 30/12/1899, is a "samedi").
std::string WeekdayName(double value);

}  // namespace varek::toolkit
