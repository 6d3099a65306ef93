/*
 * Checks the helpers that read or write one numbered line of a file, write a one-line file and put
 * a duration into words. The write tests compare the raw bytes on disk, through fileBytes, with
 * the sixty CR LF lines that sixtyLines builds, so padding and line ends are checked along with
 * the text. A ScriptedQuestionBox goes into each WriteFileLine call and shows afterwards whether
 * the user was asked anything.
 */
#include "toolkit/line_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_ports.h"
#include "support/scripted_question_box.h"
#include "toolkit/cp1252.h"
#include "toolkit/native_files.h"

namespace varek::toolkit {
namespace {

using Lines = std::vector<std::string>;

std::string fileBytes(const std::string& internalPath) {
  std::string bytes;
  // A file that cannot be read fails the test here, with its name, instead of passing for an empty
  // one.
  EXPECT_TRUE(ReadWholeFile(internalPath, bytes)) << internalPath;
  return bytes;
}

// Sixty CR LF lines, empty but for the ones given (line number, text).
std::string sixtyLines(const std::vector<std::pair<int, std::string>>& filled) {
  Lines lines(kMaxFileLines);
  for (const auto& [n, text] : filled) lines[n - 1] = text;
  return JoinLinesCrLf(lines);
}

// --- ReadFileLine ---------------------------------------------------------------------

TEST(ReadFileLine, ReadsEveryKindOfLineEnd) {
  test::TempHome home;
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {{"crlf", "un\r\ndeux\r\n\r\nquatre\r\n"},
                        {"lf", "un\ndeux\n\nquatre\n"},
                        {"cr", "un\rdeux\r\rquatre\r"},
                        {"mixed_without_last_end", "un\r\ndeux\n\rquatre"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = home.writeFile(std::string(c.name) + ".txt", c.bytes);
    EXPECT_EQ(ReadFileLine(file, 1), "un");
    EXPECT_EQ(ReadFileLine(file, 2), "deux");
    EXPECT_EQ(ReadFileLine(file, 3), "");
    EXPECT_EQ(ReadFileLine(file, 4), "quatre");
    EXPECT_EQ(ReadFileLine(file, 5), "");
  }
}

// A line past the end, a number below 1 and a missing file all give the same empty text as a blank
// line, so a caller cannot tell them apart from the result.
TEST(ReadFileLine, GivesEmptyBeyondTheEndOrWithoutAFile) {
  test::TempHome home;
  const std::string five = home.writeFile("five.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n");
  const std::string seven = home.writeFile("seven.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
  EXPECT_EQ(ReadFileLine(five, 7), "");
  EXPECT_EQ(ReadFileLine(seven, 7), "7");
  EXPECT_EQ(ReadFileLine(seven, 0), "");
  EXPECT_EQ(ReadFileLine(seven, -1), "");
  EXPECT_EQ(ReadFileLine(home.text() + "missing.txt", 1), "");
}

// --- WriteFileLine --------------------------------------------------------------------

TEST(WriteFileLine, CreatesASixtyLineFile) {
  test::TempHome home;
  test::ScriptedQuestionBox box;
  const std::string file = home.text() + "settings.prm";
  EXPECT_TRUE(WriteFileLine("c:\\x.dsc", file, 3, box));
  EXPECT_EQ(fileBytes(file), sixtyLines({{3, "c:\\x.dsc"}}));
  EXPECT_EQ(ReadFileLine(file, 3), "c:\\x.dsc");
  EXPECT_TRUE(box.asked().empty());
}

TEST(WriteFileLine, KeepsTheOtherLinesAndRewritesThemWithCrLf) {
  test::TempHome home;
  test::ScriptedQuestionBox box;
  const std::string file = home.writeFile("settings.prm", "a\nb\nc");
  EXPECT_TRUE(WriteFileLine("B", file, 2, box));
  EXPECT_TRUE(WriteFileLine("last", file, 60, box));
  EXPECT_EQ(fileBytes(file), sixtyLines({{1, "a"}, {2, "B"}, {3, "c"}, {60, "last"}}));
}

TEST(WriteFileLine, DropsLinesBeyondSixty) {
  test::TempHome home;
  test::ScriptedQuestionBox box;
  std::string bytes;
  // Each line holds its own number, so a line that moved would show.
  for (int i = 1; i <= 70; ++i) bytes += std::to_string(i) + "\r\n";
  const std::string file = home.writeFile("long.prm", bytes);
  EXPECT_TRUE(WriteFileLine("x", file, 1, box));
  EXPECT_EQ(ReadFileLine(file, 60), "60");
  EXPECT_EQ(ReadFileLine(file, 61), "");
  EXPECT_EQ(ReadFileLine(file, 1), "x");
}

TEST(WriteFileLine, ALineAboveSixtyIsShownAndNotStored) {
  test::TempHome home;
  test::ScriptedQuestionBox box;
  const std::string file = home.writeFile("settings.prm", "a\r\nb\r\n");
  EXPECT_TRUE(WriteFileLine("x", file, 61, box));
  EXPECT_EQ(box.askedTexts(),
            (Lines{" max_parametre = 60\n augmenter ce nombre dans le source..."}));
  EXPECT_EQ(fileBytes(file), sixtyLines({{1, "a"}, {2, "b"}}));
}

// As above the limit, the call succeeds and pads the file to sixty lines without storing the text,
// but here nobody is told.
TEST(WriteFileLine, ALineBelowOneStoresNothingSilently) {
  test::TempHome home;
  test::ScriptedQuestionBox box;
  const std::string file = home.writeFile("settings.prm", "a\r\n");
  EXPECT_TRUE(WriteFileLine("x", file, 0, box));
  EXPECT_TRUE(WriteFileLine("x", file, -4, box));
  EXPECT_EQ(fileBytes(file), sixtyLines({{1, "a"}}));
  EXPECT_TRUE(box.asked().empty());
}

TEST(WriteFileLine, AFileThatCannotBeWrittenIsAFailure) {
  test::TempHome home;
  test::ScriptedQuestionBox box;
  EXPECT_FALSE(WriteFileLine("x", home.text() + "no such folder/settings.prm", 1, box));
  EXPECT_FALSE(WriteFileLine("x", home.text(), 1, box));  // a folder
}

// --- WriteTextFile -----------------------------------------------------------------

TEST(WriteTextFile, WritesOneLineAndOverwrites) {
  test::TempHome home;
  const std::string file = home.writeFile("one.txt", "old\r\nlines\r\n");
  // The accented text is converted first, as the file holds Windows-1252: each "é" is the single
  // byte E9. Unlike WriteFileLine, nothing is padded.
  EXPECT_TRUE(WriteTextFile(fromUtf8("résumé"), file));
  EXPECT_EQ(fileBytes(file), "r\xE9sum\xE9\r\n");
  EXPECT_TRUE(WriteTextFile("", file));
  // An empty text still makes one line, so the file holds a CR LF and is not empty.
  EXPECT_EQ(fileBytes(file), "\r\n");
  EXPECT_FALSE(WriteTextFile("x", home.text() + "no such folder/one.txt"));
}

// --- DurationText -----------------------------------------------------------------

TEST(DurationText, WritesSecondsMinutesAndHours) {
  constexpr double kSecond = 1.0 / 86400;
  struct Case {
    const char* name;
    double days;
    std::string_view expected;
  };
  // A second is no exact binary fraction of a day, so a product may land a hair under the whole
  // second; 600 steps of 0.1 s must still read as 1 mn 0 s, not 59 s. Whole days are dropped: 25
  // hours read as 1 h.
  const Case cases[] = {
      {"zero", 0, " 0 s"},
      {"seconds", 42 * kSecond, " 42 s"},
      {"just_under_a_minute", 59.4 * kSecond, " 59 s"},
      {"exactly_one_minute", 60 * kSecond, " 1 mn 0 s "},
      {"minute_and_seconds", 65 * kSecond, " 1 mn 5 s "},
      {"just_under_an_hour", 3599 * kSecond, " 59 mn 59 s "},
      {"exactly_one_hour", 3600 * kSecond, " 1 h 0 mn 0 s "},
      {"hours_minutes_seconds", (2 * 3600 + 3 * 60 + 4) * kSecond, " 2 h 3 mn 4 s "},
      {"two_digit_fields", (12 * 3600 + 34 * 60 + 56) * kSecond, " 12 h 34 mn 56 s "},
      {"whole_days_dropped", 25.0 / 24, " 1 h 0 mn 0 s "},
      {"sum_of_steps", 0.1 / 86400 * 600, " 1 mn 0 s "},
      {"not_a_number", std::numeric_limits<double>::quiet_NaN(), "---"},
      {"infinite", std::numeric_limits<double>::infinity(), "---"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DurationText(c.days), c.expected);
  }
}

}  // namespace
}  // namespace varek::toolkit
