#include "charts/view/charts_window.h"

#include "app/main_window_model.h"

namespace varek::charts {

struct ChartsWindow::Widgets {};

ChartsWindow::ChartsWindow(app::MainWindowModel& model, QWidget* parent)
    : QWidget(parent), model_(model), widgets_(std::make_unique<Widgets>()) {}
ChartsWindow::~ChartsWindow() = default;
void ChartsWindow::render() {}
bool ChartsWindow::event(QEvent* event) { return QWidget::event(event); }
void ChartsWindow::resizeEvent(QResizeEvent* event) { QWidget::resizeEvent(event); }
void ChartsWindow::wheelEvent(QWheelEvent* event) { QWidget::wheelEvent(event); }

}  // namespace varek::charts
