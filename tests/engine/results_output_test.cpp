/*
 * Checks how a table of computed values becomes text lines, a result file, a tracking file, a log
 * and a closing message. A test sets description fields and fills the grid and the table, then
 * calls BuildResultLines, which formats the lines into world.results.lines, and WriteResults,
 * which puts those lines on disk when a run is active. That order matters, because WriteResults
 * writes what the last build left there. The fixtures share one fake world whose clock, questions,
 * dialogs, clipboard and directories the test controls, so whole texts and files can be compared
 * exactly. Derived fixtures prepare an existing file, a failing write or a finished run in their
 * constructors.
 */
#include "engine/results_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/engine_world.h"
#include "support/file_size_limit.h"
#include "support/row_name.h"
#include "toolkit/date_value.h"
#include "toolkit/errors.h"
#include "toolkit/line_files.h"

namespace varek::engine {

namespace fields = description::fields;
namespace {

using toolkit::Controls;
using toolkit::fromUtf8;
using toolkit::toUtf8;

constexpr double kFirstStamp = 44562.0;  // 01/01/2022 00:00:00
// Stamps count in days, so ten minutes is 10 / 1440 of a day and one second 1 / 86400.
constexpr double kTenMinutes = 10.0 / 1440.0;
constexpr double kSecond = 1.0 / 86400.0;

std::string stamp(int line) {
  return toolkit::DateTimeText(kFirstStamp + (line - 1) * kTenMinutes);
}

// A file that cannot be read marks the test as failed and names the path, but the function still
// returns, since a googletest ASSERT cannot be used in a function that returns a value.
std::string readBytes(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(toolkit::ReadWholeFile(path, bytes)) << path;
  return bytes;
}

// The result is compared with the raw bytes of a file, so a wrong line end or an extra byte counts
// as a difference, not just wrong words.
std::string crlf(const std::vector<std::string>& lines) {
  return toolkit::JoinLinesCrLf(lines);
}

// Calls a function at every pump, so that a test can move the clock or
// press "stop" in the middle of a loop.
class CallbackPump final : public platform::EventPump {
 public:
  // The functions passed in capture local variables of the test by reference, so a pump must not
  // be used after the test that declares it has ended.
  explicit CallbackPump(std::function<void()> onPump) : onPump_(std::move(onPump)) {}
  void pump() override { onPump_(); }

 private:
  std::function<void()> onPump_;
};

// googletest builds a new object for each test, so settings, files and queued answers do not pass
// from one test to the next. The defaults are two decimals, a ten-minute step and a run that
// starts at the fake clock's present time, which makes durations zero until a test moves the clock
// or the start.
class ResultsOutput : public ::testing::Test {
 protected:
  ResultsOutput() {
    world.useDataDirectory();
    output = world.useOutputDirectory();
    world.description.setValue(fields::Edit_nb_decimale, "2");
    world.grid.period.stepUnit = grid::kUnitTime;
    world.grid.period.stepTime = kTenMinutes;
    world.run.runStartTime = world.fakes.clock.now();
  }

  // A grid of `lines` ten-minute stamps and a result table over it with the
  // data columns named, every cell missing, every line count 0.
  void makeTable(int lines, const std::vector<std::string>& dataHeadings) {
    for (int line = 1; line <= lines; ++line) world.grid.grid.addStamp(stamp(line));
    // Column 1 holds the date and the last column the record count, so T1 and T2 make four
    // columns: 1 date, 2 T1, 3 T2, 4 nb. Column indexes count from 1, hence the k - 2 that maps
    // column 2 to the first data heading.
    const int columns = static_cast<int>(dataHeadings.size()) + 2;
    table().prepare(lines, columns);
    table().resultHeadings[1] = "temps(date)";
    for (int k = 2; k < columns; ++k) table().resultHeadings[k] = dataHeadings[k - 2];
    table().resultHeadings[columns] = "nb";
  }
  // Stores a long double, the counterpart of setExact, which some tests use to reach the other way
  // of formatting. It does not touch lineCount, so a test that checks the "nb" column sets that
  // count itself.
  void setValue(int line, int column, long double value) {
    TResultCell& cell = table().cell(line, column);
    cell.setNumber(value);
    cell.validCount = 1;
    // Cells start as missing, and a missing cell is written as the missing-value text whatever
    // number it holds.
    cell.missing = false;
  }
  // Three grid lines, T1 and T2: line 1 (never written) 1 | 2; line 2
  // 3.14159 | missing, 3 records; line 3 missing | missing, no record.
  void makeSmallTable() {
    makeTable(3, {"T1", "T2"});
    setValue(1, 2, 1);
    setValue(1, 3, 2);
    table().lineCount(1) = 1;
    setValue(2, 2, 3.14159L);
    table().lineCount(2) = 3;
  }
  // One listed file, processed, with its station.
  void listOneFile() {
    // Row 0 of the file table is the heading row, so one listed file needs two rows and sits in
    // row 1.
    world.input.fileTable.resizeRows(2);
    world.input.fileTable.setCell(1, input::kColNumber, "1");
    world.input.fileTable.setCell(1, input::kColFile, "f1.csv");
    world.input.fileTable.setCell(1, input::kColStation, "ST1");
    world.run.lastStation = "ST1";
  }
  // WriteResults writes the files only when processingActive is set; without it, it just deals
  // with the description, as OutsideARunOnlyTheDescriptionIsSaved shows. The flag is set at each
  // call, so a test may write several times in a row.
  void writeDuringRun() {
    world.run.processingActive = true;
    WriteResults(context());
  }

  TResultTable& table() { return world.results.table; }
  // The ordinary context of the world. A test that needs its own pump or decimal mark builds
  // another EngineContext over the same objects, so its results still land in world.results.
  EngineContext& context() { return world.engine; }

  test::EngineWorld world;
  // Ends with a directory separator, so a path is formed as output + name.
  std::string output;
};

// --- Number format and missing-value text ---------------------------------

TEST(FormatValue, WritesAtLeastFiveCharactersWithTheComputersSeparator) {
  // The text is padded on the left to five characters and never cut: 3.14159 to 2 decimals is
  // "3.14", four characters, and gets one space, while "1234.50" stays at seven. The sign counts
  // towards the width.
  struct Row {
    long double value;
    int decimals;
    char separator;
    const char* expected;
  };
  // The ties show the rounding rule: 2.5 to 0 decimals gives 3 where rounding half to even would
  // give 2, and -0.5 gives -1. 99.5 shows a carry that adds a digit, which changes the padding
  // from three spaces to two.
  const Row rows[] = {
      {3.14159L, 2, '.', " 3.14"},
      {3.14159L, 2, ',', " 3,14"},
      {1234.5L, 2, '.', "1234.50"},
      {7, 0, ',', "    7"},
      {-0.25L, 3, ',', "-0,250"},
      {12.0L, 1, '.', " 12.0"},
      // Ties of the binary value itself go away from zero.
      {0.125L, 2, ',', " 0,13"},
      {-0.125L, 2, ',', "-0,13"},
      {2.5L, 0, ',', "    3"},
      {-0.5L, 0, ',', "   -1"},
      {1.25L, 1, ',', "  1,3"},
      {99.5L, 0, '.', "  100"},
      {-99.5L, 0, '.', " -100"},
      // Near a tie, the binary value decides: 0.145 as a double lies below.
      {0.145, 2, ',', " 0,14"},
      {1.0L / 3, 3, ',', "0,333"},
  };
  for (const Row& row : rows) {
    // Names the row in the message of any check that fails inside the loop.
    SCOPED_TRACE(row.expected);
    EXPECT_EQ(FormatValue(row.value, row.decimals, row.separator), row.expected);
  }
}

TEST(MissingValueText, EAndVInAnyCaseElseTheTextAsItStands) {
  // Blanks around the letter and its case are ignored only to recognise "E" and "V". Other text
  // comes back untouched, so " #N/A" keeps its leading space.
  EXPECT_EQ(MissingValueText("E"), " ");
  EXPECT_EQ(MissingValueText(" e "), " ");
  EXPECT_EQ(MissingValueText("v"), "");
  EXPECT_EQ(MissingValueText("N.A."), "N.A.");
  EXPECT_EQ(MissingValueText(" #N/A"), " #N/A");
  EXPECT_EQ(MissingValueText(""), "");
}

TEST_F(ResultsOutput, DecimalsSettingMustBeAWholeNumberFromZeroUp) {
  // Blanks around the number are accepted, but a sign is not, not even the plus in "+2" below.
  for (const char* good : {"0", "2", " 3 "}) {
    SCOPED_TRACE(good);
    world.description.setValue(fields::Edit_nb_decimale, good);
    EXPECT_TRUE(CheckDecimalsSetting(context()));
  }
  EXPECT_TRUE(world.fakes.questions.askedTexts().empty());
  for (const char* bad : {"-1", "2.5", "+2", "abc", ""}) {
    SCOPED_TRACE(bad);
    // Clears the questions of the previous row, so that the comparison below sees exactly one
    // message, the one for this text.
    world.fakes.questions.clear();
    world.description.setValue(fields::Edit_nb_decimale, bad);
    EXPECT_FALSE(CheckDecimalsSetting(context()));
    EXPECT_EQ(world.fakes.questions.askedTexts(),
              std::vector<std::string>{" le nombre de décimales en sortie <" + std::string(bad) +
                                       "> doit être un nombre entier positif ou nul..."});
  }
  // BuildResultLines does not put a default in place of an unreadable setting, it throws. This is
  // why CheckDecimalsSetting exists as a separate step that tells the user what is wrong.
  makeSmallTable();
  world.description.setValue(fields::Edit_nb_decimale, "x");
  EXPECT_THROW(BuildResultLines(context()), toolkit::ConversionError);
}

// --- The result file, byte for byte ---------------------------------------

struct FileCase {
  const char* name;
  int separator;       // RadioGroup_separateur_sortie_ItemIndex
  // 0 asks for ",", 1 for "." and 2 keeps the computer's mark, which is "," in the fake world
  // unless a test changes it.
  int decimal;         // RadioGroup_DECIMAL_SEPARATOR_sortie_ItemIndex
  const char* naText;  // Edit_NA.text
  // Written with "|" so that one notation serves all the separators; withSeparator puts the real
  // one in. The date is left out here because the test adds it.
  const char* line2;   // the result lines, with "|" for the separator
  const char* line3;
};

// Copies character by character instead of replacing in place, because the separator is a string
// and need not be one character long.
std::string withSeparator(std::string text, const std::string& separator) {
  std::string out;
  for (char c : text) out += c == '|' ? separator : std::string(1, c);
  return out;
}

class ResultFile : public ResultsOutput, public ::testing::WithParamInterface<FileCase> {};

// A row's values-only line: its result line without the record count.
std::string valuesOf(const char* line) {
  // Cuts at the last bar, the one before the record count: " 3,14|#N/A|3" becomes " 3,14|#N/A",
  // and "||0" becomes "|", which still stands for two empty fields.
  const std::string text = line;
  return text.substr(0, text.rfind('|'));
}

TEST_P(ResultFile, HoldsTheHeadingAndOneLinePerGridLineFromTheSecond) {
  const FileCase& row = GetParam();
  // Description fields hold text, so the index of a radio group is stored as digits.
  world.description.setValue(fields::RadioGroup_separateur_sortie, std::to_string(row.separator));
  world.description.setValue(fields::RadioGroup_DECIMAL_SEPARATOR_sortie,
                             std::to_string(row.decimal));
  world.description.setValue(fields::Edit_NA, row.naText);
  world.description.setValue(fields::Edit_nom_fic_sortie, "res");
  makeSmallTable();

  BuildResultLines(context());
  writeDuringRun();

  const std::string separator = OutputSeparator(row.separator);
  EXPECT_EQ(world.results.resultPath, output + "res.txt");
  EXPECT_EQ(readBytes(output + "res.txt"),
            crlf({withSeparator("temps(date)|T1|T2|nb", separator),
                  withSeparator(std::string("01/01/2022 00:10:00|") + row.line2, separator),
                  withSeparator(std::string("01/01/2022 00:20:00|") + row.line3, separator)}));
  // The values-only lines are the data fields of the same lines, even where
  // a field holds the separator.
  EXPECT_EQ(world.results.lines.valuesText(),
            crlf({withSeparator("T1|T2", separator), withSeparator(valuesOf(row.line2), separator),
                  withSeparator(valuesOf(row.line3), separator)}));
}

// The rows that pair a blank missing text with the space separator matter most: a number such as "
// 3,14" starts with a blank too, so the written line can no longer be cut back into its fields.
// The values-only lines must therefore be made from the fields themselves and not by splitting the
// finished line.
INSTANTIATE_TEST_SUITE_P(
    ResultsOutput, ResultFile,
    ::testing::Values(FileCase{"tab", 0, 0, "#N/A", " 3,14|#N/A|3", "#N/A|#N/A|0"},
                      FileCase{"space", 1, 0, "#N/A", " 3,14|#N/A|3", "#N/A|#N/A|0"},
                      FileCase{"space_tab", 2, 0, "#N/A", " 3,14|#N/A|3", "#N/A|#N/A|0"},
                      FileCase{"semicolon", 3, 0, "#N/A", " 3,14|#N/A|3", "#N/A|#N/A|0"},
                      FileCase{"point", 0, 1, "#N/A", " 3.14|#N/A|3", "#N/A|#N/A|0"},
                      FileCase{"computers_mark", 0, 2, "#N/A", " 3,14|#N/A|3", "#N/A|#N/A|0"},
                      FileCase{"na_e_is_a_space", 0, 0, "e", " 3,14| |3", " | |0"},
                      FileCase{"na_e_with_the_space_separator", 1, 0, "e", " 3,14| |3", " | |0"},
                      FileCase{"na_v_with_the_space_tab_separator", 2, 0, "V", " 3,14||3", "||0"},
                      FileCase{"na_v_is_empty", 0, 0, "V", " 3,14||3", "||0"},
                      // A line holding a number already has its ",": N.A. stays; a line
                      // of missing values only has none, so every "." becomes ",".
                      FileCase{"na_dots_virgule", 0, 0, "N.A.", " 3,14|N.A.|3", "N,A,|N,A,|0"},
                      // With "point" the line holding N.A. already has a ".": its number
                      // keeps the computer's ",".
                      FileCase{"na_dots_point", 0, 1, "N.A.", " 3,14|N.A.|3", "N.A.|N.A.|0"}),
    test::RowName());

// An exact cell is written as AppendRounded writes its exact value, padded
// to 5 characters, with the computer's separator: the values that fit in
// 64 bits and those that do not, means, ties, values rounded to zero.
TEST(FormatValue, WritesAnExactCellAsAppendRoundedDoes) {
  // Rebuilds the expected text from AppendRounded, which writes a ".", in the order padding first,
  // then the mark. Both marks are one character, so the order does not change the width.
  const auto expected = [](const ExactValue& value, int decimals) {
    std::string text;
    AppendRounded(text, value, decimals);
    // The test on the size is needed: sizes are unsigned, so 5 - text.size() would wrap round to a
    // huge count for a longer text.
    if (text.size() < 5) text.insert(0, 5 - text.size(), ' ');
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
  };
  // The ASSERT leaves this lambda and not the test, so a failing value is reported and the loops
  // below go on. The numerator is cast for printing because the 128-bit type has no stream output,
  // so a wider one shows just its low 64 bits.
  const auto check = [&](const ExactValue& value, int decimals) {
    TResultCell cell;
    cell.missing = false;
    cell.setExact(value);
    ASSERT_EQ(FormatValue(cell, decimals, ','), expected(value, decimals))
        << static_cast<long long>(value.numerator) << " / " << value.denominator << " e-"
        << value.scale << " to " << decimals;
  };
  // 2 to the power 64, or 18446744073709551616, the first whole number that an unsigned 64-bit
  // integer cannot hold.
  const Int128 big = static_cast<Int128>(1) << 64;
  struct Row {
    const char* name;
    // Numerator, denominator and scale, meaning numerator / denominator / 10^scale. {1000, 3, 3}
    // is 1000 / 3 / 1000 = 0.333..., and {123475, 1, 4} is 12.3475, an exact tie at three decimals
    // that becomes 12,348.
    ExactValue value;
    int decimals;
    const char* text;
  };
  // The later rows sit on the edges of 64-bit arithmetic. 3689348814741910323 fits in 64 bits, but
  // one decimal means raising it tenfold, which does not; twenty decimals need 10^20, also too
  // large. A negative value that rounds to zero keeps its sign: -0.0004 gives "-0,000".
  const Row rows[] = {
      {"zero", {0, 1, 0}, 3, "0,000"},
      {"zero_no_decimals", {0, 1, 0}, 0, "    0"},
      {"mean_of_three", {1000, 3, 3}, 3, "0,333"},
      {"tie_away_from_zero", {123475, 1, 4}, 3, "12,348"},
      {"negative_tie", {-123475, 1, 4}, 3, "-12,348"},
      {"negative_rounded_to_zero", {-4, 1, 4}, 3, "-0,000"},
      {"more_decimals_than_the_scale", {-25, 1, 1}, 4, "-2,5000"},
      {"no_decimals", {25, 10, 0}, 0, "    3"},
      {"largest_in_64_bits", {static_cast<Int128>(~0ULL), 1, 0}, 0, "18446744073709551615"},
      {"beyond_64_bits", {big, 1, 0}, 0, "18446744073709551616"},
      {"beyond_64_bits_once_raised",
       {static_cast<Int128>(~0ULL) / 5, 1, 0},
       1,
       "3689348814741910323,0"},
      {"denominator_beyond_64_bits_once_raised", {7, (1LL << 62) + 1, 18}, 0, "    0"},
      {"twenty_decimals", {1, 1, 0}, 20, "1,00000000000000000000"},
      {"zero_to_twenty_five_decimals", {0, 1, 0}, 25, "0,0000000000000000000000000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TResultCell cell;
    cell.missing = false;
    cell.setExact(row.value);
    EXPECT_EQ(FormatValue(cell, row.decimals, ','), row.text);
    // Runs the same row against AppendRounded as well, so that the fixed text above also vouches
    // for the reference used by the random values.
    check(row.value, row.decimals);
  }
  // Many values of every size, denominator and scale.
  std::mt19937_64 random(12);
  // The generator has a fixed seed, so a run of the same program meets the same values and a
  // failure can be repeated.
  for (int i = 0; i < 200000; ++i) {
    // Draws the size first and the digits after, so that small numbers turn up as often as large
    // ones. Sizes above 63 are brought down to 63. Size 0 is handled apart, because shifting a
    // 64-bit number by 64 is undefined.
    const int bits = static_cast<int>(random() % 70);
    const Int128 magnitude =
        bits == 0 ? 0 : static_cast<Int128>(random() >> (64 - std::min(bits, 63)));
    const Int128 numerator = (random() & 1) ? -magnitude : magnitude;
    // About one denominator in five is drawn from the whole positive 63-bit range, the others from
    // 1 to 200. The shift by one keeps the large ones from turning negative, and the maximum with
    // 1 below guards against a draw of zero.
    const auto denominator =
        static_cast<std::int64_t>(random() % 5 == 0 ? random() >> 1 : random() % 200 + 1);
    // Scales run from 0 to 18 and decimals from 0 to 22, so both cases occur: digits to round away
    // and zeros to add.
    check({numerator, std::max<std::int64_t>(denominator, 1), static_cast<int>(random() % 19)},
          static_cast<int>(random() % 23));
  }
}

// With the computer's ".", the rule "virgule" gives the numbers ",", a line
// of missing values only stays as it is, and "point" leaves them alone.
TEST_F(ResultsOutput, TheOutputDecimalRuleWithAComputersPoint) {
  world.description.setValue(fields::RadioGroup_separateur_sortie, "3");
  world.description.setValue(fields::Edit_NA, "NA");
  makeTable(3, {"T1", "T2"});
  // One cell holds an exact value, -31415 / 10^4 = -3.1415, and the next a long double, so that
  // the rule is checked on both ways of formatting a number.
  TResultCell& exact = table().cell(2, 2);
  exact.missing = false;
  exact.setExact({-31415, 1, 4});
  setValue(2, 3, 2.5L);
  table().lineCount(2) = 2;
  // Set before ports() is called, so that the ports handed to the context below carry the point.
  world.fakes.decimalSeparator = '.';
  platform::Ports ports = world.fakes.ports();
  // Differs from the ordinary context in its ports. The values are matched by position, so this
  // list must follow the order EngineContext declares.
  EngineContext withPoint{
      world.description, world.input,    world.grid, world.run,   world.results,    world.log,
      world.dateParser,  world.controls, ports,      world.hooks, world.engineHooks};
  for (const auto& [choice, line2] : {std::pair{"0", "01/01/2022 00:10:00;-3,14; 2,50;2"},
                                      std::pair{"1", "01/01/2022 00:10:00;-3.14; 2.50;2"},
                                      std::pair{"2", "01/01/2022 00:10:00;-3.14; 2.50;2"}}) {
    SCOPED_TRACE(choice);
    world.description.setValue(fields::RadioGroup_DECIMAL_SEPARATOR_sortie, choice);
    BuildResultLines(withPoint);
    EXPECT_EQ(
        world.results.lines.lines(),
        (std::vector<std::string>{"temps(date);T1;T2;nb", line2, "01/01/2022 00:20:00;NA;NA;0"}));
  }
}

TEST_F(ResultsOutput, BuildsTheValuesLinesAndCountsMissingCellsFromTheSecondLine) {
  world.description.setValue(fields::RadioGroup_separateur_sortie, "3");
  makeTable(4, {"T1", "T2", "T3"});
  table().cell(1, 2).missing = true;  // line 1 is never counted
  setValue(2, 2, 1234.5L);
  // Rounds to zero but is not missing: it is written as " 0,00" and must not enter the missing
  // count.
  setValue(2, 4, 0.004L);
  setValue(3, 3, -2);
  table().lineCount(2) = 2;
  table().lineCount(3) = 12;

  BuildResultLines(context());

  EXPECT_EQ(
      world.results.lines.lines(),
      (std::vector<std::string>{"temps(date);T1;T2;T3;nb", "01/01/2022 00:10:00;1234,50;; 0,00;2",
                                "01/01/2022 00:20:00;;-2,00;;12", "01/01/2022 00:30:00;;;;0"}));
  EXPECT_EQ(world.results.lines.valueLines(),
            (std::vector<std::string>{"T1;T2;T3", "1234,50;; 0,00", ";-2,00;", ";;"}));
  EXPECT_EQ(table().missingCounts, (std::vector<int>{0, 0, 2, 2, 2, 0}));
  // Formatting alone does not show the result list; it becomes visible at the end of WriteResults,
  // as EndsWithTheFinalMessageAndTheIdleDisplay checks.
  EXPECT_FALSE(world.controls.visible(Controls::kResultListControl));
}

// The progress is shown at the first line, then once every
// LoopProgress::kStepsPerShow lines; the pump and the stop request are seen
// at every line.
TEST_F(ResultsOutput, ShowsTheFormattingProgressAndEndsAtAStop) {
  constexpr int kEvery = input::LoopProgress::kStepsPerShow;
  const int lines = 4 * kEvery;
  // Lies after the second progress display and before the third, so the stop must leave 50% as the
  // last share shown. Four times kEvery lines make the shares round quarters.
  const int stopLine = 2 * kEvery + 10;
  world.description.setValue(fields::RadioGroup_separateur_sortie, "3");
  world.description.setValue(fields::Edit_NA, "");
  makeTable(lines, {"T1"});
  std::vector<std::string> shown;  // the progress line each time it changed
  int pumps = 0;
  CallbackPump pump([&] {
    const std::string& caption = world.controls.caption(Controls::kProgressLabel);
    if (shown.empty() || shown.back() != caption) shown.push_back(caption);
    world.fakes.clock.set(world.fakes.clock.now() + kSecond);  // the durations change
    // The request comes during the pump of this line, and that line is still formatted: the loop
    // ends after it, not before.
    if (++pumps == stopLine) world.input.stopRequested = true;
  });
  platform::Ports ports = world.fakes.ports();
  EngineContext withPump{world.description,    world.input, world.grid,       world.run,
                         world.results,        world.log,   world.dateParser, world.controls,
                         ports.withPump(pump), world.hooks, world.engineHooks};

  BuildResultLines(withPump);

  // Line 1 shows nothing new (the durations have not changed yet); lines
  // kEvery + 1 and 2 kEvery + 1 show their share of the lines.
  EXPECT_EQ(shown, (std::vector<std::string>{"3- patienter ... transfert    ",
                                             "3- patienter ... formatage 25%   ",
                                             "3- patienter ... formatage 50%   "}));
  // Stopped after grid line stopLine: the heading and lines 2 to stopLine.
  EXPECT_EQ(world.results.lines.count(), stopLine);
  EXPECT_EQ(world.results.lines.line(stopLine - 1), stamp(stopLine) + ";;0");
  // The values-only lines stop at the same place and include their own heading.
  EXPECT_EQ(world.results.lines.valueLines().size(), static_cast<size_t>(stopLine));
}

// Lines formatted side by side are those formatted alone, their missing
// counts too, whole or stopped in the middle of a chunk of lines.
TEST_F(ResultsOutput, LinesFormattedSideBySideAreThoseFormattedAlone) {
  // 20497 lines: five full chunks of 4096 and a short one of 17, so the last chunk differs from
  // the others in length.
  const int lines = 5 * 4096 + 17;
  makeTable(lines, {"T1", "T2", "T3"});
  for (int k = 1; k <= lines; ++k) {
    // The three columns cover the ways a number is stored: exact and small, long double, exact and
    // beyond 64 bits. Their gaps follow 7, 11 and 3, so a line or a chunk in the wrong place
    // alters the text or the counts.
    if (k % 7 != 0) {
      TResultCell& exact = table().cell(k, 2);
      exact.missing = false;
      exact.setExact({static_cast<Int128>(k) * 13 - 50000, k % 5 + 1, 3});
    }
    if (k % 11 == 0) setValue(k, 3, k / 3.0L);
    if (k % 3 != 0) {
      TResultCell& wide = table().cell(k, 4);
      wide.missing = false;
      // The line number stays below 2^15, so after the shift the value stays below 2^85, too wide
      // for 64 bits and well within 128.
      wide.setExact({static_cast<Int128>(k) << 70, 3, 2});
    }
    table().lineCount(k) = k % 61;
  }
  struct Run {
    std::string text;
    std::vector<int> missingCounts;
  };
  // The count is raised before it is compared, so a stopAt of 0 never matches and the whole table
  // is formatted.
  int pumps = 0, stopAt = 0;
  CallbackPump pump([&] {
    if (++pumps == stopAt) world.input.stopRequested = true;
  });
  platform::Ports ports = world.fakes.ports();
  EngineContext withPump{world.description,    world.input, world.grid,       world.run,
                         world.results,        world.log,   world.dateParser, world.controls,
                         ports.withPump(pump), world.hooks, world.engineHooks};
  // Clears what the previous pass left, the stop request above all, since it would still be set
  // after a stopped pass. The text and the counts are returned as copies because the next call
  // replaces both.
  const auto format = [&](int jobs, int stopLine) {
    world.run.readingJobs = jobs;
    world.input.stopRequested = false;
    pumps = 0;
    stopAt = stopLine;
    BuildResultLines(withPump);
    return Run{world.results.lines.text(), table().missingCounts};
  };
  // 0 means no stop; 3 * 4096 + 100 = 12388 falls inside the fourth chunk.
  for (const int stopLine : {0, 3 * 4096 + 100}) {
    SCOPED_TRACE(stopLine);
    // One job gives the reference, four jobs the result to compare with it.
    const Run alone = format(1, stopLine);
    const Run sideBySide = format(4, stopLine);
    const int last = stopLine == 0 ? lines : stopLine;
    EXPECT_EQ(world.results.lines.count(), last);
    // Each line in its place across the joins of the chunks.
    for (const int k : {2, 4096, 4097, 4098, 2 * 4096 + 1, 3 * 4096 + 100, 3 * 4096 + 101, lines})
      if (k <= last) {
        // The two passes are otherwise compared only with each other and could agree on the same
        // wrong order, so this ties the lines to the grid. A stamp is 19 characters long.
        EXPECT_EQ(world.results.lines.line(k - 1).substr(0, 19), stamp(k)) << k;
      }
    // Compares inside EXPECT_TRUE so that a failure does not print two texts of up to 20497 lines.
    EXPECT_TRUE(sideBySide.text == alone.text);
    EXPECT_EQ(sideBySide.missingCounts, alone.missingCounts);
  }
}

// The missing cells are counted per data column, beyond the 64th too.
TEST_F(ResultsOutput, CountsTheMissingCellsOfEveryDataColumn) {
  std::vector<std::string> headings;
  // 70 data columns, 2 to 71, more than a 64-bit mask could follow. The number in a heading is the
  // table column.
  for (int column = 2; column <= 71; ++column) headings.push_back("V" + std::to_string(column));
  makeTable(4, headings);
  for (int k = 1; k <= 4; ++k)
    for (int column = 2; column <= 71; ++column)
      if ((k + column) % 3 != 0) setValue(k, column, k);
  BuildResultLines(context());
  std::vector<int> expected(73, 0);
  for (int k = 2; k <= 4; ++k)  // line 1 is never written
    for (int column = 2; column <= 71; ++column)
      if ((k + column) % 3 == 0) ++expected[static_cast<size_t>(column)];
  EXPECT_EQ(table().missingCounts, expected);
}

TEST_F(ResultsOutput, ShowsTheLastLinesProgressWithTheDurationsOfTheEnd) {
  makeTable(10, {"T1"});
  CallbackPump pump([&] { world.fakes.clock.set(world.fakes.clock.now() + kSecond); });
  platform::Ports ports = world.fakes.ports();
  EngineContext withPump{world.description,    world.input, world.grid,       world.run,
                         world.results,        world.log,   world.dateParser, world.controls,
                         ports.withPump(pump), world.hooks, world.engineHooks};
  // Starts the duration at the present fake time, so that it grows by nothing but the second each
  // pump adds.
  world.input.progress.start(input::DurationKind::Processing, world.fakes.clock.now());

  BuildResultLines(withPump);

  EXPECT_EQ(world.controls.caption(Controls::kProgressLabel), "3- patienter ... formatage 100%   ");
  // The clock read at line 10, after the pumps of lines 1 to 9.
  EXPECT_NEAR(world.input.progress.processingDuration, 9 * kSecond, 1e-9);
}

// --- Naming the result file -------------------------------------------------

TEST(ResultName, FollowsTheOutputNameSetting) {
  struct Row {
    const char* setting;
    double runSeconds;
    const char* expected;
  };
  // 83 seconds is 1 min 23 s, written 00;01;23. A "#" is taken out of the name and the duration
  // put at the end, even after an extension: r#s.dat with 3661 s becomes rs.dat_01;01;01, with no
  // .txt added. An empty setting, ".." and " . " all give the same name as "A#".
  const Row rows[] = {
      {"A10", 5, "A10.txt"},
      {"A#", 83, "A_00;01;23.txt"},
      {"", 83, "A_00;01;23.txt"},
      {"res.csv", 5, "res.csv"},
      {"r#s.dat", 3661, "rs.dat_01;01;01"},  // the durations follow the
                                             // whole name
      {"a.b.c", 5, "a.c"},  // the base ends at the first ".", the extension starts at the last
      // The name never leaves the output directory.
      {"sous/res", 5, "sous_res.txt"},
      {"/etc/passwd", 5, "_etc_passwd.txt"},
      {"../x", 5, "._x"},  // ".._x": an empty base and the extension "._x"
      {"..", 83, "A_00;01;23.txt"},
      {" . ", 83, "A_00;01;23.txt"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.setting);
    // A new world for each row, so that its directories hold nothing from the rows before and the
    // listings below can be exact.
    test::EngineWorld world;
    const std::string output = world.useOutputDirectory();
    world.description.setValue(fields::Edit_nom_fic_sortie, row.setting);
    // Moves the start of the run back instead of the clock forward; the duration in the name is
    // the difference of the two.
    world.run.runStartTime = world.fakes.clock.now() - row.runSeconds * kSecond;
    world.run.processingActive = true;
    // No lines were built, yet both files are written: an empty result still gets its name and its
    // tracking file.
    WriteResults(world.engine);
    EXPECT_EQ(world.results.resultPath, output + row.expected);
    EXPECT_EQ(world.results.trackingPath, output + row.expected + ".TXT");
    EXPECT_TRUE(std::filesystem::exists(toolkit::NativePath(output + row.expected)));
    EXPECT_EQ(world.controls.caption(Controls::kResultNameLabel), row.expected);
    // The exact list also proves that no temporary file stays behind.
    EXPECT_EQ(test::NamesIn(toolkit::NativePath(output)),
              (std::vector<std::string>{row.expected, std::string(row.expected) + ".TXT"}));
    // Nothing was written beside the output directory.
    EXPECT_EQ(test::NamesIn(world.fakes.home.path()), std::vector<std::string>{"export"});
  }
}

TEST_F(ResultsOutput, IncrementedNameSkipsExistingFiles) {
  // Numbers are tried in turn: A10.txt and A10(1).txt are taken, so the result becomes A10(2).txt,
  // and the tracking file follows that name.
  world.fakes.home.writeFile("export/A10.txt", "old");
  world.fakes.home.writeFile("export/A10(1).txt", "old");
  world.description.setValue(fields::Edit_nom_fic_sortie, "A10");
  world.description.setValue(fields::CheckBox_inc_nom, "true");
  makeSmallTable();
  BuildResultLines(context());

  writeDuringRun();

  EXPECT_EQ(world.results.resultPath, output + "A10(2).txt");
  EXPECT_EQ(world.results.trackingPath, output + "A10(2).txt.TXT");
  EXPECT_EQ(readBytes(output + "A10.txt"), "old");
  EXPECT_EQ(readBytes(output + "A10(2).txt"), crlf(world.results.lines.lines()));
  EXPECT_TRUE(std::filesystem::exists(toolkit::NativePath(output + "A10(2).txt.TXT")));
}

// A result named A.txt is already there and numbering is off, so WriteResults has to ask. A test
// queues its answers before it calls writeDuringRun.
class ExistingResult : public ResultsOutput {
 protected:
  ExistingResult() {
    world.fakes.home.writeFile("export/A.txt", "old");
    world.description.setValue(fields::Edit_nom_fic_sortie, "A");
    world.description.setValue(fields::CheckBox_inc_nom, "false");
    makeSmallTable();
    BuildResultLines(context());
  }
  // Paths are held in the program's own text encoding, while the fakes give questions back as
  // UTF-8, hence the conversion.
  std::string overwriteQuestion() const {
    return toUtf8(output) + "\n\n Le fichier  A.txt\n\n   existe déjà\n\n => écraser ?";
  }
};

TEST_F(ExistingResult, OuiOverwrites) {
  world.fakes.questions.queue(platform::Answer::Oui);
  writeDuringRun();
  // Looks at the first question, since the closing message of a run is recorded in the same list.
  EXPECT_EQ(world.fakes.questions.askedTexts().front(), overwriteQuestion());
  EXPECT_EQ(world.fakes.questions.asked().front().id, platform::QuestionId::ResultFileExists);
  EXPECT_EQ(readBytes(output + "A.txt"), crlf(world.results.lines.lines()));
  EXPECT_TRUE(world.fakes.dialogs.saveRequests.empty());
}

TEST_F(ExistingResult, NonOpensTheSaveDialogAndAddsTxt) {
  world.fakes.questions.queue(platform::Answer::Non);
  // The chosen name has no extension; ".txt" is added to it before anything is written.
  world.fakes.dialogs.saveAnswers.push_back(output + "autre");
  writeDuringRun();

  ASSERT_EQ(world.fakes.dialogs.saveRequests.size(), 1u);
  const platform::FileDialogRequest& request = world.fakes.dialogs.saveRequests[0];
  EXPECT_EQ(toUtf8(request.title), "enregistrement des résultats de calcul");
  EXPECT_EQ(request.directory, output);
  EXPECT_EQ(request.proposedName, "A");
  EXPECT_EQ(request.filter, "Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*");
  // The save dialog asks about existing files itself, so the user is still consulted on the name
  // picked there.
  EXPECT_TRUE(request.confirmOverwrite);
  EXPECT_EQ(world.results.resultPath, output + "autre.txt");
  EXPECT_EQ(readBytes(output + "A.txt"), "old");
  EXPECT_EQ(readBytes(output + "autre.txt"), crlf(world.results.lines.lines()));
}

TEST_F(ExistingResult, CancelledDialogFallsBackToTheRecoveryFile) {
  world.fakes.questions.queue(platform::Answer::Non);
  // No answer was queued for the save dialog, which the fake treats as a cancel. The computed
  // values are not lost: they go to the recovery file and the log says where.
  writeDuringRun();

  const std::string recovery = output + fromUtf8("~résultats.txt");
  EXPECT_EQ(world.results.resultPath, recovery);
  EXPECT_EQ(world.results.trackingPath, recovery + ".TXT");
  EXPECT_EQ(readBytes(recovery), crlf(world.results.lines.lines()));
  const std::vector<std::string> log = world.logLines();
  // Must stop the test on a short log, because begin() + 4 below would otherwise run past its end.
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 4),
            (std::vector<std::string>{"", " données calculées récupérables dans ", toUtf8(recovery),
                                      " => ~résultats.txt"}));
}

TEST_F(ExistingResult, OuiReplacesALinkAtTheNameNotTheFileItPointsTo) {
  const std::string elsewhere = world.fakes.home.writeFile("ailleurs.txt", "ailleurs");
  // The fixture's constructor has made a plain A.txt; it must go before a link can take its name.
  std::filesystem::remove(toolkit::NativePath(output + "A.txt"));
  std::filesystem::create_symlink(toolkit::NativePath(elsewhere),
                                  toolkit::NativePath(output + "A.txt"));
  world.fakes.questions.queue(platform::Answer::Oui);
  writeDuringRun();
  EXPECT_EQ(readBytes(elsewhere), "ailleurs");
  // symlink_status looks at the entry itself. A plain status call would follow a link and report
  // the target as a regular file, which would hide a link still in place.
  EXPECT_TRUE(std::filesystem::is_regular_file(
      std::filesystem::symlink_status(toolkit::NativePath(output + "A.txt"))));
  EXPECT_EQ(readBytes(output + "A.txt"), crlf(world.results.lines.lines()));
}

// Nothing is overwritten without the user's word: a name is free when
// neither the result nor its tracking file (result + ".TXT") is there, a
// link (even dangling) counts as there, and every fall-back name is
// numbered on like the result.
struct FreeNameCase {
  const char* name;
  bool increment;                     // CheckBox_inc_nom.Checked
  std::vector<const char*> existing;  // in the output directory, "old" each; "->x" a link to x
  std::optional<platform::Answer> overwrite;  // the answer to "=> écraser ?", when asked
  // Left empty when the dialog is to be cancelled, which leads to the recovery name.
  std::optional<const char*> chosen;          // the save dialog's answer, when opened
  const char* expected;                       // the result's name
};

class FreeName : public ResultsOutput, public ::testing::WithParamInterface<FreeNameCase> {};

TEST_P(FreeName, NothingIsOverwrittenWithoutTheUsersWord) {
  const FreeNameCase& row = GetParam();
  world.description.setValue(fields::Edit_nom_fic_sortie, "A");
  world.description.setValue(fields::CheckBox_inc_nom, row.increment ? "true" : "false");
  for (const char* entry : row.existing) {
    const std::string name = entry;
    // rfind with position 0 can match only at the start, so this asks whether the entry begins
    // with "->". Such a link points to "absent", which does not exist, so it dangles.
    if (name.rfind("->", 0) == 0)
      std::filesystem::create_symlink(toolkit::NativePath(output + "absent"),
                                      toolkit::NativePath(output + fromUtf8(name.substr(2))));
    else
      world.fakes.home.writeFile("export/" + name, "old");
  }
  if (row.overwrite) world.fakes.questions.queue(*row.overwrite);
  if (row.chosen) world.fakes.dialogs.saveAnswers.push_back(output + *row.chosen);
  makeSmallTable();
  BuildResultLines(context());

  writeDuringRun();

  const std::string expected = output + fromUtf8(row.expected);
  EXPECT_EQ(world.results.resultPath, expected);
  EXPECT_EQ(world.results.trackingPath, expected + ".TXT");
  EXPECT_EQ(readBytes(expected), crlf(world.results.lines.lines()));
  // The tracking file is checked for content alone; its text is the subject of the CompletedRun
  // tests.
  EXPECT_FALSE(readBytes(expected + ".TXT").empty());
  for (const char* entry : row.existing) {
    const std::string name = entry;
    if (name.rfind("->", 0) == 0) {
      EXPECT_TRUE(
          std::filesystem::is_symlink(toolkit::NativePath(output + fromUtf8(name.substr(2)))));
    } else {
      EXPECT_EQ(readBytes(output + fromUtf8(name)), "old") << name;
    }
  }
  // Writing through one of the dangling links would have created its target, so this name must
  // still be free.
  EXPECT_FALSE(std::filesystem::exists(toolkit::NativePath(output + "absent")));
}

// A taken tracking name moves the result on as well, even with numbering off and without a
// question, because A.txt itself is not there. In the second dangling row A.txt fails on the link
// at A.txt.TXT and A(1).txt on its own file, so A(2).txt is the first free pair. A name chosen in
// the dialog is numbered in the same way.
INSTANTIATE_TEST_SUITE_P(
    ResultsOutput, FreeName,
    ::testing::Values(
        FreeNameCase{
            "tracking_file_without_result_incremented", true, {"A.txt.TXT"}, {}, {}, "A(1).txt"},
        FreeNameCase{"tracking_file_without_result_not_incremented",
                     false,
                     {"A.txt.TXT"},
                     {},
                     {},
                     "A(1).txt"},
        FreeNameCase{"dangling_link", true, {"->A.txt"}, {}, {}, "A(1).txt"},
        FreeNameCase{"dangling_link_as_tracking_file",
                     true,
                     {"->A.txt.TXT", "A(1).txt"},
                     {},
                     {},
                     "A(2).txt"},
        FreeNameCase{"recovery_file_there",
                     false,
                     {"A.txt", "~résultats.txt"},
                     platform::Answer::Non,
                     {},
                     "~résultats(1).txt"},
        FreeNameCase{"recovery_tracking_file_there",
                     false,
                     {"A.txt", "~résultats.txt.TXT", "~résultats(1).txt"},
                     platform::Answer::Non,
                     {},
                     "~résultats(2).txt"},
        FreeNameCase{"chosen_name_with_a_tracking_file",
                     false,
                     {"A.txt", "autre.txt.TXT"},
                     platform::Answer::Non,
                     "autre",
                     "autre(1).txt"}),
    test::RowName());

// --- A write that fails --------------------------------------------------------

// A run whose result cannot be written: the file error names the file and
// gives the system's reason; nothing is left under the result's name, no
// temporary file either, and neither path is set.
class FailedWrite : public ResultsOutput {
 protected:
  FailedWrite() {
    // With numbering on, an existing name raises no question, so the failure tests need no queued
    // answers.
    world.description.setValue(fields::CheckBox_inc_nom, "true");
    // 300 lines make the result exceed the 4096 bytes allowed in the full-disk test: 299 written
    // lines of at least 32 characters (stamp 19, two values 10, count 1, line end 2) are over
    // 9500.
    makeTable(300, {"T1", "T2"});
    for (int line = 1; line <= 300; ++line) {
      setValue(line, 2, line * 1.5L);
      setValue(line, 3, -line);
    }
    BuildResultLines(context());
  }
  // The message of the file error WriteResults threw, or "" when it threw none.
  std::string writeFailure() {
    // Catches FileError alone; an exception of another type goes through and fails the test.
    try {
      writeDuringRun();
    } catch (const toolkit::FileError& error) {
      return error.what();
    }
    return "";
  }
  // The reason comes from the system's own wording for the error code, so the expected message
  // follows the platform the test runs on.
  static std::string fileErrorText(const std::string& path, std::errc reason) {
    return fromUtf8("Impossible de créer ou d'écrire le fichier <") + path +
           "> : " + toolkit::SystemReason(std::make_error_code(reason));
  }
};

TEST_F(FailedWrite, AFullDiskLeavesNoTruncatedResult) {
  world.description.setValue(fields::Edit_nom_fic_sortie, "A");
  std::string failure;
  {
    // The limit lives in its own block so that the object is gone before the checks below run.
    // That is also why failure is declared outside it.
    test::FileSizeLimit limit(4096);
    if (!limit.active()) GTEST_SKIP() << "the file-size limit cannot be set here";
    failure = writeFailure();
  }
  // The message names the file the user expects, even though the limit is hit while the data is
  // still being written.
  EXPECT_EQ(failure, fileErrorText(output + "A.txt", std::errc::file_too_large));
  EXPECT_TRUE(world.results.resultPath.empty());
  EXPECT_TRUE(world.results.trackingPath.empty());
  EXPECT_EQ(test::NamesIn(toolkit::NativePath(output)), std::vector<std::string>{});
}

TEST_F(FailedWrite, ANameTooLongLeavesNothing) {
  // File names are limited to 255 bytes on the usual file systems, so 300 characters fail as soon
  // as the file is to be created.
  const std::string name(300, 'r');
  world.description.setValue(fields::Edit_nom_fic_sortie, name);
  EXPECT_EQ(writeFailure(), fileErrorText(output + name + ".txt", std::errc::filename_too_long));
  EXPECT_TRUE(world.results.resultPath.empty());
  EXPECT_EQ(test::NamesIn(toolkit::NativePath(output)), std::vector<std::string>{});
}

// The result is in place and named; the tracking file, whose name is four
// characters longer, is not, and its path stays empty.
TEST_F(FailedWrite, ATrackingFileThatCannotBeWrittenIsNotNamed) {
  // The usual limit of 255 falls between the two lengths, so the first write succeeds and the
  // second fails.
  const std::string name(250, 'r');  // 254 characters with ".txt", 258 with ".TXT"
  world.description.setValue(fields::Edit_nom_fic_sortie, name);
  EXPECT_EQ(writeFailure(),
            fileErrorText(output + name + ".txt.TXT", std::errc::filename_too_long));
  EXPECT_EQ(world.results.resultPath, output + name + ".txt");
  EXPECT_EQ(readBytes(world.results.resultPath), crlf(world.results.lines.lines()));
  EXPECT_TRUE(world.results.trackingPath.empty());
  EXPECT_EQ(test::NamesIn(toolkit::NativePath(output)), std::vector<std::string>{name + ".txt"});
}

// --- The clipboard, the Export directory, the description ---------------------

TEST_F(ResultsOutput, CopiesTheResultToTheClipboardUnlessTheSourceIsTheClipboard) {
  makeSmallTable();
  BuildResultLines(context());
  writeDuringRun();
  EXPECT_EQ(world.fakes.clipboard.text(), readBytes(world.results.resultPath));
  EXPECT_TRUE(world.controls.visible(Controls::kResultViewControl));
  // The view holds the same text as the clipboard, so both match the file byte for byte.
  EXPECT_EQ(world.controls.caption(Controls::kResultViewControl), world.fakes.clipboard.text());

  world.input.sourceKind = input::TSourceKind::Clipboard;
  // Puts source data back first, because the first write has replaced the clipboard. Copying the
  // result now would destroy the user's input.
  world.fakes.clipboard.setText("date;valeur\r\n");
  writeDuringRun();
  EXPECT_EQ(world.fakes.clipboard.text(), "date;valeur\r\n");
}

struct ExportCase {
  const char* name;
  const char* mask;
  bool toExport;
};

class ExportRule : public ResultsOutput, public ::testing::WithParamInterface<ExportCase> {};

// Results written among the data would be listed as data next time: with
// a mask that lists .txt files, whatever its spelling, they go to "Export".
TEST_P(ExportRule, TxtFilesInTheDataDirectoryGoToItsExportSubDirectory) {
  const ExportCase& row = GetParam();
  const std::string data = world.description.value(fields::dossier_choisi);
  // Sets the output directory to the data directory, the one situation in which this test expects
  // the mask to matter.
  world.description.setValue(fields::dossier_choisi_sortie, data);
  world.description.setValue(fields::Edit_masque, row.mask);
  makeSmallTable();
  BuildResultLines(context());

  writeDuringRun();

  const std::string directory = row.toExport ? data + "Export/" : data;
  EXPECT_EQ(world.description.value(fields::dossier_choisi_sortie), directory);
  EXPECT_EQ(world.results.resultPath, directory + "A.txt");
  if (row.toExport) {
    EXPECT_EQ(world.controls.caption(Controls::kOutputDirectoryLabel), directory);
    EXPECT_EQ(world.controls.get(Controls::kOutputDirectoryButton).hint, directory);
    EXPECT_TRUE(world.description.descriptionModified());
    // The run itself changed the output directory in the description, so the description is saved,
    // once.
    EXPECT_EQ(world.engineHooks.descriptionSaves, 1);  // the change is saved
  } else {
    EXPECT_EQ(world.engineHooks.descriptionSaves, 0);
  }
}

// Case, a leading dot and "*." make no difference. "*.txt.bak" contains txt but lists files that
// end in .bak, so the results stay where they are.
INSTANTIATE_TEST_SUITE_P(ResultsOutput, ExportRule,
                         ::testing::Values(ExportCase{"txt", "txt", true},
                                           ExportCase{"upper_case", "TXT", true},
                                           ExportCase{"dot_txt", ".txt", true},
                                           ExportCase{"star_dot_txt", "*.txt", true},
                                           ExportCase{"star_dot_mixed_case", "*.TxT", true},
                                           ExportCase{"csv", "csv", false},
                                           ExportCase{"txt_bak", "*.txt.bak", false}),
                         test::RowName());

TEST_F(ResultsOutput, AnUnchangedDescriptionIsNotSavedDuringARun) {
  makeSmallTable();
  BuildResultLines(context());
  writeDuringRun();
  // The fixture changed fields before the run, yet that causes no save; a change made by the run
  // itself does, as ExportRule shows.
  EXPECT_EQ(world.engineHooks.descriptionSaves, 0);
}

TEST_F(ResultsOutput, OutsideARunOnlyTheDescriptionIsSaved) {
  struct Row {
    const char* name;
    // OK stands here for "no question expected": nothing is queued for that row and the expected
    // list is empty.
    platform::Answer answer;  // to the "Temporaire" question, when asked
    int savesAs;
  };
  const Row rows[] = {{"essai.dsc", platform::Answer::OK, 0},
                      {"Temporaire_2.dsc", platform::Answer::Non, 0},
                      {"Temporaire_2.dsc", platform::Answer::Oui, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Hides the fixture's own world, so that the counts of saves start from zero for each row.
    test::EngineWorld world;
    world.useOutputDirectory();
    world.description.setDescriptionName(row.name);
    if (row.answer != platform::Answer::OK) world.fakes.questions.queue(row.answer);

    WriteResults(world.engine);

    const std::vector<std::string> expected =
        row.answer == platform::Answer::OK
            ? std::vector<std::string>{}
            : std::vector<std::string>{
                  " Le fichier  Temporaire_2.dsc est temporaire\n\n L'enregistrer avec un nom "
                  "finalisé ?"};
    EXPECT_EQ(world.fakes.questions.askedTexts(), expected);
    EXPECT_EQ(world.engineHooks.descriptionSavesAs, row.savesAs);
    // The description is saved once in all three rows, also when it was saved under a new name
    // just before.
    EXPECT_EQ(world.engineHooks.descriptionSaves, 1);
    EXPECT_TRUE(world.results.resultPath.empty());
    EXPECT_FALSE(world.controls.visible(Controls::kProgressLabel));
  }
}

// --- The tracking log, the tracking file and the final message ----------------

class CompletedRun : public ResultsOutput {
 protected:
  // Switches on the options that add lines to the log: limits, corrections, drift and offset. The
  // run fields are given the results of a computation that does not take place here.
  CompletedRun() {
    listOneFile();
    makeSmallTable();
    world.description.setValue(fields::Edit_nom_fic_sortie, "A");
    world.description.setValue(fields::Edit_min_na, "0");
    world.description.setValue(fields::Edit_max_na, "100");
    world.description.setValue(fields::CheckBox_correction_si_t1supt2, "true");
    world.description.setValue(fields::CheckBox_correction_si_t1egalt2, "true");
    world.description.setValue(fields::CheckBox_derive_active, "true");
    world.description.setValue(fields::TimePicker_derive_reelle, "09:00:00");
    world.description.setValue(fields::TimePicker_derive_erronee, "09:00:30");
    // The wrong clock read 09:00:30 when it was 09:00:00, so the drift to apply is minus 30
    // seconds.
    world.run.clockDrift = -30 * kSecond;
    world.description.setValue(fields::CheckBox_decalage_actif, "true");
    world.description.setValue(fields::RadioButton_decalage_negatif, "true");
    world.description.setValue(fields::TimePicker_decalage, "01:30:00");
    // Together with the negative direction and 01:30:00 above, logged as "- 2 j 01:30:00".
    world.run.offsetDays = 2;
    world.run.extractedLineCount = 4;
    // 61 seconds appear in two forms, "1 mn 1 s" in the sentences and 00:01:01 in the closing
    // line.
    world.run.runStartTime = world.fakes.clock.now() - 61 * kSecond;
    BuildResultLines(context());
  }
};

TEST_F(CompletedRun, LogsTheSummaryTheStatisticsAndWhereTheFilesAre) {
  writeDuringRun();

  const std::string dashes = "    " + std::string(140, '-');
  // The small table explains the figures: three grid lines give 2 output lines and 4 columns count
  // the date and "nb". T1 has 1 missing cell and T2 has 2, which leaves 1 usable value and 3
  // missing in all. The 4 lines of data come from extractedLineCount and not from the table.
  EXPECT_EQ(
      world.logLines(),
      (std::vector<std::string>{
          " => A.txt",
          "",
          "3- TRAITEMENT EFFECTUÉ  (méthode : moyenne des n mesures OK) station( ST1 )  "
          "(inf ou =)  correction + 1 j SI t1>t2   correction +1s SI t1=t2  ",
          "  La dérive des dates de mesure n'est pas nulle",
          "   09:00:30 => 09:00:00  dérive = -00:00:30",
          " Le décalage des dates de mesure n'est pas nul",
          "   - 2 j 01:30:00",
          "     4 lignes extraites",
          "     2 lignes     x     4 colonnes attendues",
          "",
          " ========== nombre de résultats - nombre de VIDES(= na)",
          "2 - 1 = 1  <- T1",
          "2 - 2 = 0  <- T2",
          dashes,
          "      NOMBRE de VALEURS utilisables = 1  (NA si sup ou = à Min=0)    (NA si inf ou = "
          "à Max=100)     issues de 4 lignes de données",
          "      nombre de NA ou vides dans l\"ensemble du tableau = 3",
          dashes,
          "  Données horodatée régulières extraites et enregistrées dans    A.txt",
          "  ainsi que dans le presse-papier au pas de 00:10:00",
          "  La fenêtre de suivi dans   A.txt.TXT du répertoire : ",
          "   " + toUtf8(output),
          "  durée totale =  1 mn 1 s ",
          "",
          "12:00:00  durée totale 00:01:01",
      }));
  EXPECT_NEAR(world.input.progress.processingDuration, 61 * kSecond, 1e-9);
}

TEST_F(CompletedRun, TrackingFileHoldsTheFileTableTheSettingsAndTheLog) {
  writeDuringRun();

  std::vector<std::string> expected = {
      " SUIVI DU TRAITEMENT : TABLEAU DES FICHIERS",
      "",
      fromUtf8("  Description de données : essai.dsc"),
      " extention " + world.description.value(fields::Edit_masque),
      fromUtf8(" séparateur IN = (Tabulation)"),
      fromUtf8(" méthode de calcul = (moyenne des n mesures OK)"),
      " test des dates = ((inf ou =))",
      " pas = (hh:mn:ss)",
      "",
  };
  // A blank and a tab stand before each cell, the first one included.
  for (int row = 0; row < 2; ++row) {
    std::string line;
    for (const std::string& cell : world.input.fileTable.row(row)) line += " \t" + cell;
    expected.push_back(line);
  }
  expected.push_back("");
  expected.push_back(fromUtf8(" Fenêtre de suivi"));
  // The whole log as it stood before its two closing lines.
  const std::vector<std::string>& log = world.log.lines();
  // The log's last two lines, the empty one and the total duration, are added after the tracking
  // file is written, so they are left out here.
  expected.insert(expected.end(), log.begin(), log.end() - 2);

  EXPECT_EQ(readBytes(output + "A.txt.TXT"), crlf(expected));
  // The loop above copies the table and would follow a change in its headings; this pins down
  // their text and their order. Nine header lines come before, so the heading row has index 9.
  EXPECT_EQ(expected[9], fromUtf8(" \tn \tfichier \ts/répertoire \tStation \tdate_NOM_Fichier ") +
                             fromUtf8("\ttaille (Mo) \tdate dep \tdate fin \tn.données ") +
                             fromUtf8("\tn.extraites \tpas moyen observé \tdurée de traitement ") +
                             fromUtf8("\tcorrection \tnb Colonnes \tn°Lig intitulés \t x"));
  std::string fileRow = " \t1 \tf1.csv \t \tST1";
  // The table has 16 columns: the four written above and twelve empty ones.
  for (int cell = 0; cell < 12; ++cell) fileRow += " \t";
  EXPECT_EQ(expected[10], fileRow);
}

// The header's lines after the step's, up to the empty line before the file table.
std::vector<std::string> headerOptionLines(const std::string& tracking) {
  std::vector<std::string> lines;
  size_t at = 0;
  // Steps over eight lines, from the title to the step; adding 2 passes the line end.
  for (int line = 0; line < 8; ++line) at = tracking.find("\r\n", at) + 2;
  // An empty line shows as a line end found right at the current position. The text must hold one
  // after the header, since the loop has no other end.
  for (size_t end = tracking.find("\r\n", at); end != at; end = tracking.find("\r\n", at)) {
    lines.push_back(tracking.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

TEST_F(CompletedRun, TrackingFileNamesTheReadingOptionsInForce) {
  // The expected lines stand in the order of the header, not in the order the fields are set, as
  // the row "all" shows. Zones are written in a normal form: " utc-3:30 " becomes UTC-03:30 and
  // also serves as the output zone when none is given.
  const struct Row {
    const char* name;
    std::vector<std::pair<description::Field, std::string>> values;
    std::vector<std::string> lines;
  } rows[] = {
      {"none", {}, {}},
      {"flexible_reading",
       {{fields::CheckBox_lecture_souple, "true"}},
       {" lecture souple des dates"}},
      {"quoted_fields", {{fields::CheckBox_guillemets, "true"}}, {" champs entre guillemets"}},
      {"one_stamp_column", {{fields::Edit_num_col_datetime, "3"}}, {}},
      {"stamp_over_columns",
       {{fields::Edit_num_col_datetime, "1,3,4,5,6"}},
       {" date/heure des colonnes = (1,3,4,5,6)"}},
      // The list belongs to "1 colonne": with two columns it is not read.
      {"list_with_two_columns",
       {{fields::Edit_num_col_datetime, "1,3"}, {fields::RadioGroup_datetime_nb_col, "1"}},
       {}},
      {"zones",
       {{fields::Edit_fuseau_mesures, "Europe/Paris"}, {fields::Edit_fuseau_sortie, "UTC"}},
       {" fuseau des mesures = (Europe/Paris)", " fuseau de sortie = (UTC)"}},
      // The output offset in force: a named zone's winter offset by default.
      {"named_zone_alone",
       {{fields::Edit_fuseau_mesures, "Europe/Paris"}},
       {" fuseau des mesures = (Europe/Paris)", " fuseau de sortie = (UTC+01:00)"}},
      {"offsets_as_read",
       {{fields::Edit_fuseau_mesures, " utc-3:30 "}},
       {" fuseau des mesures = (UTC-03:30)", " fuseau de sortie = (UTC-03:30)"}},
      {"all",
       {{fields::Edit_fuseau_sortie, "UTC+01:00"},
        {fields::CheckBox_guillemets, "true"},
        {fields::Edit_num_col_datetime, "1,2"},
        {fields::CheckBox_lecture_souple, "true"}},
       {" lecture souple des dates", " champs entre guillemets", " date/heure des colonnes = (1,2)",
        " fuseau de sortie = (UTC+01:00)"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A copy of the whole description, put back at the end of the loop, so that an option set for
    // one row does not appear in the next.
    const description::TDataDescription plain = world.description;
    for (const auto& [field, value] : row.values) world.description.setValue(field, value);
    writeDuringRun();
    std::vector<std::string> expected;
    for (const std::string& line : row.lines) expected.push_back(fromUtf8(line));
    // Goes through trackingPath instead of a fixed name, because the earlier rows have left files
    // in the same directory.
    EXPECT_EQ(headerOptionLines(readBytes(world.results.trackingPath)), expected);
    world.description = plain;
  }
}

TEST_F(CompletedRun, EndsWithTheFinalMessageAndTheIdleDisplay) {
  world.description.setValue(fields::CheckBox_post_traitement, "true");
  writeDuringRun();

  // The exact list shows that this message is the one thing asked during the run.
  EXPECT_EQ(
      world.fakes.questions.askedTexts(),
      std::vector<std::string>{
          "3- TRAITEMENT EFFECTUÉ  (méthode : moyenne des n mesures OK) station( ST1 ) avec "
          "POSTtraitement des données extraites\n\n     4 lignes extraites\n\n     2 lignes    "
          " x     4 colonnes attendues\n\n station( ST1 ) avec POSTtraitement des données "
          "extraites\n\nA.txt <- Données horodatée régulières ( copiées dans le "
          "presse-papier )\n\nA.txt.TXT <- fenêtre de suivi dans le répertoire : " +
          toUtf8(output) +
          "\n\n    (le fichier de description est également enregistré), durée totale =  1 "
          "mn 1 s "});
  EXPECT_EQ(world.fakes.questions.asked()[0].kind, platform::QuestionKind::Information);
  EXPECT_EQ(world.controls.caption(Controls::kRemainingTimeLabel), "reste 00:00:00    0 Mo");
  EXPECT_FALSE(world.controls.visible(Controls::kProgressLabel));
  EXPECT_EQ(world.controls.get(Controls::kProcessButton).textColour, toolkit::kBlue);
  EXPECT_TRUE(world.controls.visible(Controls::kResultListControl));
}

TEST_F(CompletedRun, NoFinalMessageWhenTheComputerIsToBeShutDown) {
  world.run.shutDownAtEnd = true;
  // The closing message is left out, but the files are written as usual.
  writeDuringRun();
  EXPECT_TRUE(world.fakes.questions.askedTexts().empty());
  EXPECT_TRUE(std::filesystem::exists(toolkit::NativePath(output + "A.txt.TXT")));
}

// --- The missing-value report ---------------------------------------------

TEST_F(ResultsOutput, MissingValueReportCountsTheOutputLinesOfTheGrid) {
  makeTable(97, {"T1", "T2"});
  for (int line = 1; line <= 97; ++line) {
    setValue(line, 2, line);
    setValue(line, 3, line);
  }
  table().cell(1, 2).missing = true;  // grid line 1 is not an output line
  table().cell(50, 2).missing = true;
  table().cell(60, 2).missing = true;
  // Chosen unlike the table's size, to show that the report repeats this count and does not derive
  // it.
  world.run.extractedLineCount = 1234;
  // Has to come before the report, because the missing cells are counted while the lines are
  // formatted.
  BuildResultLines(context());
  ASSERT_EQ(world.results.lines.lines().size(), 97u);

  struct Limits {
    const char* minimum;
    const char* maximum;
    const char* note;
  };
  // An empty limit adds no note, and a limit is quoted as it was typed, so "50,5" keeps its comma.
  const Limits rows[] = {
      {"", "", ""},
      {"-5", "", "  (NA si sup ou = à Min=-5)  "},
      {"", "50,5", "  (NA si inf ou = à Max=50,5)  "},
      {"-5", "50,5", "  (NA si sup ou = à Min=-5)    (NA si inf ou = à Max=50,5)  "},
  };
  for (const Limits& row : rows) {
    SCOPED_TRACE(row.note);
    // Empties the log for each pass; the report can be written again without another build.
    world.log.ClearTrackingLog();
    world.description.setValue(fields::Edit_min_na, row.minimum);
    world.description.setValue(fields::Edit_max_na, row.maximum);
    WriteMissingValueReport(context());
    const std::string dashes = "    " + std::string(140, '-');
    EXPECT_EQ(world.logLines(),
              (std::vector<std::string>{
                  "", " ========== nombre de résultats - nombre de VIDES(= na)",
                  "96 - 2 = 94  <- T1", "96 - 0 = 96  <- T2", dashes,
                  std::string("      NOMBRE de VALEURS utilisables = 190") + row.note +
                      "   issues de 1234 lignes de données",
                  "      nombre de NA ou vides dans l\"ensemble du tableau = 2", dashes}));
  }
}

TEST_F(ResultsOutput, MissingValueReportWithoutMissingValues) {
  makeTable(3, {"T1"});
  for (int line = 1; line <= 3; ++line) setValue(line, 2, 1);
  BuildResultLines(context());
  WriteMissingValueReport(context());
  const std::vector<std::string> log = world.logLines();
  // Checks the size before indexing. One data column makes seven lines: an empty one, the title,
  // T1, dashes, the usable values, the missing cells, dashes.
  ASSERT_EQ(log.size(), 7u);
  EXPECT_EQ(log[2], "2 - 0 = 2  <- T1");
  EXPECT_EQ(log[5], "      aucune valeur NA ou vides détectée dans l\"ensemble du tableau");
}

// --- The step as words ------------------------------------------------------

TEST(StepDescription, WritesTheStepOfEachUnit) {
  struct Row {
    int unit;
    int count;
    double time;
    const char* expected;
  };
  // For the time unit the count plays no part: a count of 3 with a time of an hour and a half
  // still gives 01:30:00. For the other units the words come from the count, with a plural for
  // "jour" and "année" while "mois" stays the same.
  const Row rows[] = {
      {grid::kUnitTime, 1, 15.0 / 1440.0, "00:15:00"},
      {grid::kUnitTime, 3, 1.5 / 24, "01:30:00"},
      {grid::kUnitDay, 1, 0, "1 jour"},
      {grid::kUnitDay, 2, 0, "2 jours"},
      {grid::kUnitMonth, 1, 0, "1 mois"},
      {grid::kUnitMonth, 2, 0, "2 mois"},
      {grid::kUnitYear, 1, 0, "1 année"},
      {grid::kUnitYear, 3, 0, "3 années"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    grid::TPeriodSettings period;
    period.stepUnit = row.unit;
    period.stepCount = row.count;
    period.stepTime = row.time;
    EXPECT_EQ(toUtf8(StepDescription(period)), row.expected);
  }
}

}  // namespace
}  // namespace varek::engine
