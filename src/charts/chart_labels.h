#pragma once
// The texts the charts window shows beside the charts: the step label, the
// point information box.

#include <string>
#include <vector>

#include "charts/chart_series.h"

namespace varek::charts {

// Label5: "pas = " and the step, hh:mm:ss under one day, otherwise whole
// days in the picture "### ##0" and " j" ("pas = 00:15:00", "pas = 1 j").
std::string StepLabel(double stepInDays);

// The point information box (Memo2) for a point of a series:
//   "  série   " + the title
//   "  " + the point's date dd/mm/yyyy hh:mm:ss (for "n", the date of its grid line)
//   "  " + the value, "%5.3f "
std::vector<std::string> PointInformation(const ChartData& data, const Series& series,
                                          const Point& point, Abscissa abscissa);

}  // namespace varek::charts
