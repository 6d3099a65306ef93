#include "charts/view/chart_view.h"

namespace varek::charts {

ChartView::ChartView(QWidget* parent) : QChartView(parent) {}
void ChartView::draw(const Chart&, const ChartOptions&, const ThreeDLook&) {}
void ChartView::setThreeDLook(const ThreeDLook&) {}
void ChartView::resetZoom() {}
void ChartView::zoomVertically(bool) {}
QPixmap ChartView::picture() { return grab(); }
bool ChartView::saveImage(const QString&) { return false; }
int ChartView::seriesCount() const { return 0; }
int ChartView::segmentCount(int) const { return 0; }

}  // namespace varek::charts
