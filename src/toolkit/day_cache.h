#pragma once
// The record loop's reading of normalised date texts (dd/mm/yyyy hh:mm:ss):
// NormalisedDateToValue (toolkit/date_parser.h) with the day of the last
// date kept, so that the calendar is worked out once per day.

#include <string_view>

namespace varek::toolkit {

// The day of the last date read, kept by the caller (one per file being
// read): the records of a file share their date by the thousand.
struct DayCache {
  char date[10] = {};
  bool known = false;
  double dayNumber = 0;
};
// NormalisedDateToValue through the cache: the same results.
bool NormalisedDateToValue(std::string_view text, double& value, DayCache& cache);

}  // namespace varek::toolkit
