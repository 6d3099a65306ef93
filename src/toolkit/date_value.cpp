/*
 * Turns calendar fields into a double counting days from kOrigin, and turns such doubles back into
 * fields, text and weekday names. Each reading passes through MillisecondOfDay, which splits off
 * the day and rounds the rest before any field is cut, so text, seconds and weekday agree on the
 * day of a value close to midnight. Nothing is kept between calls.
 */
#include "toolkit/date_value.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace varek::toolkit {
namespace {

using std::chrono::day;
using std::chrono::days;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

constexpr long long kMillisecondsPerDay = 86'400'000;
constexpr sys_days kOrigin = sys_days{year{1899} / 12 / 30};

// Day 0 (30/12/1899) was a Saturday.
constexpr const char* kWeekdays[7] = {"samedi",   "dimanche", "lundi",   "mardi",
                                      "mercredi", "jeudi",    "vendredi"};

// Writes `value` (0 to 10^digits - 1) as `digits` digits, zeros first.
char* PutDigits(char* out, int value, int digits) {
  // Filled from the right: 7 on two digits puts '7' last, then the remaining 0 gives the leading
  // '0'.
  for (int k = digits - 1; k >= 0; --k) {
    out[k] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return out + digits;
}

}  // namespace

bool EncodeDateTime(const DateParts& parts, double& value) {
  if (parts.year < 1 || parts.year > 9999) return false;
  if (parts.month < 1 || parts.month > 12 || parts.day < 1 || parts.day > 31) return false;
  if (parts.hour < 0 || parts.hour > 23 || parts.minute < 0 || parts.minute > 59) return false;
  if (parts.second < 0 || parts.second > 59) return false;
  if (parts.millisecond < 0 || parts.millisecond > 999) return false;
  // The range checks come first because a negative month or day would wrap in these unsigned
  // casts.
  const year_month_day date{year{parts.year}, month{static_cast<unsigned>(parts.month)},
                            day{static_cast<unsigned>(parts.day)}};
  // Catches days that pass the 1 to 31 check but are missing from their month, such as 30
  // February.
  if (!date.ok()) return false;
  const double dayNumber = static_cast<double>((sys_days{date} - kOrigin).count());
  const double timeOfDay =
      ((parts.hour * 60.0 + parts.minute) * 60.0 + parts.second + parts.millisecond / 1000.0) /
      86400.0;
  value = dayNumber + timeOfDay;
  return true;
}

long long MillisecondOfDay(double value, double& dayNumber) {
  // Floor, not truncation, keeps the fraction non-negative before day 0: -1.25 gives day -2 and
  // 0.75, thus 64 800 000 ms.
  dayNumber = std::floor(value);
  const double scaled = (value - dayNumber) * kMillisecondsPerDay;
  // A tiny negative value such as -1e-20 floors to -1 and leaves 1.0 after the subtraction, so the
  // product can be a whole day even before rounding; the carry below covers that too.
  long long millis = std::fabs(scaled) < 0x1p52 ? static_cast<long long>(RoundHalfAway(scaled))
                                                : std::llround(scaled);
  if (millis >= kMillisecondsPerDay) {  // 23:59:59.9996 rounds to the next midnight
    millis -= kMillisecondsPerDay;
    dayNumber += 1;
  }
  return millis;
}

DateParts DecodeDateTime(double value) {
  double dayNumber = 0;
  const long long millis = MillisecondOfDay(value, dayNumber);
  const year_month_day date{kOrigin + days{static_cast<long long>(dayNumber)}};
  DateParts parts;
  parts.year = static_cast<int>(date.year());
  parts.month = static_cast<int>(static_cast<unsigned>(date.month()));
  parts.day = static_cast<int>(static_cast<unsigned>(date.day()));
  parts.millisecond = static_cast<int>(millis % 1000);
  // 45 296 789 ms leaves 789 ms and 45 296 s, hence 12:34:56; the hour needs no modulo because
  // millis stays below one day.
  const long long seconds = millis / 1000;
  parts.second = static_cast<int>(seconds % 60);
  parts.minute = static_cast<int>(seconds / 60 % 60);
  parts.hour = static_cast<int>(seconds / 3600);
  return parts;
}

void AppendDateTimeText(std::string& out, double value) {
  const DateParts parts = DecodeDateTime(value);
  // The usual years written digit by digit, without the cost of a format.
  if (parts.year >= 0 && parts.year <= 9999) {
    // Exactly the 19 characters, without a terminating zero, hence the append by length.
    char text[19];
    char* at = PutDigits(text, parts.day, 2);
    *at++ = '/';
    at = PutDigits(at, parts.month, 2);
    *at++ = '/';
    at = PutDigits(at, parts.year, 4);
    *at++ = ' ';
    at = PutDigits(at, parts.hour, 2);
    *at++ = ':';
    at = PutDigits(at, parts.minute, 2);
    *at++ = ':';
    PutDigits(at, parts.second, 2);
    out.append(text, sizeof text);
    return;
  }
  char text[40];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", parts.day, parts.month,
                parts.year, parts.hour, parts.minute, parts.second);
  out += text;
}

std::string DateTimeText(double value) {
  std::string text;
  AppendDateTimeText(text, value);
  return text;
}

std::string TimeOfDayText(double value) {
  return DateTimeText(value).substr(11);
}

int TimeOfDaySecond(double value) {
  double dayNumber = 0;
  return static_cast<int>(MillisecondOfDay(value, dayNumber) / 1000);
}

std::string WeekdayName(double value) {
  const DateParts parts = DecodeDateTime(value);
  const year_month_day date{year{parts.year}, month{static_cast<unsigned>(parts.month)},
                            day{static_cast<unsigned>(parts.day)}};
  const long long dayNumber = (sys_days{date} - kOrigin).count();
  // The % keeps the sign of a negative day number, so 7 is added: day -1 gives -1, then 6,
  // "vendredi".
  return kWeekdays[((dayNumber % 7) + 7) % 7];
}

}  // namespace varek::toolkit
