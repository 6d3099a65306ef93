#pragma once
// The charts window (TForm2, "Graphiques"): the five stacked charts with
// their column lists, companion derivative lists and single-chart boxes, and
// the window's buttons and options. A thin view over
// app::ChartsWindowModel: it renders the model, forwards the clicks to the
// app layer's handlers, and draws each chart with a ChartView.

#include <QWidget>
#include <memory>

namespace varek::app {
class MainWindowModel;
}

namespace varek::charts {

class ChartsWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ChartsWindow(app::MainWindowModel& model, QWidget* parent = nullptr);
  ~ChartsWindow() override;

  // Shows or hides the window as the model says (after "graphiques...").
  void render();

 protected:
  bool event(QEvent* event) override;  // activation
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  struct Widgets;
  app::MainWindowModel& model_;
  std::unique_ptr<Widgets> widgets_;
};

}  // namespace varek::charts
