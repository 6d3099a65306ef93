#pragma once
// The main window: a thin view over the app layer's state. Its five zones
// sit in layouts inside a scroll area, so that the window works on a small
// screen and at any font size; the tracking window, the shutdown countdown
// and the colour panel float over them. The window's own events go to the
// app layer: an activation runs the start-up sequence, keys and mouse
// presses their handlers, closing leaves the program after its questions.

#include <QEvent>
#include <QMainWindow>
#include <memory>

#include "app/main_window_model.h"
#include "ui/binder.h"

class QScrollArea;

namespace varek::charts {
class ChartsWindow;
}

namespace varek::ui {

class MainWindow final : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(app::MainWindowModel& model, QWidget* parent = nullptr);
  ~MainWindow() override;

  Binder& binder() { return binder_; }
  // The charts window, made with the main window, hidden.
  charts::ChartsWindow& chartsWindow() { return *charts_; }
  // Sizes the window to fit the screen it is on and centres it there.
  void placeOnScreen();
  // Presses the three numbered buttons in order, as the user does: list,
  // build the grid, process; each asks its questions.
  void pressNumberedButtons();
  // Presses them once the first activation has run the start-up sequence.
  // With `thenCharts`, "graphiques..." is pressed after the run.
  void pressNumberedButtonsAfterStartUp(bool thenCharts = false) {
    pressAfterStartUp_ = true;
    chartsAfterRun_ = thenCharts;
  }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildZones();
  void placePanels();
  void redrawWindow();
  // LeaveProgram; true when the program is to end.
  bool leaveProgram();

  app::MainWindowModel& model_;
  Binder binder_;
  QScrollArea* scroll_ = nullptr;
  QWidget* trackingPanel_ = nullptr;
  QWidget* shutdownPanel_ = nullptr;
  QWidget* colourPanel_ = nullptr;
  bool leaving_ = false;
  bool pressAfterStartUp_ = false;
  bool chartsAfterRun_ = false;
  std::unique_ptr<charts::ChartsWindow> charts_;
  app::TrackingWindowSize trackingSizeShown_ = app::TrackingWindowSize::Small;
  bool busyCursorShown_ = false;
  bool firstSight(const QWidget* widget, const QEvent* event) const;
};

}  // namespace varek::ui
