#pragma once
// Fewer points for a long series, without losing a peak: the x range shown
// is cut into pixel columns; in each, a segment keeps its first, last,
// lowest and highest point (in x order, each once). A segment with no more
// points in the range than four per column is kept whole, so zooming in far
// enough shows every point. The points just outside the range are kept too,
// so that the lines reach the edges.

#include <span>
#include <vector>

#include "charts/chart_series.h"

namespace varek::charts {

// The points of one segment (in x order) to draw over [xMinimum, xMaximum]
// on `pixelColumns` columns.
std::vector<Point> DecimateSegment(std::span<const Point> segment, double xMinimum,
                                   double xMaximum, int pixelColumns);

}  // namespace varek::charts
