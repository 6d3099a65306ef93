#include "charts/chart_selection.h"

namespace varek::charts {

Selection ReadSelection(std::string_view, int) { return {}; }
std::string SelectionText(const Selection&) { return {}; }
Selection DefaultSelection(int) { return {}; }

}  // namespace varek::charts
