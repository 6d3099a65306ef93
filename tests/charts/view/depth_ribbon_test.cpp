/*
 * Checks the two steps that turn a polyline into a filled band: DepthRibbon sweeps the line along
 * a shift and returns the top and bottom edges, and ThinRibbon then cuts those edges down to a few
 * points per pixel column. Small tables pin exact points for simple shapes and edge cases. Two
 * noisy lines cover the general case, one against a brute-force sweep and one against the column
 * extremes of the unthinned ribbon.
 */
#include "charts/view/depth_ribbon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace varek::charts {
namespace {

// Pairs the two lists by index over the length of xs, so ys must be at least as long.
std::vector<Point> withX(std::vector<double> xs, std::vector<double> ys) {
  std::vector<Point> points;
  for (std::size_t i = 0; i < xs.size(); ++i) points.push_back({xs[i], ys[i]});
  return points;
}

struct RibbonCase {
  const char* name;
  std::vector<Point> line;
  double dx, dy;
  std::vector<Point> upper, lower;
};

class DepthRibbonCases : public ::testing::TestWithParam<RibbonCase> {};

TEST_P(DepthRibbonCases, SweepsTheLineToItsShiftedCopy) {
  const RibbonCase& row = GetParam();
  const Ribbon ribbon = DepthRibbon(row.line, row.dx, row.dy);
  EXPECT_EQ(ribbon.upper, row.upper);
  EXPECT_EQ(ribbon.lower, row.lower);
}

// Trace of flat_line_up_right: the line from (0, 0) to (2, 0) and its copy from (1, 1) to (3, 1)
// bound a parallelogram. Its top climbs from 0 to 1 at x = 1 and stays there, while its bottom
// stays at 0 until x = 2 and reaches 1 at x = 3. Both edges list the same x values.
INSTANTIATE_TEST_SUITE_P(
    Charts, DepthRibbonCases,
    ::testing::Values(
        RibbonCase{"empty_line", {}, 1, 1, {}, {}},
        RibbonCase{"one_point_a_depth_edge", {{0, 0}}, 1, 2, {{0, 0}, {1, 2}}, {{0, 0}, {1, 2}}},
        RibbonCase{"flat_line_up_right", withX({0, 2}, {0, 0}), 1, 1,
                   withX({0, 1, 2, 3}, {0, 1, 1, 1}), withX({0, 1, 2, 3}, {0, 0, 0, 1})},
        // At x = 2 the peak of x = 1, pushed half-way back, is the top.
        RibbonCase{"peak_inside_the_sweep", withX({0, 1, 2}, {0, 10, 0}), 2, -2,
                   withX({0, 1, 2, 3, 4}, {0, 10, 9, 8, -2}),
                   withX({0, 1, 2, 3, 4}, {0, -1, -2, -1, -2})},
        RibbonCase{"flat_line_up_left", withX({0, 2}, {0, 0}), -1, 1,
                   withX({-1, 0, 1, 2}, {1, 1, 1, 0}), withX({-1, 0, 1, 2}, {1, 0, 0, 0})},
        RibbonCase{"straight_up", withX({0, 1}, {1, 2}), 0, 3, withX({0, 1}, {4, 5}),
                   withX({0, 1}, {1, 2})}),
    [](const auto& info) { return std::string(info.param.name); });

// The swept y at x, sampled finely over t: the edges bound it and meet it.
TEST(DepthRibbon, BoundsANoisyLineSweptFinely) {
  // The fixed seed gives the same line on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> noise(-1, 1);
  std::vector<Point> line;
  for (int i = 0; i < 300; ++i) line.push_back({i * 0.5, std::sin(i / 15.0) * 3 + noise(random)});
  // Interpolates the unshifted line. It needs x no greater than the last point's, or lower_bound
  // returns end() and the read goes past the line; the range check in the sampling loop ensures
  // that.
  auto yAt = [&](double x) {
    auto after = std::lower_bound(line.begin(), line.end(), x,
                                  [](const Point& p, double value) { return p.x < value; });
    if (after == line.begin()) return after->y;
    const Point& a = *(after - 1);
    const Point& b = *after;
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
  };
  for (const auto& [dx, dy] : {std::pair{7.3, 4.1}, {-5.2, 2.5}, {3.0, -6.0}}) {
    const Ribbon ribbon = DepthRibbon(line, dx, dy);
    ASSERT_EQ(ribbon.upper.size(), ribbon.lower.size());
    for (std::size_t k = 0; k < ribbon.upper.size(); k += 7) {
      const double x = ribbon.upper[k].x;
      ASSERT_EQ(ribbon.lower[k].x, x);
      double top = -1e300, bottom = 1e300;
      // The steepest segment climbs less than 2.2 over 0.5, a slope of 4.4. For the shift (7.3,
      // 4.1), one step moves x by 0.0018 and y by 0.001, so sampling misses the true extreme by
      // less than 0.01, within the 0.02 allowed below.
      for (int step = 0; step <= 4000; ++step) {
        const double t = step / 4000.0, at = x - t * dx;
        if (at < line.front().x || at > line.back().x) continue;
        top = std::max(top, yAt(at) + t * dy);
        bottom = std::min(bottom, yAt(at) + t * dy);
      }
      // The samples lie inside the swept area, so the edge may fall below their top by rounding
      // alone, whereas it may exceed that top by the sampling error.
      EXPECT_GE(ribbon.upper[k].y, top - 1e-9) << "x " << x;
      EXPECT_NEAR(ribbon.upper[k].y, top, 0.02) << "x " << x;
      EXPECT_LE(ribbon.lower[k].y, bottom + 1e-9) << "x " << x;
      EXPECT_NEAR(ribbon.lower[k].y, bottom, 0.02) << "x " << x;
    }
  }
}

struct ThinCase {
  const char* name;
  std::vector<Point> edge;  // both edges
  double xMinimum, xMaximum;
  int columns;
  std::vector<Point> upper, lower;
};

// GoogleTest finds this overload by argument type and names a failing row with it instead of
// dumping the bytes of the struct.
void PrintTo(const ThinCase& row, std::ostream* out) {
  *out << row.name;
}

class ThinRibbonCases : public ::testing::TestWithParam<ThinCase> {};

TEST_P(ThinRibbonCases, KeepsTheOutlineOfEachPixelColumn) {
  const ThinCase& row = GetParam();
  const Ribbon ribbon = ThinRibbon({row.edge, row.edge}, row.xMinimum, row.xMaximum, row.columns);
  EXPECT_EQ(ribbon.upper, row.upper);
  EXPECT_EQ(ribbon.lower, row.lower);
}

// Columns [0, 2) and [2, 4] of the range [0, 4], a point beyond each end.
const std::vector<Point> kEdge =
    withX({-1, 0, 0.5, 1, 1.5, 2.5, 3, 3.9, 5}, {9, 1, 5, 2, 3, 7, 4, 1, 8});

// In two_columns, both edges keep the first and last points in range (x = 0 and x = 3.9) and the
// nearest point beyond each end. In no_point_in_range those outer neighbours are all that remains,
// so a line drawn through them still crosses the view.
INSTANTIATE_TEST_SUITE_P(
    Charts, ThinRibbonCases,
    ::testing::Values(ThinCase{"empty", {}, 0, 4, 2, {}, {}},
                      // Upper: the highest after the first; lower: the lowest, here the last.
                      ThinCase{"two_columns", kEdge, 0, 4, 2,
                               withX({-1, 0, 0.5, 2.5, 3.9, 5}, {9, 1, 5, 7, 1, 8}),
                               withX({-1, 0, 1, 3.9, 5}, {9, 1, 2, 1, 8})},
                      ThinCase{"a_column_per_point_keeps_all", kEdge, 0, 4, 1000, kEdge, kEdge},
                      ThinCase{"no_column_counts_as_one", kEdge, 0, 4, 0,
                               withX({-1, 0, 2.5, 3.9, 5}, {9, 1, 7, 1, 8}),
                               withX({-1, 0, 3.9, 5}, {9, 1, 1, 8})},
                      ThinCase{"no_point_in_range", kEdge, 1.6, 2.4, 10, withX({1.5, 2.5}, {3, 7}),
                               withX({1.5, 2.5}, {3, 7})},
                      ThinCase{"reversed_range", kEdge, 4, 0, 2, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A noisy line's ribbon thinned: a few points per column, its top and
// bottom in each column unchanged.
TEST(ThinRibbon, KeepsEachColumnsExtremesOfANoisyRibbon) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> noise(-1, 1);
  std::vector<Point> line;
  for (int i = 0; i < 20000; ++i)
    line.push_back({i * 0.01, std::sin(i / 700.0) * 3 + noise(random)});
  const Ribbon ribbon = DepthRibbon(line, 7.3, 4.1);
  constexpr int kColumns = 100;
  // The ribbon ends near x = 207.3, short of 220, so the last columns hold no point.
  const double xMinimum = 20, xMaximum = 220;
  const Ribbon thin = ThinRibbon(ribbon, xMinimum, xMaximum, kColumns);
  EXPECT_LE(thin.upper.size(), 2u * kColumns + 4);
  EXPECT_LE(thin.lower.size(), 2u * kColumns + 4);
  auto extremes = [&](const std::vector<Point>& edge, bool top) {
    // An empty column keeps this starting value in both ribbons and so compares equal.
    std::vector<double> best(kColumns, top ? -1e300 : 1e300);
    for (const Point& point : edge) {
      if (point.x < xMinimum || point.x > xMaximum) continue;
      // A point exactly at xMaximum would fall in column 100, hence the clamp to 99.
      const int column =
          std::min(static_cast<int>((point.x - xMinimum) * (kColumns / (xMaximum - xMinimum))),
                   kColumns - 1);
      best[column] = top ? std::max(best[column], point.y) : std::min(best[column], point.y);
    }
    return best;
  };
  // Exact equality is possible because thinning must pick existing points, not compute new ones.
  EXPECT_EQ(extremes(thin.upper, true), extremes(ribbon.upper, true));
  EXPECT_EQ(extremes(thin.lower, false), extremes(ribbon.lower, false));
  EXPECT_TRUE(std::is_sorted(thin.upper.begin(), thin.upper.end(),
                             [](const Point& a, const Point& b) { return a.x < b.x; }));
}

}  // namespace
}  // namespace varek::charts
