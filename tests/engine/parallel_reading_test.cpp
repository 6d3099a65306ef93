/*
 * Runs each case first with one reading job and then with several, and demands that nothing
 * visible differs. RunWith builds a new EngineWorld, sets its fields, writes the data files, lists
 * them, starts the processing and copies what remains into a RunPicture. The serial picture is the
 * reference, so a case states its input and never its expected result. The cases gather situations
 * where the order of the files matters: questions whose answers affect later files, stops, dates
 * that depend on earlier ones, and result lines fed by several files.
 */
#include "engine/parallel_reading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/processing_run.h"
#include "input/file_table.h"
#include "input/listing.h"
#include "support/dates.h"
#include "support/engine_world.h"
#include "support/row_name.h"
#include "toolkit/cp1252.h"
#include "toolkit/date_value.h"
#include "toolkit/native_files.h"
#include "toolkit/text.h"

namespace varek::engine {

namespace fields = description::fields;
namespace {

using platform::Answer;
using platform::QuestionId;
using test::EngineWorld;

// Dates are doubles counted in days, so one minute is 1/1440.
constexpr double kMinute = 1.0 / 1440.0;

// "Date;T;H" then records from `start`, `minutes` apart: T = base + i, H = T / 4.
std::string Records(double start, int count, int base, double minutes = 10,
                    const std::string& heading = "Date;T;H") {
  std::string text = heading + "\r\n";
  // Each stamp is computed from the start and not from the one before, so rounding errors do not
  // pile up. With base 6 the third record has T = 8 and H = 2.000000, as std::to_string writes six
  // decimals.
  for (int i = 0; i < count; ++i)
    text += toolkit::toUtf8(toolkit::DateTimeText(start + i * minutes * kMinute)) + ";" +
            std::to_string(base + i) + ";" + std::to_string((base + i) / 4.0) + "\r\n";
  return text;
}

// Five files of six ten-minute records from 10:00 on 1 January 2022, the
// k-th (from 0) starting k hours later; `change` may replace any of them.
using Files = std::vector<std::pair<std::string, std::string>>;
// T runs from 0 to 5 in a.csv, from 10 to 15 in b.csv and so on, so a value tells which file it
// came from. The last record of a file is ten minutes before the first of the next.
Files FiveFiles() {
  Files files;
  for (int k = 0; k < 5; ++k)
    files.emplace_back(std::string(1, static_cast<char>('a' + k)) + ".csv",
                       Records(test::DateAt(1, 1, 2022, 10 + k), 6, 10 * k));
  return files;
}

// The cases use designated initialisers, so each names just what it changes; a member left at its
// default adds no step to RunWith.
struct RunCase {
  std::string name = {};
  Files files = {};
  std::vector<std::pair<description::Field, std::string>> settings = {};
  std::vector<Answer> answers = {};
  int stopAfterRow = 0;          // "stop" pressed once this row's cells are written
  std::string removedFile = {};  // deleted after the listing
  long long wholeFileBytes = 0;  // larger files read in blocks, when not 0
  size_t blockBytes = 0;         // when not 0, the blocks of the files read apart
  std::vector<int> marked = {};  // the rows marked "x"
  // Queued before the listing, which can ask questions of its own, while `answers` waits for the
  // processing.
  std::vector<Answer> listingAnswers = {};
};

void PrintTo(const RunCase& c, std::ostream* os) {
  *os << c.name;
}

// Everything a run leaves that can be seen: its files, its log, the file
// table, the questions, the labels, with the temporary home's path as "~".
struct RunPicture {
  std::string result, tracking;
  std::vector<std::string> log;
  std::vector<std::vector<std::string>> cells;
  std::vector<std::string> questions;
  // Compared besides the texts, so that two kinds of question with the same wording are still told
  // apart.
  std::vector<QuestionId> ids;
  std::map<std::string, toolkit::ControlState, std::less<>> controls;
  std::vector<std::string> resultLines;
  long long extracted = 0;
  double earliest = 0, latest = 0;
  std::vector<std::string> skipped;
  int inverted = 0;
  bool active = false;
  int columns = 0;  // of the result table
  std::vector<int> sourceColumns;
  // The pre-read the run ends with.
  std::vector<std::string> buffer, preview;
  bool largeFile = false;
};

// An empty path gives an empty string, so a run that wrote no file can still be pictured and
// compared.
std::string ReadBytes(const std::string& path) {
  std::string bytes;
  if (!path.empty()) toolkit::ReadWholeFile(path, bytes);
  return bytes;
}

// `apart`: the workers read the files in blocks however small they are.
RunPicture RunWith(const RunCase& c, int jobs, bool apart = false) {
  // Each run gets its own world; with a shared one, the log, the file table and the count of
  // inverted dates left by the serial run would leak into the next.
  EngineWorld world;
  world.run.readingJobs = jobs;
  if (apart) world.input.readingLimits.cacheBytes = 0;
  world.useDataDirectory();
  world.useOutputDirectory();
  world.set(fields::Edit_masque, "csv");
  world.set(fields::RadioGroup_separateur_colonne, "2");
  world.set(fields::Edit_format_datetime_mesure, "jj_mm_aaaa_hh_mn_ss");
  world.set(fields::RadioGroup_separateur_sortie, "3");
  world.set(fields::Edit_nb_decimale, "2");
  // Applied after the common settings, so that a case's own date pattern or method replaces the
  // one set above.
  for (const auto& [key, value] : c.settings) world.set(key, value);
  // The limits are tiny so that small files cross many of them. A record such as "01/01/2022
  // 10:00:00;0;0.000000" takes 32 bytes with its line end, so a file of six with its heading has
  // 202 bytes: more than a limit of 100, and spread over several blocks of 64 bytes.
  if (c.wholeFileBytes > 0) {
    world.input.readingLimits.wholeFileBytes = c.wholeFileBytes;
    world.input.readingLimits.blockBytes = 64;
    world.input.readingLimits.checkpointLines = 3;
  }
  // wholeFileBytes is left alone here, so a small block does not by itself make the run treat the
  // file as large. With blocks of 40 bytes and records of 32, a block ends inside a record, and
  // the pieces must be joined again.
  if (c.blockBytes > 0) {
    world.input.readingLimits.blockBytes = c.blockBytes;
    world.input.readingLimits.headBytes = c.blockBytes;
    world.input.readingLimits.cacheBytes = 0;
  }
  // The files and the answers for the listing must be in place before RunListing, which fills the
  // file table that the steps below read and change.
  for (const auto& [name, bytes] : c.files) world.writeDataFile(name, bytes);
  for (const Answer answer : c.listingAnswers) world.fakes.questions.queue(answer);
  input::RunListing(world.context);
  // A mark is written twice, in the row's cell and in the list of file names, so that the two
  // agree. File rows count from 1.
  for (const int row : c.marked) {
    world.input.fileTable.setCell(row, input::kColMark, "x");
    world.input.markedFiles.push_back(world.input.fileTable.cell(row, input::kColFile));
  }
  // The row is already in the table by now, so the run meets a listed file that no longer exists.
  if (!c.removedFile.empty())
    std::filesystem::remove(world.fakes.home.path() / "data" / c.removedFile);
  // Sixty lines ten minutes apart, from 09:50 to 19:40. The grid starts before the first record of
  // FiveFiles at 10:00 and goes on well after the last at 14:50, so lines without data occur at
  // both ends.
  world.grid.grid.clear();
  for (int i = 0; i < 60; ++i)
    world.grid.grid.addStamp(
        toolkit::DateTimeText(test::DateAt(1, 1, 2022, 9, 50) + i * 10 * kMinute));
  // What the listing logged and asked is dropped, so that the picture shows the processing alone.
  // The answers are queued after this clearing, which therefore cannot touch them.
  world.log.ClearTrackingLog();
  world.fakes.questions.clear();
  for (const Answer answer : c.answers) world.fakes.questions.queue(answer);
  if (c.stopAfterRow > 0)
    world.fakes.pump.onPump = [&world, row = c.stopAfterRow] {
      // The stop depends on what the table shows and not on a number of pumps, so it is tied to
      // the same file whatever the number of jobs. " ---" is what the cell holds until the row's
      // result is written, and the check of processingActive keeps the hook quiet outside the run.
      if (world.run.processingActive &&
          world.input.fileTable.cell(row, input::kColExtracted) != " ---")
        world.input.stopRequested = true;
    };

  StartProcessing(world.engine);

  // The home belongs to the world and differs from run to run; left in the texts, its path would
  // make equal runs look different.
  const std::string home = world.fakes.home.text();
  const auto plain = [&](std::string text) {
    // Each search resumes where the last "~" was put, so that all occurrences go. The replacement
    // comes before the conversion to UTF-8, because the path is searched for in the text as the
    // program wrote it.
    for (size_t at = text.find(home); at != std::string::npos; at = text.find(home, at))
      text.replace(at, home.size(), "~");
    return toolkit::toUtf8(text);
  };
  RunPicture picture;
  picture.result = plain(ReadBytes(world.results.resultPath));
  picture.tracking = plain(ReadBytes(world.results.trackingPath));
  for (const std::string& line : world.log.lines()) picture.log.push_back(plain(line));
  for (int row = 0; row < world.input.fileTable.rowCount(); ++row) {
    std::vector<std::string> cells;
    for (const std::string& cell : world.input.fileTable.row(row)) cells.push_back(plain(cell));
    picture.cells.push_back(cells);
  }
  for (const platform::Question& question : world.fakes.questions.asked())
    picture.questions.push_back(plain(question.text));
  picture.ids = world.fakes.questions.askedIds();
  picture.controls = world.controls.all();
  // Bound by reference, so that the caption is changed in the picture's own copy of the controls.
  for (auto& [name, state] : picture.controls) state.caption = plain(state.caption);
  for (const std::string& line : world.results.lines.lines())
    picture.resultLines.push_back(plain(line));
  picture.extracted = world.run.extractedLineCount;
  picture.earliest = world.run.earliestDate;
  picture.latest = world.run.latestDate;
  for (const input::SkippedFile& skipped : world.run.skippedFiles)
    picture.skipped.push_back(plain(skipped.name + " : " + skipped.reason));
  // Inverted dates are counted by the parser of the world, so this shows whether dates read by
  // several jobs add up as they do in series.
  picture.inverted = world.dateParser.invertedDateCount();
  picture.active = world.run.processingActive;
  picture.columns = world.results.table.columnCount();
  picture.sourceColumns = world.results.table.sourceColumns;
  // The buffer is walked as views, so each line is copied into a string that outlives the world
  // destroyed on return.
  for (const std::string_view line : world.input.preReadBuffer)
    picture.buffer.push_back(plain(std::string(line)));
  for (const std::string& line : world.input.previewLines) picture.preview.push_back(plain(line));
  picture.largeFile = world.input.largeFile.active;
  return picture;
}

class ReadingSideBySide : public ::testing::TestWithParam<RunCase> {};

TEST_P(ReadingSideBySide, LeavesWhatReadingOneFileAfterAnotherLeaves) {
  const RunCase& c = GetParam();
  const RunPicture serial = RunWith(c, 1);
  // Two runs that did nothing would also be equal; a log with lines shows that the reference
  // really ran.
  ASSERT_FALSE(serial.log.empty());
  // The first item spells out std::pair so that the type of the list can be deduced; the braced
  // items after it take that type. Two and four jobs are both fewer than five files, so the jobs
  // cannot simply take one file each. The last pair repeats four jobs with the cache limit at 0.
  for (const auto& [jobs, apart] : {std::pair{2, false}, {4, false}, {4, true}}) {
    SCOPED_TRACE("jobs " + std::to_string(jobs) + (apart ? ", read apart" : ""));
    const RunPicture parallel = RunWith(c, jobs, apart);
    // Expectations and not assertions, so that one failing case shows all the parts that differ at
    // once.
    EXPECT_EQ(parallel.result, serial.result);
    EXPECT_EQ(parallel.tracking, serial.tracking);
    EXPECT_EQ(parallel.log, serial.log);
    EXPECT_EQ(parallel.cells, serial.cells);
    EXPECT_EQ(parallel.questions, serial.questions);
    EXPECT_EQ(parallel.ids, serial.ids);
    EXPECT_EQ(parallel.controls, serial.controls);
    EXPECT_EQ(parallel.resultLines, serial.resultLines);
    EXPECT_EQ(parallel.extracted, serial.extracted);
    // Dates are compared as doubles without tolerance: both ways must keep the very same value,
    // not a close one.
    EXPECT_EQ(parallel.earliest, serial.earliest);
    EXPECT_EQ(parallel.latest, serial.latest);
    EXPECT_EQ(parallel.skipped, serial.skipped);
    EXPECT_EQ(parallel.inverted, serial.inverted);
    EXPECT_EQ(parallel.active, serial.active);
    EXPECT_EQ(parallel.columns, serial.columns);
    EXPECT_EQ(parallel.sourceColumns, serial.sourceColumns);
    EXPECT_EQ(parallel.buffer, serial.buffer);
    EXPECT_EQ(parallel.preview, serial.preview);
    EXPECT_EQ(parallel.largeFile, serial.largeFile);
  }
}

// FiveFiles with file `k` (from 0) replaced.
Files WithFile(int k, std::string bytes) {
  Files files = FiveFiles();
  files[static_cast<size_t>(k)].second = std::move(bytes);
  return files;
}

// Records whose dates read day first under a year-first pattern: inverted.
std::string InvertedRecords(int hour, int base) {
  // Three records per file: the bases 1, 4, 10 and 13 used below leave room for the 7 to 9 of the
  // year-first file, so T keeps counting from file to file.
  return Records(test::DateAt(1, 1, 2022, hour), 3, base);
}
std::string YearFirstRecords(int hour, int base) {
  std::string text = "Date;T;H\r\n";
  for (int i = 0; i < 3; ++i)
    text += "2022/01/01 " + std::to_string(hour) + ":" + std::to_string(10 * i) + "0:00;" +
            std::to_string(base + i) + ";1\r\n";
  return text;
}

// The records of the 11:00 grid line spread over three files.
Files OneLineOverThreeFiles() {
  // The bases keep the results of the methods apart: the smallest T, 1, is in a.csv and the
  // largest, 9, in b.csv, while later files bring the last value. A join of the files in the wrong
  // order, or one that forgets a file, would thus show in the last value, the minimum or the
  // maximum.
  return {{"a.csv", Records(test::DateAt(1, 1, 2022, 10, 51), 3, 1, 1)},
          {"b.csv", Records(test::DateAt(1, 1, 2022, 10, 54), 3, 7, 1)},
          {"c.csv", Records(test::DateAt(1, 1, 2022, 10, 57), 3, 3, 1)},
          {"d.csv", Records(test::DateAt(1, 1, 2022, 11, 0), 2, 5, 1)}};
}

// The second line has words in each column, the date column included, so it can be taken for
// another heading or for a bad record.
const std::string kHeadingsAsData = "Date;T;H\r\nheure;temperature;humidite\r\n";
// T holds a time of day where a number is wanted, beside a good date in the first column.
const std::string kDateInAValue = "Date;T;H\r\n01/01/2022 12:00:00;12:30:00;1\r\n";
const std::string kDateColumnWrong = "Date;T;H\r\n1//2;1;1\r\n";

// Stamps "dd/mm/yyyy hh:mm" read by a two-reading option, one per file.
Files TwoReadingFiles(std::vector<std::string> stamps) {
  Files files;
  // One record per file, with the file's index as T. What one stamp settles about the reading of
  // the next must therefore pass from file to file, never within one.
  for (size_t k = 0; k < stamps.size(); ++k)
    files.emplace_back(std::string(1, static_cast<char>('a' + k)) + ".csv",
                       "Date;T\r\n" + stamps[k] + ";" + std::to_string(k) + "\r\n");
  return files;
}

// Odd files are placed first, in the middle or late, since a question can come up while later
// files are already being read. Stops are tried after the first and second files, with work left
// to abandon, and after the last, with none. In nearest_reading_across_files 03/04/2022 can be 3
// April or 4 March, so a stamp alone does not settle its reading. 1e300 and a value of 23 decimals
// share one line with ordinary numbers, where the exact sum must give up at the same point in both
// ways.
INSTANTIATE_TEST_SUITE_P(
    Engine, ReadingSideBySide,
    ::testing::Values(
        RunCase{.name = "five_plain_files", .files = FiveFiles()},
        RunCase{.name = "twelve_files_of_one_record",
                .files =
                    [] {
                      Files files;
                      // Starts five minutes apart, from 10:00 to 10:55, give two files for each
                      // ten minutes, and twelve files keep even four jobs coming back for more.
                      // Names from f10 to f21 sort in the order of their dates.
                      for (int k = 0; k < 12; ++k)
                        files.emplace_back("f" + std::to_string(10 + k) + ".csv",
                                           Records(test::DateAt(1, 1, 2022, 10, 5 * k), 1, k));
                      return files;
                    }()},
        RunCase{.name = "heading_question_in_the_third_of_five_files_answered_non",
                .files = WithFile(2, kHeadingsAsData + "01/01/2022 12:00:00;1;1\r\n"),
                .answers = {Answer::Non}},
        RunCase{.name = "heading_question_in_the_third_of_five_files_answered_oui",
                .files = WithFile(2, kHeadingsAsData + "01/01/2022 12:00:00;1;1\r\n"),
                .answers = {Answer::Oui}},
        RunCase{.name = "heading_question_in_the_first_file_answered_oui",
                .files = WithFile(0, kHeadingsAsData + "01/01/2022 10:00:00;1;1\r\n"),
                .answers = {Answer::Oui},
                .listingAnswers = {Answer::Non}},
        RunCase{.name = "heading_question_in_the_first_file_answered_non",
                .files = WithFile(0, kHeadingsAsData + "01/01/2022 10:00:00;1;1\r\n"),
                .answers = {Answer::Non},
                .listingAnswers = {Answer::Non}},
        RunCase{.name = "column_question_in_the_first_file_answered_oui",
                .files = WithFile(0, kDateInAValue),
                .answers = {Answer::Oui}},
        RunCase{.name = "column_question_in_the_second_and_fourth_files_asked_once",
                .files =
                    [] {
                      Files files = WithFile(1, kDateInAValue);
                      // Two files raise the same question but a single answer is queued, so the
                      // answer given for the second file must also serve for the fourth.
                      files[3].second = kDateInAValue;
                      return files;
                    }(),
                .answers = {Answer::Non}},
        RunCase{.name = "column_question_answered_oui",
                .files = WithFile(3, kDateInAValue),
                .answers = {Answer::Oui}},
        RunCase{.name = "date_question_in_the_third_file",
                .files = TwoReadingFiles({"01/01/2022 10:00", "01/01/2022 10:10", "2022",
                                          "01/01/2022 10:30"}),
                .settings = {{fields::Edit_format_datetime_mesure, "jj/mm/aaaa OU aaaa/mm/jj"}},
                .answers = {Answer::Non}},
        RunCase{.name = "stop_after_the_first_file", .files = FiveFiles(), .stopAfterRow = 1},
        RunCase{.name = "stop_after_the_second_file", .files = FiveFiles(), .stopAfterRow = 2},
        RunCase{.name = "stop_after_the_last_file", .files = FiveFiles(), .stopAfterRow = 5},
        RunCase{.name = "a_file_removed_after_the_listing",
                .files = FiveFiles(),
                .removedFile = "c.csv"},
        RunCase{.name = "a_file_without_data_lines", .files = WithFile(2, "Date;T;H\r\n")},
        RunCase{.name = "a_first_file_without_data_lines", .files = WithFile(0, "Date;T;H\r\n")},
        RunCase{.name = "an_empty_file", .files = WithFile(3, "")},
        RunCase{.name = "values_that_are_not_numbers",
                .files = WithFile(3,
                                  "Date;T;H\r\n01/01/2022 13:00:00;x;1\r\n"
                                  "01/01/2022 13:10:00;y;;\r\n01/01/2022 13:20:00;z;2\r\n")},
        RunCase{.name = "unreadable_and_corrected_lines",
                .files = WithFile(1,
                                  "Date;T;H\r\n01/01/2022 11:00:00;1;1\r\n"
                                  "01/01/2022 11:00:00;2;2\r\n01/01/2022 10:50:00;3;3\r\n"
                                  "ab\x01;4;4\r\n"),
                .settings = {{fields::CheckBox_correction_si_t1supt2, "true"},
                             {fields::CheckBox_correction_si_t1egalt2, "true"}}},
        RunCase{
            .name = "values_beyond_exact_sums_on_one_line_over_three_files",
            .files = {{"a.csv", Records(test::DateAt(1, 1, 2022, 10), 3, 1)},
                      {"b.csv", "Date;T;H\r\n01/01/2022 12:01:00;1e300;1\r\n"},
                      {"c.csv", "Date;T;H\r\n01/01/2022 12:02:00;0.12345678901234567890123;2\r\n"},
                      {"d.csv", "Date;T;H\r\n01/01/2022 12:03:00;5;3\r\n"},
                      {"e.csv", Records(test::DateAt(1, 1, 2022, 12, 4), 3, 1)}}},
        RunCase{.name = "inverted_dates_continued_across_files",
                .files = {{"a.csv", InvertedRecords(10, 1)},
                          {"b.csv", InvertedRecords(11, 4)},
                          {"c.csv", YearFirstRecords(12, 7)},
                          {"d.csv", InvertedRecords(13, 10)},
                          {"e.csv", InvertedRecords(14, 13)}},
                .settings = {{fields::Edit_format_datetime_mesure, "aaaa_mm_jj_hh_mn_ss"}}},
        RunCase{.name = "nearest_reading_across_files",
                .files = TwoReadingFiles({"03/04/2022 10:00", "04/04/2022 10:00",
                                          "04/05/2022 10:00", "05/04/2022 10:00"}),
                .settings = {{fields::Edit_format_datetime_mesure, "multiformat_dt_mini_1èreUS"}}},
        RunCase{
            .name = "day_first_or_year_first_option",
            .files = TwoReadingFiles({"01/01/2022 10:00", "2022/01/01 10:10", "01/01/2022 10:20"}),
            .settings = {{fields::Edit_format_datetime_mesure, "jj/mm/aaaa OU aaaa/mm/jj"}}},
        RunCase{.name = "last_value_of_a_line_over_three_files",
                .files = OneLineOverThreeFiles(),
                .settings = {{fields::RadioGroup_methode, "1"}}},
        RunCase{.name = "running_sum_of_a_line_over_three_files",
                .files = OneLineOverThreeFiles(),
                .settings = {{fields::RadioGroup_methode, "5"}}},
        RunCase{.name = "maximum_of_a_line_over_three_files",
                .files = OneLineOverThreeFiles(),
                .settings = {{fields::RadioGroup_methode, "2"}}},
        RunCase{.name = "minimum_with_gap_filling",
                .files = OneLineOverThreeFiles(),
                .settings = {{fields::RadioGroup_methode, "3"},
                             {fields::CheckBox_post_traitement, "true"}}},
        RunCase{.name = "files_read_in_blocks", .files = FiveFiles(), .wholeFileBytes = 100},
        RunCase{.name = "files_the_run_loads_whole_read_apart_in_blocks",
                .files = FiveFiles(),
                .blockBytes = 40},
        RunCase{.name = "stop_after_the_third_file_read_apart_in_blocks",
                .files = FiveFiles(),
                .stopAfterRow = 3,
                .blockBytes = 40},
        RunCase{.name = "stop_after_the_third_file_read_in_blocks",
                .files = FiveFiles(),
                .stopAfterRow = 3,
                .wholeFileBytes = 100},
        RunCase{.name = "marked_rows_only", .files = FiveFiles(), .marked = {2, 3, 5}}),
    test::RowName());

}  // namespace
}  // namespace varek::engine
