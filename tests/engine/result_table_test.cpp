/*
 * Tests the table that gathers a run's measurements, one cell per grid line and data column. The
 * tests build a grid of times and a table on it, feed it records of text fields through
 * AddMeasurement or a MeasurementAdder, run FinishAggregation where final values matter, and
 * compare the cells with worked values or with a second table filled another way. Order counts: a
 * table is prepared, given its grid times and source columns, then records. An adder is destroyed
 * before its table is read, because it holds sums back. Partial tables take the same path and are
 * merged before the aggregation end.
 */
#include "engine/result_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/exact_value.h"
#include "engine/results_output.h"
#include "grid/time_grid.h"
#include "support/engine_world.h"
#include "support/row_name.h"
#include "toolkit/cp1252.h"
#include "toolkit/date_value.h"
#include "toolkit/errors.h"
#include "toolkit/text.h"

namespace varek::engine {
namespace {

// Times are counted in days, so a minute is 1/1440 and a step of 1.0 is a whole day.
constexpr double kMinute = 1.0 / 1440.0;

// A date and time as a day count. A date that EncodeDateTime refuses is reported as a failure, but
// EXPECT does not stop the caller, which goes on with whatever value holds.
double at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  double value = 0;
  toolkit::DateParts parts;
  parts.year = year, parts.month = month, parts.day = day;
  parts.hour = hour, parts.minute = minute, parts.second = second;
  EXPECT_TRUE(toolkit::EncodeDateTime(parts, value));
  return value;
}

// The grid's lines as TTimeGrid holds them: the heading place, then n stamps.
std::vector<std::string> stamps(double start, double step, int n) {
  // The heading takes index 0, so stamp i stands at index i + 1 and a line number indexes the list
  // directly. The number of grid lines is therefore the list's size less one.
  std::vector<std::string> lines = {toolkit::fromUtf8("_intitulés des colonnes")};
  // Each stamp is worked out from the start instead of from the stamp before, so rounding errors
  // do not pile up along a long grid.
  for (int i = 0; i < n; ++i) lines.push_back(toolkit::DateTimeText(start + i * step));
  return lines;
}

// A table of n lines with `data` data columns reading file columns 2, 3 ...
TResultTable& tableOf(test::EngineWorld& world, const std::vector<std::string>& grid,
                      int data = 1) {
  // The table belongs to the world, so the reference lives no longer than the world does, and a
  // second call on the same world sets up the same table again. Tests that compare two tables make
  // two worlds.
  TResultTable& table = world.results.table;
  // Columns 0 and 1 carry no data, hence the two added: with data = 3 the table has 5 columns and
  // the data stands in columns 2 to 4.
  table.prepare(static_cast<int>(grid.size()) - 1, data + 2);
  table.loadGridTimes(grid);
  table.sourceColumns[1] = 1;
  // File columns count from 1 with the time as the first, so data column 2 reads the field just
  // after the time.
  for (int k = 2; k <= data + 1; ++k) table.sourceColumns[static_cast<size_t>(k)] = k;
  return table;
}

// Adds a record "time;fields..." to a line, split as the reading splits it.
void add(TResultTable& table, int line, std::string_view record, const ValueSettings& settings) {
  // The pieces are views into the record's text, which has to outlive the call. A temporary such
  // as "t;" + field does, since it lives to the end of the caller's full expression.
  std::vector<std::string_view> fields;
  toolkit::SplitItems(record, ';', fields);
  AddMeasurement(table, line, fields, settings);
}

// Fixes the decimal separator to a point. The text is padded on the left to five characters, which
// is why expected texts such as "  0.5" begin with spaces.
std::string FormatValueOf(const TResultCell& cell, int decimals) {
  return FormatValue(cell, decimals, '.');
}

// Settings shared by most tests. The texts "-1", "-99999" and "1E5" read as numbers yet stand for
// missing values, so a record that says "-1" gives no value here, while "-1.0" gives minus one.
ValueSettings settingsFor(Method method) {
  ValueSettings settings;
  settings.method = method;
  settings.naEquivalences = {"NA", "-1", "-99999", "1E5"};
  return settings;
}

// --- Cells ---------------------------------------------------------------------

constexpr Int128 kMostInPlace = (static_cast<Int128>(1) << 79) - 1;  // the ten bytes' numerator

// An exact value is numerator / denominator / 10^scale, its members given in the order numerator,
// denominator, scale: {-1234567, 1, 7} is -0.1234567 and {5, 3, 2} is five thirds of a hundredth.
struct ExactCellCase {
  const char* name;
  ExactValue value;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const ExactCellCase& c, std::ostream* os) {
  *os << c.name;
}

// The numerators sit on both sides of each end of a signed 80-bit integer: 2^79 - 1 and -2^79 fit,
// while 2^79 and -2^79 - 1 are the first that do not. An error of one in the range test shows in
// one of these.
const ExactCellCase kExactCellCases[] = {
    {"zero", {0, 1, 0}},
    {"a_short_value", {-1234567, 1, 7}},
    {"the_largest_numerator_in_place", {kMostInPlace, 1, 7}},
    {"the_smallest_numerator_in_place", {-kMostInPlace - 1, 1, 18}},
    {"one_above_the_numerators_in_place", {kMostInPlace + 1, 1, 7}},
    {"one_below_the_numerators_in_place", {-kMostInPlace - 2, 1, 0}},
    {"a_numerator_of_127_bits", {-(static_cast<Int128>(1) << 126) - 12345, 1, 18}},
    {"a_denominator_of_its_own", {5, 3, 2}},
};

class ExactCells : public ::testing::TestWithParam<ExactCellCase> {};

// A cell holds an exact value as given, in its ten bytes or in a block of
// its own, and so do its copies and the cell it moves to, each apart.
TEST_P(ExactCells, KeepTheirPartsThroughCopiesAndMoves) {
  const ExactValue& v = GetParam().value;
  // Checks the stored parts and the two readings derived from them, value() as the nearest double
  // and number() as a long double. The numerators are compared inside EXPECT_TRUE, since Int128
  // has no stream output to print them with.
  const auto expectHolds = [&](const TResultCell& cell, const char* which) {
    SCOPED_TRACE(which);
    EXPECT_TRUE(cell.exact());
    EXPECT_TRUE(cell.numerator() == v.numerator);
    EXPECT_EQ(cell.denominator(), v.denominator);
    EXPECT_EQ(cell.scale(), v.scale);
    EXPECT_EQ(cell.value(), NearestDouble(v));
    const long double number = cell.number(), expected = ToLongDouble(v);
    // An x87 long double has ten bytes of value, and the rest of its storage is padding that may
    // differ between equal numbers, so the comparison stops at ten.
    EXPECT_EQ(std::memcmp(&number, &expected, 10), 0);
  };
  TResultCell cell;
  cell.setExact(v);
  expectHolds(cell, "set");
  TResultCell copy(cell);
  TResultCell assigned;
  assigned.setExact({kMostInPlace + 9, 1, 3});  // a block that the copy replaces
  assigned = cell;
  // The move takes from the copy and not from the original, so cell still has parts of its own to
  // give up on the next line.
  const TResultCell moved(std::move(copy));
  // The original is overwritten before the others are checked, so a copy that merely pointed at
  // the same block would be caught.
  cell.setNumber(2.5L);  // its block, if any, freed: the others keep theirs
  EXPECT_FALSE(cell.exact());
  EXPECT_EQ(cell.number(), 2.5L);
  expectHolds(assigned, "assigned");
  expectHolds(moved, "moved");
}

INSTANTIATE_TEST_SUITE_P(ResultCell, ExactCells, ::testing::ValuesIn(kExactCellCases),
                         test::RowName());

// A value in long doubles comes back bit for bit, whatever its range.
TEST(ResultCell, KeepsALongDoubleBitForBit) {
  using Limits = std::numeric_limits<long double>;
  // These are values that a detour through a double or a plain comparison would spoil: a sum with
  // bits below double precision, the largest and smallest magnitudes, infinity, and a negative
  // zero, which == does not tell from a positive one.
  for (const long double v : {0.1L + 0.2L, -1e-300L, Limits::max(), -Limits::denorm_min(), -0.0L,
                              Limits::infinity(), 1.0L / 3}) {
    SCOPED_TRACE(static_cast<double>(v));
    TResultCell cell;
    cell.setExact({kMostInPlace * 4, 7, 2});  // a block the number replaces
    cell.setNumber(v);
    EXPECT_FALSE(cell.exact());
    // For a cell that is not exact both readings must give the stored number unchanged, so value()
    // may not round to a double here.
    const long double number = cell.number(), value = cell.value();
    EXPECT_EQ(std::memcmp(&number, &v, 10), 0);
    EXPECT_EQ(std::memcmp(&value, &v, 10), 0);
    const TResultCell copy(cell);
    const long double copied = copy.number();
    EXPECT_EQ(std::memcmp(&copied, &v, 10), 0);
  }
}

// A sum that outgrows the ten bytes goes on exactly in a block, and back
// in them once it fits again; its mean is exact.
TEST(ResultCell, ASumOutgrowingItsPlaceStaysExact) {
  test::EngineWorld world;
  TResultTable& table = tableOf(world, stamps(at(2022, 3, 1, 10), 10 * kMinute, 2));
  const ValueSettings settings = settingsFor(Method::Mean);
  // In units of 10^-7 the ten bytes reach 2^79 - 1, about 6.04e23. The second step makes the sum
  // 6.000...e23, which just fits; the third makes it 1.2e24, which does not; the fourth brings it
  // back under the bound, and the last leaves 0.5.
  const struct {
    const char* field;
    const char* sum;
  } steps[] = {
      {"0,5", "  0.5"},  // a short value: the sum counts tenths of a millionth from here
      {"60000000000000000", "60000000000000000.5"},
      {"60000000000000000", "120000000000000000.5"},
      {"-60000000000000000", "60000000000000000.5"},
      {"-60000000000000000,0", "  0.5"},
  };
  // The cell is read after each record, before any aggregation end, so it shows the running sum
  // and a digit lost on the way into or out of the block is seen at the step that lost it.
  for (const auto& step : steps) {
    add(table, 2, std::string("t;") + step.field, settings);
    EXPECT_EQ(FormatValueOf(table.cell(2, 2), 1), step.sum) << step.field;
  }
  // The five records sum to 0.5, so the mean is 0.5 / 5 = 0.1. The empty callback means that
  // nothing can stop the aggregation.
  FinishAggregation(table, Method::Mean, {});
  EXPECT_TRUE(table.cell(2, 2).exact());
  EXPECT_EQ(FormatValueOf(table.cell(2, 2), 3), "0.100");
}

// --- Captions and grid times ---------------------------------------------------

TEST(LoadGridTimes, ReadsTheStampsAndClearsTheCells) {
  test::EngineWorld world;
  TResultTable& table = world.results.table;
  // Two lines are prepared although the grid brings 250, so the loading has to resize the table
  // itself. The cell, the line count and the cursor are then dirtied to show that the loading
  // resets them.
  table.prepare(2, 3);
  table.cell(1, 2).missing = false;
  table.lineCount(2) = 4;
  table.searchCursor = 2;

  std::vector<int> progress;
  const auto grid = stamps(at(2021, 11, 7), 10 * kMinute, 250);
  // Progress is reported at full hundreds, so 250 lines give 100 and 200 and no call for the last
  // line.
  table.loadGridTimes(grid, [&](int line) { progress.push_back(line); });

  ASSERT_EQ(table.gridLineCount(), 250);
  EXPECT_EQ(table.gridTimes[0], 0.0);
  EXPECT_DOUBLE_EQ(table.gridTimes[1], at(2021, 11, 7));
  EXPECT_DOUBLE_EQ(table.gridTimes[250], at(2021, 11, 8, 17, 30));
  EXPECT_TRUE(table.cell(1, 2).missing);
  EXPECT_EQ(table.lineCount(2), 0.0);
  EXPECT_EQ(table.searchCursor, 1);
  EXPECT_EQ(progress, (std::vector<int>{100, 200}));
}

// Megabytes of cells come from fresh memory, fewer reuse what is there:
// either way every cell starts empty.
TEST(PrepareResultTable, EveryCellStartsEmptyWhateverTheTableHeldBefore) {
  // The pairs of sizes take the table through growing, staying and shrinking, because leftovers
  // can survive in different ways when storage is replaced and when it is reused.
  struct Case {
    const char* name;
    int linesBefore, lines;
  };
  const Case cases[] = {
      {"small, then large", 10, 300000},
      {"large, then as large", 300000, 300000},
      {"large, then larger", 300000, 400000},
      {"large, then small", 300000, 10},
  };
  for (const Case& c : cases) {
    TResultTable table;
    table.prepare(c.linesBefore, 6);
    // Cells are marked at the start, the middle and the end of the old table, in data columns 2 to
    // 5, so that a partial clearing leaves something to find.
    for (const int line : {1, c.linesBefore / 2, c.linesBefore})
      for (int column = 2; column <= 5; ++column) table.cell(line, column).missing = false;
    table.prepare(c.lines, 6);
    ASSERT_EQ(table.gridLineCount(), c.lines) << c.name;
    for (const int line : {1, c.linesBefore / 2, c.lines / 2, c.lines}) {
      if (line > c.lines) continue;
      for (int column = 2; column <= 5; ++column)
        EXPECT_TRUE(table.cell(line, column).missing) << c.name << " " << line;
    }
  }
}

// A stamp must be a real date written dd/mm/yyyy hh:mm:ss. The four texts break one rule each: a
// day that does not exist, no seconds, wrong date separators, and an hour of 24.
TEST(LoadGridTimes, ThrowsOnAStampThatIsNoDateTime) {
  test::EngineWorld world;
  for (const char* bad :
       {"31/02/2021 00:00:00", "07/11/2021 00:00", "07-11-2021 00:00:00", "07/11/2021 24:00:00"}) {
    SCOPED_TRACE(bad);
    // The table is prepared anew for each text, so no case depends on what the loading before it
    // left behind when it threw.
    world.results.table.prepare(1, 3);
    EXPECT_THROW(world.results.table.loadGridTimes({"", bad}), toolkit::ConversionError);
  }
}

// --- FindGridLine ------------------------------------------------------------------

struct PlacementCase {
  // One time to place on a grid. strictDateTest 0 gives line v the times after stamp v-1 up to and
  // including stamp v; 1 gives it those from stamp v-1 up to but not including stamp v.
  const char* name;
  int strictDateTest;
  int stepUnit;
  double time;
  std::optional<int> line;  // FindRecordLine
};

// Ten-minute grid 10:00, 10:10, 10:20 (lines 1 to 3) and day grid 4 to 7
// January (lines 1 to 4).
const double kTen = at(2022, 3, 1, 10);
const double kJan4 = at(2022, 1, 4);

const PlacementCase kPlacementCases[] = {
    {"first_time_inf_ou_egal_is_line_1", 0, grid::kUnitTime, kTen, 1},
    {"inside_inf_ou_egal_goes_to_the_end_of_its_step", 0, grid::kUnitTime, kTen + 5 * kMinute, 2},
    {"stamp_inf_ou_egal_closes_its_step", 0, grid::kUnitTime, kTen + 10 * kMinute, 2},
    {"last_time_inf_ou_egal_is_placed", 0, grid::kUnitTime, kTen + 20 * kMinute, 3},
    {"first_time_strict_opens_line_2", 1, grid::kUnitTime, kTen, 2},
    {"inside_strict", 1, grid::kUnitTime, kTen + 5 * kMinute, 2},
    {"stamp_strict_opens_the_next_step", 1, grid::kUnitTime, kTen + 10 * kMinute, 3},
    {"last_time_strict_is_not_placed", 1, grid::kUnitTime, kTen + 20 * kMinute, std::nullopt},
    {"before_the_grid", 0, grid::kUnitTime, kTen - kMinute / 60, std::nullopt},
    {"after_the_grid", 0, grid::kUnitTime, kTen + 20 * kMinute + kMinute / 60, std::nullopt},
    {"before_the_grid_strict", 1, grid::kUnitTime, kTen - kMinute / 60, std::nullopt},
    {"day_strict_goes_to_the_day_that_starts_it", 1, grid::kUnitDay, at(2022, 1, 5, 13), 2},
    {"day_inf_ou_egal_goes_to_the_next_day", 0, grid::kUnitDay, at(2022, 1, 5, 13), 3},
    {"day_strict_first_midnight_is_line_1", 1, grid::kUnitDay, kJan4, 1},
    {"day_strict_last_day_gathers_nothing", 1, grid::kUnitDay, at(2022, 1, 6, 23, 59), 3},
    {"day_strict_last_midnight_is_not_placed", 1, grid::kUnitDay, at(2022, 1, 7), std::nullopt},
    {"month_strict_shifts_too", 1, grid::kUnitMonth, at(2022, 1, 5, 13), 2},
    {"year_inf_ou_egal_does_not_shift", 0, grid::kUnitYear, at(2022, 1, 5, 13), 3},
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, FollowsTheDateTestAndTheStepUnit) {
  const PlacementCase& c = GetParam();
  test::EngineWorld world;
  // The month and year cases run on the day grid too, since the shift follows the unit passed in
  // and not the spacing of the stamps.
  const bool days = c.stepUnit != grid::kUnitTime;
  TResultTable& table =
      tableOf(world, days ? stamps(kJan4, 1.0, 4) : stamps(kTen, 10 * kMinute, 3));
  EXPECT_EQ(FindRecordLine(table, c.time, c.strictDateTest, c.stepUnit), c.line);
}

INSTANTIATE_TEST_SUITE_P(FindGridLine, Placement, ::testing::ValuesIn(kPlacementCases),
                         test::RowName());

// The search as written: from the cursor to n, then from 1 to n.
std::optional<int> searchedLine(const GridTimes& t, int cursor, double x, bool strict) {
  // Entry 0 is the heading's place, so the last line's number is the size less one.
  const int n = static_cast<int>(t.size()) - 1;
  if (x < t[1] || x > t[static_cast<size_t>(n)]) return std::nullopt;
  // The intervals of neighbouring lines share no time, so on an increasing grid at most one line
  // holds x. That is why the starting cursor can change the cost of the search but not its answer.
  auto holds = [&](int v) {
    return strict ? t[v - 1] <= x && x < t[v] : t[v - 1] < x && x <= t[v];
  };
  for (int v = cursor; v <= n; ++v)
    if (holds(v)) return v;
  // Reached when no line from the cursor on holds x. It starts over from 1 and so finds the lines
  // that stand before the cursor.
  for (int v = 1; v <= n; ++v)
    if (holds(v)) return v;
  return std::nullopt;
}

TEST(FindGridLine, DoesNotDependOnTheCursorAndMovesIt) {
  test::EngineWorld world;
  TResultTable& table = tableOf(world, stamps(at(2022, 1, 1), 15 * kMinute, 60));
  std::mt19937 random(7);
  // The steps are 5 minutes on a 15-minute grid, so a third of them aim at stamps. They run from
  // 10 minutes before the first stamp to 45 minutes after the last (186 * 5 = 930 against 59 * 15
  // = 885), which covers both sides outside the grid.
  std::uniform_int_distribution<int> line(1, 60), quarter(-2, 62 * 3);
  for (int strict = 0; strict <= 1; ++strict) {
    for (int i = 0; i < 2000; ++i) {
      // Stamps themselves, and times between them, in any order.
      const double x = at(2022, 1, 1) + quarter(random) * 5 * kMinute;
      const int cursor = line(random);
      table.searchCursor = cursor;
      // The reference searches the table's own grid times, so the last bit of a computed x cannot
      // make the two answers differ.
      const std::optional<int> expected = searchedLine(table.gridTimes, cursor, x, strict == 1);
      ASSERT_EQ(FindGridLine(table, x, strict), expected) << "x " << x << " cursor " << cursor;
      if (expected) {
        EXPECT_EQ(table.searchCursor, *expected);
      } else if (x >= table.gridTimes[1] && x <= table.gridTimes[60]) {
        // This happens at the last stamp under the strict test, where no line opens after it. The
        // failed search then leaves the cursor at 1. For times outside the grid the test asks
        // nothing of the cursor.
        EXPECT_EQ(table.searchCursor, 1);  // inside the grid but on no line
      }
    }
  }
}

// --- AddMeasurement: the missing-value rules --------------------------------------

struct FieldCase {
  // A field's text and the value it must give, whichever decimal separator the computer uses.
  const char* name;
  std::string_view field;
  std::optional<double> value;  // none: missing
};

// The pairs show where one rule ends. "-1" and "1E5" match a missing-value text and give nothing,
// while "-1.0" and "1e5" differ in spelling and are read as numbers. "1e999" would fit an x87 long
// double but lies beyond a double, and counts as missing.
const FieldCase kFieldCases[] = {
    {"empty", "", std::nullopt},
    {"na_equivalence", "NA", std::nullopt},
    {"na_minus_one_matches_exactly", "-1", std::nullopt},
    {"na_minus_one_point_zero_is_a_value", "-1.0", -1.0},
    {"na_equivalence_that_reads_as_a_number", "1E5", std::nullopt},
    {"na_comparison_is_case_sensitive", "1e5", 100000.0},
    {"detection_limit", "<0.5", 0.5},
    {"decimal_comma", "1,5", 1.5},
    {"decimal_point", "1.5", 1.5},
    {"letters", "abc", std::nullopt},
    {"two_points", "1.2.3", std::nullopt},
    {"date_like", "12/05", std::nullopt},
    {"time_like", "10:20", std::nullopt},
    {"plus_sign", "+2", 2.0},
    {"exponent", "-3.2E4", -32000.0},
    {"lower_case_exponent", "1e2", 100.0},
    {"trailing_point", "5.", 5.0},
    {"leading_point", ",25", 0.25},
    {"spaces_trimmed", "  7 ", 7.0},
    {"two_less_than_signs", "<<1", std::nullopt},
    {"less_than_alone", "<", std::nullopt},
    {"out_of_range", "1e999", std::nullopt},
};

class FieldRules : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldRules, GiveTheValueOrMissing) {
  const FieldCase& c = GetParam();
  // Fields with a comma and with a point must read alike under both settings, so each case runs
  // twice with the same expectation.
  for (char separator : {',', '.'}) {
    SCOPED_TRACE(::testing::Message() << "computer separator " << separator);
    test::EngineWorld world;
    TResultTable& table = tableOf(world, stamps(kTen, 10 * kMinute, 2));
    ValueSettings settings = settingsFor(Method::Last);
    settings.decimalSeparator = separator;
    // The line is passed to AddMeasurement, so the time field does not decide where the record
    // goes; other tests put a bare "t" there.
    const std::string_view fields[] = {"01/03/2022 10:05:00", c.field};
    AddMeasurement(table, 2, fields, settings);
    const TResultCell& cell = table.cell(2, 2);
    EXPECT_EQ(cell.missing, !c.value.has_value());
    if (c.value) {
      EXPECT_EQ(static_cast<double>(cell.value()), *c.value);
      EXPECT_EQ(cell.validCount, 1);
    }
    // The line counts the record even when its field gives no value, so this stays 1 for the
    // missing cases as well.
    EXPECT_EQ(table.lineCount(2), 1.0);
  }
}

INSTANTIATE_TEST_SUITE_P(AddMeasurement, FieldRules, ::testing::ValuesIn(kFieldCases),
                         test::RowName());

// Missing-value texts that read as numbers of four to eight bytes, the
// sizes the fast reading compares whole: each one exactly, several of one
// size, and only those.
TEST(AddMeasurement, MissingTextsThatAreShortNumbers) {
  struct Case {
    std::vector<std::string> equivalences;
    std::string_view field;
    bool missing;
  };
  // The near misses matter most: "-9998" differs from a listed text in its last byte, "-99999" is
  // one byte longer than "-9999" and contains "99999", and "123" and "12345" are one byte shorter
  // and longer than "1234".
  const Case cases[] = {
      {{"-9999", "99999", "9999,"}, "-9999", true},
      {{"-9999", "99999", "9999,"}, "99999", true},
      {{"-9999", "99999", "9999,"}, "9999,", true},
      {{"-9999", "99999", "9999,"}, "-9998", false},
      {{"-9999", "99999", "9999,"}, "-99999", false},
      {{"-9999999"}, "-9999999", true},
      {{"-9999999"}, "-9999998", false},
      {{"1234"}, "1234", true},
      {{"1234"}, "12345", false},
      {{"NA", "1234"}, "123", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.field << " among " << ::testing::PrintToString(c.equivalences));
    test::EngineWorld world;
    TResultTable& table = tableOf(world, stamps(kTen, 10 * kMinute, 2));
    ValueSettings settings = settingsFor(Method::Mean);
    settings.naEquivalences = c.equivalences;
    const std::string_view record[] = {"t", c.field};
    AddMeasurement(table, 2, record, settings);
    EXPECT_EQ(table.cell(2, 2).missing, c.missing);
  }
}

TEST(AddMeasurement, AcceptsWhatIsNumberAccepts) {
  // The list mixes well-formed numbers, near misses and the lengths where a quick reading may have
  // to hand over to a full one. The last, 9007199254740993, is 2^53 + 1, which no double holds, so
  // the rounding itself is compared with TextToFloat.
  const std::string_view fields[] = {"0", "-0", "12,5", "-3.2E4", "<0.5", "1.2.3", "12/0", "NA",
                                     "E5", ".", "+", "-.5", "5e", "5e+", "1,5,", "<-2", "0x1",
                                     "1 2", "\xB2", "\t3", "3e-2", "+-1", "00012",
                                     // the plain decimals read in one pass, at their limits
                                     "0,1", "3,14159", "1.", "-99999,125", "123456789012345",
                                     "1234567890123456", "0,00000000000001", "9007199254740993"};
  for (std::string_view field : fields) {
    SCOPED_TRACE(std::string(field));
    test::EngineWorld world;
    TResultTable& table = tableOf(world, stamps(kTen, 10 * kMinute, 2));
    ValueSettings settings;
    const std::string_view record[] = {"t", field};
    AddMeasurement(table, 2, record, settings);
    // IsNumber is the reference, so no expected result is written per field: a field is missing
    // exactly when IsNumber refuses it.
    EXPECT_EQ(table.cell(2, 2).missing, !toolkit::IsNumber(field));
    if (!table.cell(2, 2).missing) {
      std::string plain(field);
      // TextToFloat reads a field with "<" as 0, whereas the cell keeps the number after the sign,
      // so the sign is removed before the comparison. For "<0.5" both sides are then 0.5. front()
      // is valid because no field in the list is empty.
      if (plain.front() == '<') plain.erase(0, 1);
      EXPECT_EQ(static_cast<double>(table.cell(2, 2).value()), toolkit::TextToFloat(plain));
    }
  }
}

TEST(AddMeasurement, KeepsValuesEqualToALimit) {
  struct Case {
    std::string_view field;
    bool kept;
  };
  // The limits are inclusive: 0 and 100 are kept, -0.5 and 100.5 are not. "abc" is refused because
  // it is not a number, whatever the limits say.
  const Case cases[] = {{"0", true},
                        {"-0.5", false},
                        {"100", true},
                        {"100.5", false},
                        {"50", true},
                        {"-0,5", false},
                        {"abc", false},
                        // The limits read a detection limit as TextToFloat does: 0.
                        {"<0.5", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field));
    test::EngineWorld world;
    TResultTable& table = tableOf(world, stamps(kTen, 10 * kMinute, 2));
    ValueSettings settings = settingsFor(Method::Mean);
    settings.minimumTest = settings.maximumTest = true;
    settings.minimum = 0;
    settings.maximum = 100;
    const std::string_view record[] = {"t", c.field};
    AddMeasurement(table, 2, record, settings);
    EXPECT_EQ(!table.cell(2, 2).missing, c.kept);
  }
}

TEST(AddMeasurement, AMaximumAloneLetsLowValuesThrough) {
  test::EngineWorld world;
  TResultTable& table = tableOf(world, stamps(kTen, 10 * kMinute, 2));
  ValueSettings settings;
  // Just the maximum is tested, so -1000 passes, and 0.41 is the one field turned away for lying
  // above 0.4.
  settings.maximumTest = true;
  settings.maximum = 0.4;
  add(table, 2, "t;<0.5", settings);  // read 0 by the limit, 0.5 as a value
  add(table, 2, "t;-1000", settings);
  add(table, 2, "t;0.41", settings);
  EXPECT_EQ(table.cell(2, 2).validCount, 2);
  // No aggregation end has run, so the cell still holds the sum: 0.5 - 1000 = -999.5.
  EXPECT_DOUBLE_EQ(static_cast<double>(table.cell(2, 2).value()), -999.5);
}

TEST(AddMeasurement, ReadsEachColumnFromItsSourceColumn) {
  test::EngineWorld world;
  TResultTable& table = tableOf(world, stamps(kTen, 10 * kMinute, 2), 3);
  // Data column 2 now reads the record's fourth field, 4.5, and column 3 its second, 20. The text
  // "x" in the third field is read by no column and so disturbs nothing.
  table.sourceColumns[2] = 4;
  table.sourceColumns[3] = 2;
  table.sourceColumns[4] = 9;  // beyond the record: missing
  add(table, 2, "t;20;x;4,5", settingsFor(Method::Mean));
  EXPECT_DOUBLE_EQ(static_cast<double>(table.cell(2, 2).value()), 4.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(table.cell(2, 3).value()), 20);
  EXPECT_TRUE(table.cell(2, 4).missing);
  EXPECT_TRUE(table.cell(1, 2).missing);
  EXPECT_EQ(table.lineCount(2), 1.0);
  EXPECT_EQ(table.lineCount(1), 0.0);
}

// --- MeasurementAdder: the sums held back ---------------------------------------

// Records given to one adder, lines and columns mixed (values missing in some
// columns, more records on a line than a column holds back, a line left and
// come back to, short fields and longer ones): each cell holds the exact sum
// of its values, and `value` its nearest double, once the adder is gone.
TEST(MeasurementAdder, HeldSumsAreTheExactSums) {
  constexpr int kData = 8;
  test::EngineWorld world;
  TResultTable& table = tableOf(world, stamps(kTen, 10 * kMinute, 4), kData);
  // The running total is formed by the aggregation end, which this test does not call, so the
  // cells still hold one sum per line.
  const ValueSettings settings = settingsFor(Method::Cumul);
  // In units of 10^-2: the fields have at most two decimals.
  std::vector<std::vector<Int128>> expected(5, std::vector<Int128>(kData + 2, 0));
  std::vector<std::vector<int>> counts(5, std::vector<int>(kData + 2, 0));
  // The seed is fixed, so with the same standard library a failure comes back with the same
  // records.
  std::mt19937 generator(7);
  const auto random = [&generator](unsigned range) {
    return std::uniform_int_distribution<unsigned>(0, range - 1)(generator);
  };
  {
    // The inner block ends the adder's life before the checks. Sums it still holds back reach the
    // cells by then, and reading the table earlier could miss them.
    MeasurementAdder adder(table, settings);
    MeasurementProblems problems;
    const int lines[] = {1, 1, 2, 1, 3, 3};
    for (const int line : lines) {
      for (int record = 0; record < 150 + line * 40; ++record) {
        std::vector<std::string> texts = {"t"};
        for (int column = 2; column <= kData + 1; ++column) {
          // Column 3 misses a value now and then, column 5 often.
          const bool missing = (column == 3 && random(10) == 0) || (column == 5 && random(3) == 0);
          const unsigned whole = random(2000000), hundredths = random(100);
          const bool negative = random(4) == 0;
          char text[32];
          std::snprintf(text, sizeof text, "%s%u,%02u", negative ? "-" : "", whole, hundredths);
          texts.push_back(missing ? "NA" : text);
          if (missing) continue;
          // The value in hundredths, kept in integers so that the reference has no rounding:
          // "12,05" counts as 1205.
          const Int128 v = static_cast<Int128>(whole) * 100 + hundredths;
          expected[static_cast<size_t>(line)][static_cast<size_t>(column)] += negative ? -v : v;
          ++counts[static_cast<size_t>(line)][static_cast<size_t>(column)];
        }
        // The views point into texts, which is gone at the end of this pass, so the adder has to
        // be done with the fields when add returns.
        const std::vector<std::string_view> fields(texts.begin(), texts.end());
        adder.add(line, fields, problems);
      }
    }
  }
  for (int line = 1; line <= 4; ++line)
    for (int column = 2; column <= kData + 1; ++column) {
      SCOPED_TRACE(::testing::Message() << "line " << line << " column " << column);
      const TResultCell& cell = table.cell(line, column);
      const ExactValue sum{expected[static_cast<size_t>(line)][static_cast<size_t>(column)], 1, 2};
      EXPECT_EQ(cell.validCount, counts[static_cast<size_t>(line)][static_cast<size_t>(column)]);
      EXPECT_EQ(cell.missing, cell.validCount == 0);
      if (cell.validCount == 0) continue;
      ASSERT_TRUE(cell.exact());
      // Compares the two as numbers and not part by part, because the cell may keep the same sum
      // at another scale: 0.5 is 50 at scale 2 and 5000000 at scale 7.
      EXPECT_EQ(CompareExact(cell.exactValue(), sum), 0);
      EXPECT_EQ(static_cast<double>(cell.value()), NearestDouble(sum));
    }
}

// The same values in any order give the same cells, bit for bit: values of
// every length, short and read in full, exponents among them.
TEST(MeasurementAdder, ASumDoesNotDependOnTheOrderOfItsRecords) {
  std::mt19937 generator(3);
  const auto random = [&generator](unsigned range) {
    return std::uniform_int_distribution<unsigned>(0, range - 1)(generator);
  };
  std::vector<std::string> values;
  for (int i = 0; i < 700; ++i) {
    const int decimals = static_cast<int>(random(10));
    std::string digits = std::to_string(random(1000000000)) + std::to_string(random(1000));
    if (digits.size() <= static_cast<size_t>(decimals)) digits.insert(0, "0");
    digits.insert(digits.size() - static_cast<size_t>(decimals), decimals > 0 ? "," : "");
    if (random(3) == 0) digits.insert(0, "-");
    // An exponent forces the longer reading for about one value in twenty and moves the last
    // decimal two places further, to eleven at most.
    if (random(20) == 0) digits += "E-2";
    values.push_back(digits);
  }
  for (Method method : {Method::Mean, Method::Cumul, Method::Max, Method::Min}) {
    SCOPED_TRACE(static_cast<int>(method));
    std::string first;
    for (int order = 0; order < 4; ++order) {
      // Each round shuffles the list the last one left, so four different orders of the same
      // values are very likely, and the first serves as the reference.
      std::shuffle(values.begin(), values.end(), generator);
      test::EngineWorld world;
      TResultTable& table = tableOf(world, stamps(kTen, 10 * kMinute, 2));
      const ValueSettings settings = settingsFor(method);
      {
        // Destroyed at the end of this block, so that the aggregation end below divides complete
        // sums.
        MeasurementAdder adder(table, settings);
        MeasurementProblems problems;
        for (const std::string& value : values) {
          const std::string_view fields[] = {"t", value};
          adder.add(2, fields, problems);
        }
      }
      FinishAggregation(table, method, {});
      const TResultCell& cell = table.cell(2, 2);
      ASSERT_TRUE(cell.exact());
      // Twelve decimals show sums and extremes in full, as no value has more than eleven. A mean
      // may have more and is compared as rounded.
      const std::string text = FormatValueOf(cell, 12);
      if (order == 0) first = text;
      EXPECT_EQ(text, first);
    }
  }
}

// One adder over many records leaves every cell as adding them one at a
// time does (AddMeasurement: nothing held back), whatever the method and
// whether the fields take the short reading or not (limits): short values
// held back on a line past a column's holding, exact long values and texts
// among them, missing texts, records too short for some columns, a line
// left and come back to. Values beyond the exact bounds are left to the
// other methods: a long double sum follows the order of its adding.
struct AdderCase {
  // A method, and whether the limit test is switched on as well, which changes the way fields are
  // read.
  const char* name;
  Method method;
  bool limits;
};

class MeasurementAdderEqualsOneByOne : public ::testing::TestWithParam<AdderCase> {};

TEST_P(MeasurementAdderEqualsOneByOne, EveryCellAsOneRecordAtATime) {
  constexpr int kData = 5;
  const AdderCase& c = GetParam();
  ValueSettings settings = settingsFor(c.method);
  settings.minimumTest = c.limits;
  // With the limits on, this bound turns away some records, among them "-1234567" and many of the
  // random negative values, so refused values are mixed with those held back.
  settings.minimum = -5000;
  const bool summing = c.method == Method::Mean || c.method == Method::Cumul;
  std::mt19937 generator(11);
  const auto random = [&generator](unsigned range) {
    return std::uniform_int_distribution<unsigned>(0, range - 1)(generator);
  };
  // Fields that leave the common form: missing texts, spaces, a detection limit, a bare sign,
  // fifteen digits, nine decimals. One field in six or fewer comes from here, so they interrupt
  // runs of short values instead of replacing them.
  const char* const others[] = {
      "NA",           "-99999", "",  " 12,5 ",   "<3", "x1",  "1234567890,12345",
      "-0,000000001", "-",      "7", "-1234567", ".5", "1,5", "12345,678"};
  std::vector<std::pair<int, std::vector<std::string>>> records;
  // Line 4 holds more records than the adder holds back at once.
  for (const int line : {1, 1, 2, 1, 3, 4}) {
    // The hundred records beyond kHeldRecords make the adder write out its held values while the
    // line is still the same one.
    const int count =
        line == 4 ? static_cast<int>(MeasurementAdder::kHeldRecords) + 100 : 140 + line * 30;
    for (int record = 0; record < count; ++record) {
      std::vector<std::string> texts = {"t"};
      // Now and then a record without its last fields.
      const int last = random(15) == 0 ? 1 + static_cast<int>(random(kData)) : kData + 1;
      for (int column = 2; column <= last; ++column) {
        if (!summing && random(9) == 0) {
          // Twenty-five digits, too long for the exact form. For the last value, the maximum and
          // the minimum this brings exact and long double values together in one cell.
          texts.emplace_back("123456789012345678901234,5");
        } else if (random(6) == 0) {
          texts.emplace_back(others[random(std::size(others))]);
        } else {
          char text[32];
          std::snprintf(text, sizeof text, "%s%u,%02u", random(4) == 0 ? "-" : "", random(200000),
                        random(100));
          texts.emplace_back(text);
        }
      }
      records.emplace_back(line, std::move(texts));
    }
  }
  // Two worlds, because a world has a single table and the two results must stand side by side.
  test::EngineWorld together, apart;
  TResultTable& a = tableOf(together, stamps(kTen, 10 * kMinute, 4), kData);
  TResultTable& b = tableOf(apart, stamps(kTen, 10 * kMinute, 4), kData);
  {
    MeasurementAdder adder(a, settings);
    MeasurementProblems problems;
    for (const auto& [line, texts] : records) {
      const std::vector<std::string_view> fields(texts.begin(), texts.end());
      adder.add(line, fields, problems);
    }
  }
  // The reference takes the records in the same order, which decides the result for the last value
  // and wherever long doubles come in.
  for (const auto& [line, texts] : records) {
    const std::vector<std::string_view> fields(texts.begin(), texts.end());
    AddMeasurement(b, line, fields, settings);
  }
  for (int line = 1; line <= 4; ++line) {
    EXPECT_EQ(a.lineCount(line), b.lineCount(line)) << "line " << line;
    for (int column = 2; column <= kData + 1; ++column) {
      SCOPED_TRACE(::testing::Message() << "line " << line << " column " << column);
      const TResultCell& x = a.cell(line, column);
      const TResultCell& y = b.cell(line, column);
      EXPECT_EQ(x.validCount, y.validCount);
      EXPECT_EQ(x.missing, y.missing);
      EXPECT_EQ(x.exact(), y.exact());
      // Scale, denominator and numerator are compared apart, so a cell with an equal value in
      // another form fails too. Later additions and merges start from these parts.
      EXPECT_EQ(x.scale(), y.scale());
      EXPECT_EQ(x.denominator(), y.denominator());
      EXPECT_TRUE(x.numerator() == y.numerator());
      const long double xValue = x.value(), yValue = y.value();
      EXPECT_EQ(std::memcmp(&xValue, &yValue, 10), 0)
          << static_cast<double>(xValue) << " " << static_cast<double>(yValue);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Methods, MeasurementAdderEqualsOneByOne,
                         ::testing::Values(AdderCase{"mean", Method::Mean, false},
                                           AdderCase{"running_total", Method::Cumul, false},
                                           AdderCase{"last_value", Method::Last, false},
                                           AdderCase{"maximum", Method::Max, false},
                                           AdderCase{"minimum", Method::Min, false},
                                           AdderCase{"mean_with_limits", Method::Mean, true},
                                           AdderCase{"maximum_with_limits", Method::Max, true}),
                         test::RowName());

// A case where rounding has to work on the exact result. 12.35 + 12.35 + 12.34 + 12.35 is 49.39, a
// quarter of which is 12.3475, a tie at three decimals that must give 12,348; the nearest double
// may lie just below it and give 12,347.
struct TieCase {
  const char* name;
  Method method;
  std::vector<std::vector<std::string>> lines;  // fields received by lines 2, 3 ...
  int line;                                     // the line looked at
  int decimals;
  const char* expected;  // FormatValue with ",", at least 5 characters
};

// Each of these written from the binary value lands on the wrong side of
// the tie (or may: the sum's rounding errors decide).
const TieCase kTieCases[] = {
    {"mean_of_12_35_12_35_12_34_12_35",
     Method::Mean,
     {{"12.35", "12.35", "12.34", "12.35"}},
     2,
     3,
     "12,348"},
    {"mean_below_zero", Method::Mean, {{"-0,1", "-0,15"}}, 2, 2, "-0,13"},
    {"mean_of_fields_read_in_full",
     Method::Mean,
     {{"1234.56789", "1234.5679"}},
     2,
     5,
     "1234,56790"},
    {"mean_of_short_and_long_fields",
     Method::Mean,
     {{"0.1", "0.0000000005"}},
     2,
     10,
     "0,0500000003"},
    {"mean_with_an_exponent", Method::Mean, {{"2,5E-3", "3E-3"}}, 2, 4, "0,0028"},
    {"mean_of_a_third", Method::Mean, {{"1", "0", "0"}}, 2, 3, "0,333"},
    {"running_total", Method::Cumul, {{"0.1", "0.2"}, {"0.005"}}, 3, 2, " 0,31"},
    {"running_total_of_many_tenths",
     Method::Cumul,
     {std::vector<std::string>(1000, "0.1"), {"0.05"}},
     3,
     1,
     "100,1"},
    {"method_4_fill", Method::MeanFillSingle, {{"0.12"}, {}, {"0.13"}}, 3, 2, " 0,13"},
    {"method_4_fill_of_means",
     Method::MeanFillSingle,
     {{"1", "2"}, {}, {"1", "1", "2"}},
     3,
     3,
     "1,417"},
    {"max_as_written", Method::Max, {{"0.1", "0.125"}}, 2, 2, " 0,13"},
    {"min_as_written", Method::Min, {{"3", "-0.125"}}, 2, 2, "-0,13"},
    {"last_as_written", Method::Last, {{"1", "2.675"}}, 2, 2, " 2,68"},
    {"last_long_as_written",
     Method::Last,
     {{"1", "1.0000000000000005"}},
     2,
     15,
     "1,000000000000001"},
};

void PrintTo(const TieCase& c, std::ostream* os) {
  *os << c.name;
}

class Ties : public ::testing::TestWithParam<TieCase> {};

TEST_P(Ties, AreRoundedHalfAwayFromZeroOnTheExactResult) {
  const TieCase& c = GetParam();
  test::EngineWorld world;
  TResultTable& table =
      tableOf(world, stamps(kTen, 10 * kMinute, static_cast<int>(c.lines.size()) + 1));
  const ValueSettings settings = settingsFor(c.method);
  {
    MeasurementAdder adder(table, settings);
    MeasurementProblems problems;
    // Lines are fed from the top down through one adder, so some cases also pass from a line with
    // values to one without any.
    for (size_t i = 0; i < c.lines.size(); ++i)
      for (const std::string& field : c.lines[i]) {
        const std::string_view fields[] = {"t", field};
        adder.add(static_cast<int>(i) + 2, fields, problems);
      }
  }
  FinishAggregation(table, c.method, {});
  const TResultCell& cell = table.cell(c.line, 2);
  ASSERT_FALSE(cell.missing);
  EXPECT_TRUE(cell.exact());
  EXPECT_EQ(FormatValue(cell, c.decimals, ','), c.expected);
  // The double offered to callers must come from the exact fraction in one rounding, not from a
  // rounded sum divided afterwards.
  EXPECT_EQ(static_cast<double>(cell.value()), NearestDouble(cell.exactValue()));
}

INSTANTIATE_TEST_SUITE_P(FinishAggregation, Ties, ::testing::ValuesIn(kTieCases), test::RowName());

// Values beyond 18 significant digits or 18 decimals, and sums beyond 128
// bits, go on in long doubles: the cell is no longer exact, its value the
// long double sum.
TEST(MeasurementAdder, LongAndHugeValuesFallBackToLongDoubles) {
  // Values whose exact form would not fit, with the long double result they must come close to.
  struct Case {
    const char* name;
    Method method;
    std::vector<std::string> fields;
    long double expected;
  };
  // For the sum beyond 128 bits, the 200 large fields make about 2e20, or 2e38 in units of 10^-18,
  // the scale the last field needs. A signed 128-bit integer ends near 1.7e38, so the exact sum
  // has to be given up.
  const Case cases[] = {
      {"twenty_digits", Method::Mean, {"1", "12345678901234567890"}, 6172839450617283945.5L},
      {"nineteen_decimals",
       Method::Cumul,
       {"0.5", "0.1234567890123456789"},
       0.6234567890123456789L},
      {"huge", Method::Mean, {"1e300", "1e300"}, 1e300L},
      {"sum_beyond_128_bits", Method::Cumul,
       [] {
         std::vector<std::string> fields(200, "999999999999999999");
         fields.push_back("0.000000000000000001");
         return fields;
       }(),
       199999999999999999800.0L},
      {"last_long", Method::Last, {"1", "0.12345678901234567891"}, 0.12345678901234567891L},
      {"max_long_then_short", Method::Max, {"12345678901234567890", "5"}, 12345678901234567890.0L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::EngineWorld world;
    TResultTable& table = tableOf(world, stamps(kTen, 10 * kMinute, 2));
    const ValueSettings settings = settingsFor(c.method);
    for (const std::string& field : c.fields) add(table, 2, "t;" + field, settings);
    FinishAggregation(table, c.method, {});
    const TResultCell& cell = table.cell(2, 2);
    EXPECT_FALSE(cell.exact());
    EXPECT_EQ(cell.validCount, static_cast<int>(c.fields.size()));
    // The expected values run from about 0.1 to 1e300, so the ratio is tested and not the
    // difference, which gives one relative tolerance for them.
    EXPECT_NEAR(static_cast<double>(cell.value() / c.expected), 1.0, 1e-15);
  }
}

// --- Methods and the aggregation end -----------------------------------------------

struct MethodCase {
  // Records for the lines from 2 on, and what those lines must hold after the aggregation end.
  const char* name;
  Method method;
  // The fields received by lines 2, 3 ... (one record per field).
  std::vector<std::vector<std::string>> lines;
  std::vector<std::optional<double>> expected;  // per line from 2; none: missing
  std::vector<double> lineCounts;               // per line from 2
};

const MethodCase kMethodCases[] = {
    {"mean_skips_na", Method::Mean, {{"2", "NA", "4"}}, {3.0}, {3}},
    {"mean_of_nothing_valid_is_missing_with_records",
     Method::Mean,
     {{"NA", "abc"}},
     {std::nullopt},
     {2}},
    {"last_keeps_the_last_valid", Method::Last, {{"3", "8", "NA"}}, {8.0}, {3}},
    {"max_with_na_first", Method::Max, {{"NA", "-5", "-7"}}, {-5.0}, {3}},
    {"min_with_na_first", Method::Min, {{"NA", "5", "7"}}, {5.0}, {3}},
    {"cumul_runs_on_and_starts_again_after_a_missing_line",
     Method::Cumul,
     {{}, {"1"}, {"1", "1"}, {"NA"}, {"3"}},
     {std::nullopt, 1.0, 3.0, std::nullopt, 3.0},
     {0, 1, 2, 1, 1}},
    {"mean_does_not_fill_a_single_gap",
     Method::Mean,
     {{"2"}, {}, {"4"}},
     {2.0, std::nullopt, 4.0},
     {1, 0, 1}},
    {"method_4_fills_one_line_with_the_mean_of_the_neighbours_means",
     Method::MeanFillSingle,
     {{"2", "4"}, {}, {"10"}},
     {3.0, 6.5, 10.0},
     {2, 3, 1}},
    {"method_4_leaves_two_empty_lines",
     Method::MeanFillSingle,
     {{"2"}, {}, {}, {"4"}},
     {2.0, std::nullopt, std::nullopt, 4.0},
     {1, 0, 0, 1}},
    {"method_4_needs_both_neighbours_valid",
     Method::MeanFillSingle,
     {{"2"}, {}, {"NA"}},
     {2.0, std::nullopt, std::nullopt},
     {1, 0, 1}},
    {"method_4_never_fills_the_last_line",
     Method::MeanFillSingle,
     {{"2"}, {}},
     {2.0, std::nullopt},
     {1, 0}},
};

class Methods : public ::testing::TestWithParam<MethodCase> {};

TEST_P(Methods, GiveTheFinalValues) {
  const MethodCase& c = GetParam();
  test::EngineWorld world;
  const int n = static_cast<int>(c.lines.size()) + 1;
  TResultTable& table = tableOf(world, stamps(kTen, 10 * kMinute, n));
  const ValueSettings settings = settingsFor(c.method);
  for (size_t i = 0; i < c.lines.size(); ++i)
    for (const std::string& field : c.lines[i])
      add(table, static_cast<int>(i) + 2, "t;" + field, settings);
  int lines = 0;
  FinishAggregation(table, c.method, [&] { return ++lines > 0; });
  EXPECT_EQ(lines, n);
  for (size_t i = 0; i < c.expected.size(); ++i) {
    const int line = static_cast<int>(i) + 2;
    SCOPED_TRACE(::testing::Message() << "line " << line);
    const TResultCell& cell = table.cell(line, 2);
    EXPECT_EQ(cell.missing, !c.expected[i].has_value());
    if (c.expected[i]) {
      EXPECT_DOUBLE_EQ(static_cast<double>(cell.value()), *c.expected[i]);
    }
    EXPECT_EQ(table.lineCount(line), c.lineCounts[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(FinishAggregation, Methods, ::testing::ValuesIn(kMethodCases),
                         test::RowName());

TEST(FinishAggregation, FillsPerColumnAndLeavesTheFilledCellWithoutValidValues) {
  test::EngineWorld world;
  TResultTable& table = tableOf(world, stamps(kTen, 10 * kMinute, 4), 2);
  const ValueSettings settings = settingsFor(Method::MeanFillSingle);
  add(table, 2, "t;1;NA", settings);
  add(table, 4, "t;3;5", settings);
  add(table, 4, "t;5;7", settings);
  FinishAggregation(table, Method::MeanFillSingle, {});
  // Column 2: (1 + 4) / 2; column 3 has no valid value on line 2.
  EXPECT_FALSE(table.cell(3, 2).missing);
  EXPECT_DOUBLE_EQ(static_cast<double>(table.cell(3, 2).value()), 2.5);
  EXPECT_EQ(table.cell(3, 2).validCount, 0);  // the gap filling fills it again
  EXPECT_TRUE(table.cell(3, 3).missing);
  // The count belongs to the line and not to a column, so it takes 1 + 2 from the neighbours
  // although just one of the two columns was filled.
  EXPECT_EQ(table.lineCount(3), 3.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(table.cell(4, 3).value()), 6);
}

TEST(FinishAggregation, AStopEndsItAtTheLineReached) {
  test::EngineWorld world;
  TResultTable& table = tableOf(world, stamps(kTen, 10 * kMinute, 5));
  const ValueSettings settings = settingsFor(Method::MeanFillSingle);
  for (int line : {2, 4}) {
    add(table, line, "t;2", settings);
    add(table, line, "t;4", settings);
  }
  int lines = 0;
  FinishAggregation(table, Method::MeanFillSingle, [&] { return ++lines < 2; });
  EXPECT_DOUBLE_EQ(static_cast<double>(table.cell(2, 2).value()), 3);
  EXPECT_DOUBLE_EQ(static_cast<double>(table.cell(4, 2).value()), 6);  // still the sum
  EXPECT_TRUE(table.cell(3, 2).missing);                               // no filling
}

// --- Partial tables and their merging ------------------------------------------------

// One record of a "file": the grid line it goes to and its text "t;a;b".
struct LineRecord {
  int line;
  std::string record;
};
using FileRecords = std::vector<LineRecord>;

// Many copies of one record, to push a line past what a column can hold back.
FileRecords repeated(int line, const std::string& record, int count) {
  return FileRecords(static_cast<size_t>(count), LineRecord{line, record});
}

// Puts several runs of records together in the order given, which is the order they are read in.
FileRecords joined(std::initializer_list<FileRecords> parts) {
  FileRecords all;
  for (const FileRecords& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A file's records added as its reading adds them: through one adder.
void addFile(TResultTable& table, const FileRecords& file, const ValueSettings& settings) {
  // The adder is a local, so its destruction at the end of the function puts down what it holds
  // and the table is complete when addFile returns.
  MeasurementAdder adder(table, settings);
  MeasurementProblems problems;
  std::vector<std::string_view> fields;
  for (const LineRecord& r : file) {
    toolkit::SplitItems(r.record, ';', fields);
    adder.add(r.line, fields, problems);
  }
}

// Every field of every data cell, and every line count.
void expectSameTables(const TResultTable& actual, const TResultTable& expected) {
  // ASSERT leaves this helper and not the test that called it. It stands first because the loops
  // below would otherwise read lines or columns one table does not have.
  ASSERT_EQ(actual.gridLineCount(), expected.gridLineCount());
  ASSERT_EQ(actual.columnCount(), expected.columnCount());
  for (int line = 1; line <= expected.gridLineCount(); ++line) {
    EXPECT_EQ(actual.lineCount(line), expected.lineCount(line)) << "line " << line;
    // Starts at 2 and stops before columnCount(), which is the range of the data columns; columns
    // 0 and 1 are not compared.
    for (int column = 2; column < expected.columnCount(); ++column) {
      SCOPED_TRACE(::testing::Message() << "line " << line << " column " << column);
      const TResultCell& a = actual.cell(line, column);
      const TResultCell& e = expected.cell(line, column);
      EXPECT_EQ(a.value(), e.value());
      EXPECT_EQ(a.validCount, e.validCount);
      EXPECT_EQ(a.missing, e.missing);
      EXPECT_EQ(a.exact(), e.exact());
      EXPECT_EQ(a.scale(), e.scale());
      EXPECT_EQ(a.denominator(), e.denominator());
      EXPECT_TRUE(a.numerator() == e.numerator());
    }
  }
}

// Files to be read apart and then merged. lastMerges speaks of the last file alone, and the ones
// before it are required to merge.
struct MergeCase {
  const char* name;
  Method method;
  std::vector<FileRecords> files;  // in the file table's order
  bool lastMerges = true;          // CanMergePartialTable for the last file
};

// Stands before kMergeCases on purpose: that table joins this string into its records while it is
// initialised, and objects in one source file are initialised in the order they are written.
const std::string kLong = "12345678901234567890";  // beyond the exact bounds

// A sum or maximum that leaves the exact form in a column both sides have values for is refused,
// while a last value merely replaces the earlier one and merges at any length. For the 128-bit
// case, 200 times 999999999999999999 in units of 10^-18 is about 2e38, above the limit of 1.7e38.
// Fields "-1" and "-99999" are missing values here too.
const MergeCase kMergeCases[] = {
    {"mean_of_values_of_every_scale_over_three_files",
     Method::Mean,
     {{{2, "t;1,5;2"}, {2, "t;1.50;-3"}, {3, "t;0,1;NA"}},
      {{2, "t;2.25;-0.125"}, {3, "t;123456.7891;abc"}, {4, "t;-7;"}, {2, "t;-1;-99999"}},
      {{2, "t;-99999;1E-3"}, {2, "t;0.0000000005;-0,5"}, {3, "t;2,5E-3;4"}, {3, "t;<0.5;NA"}}}},
    {"mean_of_more_records_than_a_column_holds_back",
     Method::Mean,
     {joined({repeated(2, "t;0,1;-0,3", 200), repeated(3, "t;7;NA", 3)}),
      joined({repeated(3, "t;0,2;1", 300), repeated(2, "t;1.25;2", 130)}),
      repeated(3, "t;-0,05;123456789,5", 129)}},
    {"running_sum_spread_over_files",
     Method::Cumul,
     {{{1, "t;1;2"}, {2, "t;0.5;NA"}},
      {{2, "t;0,25;1"}, {3, "t;NA;NA"}},
      {{4, "t;3;1.125"}, {4, "t;-0,001;2"}, {5, "t;1;1"}}}},
    {"mean_filling_single_gaps_spread_over_files",
     Method::MeanFillSingle,
     {{{1, "t;2;4"}, {2, "t;1;NA"}},
      {{2, "t;3;5"}, {4, "t;6;7"}},
      {{4, "t;NA;1"}, {6, "t;1,5;1"}}}},
    {"last_value_of_the_later_file",
     Method::Last,
     {{{2, "t;1,5;2"}, {3, "t;4;4"}}, {{2, "t;NA;3.25"}}, {{2, "t;-0,75;NA"}, {3, "t;abc;1.50"}}}},
    {"last_value_beyond_the_exact_bounds_keeps_the_exact_parts",
     Method::Last,
     {{{2, "t;2,5;" + kLong}}, {{2, "t;" + kLong + ";1"}}}},
    {"last_value_exact_after_one_beyond_the_bounds",
     Method::Last,
     {{{2, "t;1;1"}}, {{2, "t;" + kLong + ";" + kLong}, {2, "t;4;NA"}}}},
    {"last_value_beyond_the_bounds_on_both_sides",
     Method::Last,
     {{{2, "t;" + kLong + ";1"}}, {{2, "t;98765432109876543210;" + kLong}}}},
    {"maximum_keeps_the_earlier_of_equal_values",
     Method::Max,
     {{{2, "t;1,5;-2"}, {3, "t;1.5;7"}},
      {{2, "t;1.500000000;-2.0000000000"}, {3, "t;1.5000000000;7,0"}},
      {{2, "t;1.50000000001;-3"}, {3, "t;NA;-1"}, {4, "t;-4;"}}}},
    {"minimum_keeps_the_earlier_of_equal_values",
     Method::Min,
     {{{2, "t;-1,5;2"}, {3, "t;0;0"}},
      {{2, "t;-1.500000000;2.0000000000"}, {3, "t;-0;0.00000000000000001"}},
      {{2, "t;-1.50000000001;3"}, {4, "t;-4;"}}}},
    {"a_value_beyond_the_bounds_where_the_run_has_none_merges",
     Method::Mean,
     {{{2, "t;1;NA"}}, {{3, "t;" + kLong + ";5"}, {2, "t;NA;" + kLong}}}},
    {"eighteen_decimals_merge_while_no_sum_can_overflow",
     Method::Cumul,
     {{{2, "t;0.000000000000000001;1"}}, {{2, "t;5;1"}, {2, "t;-999999999999999999;1"}}}},
    {"a_sum_beyond_the_bounds_cannot_merge",
     Method::Mean,
     {{{2, "t;1;1"}}, {{2, "t;" + kLong + ";NA"}}},
     false},
    {"a_sum_the_run_holds_beyond_the_bounds_cannot_merge",
     Method::Mean,
     {{{2, "t;" + kLong + ";1"}}, {{2, "t;1;NA"}}},
     false},
    {"a_sum_beyond_128_bits_cannot_merge",
     Method::Cumul,
     {{{2, "t;0.000000000000000001;1"}}, repeated(2, "t;999999999999999999;1", 200)},
     false},
    {"a_maximum_beyond_the_bounds_cannot_merge",
     Method::Max,
     {{{2, "t;5;1"}}, {{2, "t;" + kLong + ";0"}}},
     false},
    {"mean_of_sums_beyond_eighty_bits",
     Method::Mean,
     {{{2, "t;0,5;60000000000000000"}, {2, "t;60000000000000000;1"}},
      {{2, "t;60000000000000000;-60000000000000000"}, {3, "t;1,25;999999999999999999"}}}},
    {"running_sum_beyond_eighty_bits",
     Method::Cumul,
     {{{2, "t;99999999999999999;0,5"}}, {{3, "t;99999999999999999;1"}, {4, "t;-5;1"}}}},
    {"maximum_beyond_eighty_bits",
     Method::Max,
     {{{2, "t;99999999999999999,5;1,5"}}, {{2, "t;99999999999999999,4;2"}, {2, "t;1;-3"}}}},
    {"last_value_beyond_eighty_bits",
     Method::Last,
     {{{2, "t;99999999999999999,5;1"}}, {{2, "t;1;99999999999999999,5"}}}},
    {"a_maximum_compared_in_long_doubles_cannot_merge",
     Method::Max,
     {{{2, "t;5;1"}}, {{2, "t;1.2345678901234567890;0"}, {2, "t;3;0"}}},
     false},
};

void PrintTo(const MergeCase& c, std::ostream* os) {
  *os << c.name;
}

class PartialMerge : public ::testing::TestWithParam<MergeCase> {};

// Each file read into its own partial table, then the partials merged in
// order, gives the cells of one table given every file's records, before
// the aggregation end and after it (running sums, gap filling).
TEST_P(PartialMerge, GivesTheCellsOfTheSerialAdding) {
  // The serial table takes the files one after another and is the reference; the merged one
  // receives records through the partial tables and in no other way.
  const MergeCase& c = GetParam();
  const ValueSettings settings = settingsFor(c.method);
  const auto grid = stamps(kTen, 10 * kMinute, 6);
  test::EngineWorld serialWorld, mergedWorld;
  TResultTable& serial = tableOf(serialWorld, grid, 2);
  TResultTable& merged = tableOf(mergedWorld, grid, 2);
  std::vector<TResultTable> partials;
  for (const FileRecords& file : c.files) {
    addFile(serial, file, settings);
    // The partial table is made from the run's table for its grid and columns. This loop makes
    // them before any merging starts, and merged has to outlive them because they share its grid
    // times.
    partials.push_back(MakePartialTable(merged));
    addFile(partials.back(), file, settings);
  }
  for (size_t i = 0; i < partials.size(); ++i) {
    const bool last = i + 1 == partials.size();
    // Asked again just before each merge, because the answer depends on what the merged table
    // holds by then and not on the partial table alone.
    const bool merges = CanMergePartialTable(merged, partials[i], c.method);
    ASSERT_EQ(merges, last ? c.lastMerges : true) << "file " << i + 1;
    // A refused file ends the case. The tables then differ by that file's records, so the
    // comparison below would have no meaning.
    if (!merges) return;
    // The files' order counts: the last value comes from the later file, and of equal extremes the
    // earlier one is kept with the scale it was written in.
    MergePartialTable(merged, partials[i], c.method);
  }
  {
    SCOPED_TRACE("read");
    expectSameTables(merged, serial);
  }
  // Run on the merged table and on none of the partial ones: sums can be added up across files,
  // but means already divided could not, and a running total or a gap may span several files.
  FinishAggregation(serial, c.method, {});
  FinishAggregation(merged, c.method, {});
  SCOPED_TRACE("aggregated");
  expectSameTables(merged, serial);
}

INSTANTIATE_TEST_SUITE_P(PartialTables, PartialMerge, ::testing::ValuesIn(kMergeCases),
                         test::RowName());

// A partial table shares the grid times, finds the lines as the full table
// does, holds cells only from the first to the last line its records
// reached, growing backward and forward, and reads every other line as a
// line without records.
TEST(PartialTables, HoldOnlyTheLinesTheirRecordsReach) {
  test::EngineWorld world;
  const auto grid = stamps(at(2022, 1, 1), kMinute, 1000);
  TResultTable& full = tableOf(world, grid, 2);
  TResultTable partial = MakePartialTable(full);
  EXPECT_TRUE(partial.isPartial());
  EXPECT_TRUE(partial.gridTimes.isView());
  // The same address shows that the grid times are shared and not copied, so the full table's
  // times must stay in place while the partial one is in use.
  EXPECT_EQ(partial.gridTimes.data(), full.gridTimes.data());
  EXPECT_EQ(partial.gridTimes.size(), full.gridTimes.size());
  EXPECT_EQ(partial.gridLineCount(), 1000);
  EXPECT_EQ(partial.sourceColumns, full.sourceColumns);
  // A first line above the last is how a partial table says it has reached no line yet.
  EXPECT_GT(partial.firstReachedLine(), partial.lastReachedLine());

  // The lines of times before, on and between stamps, cursor moving both ways.
  for (int strict = 0; strict <= 1; ++strict)
    for (int step : {1, -7, 3, 250, -400, 1}) {
      for (int i = 0, k = step > 0 ? 0 : 2000; i < 30; ++i, k += step) {
        // Half-minute steps: an even k aims at a stamp and an odd one between two. k = 0 is a
        // minute before the grid and k = 2000 is its last stamp, so the step of 250 runs off the
        // end and the step of -400 off the start.
        const double x = at(2022, 1, 1) - kMinute + k * kMinute / 2;
        ASSERT_EQ(RecordLine(partial, x, strict, grid::kUnitTime),
                  RecordLine(full, x, strict, grid::kUnitTime))
            << "x " << x;
        // Both tables get the same sequence of times, so equal cursors show that the partial table
        // moves its own in the same way.
        EXPECT_EQ(partial.searchCursor, full.searchCursor);
      }
    }

  // Begins as a partial table so that prepare is also shown to turn one back into a full table,
  // which then needs grid times of its own.
  TResultTable reference = MakePartialTable(full);
  reference.prepare(1000, 4);  // a full table again
  reference.loadGridTimes(grid);
  reference.sourceColumns = full.sourceColumns;
  const ValueSettings settings = settingsFor(Method::Mean);
  const FileRecords records = {{500, "t;1;2"}, {501, "t;3;NA"}, {10, "t;-1;1,5"},
                               {990, "t;2;2"}, {499, "t;4;4"},  {1000, "t;NA;7"}};
  struct Reach {
    int first, last;
  };
  const Reach reached[] = {{500, 500}, {500, 501}, {10, 501}, {10, 990}, {10, 990}, {10, 1000}};
  for (size_t i = 0; i < records.size(); ++i) {
    // One record per call, so that each has left the adder before the reached lines are read.
    addFile(partial, {records[i]}, settings);
    addFile(reference, {records[i]}, settings);
    EXPECT_EQ(partial.firstReachedLine(), reached[i].first) << "record " << i + 1;
    EXPECT_EQ(partial.lastReachedLine(), reached[i].last) << "record " << i + 1;
  }
  // Goes over all 1000 lines, so lines the partial table does not hold are read as well and must
  // look like prepared lines without records.
  expectSameTables(partial, reference);
  EXPECT_TRUE(partial.cell(9, 2).missing);
  EXPECT_EQ(partial.lineCount(9), 0.0);
  EXPECT_TRUE(partial.cell(700, 3).missing);

  // Merged into an empty partial table, it reaches no other line.
  TResultTable into = MakePartialTable(full);
  ASSERT_TRUE(CanMergePartialTable(into, partial, Method::Mean));
  MergePartialTable(into, partial, Method::Mean);
  EXPECT_EQ(into.firstReachedLine(), 10);
  EXPECT_EQ(into.lastReachedLine(), 1000);
  expectSameTables(into, reference);
}

// Files read on threads into partial tables of one run's table, while the
// run's thread searches that table's grid, then merged in the files' order:
// the cells of the serial reading. Nothing the threads do writes to the
// run's table (a ThreadSanitizer build shows it).
TEST(PartialTables, AreFilledSideBySide) {
  test::EngineWorld serialWorld, mergedWorld;
  const auto grid = stamps(at(2022, 1, 1), kMinute, 3000);
  TResultTable& serial = tableOf(serialWorld, grid, 2);
  TResultTable& merged = tableOf(mergedWorld, grid, 2);
  const ValueSettings settings = settingsFor(Method::Mean);
  std::vector<FileRecords> files(4);
  for (int line = 1; line <= 3000; ++line) {
    // Each file covers about a quarter of the grid, its neighbours' edges too.
    const auto file = static_cast<size_t>(std::min((line - 1) / 750, 3));
    const std::string record = "t;" + std::to_string(line % 17) + ",5;-" + std::to_string(line);
    files[file].push_back({line, record});
    if (file > 0 && line % 750 < 5) files[file - 1].push_back({line, record});
  }
  for (const FileRecords& file : files) addFile(serial, file, settings);

  std::vector<TResultTable> partials;
  // The partial tables are made before the first thread starts. The vector must not grow
  // afterwards, as that would move tables the threads are writing to.
  for (size_t i = 0; i < files.size(); ++i) partials.push_back(MakePartialTable(merged));
  std::vector<std::thread> readers;
  // The index is captured by value because the loop variable changes while the threads run. Each
  // thread then has one partial table and one file to itself.
  for (size_t i = 0; i < files.size(); ++i)
    readers.emplace_back([&, i] {
      addFile(partials[i], files[i], settings);
      // Searching moves a cursor, and each partial table has its own, so these searches do not
      // meet the run's thread in the same variable.
      for (int k = 0; k < 3000; k += 7) RecordLine(partials[i], at(2022, 1, 1) + k * kMinute, 0, 0);
    });
  int found = 0;
  for (int k = 2999; k > 0; k -= 3)
    found += FindGridLine(merged, at(2022, 1, 1) + k * kMinute, 0).has_value() ? 1 : 0;
  // Joined before any ASSERT can return from the test, because destroying a thread that is still
  // joinable ends the program. The merging also needs the tables complete.
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(found, 1000);
  // Merged in the order of the files, not in the order in which the threads finished, so the
  // result does not depend on timing.
  for (const TResultTable& partial : partials) {
    ASSERT_TRUE(CanMergePartialTable(merged, partial, Method::Mean));
    MergePartialTable(merged, partial, Method::Mean);
  }
  expectSameTables(merged, serial);
}

// A partial table told the times of its file's first and last records
// holds their lines at once: its cells stay where they are as the records
// reach them, and no line counts as reached before a record does. A first
// record outside them, or times outside the grid, hold none of them.
TEST(PartialTables, HoldTheLinesOfTheirFilesTimesAtOnce) {
  test::EngineWorld world;
  const auto grid = stamps(at(2022, 1, 1), kMinute, 1000);
  TResultTable& full = tableOf(world, grid, 2);
  const ValueSettings settings = settingsFor(Method::Mean);
  const double* const t = full.gridTimes.data();

  TResultTable partial = MakePartialTable(full);
  partial.expectRecordTimes(t[500], t[100]);
  EXPECT_GT(partial.firstReachedLine(), partial.lastReachedLine());
  const size_t held = partial.heldBytes();
  EXPECT_GE(held, 401 * (2 * sizeof(TResultCell) + sizeof(double)));
  addFile(partial, {{100, "t;1;2"}}, settings);
  // Taken after the first record and compared after the others: if the storage had moved or grown,
  // the address or the held size would differ.
  const TResultCell* const first = &partial.cell(100, 2);
  addFile(partial, {{300, "t;1;2"}, {500, "t;3;4"}}, settings);
  EXPECT_EQ(&partial.cell(100, 2), first);
  EXPECT_EQ(partial.heldBytes(), held);
  EXPECT_EQ(partial.firstReachedLine(), 100);
  EXPECT_EQ(partial.lastReachedLine(), 500);

  TResultTable elsewhere = MakePartialTable(full);
  elsewhere.expectRecordTimes(t[100], t[500]);
  addFile(elsewhere, {{900, "t;5;6"}}, settings);
  EXPECT_LT(elsewhere.heldBytes(), held);
  EXPECT_EQ(elsewhere.firstReachedLine(), 900);

  TResultTable before = MakePartialTable(full);
  // Both times lie before the first stamp and so find no line, which leaves nothing to hold.
  before.expectRecordTimes(t[1] - 2 * kMinute, t[1] - kMinute);
  EXPECT_EQ(before.heldBytes(), 0U);

  for (const TResultTable* file : {&partial, &elsewhere}) {
    ASSERT_TRUE(CanMergePartialTable(full, *file, Method::Mean));
    MergePartialTable(full, *file, Method::Mean);
  }
  EXPECT_EQ(FormatValueOf(full.cell(500, 3), 1), "  4.0");
  EXPECT_EQ(FormatValueOf(full.cell(900, 2), 1), "  5.0");
  EXPECT_EQ(full.lineCount(300), 1.0);
}

// A file that gave no record leaves the run's table as it was.
TEST(PartialTables, APartialWithoutRecordsChangesNothing) {
  test::EngineWorld world;
  TResultTable& full = tableOf(world, stamps(kTen, 10 * kMinute, 4), 2);
  const ValueSettings settings = settingsFor(Method::Mean);
  addFile(full, {{2, "t;1;" + kLong}, {3, "t;2;2"}}, settings);
  const TResultTable before = full;
  const TResultTable partial = MakePartialTable(full);
  for (Method method : {Method::Mean, Method::Last, Method::Max, Method::Cumul}) {
    EXPECT_TRUE(CanMergePartialTable(full, partial, method));
    MergePartialTable(full, partial, method);
  }
  expectSameTables(full, before);
}

// The first file's reading sets the columns up on its own table: a partial
// one stays partial, over the same grid times.
TEST(PartialTables, KeepSharingTheGridTimesWhenTheirColumnsAreSetUp) {
  test::EngineWorld world;
  const auto grid = stamps(kTen, 10 * kMinute, 4);
  TResultTable& full = tableOf(world, grid, 0);
  // Leaves the run's table with its grid and no columns, the state in which a first file has yet
  // to settle them.
  full.setColumnCount(0);
  TResultTable partial = MakePartialTable(full);
  // The columns are set up before any record is added, because a record needs to know which file
  // column feeds each cell.
  partial.setColumnCount(4);
  partial.sourceColumns = {0, 1, 2, 3, 0};
  addFile(partial, {{3, "t;1;2"}, {4, "t;5;6"}}, settingsFor(Method::Mean));
  EXPECT_TRUE(partial.isPartial());
  EXPECT_EQ(partial.gridTimes.data(), full.gridTimes.data());
  EXPECT_EQ(partial.cell(3, 3).value(), 2);
  EXPECT_EQ(partial.lineCount(4), 1.0);
  EXPECT_EQ(partial.firstReachedLine(), 3);
  EXPECT_EQ(partial.lastReachedLine(), 4);
}

}  // namespace
}  // namespace varek::engine
