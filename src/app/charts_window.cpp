#include "app/charts_window.h"

#include "app/main_window_model.h"

namespace varek::app {

charts::ChartData LastRunChartData(const MainWindowModel&) { return {}; }
void ChartsButtonClicked(MainWindowModel&) {}
void ChartsWindowActivated(MainWindowModel&) {}
void RedrawCharts(MainWindowModel&) {}
void ChartItemTicked(MainWindowModel&, int, int, bool, bool) {}
void SingleChartToggled(MainWindowModel&, int, bool) {}
void ThreeDClicked(MainWindowModel&, bool) {}
void TickAllColumnsClicked(MainWindowModel&) {}

}  // namespace varek::app
