#include "charts/chart_labels.h"

namespace varek::charts {

std::string StepLabel(double) { return {}; }

std::vector<std::string> PointInformation(const ChartData&, const Series&, const Point&,
                                          Abscissa) {
  return {};
}

}  // namespace varek::charts
