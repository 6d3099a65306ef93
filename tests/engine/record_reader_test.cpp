/*
 * Writes small logger files into a data directory, has ReadDataFile read them and checks what is
 * left in the file row, the results table, the log, the questions and the run totals. The
 * description fields, the grid and the file row must be in place before the reading, which takes
 * its settings from the description at that moment. World and reading session last for one test,
 * so a second file adds to the sums and dates of the first. Further down the same bytes are read
 * in fresh worlds, once whole and then in blocks, and the traces must agree. Two tests compare the
 * quick date readings with the general ones.
 */
#include "engine/record_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/result_columns.h"
#include "input/input_state.h"
#include "support/dates.h"
#include "support/engine_world.h"
#include "support/row_name.h"
#include "support/world_test.h"
#include "toolkit/date_value.h"

namespace varek::engine {

namespace fields = description::fields;
namespace {

using platform::Answer;
using test::EngineWorld;
using toolkit::Controls;
using toolkit::fromUtf8;
using toolkit::toUtf8;

// Dates are counts of days held in doubles, so a minute is a 1440th of 1. Such fractions are not
// exact in binary; useGrid turns its times into text to the second, which drops the rounding
// error.
constexpr double kMinute = 1.0 / 1440.0;
constexpr double kSecond = 1.0 / 86400.0;

// A semicolon file "dd/mm/yyyy hh:mm:ss";v1;v2 described with its heading on
// line 1 and its data from line 2; the run state as RunProcessing leaves it
// before the first file.
class RecordReaderTest : public test::EngineWorldTest {
 protected:
  // The base class builds the world before this member is initialised, so the reference binds to a
  // live object.
  EngineContext& context = world.engine;
  // One session serves the successive read() calls of a test, so what a reading notes in it is
  // there for the next file. A test that reads the same file twice for comparison puts a new
  // session in between.
  ReadingSession session;

  RecordReaderTest() {
    world.useDataDirectory();
    set(fields::RadioGroup_separateur_colonne, "2");
    set(fields::Edit_format_datetime_mesure, "jj_mm_aaaa_hh_mn_ss");
    set(fields::Edit_num_col_datetime, "1");
    set(fields::Edit_num_ligne_donnee, "2");
    set(fields::Edit_equiv_na, "NA;-1");
    // The layout is filled in by hand because the reading relies on it. The headings are joined by
    // tabs whatever separator the file has, and the counts must agree with them: one date column
    // and two measures for Date, T and H. A test with other columns changes counts and headings
    // together.
    input::TFileLayout& layout = world.input.layout;
    layout.effectiveSeparator = ';';
    layout.measureColumnCount = 2;
    layout.dateColumnCount = 1;
    layout.columnHeadings = "Date\tT\tH";
    // A heading line of 0 is shown as " -" in the row; a higher index is shown plus one, so 2
    // becomes " 3".
    layout.headingLine = 0;
    // These are the seeds of a minimum and a maximum: the first readable dates replace them. The
    // fake clock must therefore stand later than the records' dates, or the earliest date would
    // stay at the clock's time.
    world.run.earliestDate = world.fakes.clock.now();
    world.run.latestDate = 0;
  }

  // A file row for a file written into the data directory.
  int addFile(const std::string& name, const std::string& bytes,
              const std::string& station = "S1") {
    world.writeDataFile(name, bytes);
    input::TFileTable& table = world.input.fileTable;
    // The count before the table grows is the index of the new row. Row 0 exists already, so the
    // first file added gets row 1, which is the number the log and the current file label show.
    const int row = table.rowCount();
    table.resizeRows(row + 1);
    table.setCell(row, input::kColFile, name);
    table.setCell(row, input::kColStation, station);
    // The size is text with a decimal comma; 0,25 comes out as 250 in the run's total of processed
    // kilobytes.
    table.setCell(row, input::kColSize, " 0,25");
    return row;
  }
  // A grid of n lines from `start`, one every `step` days.
  void useGrid(double start, double step, int n) {
    world.grid.grid.clear();
    // Each time is worked out from its index instead of by adding the step again and again, so
    // rounding errors do not pile up along a long grid.
    for (int i = 0; i < n; ++i) world.grid.grid.addStamp(toolkit::DateTimeText(start + i * step));
    // The table gets its lines but no columns yet; the first file read sets the columns up.
    // Calling this again between two readings also clears away the sums of the earlier one.
    world.results.table.prepare(n, 0);
    world.results.table.loadGridTimes(world.grid.grid.lines());
  }
  // `first` marks the first processed file of the run, the one that sets up the result columns.
  // Later files pass false, so that their values are added to the same table.
  ReadOutcome read(int row, bool first = true) {
    // The settings are built anew at each call, so a field changed between two readings counts for
    // the second one.
    const ValueSettings settings = ReadValueSettings(context);
    return ReadDataFile(context, row, first, settings, session);
  }
  std::string cell(int row, int column) const {
    return toUtf8(world.input.fileTable.cell(row, column));
  }
  // The value of data column `column` on grid line `line` as the reading
  // leaves it (a sum for the mean), "-" when missing.
  std::string value(int line, int column) const {
    // Expected values are written with std::to_string too, so both sides are rounded to six
    // decimals before they are compared. Result column 2 holds the first measure. A missing cell
    // gives "-", which keeps it apart from a sum of 0.
    const TResultCell& c = world.results.table.cell(line, column);
    return c.missing ? "-" : std::to_string(static_cast<double>(c.value()));
  }
  // This counts the records placed on the line, not their valid values: a record whose value
  // fields are empty still adds one.
  double lineCount(int line) const { return world.results.table.lineCount(line); }
};

// Ten-minute records from 01/01/2022 10:00 (three of them), a heading line.
const char kThreeRecords[] =
    "Date;T;H\r\n"
    "01/01/2022 10:00:00;1;10\r\n"
    "01/01/2022 10:10:00;2;20\r\n"
    "01/01/2022 10:20:00;3,5;30\r\n";

TEST_F(RecordReaderTest, ReadsFromLineTwoAndWritesTheFilesFacts) {
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 5);
  const int row = addFile("a.csv", kThreeRecords);
  ASSERT_EQ(read(row), ReadOutcome::GoOn);

  EXPECT_EQ(world.input.layout.firstDataLine, 1);
  EXPECT_EQ(world.input.layout.lastDataLine, 3);
  EXPECT_EQ(cell(row, input::kColFirstDate), "01/01/2022 10:00:00");
  EXPECT_EQ(cell(row, input::kColLastDate), "01/01/2022 10:20:00");
  EXPECT_EQ(cell(row, input::kColDataCount), "3");
  EXPECT_EQ(cell(row, input::kColExtracted), "3");
  EXPECT_EQ(cell(row, input::kColCorrection), "---");
  EXPECT_EQ(cell(row, input::kColColumnCount), " 3");
  EXPECT_EQ(cell(row, input::kColHeadingLine), " -");
  // The first figure is the mean step: 20 minutes from first to last record over two gaps make 600
  // s.
  EXPECT_EQ(cell(row, input::kColMeanStep), "   600 s / 600 s");
  EXPECT_EQ(toUtf8(world.controls.caption(Controls::kMeasureCountLabel)), "3");
  EXPECT_EQ(toUtf8(world.controls.caption(Controls::kPlacedRecordsLabel)), "3 lignes extraites");
  EXPECT_EQ(toUtf8(world.controls.caption(Controls::kCurrentFileLabel)), "1  a.csv");
  EXPECT_EQ(world.run.processedSizeKB, 250);
  EXPECT_EQ(world.run.extractedLineCount, 3);
  EXPECT_EQ(world.run.lastStation, "S1");
  EXPECT_DOUBLE_EQ(world.run.earliestDate, test::DateAt(1, 1, 2022, 10));
  EXPECT_DOUBLE_EQ(world.run.latestDate, test::DateAt(1, 1, 2022, 10, 20));

  // "(inf ou =)": each record on the line of its own time.
  EXPECT_EQ(value(2, 2), std::to_string(1.0));
  EXPECT_EQ(value(3, 3), std::to_string(20.0));
  EXPECT_EQ(value(4, 2), std::to_string(3.5));
  // The lines at 09:50 and 10:30, just outside the records, stay empty, so a record is not carried
  // over to a neighbouring line.
  EXPECT_EQ(lineCount(1), 0);
  EXPECT_EQ(lineCount(5), 0);

  EXPECT_TRUE(logHas("  1 <---------------a.csv  S1"));
  EXPECT_TRUE(logHas(" colonnes à extraire :"));
  EXPECT_TRUE(logHas("2=>T"));
}

// One row of the run date table: two files of two records, and the span the run should report
// after both.
struct RunDatesCase {
  const char* name;
  // The first and last time stamps of the two files read; 31/02 cannot be read.
  const char* firstA;
  const char* lastA;
  const char* firstB;
  const char* lastB;
  const char* earliest;  // "" for the clock's time, where the run starts it
  const char* latest;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name when a
// test fails; without it the struct would appear as raw bytes.
void PrintTo(const RunDatesCase& c, std::ostream* out) {
  *out << c.name;
}

class RunDates : public RecordReaderTest, public ::testing::WithParamInterface<RunDatesCase> {};

// An unreadable date must not count as 0. Zero is 30/12/1899, earlier than the records' dates, so
// one bad stamp would otherwise become the start of the whole run.
TEST_P(RunDates, LeaveOutTheDatesThatCannotBeRead) {
  const RunDatesCase& c = GetParam();
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 5);
  // With just two records, the first and the last line give the file's two dates, so a case
  // controls both ends by its two stamps.
  const auto file = [](const char* first, const char* last) {
    return std::string("Date;T;H\r\n") + first + ";1;1\r\n" + last + ";2;2\r\n";
  };
  const int a = addFile("a.csv", file(c.firstA, c.lastA));
  const int b = addFile("b.csv", file(c.firstB, c.lastB));

  ASSERT_EQ(read(a, true), ReadOutcome::GoOn);
  // The second file is read with the run state the first one left, and may widen the span in
  // either direction or leave it as it is.
  ASSERT_EQ(read(b, false), ReadOutcome::GoOn);

  EXPECT_EQ(toolkit::DateTimeText(world.run.earliestDate),
            *c.earliest ? c.earliest : toolkit::DateTimeText(world.fakes.clock.now()));
  EXPECT_EQ(toolkit::DateTimeText(world.run.latestDate), c.latest);
}

// In the second case the first file offers only 10:20 as its last date, so the earliest comes from
// the second file, 10:10, and the latest stays 10:20. In the last case no date can be read: the
// earliest remains the clock's time and the latest remains 0, which prints as 30/12/1899 00:00:00.
INSTANTIATE_TEST_SUITE_P(
    RecordReader, RunDates,
    ::testing::Values(
        RunDatesCase{"every_date_read", "01/01/2022 10:00:00", "01/01/2022 10:20:00",
                     "01/01/2022 09:00:00", "01/01/2022 11:00:00", "01/01/2022 09:00:00",
                     "01/01/2022 11:00:00"},
        RunDatesCase{"first_file_without_its_first_date", "31/02/2022 10:00:00",
                     "01/01/2022 10:20:00", "01/01/2022 10:10:00", "01/01/2022 10:15:00",
                     "01/01/2022 10:10:00", "01/01/2022 10:20:00"},
        RunDatesCase{"first_file_without_its_last_date", "01/01/2022 10:00:00",
                     "31/02/2022 10:20:00", "01/01/2022 10:10:00", "01/01/2022 10:15:00",
                     "01/01/2022 10:00:00", "01/01/2022 10:15:00"},
        RunDatesCase{"later_file_without_dates", "01/01/2022 10:00:00", "01/01/2022 10:20:00",
                     "31/02/2022 10:10:00", "31/02/2022 10:15:00", "01/01/2022 10:00:00",
                     "01/01/2022 10:20:00"},
        RunDatesCase{"no_date_read", "31/02/2022 10:00:00", "31/02/2022 10:20:00",
                     "31/02/2022 10:10:00", "31/02/2022 10:15:00", "", "30/12/1899 00:00:00"}),
    test::RowName());

TEST_F(RecordReaderTest, TheHeadingLineCellFollowsTheHeadingLine) {
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 5);
  const int row = addFile("a.csv", kThreeRecords);
  world.input.layout.headingLine = 2;
  read(row);
  EXPECT_EQ(cell(row, input::kColHeadingLine), " 3");
}

// 102 lines: a preamble, the begin marker "DATA" on index 4, a heading on
// index 5, records on indices 6 to 99 and the end marker on index 100.
std::string MarkedFile(bool endMarker) {
  std::string text = "logger\r\nsite\r\n\r\nx\r\nDATA\r\nDate;T;H\r\n";
  for (int i = 6; i <= 99; ++i)
    text += toUtf8(toolkit::DateTimeText(test::DateAt(1, 1, 2022, 10) + (i - 6) * kMinute)) + ";" +
            std::to_string(i) + ";0\r\n";
  if (endMarker) text += "END\r\n";
  text += "\r\n";
  return text;
}

TEST_F(RecordReaderTest, MarkerModeCountsTheDataLineFromTheBeginMarker) {
  set(fields::RadioGroup_numlig_balise, "1");
  set(fields::Edit_num_ligne_donnee, "3");
  // A hundred one-minute lines from 09:59 reach 11:38, past the last record at 11:33, so the
  // extracted count is not cut short by the grid.
  useGrid(test::DateAt(1, 1, 2022, 9, 59), kMinute, 100);
  const int row = addFile("m.csv", MarkedFile(true));
  ASSERT_EQ(read(row), ReadOutcome::GoOn);

  EXPECT_EQ(world.input.layout.startTagLine, 4);
  EXPECT_EQ(world.input.layout.firstDataLine, 6);
  EXPECT_EQ(world.input.layout.lastDataLine, 99);
  EXPECT_EQ(cell(row, input::kColDataCount), "94");
  EXPECT_EQ(cell(row, input::kColExtracted), "94");
  EXPECT_EQ(cell(row, input::kColFirstDate), "01/01/2022 10:00:00");
  // The buffer's lines less the first data line less the marker line.
  EXPECT_EQ(toUtf8(world.controls.caption(Controls::kMeasureCountLabel)), "92");
}

// Here 4 + 2 - 1 = 5 lands on "Date;T;H". The reading takes that for a line of headings and asks;
// Non means that the run is not to be cancelled, so it goes on with the line still inside the data
// range.
TEST_F(RecordReaderTest, MarkerModeWithTheDataOnTheSecondLineAfterTheMarker) {
  set(fields::RadioGroup_numlig_balise, "1");
  set(fields::Edit_num_ligne_donnee, "2");
  useGrid(test::DateAt(1, 1, 2022, 9, 59), kMinute, 100);
  const int row = addFile("m.csv", MarkedFile(true));
  // The heading line (index 5) is the first data line: it is asked about.
  world.fakes.questions.queue(Answer::Non);
  ASSERT_EQ(read(row), ReadOutcome::GoOn);
  EXPECT_EQ(world.input.layout.firstDataLine, 5);
  EXPECT_EQ(world.input.layout.lastDataLine, 99);
  EXPECT_EQ(cell(row, input::kColDataCount), "95");
  EXPECT_EQ(cell(row, input::kColHeadingLine), " ? ");
}

// The reading looks for the end marker, finds none and falls back on the last line that holds
// something. Index 100 is empty, so the data end at 99, the same as with the marker.
TEST_F(RecordReaderTest, WithoutItsEndMarkerTheDataEndAtTheLastNonEmptyLine) {
  set(fields::RadioGroup_numlig_balise, "1");
  set(fields::Edit_num_ligne_donnee, "3");
  useGrid(test::DateAt(1, 1, 2022, 9, 59), kMinute, 100);
  const int row = addFile("m.csv", MarkedFile(false));
  ASSERT_EQ(read(row), ReadOutcome::GoOn);
  EXPECT_EQ(world.input.layout.lastDataLine, 99);
  EXPECT_EQ(cell(row, input::kColDataCount), "94");
}

// The listing's rule: an end marker before the data ends none of them.
TEST_F(RecordReaderTest, AnEndMarkerBeforeTheDataEndsNothing) {
  set(fields::RadioGroup_numlig_balise, "1");
  set(fields::Edit_num_ligne_donnee, "3");
  useGrid(test::DateAt(1, 1, 2022, 9, 59), kMinute, 100);
  // Two lines put in front shift the indices by 2: the begin marker is at 6, the first data line
  // at 6 + 3 - 1 = 8 and the last at 101. The END at index 1 lies before 8; if it were taken as
  // the end of the data, the range would be empty.
  const int row = addFile("m.csv", "x\r\nEND\r\n" + MarkedFile(false));
  ASSERT_EQ(read(row), ReadOutcome::GoOn);
  EXPECT_EQ(world.input.layout.startTagLine, 6);
  EXPECT_EQ(world.input.layout.lastDataLine, 101);
  EXPECT_EQ(cell(row, input::kColDataCount), "94");
  // The last of the 94 records is 93 minutes after 10:00.
  EXPECT_EQ(cell(row, input::kColLastDate), "01/01/2022 11:33:00");
}

// One way for a file to yield no data, with the reason the log must give for it.
struct NothingReadCase {
  const char* name;
  const char* markerMode;
  const char* dataLine;
  const char* logLine;  // after "??? fichier <path> : "
};

class NothingRead : public RecordReaderTest,
                    public ::testing::WithParamInterface<NothingReadCase> {};

// A file without data is no cause to end the run: the outcome is GoOn, and the row gets explicit
// zeros. The table has 4 columns, the two measures plus two, because a later file relies on them
// being set up even when the first one gave nothing.
TEST_P(NothingRead, ReportsTheFileAndReadsNothing) {
  const NothingReadCase& c = GetParam();
  set(fields::RadioGroup_numlig_balise, c.markerMode);
  set(fields::Edit_num_ligne_donnee, c.dataLine);
  set(fields::Edit_balise_deb, "NOWHERE");
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 5);
  const int row = addFile("a.csv", kThreeRecords);
  ASSERT_EQ(read(row), ReadOutcome::GoOn);

  // The directory text ends in its separator, so the file name is joined straight on to it.
  const std::string path = toUtf8(world.description.value(fields::dossier_choisi)) + "a.csv";
  EXPECT_TRUE(logHas("??? fichier " + path + " : " + c.logLine + " => aucune donnée lue"));
  EXPECT_EQ(cell(row, input::kColDataCount), "0");
  EXPECT_EQ(cell(row, input::kColExtracted), "0");
  EXPECT_EQ(world.run.extractedLineCount, 0);
  // The result columns are still set up by the first processed file.
  EXPECT_EQ(world.results.table.columnCount(), 4);
  EXPECT_TRUE(world.fakes.questions.asked().empty());
}

// The begin marker text is set for both cases, but the second is in line number mode, where it
// plays no part. There the message gives the line as the user typed it, 9, against the 4 lines of
// the file.
INSTANTIATE_TEST_SUITE_P(
    Engine, NothingRead,
    ::testing::Values(
        NothingReadCase{"begin_marker_absent", "1", "2", "balise de début <NOWHERE> absente"},
        NothingReadCase{"first_line_beyond_the_file", "0", "9",
                        "la ligne de 1ère donnée (9) est hors du fichier (4 lignes)"}),
    test::RowName());

// The second record equals the first and moves to 10:00:01. The third, still 10:00:00, is earlier
// than that and so moves a whole day, to 02/01 at 10:00. Comparing it with the unmoved second
// record would make it one more equal time and give it a second instead.
TEST_F(RecordReaderTest, AStillClockMovesOneSecondThenABackwardOneOneDay) {
  set(fields::CheckBox_correction_si_t1egalt2, "true");
  set(fields::CheckBox_correction_si_t1supt2, "true");
  // Hourly lines at hh:30, so that a moved record lies inside its interval.
  useGrid(test::DateAt(1, 1, 2022, 9, 30), 60 * kMinute, 30);
  const int row = addFile("c.csv",
                          "Date;T;H\r\n"
                          "01/01/2022 10:00:00;1;1\r\n"
                          "01/01/2022 10:00:00;2;2\r\n"
                          "01/01/2022 10:00:00;3;3\r\n");
  ASSERT_EQ(read(row), ReadOutcome::GoOn);

  // The third is compared with the second as moved (10:00:01): it is earlier.
  EXPECT_TRUE(logHas("3 : + 1s à 01/01/2022 10:00:00"));
  // The log names the stamp as it stands in the file, not the corrected one, and the line by its
  // number in the file, heading included.
  EXPECT_TRUE(logHas("4 : + 1j à 01/01/2022 10:00:00"));
  EXPECT_TRUE(logHas("nb (+ 1j) = 1"));
  EXPECT_TRUE(logHas("nb (+ 1s) = 1"));
  // The two counts are the day moves and then the one-second moves.
  EXPECT_EQ(cell(row, input::kColCorrection), "+1jour,s 1/1x");
  EXPECT_EQ(value(2, 2), std::to_string(1.0 + 2.0));
  EXPECT_EQ(lineCount(2), 2);
  EXPECT_EQ(value(26, 2), std::to_string(3.0));
  // The file's dates are read from its lines, before any correction.
  EXPECT_EQ(cell(row, input::kColLastDate), "01/01/2022 10:00:00");
}

// The three records after the first each lie before their predecessor, even more so once that one
// has been moved on a day, so the total is 3. The log spells out the first two and leaves the rest
// to the total.
TEST_F(RecordReaderTest, OnlyTheFirstTwoCorrectionsOfAKindAreLogged) {
  set(fields::CheckBox_correction_si_t1supt2, "true");
  useGrid(test::DateAt(1, 1, 2022, 9, 30), 60 * kMinute, 30);
  const int row = addFile("c.csv",
                          "Date;T;H\r\n"
                          "01/01/2022 12:00:00;1;1\r\n"
                          "01/01/2022 11:00:00;1;1\r\n"
                          "01/01/2022 10:00:00;1;1\r\n"
                          "01/01/2022 09:00:00;1;1\r\n");
  read(row);
  EXPECT_TRUE(logHas("3 : + 1j à 01/01/2022 11:00:00"));
  EXPECT_TRUE(logHas("4 : + 1j à 01/01/2022 10:00:00"));
  EXPECT_FALSE(logHas("5 : + 1j à 01/01/2022 09:00:00"));
  EXPECT_TRUE(logHas("nb (+ 1j) = 3"));
}

TEST_F(RecordReaderTest, ARecordAnHourBackIsMovedTwentyFourHoursOn) {
  set(fields::CheckBox_correction_si_t1supt2, "true");
  useGrid(test::DateAt(1, 1, 2022, 0, 30), 60 * kMinute, 49);
  const int row = addFile("c.csv",
                          "Date;T;H\r\n"
                          "01/01/2022 10:00:00;1;1\r\n"
                          "01/01/2022 09:00:00;2;2\r\n");
  read(row);
  EXPECT_EQ(value(11, 2), std::to_string(1.0));
  EXPECT_EQ(value(24 + 10, 2), std::to_string(2.0));
  EXPECT_EQ(lineCount(10), 0);
  EXPECT_EQ(cell(row, input::kColCorrection), "+1jour,s 1/0x");
}

TEST_F(RecordReaderTest, WithoutTheCorrectionsTheClocksFaultsStay) {
  useGrid(test::DateAt(1, 1, 2022, 0, 30), 60 * kMinute, 49);
  const int row = addFile("c.csv",
                          "Date;T;H\r\n"
                          "01/01/2022 10:00:00;1;1\r\n"
                          "01/01/2022 10:00:00;2;2\r\n"
                          "01/01/2022 09:00:00;4;4\r\n");
  read(row);
  EXPECT_EQ(value(11, 2), std::to_string(1.0 + 2.0));
  EXPECT_EQ(lineCount(11), 2);
  EXPECT_EQ(value(10, 2), std::to_string(4.0));
  EXPECT_EQ(cell(row, input::kColCorrection), "---");
}

// One control byte in a field costs the whole record, so only the first of the five is extracted.
// Its tab, in a fourth field, is no ground for rejection.
TEST_F(RecordReaderTest, UnreadableCharactersRejectTheirLines) {
  set(fields::CheckBox_car_null, "true");
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 5);
  const int row = addFile("u.csv",
                          "Date;T;H\r\n"
                          "01/01/2022 10:00:00;1;10;\tnote\r\n"
                          "01/01/2022 10:10:00;2;2\a0\r\n"
                          "01/01/2022 10:20:00;\a;30\r\n"
                          "01/01/2022 10:30:00;\x1b;30\r\n"
                          "01/01/2022 10:30:00;4;\x1f\r\n");
  ASSERT_EQ(read(row), ReadOutcome::GoOn);
  EXPECT_EQ(cell(row, input::kColExtracted), "1");
  EXPECT_TRUE(logHas("ligne 3 pb 01/01/2022 10:10:00;2;2\a0"));
  EXPECT_TRUE(logHas("ligne 4 pb 01/01/2022 10:20:00;\a;30"));
  // The first two rejected lines are logged in full, the third by a short "etc" line and the
  // fourth not at all, but the total still counts 4.
  EXPECT_TRUE(logHas("ligne 5 pb etc ......... "));
  EXPECT_FALSE(logHas("ligne 6 pb etc ......... "));
  EXPECT_TRUE(logHas("nb_pb = 4"));
  EXPECT_EQ(value(2, 2), std::to_string(1.0));
}

// With the box off only a NUL of the file (or the byte that stands for it)
// makes a line unreadable: other control bytes are a field's, which is then
// no number.
TEST_F(RecordReaderTest, WithoutTheBoxOtherControlBytesAreFieldBytes) {
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 5);
  const int row = addFile("u.csv",
                          "Date;T;H\r\n"
                          "01/01/2022 10:00:00;1;\x1b\r\n"
                          "01/01/2022 10:10:00;2;\x02\r\n");
  ASSERT_EQ(read(row), ReadOutcome::GoOn);
  // Both records are kept: the H field that cannot be converted is reported, and the rest of the
  // record is still placed.
  EXPECT_EQ(cell(row, input::kColExtracted), "2");
  EXPECT_TRUE(logHas("pb conversion <\x1b> ligne 2"));
  EXPECT_TRUE(logHas("pb conversion <\x02> ligne 3"));
  EXPECT_FALSE(logHas("nb_pb = 1"));
}

// What the record loop reads on its fast path (short plain numbers) is what
// the general reading gives, cell for cell and log line for log line: limits
// set wide open leave nothing out but send every field to that reading.
TEST_F(RecordReaderTest, TheFastReadingOfFieldsGivesWhatTheGeneralReadingGives) {
  // The fields mix signs, a missing digit on either side of the separator, comma and point, long
  // digit strings, spaces, exponents, missing-value texts and plain words. Numbers as well as
  // faults are thus compared between the two readings.
  const char* const pairs[][2] = {
      {"3,0", "5"},        {"-5", "-0"},         {".5", "5."},
      {"1.5", "1,5"},      {"<0,5", " 12,5 "},   {"12345678", "123456789"},
      {"1,2345678", "-1"}, {"-1,0", "NA"},       {"x", "-"},
      {"0", "99"},         {"-,5", "7,"},        {"-99999", "+5"},
      {"1e2", "5,5,"},     {"-12,25", "1844,87"}};
  // Two records a grid line, so that values add up.
  std::string bytes = "Date;T;H\r\n";
  int k = 0;
  for (const auto& pair : pairs)
    bytes += toUtf8(toolkit::DateTimeText(test::DateAt(1, 1, 2022, 10) + k++ * 5 * kMinute)) + ";" +
             pair[0] + ";" + pair[1] + "\r\n";
  const int row = addFile("f.csv", bytes);
  const int lines = static_cast<int>(std::size(pairs)) / 2 + 2;
  // The missing flag and the count of valid values are compared along with the number, since a
  // missing cell and a sum of 0 could hold the same number.
  struct Cell {
    bool missing;
    int validCount;
    long double value;
    // Values are compared exactly, with no tolerance: the two readings must give the same long
    // double.
    bool operator==(const Cell&) const = default;
  };
  const auto readCells = [&](bool general) {
    set(fields::Edit_min_na, general ? "-1E300" : "");
    set(fields::Edit_max_na, general ? "1E300" : "");
    useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, lines);
    // The log belongs to the world and goes on growing over both readings. Its size before the
    // reading marks where this reading's own lines begin.
    const std::vector<std::string>& log = world.log.lines();
    const size_t logged = log.size();
    // A new session makes the second reading start as the first did. With the old one, anything
    // kept from the first could change what is logged or asked.
    session = ReadingSession{};
    EXPECT_EQ(read(row), ReadOutcome::GoOn);
    std::vector<Cell> cells;
    for (int line = 1; line <= lines; ++line)
      for (int column = 2; column <= 3; ++column) {
        const TResultCell& c = world.results.table.cell(line, column);
        cells.push_back({c.missing, c.validCount, c.number()});
      }
    // Cells and log lines are copied out, because the next call clears the table and adds to the
    // same log.
    return std::pair{cells,
                     std::vector<std::string>(log.begin() + static_cast<long>(logged), log.end())};
  };
  const auto fast = readCells(false);
  const auto general = readCells(true);
  EXPECT_EQ(fast.first, general.first);
  EXPECT_EQ(fast.second, general.second);
  EXPECT_EQ(world.results.table.cell(3, 2).number(), -5.0L + 0.5L);
}

// A combination of options, separator and file length under which a line holding a NUL is read.
struct NulCase {
  const char* name;
  bool unreadableCharacters;  // "gestion des caractères illisibles"
  char separator;             // of the file
  bool shortFile;             // fewer lines than the first data line + 2: loaded twice
  const char* extracted;
};
void PrintTo(const NulCase& c, std::ostream* out) {
  *out << c.name;
}

// Whatever loading put the file into the buffer, a line damaged by a NUL is
// rejected, counted and logged.
class NulLines : public RecordReaderTest, public ::testing::WithParamInterface<NulCase> {};

TEST_P(NulLines, AreRejectedWhateverTheBoxAndTheLoading) {
  const NulCase& c = GetParam();
  set(fields::CheckBox_car_null, c.unreadableCharacters ? "true" : "false");
  set(fields::RadioGroup_separateur_colonne, c.separator == '\t' ? "0" : "2");
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 5);
  const auto line = [&](const char* time, const std::string& t, const std::string& h) {
    return std::string(time) + c.separator + t + c.separator + h + "\r\n";
  };
  std::string bytes = line("Date", "T", "H");
  if (!c.shortFile) bytes += line("01/01/2022 10:00:00", "1", "10");
  // The NUL is built with an explicit length; as an ordinary string literal it would end the text
  // before its first character.
  bytes += line("01/01/2022 10:10:00", "2", std::string(1, '\0'));
  bytes += line("01/01/2022 10:20:00", "3", "30");
  const int row = addFile("n.csv", bytes);

  ASSERT_EQ(read(row), ReadOutcome::GoOn);

  EXPECT_EQ(cell(row, input::kColExtracted), c.extracted);
  EXPECT_TRUE(logHas("nb_pb = 1"));
  EXPECT_EQ(lineCount(3), 0);
  EXPECT_EQ(value(4, 2), std::to_string(3.0));
}

INSTANTIATE_TEST_SUITE_P(RecordReader, NulLines,
                         ::testing::Values(NulCase{"semicolon_box_off", false, ';', false, "2"},
                                           NulCase{"semicolon_box_on", true, ';', false, "2"},
                                           NulCase{"tab_box_on", true, '\t', false, "2"},
                                           NulCase{"short_file_box_off", false, ';', true, "1"},
                                           NulCase{"short_file_box_on", true, ';', true, "1"}),
                         test::RowName());

// A record at midnight and the shift that the clock drift should give it.
struct DriftCase {
  const char* name;
  int day;           // the record's day of January, 00:00:00
  int shiftSeconds;  // where the drift puts it
};

class Drift : public RecordReaderTest, public ::testing::WithParamInterface<DriftCase> {};

// 00:01:00 gained from 1 January (no drift) to 11 January (the whole minute).
TEST_P(Drift, GrowsLinearlyFromTheStartDate) {
  const DriftCase& c = GetParam();
  set(fields::CheckBox_derive_active, "true");
  // The gain of one minute is spread over the ten days between these two dates, which makes 6
  // seconds a day.
  world.run.clockDrift = kMinute;
  world.run.driftStartDate = test::DateAt(1, 1, 2022);
  world.run.driftFindingDate = test::DateAt(11, 1, 2022);
  // Ten-second lines at 5 s past, "(inf ou =)": a record shifted by s
  // seconds lies inside the interval that ends on line 8 + s / 10.
  useGrid(test::DateAt(c.day, 1, 2022) - 65 * kSecond, 10 * kSecond, 40);
  const std::string stamp = toUtf8(toolkit::DateTimeText(test::DateAt(c.day, 1, 2022)));
  const int row = addFile("d.csv", "Date;T;H\r\n" + stamp + ";7;7\r\n");
  read(row);
  const int line = 8 + c.shiftSeconds / 10;
  EXPECT_EQ(value(line, 2), std::to_string(7.0));
  EXPECT_EQ(lineCount(line), 1);
  // The file's dates keep the record's own time.
  EXPECT_EQ(cell(row, input::kColFirstDate), stamp);
}

INSTANTIATE_TEST_SUITE_P(Engine, Drift,
                         ::testing::Values(DriftCase{"halfway_30_s", 6, 30},
                                           DriftCase{"beyond_the_finding_date_2_mn", 21, 120}),
                         test::RowName());

TEST_F(RecordReaderTest, TheOffsetMovesOnlyTheGridLine) {
  world.run.measurementOffset = 5 * kMinute;
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 6);
  const int row = addFile("a.csv", kThreeRecords);
  read(row);
  EXPECT_EQ(lineCount(2), 0);
  EXPECT_EQ(value(3, 2), std::to_string(1.0));
  EXPECT_EQ(value(5, 2), std::to_string(3.5));
  EXPECT_EQ(cell(row, input::kColFirstDate), "01/01/2022 10:00:00");
}

TEST_F(RecordReaderTest, TwoDateColumnsMakeOneTimeText) {
  set(fields::RadioGroup_datetime_nb_col, "1");
  set(fields::Edit_num_col_date, "1");
  set(fields::Edit_num_col_time, "2");
  set(fields::Edit_format_date_mesure_seule, "jj_mm_aaaa");
  set(fields::Edit_format_time_mesure_seul, "hh_mn_ss");
  // The date column count, the headings and the measure count have to change together, or the
  // measures would be looked for in the wrong file columns.
  world.input.layout.dateColumnCount = 2;
  world.input.layout.columnHeadings = "Date\tHeure\tT";
  world.input.layout.measureColumnCount = 1;
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 5);
  const int row = addFile("t.csv",
                          "Date;Heure;T\r\n"
                          "01/01/2022;10:00:00;1\r\n"
                          "01/01/2022;10:10:00;2\r\n");
  ASSERT_EQ(read(row), ReadOutcome::GoOn);
  EXPECT_EQ(cell(row, input::kColLastDate), "01/01/2022 10:10:00");
  // The table has one measure plus two columns. The stamp takes up the first two fields of the
  // file, so the measure in result column 2 comes from file column 3.
  EXPECT_EQ(world.results.table.columnCount(), 3);
  EXPECT_EQ(world.results.table.sourceColumns[2], 3);
  EXPECT_EQ(value(3, 2), std::to_string(2.0));
}

// The first data line is judged by its digits and letters. "Date", "T" and "H" give 4 + 1 + 1 = 6
// letters and no digit, and the separators count as neither. The question is whether to cancel, so
// Oui leads to Abandon.
TEST_F(RecordReaderTest, AFirstDataLineOfWordsAsksWhetherToAbandon) {
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 5);
  world.description.setValue(fields::Edit_num_ligne_donnee, "1");
  const int row = addFile("h.csv", kThreeRecords);
  world.fakes.questions.queue(Answer::Oui);
  EXPECT_EQ(read(row), ReadOutcome::Abandon);
  const std::string path = toUtf8(world.description.value(fields::dossier_choisi)) + "h.csv";
  ASSERT_EQ(world.fakes.questions.askedTexts().size(), 1u);
  EXPECT_EQ(world.fakes.questions.askedTexts()[0],
            "fichier 1\n" + path +
                "\n\n il semble que la 1ère ligne de données soit une description de colonnes "
                "\n<Date;T;H>\n nb chiffres    = 0\n nb de lettrres = 6\n\n Annuler ce "
                "traitement ?");
  EXPECT_EQ(world.fakes.questions.asked()[0].kind, platform::QuestionKind::Warning);
  EXPECT_EQ(world.fakes.questions.asked()[0].id,
            platform::QuestionId::FirstDataLineLooksLikeHeadings);
}

// Date, Temp and Hum give 4 + 4 + 3 = 11 letters. After Non the reading goes on, but the line has
// no readable date and is no record, so just one of the two data lines is extracted.
TEST_F(RecordReaderTest, ThreeWordsMakeElevenLetters) {
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 5);
  const int row = addFile("h.csv", "x\r\nDate;Temp;Hum\r\n01/01/2022 10:00:00;1;1\r\n");
  world.fakes.questions.queue(Answer::Non);
  ASSERT_EQ(read(row), ReadOutcome::GoOn);
  const std::string asked = world.fakes.questions.askedTexts().at(0);
  EXPECT_NE(asked.find("\n nb chiffres    = 0\n nb de lettrres = 11\n"), std::string::npos);
  EXPECT_EQ(cell(row, input::kColHeadingLine), " ? ");
  EXPECT_EQ(cell(row, input::kColExtracted), "1");
}

TEST_F(RecordReaderTest, ADateTextWithEmptyFieldsAsksAboutTheDateColumn) {
  set(fields::Edit_format_datetime_mesure, "jj/mm/aaaa OU aaaa/mm/jj");
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 5);
  // "2022" gives a year and neither day nor month, so neither of the two date orders can be
  // filled. The reading then suspects a wrong date column instead of passing over the records one
  // by one.
  const int row = addFile("d.csv", "Date;T;H\r\n2022;1;1\r\n2022;2;2\r\n");
  world.fakes.questions.queue(Answer::Oui);
  EXPECT_EQ(read(row), ReadOutcome::Abandon);
  EXPECT_EQ(
      world.fakes.questions.askedTexts(),
      std::vector<std::string>{
          "Problème de date : vérifier le n° de la colonne Date \n\n Annuler ce traitement ?"});
  EXPECT_EQ(world.fakes.questions.askedIds(),
            std::vector<platform::QuestionId>{platform::QuestionId::DateColumnWrong});
}

// abc, x1 and 1.2.3 are the three faults. The empty field and the texts listed as missing values,
// NA and -1, do not count, and "<0,5" is read as 0.5. The total shows the third fault although the
// log does not spell it out.
TEST_F(RecordReaderTest, ValuesThatAreNotNumbersAreCountedAndTheFirstTwoLogged) {
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 6);
  const int row = addFile("v.csv",
                          "Date;T;H\r\n"
                          "01/01/2022 10:00:00;abc;NA\r\n"
                          "01/01/2022 10:10:00;;x1\r\n"
                          "01/01/2022 10:20:00;-1;<0,5\r\n"
                          "01/01/2022 10:30:00;1.2.3;2\r\n");
  ASSERT_EQ(read(row), ReadOutcome::GoOn);
  EXPECT_TRUE(logHas("pb conversion <abc> ligne 2"));
  EXPECT_TRUE(logHas("pb conversion <x1> ligne 3"));
  EXPECT_FALSE(logHas("pb conversion <1.2.3> ligne 5"));
  EXPECT_TRUE(logHas("nb_pb conversion = 3"));
  EXPECT_EQ(value(4, 3), std::to_string(0.5));
  EXPECT_TRUE(world.fakes.questions.asked().empty());
}

// The T column holds four texts that look like dates or times over the two files, yet one answer
// is queued and one question asked. Both readings use the fixture's session; with a new one for
// the second file the question could come up again.
TEST_F(RecordReaderTest, ADateInAValueColumnIsAskedAboutOncePerRun) {
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 6);
  const std::string bytes =
      "Date;T;H\r\n"
      "01/01/2022 10:00:00;10:00:00;1\r\n"
      "01/01/2022 10:10:00;01/01/2022;2\r\n";
  const int first = addFile("a.csv", bytes);
  const int second = addFile("b.csv", bytes);
  world.fakes.questions.queue(Answer::Non);
  ASSERT_EQ(read(first), ReadOutcome::GoOn);
  ASSERT_EQ(read(second, false), ReadOutcome::GoOn);
  EXPECT_EQ(world.fakes.questions.askedTexts(),
            std::vector<std::string>{
                "Problème d'indice des colonnes à extraire : \n\nvérifier le n° des colonnes "
                "alphanumériques à extraire \n\n Annuler ce traitement ?\n\n10:00:00"});
  EXPECT_EQ(world.fakes.questions.askedIds(),
            std::vector<platform::QuestionId>{platform::QuestionId::ValueColumnHoldsDate});
  EXPECT_EQ(value(3, 3), std::to_string(2.0 + 2.0));
}

// A record with more values that are not numbers than AddMeasurement keeps
// is reported in column order all the same.
TEST_F(RecordReaderTest, ARecordFullOfTextsIsReportedInColumnOrder) {
  // Six measures after one date column need seven headings.
  world.input.layout.measureColumnCount = 6;
  world.input.layout.columnHeadings = "Date\ta\tb\tc\td\te\tf";
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 6);
  const int row = addFile("t.csv",
                          "Date;a;b;c;d;e;f\r\n"
                          "01/01/2022 10:00:00;x;NA;y;z;w;12:00\r\n"
                          "01/01/2022 10:10:00;1;2;3;4;5;01/01/2022\r\n");
  world.fakes.questions.queue(Answer::Non);
  ASSERT_EQ(read(row), ReadOutcome::GoOn);
  EXPECT_TRUE(logHas("pb conversion <x> ligne 2"));
  EXPECT_TRUE(logHas("pb conversion <y> ligne 2"));
  EXPECT_FALSE(logHas("pb conversion <z> ligne 2"));
  // The first record gives x, y, z, w and 12:00, the second 01/01/2022, which makes 6. Texts that
  // look like dates are counted with the others, and NA is left out.
  EXPECT_TRUE(logHas("nb_pb conversion = 6"));
  EXPECT_EQ(world.fakes.questions.askedTexts(),
            std::vector<std::string>{
                "Problème d'indice des colonnes à extraire : \n\nvérifier le n° des colonnes "
                "alphanumériques à extraire \n\n Annuler ce traitement ?\n\n12:00"});
  // Result column 6 is the fifth measure, e. The record keeps its good values although its last
  // field is a date.
  EXPECT_EQ(value(3, 6), std::to_string(5.0));
  // The first record has no usable value at all and still counts as a record of its line.
  EXPECT_EQ(lineCount(2), 1);
}

TEST_F(RecordReaderTest, OuiToTheColumnQuestionAbandons) {
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 6);
  const int row = addFile("a.csv", "Date;T;H\r\n01/01/2022 10:00:00;01/01/2022;1\r\n");
  world.fakes.questions.queue(Answer::Oui);
  EXPECT_EQ(read(row), ReadOutcome::Abandon);
}

TEST_F(RecordReaderTest, AStopEndsTheReadingAfterTheRecordBeingRead) {
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 5);
  const int row = addFile("a.csv", kThreeRecords);
  int pumps = 0;
  world.fakes.pump.onPump = [&] {
    if (++pumps == 2) world.input.stopRequested = true;
  };
  EXPECT_EQ(read(row), ReadOutcome::Stopped);
  EXPECT_EQ(cell(row, input::kColExtracted), "2");
  EXPECT_EQ(lineCount(4), 0);
}

// The 90 minutes from first to last record over two gaps give 45 minutes, or 2700 s. That is above
// the 900 s of a quarter of an hour, so it is written as a time. The second figure stays in
// seconds: 1800 s is the gap from 11:00 to 11:30.
TEST_F(RecordReaderTest, TheMeanStepAboveAQuarterOfAnHourIsATime) {
  useGrid(test::DateAt(1, 1, 2022, 9, 0), 60 * kMinute, 5);
  const int row = addFile("h.csv",
                          "Date;T;H\r\n"
                          "01/01/2022 10:00:00;1;1\r\n"
                          "01/01/2022 11:00:00;1;1\r\n"
                          "01/01/2022 11:30:00;1;1\r\n");
  read(row);
  EXPECT_EQ(cell(row, input::kColMeanStep), " 00:45:00 / 1800 s");
}

// --- A large file, read block by block --------------------------------------------

// A file of `n` one-minute records from 01/01/2022 10:00 with the line end
// `end`, after a heading line.
std::string MinuteRecords(int n, const std::string& end, char separator = ';') {
  // Record i holds i with i % 10 as its decimal, and 100 - i: record 12 reads 12,2 and 88. The
  // values change from record to record, so a line lost, doubled or shifted in reading shows up in
  // the results.
  std::string text = std::string("Date") + separator + "T" + separator + "H" + end;
  for (int i = 0; i < n; ++i)
    text += toUtf8(toolkit::DateTimeText(test::DateAt(1, 1, 2022, 10) + i * kMinute)) + separator +
            std::to_string(i) + "," + std::to_string(i % 10) + separator + std::to_string(100 - i) +
            end;
  return text;
}

// The bytes of a file, the fields that differ from the common description, and the answers to its
// questions in the order in which they are asked.
struct BlockCase {
  const char* name;
  std::string bytes;
  std::vector<std::pair<description::Field, const char*>> settings;
  std::vector<Answer> answers;
};

// Strings with a NUL are given their length, 25 bytes: a 19-character stamp, two separators, two
// one-byte fields and the line end. Without it they would end at the NUL. Joining two outputs of
// MinuteRecords puts a heading line in the middle of the data and sends the clock back to 10:00.
// For the corrected clocks substr(10) takes that heading away, eight characters and the line end.
// With two END lines and records between them, the end of the data must be found at the same place
// in both ways of reading.
const BlockCase kBlockCases[] = {
    {"crlf", MinuteRecords(40, "\r\n"), {}, {}},
    {"lf", MinuteRecords(40, "\n"), {}, {}},
    {"cr", MinuteRecords(40, "\r"), {}, {}},
    {"last_line_without_end", MinuteRecords(40, "\r\n") + "01/01/2022 11:00:00;7;7", {}, {}},
    {"trailing_blank_lines", MinuteRecords(40, "\r\n") + "\r\n   \r\n\r\n", {}, {}},
    {"nul_bytes",
     MinuteRecords(5, "\r\n") + std::string("01/01/2022 10:05:00;\0;1\r\n", 25) +
         std::string("01/01/2022 10:06:00;2;\0\r\n", 25) + MinuteRecords(20, "\r\n"),
     {},
     {}},
    {"nul_bytes_second_loading",
     MinuteRecords(5, "\r\n") + std::string("01/01/2022 10:05:00;\0;1\r\n", 25) +
         "01/01/2022 10:06:00;2;\a\r\n" + MinuteRecords(20, "\r\n"),
     {{fields::CheckBox_car_null, "true"}},
     {}},
    {"tab_separator",
     MinuteRecords(30, "\r\n", '\t') + std::string("01/01/2022 10:40:00\t\0\t1\r\n", 25),
     {{fields::RadioGroup_separateur_colonne, "0"}},
     {}},
    {"markers",
     "logger\r\nsite\r\n\r\nx\r\nDATA\r\n" + MinuteRecords(30, "\r\n") + "END\r\n" +
         MinuteRecords(3, "\r\n") + "END\r\nfin\r\n",
     {{fields::RadioGroup_numlig_balise, "1"}, {fields::Edit_num_ligne_donnee, "3"}},
     {}},
    {"markers_without_end",
     "logger\r\nDATA\r\n" + MinuteRecords(30, "\r\n") + "\r\n",
     {{fields::RadioGroup_numlig_balise, "1"}, {fields::Edit_num_ligne_donnee, "3"}},
     {}},
    {"clocks_corrected",
     MinuteRecords(10, "\r\n") + MinuteRecords(10, "\r\n").substr(10) +
         "01/01/2022 10:09:00;1;1\r\n",
     {{fields::CheckBox_correction_si_t1supt2, "true"},
      {fields::CheckBox_correction_si_t1egalt2, "true"}},
     {}},
    {"heading_question_answered_non",
     MinuteRecords(20, "\r\n"),
     {{fields::Edit_num_ligne_donnee, "1"}},
     {Answer::Non}},
};

// A failing test shows the case's name instead of the whole file.
void PrintTo(const BlockCase& c, std::ostream* out) {
  *out << c.name;
}

// What reading one file leaves behind: its row, the result table, the log,
// the questions, the labels and the layout.
struct ReadingTrace {
  ReadOutcome outcome;
  std::vector<std::string> row, results, log, questions, labels;
  std::vector<int> layout;
  bool operator==(const ReadingTrace&) const = default;
};

ReadingTrace ReadWithLimits(const BlockCase& c, const input::ReadingLimits& limits) {
  // A world of its own for each call keeps the table, the log and the run totals of one reading
  // out of the next, so the traces differ only by the limits.
  auto world = std::make_unique<EngineWorld>();
  world->useDataDirectory();
  world->input.readingLimits = limits;
  const auto set = [&](description::Field key, const char* value) {
    world->description.setValue(key, fromUtf8(value));
  };
  set(fields::RadioGroup_separateur_colonne, "2");
  set(fields::Edit_format_datetime_mesure, "jj_mm_aaaa_hh_mn_ss");
  set(fields::Edit_num_col_datetime, "1");
  set(fields::Edit_num_ligne_donnee, "2");
  set(fields::Edit_balise_deb, "DATA");
  set(fields::Edit_balise_fin, "END");
  // The case's fields are set after the common ones, so they replace them where both name the same
  // field.
  for (const auto& [key, value] : c.settings) set(key, value);
  input::TFileLayout& layout = world->input.layout;
  layout.effectiveSeparator = ';';
  layout.measureColumnCount = 2;
  layout.columnHeadings = "Date\tT\tH";
  layout.headingLine = 0;
  world->run.earliestDate = world->fakes.clock.now();
  world->grid.grid.clear();
  // Sixty one-minute lines run from 09:59 to 10:58. They cover the runs of 40 records, which end
  // at 10:39.
  const int gridLines = 60;
  for (int i = 0; i < gridLines; ++i)
    world->grid.grid.addStamp(toolkit::DateTimeText(test::DateAt(1, 1, 2022, 9, 59) + i * kMinute));
  world->results.table.prepare(gridLines, 0);
  world->results.table.loadGridTimes(world->grid.grid.lines());
  for (const Answer answer : c.answers) world->fakes.questions.queue(answer);

  world->writeDataFile("big.csv", c.bytes);
  input::TFileTable& table = world->input.fileTable;
  // Row 0 exists beside the files, so the one file goes on row 1, as with addFile.
  table.resizeRows(2);
  table.setCell(1, input::kColFile, "big.csv");
  table.setCell(1, input::kColStation, "S1");
  table.setCell(1, input::kColSize, " 0,25");

  ReadingSession session;
  ReadingTrace trace;
  trace.outcome = ReadDataFile(world->engine, 1, true, ReadValueSettings(world->engine), session);
  for (int column = input::kColNumber; column <= input::kColMark; ++column)
    trace.row.push_back(toUtf8(table.cell(1, column)));
  const TResultTable& results = world->results.table;
  for (int line = 1; line <= results.gridLineCount(); ++line) {
    // The record count comes before the cells, so a line that took a record without values differs
    // from one that took none.
    std::string text = std::to_string(results.lineCount(line));
    for (int column = 1; column <= results.columnCount(); ++column) {
      const TResultCell& cell = results.cell(line, column);
      text += cell.missing ? " -" : " " + std::to_string(static_cast<double>(cell.value()));
    }
    trace.results.push_back(text);
  }
  // Each world has its own home folder.
  const std::string home = toUtf8(world->fakes.home.text());
  // The paths in the log and the questions contain the home folder, which differs between two
  // worlds, and would make equal readings look unequal. The search starts again after each
  // replacement and ends because the replacement does not contain the folder's path.
  const auto withoutHome = [&](std::vector<std::string> texts) {
    for (std::string& text : texts)
      for (size_t at = text.find(home); at != std::string::npos; at = text.find(home))
        text.replace(at, home.size(), "<home>/");
    return texts;
  };
  trace.log = withoutHome(world->logLines());
  trace.questions = withoutHome(world->fakes.questions.askedTexts());
  for (const toolkit::ControlName label :
       {Controls::kMeasureCountLabel, Controls::kPlacedRecordsLabel})
    trace.labels.push_back(toUtf8(world->controls.caption(label)));
  trace.layout = {layout.firstDataLine, layout.lastDataLine, layout.startTagLine};
  return trace;
}

class BlockReading : public ::testing::TestWithParam<BlockCase> {};

TEST_P(BlockReading, ALargeFileReadInBlocksGivesWhatTheWholeFileGives) {
  // The default limits give the reference reading. The check that follows makes sure that the
  // comparison is not between two empty tables.
  const ReadingTrace whole = ReadWithLimits(GetParam(), input::ReadingLimits{});
  EXPECT_FALSE(whole.results.empty());
  // Blocks of one byte split each line end pair, stamp and number. Seven bytes make the cuts fall
  // at changing places in the lines, and 64 bytes let a block hold more than one line.
  for (const size_t block : {1, 7, 64}) {
    SCOPED_TRACE("blocks of " + std::to_string(block));
    input::ReadingLimits limits;
    // At 0 no file is small enough to be read whole, so even these short ones go through the
    // reading in blocks.
    limits.wholeFileBytes = 0;
    limits.blockBytes = block;
    // Sixteen bytes end inside the first record of a plain file: the heading with its line end
    // takes 10 of them.
    limits.headBytes = 16;
    limits.checkpointLines = 3;
    const ReadingTrace blocks = ReadWithLimits(GetParam(), limits);
    // The parts are compared one by one, so a failure names the part that differs, and the trace
    // above it names the block size.
    EXPECT_EQ(blocks.outcome, whole.outcome);
    EXPECT_EQ(blocks.row, whole.row);
    EXPECT_EQ(blocks.results, whole.results);
    EXPECT_EQ(blocks.log, whole.log);
    EXPECT_EQ(blocks.questions, whole.questions);
    EXPECT_EQ(blocks.labels, whole.labels);
    EXPECT_EQ(blocks.layout, whole.layout);
  }
}

INSTANTIATE_TEST_SUITE_P(Engine, BlockReading, ::testing::ValuesIn(kBlockCases), test::RowName());

// The record loop's own readings give what the general ones give.
TEST(RecordTime, TheBufferedReadingMatchesTheTextReading) {
  toolkit::TTrackingLog log;
  test::FakeClock clock;
  // Each reading has its own parser, so nothing that one parser notes about the dates can help or
  // disturb the other.
  toolkit::TDateParser a(log, clock), b(log, clock);
  // The buffer is used again for each stamp. The empty stamp comes after longer ones, so text left
  // over from them would show.
  toolkit::DateTextBuffer buffer;
  const std::vector<std::pair<const char*, const char*>> stamps = {
      {"2022-03-12T01:15:30", "aaaa_mm_jj_hh_mn_ss"},
      {"12/03/22 01:15", "jj_mm_20aa_hh_mn"},
      {"", "aaaa_mm_jj_hh_mn_ss"},
      {"2022-13-12 01:15:30", "aaaa_mm_jj_hh_mn_ss"},
      {"1/2", "aaaa_mm_jj_hh_mn_ss"},
      {"03/04/2022 10:00", "mm/dd/yyyy OU yyyy/dd/mm"},
      {"2022", "jj/mm/aaaa OU aaaa/mm/jj"}};
  for (const auto& [stamp, pattern] : stamps) {
    SCOPED_TRACE(stamp);
    a.BeginDateListing();
    b.BeginDateListing();
    a.ParseMeasurementDateTo(stamp, pattern, buffer);
    EXPECT_EQ(std::string(buffer.view()), b.ParseMeasurementDate(stamp, pattern));
  }
}

// Zero stands for an unreadable date in the general reading, which is why the comparison is with
// 0. 31/12/1899 is the day after that zero and must still be read. Two of the malformed texts, one
// with a trailing space and one with two spaces inside, are 19 characters long like a proper
// stamp, so the length alone does not tell them apart.
TEST(RecordTime, TheNormalisedTextReadsAsDateTextToValueReadsIt) {
  toolkit::TTrackingLog log;
  for (const char* text :
       {"01/01/2022 10:00:00", "29/02/2024 23:59:59", "31/12/1899 00:00:00", "29/02/2023 10:00:00",
        "01/13/2022 10:00:00", "01/01/2022 24:00:00", "01/01/2022 10:60:00", "1/01/2022 10:00:00 ",
        "01/01/2022  10:00:0", "aa/01/2022 10:00:00", "01-01-2022 10:00:00"}) {
    SCOPED_TRACE(text);
    double value = -1;
    const bool read = toolkit::NormalisedDateToValue(text, value);
    // The quick reading takes only stamps with slashes. It must refuse the one with dashes
    // whatever the general reading makes of it.
    const bool dashes = std::string(text).find('-') != std::string::npos;
    const toolkit::DateReading reading = toolkit::DateTextToValue(text, log);
    EXPECT_EQ(read, !dashes && reading.value != 0);
    if (read) {
      EXPECT_DOUBLE_EQ(value, reading.value);
    }
  }
}

// --- Fields in double quotes, a stamp over several columns, empty records --------

// A comma file with quoted stamps and values, a decimal comma in quotes, and
// on line 4 a quote never closed.
TEST_F(RecordReaderTest, QuotedFieldsAreReadUnquotedAndAnUnclosedQuoteRejectsItsRecord) {
  set(fields::RadioGroup_separateur_colonne, "3");
  set(fields::CheckBox_guillemets, "true");
  // The separator is also the decimal comma, so the quotes alone tell "1,5" as one number from two
  // fields.
  world.input.layout.effectiveSeparator = ',';
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 5);
  const int row = addFile("q.csv",
                          "\"Date\",\"T, air\",\"H\"\r\n"
                          "\"01/01/2022 10:00:00\",\"1,5\",10\r\n"
                          "01/01/2022 10:10:00,2,\"2\"\"0\"\r\n"
                          "\"01/01/2022 10:20:00\",\"3,5,30\r\n"
                          "\"01/01/2022 10:30:00\",4,\"40\"\r\n");
  ASSERT_EQ(read(row), ReadOutcome::GoOn);

  EXPECT_EQ(cell(row, input::kColFirstDate), "01/01/2022 10:00:00");
  EXPECT_EQ(cell(row, input::kColLastDate), "01/01/2022 10:30:00");
  EXPECT_EQ(cell(row, input::kColColumnCount), " 3");
  EXPECT_EQ(value(2, 2), std::to_string(1.5));
  EXPECT_EQ(value(2, 3), std::to_string(10.0));
  EXPECT_EQ(value(3, 2), std::to_string(2.0));
  EXPECT_EQ(value(3, 3), "-");  // 2"0 is no number
  EXPECT_TRUE(logHas("pb conversion <2\"0> ligne 3"));
  EXPECT_EQ(lineCount(4), 0);
  EXPECT_EQ(value(5, 3), std::to_string(40.0));
  EXPECT_EQ(cell(row, input::kColExtracted), "3");
  EXPECT_EQ(logCount("guillemet jamais fermé dans "), 1);
  // The message contains the path of the data directory, so the line is found by its beginning and
  // its end.
  const std::vector<std::string> lines = world.logLines();
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& line) {
                           return line.starts_with("guillemet jamais fermé dans ") &&
                                  line.ends_with("/q.csv ligne 4 => ligne rejetée");
                         }),
            lines.end());
  EXPECT_TRUE(logHas("nb guillemets non fermés = 1"));
}

TEST_F(RecordReaderTest, WithoutTheQuoteOptionAQuotedStampIsNotUnquoted) {
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 5);
  // Without the option the quotes are ordinary characters, and the separator inside them splits
  // the first record into four fields.
  const int row = addFile("q.csv",
                          "Date;T;H\r\n"
                          "01/01/2022 10:00:00;1;\"1;0\"\r\n"
                          "01/01/2022 10:10:00;2;20\r\n");
  ASSERT_EQ(read(row), ReadOutcome::GoOn);
  // "1 is the third field, 0" a fourth that no column reads.
  EXPECT_EQ(value(2, 3), "-");
  EXPECT_TRUE(logHas("pb conversion <\"1> ligne 2"));
  EXPECT_FALSE(logHas("nb guillemets non fermés = 1"));
}

// year, day of year, month, day, hour, minute, then two values: the stamp
// columns are no measurement columns.
TEST_F(RecordReaderTest, AStampSpreadOverColumnsIsJoinedInTheListsOrder) {
  set(fields::RadioGroup_separateur_colonne, "1");
  set(fields::Edit_num_col_datetime, "1,3,4,5,6");
  set(fields::Edit_format_datetime_mesure, "aaaa mm jj hh mn");
  // Five stamp columns and three measures make up the eight headings. The list 1,3,4,5,6 leaves
  // out column 2, which therefore becomes a measure although it lies between stamp columns.
  world.input.layout.effectiveSeparator = ' ';
  world.input.layout.dateColumnCount = 5;
  world.input.layout.measureColumnCount = 3;
  world.input.layout.columnHeadings = "A1\tB2\tC3\tD4\tE5\tF6\tG7\tH8";
  useGrid(test::DateAt(1, 1, 2016, 0, 0), kMinute, 4);
  const int row = addFile("slv16001.dat",
                          "2016 1 01 01 00 00 1.5 -9999.9\n"
                          "2016 1 01 01 00 01 2.5 3\n"
                          "2016 1 01 01 00 02 3.5 4\n");
  set(fields::Edit_num_ligne_donnee, "1");
  ASSERT_EQ(read(row), ReadOutcome::GoOn);

  EXPECT_EQ(cell(row, input::kColFirstDate), "01/01/2016 00:00:00");
  EXPECT_EQ(cell(row, input::kColLastDate), "01/01/2016 00:02:00");
  EXPECT_EQ(cell(row, input::kColMeanStep), "   60 s / 60 s");
  const TResultTable& table = world.results.table;
  // Three measures plus two give 5 columns. The measures keep the file's order, so the first value
  // after the stamp, file column 7, is in result column 3.
  EXPECT_EQ(table.columnCount(), 5);
  EXPECT_EQ(table.sourceColumns[1], 1);
  EXPECT_EQ(table.sourceColumns[2], 2);  // the day of the year
  EXPECT_EQ(table.sourceColumns[3], 7);
  EXPECT_EQ(table.sourceColumns[4], 8);
  EXPECT_EQ(value(2, 3), std::to_string(2.5));
  EXPECT_EQ(value(3, 3), std::to_string(3.5));
  EXPECT_EQ(value(1, 3), std::to_string(1.5));
  EXPECT_EQ(value(3, 4), std::to_string(4.0));
  EXPECT_EQ(cell(row, input::kColExtracted), "3");
}

// The event lines of a logger hold a time and no value: each still counts
// among the records of its step.
TEST_F(RecordReaderTest, ARecordWithEveryValueEmptyCountsAmongItsStepsRecords) {
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 5);
  const int row = addFile("e.csv",
                          "Date;T;H\r\n"
                          "01/01/2022 10:00:00;1;10\r\n"
                          "01/01/2022 10:00:02;;\r\n"
                          "01/01/2022 10:10:00;;\r\n");
  ASSERT_EQ(read(row), ReadOutcome::GoOn);
  EXPECT_EQ(lineCount(2), 1);
  EXPECT_EQ(value(2, 2), std::to_string(1.0));
  EXPECT_EQ(lineCount(3), 2);
  EXPECT_EQ(value(3, 2), "-");
  EXPECT_EQ(value(3, 3), "-");
  EXPECT_EQ(cell(row, input::kColExtracted), "3");
}

}  // namespace
}  // namespace varek::engine
