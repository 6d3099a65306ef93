#pragma once
// The record loop's reading of normalised date texts (dd/mm/yyyy hh:mm:ss):
// NormalisedDateToValue (toolkit/date_parser.h) with the day of the last
// date kept, so that the calendar is worked out once per day, and the time
// of day taken from a table, so that no record costs a division.

#include <string_view>

namespace varek::toolkit {

// The fraction of a day of each whole second of a day, 0 to 86 399, as the
// calendar counts it: ((h * 60 + m) * 60 + s) / 86400.0. Made once, shared.
const double* SecondsInDays();
inline constexpr int kSecondsPerDay = 86400;

// The day of the last date read, kept by the caller (one per file being
// read): the records of a file share their date by the thousand.
struct DayCache {
  char date[10] = {};
  bool known = false;
  double dayNumber = 0;
  const double* secondsInDays = SecondsInDays();
};
// NormalisedDateToValue through the cache: the same results.
bool NormalisedDateToValue(std::string_view text, double& value, DayCache& cache);

}  // namespace varek::toolkit
