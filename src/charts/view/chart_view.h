#pragma once
// One chart of the charts window, drawn with Qt Charts from a
// charts::Chart: each series as one line per segment (the same colour, one
// legend entry), its points marked, the date axis in the abscissa's
// format, the vertical range. It zooms by a rubber band (a band drawn
// upwards or a double click undoes the zoom), widens or narrows the vertical
// range with the wheel, pans with a right-button drag, and draws at most a
// few points per pixel column of a long series (charts/decimation.h),
// every point once zoomed in far enough. In 3D the series are drawn one
// behind the other with depth (ThreeDLook).
//
// Value labels ("toutes valeurs en XY"): the series write the value of each
// of their points only while the chart shows at most one point per 40
// pixels of the view's width (the points of all its series in the shown
// range, counted before decimation); a long series shows its values once
// zoomed in that far. Written at every point of a long series they would
// cover one another, and slow every redraw by far more than the lines.
//
// Dates: x holds days since 30/12/1899, the wall-clock time the results
// write. The date axis labels them as UTC so that no daylight-saving shift
// appears (the grid has none).

#include <QChartView>
#include <QString>
#include <functional>
#include <memory>

#include "charts/chart_series.h"

class QValueAxis;

namespace varek::charts {

// How the depth is drawn: the track bars' values.
struct ThreeDLook {
  bool on = false;
  bool orthogonal = true;  // all five charts: depth straight behind
  int width = 10;          // % of the plot's depth given to the series
  int rotation = 360;      // degrees, 180 to 360
  int zoom = 100;          // %
  int elevation = 360;     // degrees, 180 to 360
  friend bool operator==(const ThreeDLook&, const ThreeDLook&) = default;
};

// An axis's shown range, in the axis's values (days, line index, y).
struct AxisRange {
  double minimum = 0, maximum = 0;
  friend bool operator==(const AxisRange&, const AxisRange&) = default;
};

class ChartView : public QChartView {
  Q_OBJECT
 public:
  explicit ChartView(QWidget* parent = nullptr);
  ~ChartView() override;

  // Draws `chart` (its series replace the ones shown) with the options.
  // The view keeps the points to draw them again at each zoom; pass an
  // rvalue to spare the copy of a long series. 3D is on when the options
  // or the look say so.
  void draw(const Chart& chart, const ChartOptions& options, const ThreeDLook& look);
  void draw(Chart&& chart, const ChartOptions& options, const ThreeDLook& look);
  // Changes the depth without rebuilding the series (the track bars).
  void setThreeDLook(const ThreeDLook& look);
  // The zoom undone: the whole series, the drawn vertical range.
  void resetZoom();
  // The wheel: narrows (forward) or widens the vertical range by 10 % of
  // it at each end. A view inside a window leaves its wheel events to the
  // window, which chooses the chart; a view on its own zooms itself.
  void zoomVertically(bool forward);

  // The shown chart as a picture, and saved as PNG or SVG (by the file's
  // suffix); false when the file cannot be written.
  QPixmap picture();
  bool saveImage(const QString& path);

  // A left click on a point of a series: the series, the point, and the
  // click's position in the view.
  std::function<void(const Series&, const Point&, QPoint at)> pointClicked;
  // A right click, or the pointer more than 20 pixels from the click.
  std::function<void()> pointInformationHidden;

  // What is drawn now, for the tests and the window: per series shown, its
  // Qt line series (one per segment) and the points they hold after
  // decimation; the axes' ranges; the date axis's format ("" for "n").
  int seriesCount() const;
  int segmentCount(int series) const;
  int drawnPointCount(int series) const;
  AxisRange horizontalRange() const;
  AxisRange verticalRange() const;
  QString dateFormat() const;
  const ThreeDLook& threeDLook() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct State;
  class Updating;
  void buildSeries();
  void drawKept(const ChartOptions& options, const ThreeDLook& look);
  void chooseAxes();
  void refresh();
  void adoptRange(QValueAxis* axis);
  void updateAxes();
  void updatePoints();
  QRectF plotRect() const;
  QPointF valueAt(QPointF position) const;
  void zoomTo(const QRectF& band);
  void pan(QPoint delta);
  void clickAt(QPoint position);
  std::unique_ptr<State> state_;
};

}  // namespace varek::charts
