#include "toolkit/text_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/row_name.h"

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
                      SplitRow{"lf", "a\nb\n", {"a", "b"}},
                      SplitRow{"cr_only", "a\rb\r", {"a", "b"}},
                      SplitRow{"no_final_end", "a\nb", {"a", "b"}},
                      SplitRow{"mixed", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
                      SplitRow{"cr_then_crlf", "a\r\r\nb", {"a", "", "b"}},
                      SplitRow{"blank_lines", "\n\na\n", {"", "", "a"}},
                      SplitRow{"nul_ends_the_text", std::string("a\nb\0c\nd", 7), {"a", "b"}}),
    test::RowName());

// The lines as the rule reads them, byte by byte.
Lines referenceLines(const std::string& bytes) {
  Lines lines;
  const size_t size = std::min(bytes.find('\0'), bytes.size());
  size_t start = 0;
  for (size_t i = 0; i < size; ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.push_back(bytes.substr(start, i - start));
    if (bytes[i] == '\r' && i + 1 < size && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < size) lines.push_back(bytes.substr(start, size - start));
  return lines;
}

// Texts read in blocks of bytes: every line end, CR LF split across a block
// edge and NUL place gives the lines of the rule.
TEST(TextLines, LongTextsGiveTheLinesOfTheRule) {
  const std::string pieces[] = {"01/01/2024;00:00:01;12,5", "\r\n",   "x",   "\n", "\r", "",
                                "abcdefghijklmno",          "\r\r\n", "\n\n"};
  for (int length = 1; length <= 80; ++length) {
    for (int shift = 0; shift < 9; ++shift) {
      std::string bytes;
      for (int i = 0; bytes.size() < static_cast<size_t>(length); ++i)
        bytes += pieces[static_cast<size_t>(i * 5 + shift) % std::size(pieces)];
      bytes.resize(static_cast<size_t>(length));
      SCOPED_TRACE(::testing::Message() << "length " << length << " shift " << shift);
      EXPECT_EQ(TextLines(bytes).toVector(), referenceLines(bytes));
      std::string withNul = bytes;
      withNul[static_cast<size_t>(length * shift / 9)] = '\0';
      EXPECT_EQ(TextLines(withNul).toVector(), referenceLines(withNul));
    }
  }
}

// File after file in one object: the next text is cut in the storage the
// last one's bytes were taken from.
TEST(TextLines, TakenBytesCarryTheNextText) {
  TextLines lines(std::string(100, 'a') + "\nb\n");
  std::string bytes = lines.takeBytes();
  EXPECT_TRUE(lines.empty());
  const char* const storage = bytes.data();
  bytes.assign("x\r\ny");
  lines.assign(std::move(bytes));
  EXPECT_EQ(lines.toVector(), (Lines{"x", "y"}));
  EXPECT_EQ(lines.front().data(), storage);
}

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
