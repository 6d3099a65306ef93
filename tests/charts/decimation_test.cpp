/*
 * Checks that DecimateSegment thins a line to what a given number of pixel columns can show,
 * keeping the first, last, lowest and highest point of each column. Small cases write out the
 * expected points; the million-point cases test properties instead: the kept points are a
 * subsequence of the input, their number is bounded, and Summaries agrees for the kept and the
 * full points. The zoomed cases cover ranges with few enough points to come back whole. They share
 * the noisy segment that NoisyRangeRows builds once.
 */
#include "charts/decimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "support/row_name.h"

namespace varek::charts {
namespace {

using Points = std::vector<Point>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Points at x = 0, 1, 2, ... with the given y.
Points AtUnitSteps(const std::vector<double>& ys) {
  Points points;
  // The size is read before the point is added, so the first x is 0.
  for (double y : ys) points.push_back({static_cast<double>(points.size()), y});
  return points;
}

// `count` points at x = 0, 1, 2, ..., all at y = 1.
Points Flat(int count) {
  return AtUnitSteps(std::vector<double>(count, 1.0));
}

// True when every point of `kept` is a point of `segment`, in its order.
bool IsSubsequence(const Points& kept, const Points& segment) {
  auto next = segment.begin();
  for (const Point& point : kept) {
    next = std::find(next, segment.end(), point);
    if (next == segment.end()) return false;
    // Steps past the match, so a point kept twice would have to be in the segment twice. The
    // search resumes from here, which makes the whole check a single pass.
    ++next;
  }
  return true;
}

// --- Small segments, every point written out ------------------------------------

struct Row {
  const char* name;
  Points segment;
  double xMinimum, xMaximum;
  int pixelColumns;
  Points expected;
};

struct DecimateSegmentRows : ::testing::TestWithParam<Row> {};

TEST_P(DecimateSegmentRows, Keeps) {
  const Row& row = GetParam();
  EXPECT_EQ(DecimateSegment(row.segment, row.xMinimum, row.xMaximum, row.pixelColumns),
            row.expected);
}

// Up to four points per column, counted over the range, are kept whole: eight points on two
// columns stay, nine do not. In the nine-point row the second column holds 1, 2, 8, 3, 4: its
// first point is also its lowest and is kept once, then come the highest at x = 6 and the last at
// x = 8. The nearest point on each side of the range is kept as well, so a range beyond the last
// point still gives that point. A reversed range or a NaN bound gives nothing.
const Row kRows[] = {
    {"empty_segment", {}, 0, 10, 100, {}},
    {"one_point_in_range", {{5, 2}}, 0, 10, 100, {{5, 2}}},
    {"one_point_before_range", {{-5, 2}}, 0, 10, 100, {{-5, 2}}},
    {"one_point_after_range", {{15, 2}}, 0, 10, 100, {{15, 2}}},
    {"reversed_range", Flat(10), 6, 3, 100, {}},
    {"nan_minimum", Flat(10), kNaN, 3, 100, {}},
    {"nan_maximum", Flat(10), 3, kNaN, 100, {}},
    {"range_between_two_points_keeps_both", Flat(10), 3.2, 3.7, 100, {{3, 1}, {4, 1}}},
    {"range_of_one_abscissa", Flat(10), 4, 4, 100, {{3, 1}, {4, 1}, {5, 1}}},
    {"range_beyond_the_last_point", Flat(10), 20, 30, 100, {{9, 1}}},
    {"range_before_the_first_point", Flat(10), -30, -20, 100, {{0, 1}}},
    {"four_points_per_column_kept_whole", AtUnitSteps({0, 9, -9, 0, 0, 9, -9, 0}), 0, 7, 2,
     AtUnitSteps({0, 9, -9, 0, 0, 9, -9, 0})},
    // Nine points on two columns: [0, 4) holds x = 0..3 and [4, 8] x = 4..8.
    {"five_points_in_a_column_decimated",
     AtUnitSteps({0, 9, -9, 0, 1, 2, 8, 3, 4}),
     0,
     8,
     2,
     {{0, 0}, {1, 9}, {2, -9}, {3, 0}, {4, 1}, {6, 8}, {8, 4}}},
    {"lowest_before_highest_in_x_order",
     AtUnitSteps({5, 0, 1, 9, 5, 5, 5, 5, 5}),
     0,
     8,
     1,
     {{0, 5}, {1, 0}, {3, 9}, {8, 5}}},
    {"flat_column_keeps_first_and_last", Flat(9), 0, 8, 1, {{0, 1}, {8, 1}}},
    {"first_point_lowest_kept_once",
     AtUnitSteps({-1, 0, 0, 0, 3, 0, 0, 0, 0}),
     0,
     8,
     1,
     {{0, -1}, {4, 3}, {8, 0}}},
    {"last_point_highest_kept_once",
     AtUnitSteps({0, 0, 0, -2, 0, 0, 0, 0, 7}),
     0,
     8,
     1,
     {{0, 0}, {3, -2}, {8, 7}}},
    {"ties_keep_the_first_extreme",
     AtUnitSteps({0, 5, 5, -5, -5, 0, 0, 0, 0}),
     0,
     8,
     1,
     {{0, 0}, {1, 5}, {3, -5}, {8, 0}}},
    {"outer_points_kept_beside_a_decimated_range",
     AtUnitSteps({7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -7}),
     1,
     10,
     2,
     {{0, 7}, {1, 0}, {5, 0}, {6, 0}, {10, 0}, {11, -7}}},
    {"no_columns_count_as_one",
     AtUnitSteps({0, 3, 0, 0, -3, 0}),
     0,
     5,
     0,
     {{0, 0}, {1, 3}, {4, -3}, {5, 0}}},
    {"negative_columns_count_as_one",
     AtUnitSteps({0, 3, 0, 0, -3, 0}),
     0,
     5,
     -4,
     {{0, 0}, {1, 3}, {4, -3}, {5, 0}}},
};

INSTANTIATE_TEST_SUITE_P(Charts, DecimateSegmentRows, ::testing::ValuesIn(kRows), test::RowName());

// --- A million points -------------------------------------------------------------

constexpr int kMillion = 1'000'000;
// Spreads the million points at about 833 to a column, far above the four that would be kept
// whole.
constexpr int kColumns = 1200;

struct SpikeRow {
  const char* name;
  int index;  // of the spike in a million flat points
  double y;
};

struct SpikeRows : ::testing::TestWithParam<SpikeRow> {};

// The range runs exactly from the first point to the last, so there are no outer points to add and
// the bound is 4 × 1200 = 4800.
TEST_P(SpikeRows, SurvivesAndTheEndsAreKept) {
  const SpikeRow& row = GetParam();
  Points segment = Flat(kMillion);
  segment[row.index].y = row.y;
  const Points kept = DecimateSegment(segment, 0, kMillion - 1, kColumns);
  EXPECT_NE(std::find(kept.begin(), kept.end(), segment[row.index]), kept.end());
  EXPECT_EQ(kept.front(), segment.front());
  EXPECT_EQ(kept.back(), segment.back());
  EXPECT_LE(kept.size(), 4u * kColumns);
  EXPECT_TRUE(IsSubsequence(kept, segment));
}

const SpikeRow kSpikeRows[] = {
    {"up_in_the_middle", 500'123, 1000},        {"down_in_the_middle", 499'877, -1000},
    {"up_at_the_first_point", 0, 1000},         {"down_at_the_last_point", kMillion - 1, -1000},
    {"small_rise_inside_a_column", 400, 1.001},
};

INSTANTIATE_TEST_SUITE_P(Charts, SpikeRows, ::testing::ValuesIn(kSpikeRows), test::RowName());

// Per pixel column: the first and last x, the lowest and highest y.
struct ColumnSummary {
  double firstX, lastX, lowest, highest;
  // Exact equality will do, because the kept points are copies of input points and not computed
  // values.
  friend bool operator==(const ColumnSummary&, const ColumnSummary&) = default;
};

// The summaries of the points in [xMinimum, xMaximum], each point's column
// computed as the decimation computes it, so that a point on a column's
// edge falls on the same side.
std::map<int, ColumnSummary> Summaries(const Points& points, double xMinimum, double xMaximum,
                                       int columns) {
  std::map<int, ColumnSummary> summaries;
  // Needs xMaximum above xMinimum, since the width is the divisor.
  const double scale = columns / (xMaximum - xMinimum);
  for (const Point& point : points) {
    if (point.x < xMinimum || point.x > xMaximum) continue;
    // A point exactly at xMaximum computes to `columns`, one past the last index, and is counted
    // in the last column.
    const int column = std::min(static_cast<int>((point.x - xMinimum) * scale), columns - 1);
    auto [at, added] = summaries.try_emplace(column, point.x, point.x, point.y, point.y);
    if (added) continue;
    ColumnSummary& summary = at->second;
    // The points come in rising x, so the latest one seen is the last of its column.
    summary.lastX = point.x;
    summary.lowest = std::min(summary.lowest, point.y);
    summary.highest = std::max(summary.highest, point.y);
  }
  return summaries;
}

struct RangeRow {
  const char* name;
  double xMinimum, xMaximum;  // in line indexes of the noisy segment
  int columns;
};

struct NoisyRangeRows : ::testing::TestWithParam<RangeRow> {
  // A million irregularly spaced points of noise with spikes, dated from
  // 01/01/2021 (in days).
  static const Points& segment() {
    // Built on first use and kept for the later rows; the fixed seed repeats the same points from
    // run to run.
    static const Points points = [] {
      std::mt19937 random(7);
      std::uniform_real_distribution<double> gap(0.5, 1.5), noise(-1, 1);
      Points made;
      double x = 44197;
      for (int i = 0; i < kMillion; ++i) {
        // Steps of half a minute to a minute and a half, in days, so x always rises.
        x += gap(random) / 1440;
        made.push_back({x, std::sin(i / 5000.0) * 10 + noise(random) + (i % 77'777 == 0 ? 50 : 0)});
      }
      return made;
    }();
    return points;
  }
  // Just past the given line: 1e-7 day is far below the smallest gap, 0.5 / 1440 day. As a minimum
  // it shuts the line out, as a maximum it lets it in. A range from a to b thus holds lines a + 1
  // to b, with a and b + 1 as its outer points.
  static double at(double line) { return segment()[static_cast<int>(line)].x + 1e-7; }
};

TEST_P(NoisyRangeRows, EveryColumnKeepsItsEndsAndExtremes) {
  const RangeRow& row = GetParam();
  const double xMinimum = at(row.xMinimum), xMaximum = at(row.xMaximum);
  const Points kept = DecimateSegment(segment(), xMinimum, xMaximum, row.columns);
  EXPECT_TRUE(IsSubsequence(kept, segment()));
  EXPECT_LE(kept.size(), 4u * row.columns + 2);
  EXPECT_EQ(Summaries(kept, xMinimum, xMaximum, row.columns),
            Summaries(segment(), xMinimum, xMaximum, row.columns));
  // The outer points.
  EXPECT_LT(kept.front().x, xMinimum);
  EXPECT_GT(kept.back().x, xMaximum);
}

// 200,000 to 204,801 holds 4801 points, one more than 4 × 1200 and so the fewest that are
// decimated at that width. "almost_all" ends one line early to leave a point beyond the range.
const RangeRow kRangeRows[] = {
    {"almost_all", 0, kMillion - 2, 1200},
    {"middle_tenth", 450'000, 550'000, 1200},
    {"narrow_chart", 1000, 900'000, 7},
    {"just_over_four_per_column", 200'000, 204'801, 1200},
};

INSTANTIATE_TEST_SUITE_P(Charts, NoisyRangeRows, ::testing::ValuesIn(kRangeRows), test::RowName());

// --- Zoomed in: every point -------------------------------------------------------

struct ZoomRow {
  const char* name;
  int firstLine, lastLine;  // the lines in the range
  int columns;
};

struct ZoomedInRows : ::testing::TestWithParam<ZoomRow> {};

TEST_P(ZoomedInRows, KeepsTheRangeWholeWithItsOuterPoints) {
  const ZoomRow& row = GetParam();
  const Points& segment = NoisyRangeRows::segment();
  const double xMinimum = segment[row.firstLine].x, xMaximum = segment[row.lastLine].x;
  // Lines firstLine - 1 to lastLine + 1; the end iterator is one past the last element, hence + 2.
  // A row therefore needs a line before and a line after its range.
  const Points expected(segment.begin() + row.firstLine - 1, segment.begin() + row.lastLine + 2);
  EXPECT_EQ(DecimateSegment(segment, xMinimum, xMaximum, row.columns), expected);
}

// The first row holds exactly 4800 points on 1200 columns, the most that is still kept whole.
const ZoomRow kZoomRows[] = {
    {"four_per_column", 300'000, 300'000 + 4 * 1200 - 1, 1200},
    {"one_per_column", 300'000, 300'000 + 1199, 1200},
    {"fewer_points_than_columns", 300'000, 300'010, 1200},
    {"one_column", 300'000, 300'003, 1},
};

INSTANTIATE_TEST_SUITE_P(Charts, ZoomedInRows, ::testing::ValuesIn(kZoomRows), test::RowName());

}  // namespace
}  // namespace varek::charts
