#include "charts/view/depth_ribbon.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <optional>

namespace varek::charts {
namespace {

// The line's y at x, on [front.x, back.x]; `at` moves forward only.
class Walker {
 public:
  explicit Walker(std::span<const Point> line) : line_(line) {}
  bool covers(double x) const { return x >= line_.front().x && x <= line_.back().x; }
  double yAt(double x) {
    while (at_ + 1 < line_.size() && line_[at_ + 1].x <= x) ++at_;
    if (at_ + 1 == line_.size()) return line_[at_].y;
    const Point& a = line_[at_];
    const Point& b = line_[at_ + 1];
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
  }

 private:
  std::span<const Point> line_;
  std::size_t at_ = 0;
};

// The ribbon for dx > 0. At a given x, the swept y is piecewise linear in
// t, so its extremes lie at t = 0, t = 1 or at a point of the line within
// (x - dx, x): that point at y_i + (x - x_i) dy / dx. Those values keep
// their order as x moves on, so a sliding window with two monotonic
// queues gives the largest and the smallest.
Ribbon forward(std::span<const Point> line, double dx, double dy) {
  const double slope = dy / dx;
  auto key = [&](std::size_t i) { return line[i].y - line[i].x * slope; };
  // Every x where a point of the line or of its copy lies, ascending.
  std::vector<double> xs;
  xs.reserve(2 * line.size());
  std::size_t a = 0, b = 0;
  while (a < line.size() || b < line.size()) {
    const bool takeFront = b == line.size() || (a < line.size() && line[a].x <= line[b].x + dx);
    const double x = takeFront ? line[a++].x : line[b++].x + dx;
    if (xs.empty() || x > xs.back()) xs.push_back(x);
  }
  Ribbon ribbon;
  ribbon.upper.reserve(xs.size());
  ribbon.lower.reserve(xs.size());
  Walker front(line), back(line);
  std::deque<std::size_t> highest, lowest;  // indexes; keys decreasing, increasing
  std::size_t next = 0;
  for (const double x : xs) {
    while (next < line.size() && line[next].x < x) {
      while (!highest.empty() && key(highest.back()) <= key(next)) highest.pop_back();
      while (!lowest.empty() && key(lowest.back()) >= key(next)) lowest.pop_back();
      highest.push_back(next);
      lowest.push_back(next);
      ++next;
    }
    while (!highest.empty() && line[highest.front()].x <= x - dx) highest.pop_front();
    while (!lowest.empty() && line[lowest.front()].x <= x - dx) lowest.pop_front();
    double top = -std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    auto take = [&](double y) {
      top = std::max(top, y);
      bottom = std::min(bottom, y);
    };
    if (front.covers(x)) take(front.yAt(x));
    if (back.covers(x - dx)) take(back.yAt(x - dx) + dy);
    if (!highest.empty()) take(key(highest.front()) + x * slope);
    if (!lowest.empty()) take(key(lowest.front()) + x * slope);
    ribbon.upper.push_back({x, top});
    ribbon.lower.push_back({x, bottom});
  }
  return ribbon;
}

// One edge thinned: per column the point `better` prefers.
template <typename Better>
std::vector<Point> thinEdge(const std::vector<Point>& edge, double xMinimum, double xMaximum,
                            int columns, Better better) {
  const auto begin = edge.begin(), end = edge.end();
  const auto from = std::lower_bound(begin, end, xMinimum,
                                     [](const Point& point, double x) { return point.x < x; });
  const auto to = std::upper_bound(from, end, xMaximum,
                                   [](double x, const Point& point) { return x < point.x; });
  std::vector<Point> kept;
  if (from != begin) kept.push_back(*(from - 1));
  if (from != to) {
    const double scale = xMaximum > xMinimum ? columns / (xMaximum - xMinimum) : 0;
    auto columnOf = [&](double x) {
      return std::min(static_cast<int>((x - xMinimum) * scale), columns - 1);
    };
    kept.push_back(*from);
    int column = columnOf(from->x);
    std::optional<Point> best;  // of `column`, after the range's first point
    for (auto point = from + 1; point != to; ++point) {
      if (const int at = columnOf(point->x); at != column) {
        if (best) kept.push_back(*best);
        best.reset();
        column = at;
      }
      if (!best || better(*point, *best)) best = *point;
    }
    if (best && best->x != (to - 1)->x) kept.push_back(*best);
    if (to - 1 != from) kept.push_back(*(to - 1));
  }
  if (to != end) kept.push_back(*to);
  return kept;
}

}  // namespace

Ribbon ThinRibbon(const Ribbon& ribbon, double xMinimum, double xMaximum, int pixelColumns) {
  if (!(xMinimum <= xMaximum)) return {};
  const int columns = std::max(pixelColumns, 1);
  return {thinEdge(ribbon.upper, xMinimum, xMaximum, columns,
                   [](const Point& a, const Point& b) { return a.y > b.y; }),
          thinEdge(ribbon.lower, xMinimum, xMaximum, columns,
                   [](const Point& a, const Point& b) { return a.y < b.y; })};
}

Ribbon DepthRibbon(std::span<const Point> line, double dx, double dy) {
  if (line.empty()) return {};
  if (dx == 0) {  // straight up or down: the line thickened
    Ribbon ribbon;
    for (const Point& point : line) {
      ribbon.upper.push_back({point.x, point.y + std::max(0.0, dy)});
      ribbon.lower.push_back({point.x, point.y + std::min(0.0, dy)});
    }
    return ribbon;
  }
  if (dx > 0) return forward(line, dx, dy);
  // Leftwards: the mirrored line pushed rightwards, mirrored back.
  std::vector<Point> mirrored(line.rbegin(), line.rend());
  for (Point& point : mirrored) point.x = -point.x;
  Ribbon ribbon = forward(mirrored, -dx, dy);
  for (auto* edge : {&ribbon.upper, &ribbon.lower}) {
    std::reverse(edge->begin(), edge->end());
    for (Point& point : *edge) point.x = -point.x;
  }
  return ribbon;
}

}  // namespace varek::charts
