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

 private:
  double xMinimum_;
  double scale_;
  int last_;
};

// One column's points by index in the segment: the first, the lowest, the
// highest and the last, appended in x order, each once.
struct ColumnPoints {
  std::size_t first, lowest, highest, last;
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
  ColumnPoints current{from, from, from, from};
  int column = columns.of(segment[from].x);
  double lowest = segment[from].y, highest = lowest;
  for (std::size_t i = from + 1; i < to; ++i) {
    const Point& point = segment[i];
    const int pointColumn = columns.of(point.x);
    if (pointColumn != column) {
      current.last = i - 1;
      current.appendTo(segment, kept);
      current = {i, i, i, i};
      column = pointColumn;
      lowest = highest = point.y;
      continue;
    }
    if (point.y < lowest) {
      lowest = point.y;
      current.lowest = i;
    }
    if (point.y > highest) {
      highest = point.y;
      current.highest = i;
    }
  }
  current.last = to - 1;
  current.appendTo(segment, kept);
  if (to < after) kept.push_back(segment[to]);
  return kept;
}

}  // namespace varek::charts
