/*
 * Checks that a text file read in blocks gives the same lines as the whole text held in memory.
 * The LineBlocks fixture writes each TextCase to a file, readInBlocks drains a LineBlockReader
 * over it, and the tests compare the result with a TextLines built from the same bytes. The survey
 * test compares SurveyLines with figures counted from the loaded lines, then hands the filled
 * survey to ReadLineAt. The closing tests cover a byte range, a file cut short during the reading
 * and paths that cannot be opened.
 */
#include "toolkit/line_blocks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/fake_ports.h"
#include "support/row_name.h"
#include "toolkit/text.h"

namespace varek::toolkit {
namespace {

using Lines = std::vector<std::string>;

// Texts whose line ends fall on every kind of block edge once the block size
// runs from 1 byte up.
struct TextCase {
  const char* name;
  std::string bytes;
};

// The two rows with an explicit length (11 and 15 bytes) hold a NUL; built from the bare literal,
// the string would stop there. The length must follow any edit of the text.
const TextCase kTexts[] = {
    {"empty", ""},
    {"crlf", "Date;V\r\n01/01/2022;1\r\n01/01/2022;2\r\n"},
    {"lf", "a\nbb\nccc\n"},
    {"cr", "a\rbb\rccc\r"},
    {"last_line_without_end", "a\r\nbb\r\nccc"},
    {"mixed_ends", "a\rb\nc\r\nd\n\re\r\r\nf"},
    {"blank_lines", "\r\n\r\na\r\n  \r\n\r\n"},
    {"only_line_ends", "\r\n\r\n\n\r"},
    {"long_line", std::string(100, 'x') + "\r\n" + std::string(37, 'y') + "\r\nz"},
    {"nul_ends_the_text", std::string("a\r\nb\0c\r\nd\r\n", 11)},
    {"tabs_and_nuls", std::string("h\tv\r\n1\t\0\r\n2\t3\r\n", 15)},
    {"tags", "head\r\nDATA\r\n1;2\r\nEND\r\nEND x\r\n3;4\r\n   \r\n"},
};

class LineBlocks : public ::testing::TestWithParam<TextCase> {
 protected:
  // Declared before path, whose initializer calls it: members are built in the order of their
  // declaration.
  test::TempHome home;
  std::string path = home.writeFile("data.txt", GetParam().bytes);
};

// Every line with the file offset it starts at, read in blocks.
struct BlockLines {
  Lines lines;
  // Runs parallel to lines: starts[i] is the offset of lines[i].
  std::vector<long long> starts;
};
BlockLines readInBlocks(const std::string& path, const std::vector<ByteSubstitution>& substitutions,
                        size_t blockBytes) {
  BlockLines read;
  LineBlockReader reader(path, substitutions, blockBytes);
  TextLines lines;
  while (reader.next(lines)) {
    EXPECT_FALSE(lines.empty());
    bool control = false;  // a byte below 32 other than tab in the block's lines
    for (size_t i = 0; i < lines.size(); ++i) {
      // Copied into a string of its own, as the same TextLines is filled again by the next call.
      read.lines.emplace_back(lines[i]);
      // offsetOf counts from the start of the block, so the block's own place in the file is
      // added.
      read.starts.push_back(reader.blockStart() + static_cast<long long>(lines.offsetOf(i)));
      // The cast to unsigned char matters: where char is signed, a byte such as 0xE9 is negative
      // and would pass for one below 32.
      for (const char c : lines[i])
        control = control || (static_cast<unsigned char>(c) < 32 && c != '\t');
    }
    EXPECT_EQ(lines.holdsControlBytes(), control);
  }
  return read;
}

std::vector<long long> wholeStarts(const TextLines& whole) {
  std::vector<long long> starts;
  for (size_t i = 0; i < whole.size(); ++i)
    starts.push_back(static_cast<long long>(whole.offsetOf(i)));
  return starts;
}

TEST_P(LineBlocks, GiveTheLinesOfTheWholeTextWhateverTheBlockSize) {
  const TextLines whole(GetParam().bytes);
  // With blocks of 1 byte the CR and the LF of a pair come apart and must still end one line; 4096
  // holds even the longest text, 142 bytes, in one block.
  for (const size_t block : {1, 2, 3, 5, 8, 13, 4096}) {
    SCOPED_TRACE("block of " + std::to_string(block));
    const BlockLines read = readInBlocks(path, {}, block);
    EXPECT_EQ(read.lines, whole.toVector());
    EXPECT_EQ(read.starts, wholeStarts(whole));
  }
}

TEST_P(LineBlocks, SubstituteEveryBlockAsTheWholeTextIsSubstituted) {
  const std::vector<ByteSubstitution> substitutions{{'\0', '\x01'}, {'\t', ';'}};
  std::string substituted = GetParam().bytes;
  SubstituteBytes(substituted.data(), substituted.size(), substitutions);
  const TextLines whole(substituted);
  for (const size_t block : {1, 3, 7, 4096}) {
    SCOPED_TRACE("block of " + std::to_string(block));
    EXPECT_EQ(readInBlocks(path, substitutions, block).lines, whole.toVector());
  }
}

TEST_P(LineBlocks, TheSurveyTellsWhatTheLoadedLinesTell) {
  const TextLines whole(GetParam().bytes);
  const long long count = static_cast<long long>(whole.size());
  // The tags start at -1 for "not found", but the last non-empty line starts at 0, which is also
  // the answer for a text with no line or only blank ones. The "tags" row gives 1, 4 and 5: its
  // seventh line, of spaces only, does not count.
  long long firstStart = -1, lastEnd = -1, lastNonEmpty = 0;
  for (long long i = 0; i < count; ++i) {
    const std::string_view line = whole[static_cast<size_t>(i)];
    if (firstStart < 0 && line.find("DATA") != std::string_view::npos) firstStart = i;
    if (i >= 1 && line.find("END") != std::string_view::npos) lastEnd = i;
    if (!TrimSpacesView(line).empty()) lastNonEmpty = i;
  }
  for (const size_t block : {1, 4, 4096}) {
    SCOPED_TRACE("block of " + std::to_string(block));
    LineSurvey survey;
    survey.checkpointLines = 2;
    ASSERT_TRUE(SurveyLines(path, {}, {true, "DATA", "END"}, block, survey));
    EXPECT_EQ(survey.lineCount, count);
    EXPECT_EQ(survey.firstStartTagLine, firstStart);
    EXPECT_EQ(survey.lastEndTagLine, lastEnd);
    EXPECT_EQ(survey.lastNonEmptyLine, lastNonEmpty);
    for (long long i = 0; i < count; ++i)
      EXPECT_EQ(ReadLineAt(path, {}, survey, i, block), whole[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(ReadLineAt(path, {}, survey, count, block), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Toolkit, LineBlocks, ::testing::ValuesIn(kTexts), test::RowName());

TEST(LineBlockReader, ReadsFromALineStartUpToTheLimit) {
  test::TempHome home;
  const std::string path = home.writeFile("data.txt", "a\r\nbb\r\nccc\r\ndddd\r\n");
  for (const size_t block : {1, 2, 64}) {
    // The 10 is a number of bytes, not an end offset: from byte 3 it reaches byte 12, the first
    // "d", which comes out as a line although the file goes on.
    LineBlockReader reader(path, {}, block, 3, 10);  // "bb\r\nccc\r\nd"
    TextLines lines;
    Lines read;
    while (reader.next(lines))
      for (std::string_view line : lines) read.emplace_back(line);
    EXPECT_EQ(read, (Lines{"bb", "ccc", "d"})) << block;
  }
}

// A logger rewriting its current file: the reading ends where the file now
// ends, with the lines read before.
TEST(LineBlockReader, AFileCutShortWhileReadJustEndsEarly) {
  test::TempHome home;
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "line " + std::to_string(i) + "\r\n";
  const std::string path = home.writeFile("data.txt", text);
  LineBlockReader reader(path, {}, 65536);
  TextLines lines;
  ASSERT_TRUE(reader.next(lines));
  Lines read;
  for (std::string_view line : lines) read.emplace_back(line);
  std::filesystem::resize_file(home.path() / "data.txt", 100000);
  while (reader.next(lines))
    for (std::string_view line : lines) read.emplace_back(line);
  EXPECT_FALSE(reader.failed());
  EXPECT_EQ(read, TextLines(text.substr(0, 100000)).toVector());
}

TEST(LineBlockReader, AMissingFileOrAFolderGivesNoLine) {
  test::TempHome home;
  // The second path is the folder itself, which POSIX systems let a program open for reading.
  for (const std::string& path : {home.text() + "absent.txt", home.text()}) {
    LineBlockReader reader(path, {}, 16);
    TextLines lines;
    EXPECT_FALSE(reader.isOpen());
    EXPECT_FALSE(reader.next(lines));
    LineSurvey survey;
    EXPECT_FALSE(SurveyLines(path, {}, {}, 16, survey));
  }
}

}  // namespace
}  // namespace varek::toolkit
