/*
 * Keeps the charts window's state in step with the description's two selection texts and the last
 * run's result table. Opening copies both texts; activation writes the copies back, rebuilds the
 * item list, turns the texts into ticks and redraws. The redraw builds the charts from the ticks
 * and then writes the ticks back as texts. A click in a list changes the ticks alone, so it
 * reaches the texts through a redraw. Charts are numbered from 1 at the interface and indexed from
 * 0 in the arrays.
 */
#include "app/charts_window.h"

#include <algorithm>
#include <cmath>

#include "app/charts_window_texts.h"
#include "app/looks.h"
#include "app/main_window_model.h"
#include "charts/chart_labels.h"
#include "charts/charts_texts.h"
#include "description/fields.h"
#include "grid/time_grid.h"
#include "platform/question_box.h"

namespace varek::app {
namespace {

namespace fields = description::fields;
using platform::QuestionId;
using toolkit::Controls;
using toolkit::Text;

// Beyond this many grid lines the window opens with the smallest points.
constexpr int kManyGridLines = 10000;

// The 0 that singleChart holds for "all five charts" fails this test, so one check covers both
// that state and a wrong number.
bool validChart(int chart) {
  return chart >= 1 && chart <= charts::kChartCount;
}

// The series BuildChart makes for a chart's ticks: its valid items, at most 15.
int seriesCount(const charts::ChartData& data, const std::vector<int>& ticked, int itemCount) {
  // Without a table no series is counted, and so no palette colour is skipped.
  if (!data.table) return 0;
  std::vector<int> items;
  for (const int item : ticked)
    if (item >= 0 && item < itemCount) items.push_back(item);
  // std::unique drops only neighbouring duplicates, hence the sort: {4, 2, 4} becomes {2, 4} and
  // counts as 2.
  std::sort(items.begin(), items.end());
  const auto count = std::unique(items.begin(), items.end()) - items.begin();
  // Ticks beyond the limit take no colour: 18 valid ticks count as 15.
  return std::min(static_cast<int>(count), charts::kMaxSeriesPerChart);
}

// The colour the chart's first series takes: the palette runs over the five
// charts, so that a chart shown alone keeps the colours it has among the five.
int firstColourOf(const ChartsWindowModel& window, const charts::ChartData& data, int chart) {
  // Adds up the series of the charts before this one. For chart 3 the loop takes k = 0 and 1; with
  // 4 and 2 series there, its first colour is number 6.
  int colour = 0;
  for (int k = 0; k + 1 < chart; ++k)
    colour += seriesCount(data, window.columnTicks[static_cast<size_t>(k)],
                          static_cast<int>(window.items.size()));
  return colour;
}

// The list must be in ascending order, since the binary search relies on it, and inserting at the
// place found keeps it so. Ticking a ticked item or unticking an unticked one changes nothing, so
// no duplicate arises here.
void setTicked(std::vector<int>& ticked, int item, bool on) {
  const auto place = std::lower_bound(ticked.begin(), ticked.end(), item);
  const bool present = place != ticked.end() && *place == item;
  if (on && !present) ticked.insert(place, item);
  if (!on && present) ticked.erase(place);
}

void markDescriptionModified(MainWindowModel& model) {
  // Marked first: RefreshSaveButtons reads this flag to colour the buttons.
  model.description.markModified();
  RefreshSaveButtons(model);
}

// The ticks from the selection texts, or the default selection, stored.
void restoreTicks(MainWindowModel& model) {
  ChartsWindowModel& window = model.chartsWindow;
  const int itemCount = static_cast<int>(window.items.size());
  const std::string& columns = model.description.value(fields::suite_coche_liste_graph);
  // An empty column text stands for no stored selection. The default is then made, and the
  // derivative text is not even read.
  if (!columns.empty()) {
    window.columnTicks = charts::ReadSelection(columns, itemCount);
    window.derivativeTicks = charts::ReadSelection(
        model.description.value(fields::suite_coche_liste_graph_deriv), itemCount);
    return;
  }
  window.columnTicks = charts::DefaultSelection(itemCount);
  window.derivativeTicks = {};
  // The text goes to the trace before it is moved into the description; the other way round the
  // trace would get a moved-from string.
  std::string text = charts::SelectionText(window.columnTicks);
  window.trace.push_back(Text(charts::charts_texts::kTraceDefaultSelection, text));
  model.description.setValue(fields::suite_coche_liste_graph, std::move(text));
  markDescriptionModified(model);
}

void showLabels(MainWindowModel& model, const charts::ChartData& data) {
  ChartsWindowModel& window = model.chartsWindow;
  window.startLabel = model.grid.period.startText;
  window.endLabel = model.grid.period.endText;
  window.lineCountLabel = model.controls.caption(Controls::kLineCountLabel);
  window.stepLabel = charts::StepLabel(data.stepInDays);
}

}  // namespace

// The data points at the model's own table rather than a copy, so it must not outlive the model.
// The pointer is set only when the table has grid lines. The step loses its sign.
charts::ChartData LastRunChartData(const MainWindowModel& model) {
  charts::ChartData data;
  const engine::TResultTable& table = model.results.table;
  if (table.gridLineCount() > 0) data.table = &table;
  data.stepInDays = std::fabs(grid::StepInDays(model.grid.period));
  data.extractedLines = model.run.extractedLineCount;
  return data;
}

void ChartsButtonClicked(MainWindowModel& model) {
  ChartsWindowModel& window = model.chartsWindow;
  if (window.visible) {
    window.visible = false;
    return;
  }
  window.openingColumns = model.description.value(fields::suite_coche_liste_graph);
  window.openingDerivatives = model.description.value(fields::suite_coche_liste_graph_deriv);
  // Strictly more: a grid of exactly 10000 lines keeps the current point size.
  if (model.grid.grid.gridLineCount() > kManyGridLines) window.options.pointSize = 1;
  window.visible = true;
}

// 1. The selection texts back to the opening copies.
// 2. The lists refilled: the result columns and "n OK", nothing ticked.
// 3. The ticks restored from the texts, or the default selection made.
// 4. The labels; the redraw; the message when the run extracted nothing.
void ChartsWindowActivated(MainWindowModel& model) {
  ChartsWindowModel& window = model.chartsWindow;
  // Drops what redraws have written to the texts since the opening; restoreTicks below reads these
  // texts, so they must be reset first.
  model.description.setValue(fields::suite_coche_liste_graph, window.openingColumns);
  model.description.setValue(fields::suite_coche_liste_graph_deriv, window.openingDerivatives);

  const charts::ChartData data = LastRunChartData(model);
  window.trace.clear();
  // Filled before the ticks are restored, because restoreTicks takes the item count from this
  // list.
  window.items = charts::ChartItems(data);
  for (int chart = 0; chart < charts::kChartCount; ++chart)
    window.trace.push_back(
        Text(charts::charts_texts::kTraceItemCount, std::to_string(window.items.size())));
  window.columnTicks = {};
  window.derivativeTicks = {};
  restoreTicks(model);

  showLabels(model, data);
  RedrawCharts(model);
  // Comes last, so the lists, labels and charts are already up to date when the message appears.
  if (data.extractedLines == 0)
    platform::showMessage(model.ports.questions, QuestionId::ChartsNoData,
                          Text(charts_window_texts::kNoData));
}

void RedrawCharts(MainWindowModel& model) {
  ChartsWindowModel& window = model.chartsWindow;
  const charts::ChartData data = LastRunChartData(model);
  window.trace.push_back(Text(charts::charts_texts::kTraceRedraw));
  // With all five charts the palette starts at 0, and the same variable is passed to each chart in
  // turn. A chart alone starts where the charts before it would have left off.
  int nextColour =
      validChart(window.singleChart) ? firstColourOf(window, data, window.singleChart) : 0;
  for (int chart = 1; chart <= charts::kChartCount; ++chart) {
    if (validChart(window.singleChart) && chart != window.singleChart) continue;
    const auto k = static_cast<size_t>(chart - 1);
    window.trace.push_back(Text(charts::charts_texts::kTraceChart, std::to_string(chart)));
    window.charts[k] = charts::BuildChart(data, {window.columnTicks[k], window.derivativeTicks[k]},
                                          window.options, nextColour, window.trace);
    if (chart == 1 && window.charts[k].series.empty())
      window.trace.push_back(Text(charts::charts_texts::kTraceNoSeries));
  }
  ++window.redrawCount;
  // Both texts are rebuilt from the ticks of all five charts, even when only one was redrawn.
  model.description.setValue(fields::suite_coche_liste_graph,
                             charts::SelectionText(window.columnTicks));
  model.description.setValue(fields::suite_coche_liste_graph_deriv,
                             charts::SelectionText(window.derivativeTicks));
}

void ChartItemTicked(MainWindowModel& model, int chart, int item, bool derivative, bool ticked) {
  ChartsWindowModel& window = model.chartsWindow;
  // Checked before any indexing: chart - 1 is used as an array index below, and an item outside
  // the list must not enter the ticks.
  if (!validChart(chart) || item < 0 || item >= static_cast<int>(window.items.size())) return;
  charts::Selection& selection = derivative ? window.derivativeTicks : window.columnTicks;
  setTicked(selection[static_cast<size_t>(chart - 1)], item, ticked);
  markDescriptionModified(model);
}

void SingleChartToggled(MainWindowModel& model, int chart, bool on) {
  ChartsWindowModel& window = model.chartsWindow;
  if (on) {
    if (!validChart(chart)) return;
    // The 3D state is saved only on leaving the five-chart view. Going straight from chart 2 to
    // chart 4 would otherwise overwrite it with the state of the single-chart view.
    if (window.singleChart == 0) {
      window.threeDBeforeSingleChart = window.options.threeD;
      window.options.threeD = false;
    }
    window.singleChart = chart;
    window.copyEnabled = true;
    window.trackBarsShown = false;
    return;
  }
  // Unticking when no chart is alone must not restore a 3D state that was never saved.
  if (window.singleChart == 0) return;
  window.singleChart = 0;
  window.copyEnabled = false;
  // Back to the flat view: zoom 100, orthogonal, depth 30 %.
  window.threeDView = ThreeDView{};
  // ThreeDView starts with zoom 90, so the flat view's 100 is set separately.
  window.threeDView.zoom = 100;
  // The state from before single-chart mode wins over any 3D click made during it.
  window.options.threeD = window.threeDBeforeSingleChart;
  window.trackBarsShown = false;
  RedrawCharts(model);
}

void ThreeDClicked(MainWindowModel& model, bool on) {
  ChartsWindowModel& window = model.chartsWindow;
  window.options.threeD = on;
  window.trackBarsShown = on && validChart(window.singleChart);
  RedrawCharts(model);
}

void TickAllColumnsClicked(MainWindowModel& model) {
  if (platform::askOuiNon(model.ports.questions, QuestionId::ChartsTickAllColumns,
                          Text(charts_window_texts::kTickAllColumns)) != platform::Answer::Oui)
    return;
  // The copies are emptied, not the texts: the activation overwrites the texts with the copies,
  // and restoreTicks then finds an empty text and makes the default selection.
  model.chartsWindow.openingColumns.clear();
  model.chartsWindow.openingDerivatives.clear();
  ChartsWindowActivated(model);
}

}  // namespace varek::app
