/*
 * Reads fixed-width date texts, doing the calendar work only when the ten date characters differ
 * from the cached ones. The shape is checked first, then the day comes from the caller's cache or
 * EncodeDateTime, and the time of day from a shared table. A refused text leaves value untouched.
 */
#include "toolkit/day_cache.h"

#include <cstring>
#include <vector>

#include "toolkit/date_value.h"

namespace varek::toolkit {

const double* SecondsInDays() {
  static const std::vector<double> table = [] {
    std::vector<double> days(kSecondsPerDay);
    for (int second = 0; second < kSecondsPerDay; ++second) {
      const int hour = second / 3600, minute = second / 60 % 60;
      // Same expression as in EncodeDateTime, so both give the same double.
      days[static_cast<size_t>(second)] = ((hour * 60.0 + minute) * 60.0 + second % 60) / 86400.0;
    }
    return days;
  }();
  return table.data();
}

bool NormalisedDateToValue(std::string_view text, double& value, DayCache& cache) {
  if (text.size() != 19) return false;
  constexpr std::string_view kShape = "dd/dd/dddd dd:dd:dd";
  for (size_t i = 0; i < kShape.size(); ++i) {
    const char c = text[i];
    if (kShape[i] == 'd' ? (c < '0' || c > '9') : c != kShape[i]) return false;
  }
  const auto number = [&](size_t at, size_t digits) {
    int n = 0;
    for (size_t i = at; i < at + digits; ++i) n = n * 10 + (text[i] - '0');
    return n;
  };
  if (!cache.known || std::memcmp(cache.date, text.data(), sizeof cache.date) != 0) {
    DateParts midnight;
    midnight.day = number(0, 2);
    midnight.month = number(3, 2);
    midnight.year = number(6, 4);
    double day = 0;
    // Leaves before the cache is written, so an impossible date keeps the previous day usable.
    if (!EncodeDateTime(midnight, day)) return false;
    std::memcpy(cache.date, text.data(), sizeof cache.date);
    cache.dayNumber = day;
    cache.known = true;
  }
  const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
  // These bounds also keep the table index at 86 399 or below.
  if (hour > 23 || minute > 59 || second > 59) return false;
  // As EncodeDateTime counts.
  value = cache.dayNumber + cache.secondsInDays[(hour * 60 + minute) * 60 + second];
  return true;
}

}  // namespace varek::toolkit
