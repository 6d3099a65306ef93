#include "toolkit/text_lines.h"

#include <gtest/gtest.h>

namespace varek::toolkit {
namespace {

using Lines = std::vector<std::string>;

struct SplitRow {
  const char* name;
  std::string bytes;
  Lines lines;
};

class TextLinesSplit : public ::testing::TestWithParam<SplitRow> {};

TEST_P(TextLinesSplit, EndsLinesAtCrLfLfOrCrAndStopsAtNul) {
  EXPECT_EQ(TextLines(GetParam().bytes).toVector(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TextLinesSplit,
    ::testing::Values(SplitRow{"empty", "", {}}, SplitRow{"crlf", "a\r\nb\r\n", {"a", "b"}},
                      SplitRow{"lf", "a\nb\n", {"a", "b"}}, SplitRow{"cr_only", "a\rb\r", {"a", "b"}},
                      SplitRow{"no_final_end", "a\nb", {"a", "b"}},
                      SplitRow{"mixed", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
                      SplitRow{"cr_then_crlf", "a\r\r\nb", {"a", "", "b"}},
                      SplitRow{"blank_lines", "\n\na\n", {"", "", "a"}},
                      SplitRow{"nul_ends_the_text", std::string("a\nb\0c\nd", 7), {"a", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLines, ManyCrOnlyLinesAreSplitInOnePass) {
  std::string bytes;
  for (int i = 0; i < 50000; ++i) bytes += "12;3\r";
  const TextLines lines(bytes);
  ASSERT_EQ(lines.size(), 50000u);
  EXPECT_EQ(lines.back(), "12;3");
}

TEST(TextLines, AppendedLinesAndCopiesKeepTheirTexts) {
  TextLines lines{"x", "yz"};
  lines.push_back("");
  const TextLines copy = lines;
  lines.clear();
  EXPECT_EQ(copy.toVector(), (Lines{"x", "yz", ""}));
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace varek::toolkit
