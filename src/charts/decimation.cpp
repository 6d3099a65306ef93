#include "charts/decimation.h"

#include <algorithm>
#include <cstddef>

namespace varek::charts {
namespace {

constexpr std::size_t kPointsPerColumn = 4;

// The pixel columns of [xMinimum, xMaximum]: x's column, the points
// beyond the range in the outer columns (and NaN in the first).
class Columns {
 public:
  Columns(double xMinimum, double xMaximum, int count)
      : xMinimum_(xMinimum),
        scale_(xMaximum > xMinimum ? count / (xMaximum - xMinimum) : 0),
        last_(count - 1) {}
  int of(double x) const {
    const double column = (x - xMinimum_) * scale_;
    if (column >= last_) return last_;
    return column > 0 ? static_cast<int>(column) : 0;
  }
  // The end of the column of point `first`: the first point of a later
  // column, or `to`. A galloping search from `first`, which looks at
  // points the column's scan reads next rather than across the segment.
  std::size_t endOf(std::span<const Point> segment, std::size_t first, std::size_t to) const {
    const int column = of(segment[first].x);
    const auto inColumn = [&](const Point& point) { return of(point.x) == column; };
    std::size_t known = first, step = 1;  // `known` is in the column
    while (known + step < to && inColumn(segment[known + step])) {
      known += step;
      step *= 2;
    }
    const auto begin = segment.begin();
    return std::partition_point(begin + known + 1, begin + std::min(known + step, to), inColumn) -
           begin;
  }

 private:
  double xMinimum_;
  double scale_;
  int last_;
};

// One column's points by index in the segment: the first, the lowest, the
// highest and the last (the first of equal extremes), appended in x order,
// each once.
struct ColumnPoints {
  std::size_t first, lowest, highest, last;
  // The column of the points [first, end).
  static ColumnPoints of(std::span<const Point> segment, std::size_t first, std::size_t end) {
    ColumnPoints points{first, first, first, end - 1};
    double lowest = segment[first].y, highest = lowest;
    for (std::size_t i = first + 1; i < end; ++i) {
      const double y = segment[i].y;
      if (y < lowest) {
        lowest = y;
        points.lowest = i;
      }
      if (y > highest) {
        highest = y;
        points.highest = i;
      }
    }
    return points;
  }
  void appendTo(std::span<const Point> segment, std::vector<Point>& kept) const {
    const std::size_t left = std::min(lowest, highest);
    const std::size_t right = std::max(lowest, highest);
    kept.push_back(segment[first]);
    if (left != first && left != last) kept.push_back(segment[left]);
    if (right != left && right != first && right != last) kept.push_back(segment[right]);
    if (last != first) kept.push_back(segment[last]);
  }
};

}  // namespace

std::vector<Point> DecimateSegment(std::span<const Point> segment, double xMinimum, double xMaximum,
                                   int pixelColumns) {
  if (segment.empty() || !(xMinimum <= xMaximum)) return {};
  // The points in the range are [from, to); the outer points beside them.
  const auto begin = segment.begin();
  const std::size_t from =
      std::lower_bound(begin, segment.end(), xMinimum,
                       [](const Point& point, double x) { return point.x < x; }) -
      begin;
  const std::size_t to = std::max<std::size_t>(
      from, std::upper_bound(begin, segment.end(), xMaximum, [](double x, const Point& point) {
              return x < point.x;
            }) - begin);
  const std::size_t before = from > 0 ? from - 1 : from;
  const std::size_t after = to < segment.size() ? to + 1 : to;

  const int columnCount = std::max(pixelColumns, 1);
  if (to - from <= kPointsPerColumn * static_cast<std::size_t>(columnCount)) {
    return {begin + before, begin + after};
  }

  std::vector<Point> kept;
  kept.reserve(kPointsPerColumn * columnCount + 2);
  if (before < from) kept.push_back(segment[before]);
  const Columns columns(xMinimum, xMaximum, columnCount);
  for (std::size_t first = from; first < to;) {
    const std::size_t end = columns.endOf(segment, first, to);
    ColumnPoints::of(segment, first, end).appendTo(segment, kept);
    first = end;
  }
  if (to < after) kept.push_back(segment[to]);
  return kept;
}

}  // namespace varek::charts
