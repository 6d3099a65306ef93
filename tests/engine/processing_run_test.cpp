/*
 * Runs the processing engine from start to finish on data files in a test world whose clock,
 * message pump, question box, sound and shutdown are fakes. A typical test sets description
 * fields, writes and lists files, lays a grid of dates, queues the answers to come and starts the
 * run, then compares the result lines, the questions, the log and the state of the controls. The
 * order matters: the listing clears the log and the questions it caused, so what a test reads
 * afterwards belongs to the run alone. Later groups call the shutdown countdown, the stop button,
 * partial saving and the remaining time directly, and the last groups check time zones.
 */
#include "engine/processing_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/results_output.h"
#include "input/listing.h"
#include "support/dates.h"
#include "support/engine_world.h"
#include "support/row_name.h"
#include "support/test_data.h"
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

// Dates are doubles counted in days, so a minute is 1/1440 of one; steps, offsets and clock moves
// below are built from these two constants.
constexpr double kMinute = 1.0 / 1440.0;
constexpr double kSecond = 1.0 / 86400.0;

// Ten-minute records "dd/mm/yyyy hh:mm:ss";T;H from `start`, value i + base.
std::string Records(double start, int count, int base = 0,
                    const std::string& heading = "Date;T;H") {
  // Lines end in CR LF. With base 4 from 10:30 the first record is "01/01/2022 10:30:00;4;40": H
  // is ten times T, so swapped or mixed columns show up in the expected means.
  std::string text = heading + "\r\n";
  for (int i = 0; i < count; ++i)
    text += toUtf8(toolkit::DateTimeText(start + i * 10 * kMinute)) + ";" +
            std::to_string(base + i) + ";" + std::to_string(10 * (base + i)) + "\r\n";
  return text;
}

// Semicolon files in the data directory, listed as the first button does;
// results written to an output directory below the home.
class ProcessingRunTest : public test::EngineWorldTest {
 protected:
  // Both are references into the world owned by the base class, which is constructed first, so a
  // change made by the engine is seen through them at once.
  EngineContext& context = world.engine;
  test::ScriptedQuestionBox& questions = world.fakes.questions;

  // The defaults describe semicolon files with one date-time column and results with one decimal.
  // A test that needs another layout sets the field again, before or after the listing depending
  // on whether the listing should see it.
  ProcessingRunTest() {
    world.useDataDirectory();
    world.useOutputDirectory();
    set(fields::Edit_masque, "csv");
    set(fields::RadioGroup_separateur_colonne, "2");
    set(fields::Edit_format_datetime_mesure, "jj_mm_aaaa_hh_mn_ss");
    set(fields::RadioGroup_separateur_sortie, "3");
    set(fields::Edit_nb_decimale, "1");
    set(fields::Edit_NA, "V");
  }

  // Every file must earn a row in the file table, or the assertion fails; an ASSERT leaves only
  // this helper, so the test body still goes on. Answers meant for the listing are queued before
  // this call, those for the run after it.
  void list(const std::vector<std::pair<std::string, std::string>>& files) {
    for (const auto& [name, bytes] : files) world.writeDataFile(name, bytes);
    input::RunListing(world.context);
    ASSERT_EQ(world.input.fileTable.fileRowCount(), static_cast<int>(files.size()));
    world.log.ClearTrackingLog();
    questions.clear();
  }
  // A grid of n lines from `start`, one every `step` days.
  void useGrid(double start, double step, int n) {
    // The former grid is dropped first, so a test can lay a second one between two runs.
    world.grid.grid.clear();
    // Each stamp is computed from the start and not from the stamp before, which keeps rounding
    // errors from adding up over long grids. The first line only opens the first step: n grid
    // lines give n - 1 result lines after the heading.
    for (int i = 0; i < n; ++i) world.grid.grid.addStamp(toolkit::DateTimeText(start + i * step));
  }
  // Element 0 is the heading, so the first step written is element 1. The text is converted to
  // UTF-8 to compare with the literals of this source.
  std::vector<std::string> resultLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : world.results.lines.lines()) lines.push_back(toUtf8(line));
    return lines;
  }
  // The questions asked, without the final message of the results writer.
  // The questions asked, the closing message of the run aside.
  std::vector<std::string> runQuestions() const {
    std::vector<std::string> texts;
    for (const platform::Question& question : questions.asked())
      if (question.id != platform::QuestionId::RunFinished)
        texts.push_back(toolkit::toUtf8(question.text));
    return texts;
  }
  // Same filter as runQuestions(), but for the identifiers, so a test can check which question was
  // asked apart from its wording.
  std::vector<platform::QuestionId> runQuestionIds() const {
    std::vector<platform::QuestionId> ids;
    for (const platform::QuestionId id : questions.askedIds())
      if (id != platform::QuestionId::RunFinished) ids.push_back(id);
    return ids;
  }
  // The path is tested first because a run that stopped early may leave it empty; a path alone is
  // not enough, the file has to be on disk.
  bool resultWritten() const {
    return !world.results.resultPath.empty() &&
           std::filesystem::exists(toolkit::NativePath(world.results.resultPath));
  }
  // Buttons show their state through the text colour, so the tests read that to tell an active
  // button from an inactive one.
  toolkit::Colour colour(toolkit::ControlName control) const {
    return world.controls.get(control).textColour;
  }
};

// No listing is made here, so the file table has no row. The message must be the only trace:
// nothing in the log and no run left active.
TEST_F(ProcessingRunTest, WithoutAFileRowItOnlySaysSo) {
  StartProcessing(context);
  EXPECT_EQ(questions.askedTexts(),
            std::vector<std::string>{" Il faut d'abord Lister des fichiers de données..."});
  EXPECT_TRUE(world.log.lines().empty());
  EXPECT_FALSE(world.run.processingActive);
}

// The offset is switched on so that a question about it would appear if the decimals were checked
// later. A single box with only an OK button shows that the run ended on the message.
TEST_F(ProcessingRunTest, ABadDecimalsSettingStopsBeforeAnyQuestion) {
  list({{"a.csv", Records(test::DateAt(1, 1, 2022, 10), 3)}});
  set(fields::Edit_nb_decimale, "x");
  set(fields::CheckBox_decalage_actif, "true");
  set(fields::TimePicker_decalage, "01:00:00");
  StartProcessing(context);
  ASSERT_EQ(questions.asked().size(), 1u);
  EXPECT_EQ(questions.asked()[0].buttons, std::vector<Answer>{Answer::OK});
  EXPECT_TRUE(world.log.lines().empty());
}

TEST_F(ProcessingRunTest, OneDateTimeColumnFromFilesToResultLines) {
  // The first file holds 1 to 3 from 10:00 to 10:20, the second 4 and 5 at 10:30 and 10:40, so the
  // results must run on across the file boundary.
  list({{"a.csv", Records(test::DateAt(1, 1, 2022, 10), 3, 1)},
        {"b.csv", Records(test::DateAt(1, 1, 2022, 10, 30), 2, 4)}});
  // Lines from 09:50 to 10:50. A record stamped exactly on a line belongs to the step ending
  // there: the one at 10:00 is counted on the 10:00 line. No record reaches 10:50, which is still
  // written, with blank values and a count of 0.
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 7);
  StartProcessing(context);

  EXPECT_EQ(runQuestions(), std::vector<std::string>{});
  EXPECT_EQ(resultLines(),
            (std::vector<std::string>{
                "temps(Date inf ou =);T;H;nb_mesures_methode_(moyenne des n "
                "mesures OK)",
                "01/01/2022 10:00:00;  1,0; 10,0;1", "01/01/2022 10:10:00;  2,0; 20,0;1",
                "01/01/2022 10:20:00;  3,0; 30,0;1", "01/01/2022 10:30:00;  4,0; 40,0;1",
                "01/01/2022 10:40:00;  5,0; 50,0;1", "01/01/2022 10:50:00;;;0"}));
  EXPECT_TRUE(resultWritten());
  // Three records from the first file and two from the second.
  EXPECT_EQ(world.run.extractedLineCount, 5);
  EXPECT_FALSE(world.run.processingActive);
  EXPECT_TRUE(logHas("       --> TRAITEMENT des 2 fichiers"));
  EXPECT_EQ(logCount(std::string(50, '=')), 2);
  // These labels span both files: the first stamp comes from the first file, the last from the
  // second.
  EXPECT_EQ(toUtf8(world.controls.caption(Controls::kFirstDateTimeLabel)), "01/01/2022 10:00:00");
  EXPECT_EQ(toUtf8(world.controls.caption(Controls::kLastDateTimeLabel)), "01/01/2022 10:40:00");
  EXPECT_EQ(toUtf8(world.controls.caption(Controls::kFileCountLabel)), "2  fichiers");
  // The end state.
  EXPECT_EQ(colour(Controls::kProcessButton), kPurple);
  EXPECT_EQ(colour(Controls::kStopButton), toolkit::kGrey);
  EXPECT_TRUE(world.controls.get(Controls::kChartsButton).enabled);
  EXPECT_FALSE(world.controls.busyCursor);
  EXPECT_EQ(toUtf8(world.controls.caption(Controls::kRemainingTimeLabel)),
            "reste 00:00:00    0 Mo");
  // The end tone belongs to runs of more than a minute by the clock, see EndTone; this test does
  // not move the clock.
  EXPECT_TRUE(world.fakes.sound.played.empty());
}

// The values as written, from two files: the mean of 12.35, 12.35, 12.34
// and 12.35 is 12.3475, written 12,348 (its sum in doubles lies below the
// tie), and 0.125 is written 0,13 with two decimals.
TEST_F(ProcessingRunTest, MeansAreTheExactMeansOfTheValuesAsWritten) {
  set(fields::Edit_nb_decimale, "3");
  const std::string heading = "Date;T\r\n";
  // The value is passed as text so that the file holds exactly these digits, with a point or a
  // comma as decimal sign; both signs must be read.
  const auto record = [](int minute, const char* value) {
    return toUtf8(toolkit::DateTimeText(test::DateAt(1, 1, 2022, 10, minute))) + ";" + value +
           "\r\n";
  };
  // Minutes 1 to 4 fall in the step ending at 10:10, two records from each file, so its mean needs
  // both files. Minutes 11 and 12 fall in the step ending at 10:20.
  list({{"a.csv", heading + record(1, "12.35") + record(2, "12.35") + record(11, "0,125")},
        {"b.csv", heading + record(3, "12.34") + record(4, "12,35") + record(12, "0.125")}});
  useGrid(test::DateAt(1, 1, 2022, 10), 10 * kMinute, 3);
  StartProcessing(context);
  EXPECT_EQ(resultLines(), (std::vector<std::string>{
                               "temps(Date inf ou =);T;nb_mesures_methode_(moyenne des n "
                               "mesures OK)",
                               "01/01/2022 10:10:00;12,348;4", "01/01/2022 10:20:00;0,125;2"}));
  set(fields::Edit_nb_decimale, "2");
  // A second run on the same listing, with only the decimals changed. The value is padded on the
  // left to five characters, hence the blank before 0,13; 12,348 is longer and gets none.
  StartProcessing(context);
  EXPECT_EQ(resultLines().at(2), "01/01/2022 10:20:00; 0,13;2");
}

TEST_F(ProcessingRunTest, RecordsAcrossThe30December1899FallOnTheirGridLines) {
  // The stamps are 23:40, 23:50, 00:00 and 00:10, so the third falls exactly on midnight. Values
  // rise by one per line: a record put on a neighbouring line would show as a wrong value or
  // count.
  list({{"a.csv", Records(test::DateAt(29, 12, 1899, 23, 40), 4, 1)}});
  useGrid(test::DateAt(29, 12, 1899, 23, 30), 10 * kMinute, 5);
  StartProcessing(context);

  EXPECT_EQ(runQuestions(), std::vector<std::string>{});
  EXPECT_EQ(resultLines(),
            (std::vector<std::string>{
                "temps(Date inf ou =);T;H;nb_mesures_methode_(moyenne des n mesures OK)",
                "29/12/1899 23:40:00;  1,0; 10,0;1", "29/12/1899 23:50:00;  2,0; 20,0;1",
                "30/12/1899 00:00:00;  3,0; 30,0;1", "30/12/1899 00:10:00;  4,0; 40,0;1"}));
  EXPECT_EQ(toUtf8(world.controls.caption(Controls::kFirstDateTimeLabel)), "29/12/1899 23:40:00");
  EXPECT_EQ(toUtf8(world.controls.caption(Controls::kLastDateTimeLabel)), "30/12/1899 00:10:00");
}

TEST_F(ProcessingRunTest, TwoDateTimeColumnsFromFilesToResultLines) {
  set(fields::RadioGroup_datetime_nb_col, "1");
  set(fields::Edit_num_col_date, "1");
  set(fields::Edit_num_col_time, "2");
  set(fields::Edit_format_date_mesure_seule, "jj_mm_aaaa");
  set(fields::Edit_format_time_mesure_seul, "hh_mn_ss");
  // Date and time sit in columns 1 and 2, which leaves T as the only measure. The result still has
  // a single date-time column, headed by the name of the date column.
  list({{"a.csv",
         "Jour;Heure;T\r\n01/01/2022;10:00:00;1\r\n01/01/2022;10:05:00;2\r\n"
         "01/01/2022;10:10:00;4\r\n"}});
  // Lines at 09:50, 10:00 and 10:10. The records of 10:05 and 10:10 share the last step: (2 + 4) /
  // 2 = 3, with a count of 2.
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 3);
  StartProcessing(context);
  EXPECT_EQ(resultLines(), (std::vector<std::string>{
                               "Jour;T;nb_mesures_methode_(moyenne des n mesures OK)",
                               "01/01/2022 10:00:00;  1,0;1", "01/01/2022 10:10:00;  3,0;2"}));
}

TEST_F(ProcessingRunTest, TheOffsetAndTheDriftAreConfirmedThenMoveTheRecords) {
  list({{"a.csv", Records(test::DateAt(1, 1, 2022, 10), 3, 1)}});
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 7);
  set(fields::CheckBox_decalage_actif, "true");
  set(fields::TimePicker_decalage, "00:10:00");
  set(fields::CheckBox_derive_active, "true");
  set(fields::TimePicker_derive_reelle, "10:05:00");
  set(fields::TimePicker_derive_erronee, "10:00:00");
  set(fields::DateTimePicker_debut_derive, "01/01/2022 10:00:00");
  set(fields::DateTimePicker_constat_derive, "01/01/2022 10:20:00");
  // One Oui for each question; the offset is asked about first, then the drift.
  questions.queue(Answer::Oui).queue(Answer::Oui);
  StartProcessing(context);

  EXPECT_EQ(runQuestions(),
            (std::vector<std::string>{
                "Le décalage des dates de mesure n'est pas nul\n\n   + 0 j 00:10:00\n\n   "
                "continuer ? ",
                "La dérive des dates de mesure n'est pas nulle\n\n   10:00:00 => 10:05:00 "
                "dérive = +00:05:00\n\n   continuer ? "}));
  EXPECT_EQ(runQuestionIds(),
            (std::vector<platform::QuestionId>{platform::QuestionId::RunOffsetNotZero,
                                               platform::QuestionId::RunDriftNotZero}));
  // The offset is kept in days, like the dates.
  EXPECT_DOUBLE_EQ(world.run.measurementOffset, 10 * kMinute);
  // 10:00 + 10 mn; 10:10 + 10 mn + 2 mn 30 s; 10:20 + 10 mn + 5 mn.
  const std::vector<std::string> lines = resultLines();
  // The drift grows evenly from 0 at its start, 10:00, to 5 minutes when it was noted, 10:20, so
  // halfway it is 2 min 30 s. The second record lands at 10:22:30 and the third at 10:35, in the
  // steps ending at 10:30 and 10:40; the step ending at 10:20 stays empty.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[2], "01/01/2022 10:10:00;  1,0; 10,0;1");
  EXPECT_EQ(lines[3], "01/01/2022 10:20:00;;;0");
  EXPECT_EQ(lines[4], "01/01/2022 10:30:00;  2,0; 20,0;1");
  EXPECT_EQ(lines[5], "01/01/2022 10:40:00;  3,0; 30,0;1");
}

struct QuestionCase {
  const char* name;
  // Applied after the listing, on top of the fixture's defaults.
  std::vector<std::pair<description::Field, const char*>> settings;
  // Whole days of the offset, added to the hours of the time picker: 2 with 01:30:00 is shown as
  // "2 j 01:30:00".
  int offsetDays;
  // An empty list means that the run must go through to its results without asking.
  std::vector<std::string> asked;  // answered Non
};

class RunQuestions : public ProcessingRunTest,
                     public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(RunQuestions, AreAskedWordForWordAndNonChangesNothing) {
  const QuestionCase& c = GetParam();
  list({{"a.csv", Records(test::DateAt(1, 1, 2022, 10), 3)}});
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 5);
  for (const auto& [key, value] : c.settings) set(key, value);
  // The days are part of the run's state and not a description field, so they cannot be given
  // among the settings.
  world.run.offsetDays = c.offsetDays;
  for (size_t i = 0; i < c.asked.size(); ++i) questions.queue(Answer::Non);
  StartProcessing(context);
  EXPECT_EQ(runQuestions(), c.asked);
  // Nothing was asked, so nothing could be refused: the run must have written its file, and the
  // checks for a refusal below do not apply.
  if (c.asked.empty()) {
    EXPECT_TRUE(resultWritten());
    return;
  }
  EXPECT_EQ(questions.asked().back().kind, platform::QuestionKind::Warning);
  EXPECT_FALSE(world.run.processingActive);
  EXPECT_TRUE(world.log.lines().empty());
  // The question shows the offset it would apply, but after a Non the value in the run's state is
  // still 0.
  EXPECT_DOUBLE_EQ(world.run.measurementOffset, 0);
}

// The two cases without a question differ in their reason: one has the offset ticked but equal to
// zero, the other has 2 days and 01:30:00 entered but not ticked. The negative drift is the real
// time less the wrong one: 09:00:00 - 09:00:30 = -30 s.
INSTANTIATE_TEST_SUITE_P(
    Engine, RunQuestions,
    ::testing::Values(
        QuestionCase{"negative_offset",
                     {{fields::CheckBox_decalage_actif, "true"},
                      {fields::TimePicker_decalage, "01:30:00"},
                      {fields::RadioButton_decalage_negatif, "true"},
                      {fields::RadioButton_decalage_positif, "false"}},
                     2,
                     {"Le décalage des dates de mesure n'est pas nul\n\n   - 2 j 01:30:00\n\n   "
                      "continuer ? "}},
        QuestionCase{
            "zero_offset_asks_nothing", {{fields::CheckBox_decalage_actif, "true"}}, 0, {}},
        QuestionCase{
            "inactive_offset_asks_nothing", {{fields::TimePicker_decalage, "01:30:00"}}, 2, {}},
        QuestionCase{"negative_drift",
                     {{fields::CheckBox_derive_active, "true"},
                      {fields::TimePicker_derive_reelle, "09:00:00"},
                      {fields::TimePicker_derive_erronee, "09:00:30"}},
                     0,
                     {"La dérive des dates de mesure n'est pas nulle\n\n   09:00:30 => 09:00:00 "
                      "dérive = -00:00:30\n\n   continuer ? "}}),
    test::RowName());

// Ten minutes are entered but the box is not ticked. Had they been applied, the record of 10:00
// would appear on the 10:10 line and the line checked here would be empty.
TEST_F(ProcessingRunTest, AnInactiveOffsetDoesNotMoveTheRecords) {
  list({{"a.csv", Records(test::DateAt(1, 1, 2022, 10), 1, 1)}});
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 3);
  set(fields::TimePicker_decalage, "00:10:00");
  StartProcessing(context);
  EXPECT_DOUBLE_EQ(world.run.measurementOffset, 0);
  EXPECT_EQ(resultLines().at(1), "01/01/2022 10:00:00;  1,0; 10,0;1");
}

struct GridSizeCase {
  const char* name;
  // Lines of the grid, which is what the limit counts, and not result lines.
  int lines;
  bool asked;
};

class GridSize : public ProcessingRunTest, public ::testing::WithParamInterface<GridSizeCase> {};

TEST_P(GridSize, AboveThirtyTwoThousandLinesIsAskedAbout) {
  const GridSizeCase& c = GetParam();
  list({{"a.csv", Records(test::DateAt(1, 1, 2022, 10), 3)}});
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, c.lines);
  // The answer is queued only when the question is expected; Non ends the run before anything is
  // logged.
  if (c.asked) questions.queue(Answer::Non);
  StartProcessing(context);
  if (c.asked) {
    EXPECT_EQ(runQuestions(),
              std::vector<std::string>{"\n\nLe nombre de lignes à générer est supérieur à 32000  "
                                       "   .\n\n   continuer ? "});
    EXPECT_EQ(runQuestionIds(),
              std::vector<platform::QuestionId>{platform::QuestionId::RunAbove32000Lines});
    EXPECT_TRUE(world.log.lines().empty());
  } else {
    EXPECT_EQ(runQuestions(), std::vector<std::string>{});
    // The heading makes up for the first grid line, which is only a bound: 32000 grid lines give
    // 31999 steps and one heading.
    EXPECT_EQ(world.results.lines.lines().size(), static_cast<size_t>(c.lines));
  }
}

// The limit itself passes without a question; one line more asks.
INSTANTIATE_TEST_SUITE_P(Engine, GridSize,
                         ::testing::Values(GridSizeCase{"exactly_32000", 32000, false},
                                           GridSizeCase{"32001", 32001, true}),
                         test::RowName());

struct CountCase {
  const char* name;
  int files;
  // Rows of the file table to mark, counted from 1; empty for a run over the whole list.
  std::vector<int> marked;
  // The end of the log line that announces the run, with its singular or plural form.
  const char* header;
};

class CountText : public ProcessingRunTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountText, NamesTheFilesToProcess) {
  const CountCase& c = GetParam();
  std::vector<std::pair<std::string, std::string>> files;
  // The names are a.csv, b.csv and so on, in row order. The files share the same two stamps and
  // differ only in their values.
  for (int i = 0; i < c.files; ++i)
    files.emplace_back(std::string(1, static_cast<char>('a' + i)) + ".csv",
                       Records(test::DateAt(1, 1, 2022, 10), 2, i));
  list(files);
  for (int row : c.marked) {
    // A mark is held in two places, the cell of the row and the list of marked files; both are
    // filled here to leave the state consistent for the run.
    world.input.fileTable.setCell(row, input::kColMark, "x");
    world.input.markedFiles.push_back(world.input.fileTable.cell(row, input::kColFile));
  }
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 4);
  StartProcessing(context);
  EXPECT_TRUE(logHas(std::string("       --> TRAITEMENT ") + c.header));
  EXPECT_EQ(logCount("  Liste partielle"), c.marked.empty() ? 0 : 1);
  // Only the marked rows are read, when some are.
  const int read = static_cast<int>(c.marked.empty() ? c.files : c.marked.size());
  // Each file holds two records: with rows 1, 2 and 4 marked out of four files, 6 lines are read.
  EXPECT_EQ(world.run.extractedLineCount, 2 * read);
  // A file being read is logged under its row number in the table, not under its rank among the
  // marked ones: rows 1, 2 and 4 keep those numbers.
  for (int row : c.marked) EXPECT_EQ(logCount("  " + std::to_string(row) + " <---------------"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, CountText,
    ::testing::Values(CountCase{"one_checked_among_several", 3, {2}, "du seul fichier coché"},
                      CountCase{"three_checked", 4, {1, 2, 4}, "des 3 fichiers cochés"},
                      CountCase{"none_checked", 4, {}, "des 4 fichiers"},
                      CountCase{"one_file", 1, {}, "du seul fichier"}),
    test::RowName());

TEST_F(ProcessingRunTest, AStopInTheSecondOfThreeFilesWritesTheWholeGrid) {
  list({{"a.csv", Records(test::DateAt(1, 1, 2022, 10), 3, 1)},
        {"b.csv", Records(test::DateAt(1, 1, 2022, 10, 30), 3, 4)},
        {"c.csv", Records(test::DateAt(1, 1, 2022, 11), 3, 7)}});
  // The grid runs from 09:50 to 11:30, past the last record of the third file, so ten steps are
  // due whatever has been read.
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 11);
  // Read one after another, one pump per record, one after each file: the
  // fifth pump follows the first record of the second file.
  world.run.readingJobs = 1;
  int pumps = 0;
  world.fakes.pump.onPump = [&] {
    if (++pumps == 5) world.input.stopRequested = true;
  };
  StartProcessing(context);

  const std::vector<std::string> lines = resultLines();
  // The first record of the second file, at 10:30, was read before the stop and is kept. The later
  // steps are still written, empty with a count of 0, so the file covers the whole grid.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[3], "01/01/2022 10:20:00;  3,0; 30,0;1");
  EXPECT_EQ(lines[4], "01/01/2022 10:30:00;  4,0; 40,0;1");
  EXPECT_EQ(lines[5], "01/01/2022 10:40:00;;;0");
  EXPECT_EQ(lines[10], "01/01/2022 11:30:00;;;0");
  // The third file is never started.
  EXPECT_EQ(logCount("  3 <---------------"), 0);
  EXPECT_TRUE(resultWritten());
  // The request is cleared at the end, or the next run would find it still set.
  EXPECT_FALSE(world.input.stopRequested);
}

// The second file has an extra line above its heading and other column names, which raises the
// question whether to cancel; Oui cancels. Unlike a stop, this writes nothing, although the first
// file is well formed.
TEST_F(ProcessingRunTest, AnAbandonedReadingWritesNothing) {
  list({{"a.csv", Records(test::DateAt(1, 1, 2022, 10), 3, 1)},
        {"b.csv", "x\r\nDate;Temp;Hum\r\n01/01/2022 10:40:00;1;1\r\n"}});
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 7);
  questions.queue(Answer::Oui);
  StartProcessing(context);

  ASSERT_EQ(runQuestions().size(), 1u);
  EXPECT_NE(runQuestions()[0].find(" Annuler ce traitement ?"), std::string::npos);
  EXPECT_FALSE(resultWritten());
  EXPECT_TRUE(world.results.lines.lines().empty());
  // Even when cancelled, the run must hand the window back: cursor, progress label, stop button
  // and charts button are in their resting state.
  EXPECT_FALSE(world.run.processingActive);
  EXPECT_FALSE(world.controls.busyCursor);
  EXPECT_FALSE(world.controls.visible(Controls::kProgressLabel));
  EXPECT_EQ(colour(Controls::kStopButton), toolkit::kGrey);
  EXPECT_TRUE(world.controls.get(Controls::kChartsButton).enabled);
  EXPECT_EQ(colour(Controls::kProcessButton), kPurple);
}

// A listing made with one value of a field, the run started with another.
struct StaleCase {
  const char* name;
  description::Field key;
  const char* listedWith;  // the value at the listing ("" leaves the fixture's)
  // An empty string puts the fixture's value back, the usual case of a wrong setting corrected
  // after the listing.
  const char* runWith;
  int listingNons;  // questions of the listing answered Non (a wrong first date)
  // Whether the run must make a listing of its own before it reads the files.
  bool listsAgain;
};
// GoogleTest finds this by argument-dependent lookup and prints the case by its name in messages;
// without it the struct would be shown as raw bytes.
void PrintTo(const StaleCase& c, std::ostream* out) {
  *out << c.name;
}

class StaleLayout : public ProcessingRunTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(StaleLayout, ListsAgainWhenTheLayoutSettingsChangedSinceTheListing) {
  const StaleCase& c = GetParam();
  // Read before the field is overwritten, since it is needed to restore the setting after the
  // listing.
  const std::string fixtureValue = toUtf8(world.description.value(c.key));
  set(c.key, c.listedWith);
  // A first date that cannot be read is asked about at the listing: Non goes on.
  for (int i = 0; i < c.listingNons; ++i) questions.queue(Answer::Non);
  list({{"a.csv", Records(test::DateAt(1, 1, 2022, 10), 3, 1)}});
  // Even the listing made with the wrong value must leave a layout; the run then has one to
  // compare with its settings, which sets these cases apart from the run that finds no layout at
  // all.
  ASSERT_GE(world.input.layout.measureColumnCount, 0);
  set(c.key, *c.runWith ? c.runWith : fixtureValue);
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 4);

  StartProcessing(context);

  // The line starting with "t0 = " serves as the trace of a listing. The log was emptied after the
  // first one, so a count of 1 means that the run listed again, exactly once.
  EXPECT_EQ(logCount("t0 = "), c.listsAgain ? 1 : 0);
  EXPECT_EQ(runQuestions(), std::vector<std::string>{});
  // The results are the same for every case: whatever the listing was made with, the files are
  // read with the settings in force when the run starts.
  EXPECT_EQ(resultLines(),
            (std::vector<std::string>{
                "temps(Date inf ou =);T;H;nb_mesures_methode_(moyenne des n mesures OK)",
                "01/01/2022 10:00:00;  1,0; 10,0;1", "01/01/2022 10:10:00;  2,0; 20,0;1",
                "01/01/2022 10:20:00;  3,0; 30,0;1"}));
}

// The first four cases change a field that decides how a file is cut into columns and lines. The
// last two must not list again: one sets the same value twice, the other changes only the output
// file name, which plays no part in the layout.
INSTANTIATE_TEST_SUITE_P(
    ProcessingRun, StaleLayout,
    ::testing::Values(
        StaleCase{"corrected_date_pattern", fields::Edit_format_datetime_mesure,
                  "aaaa_mm_jj_hh_mn_ss", "", 0, true},
        // A semicolon file reads the same with the tab setting (tabs become ";").
        StaleCase{"changed_separator", fields::RadioGroup_separateur_colonne, "0", "", 0, true},
        StaleCase{"corrected_date_column", fields::Edit_num_col_datetime, "2", "", 1, true},
        StaleCase{"corrected_data_line", fields::Edit_num_ligne_donnee, "3", "", 0, true},
        StaleCase{"unchanged_settings", fields::Edit_num_ligne_donnee, "2", "2", 0, false},
        StaleCase{"other_field_changed", fields::Edit_nom_fic_sortie, "A", "B", 0, false}),
    test::RowName());

TEST_F(ProcessingRunTest, WithoutALayoutAfterTheSecondListingNothingIsWritten) {
  // The first listing succeeds in the fixture's mode, so the run does start with a file row and a
  // layout; it is the changed setting that makes it list again.
  list({{"a.csv", Records(test::DateAt(1, 1, 2022, 10), 3, 1)}});
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 4);
  // Tag mode with a start tag that no line holds: the run's listing leaves
  // the file out and lays out none.
  set(fields::RadioGroup_numlig_balise, "1");
  set(fields::Edit_balise_deb, "DEBUT");

  StartProcessing(context);

  // Two messages in this order: the listing names the file it left out and why, then the run says
  // that it is cancelled.
  EXPECT_EQ(questions.askedTexts(),
            (std::vector<std::string>{
                "1 fichier ignoré par le listage :\n\na.csv : balise de début <DEBUT> absente",
                " aucun fichier n'a pu être mis en forme avec la description de données\n"
                " (séparateur, colonnes date/heure, lignes d'intitulés et de données)\n\n"
                " traitement annulé, aucun résultat enregistré"}));
  EXPECT_TRUE(logHas("!!! traitement annulé : aucun fichier mis en forme par le listage"));
  EXPECT_FALSE(resultWritten());
  EXPECT_TRUE(world.results.lines.lines().empty());
  EXPECT_FALSE(world.run.processingActive);
  EXPECT_FALSE(world.controls.busyCursor);
  EXPECT_EQ(colour(Controls::kStopButton), toolkit::kGrey);
  EXPECT_TRUE(world.controls.get(Controls::kChartsButton).enabled);
  // Blue here, where a reading that was under way and then cancelled leaves kPurple: no file was
  // read in this run.
  EXPECT_EQ(colour(Controls::kProcessButton), toolkit::kBlue);
}

TEST_F(ProcessingRunTest, AChangedLayoutOfAPartialListIsNotProcessed) {
  // Rows deleted since the listing: the run cannot list again.
  list({{"a.csv", Records(test::DateAt(1, 1, 2022, 10), 3, 1)}});
  // Set by hand in place of deleting rows. A new listing would bring the deleted rows back, so the
  // run refuses and sends the user to the button that rebuilds the whole table.
  world.input.partialList = true;
  set(fields::Edit_format_datetime_mesure, "jj/mm/aaaa hh:mn:ss");
  // The new pattern differs from the old one only in its separators; a change in the text of the
  // field is enough to count as a changed description.
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 4);

  StartProcessing(context);

  EXPECT_EQ(questions.askedTexts(),
            std::vector<std::string>{
                " la description de données a changé depuis le listage et la liste est partielle\n"
                " relancer le listage par <réaf tableau complet>\n\n"
                " traitement annulé, aucun résultat enregistré"});
  EXPECT_TRUE(logHas(
      "!!! traitement annulé : description changée depuis le listage d'une liste partielle"));
  EXPECT_FALSE(resultWritten());
  EXPECT_FALSE(world.run.processingActive);
}

struct ToneCase {
  const char* name;
  double runLength;  // days the clock moves during the reading
  // Asks for the computer to be shut down after the run, which brings the countdown into play.
  bool shutDown;
  bool played;
};

class EndTone : public ProcessingRunTest, public ::testing::WithParamInterface<ToneCase> {};

TEST_P(EndTone, PlaysAfterARunOfMoreThanAMinuteUnlessTheComputerShutsDown) {
  const ToneCase& c = GetParam();
  list({{"a.csv", Records(test::DateAt(1, 1, 2022, 10), 2, 1)}});
  useGrid(test::DateAt(1, 1, 2022, 9, 50), 10 * kMinute, 4);
  world.run.shutDownAtEnd = c.shutDown;
  // Tells the single jump of the clock during the reading from the later pumps, which must not
  // lengthen the run again.
  bool moved = false;
  world.fakes.pump.onPump = [&] {
    // The first pump of the reading moves the run on; the countdown's
    // pumps move the clock a second each and a key ends it.
    if (!moved) {
      world.fakes.clock.set(world.fakes.clock.now() + c.runLength);
      moved = true;
    } else if (world.run.shutDownAtEnd) {
      world.fakes.clock.set(world.fakes.clock.now() + kSecond);
      world.run.keyPressed = true;
    }
  };
  StartProcessing(context);
  // The shutdown case lasts ten minutes, far beyond the limit, so only the shutdown setting can
  // account for its silence.
  EXPECT_EQ(!world.fakes.sound.played.empty(), c.played);
}

// The limit is bracketed by one second on each side: 61 seconds play the tone, 59 do not.
INSTANTIATE_TEST_SUITE_P(
    Engine, EndTone,
    ::testing::Values(ToneCase{"one_minute_and_a_second", kMinute + kSecond, false, true},
                      ToneCase{"just_under_a_minute", kMinute - kSecond, false, false},
                      ToneCase{"long_run_with_shutdown", 10 * kMinute, true, false}),
    test::RowName());

// The countdown's clock moves a second at every pump.
class ShutdownCountdown : public ProcessingRunTest {
 protected:
  // The successive texts of the countdown label, without repeats, so that an index counts changes
  // and not pumps.
  std::vector<std::string> labels;
  double keyAt = -1;  // seconds into the countdown, or never

  void SetUp() override {
    const double start = world.fakes.clock.now();
    // The start is captured by value because SetUp has returned by the time the pump runs. keyAt
    // is read through the fixture at each pump, so a test can set it after SetUp.
    world.fakes.pump.onPump = [this, start] {
      // Time passes only through this line; without it the countdown would never reach its end
      // when no key is pressed.
      world.fakes.clock.set(world.fakes.clock.now() + kSecond);
      if (keyAt >= 0 && world.fakes.clock.now() - start >= keyAt * kSecond)
        world.run.keyPressed = true;
      const std::string label = toUtf8(world.controls.caption(Controls::kShutdownLabel));
      if (labels.empty() || labels.back() != label) labels.push_back(label);
    };
  }
};

// The key comes well before the five minutes are over: the function returns false, no shutdown is
// requested and the panel is hidden again. The caption stays readable on the hidden panel.
TEST_F(ShutdownCountdown, AKeyTenSecondsInLeavesTheComputerOn) {
  keyAt = 10;
  EXPECT_FALSE(RunShutdownCountdown(context));
  EXPECT_TRUE(world.fakes.shutdown.requests.empty());
  EXPECT_FALSE(world.controls.visible(Controls::kShutdownPanel));
  EXPECT_EQ(toUtf8(world.controls.caption(Controls::kShutdownPanel)),
            "5 mn, pour annuler la mise en veille du PC en appuyant sur une touche...");
}

TEST_F(ShutdownCountdown, WithoutAKeyTheComputerIsShutDownAfterFiveMinutes) {
  const double start = world.fakes.clock.now();
  EXPECT_TRUE(RunShutdownCountdown(context));
  // The request is kept in the engine's own text encoding, so the expected text is converted to
  // that and not the other way round.
  EXPECT_EQ(world.fakes.shutdown.requests,
            std::vector<std::string>{fromUtf8("L'ordinateur va s'arrêter dans une minute...")});
  // The wait may overshoot by a few pumps of one second each, but must not fall short of the five
  // minutes announced.
  EXPECT_GE(world.fakes.clock.now() - start, 5 * kMinute);
  EXPECT_LT(world.fakes.clock.now() - start, 5 * kMinute + 5 * kSecond);
  ASSERT_GE(labels.size(), 2u);
  // The first label is the one seen at the first pump. After one second 299 of the 300 seconds are
  // left, and 299 / 60 = 4.98 minutes.
  EXPECT_EQ(labels[1], "    4,98 mn");
  EXPECT_FALSE(world.controls.visible(Controls::kShutdownPanel));
}

TEST_F(ProcessingRunTest, TheStopButtonAsksOnlyWhileItIsActive) {
  list({{"a.csv", Records(test::DateAt(1, 1, 2022, 10), 2)}});
  // The grey text is what marks the button as inactive: a click then asks nothing. The same call
  // with black text asks for confirmation.
  world.controls[Controls::kStopButton].textColour = toolkit::kGrey;
  RequestStop(context);
  EXPECT_TRUE(questions.asked().empty());

  world.controls[Controls::kStopButton].textColour = toolkit::kBlack;
  questions.queue(Answer::Non);
  RequestStop(context);
  // Non leaves the run alone. Only Oui raises the flag and turns the busy cursor on.
  EXPECT_FALSE(world.input.stopRequested);
  questions.queue(Answer::Oui);
  RequestStop(context);
  EXPECT_EQ(questions.askedTexts(),
            (std::vector<std::string>{"Stopper le traitement  ?\n", "Stopper le traitement  ?\n"}));
  EXPECT_TRUE(world.input.stopRequested);
  EXPECT_TRUE(world.controls.busyCursor);
}

TEST_F(ProcessingRunTest, SavingWithoutAFileRowSaysThereIsNothingToSave) {
  SavePartialResults(context);
  EXPECT_EQ(questions.askedTexts(), std::vector<std::string>{" pas de données à enregistrer..."});
}

TEST_F(ProcessingRunTest, SavingAfterARunNamesTheResultFile) {
  list({{"a.csv", Records(test::DateAt(1, 1, 2022, 10), 2)}});
  // No run is made here: the path is set by hand, and the message has to quote it as it stands.
  world.results.resultPath = "/tmp/x/A.txt";
  SavePartialResults(context);
  EXPECT_EQ(questions.askedTexts().back(), " Données extraites enregistrées dans \n/tmp/x/A.txt");
  // Saving the results saves the description too, once.
  EXPECT_EQ(world.engineHooks.descriptionSaves, 1);
}

TEST_F(ProcessingRunTest, TheRemainingTimeScalesTheElapsedTimeByTheVolumeLeft) {
  // One minute has gone by since the start, by the fake clock.
  world.run.runStartTime = world.fakes.clock.now() - kMinute;
  world.run.totalSizeKB = 3000;
  // With nothing processed there is no pace to work from, so only the volume left is shown: 3000
  // KB as 3 Mo.
  world.run.processedSizeKB = 0;
  ShowRemainingTime(context);
  EXPECT_EQ(toUtf8(world.controls.caption(Controls::kRemainingTimeLabel)), "reste 3 Mo");
  // 1000 KB took one minute, so the 2000 KB left take 1 x 2000 / 1000 = 2 minutes.
  world.run.processedSizeKB = 1000;
  ShowRemainingTime(context);
  // 01/01/2022 12:00:00 now, two more minutes for the 2 Mo left.
  EXPECT_EQ(toUtf8(world.controls.caption(Controls::kRemainingTimeLabel)),
            "00:02:00 >> 12:02:00    2 Mo");
}

TEST_F(ProcessingRunTest, AnEmptyGridOnlyLeavesATrackingLine) {
  // The flag is set by hand because the run is entered below StartProcessing. The early exit on an
  // empty grid must clear it too, or the program would look busy for good.
  world.run.processingActive = true;
  RunProcessing(context);
  EXPECT_EQ(world.logLines(), std::vector<std::string>{"!!! : ListBox_date_clean.Items.Count= 0"});
  EXPECT_FALSE(world.run.processingActive);
}

// --- Time zones ---------------------------------------------------------------------

std::string FixtureBytes(const std::string& name) {
  // Opened in binary so that the line ends reach the engine as they are in the file. A missing
  // file gives an empty text, reported under its name; EXPECT is used because ASSERT cannot stand
  // in a function that returns a value.
  std::ifstream in(test::TestDataPath("engine/time_zones") / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  EXPECT_FALSE(bytes.str().empty()) << name;
  return bytes.str();
}

// A result line, or an expected one, as "time;value;count" with the value
// as a number: "25/10/2026 00:00:00;  9,0;1" reads "25/10/2026 00:00:00;9;1".
std::string StepOf(std::string line) {
  // std::getline stops at the LF and leaves the CR of a CR LF line behind.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const size_t first = line.find(';'), last = line.rfind(';');
  std::string value = line.substr(first + 1, last - first - 1);
  // The results use a decimal comma, while std::stod expects a point in the default C locale.
  for (char& c : value)
    if (c == ',') c = '.';
  std::ostringstream number;
  number << std::stod(value);
  return line.substr(0, first) + ";" + number.str() + line.substr(last);
}

std::vector<std::string> ExpectedSteps(const std::string& name) {
  std::istringstream lines(FixtureBytes(name));
  std::vector<std::string> steps;
  for (std::string line; std::getline(lines, line);) steps.push_back(StepOf(line));
  return steps;
}

// A day of a logger whose clock follows Europe/Paris, summer and winter
// time, read into a fixed offset. The fixtures and their expected results
// come from tests/data/engine/time_zones/make_expected.py (Python's zoneinfo).
struct DaylightCase {
  const char* name;
  const char* fixture;
  const char* outputZone;  // "" for the default, the zone's winter offset
  // A file with one "time;value;count" line per step, without a heading.
  const char* expected;
  const char* heading;
};

class DaylightSaving : public ProcessingRunTest,
                       public ::testing::WithParamInterface<DaylightCase> {};

TEST_P(DaylightSaving, GivesARegularSeriesWithNoHourTwiceOrMissing) {
  const DaylightCase& row = GetParam();
  // Both corrections on: a day read without its zone would need them.
  set(fields::CheckBox_correction_si_t1supt2, "true");
  set(fields::CheckBox_correction_si_t1egalt2, "true");
  set(fields::Edit_fuseau_mesures, "Europe/Paris");
  set(fields::Edit_fuseau_sortie, row.outputZone);
  // The zones are set before the listing, since the listing already converts the dates it shows.
  list({{"day.csv", FixtureBytes(row.fixture)}});
  const std::vector<std::string> expected = ExpectedSteps(row.expected);
  // The first 19 characters are the stamp, "dd/mm/yyyy hh:mm:ss".
  const std::string firstStep = expected.front().substr(0, 19);
  const std::string lastStep = expected.back().substr(0, 19);
  // The file table's dates are in the output offset from the listing on.
  EXPECT_EQ(toUtf8(world.input.fileTable.cell(1, input::kColFirstDate)), firstStep);
  EXPECT_EQ(toUtf8(world.input.fileTable.cell(1, input::kColLastDate)), lastStep);

  // The grid's first line only bounds the second, the first step written.
  toolkit::TTrackingLog scratch;
  useGrid(toolkit::DateTextToValue(fromUtf8(firstStep), scratch).value - 15 * kMinute, 15 * kMinute,
          static_cast<int>(expected.size()) + 1);
  StartProcessing(context);

  EXPECT_EQ(runQuestions(), std::vector<std::string>{});
  const std::vector<std::string> lines = resultLines();
  // One line for each step and the heading: the grid has one line more than there are steps, and
  // its first line is not written.
  ASSERT_EQ(lines.size(), expected.size() + 1);
  EXPECT_EQ(lines[0], row.heading);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(StepOf(lines[i + 1]), expected[i]);
  EXPECT_EQ(toUtf8(world.input.fileTable.cell(1, input::kColFirstDate)), firstStep);
  EXPECT_EQ(toUtf8(world.input.fileTable.cell(1, input::kColLastDate)), lastStep);
  // Both corrections are switched on, but once the zone is applied the stamps are in order without
  // repeats, so none is made. The mean step stays at 900 s, the 15 minutes of the logger, across
  // the change of hour.
  EXPECT_EQ(toUtf8(world.input.fileTable.cell(1, input::kColCorrection)), "---");
  EXPECT_EQ(toUtf8(world.input.fileTable.cell(1, input::kColMeanStep)), "   900 s / 900 s");
  EXPECT_EQ(world.run.extractedLineCount, static_cast<long long>(expected.size()));
}

// The heading names the output zone, as the dates in the file would otherwise not tell which
// offset they are in.
constexpr char kUtcPlusOneHeading[] =
    "temps(Date fuseau=UTC+01:00 inf ou =);T;nb_mesures_methode_(moyenne des n mesures OK)";
constexpr char kUtcHeading[] =
    "temps(Date fuseau=UTC inf ou =);T;nb_mesures_methode_(moyenne des n mesures OK)";

// In October the local hour from 02:00 to 03:00 occurs twice, in March it is missing. The default
// output zone and an explicit UTC+01:00 must lead to the same heading, as that is the winter
// offset of Paris.
INSTANTIATE_TEST_SUITE_P(
    Engine, DaylightSaving,
    ::testing::Values(DaylightCase{"october_in_winter_time", "paris_october.csv", "",
                                   "paris_october_utc+01.txt", kUtcPlusOneHeading},
                      DaylightCase{"october_in_utc", "paris_october.csv", "UTC",
                                   "paris_october_utc.txt", kUtcHeading},
                      DaylightCase{"march_in_winter_time", "paris_march.csv", "UTC+01:00",
                                   "paris_march_utc+01.txt", kUtcPlusOneHeading},
                      DaylightCase{"march_in_utc", "paris_march.csv", "UTC", "paris_march_utc.txt",
                                   kUtcHeading}),
    test::RowName{});

TEST_F(ProcessingRunTest, AStampInTheSkippedSpringHourIsReadInWinterTimeAndLogged) {
  set(fields::Edit_fuseau_mesures, "Europe/Paris");
  set(fields::Edit_fuseau_sortie, "UTC");
  // On this day Paris clocks jump from 02:00 to 03:00. 01:45 is ordinary winter time, 00:45 in
  // UTC. The next two stamps do not exist; read with the winter offset of one hour they become
  // 01:00 and 01:15, which keeps the series regular.
  list({{"a.csv",
         "Date;T\r\n29/03/2026 01:45:00;1\r\n29/03/2026 02:00:00;2\r\n29/03/2026 02:15:00;3\r\n"}});
  useGrid(test::DateAt(29, 3, 2026, 0, 30), 15 * kMinute, 4);
  StartProcessing(context);
  EXPECT_EQ(resultLines(), (std::vector<std::string>{kUtcHeading, "29/03/2026 00:45:00;  1,0;1",
                                                     "29/03/2026 01:00:00;  2,0;1",
                                                     "29/03/2026 01:15:00;  3,0;1"}));
  EXPECT_TRUE(
      logHas("3 : heure inexistante (passage à l'heure d'été), lue à l'heure d'hiver : 29/03/2026 "
             "02:00:00"))
      << ::testing::PrintToString(world.logLines());
  // Counts both stamps of the missing hour, 02:00 and 02:15.
  EXPECT_TRUE(logHas("nb heure inexistante = 2"));
}

TEST_F(ProcessingRunTest, AFixedOffsetMovesTheStampsAndTwoDateColumnsNoteTheZone) {
  set(fields::RadioGroup_datetime_nb_col, "1");
  set(fields::Edit_num_col_date, "1");
  set(fields::Edit_num_col_time, "2");
  set(fields::Edit_format_date_mesure_seule, "jj_mm_aaaa");
  set(fields::Edit_format_time_mesure_seul, "hh_mn_ss");
  set(fields::Edit_fuseau_mesures, "UTC-03:30");
  list({{"a.csv", "Jour;Heure;T\r\n31/12/2021;22:00:00;1\r\n31/12/2021;22:10:00;2\r\n"}});
  // No output zone is set for this first run, so the stamps keep the offset of the measurements
  // and only the heading mentions it.
  useGrid(test::DateAt(31, 12, 2021, 21, 50), 10 * kMinute, 3);
  StartProcessing(context);
  EXPECT_EQ(resultLines(), (std::vector<std::string>{
                               "Jour fuseau=UTC-03:30;T;nb_mesures_methode_(moyenne des n "
                               "mesures OK)",
                               "31/12/2021 22:00:00;  1,0;1", "31/12/2021 22:10:00;  2,0;1"}));
  set(fields::Edit_fuseau_sortie, "UTC");
  // In UTC the stamps move on by 3 h 30: 22:00 on 31 December becomes 01:30 on 1 January, so the
  // grid has to move to the next day with them.
  useGrid(test::DateAt(1, 1, 2022, 1, 20), 10 * kMinute, 3);
  StartProcessing(context);
  EXPECT_EQ(resultLines(), (std::vector<std::string>{
                               "Jour fuseau=UTC;T;nb_mesures_methode_(moyenne des n mesures OK)",
                               "01/01/2022 01:30:00;  1,0;1", "01/01/2022 01:40:00;  2,0;1"}));
}

// "Z" and "+02:00" written in the stamps outweigh the stamps' zone, whatever
// it is; the pre-read's dates take them too.
TEST_F(ProcessingRunTest, AnOffsetWrittenInTheStampTakesThePlaceOfTheStampsZone) {
  set(fields::Edit_format_datetime_mesure, "aaaa-mm-jjThh:mn:sszz");
  set(fields::Edit_fuseau_sortie, "UTC+01:00");
  // The same file is listed and run again under no zone, a fixed offset and a named one; the
  // expected dates do not change.
  for (const char* stampZone : {"", "UTC-05:00", "Europe/Paris"}) {
    SCOPED_TRACE(stampZone);
    set(fields::Edit_fuseau_mesures, stampZone);
    // The first two stamps show the same local time but lie an hour apart. At UTC+01:00 they
    // become 01:30 and 02:30, and 01:45 in UTC becomes 02:45, so the series rises although the
    // written times do not.
    list({{"a.csv",
           "Date;T\r\n2026-10-25T02:30:00+02:00;1\r\n2026-10-25T02:30:00+01:00;2\r\n"
           "2026-10-25T01:45:00Z;3\r\n"}});
    EXPECT_EQ(toUtf8(world.input.fileTable.cell(1, input::kColFirstDate)), "25/10/2026 01:30:00");
    EXPECT_EQ(toUtf8(world.input.fileTable.cell(1, input::kColLastDate)), "25/10/2026 02:45:00");
    useGrid(test::DateAt(25, 10, 2026, 1, 15), 15 * kMinute, 7);
    StartProcessing(context);
    EXPECT_EQ(resultLines(),
              (std::vector<std::string>{kUtcPlusOneHeading, "25/10/2026 01:30:00;  1,0;1",
                                        "25/10/2026 01:45:00;;0", "25/10/2026 02:00:00;;0",
                                        "25/10/2026 02:15:00;;0", "25/10/2026 02:30:00;  2,0;1",
                                        "25/10/2026 02:45:00;  3,0;1"}));
  }
}

struct ZoneFaultCase {
  const char* name;
  const char* stampZone;
  const char* outputZone;
  // The start of the message; the closing words about the cancelled run are common to the cases
  // and added by the test.
  const char* message;
};

class ZoneFaults : public ProcessingRunTest, public ::testing::WithParamInterface<ZoneFaultCase> {};

TEST_P(ZoneFaults, StopTheRunBeforeAnythingIsAskedOrRead) {
  const ZoneFaultCase& row = GetParam();
  // Listed while the zone fields still hold the fixture's values, so the fault is first met by the
  // run itself.
  list({{"a.csv", Records(test::DateAt(1, 1, 2022, 10), 3, 1)}});
  useGrid(test::DateAt(1, 1, 2022, 10), 10 * kMinute, 3);
  set(fields::CheckBox_decalage_actif, "true");
  set(fields::TimePicker_decalage, "01:00:00");
  set(fields::Edit_fuseau_mesures, row.stampZone);
  set(fields::Edit_fuseau_sortie, row.outputZone);
  StartProcessing(context);
  // The offset is switched on and would raise its own question; the zone message standing alone
  // shows that the zones are checked before it.
  EXPECT_EQ(questions.askedTexts(),
            std::vector<std::string>{std::string(row.message) +
                                     "\n\n traitement annulé, aucun résultat enregistré"});
  EXPECT_EQ(questions.askedIds(),
            std::vector<platform::QuestionId>{platform::QuestionId::RunZoneUnreadable});
  EXPECT_TRUE(world.log.lines().empty());
  EXPECT_FALSE(resultWritten());
  EXPECT_FALSE(world.run.processingActive);
}

// A named zone is accepted for the measurements but not for the output, which needs a fixed
// offset. In the last case both fields are wrong and only the one of the measurements is reported.
INSTANTIATE_TEST_SUITE_P(
    Engine, ZoneFaults,
    ::testing::Values(
        ZoneFaultCase{"unknown_name", "Europe/Pariss", "",
                      "fuseau des mesures (Edit_fuseau_mesures.text) : « Europe/Pariss » n'est ni "
                      "UTC, ni un décalage comme UTC+01:00 ou UTC-03:30, ni un fuseau connu comme "
                      "Europe/Paris"},
        ZoneFaultCase{"offset_out_of_range", "UTC", "UTC+15:00",
                      "fuseau de sortie (Edit_fuseau_sortie.text) : le décalage de « UTC+15:00 » "
                      "sort de UTC-14:00 à UTC+14:00 (minutes de 00 à 59)"},
        ZoneFaultCase{"named_output_zone", "", "Europe/Paris",
                      "fuseau de sortie (Edit_fuseau_sortie.text) : « Europe/Paris » n'est pas un "
                      "décalage fixe ; la sortie s'écrit UTC, UTC+01:00 ou UTC-03:30"},
        ZoneFaultCase{"the_stamps_zone_named_first", "UTC+1:5", "Mars/Olympus",
                      "fuseau des mesures (Edit_fuseau_mesures.text) : « UTC+1:5 » n'est ni UTC, "
                      "ni un décalage comme UTC+01:00 ou UTC-03:30, ni un fuseau connu comme "
                      "Europe/Paris"}),
    test::RowName{});

}  // namespace
}  // namespace varek::engine
