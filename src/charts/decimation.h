#pragma once
// Fewer points for a long series, without losing a peak: the x range shown
// is cut into pixel columns; in each, a segment keeps its first, last,
// lowest and highest point (in x order, each once). A segment with no more
// points in the range than four per column is kept whole, so zooming in far
// enough shows every point. The points just outside the range are kept too,
// so that the lines reach the edges:
//
//         xMinimum                                 xMaximum
//     b      |  col 0  |  col 1  | ... | col c-1  |      a
//     kept   | first, lowest, highest, last, each |      kept
//
// where b is the last point before xMinimum and a the first after
// xMaximum. Column k holds the x in [xMinimum + k w, xMinimum + (k + 1) w)
// with w = (xMaximum - xMinimum) / c; xMaximum itself falls in the last.

#include <span>
#include <vector>

#include "charts/chart_series.h"

namespace varek::charts {

// The points of one segment (x ascending, no NaN) to draw over
// [xMinimum, xMaximum] on `pixelColumns` columns, a subsequence of the
// segment: at most four times as many points as columns, and the two
// outer points. It costs a binary search and one pass over the points in
// the range; the result is its only allocation.
//
// Degenerate cases: an empty segment, a reversed range
// (xMinimum > xMaximum) or a NaN bound gives no point; no point in the range
// gives the outer points alone (a line crossing the view from b to a);
// fewer than one column counts as one; a range of one abscissa
// (xMinimum == xMaximum) is one column.
std::vector<Point> DecimateSegment(std::span<const Point> segment, double xMinimum, double xMaximum,
                                   int pixelColumns);

}  // namespace varek::charts
