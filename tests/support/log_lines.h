#pragma once
// A tracking log's lines converted to UTF-8, to compare with the texts of
// the tests.

#include <string>
#include <vector>

#include "toolkit/cp1252.h"
#include "toolkit/tracking_log.h"

namespace varek::test {

inline std::vector<std::string> Utf8LogLines(const toolkit::TTrackingLog& log) {
  std::vector<std::string> lines;
  for (const std::string& line : log.lines()) lines.push_back(toolkit::toUtf8(line));
  return lines;
}

}  // namespace varek::test
