#include "charts/decimation.h"

namespace varek::charts {

std::vector<Point> DecimateSegment(std::span<const Point> segment, double, double, int) {
  return {segment.begin(), segment.end()};
}

}  // namespace varek::charts
