#include "engine/gap_filling.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/exact_value.h"
#include "engine/results_output.h"
#include "support/engine_world.h"
#include "support/row_name.h"
#include "toolkit/cp1252.h"

namespace varek::engine {

using toolkit::Controls;
namespace fields = description::fields;

namespace {

using Lines = std::vector<std::string>;
using Column = std::vector<std::optional<double>>;  // lines 1 to n; none: missing

const std::string kRule(74, '=');

// A finished table: one data column per `columns` item (headings "c2",
// "c3" ...); a line with a value in some column received one record.
void loadTable(test::EngineWorld& world, const std::vector<Column>& columns) {
  TResultTable& table = world.results.table;
  const int n = static_cast<int>(columns.front().size());
  // Data columns start at index 2, so the table is two columns wider than the input.
  const int count = static_cast<int>(columns.size()) + 2;
  table.prepare(n, count);
  for (int k = 2; k < count; ++k) {
    table.resultHeadings[static_cast<size_t>(k)] = "c" + std::to_string(k);
    const Column& values = columns[static_cast<size_t>(k) - 2];
    for (int line = 1; line <= n; ++line) {
      const std::optional<double>& value = values[static_cast<size_t>(line) - 1];
      // A missing value leaves the cell and the line count as prepare made them.
      if (!value) continue;
      TResultCell& cell = table.cell(line, k);
      cell.setNumber(*value);
      // The number alone is not enough: a cell whose validCount is 0 is treated as a gap.
      cell.validCount = 1;
      cell.missing = false;
      table.lineCount(line) = 1;
    }
  }
}

Column values(std::initializer_list<std::optional<double>> items) {
  return Column(items);
}

// A missing cell becomes an empty optional, so that absence can be compared like a value.
std::optional<double> cellValue(const TResultTable& table, int line, int column = 2) {
  const TResultCell& cell = table.cell(line, column);
  if (cell.missing) return std::nullopt;
  return static_cast<double>(cell.value());
}

// The limit written here is the one in force, not the text of the field: with "deux" in the field
// the line says 3.
Lines header(int n, int limit) {
  return {"", kRule, "---> POST-traitement  sur " + std::to_string(n) + " lignes horodatées", kRule,
          "   un maximum de " + std::to_string(limit) +
              " données manquantes par lacune, ( NA ou vides ) sont comblées par calcul"};
}

// Kept apart from the header because a stopped run writes no footer.
Lines withFooter(Lines lines, int interpolations) {
  lines.push_back("");
  lines.push_back("  " + std::to_string(interpolations) + " interpolations effectuées");
  lines.push_back(kRule);
  return lines;
}

Lines concat(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

constexpr std::nullopt_t NA = std::nullopt;

struct GapCase {
  const char* name;
  std::string limitText;
  Column before;
  Column after;
  std::vector<double> lineCounts;  // lines 1 to n after the filling
  Lines columnLog;                 // after "--> c2"
  int interpolations;
};

const GapCase kGapCases[] = {
    {"gap_of_n_is_filled",
     "3",
     values({0, 1, NA, NA, NA, 5}),
     values({0, 1, 2, 3, 4, 5}),
     {1, 1, 2, 2, 2, 1},
     {"    régression effectuée sur 3 données 2-6"},
     3},
    {"gap_longer_than_n_is_refused",
     "3",
     values({0, 1, NA, NA, NA, NA, 6}),
     values({0, 1, NA, NA, NA, NA, 6}),
     {1, 1, 0, 0, 0, 0, 1},
     {"    ---> régression NON effectuée sur 4 données 2-7"},
     0},
    {"slope_from_10_to_16",
     "3",
     values({0, 1, 1, 1, 10, NA, NA, 16}),
     values({0, 1, 1, 1, 10, 12, 14, 16}),
     {1, 1, 1, 1, 1, 2, 2, 1},
     {"    régression effectuée sur 2 données 5-8"},
     2},
    {"start_gap_takes_the_first_value",
     "2",
     values({9, NA, NA, 5, 6}),
     values({9, 5, 5, 5, 6}),
     {1, 2, 2, 1, 1},
     {"    régression effectuée sur 2 données 1-4"},
     2},
    {"start_gap_longer_than_n_is_refused_and_ends_the_first_gap",
     "1",
     values({9, NA, NA, 4, NA, 8}),
     values({9, NA, NA, 4, 6, 8}),
     {1, 0, 0, 1, 2, 1},
     {"    ---> régression NON effectuée sur 2 données 1-4",
      "    régression effectuée sur 1 données 4-6"},
     1},
    {"end_gap_takes_the_last_value_whatever_its_length",
     "1",
     values({0, 2, 7, NA, NA, NA}),
     values({0, 2, 7, 7, 7, 7}),
     {1, 1, 1, 1, 1, 1},
     {},
     3},
    {"column_with_no_value_from_line_2_stays_missing",
     "3",
     values({4, NA, NA}),
     values({4, NA, NA}),
     {1, 0, 0},
     {},
     0},
    {"n_that_is_no_whole_number_is_3",
     "deux",
     values({0, 1, NA, NA, NA, 5}),
     values({0, 1, 2, 3, 4, 5}),
     {1, 1, 2, 2, 2, 1},
     {"    régression effectuée sur 3 données 2-6"},
     3},
    {"column_without_gap_logs_its_heading_only",
     "3",
     values({0, 1, 2}),
     values({0, 1, 2}),
     {1, 1, 1},
     {},
     0},
};

class Gaps : public ::testing::TestWithParam<GapCase> {};

TEST_P(Gaps, AreFilledAndLogged) {
  const GapCase& c = GetParam();
  test::EngineWorld world;
  world.description.setValue(fields::Edit_nmax_lacune, c.limitText);
  loadTable(world, {c.before});
  FillGaps(world.engine);

  const TResultTable& table = world.results.table;
  const int n = static_cast<int>(c.before.size());
  for (int line = 1; line <= n; ++line) {
    SCOPED_TRACE(::testing::Message() << "line " << line);
    const std::optional<double> expected = c.after[static_cast<size_t>(line) - 1];
    const std::optional<double> actual = cellValue(table, line);
    // Presence is asserted first, because reading an empty optional below would be undefined.
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (expected) {
      EXPECT_DOUBLE_EQ(*actual, *expected);
    }
    EXPECT_EQ(table.lineCount(line), c.lineCounts[static_cast<size_t>(line) - 1]);
  }
  // std::stoi would throw on "deux", so the fallback of 3 is given by hand.
  const int limit = c.limitText == "deux" ? 3 : std::stoi(c.limitText);
  // The whole log is compared, so one line too many fails as surely as one missing.
  EXPECT_EQ(world.logLines(), withFooter(concat(concat(header(n, limit), {"--> c2"}), c.columnLog),
                                         c.interpolations));
}

INSTANTIATE_TEST_SUITE_P(FillGaps, Gaps, ::testing::ValuesIn(kGapCases), test::RowName());

TEST(FillGaps, LongEndGapOfAHundredLines) {
  test::EngineWorld world;
  world.description.setValue(fields::Edit_nmax_lacune, "3");
  Column column(100, 1.0);
  column[89] = 7;
  for (int line = 91; line <= 100; ++line) column[static_cast<size_t>(line) - 1] = NA;
  loadTable(world, {column});
  FillGaps(world.engine);
  for (int line = 91; line <= 100; ++line) {
    EXPECT_EQ(cellValue(world.results.table, line), 7.0) << line;
    EXPECT_EQ(world.results.table.lineCount(line), 1.0) << line;
    // The copied cell also counts one valid value, like a cell loaded with a number.
    EXPECT_EQ(world.results.table.cell(line, 2).validCount, 1);
  }
}

TEST(FillGaps, CellsWithoutValidValuesAreGapsAndTheirLineCountBecomes2) {
  test::EngineWorld world;
  world.description.setValue(fields::Edit_nmax_lacune, "3");
  loadTable(world, {values({0, 2, NA, NA, 8}), values({0, 5, 5, NA, 5})});
  TResultTable& table = world.results.table;
  // Line 3 had 4 records, all missing in c2; line 4 had none and method 4
  // filled its c2 cell from lines 3 and 5 (4 + 1 records).
  table.lineCount(3) = 4;
  table.lineCount(4) = 5;
  TResultCell& filled = table.cell(4, 2);
  filled.setNumber(3.0L);
  // The cell holds a number and is not missing, but no valid value stands behind it; the 3 must
  // give way to the interpolated value.
  filled.validCount = 0;
  filled.missing = false;
  FillGaps(world.engine);
  EXPECT_EQ(cellValue(table, 3), 4.0);
  EXPECT_EQ(cellValue(table, 4), 6.0);
  // The count is set to 2 and not raised: the lines held 4 and 5 before.
  EXPECT_EQ(table.lineCount(3), 2.0);
  EXPECT_EQ(table.lineCount(4), 2.0);
  // c3 keeps its values; its gap on line 4 is seen although the line now counts 2.
  EXPECT_EQ(cellValue(table, 3, 3), 5.0);
  EXPECT_EQ(cellValue(table, 4, 3), 5.0);
  EXPECT_EQ(
      world.logLines(),
      withFooter(concat(header(5, 3), {"--> c2", "    régression effectuée sur 2 données 2-5",
                                       "--> c3", "    régression effectuée sur 1 données 3-5"}),
                 3));
}

// Between exact neighbours the filled values are the exact points of the
// line, written rounded half away from zero; copies stay exact.
TEST(FillGaps, FillsBetweenExactValuesWithTheExactLine) {
  test::EngineWorld world;
  world.description.setValue(fields::Edit_nmax_lacune, "3");
  loadTable(world, {values({0, 9, NA, NA, NA, 9, 9, NA, 9, NA, NA})});
  TResultTable& table = world.results.table;
  const auto setExact = [&](int line, const ExactValue& value) {
    table.cell(line, 2).setExact(value);
  };
  setExact(2, {10, 1, 1});  // 1.0
  setExact(6, {2, 1, 0});   // 2
  setExact(7, {12, 1, 2});  // 0.12
  setExact(9, {13, 1, 2});  // 0.13
  FillGaps(world.engine);
  const auto written = [&](int line, int decimals) {
    // The text alone proves too little, as a value computed in doubles could print the same; the
    // cell must still be exact.
    EXPECT_TRUE(table.cell(line, 2).exact()) << line;
    return FormatValue(table.cell(line, 2), decimals, ',');
  };
  EXPECT_EQ(written(3, 1), "  1,3");  // 1.25
  EXPECT_EQ(written(4, 1), "  1,5");
  EXPECT_EQ(written(5, 1), "  1,8");  // 1.75
  EXPECT_EQ(written(8, 2), " 0,13");  // 0.125
  EXPECT_EQ(written(10, 3), "0,130");
  EXPECT_EQ(CompareExact(table.cell(11, 2).exactValue(), {13, 1, 2}), 0);
  EXPECT_EQ(cellValue(table, 8), 0.125);
}

TEST(FillGaps, CountsInterpolationsOverAllColumns) {
  test::EngineWorld world;
  world.description.setValue(fields::Edit_nmax_lacune, "5");
  loadTable(world, {values({0, 1, NA, 3, NA}), values({0, NA, NA, 4, 4})});
  FillGaps(world.engine);
  const TResultTable& table = world.results.table;
  EXPECT_EQ(cellValue(table, 3, 2), 2.0);
  EXPECT_EQ(cellValue(table, 5, 2), 3.0);
  EXPECT_EQ(cellValue(table, 2, 3), 4.0);
  EXPECT_EQ(cellValue(table, 3, 3), 4.0);
  EXPECT_EQ(world.logLines().at(world.logLines().size() - 2), "  4 interpolations effectuées");
}

TEST(FillGaps, HidesTheTrackingWindowAbove200InterpolationsUntilTheColumnEnds) {
  test::EngineWorld world;
  world.description.setValue(fields::Edit_nmax_lacune, "3");
  // Every even line missing: one interpolation per gap.
  Column column;
  // 250 missing lines, each between two values, so that a single column passes the threshold of
  // 200 well before its end.
  for (int line = 1; line <= 501; ++line) column.push_back(line % 2 == 0 ? NA : std::optional(1.0));
  loadTable(world, {column});

  std::vector<bool> visible;
  world.fakes.pump.onPump = [&] {
    visible.push_back(world.controls.visible(Controls::kTrackingPanel));
  };
  FillGaps(world.engine);

  ASSERT_EQ(visible.size(), 500u);
  // The 201st interpolation closes the gap of line 402, seen on line 403.
  EXPECT_TRUE(visible[400]);   // line 402
  // The pump of a line comes after its gap is filled, so the window is already hidden on the very
  // line that brings the 201st interpolation.
  EXPECT_FALSE(visible[401]);  // line 403
  EXPECT_FALSE(visible.back());
  // The window was still hidden at the last pump; it comes back once the column is done.
  EXPECT_TRUE(world.controls.visible(Controls::kTrackingPanel));
  EXPECT_EQ(world.logLines().at(world.logLines().size() - 2), "  250 interpolations effectuées");
}

TEST(FillGaps, AStopLeavesTheTableAsItIs) {
  test::EngineWorld world;
  world.description.setValue(fields::Edit_nmax_lacune, "3");
  loadTable(world, {values({0, 1, NA, 3, NA, NA}), values({0, 1, NA, 3, 4, 4})});
  int pumps = 0;
  world.fakes.pump.onPump = [&] {
    if (++pumps == 3) world.input.stopRequested = true;  // column c2, line 4
  };
  FillGaps(world.engine);
  const TResultTable& table = world.results.table;
  EXPECT_EQ(cellValue(table, 3), 2.0);
  EXPECT_EQ(cellValue(table, 5), NA);  // no end rule
  // The stop ends the whole filling, not just the current column: c3 has the same gap and is never
  // begun.
  EXPECT_EQ(cellValue(table, 3, 3), NA);
  // After a stop the log ends with the last filled gap, without total or closing rule.
  EXPECT_EQ(world.logLines(),
            concat(header(6, 3), {"--> c2", "    régression effectuée sur 1 données 2-4"}));
  EXPECT_TRUE(world.controls.visible(Controls::kTrackingPanel));
}

}  // namespace
}  // namespace varek::engine
