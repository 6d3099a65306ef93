#include "charts/chart_series.h"

namespace varek::charts {

std::vector<std::string> ChartItems(const ChartData&) { return {}; }

toolkit::Colour SeriesColour(int, bool) { return 0; }

Chart BuildChart(const ChartData&, const ChartTicks&, const ChartOptions&, int&,
                 std::vector<std::string>&) {
  return {};
}

}  // namespace varek::charts
