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

#include <QChartView>
#include <QString>
#include <functional>

#include "charts/chart_series.h"

namespace varek::charts {

// How the depth is drawn: the track bars' values.
struct ThreeDLook {
  bool on = false;
  bool orthogonal = true;  // all five charts: depth straight behind
  int width = 10;          // % of the plot's depth given to the series
  int rotation = 360;      // degrees, 180 to 360
  int zoom = 100;          // %
  int elevation = 360;     // degrees, 180 to 360
};

class ChartView : public QChartView {
  Q_OBJECT
 public:
  explicit ChartView(QWidget* parent = nullptr);

  // Draws `chart` (its series replace the ones shown) with the options.
  void draw(const Chart& chart, const ChartOptions& options, const ThreeDLook& look);
  // Changes the depth without rebuilding the series (the track bars).
  void setThreeDLook(const ThreeDLook& look);
  // The zoom undone: the whole series, the drawn vertical range.
  void resetZoom();
  // The wheel: narrows (forward) or widens the vertical range by 10 % of
  // it at each end.
  void zoomVertically(bool forward);

  // The shown chart as a picture, and saved as PNG or SVG (by the file's
  // suffix); false when the file cannot be written.
  QPixmap picture();
  bool saveImage(const QString& path);

  // A left click on a point of a series: the series and the point.
  std::function<void(const Series&, const Point&, QPoint at)> pointClicked;
  // A right click, or the pointer far from the last click.
  std::function<void()> pointInformationHidden;

  // What is drawn now, for the tests: per series shown, its Qt line
  // series (one per segment).
  int seriesCount() const;
  int segmentCount(int series) const;
};

}  // namespace varek::charts
