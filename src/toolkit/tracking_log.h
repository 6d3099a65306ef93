#pragma once
// The tracking log ("fenêtre de suivi"): the running account of what the
// system did. Every part of the system writes to it through AddTrackingLine;
// it only grows, or is cleared as a whole. Lines are Windows-1252 text.

#include <string>
#include <string_view>
#include <vector>

namespace varek::toolkit {

class TTrackingLog {
 public:
  // Appends the text as a new line, except when the log already holds two
  // lines or more and its last line equals the text: a run of identical
  // lines is kept once. Compares with the last line only.
  void AddTrackingLine(std::string_view text);
  void ClearTrackingLog() { lines_.clear(); }

  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace varek::toolkit
