#pragma once
// The charts window (TForm2, "Graphiques"): the five stacked charts with
// their column lists, companion derivative lists and single-chart boxes, and
// the window's buttons and options. A thin view over
// app::ChartsWindowModel: it renders the model, forwards the clicks to the
// app layer's handlers, and draws each chart with a ChartView.
//
// The window places its widgets itself, by the rule the charts follow on
// every resize (H the window's height, h a chart's height):
//
//   five charts:  h = (H - 70) / 5, chart k (from 0) at top k x (h + 5) + 5
//   one chart:    from top 5 down to 50 pixels above the bottom
//
// Each chart is as wide as the space left of the column lists less 30
// pixels, where its single-chart box sits; its column list and companion
// list are aligned with its top and height. The buttons and options are in
// a column at the right, the four labels of the period along the bottom.

#include <QWidget>
#include <functional>
#include <memory>

namespace varek::app {
class MainWindowModel;
}

namespace varek::charts {

class ChartView;

class ChartsWindow : public QWidget {
  Q_OBJECT
 public:
  // A top-level window, hidden, centred on the screen.
  explicit ChartsWindow(app::MainWindowModel& model, QWidget* parent = nullptr);
  ~ChartsWindow() override;

  // Draws the model: shows or hides the window as the model says (after
  // "graphiques..."), the lists and their ticks, the options, single-chart
  // mode, the labels; the charts when the model redrew them.
  void render();
  // What renders after one of the window's handlers: by default render();
  // the main window gives its own render, which renders this window too, so
  // that "Enregistrer" shows the description modified.
  void renderWith(std::function<void()> renderAll);

  // Chart 1 to 5.
  ChartView* chart(int number) const;

 protected:
  bool event(QEvent* event) override;  // activation
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;  // the help box's click

 private:
  struct Widgets;
  void build();
  void buildChartRow(int index);
  QWidget* buildControls();
  void placeWidgets();
  void activate();
  // Runs an app layer handler, then renders everything.
  void handle(const std::function<void()>& handler);
  // The same under the wait cursor: the handler redraws the charts.
  void redraw(const std::function<void()>& handler);
  void renderLists();
  void renderOptions();
  void renderCharts();
  void copyPicture();
  void saveImage();
  bool saveFiveCharts(const QString& path);
  void showPointInformation(int chartIndex, QPoint at, const std::vector<std::string>& lines);
  void threeDLookChanged();

  app::MainWindowModel& model_;
  std::unique_ptr<Widgets> widgets_;
  std::function<void()> renderAll_;
  bool activating_ = false;
  bool skipActivation_ = false;
};

}  // namespace varek::charts
