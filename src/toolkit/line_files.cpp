/*
 * Reads and rewrites small text files by line number and words a duration. Both line functions
 * load the whole file and cut it with SplitLines; the writers send the full text back through
 * WriteWholeFileThroughLinks, replacing the former contents.
 */
#include "toolkit/line_files.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/question_box.h"
#include "toolkit/native_files.h"
#include "toolkit/toolkit_texts.h"

namespace varek::toolkit {

std::string ReadFileLine(std::string_view fileName, int n) {
  std::string bytes;
  if (n < 1 || !ReadWholeFile(fileName, bytes)) return {};
  std::vector<std::string> lines = SplitLines(bytes);
  if (static_cast<size_t>(n) > lines.size()) return {};
  return std::move(lines[n - 1]);
}

bool WriteFileLine(std::string_view text, std::string_view fileName, int n,
                   platform::QuestionBox& messages) {
  std::vector<std::string> lines;
  std::string bytes;
  if (ReadWholeFile(fileName, bytes)) lines = SplitLines(bytes);
  lines.resize(kMaxFileLines);
  if (n > kMaxFileLines)
    platform::showMessage(messages, platform::QuestionId::FileLineBeyondLimit,
                          Text(toolkit_texts::kLineBeyondLimit, kMaxFileLines));
  else if (n >= 1)
    lines[n - 1] = text;
  return WriteWholeFileThroughLinks(fileName, JoinLinesCrLf(lines));
}

bool WriteTextFile(std::string_view text, std::string_view fileName) {
  return WriteWholeFileThroughLinks(fileName, std::string(text) + "\r\n");
}

namespace {

constexpr long long kMillisecondsPerDay = 24LL * 3600 * 1000;

}  // namespace

std::string DurationText(double days) {
  // Whole milliseconds first, so that a minute computed as 59.9999... s
  // still reads as a minute, in the branch and in the time of day alike.
  if (!std::isfinite(days) || std::fabs(days) * kMillisecondsPerDay > 9e18) return "---";
  // 59.9999 s is 59999.9 ms, rounds to 60000 and reads " 1 mn 0 s ".
  const long long milliseconds = std::llround(days * kMillisecondsPerDay);
  const long long timeOfDay =
      (milliseconds < 0 ? -milliseconds : milliseconds) % kMillisecondsPerDay;
  // The fields of hh:mm:ss without their leading "0": "05" is "5", "00" is "0".
  const long long totalSeconds = timeOfDay / 1000;
  const std::string hours = std::to_string(totalSeconds / 3600);
  const std::string minutes = std::to_string(totalSeconds / 60 % 60);
  const std::string seconds = std::to_string(totalSeconds % 60);
  // The branch goes by the full length while the fields hold the time of day: one day and 5 s is
  // 86405 s, so it reads " 0 h 0 mn 5 s ".
  const double durationSeconds = static_cast<double>(milliseconds) / 1000;
  if (durationSeconds < 60) return " " + seconds + " s";
  if (durationSeconds < 3600) return " " + minutes + " mn " + seconds + " s ";
  return " " + hours + " h " + minutes + " mn " + seconds + " s ";
}

}  // namespace varek::toolkit
