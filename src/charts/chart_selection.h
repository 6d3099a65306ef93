#pragma once
// Which items are ticked on which chart, as the description keeps it: for
// charts 1 to 5 in order, the ticked indexes (from 0) each followed by ","
// and then ";":
//
//   "0,5,10,;1,6,11,;2,7,12,;3,8,13,;4,9,14,;"
//
// The column lists and the derivative lists have a text each
// (suite_coche_liste_graph, suite_coche_liste_graph_deriv).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "charts/chart_series.h"

namespace varek::charts {

// The ticked indexes of one kind of list, chart by chart.
using Selection = std::array<std::vector<int>, kChartCount>;

// The ticks a text holds for lists of `itemCount` items: chart k takes the
// k-th ";"-separated part; an index that is not a whole number, is negative
// or is not below itemCount is left out; a missing part ticks nothing.
// Indexes ascending, each once.
Selection ReadSelection(std::string_view text, int itemCount);

// The text of a selection.
std::string SelectionText(const Selection& selection);

// The default: items 0 to 14 (at most itemCount), item i on chart (i mod 5) + 1.
Selection DefaultSelection(int itemCount);

}  // namespace varek::charts
