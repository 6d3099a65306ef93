/*
 * Checks how a result table becomes the list of items that can be ticked and the coloured, broken
 * lines of a chart. The parameterised suites take one row per case: the row holds the input and
 * the expected answer, and the test body calls the function and compares. SeriesWorld supplies the
 * table for the BuildRow cases, whose expected points are written as grid lines and turned into
 * abscissas by ExpectSeries. The closing tests follow what BuildChart does to its caller's
 * variables, the running colour index and the trace, and what it gives without a run or without
 * lines.
 */
#include "charts/chart_series.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/dates.h"
#include "support/result_table_builder.h"
#include "support/row_name.h"
#include "toolkit/cp1252.h"

namespace varek::charts {
namespace {

constexpr double kHour = 1.0 / 24.0;
constexpr auto NA = std::nullopt;

// Six grid lines an hour apart; line 1, the step before the period, is never
// drawn. "press" holds a value on line 3 that no measurement gave.
struct SeriesWorld {
  engine::TResultTable table;
  // Points at the `table` member above, so a world has to stay in place while its data is in use:
  // a copy would still read the first world's table.
  ChartData data;

  // The grid of the table stays one hour apart whatever `step` is. Only the step handed to the
  // chart changes, so a row with another step tests the derivative and not the table.
  explicit SeriesWorld(double step = kHour) {
    test::FillResultTable(table, test::DateAt(7, 11, 2021), kHour,
                          {{"temp", {5, 1, 2, NA, 4, 6}},
                           {"humid", {NA, NA, NA, NA, NA, NA}},
                           {"press", {10, 10, 10, 10, 10, 10}}},
                          {3, 2, 0, 1, 1, 4});
    table.cell(3, 4).validCount = 0;
    // 11 is the sum of the six line counts given above, 3 + 2 + 0 + 1 + 1 + 4.
    data = {&table, step, 11};
  }
};

// A segment as (grid line, y) pairs.
using LineSegment = std::vector<std::pair<int, double>>;

struct ExpectedSeries {
  std::string title;  // UTF-8
  std::vector<LineSegment> segments;
};

// Compares one series, segment by segment. A failed ASSERT leaves only this helper, before an
// index can run past the shorter list; the calling test goes on with its next series.
void ExpectSeries(const engine::TResultTable& table, Abscissa abscissa, const Series& series,
                  const ExpectedSeries& expected) {
  EXPECT_EQ(series.title, toolkit::fromUtf8(expected.title));
  ASSERT_EQ(series.segments.size(), expected.segments.size()) << expected.title;
  for (size_t s = 0; s < series.segments.size(); ++s) {
    const std::vector<Point>& points = series.segments[s];
    const LineSegment& wanted = expected.segments[s];
    ASSERT_EQ(points.size(), wanted.size()) << expected.title << " segment " << s;
    for (size_t p = 0; p < points.size(); ++p) {
      const auto [line, y] = wanted[p];
      const double x = abscissa == Abscissa::LineIndex ? line - 1 : table.gridTimes[line];
      EXPECT_DOUBLE_EQ(points[p].x, x) << expected.title << " line " << line;
      // The tolerance is for derivatives, which divide by 1/24, a number without an exact double.
      EXPECT_NEAR(points[p].y, y, 1e-9) << expected.title << " line " << line;
    }
  }
}

// --- The items of the column lists ----------------------------------------------

struct ItemsRow {
  const char* name;
  std::vector<std::string> headings;
  // False hands over a null table; the headings must then be absent from the list.
  bool run;
  std::vector<std::string> items;
};

class ChartItemsTest : public ::testing::TestWithParam<ItemsRow> {};

// The count's name is filled up to one character more than the longest heading: "humidity" has 8,
// so "n OK" gets five spaces to reach 9. For "a" and "bc" that width would be 3, less than the 4
// characters of "n OK", which then stays as it is.
TEST_P(ChartItemsTest, AreTheHeadingsThenThePaddedRecordCount) {
  const ItemsRow& row = GetParam();
  engine::TResultTable table;
  std::vector<test::HandColumn> columns;
  for (const std::string& heading : row.headings) columns.push_back({heading, {1, 2}});
  test::FillResultTable(table, test::DateAt(7, 11, 2021), kHour, columns, {1, 1});
  const ChartData data{row.run ? &table : nullptr, kHour, 2};
  EXPECT_EQ(ChartItems(data), row.items);
}

INSTANTIATE_TEST_SUITE_P(Charts, ChartItemsTest,
                         ::testing::Values(ItemsRow{"no_run", {"temp"}, false, {"n OK"}},
                                           ItemsRow{"no_data_column", {}, true, {"n OK"}},
                                           ItemsRow{"short_headings_leave_it_as_it_is",
                                                    {"a", "bc"},
                                                    true,
                                                    {"a", "bc", "n OK"}},
                                           ItemsRow{"padded_one_beyond_the_longest",
                                                    {"temp", "humidity"},
                                                    true,
                                                    {"temp", "humidity", "n OK     "}}),
                         test::RowName{});

// --- The palette ----------------------------------------------------------------

struct ColourRow {
  const char* name;
  int index;
  bool light;
  toolkit::Colour colour;
};

class SeriesColourTest : public ::testing::TestWithParam<ColourRow> {};

// The palette has fifteen entries, so index 15 gives the colour of index 0 again. A light colour
// adds 0xAA to red, green and blue, each stopping at 0xFF: for 0xFF8040 red and green reach the
// cap and blue becomes 0x40 + 0xAA = 0xEA, hence 0xFFFFEA.
TEST_P(SeriesColourTest, TakesThePaletteInTurn) {
  const ColourRow& row = GetParam();
  EXPECT_EQ(SeriesColour(row.index, row.light), row.colour);
}

INSTANTIATE_TEST_SUITE_P(Charts, SeriesColourTest,
                         ::testing::Values(ColourRow{"first_blue", 0, false, 0x0000FF},
                                           ColourRow{"second_orange", 1, false, 0xFF8040},
                                           ColourRow{"fourteenth", 13, false, 0x643750},
                                           ColourRow{"last_black", 14, false, 0x000000},
                                           ColourRow{"sixteenth_wraps", 15, false, 0x0000FF},
                                           ColourRow{"light_blue_capped", 0, true, 0xAAAAFF},
                                           ColourRow{"light_orange", 1, true, 0xFFFFEA},
                                           ColourRow{"light_black", 14, true, 0xAAAAAA}),
                         test::RowName{});

// --- One chart's series -----------------------------------------------------------

struct BuildRow {
  // The rows name their fields with designated initialisers, which must follow the order of
  // declaration, so moving a field here means moving it in the rows. A field left out keeps its
  // default; without `range` the chart is expected to have none.
  const char* name;
  std::vector<int> columns{}, derivatives{};
  std::vector<ExpectedSeries> series{};
  std::optional<VerticalRange> range{};
  Abscissa abscissa = Abscissa::Date;
  double step = kHour;
};

class BuildChartTest : public ::testing::TestWithParam<BuildRow> {};

TEST_P(BuildChartTest, DrawsTheTickedItems) {
  const BuildRow& row = GetParam();
  SeriesWorld world(row.step);
  ChartOptions options;
  options.abscissa = row.abscissa;
  int nextColour = 0;
  std::vector<std::string> trace;
  const Chart chart =
      BuildChart(world.data, {row.columns, row.derivatives}, options, nextColour, trace);

  // Stops the test when the counts differ, because the loop below indexes the expected list by the
  // chart's own count.
  ASSERT_EQ(chart.series.size(), row.series.size());
  for (size_t s = 0; s < chart.series.size(); ++s)
    ExpectSeries(world.table, row.abscissa, chart.series[s], row.series[s]);
  ASSERT_EQ(chart.range.has_value(), row.range.has_value());
  if (row.range) {
    EXPECT_NEAR(chart.range->minimum, row.range->minimum, 1e-9);
    EXPECT_NEAR(chart.range->maximum, row.range->maximum, 1e-9);
  }
}

const ExpectedSeries kTemp{"temp", {{{2, 1}, {3, 2}}, {{5, 4}, {6, 6}}}};
const ExpectedSeries kRecordCount{"n OK  ", {{{2, 2}}, {{4, 1}, {5, 1}, {6, 4}}}};

INSTANTIATE_TEST_SUITE_P(
    Charts, BuildChartTest,
    ::testing::Values(
        BuildRow{.name = "column_breaks_at_a_missing_value",
                 .columns = {0},
                 .series = {kTemp},
                 .range = VerticalRange{1 - 5 - 0.1, 6 + 5 + 0.1}},
        BuildRow{.name = "derivative_skips_first_line_and_neighbours_of_missing",
                 .columns = {0},
                 .derivatives = {0},
                 .series = {{"d/dt > temp", {{{3, 24}}, {{6, 48}}}}},
                 .range = VerticalRange{24 - 24 - 0.1, 48 + 24 + 0.1}},
        BuildRow{.name = "column_entirely_missing_has_no_point",
                 .columns = {1},
                 .series = {{"humid", {}}}},
        BuildRow{.name = "line_without_measurement_breaks_and_equal_values_set_no_range",
                 .columns = {2},
                 .series = {{"press", {{{2, 10}}, {{4, 10}, {5, 10}, {6, 10}}}}}},
        BuildRow{.name = "record_count_drawn_where_above_zero",
                 .columns = {3},
                 .series = {kRecordCount},
                 .range = VerticalRange{1 - 3 - 0.1, 4 + 3 + 0.1}},
        BuildRow{.name = "record_count_derivative_is_its_count",
                 .columns = {3},
                 .derivatives = {3},
                 .series = {{"d/dt > n OK  ", kRecordCount.segments}},
                 .range = VerticalRange{1 - 3 - 0.1, 4 + 3 + 0.1}},
        BuildRow{.name = "range_over_every_series",
                 .columns = {0, 3},
                 .series = {kTemp, kRecordCount},
                 .range = VerticalRange{1 - 5 - 0.1, 6 + 5 + 0.1}},
        BuildRow{.name = "unticked_chart_has_no_series", .columns = {}},
        BuildRow{.name = "derivative_tick_alone_draws_nothing", .columns = {}, .derivatives = {0}},
        BuildRow{.name = "index_beyond_the_list_left_out",
                 .columns = {-1, 0, 4, 17},
                 .derivatives = {9},
                 .series = {kTemp},
                 .range = VerticalRange{1 - 5 - 0.1, 6 + 5 + 0.1}},
        BuildRow{.name = "abscissa_n_is_the_line_less_one",
                 .columns = {0},
                 .series = {kTemp},
                 .range = VerticalRange{1 - 5 - 0.1, 6 + 5 + 0.1},
                 .abscissa = Abscissa::LineIndex},
        BuildRow{.name = "step_of_zero_gives_no_derivative",
                 .columns = {0},
                 .derivatives = {0},
                 .series = {{"d/dt > temp", {}}},
                 .step = 0}),
    test::RowName{});

// "humid" has no point in this table but still takes a colour, so the three series use 13, 14 and
// 15. The index comes back as 16, not wrapped: only the look-up wraps, and the next chart can
// carry on from there.
TEST(BuildChart, TakesTheColoursInTurnAcrossCharts) {
  SeriesWorld world;
  std::vector<std::string> trace;
  int nextColour = 13;
  const Chart chart = BuildChart(world.data, {{0, 1, 2}, {}}, ChartOptions{}, nextColour, trace);
  ASSERT_EQ(chart.series.size(), 3u);
  EXPECT_EQ(chart.series[0].colour, SeriesColour(13, false));
  EXPECT_EQ(chart.series[1].colour, 0x000000);
  EXPECT_EQ(chart.series[2].colour, 0x0000FF);
  EXPECT_EQ(nextColour, 16);

  ChartOptions threeD;
  threeD.threeD = true;
  nextColour = 0;
  EXPECT_EQ(BuildChart(world.data, {{0}, {}}, threeD, nextColour, trace).series[0].colour,
            0xAAAAFF);
}

// Twenty items are ticked and the first fifteen drawn. The five left out take no colour, so the
// index ends at 15.
TEST(BuildChart, DrawsAtMostFifteenSeries) {
  engine::TResultTable table;
  std::vector<test::HandColumn> columns;
  std::vector<int> all;
  for (int k = 0; k < 20; ++k) {
    columns.push_back({"c" + std::to_string(k), {1, 2, 3}});
    all.push_back(k);
  }
  test::FillResultTable(table, test::DateAt(7, 11, 2021), kHour, columns, {1, 1, 1});
  std::vector<std::string> trace;
  int nextColour = 0;
  const Chart chart = BuildChart({&table, kHour, 3}, {all, {}}, ChartOptions{}, nextColour, trace);
  ASSERT_EQ(chart.series.size(), 15u);
  EXPECT_EQ(chart.series.back().title, "c14");
  EXPECT_EQ(chart.series.back().item, 14);
  EXPECT_EQ(nextColour, 15);
}

// Lines are added after what the trace already holds. Each drawn series writes its title and the
// drawn lines, 2 to 6; then each derivative tick writes its item and the list of ticks so far.
// Item 2 has a derivative tick only, so it draws nothing but is traced all the same.
TEST(BuildChart, TracesEachSeriesAndEachTickedDerivative) {
  SeriesWorld world;
  std::vector<std::string> trace = {"before"};
  int nextColour = 0;
  BuildChart(world.data, {{0, 3}, {0, 2}}, ChartOptions{}, nextColour, trace);
  const std::vector<std::string> expected = {
      "before",
      toolkit::fromUtf8("col demandée  ns_cochee=temp de i_deb=2 à  de i_fin=6"),
      toolkit::fromUtf8("col demandée  ns_cochee=n OK   de i_deb=2 à  de i_fin=6"),
      "0  0,",
      "2  0,2,",
  };
  EXPECT_EQ(trace, expected);
}

// Without a table the in-out arguments are left alone: the index stays at 4 and the trace stays
// empty although item 0 is ticked.
TEST(BuildChart, WithoutARunDrawsNothing) {
  std::vector<std::string> trace;
  int nextColour = 4;
  const Chart chart = BuildChart(ChartData{}, {{0}, {0}}, ChartOptions{}, nextColour, trace);
  EXPECT_TRUE(chart.series.empty());
  EXPECT_FALSE(chart.range);
  EXPECT_EQ(nextColour, 4);
  EXPECT_TRUE(trace.empty());
}

// Unlike a missing run, a table of zero lines still gives one series per ticked item. They hold no
// segment, and with no value there is no range.
TEST(BuildChart, ATableWithoutLinesGivesEmptySeries) {
  engine::TResultTable table;
  table.prepare(0, 3);
  std::vector<std::string> trace;
  int nextColour = 0;
  const Chart chart =
      BuildChart({&table, kHour, 0}, {{0, 1}, {0}}, ChartOptions{}, nextColour, trace);
  ASSERT_EQ(chart.series.size(), 2u);
  EXPECT_TRUE(chart.series[0].segments.empty());
  EXPECT_TRUE(chart.series[1].segments.empty());
  EXPECT_FALSE(chart.range);
}

}  // namespace
}  // namespace varek::charts
