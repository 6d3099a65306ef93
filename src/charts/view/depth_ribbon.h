#pragma once
// The ribbon a line leaves when it is pushed back in depth, for the charts'
// 3D look: the region the line sweeps when shifted from where it is by
// (0, 0) up to (dx, dy), as an upper and a lower edge over the same x:
//
//      upper(x) = max over t in [0, 1] of line(x - t dx) + t dy
//      lower(x) = min over t in [0, 1] of line(x - t dx) + t dy
//
// Both edges run in x order, so the ribbon fills as a simple polygon even
// where a noisy line crosses its own shifted copy many times (filled as
// the line and its copy joined, it would cost seconds on a long series).
// Without Qt, in the units of the points.
//
// A ribbon is filled, so on screen it shows no more than its outline per
// pixel column: ThinRibbon keeps that, a few points per column whatever
// the length of the line.

#include <span>
#include <vector>

#include "charts/chart_series.h"

namespace varek::charts {

struct Ribbon {
  std::vector<Point> upper, lower;  // the same x, ascending
};

// The ribbon of a line (points in ascending x) shifted by (dx, dy). The
// edges are exact at every x where a point of the line or of its shifted
// copy lies. An empty line gives an empty ribbon.
Ribbon DepthRibbon(std::span<const Point> line, double dx, double dy);

// The ribbon drawn over [xMinimum, xMaximum] on `pixelColumns` columns
// (fewer than one counts as one): in each column the highest point of the
// upper edge and the lowest of the lower one, each edge's first and last
// point in the range, and beyond the range the point nearest to it on each
// side, so that the ribbon reaches the edges. The edges keep their x order
// (no longer the same x). A reversed range or a NaN bound gives nothing.
Ribbon ThinRibbon(const Ribbon& ribbon, double xMinimum, double xMaximum, int pixelColumns);

}  // namespace varek::charts
