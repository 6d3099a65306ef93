#pragma once
// The charts window's behaviour without Qt: its opening and closing by
// "graphiques...", its activation (the lists refilled, the ticks restored or
// the default selection made, the labels, the redraw), the redraw of the
// five charts from the last run, single-chart mode and 3D, "cocher toutes
// les colonnes " and its question. The Qt window renders ChartsWindowModel
// and forwards its events here; zooming, panning, the point information box
// and copying a picture are the view's own.
//
// The ticks live in the description's two selection texts
// (suite_coche_liste_graph, suite_coche_liste_graph_deriv); the window
// takes an opening copy of both each time it opens, and every activation
// resets the ticks to those copies.

#include <array>
#include <string>
#include <vector>

#include "charts/chart_selection.h"
#include "charts/chart_series.h"

namespace varek::app {

class MainWindowModel;

// The 3D view of the single chart, set by the four track bars.
struct ThreeDView {
  int width = 30;       // TrackBar1 "largeur", 30 to 100 (% of depth)
  int rotation = 360;   // TrackBar2 "rotation", 180 to 360 (degrees)
  int zoom = 90;        // TrackBar3 "zoom %", 50 to 100
  int elevation = 360;  // TrackBar4 "hauteur", 180 to 360 (degrees)
};

struct ChartsWindowModel {
  bool visible = false;
  // Taken from the description's texts when the window opens.
  std::string openingColumns, openingDerivatives;

  // The lists' items (the same on every chart) and their ticks.
  std::vector<std::string> items;
  charts::Selection columnTicks{}, derivativeTicks{};

  charts::ChartOptions options;
  // 0: all five charts; 1 to 5: that chart alone.
  int singleChart = 0;
  bool threeDBeforeSingleChart = false;
  ThreeDView threeDView;
  // The track bars and their labels: shown (labels black) only in
  // single-chart mode with 3D; otherwise hidden, labels grey.
  bool trackBarsShown = false;
  // "copier" works in single-chart mode only.
  bool copyEnabled = false;
  bool helpShown = false;

  // The charts of the last redraw; a chart not redrawn keeps its own.
  std::array<charts::Chart, charts::kChartCount> charts;
  // Bumped at each redraw: the view redraws the charts when it changed.
  int redrawCount = 0;

  // Label2, Label4, Label3, Label5.
  std::string startLabel, endLabel, lineCountLabel, stepLabel;
  // The hidden trace list, Memo1.
  std::vector<std::string> trace;
};

// What the charts draw: the last run's result table and step.
charts::ChartData LastRunChartData(const MainWindowModel& model);

// "graphiques...": hides a visible window; otherwise takes the opening
// copies, sets the point size to 1 for a grid of more than 10000 lines and
// shows the window (the view then activates it).
void ChartsButtonClicked(MainWindowModel& model);

// Each time the window becomes active: the selection texts reset to the
// opening copies, the lists refilled, ticks restored or the default
// selection made (the description then modified, "Enregistrer" red), the
// labels, the redraw, and " aucune donnée, vérifier la période et le
// traitement..." when the run extracted nothing.
void ChartsWindowActivated(MainWindowModel& model);

// "&Visualiser", and every option that redraws: all five charts, or the
// single chart; then both selection texts rebuilt from the ticks. The
// palette starts again at each redraw and runs over the five charts; a
// chart shown alone keeps the colours it has among the five.
void RedrawCharts(MainWindowModel& model);

// A click in a column list (derivative false) or a companion list of
// chart 1 to 5: the item's tick, and the description marked modified
// ("Enregistrer" red); the texts follow at the next redraw. A chart or an
// item outside the lists is ignored.
void ChartItemTicked(MainWindowModel& model, int chart, int item, bool derivative, bool ticked);

// A chart's single-chart box (chart 1 to 5) ticked or unticked.
void SingleChartToggled(MainWindowModel& model, int chart, bool on);

// "3D" clicked: its new state, the track bars, the redraw.
void ThreeDClicked(MainWindowModel& model, bool on);

// "cocher toutes les colonnes ": asks; Oui empties both opening copies and
// runs the activation, which ticks the default selection.
void TickAllColumnsClicked(MainWindowModel& model);

}  // namespace varek::app
