#include "toolkit/text_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/fake_ports.h"
#include "support/row_name.h"
#include "toolkit/native_files.h"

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
  for (int length = 1; length <= 200; ++length) {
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

// Lines of every length around the widths the cut reads at once, ended by
// CR LF, LF or CR: a line end on the last byte of a block, a CR LF across
// two blocks, a text cut short of the LF of its last CR LF (a block of a
// file read in blocks: the LF beyond is left to the next block).
TEST(TextLines, LinesOfEveryLengthGiveTheLinesOfTheRule) {
  for (const std::string end : {"\r\n", "\n", "\r"})
    for (size_t length = 0; length <= 140; ++length) {
      std::string line;
      for (size_t k = 0; k < length; ++k) line += static_cast<char>('0' + k % 10);
      std::string bytes;
      while (bytes.size() < 300) bytes += line + end;
      SCOPED_TRACE(::testing::Message() << "length " << length << " end " << end.size());
      EXPECT_EQ(TextLines(bytes).toVector(), referenceLines(bytes));
      // Cut after a CR whose LF follows beyond the bytes given.
      const size_t cut = bytes.rfind('\r', 200);
      if (cut == std::string::npos) continue;
      TextLines partial;
      partial.assign(bytes, cut + 1);
      EXPECT_EQ(partial.toVector(), referenceLines(bytes.substr(0, cut + 1)));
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

// Whether a line of the rule holds a byte below 32 other than tab, byte by byte.
bool referenceControlBytes(const std::string& bytes) {
  for (const std::string& line : referenceLines(bytes))
    for (const char c : line)
      if (static_cast<unsigned char>(c) < 32 && c != '\t') return true;
  return false;
}

struct ControlRow {
  const char* name;
  std::string bytes;
  bool control;
};

class TextLinesControl : public ::testing::TestWithParam<ControlRow> {};

TEST_P(TextLinesControl, TellWhetherALineHoldsAControlByte) {
  const ControlRow& row = GetParam();
  ASSERT_EQ(referenceControlBytes(row.bytes), row.control);
  EXPECT_EQ(TextLines(row.bytes).holdsControlBytes(), row.control);
  // The same lines appended one by one tell the same.
  TextLines appended;
  for (const std::string& line : referenceLines(row.bytes)) appended.push_back(line);
  EXPECT_EQ(appended.holdsControlBytes(), row.control);
}

const std::string kRecord = "01/01/2024;00:00:01;124,10;1844,87\r\n";

INSTANTIATE_TEST_SUITE_P(
    Rows, TextLinesControl,
    ::testing::Values(
        ControlRow{"plain_records", kRecord + kRecord + kRecord, false},
        ControlRow{"tabs_and_line_ends", "a\tb\r\nc\rd\n\te\t\r\n", false},
        ControlRow{"high_and_delete_bytes", "caf\xE9;\x80\xFF;\x7F\n" + kRecord, false},
        ControlRow{"nul_stand_in", kRecord + "01/01/2024;\x01;1\r\n" + kRecord, true},
        ControlRow{"escape_at_the_end", kRecord + "x\x1B", true},
        ControlRow{"unit_separator_first", "\x1F" + kRecord, true},
        ControlRow{"control_after_a_nul", kRecord + std::string("ab\0\x01\x02\n", 6), false},
        ControlRow{"nul_then_records", std::string("\0", 1) + "\x01" + kRecord, false},
        ControlRow{"empty", "", false}),
    test::RowName());

// A control byte at every place of texts of every length up to two blocks
// of the pass and more, before or after a NUL, next to line ends.
TEST(TextLines, NoteEveryControlByteBeforeTheTextEnds) {
  for (size_t length = 1; length <= 140; ++length)
    for (size_t place = 0; place < length; ++place)
      for (const char control : {'\x01', '\x1B', '\0'}) {
        std::string bytes;
        while (bytes.size() < length) bytes += "12;3,5\r\n";
        bytes.resize(length);
        bytes[place] = control;
        if (place + 3 < length) bytes[place + 3] = '\0';
        SCOPED_TRACE(::testing::Message() << "length " << length << " place " << place);
        const TextLines lines(bytes);
        EXPECT_EQ(lines.holdsControlBytes(), referenceControlBytes(bytes));
        EXPECT_EQ(lines.toVector(), referenceLines(bytes));
      }
}

// The text with every NUL made `standIn`, then cut: what the cut that
// replaces the NULs itself must keep, bytes and lines.
TextLines replacedThenCut(std::string bytes, char standIn) {
  std::replace(bytes.begin(), bytes.end(), '\0', standIn);
  return TextLines(std::move(bytes));
}

void expectSameCut(const TextLines& lines, const TextLines& reference) {
  EXPECT_EQ(lines.toVector(), reference.toVector());
  EXPECT_EQ(lines.holdsControlBytes(), reference.holdsControlBytes());
  std::string bytes = TextLines(lines).takeBytes();
  EXPECT_EQ(bytes, TextLines(reference).takeBytes());
}

struct StandInRow {
  const char* name;
  std::string bytes;
  char standIn;
};

class TextLinesStandIn : public ::testing::TestWithParam<StandInRow> {};

TEST_P(TextLinesStandIn, ReplaceEveryNulAsBeforeTheCut) {
  const StandInRow& row = GetParam();
  TextLines lines;
  lines.assignReplacingNul(row.bytes, row.standIn);
  expectSameCut(lines, replacedThenCut(row.bytes, row.standIn));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TextLinesStandIn,
    ::testing::Values(
        StandInRow{"no_nul", kRecord + kRecord, '\x01'},
        StandInRow{"nul_in_a_record", kRecord + std::string("01/01/2024;\0;1\r\n", 16) + kRecord,
                   '\x01'},
        StandInRow{"nuls_in_the_first_block", std::string("\0\0a\0\n", 5) + kRecord, '\x01'},
        StandInRow{"nul_last", kRecord + kRecord + std::string("\0", 1), '\x01'},
        StandInRow{"nul_among_tabs", kRecord + std::string("a\tb\0\tc\r\n", 8) + kRecord, '\x01'},
        StandInRow{"plain_stand_in", kRecord + std::string("x\0y\n", 4) + kRecord, '#'},
        StandInRow{"line_end_stand_in", kRecord + std::string("x\0y\0\n", 5) + kRecord, '\n'},
        StandInRow{"empty", "", '\x01'}),
    test::RowName());

// The same texts read from a file through its mapping: the same bytes and
// lines, a NUL replaced or ending the text as in memory, and the file on
// disk left as it was.
TEST_P(TextLinesStandIn, MappedFilesAreCutAsTheirBytes) {
  const StandInRow& row = GetParam();
  if (row.bytes.empty()) GTEST_SKIP() << "an empty file is read, not mapped";
  test::TempHome home;
  const std::string path = home.writeFile("donnees.csv", row.bytes);
  for (const char standIn : {row.standIn, '\0'}) {
    MappedFile file;
    ASSERT_TRUE(file.map(path));
    TextLines lines;
    lines.assignMapped(std::move(file), standIn);
    expectSameCut(lines,
                  standIn == '\0' ? TextLines(row.bytes) : replacedThenCut(row.bytes, standIn));
    // Moved, the lines keep the mapping and their texts.
    const TextLines moved = std::move(lines);
    expectSameCut(moved,
                  standIn == '\0' ? TextLines(row.bytes) : replacedThenCut(row.bytes, standIn));
  }
  std::string onDisk;
  ASSERT_TRUE(ReadWholeFile(path, onDisk));
  EXPECT_EQ(onDisk, row.bytes);
}

// A mapped file's lines give way to the next text: its bytes, its storage
// handed back, or lines appended.
TEST(TextLines, MappedLinesGiveWayToTheNextText) {
  test::TempHome home;
  const std::string path = home.writeFile("donnees.csv", kRecord + kRecord);
  const auto mapped = [&] {
    MappedFile file;
    EXPECT_TRUE(file.map(path));
    TextLines lines;
    lines.assignMapped(std::move(file), '\x01');
    return lines;
  };
  TextLines lines = mapped();
  std::string storage = lines.takeBytes();
  EXPECT_TRUE(lines.empty());
  storage.assign("a\nb");
  lines.assign(std::move(storage));
  EXPECT_EQ(lines.toVector(), (Lines{"a", "b"}));

  lines = mapped();
  lines.push_back("c");
  EXPECT_EQ(lines.toVector(), (Lines{kRecord.substr(0, kRecord.size() - 2),
                                     kRecord.substr(0, kRecord.size() - 2), "c"}));
  lines = mapped();
  lines.clear();
  EXPECT_TRUE(lines.empty());
}

// A NUL at every place of texts of every length up to two blocks of the
// pass and more, alone or with a second one and a control byte.
TEST(TextLines, NulsAtEveryPlaceAreReplacedAsBeforeTheCut) {
  for (size_t length = 1; length <= 140; ++length)
    for (size_t place = 0; place < length; ++place) {
      std::string bytes;
      while (bytes.size() < length) bytes += "12;3,5\r\n";
      bytes.resize(length);
      bytes[place] = '\0';
      if (place + 67 < length) bytes[place + 67] = '\0';
      if (place % 3 == 0 && place + 5 < length) bytes[place + 5] = '\x1B';
      SCOPED_TRACE(::testing::Message() << "length " << length << " place " << place);
      TextLines lines;
      lines.assignReplacingNul(bytes, '\x01');
      expectSameCut(lines, replacedThenCut(bytes, '\x01'));
    }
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
