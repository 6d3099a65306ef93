#include "charts/view/chart_view.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QSvgGenerator>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "charts/decimation.h"
#include "charts/view/depth_ribbon.h"
#include "platform/qt/qt_text.h"

namespace varek::charts {
namespace {

// Day 25569 is 01/01/1970, the epoch of QDateTime.
constexpr double kEpochDay = 25569;
constexpr double kMillisecondsPerDay = 86400000;
// The bottom axis's formats for the date abscissas, in Abscissa order.
constexpr std::array<const char*, 4> kDateFormats = {"dd-MM-yyyy hh:mm", "dd-MM-yyyy", "hh:mm",
                                                     "MMM-yyyy"};
constexpr int kLeftAxisLabelSpacing = 40;  // pixels between the left axis's labels
constexpr int kBandThreshold = 4;          // pixels a band must span to zoom
constexpr int kHideDistance = 20;          // pixels from the click that hide its information
constexpr int kClickTolerance = 5;         // pixels beyond a marker that still hit it
constexpr double kWheelStep = 0.1;         // of the vertical range, at each end
constexpr double kTextPoints = 8;          // the legend's and the axes' labels
constexpr int kLabelSpacing = 40;          // pixels per point that leave room for its value

// A date-time value as the wall-clock time it holds, shown as UTC.
QString dateText(double day, const QString& format) {
  const auto ms = static_cast<qint64>(std::llround((day - kEpochDay) * kMillisecondsPerDay));
  return QLocale(QLocale::French).toString(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC), format);
}

QColor qtColour(toolkit::Colour colour) {
  return QColor::fromRgb(static_cast<QRgb>(colour) | 0xFF000000u);
}

// A point's marker, `size` pixels across: a small dot for point size 1, a
// circle otherwise. Drawn as an image, which costs far less than a circle
// path per point on a long series.
QImage markerImage(const QColor& colour, int pointSize) {
  const int size = pointSize <= 1 ? 2 : 2 * pointSize;
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  if (pointSize <= 1) {
    image.fill(colour);
    return image;
  }
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawEllipse(QRectF(0, 0, size, size));
  return image;
}

// A range of at least some width, so that an axis can show it.
AxisRange widened(AxisRange range, double margin) {
  if (range.maximum <= range.minimum) return {range.minimum - margin, range.maximum + margin};
  return range;
}

// The x extent of the chart's points, and their y extent when `withY`.
struct Extent {
  std::optional<AxisRange> x, y;
};

Extent extentOf(const Chart& chart, bool withY) {
  Extent extent;
  auto grow = [](std::optional<AxisRange>& range, double low, double high) {
    if (!range)
      range = AxisRange{low, high};
    else
      range = AxisRange{std::min(range->minimum, low), std::max(range->maximum, high)};
  };
  for (const Series& series : chart.series)
    for (const auto& segment : series.segments) {
      if (segment.empty()) continue;
      grow(extent.x, segment.front().x, segment.back().x);
      if (withY)
        for (const Point& point : segment) grow(extent.y, point.y, point.y);
    }
  return extent;
}

// The direction the depth goes to, in fractions of the plot (x right, y up).
QPointF depthDirection(const ThreeDLook& look) {
  if (look.orthogonal) return {std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2};
  // 360 degrees: straight right (or up); 270: none; 180: left (or down).
  auto along = [](int degrees) { return -std::cos((degrees - 180) * std::numbers::pi / 180); };
  QPointF direction(along(look.rotation), along(look.elevation));
  const double length = std::hypot(direction.x(), direction.y());
  return length > 1 ? direction / length : direction;
}

// The points of the series with x in [xMinimum, xMaximum].
std::size_t pointsWithin(const Series& series, double xMinimum, double xMaximum) {
  std::size_t count = 0;
  for (const auto& segment : series.segments) {
    const auto from = std::lower_bound(segment.begin(), segment.end(), xMinimum,
                                       [](const Point& point, double x) { return point.x < x; });
    const auto to = std::upper_bound(from, segment.end(), xMaximum,
                                     [](double x, const Point& point) { return x < point.x; });
    count += static_cast<std::size_t>(to - from);
  }
  return count;
}

QList<QPointF> shifted(const std::vector<Point>& points, QPointF offset) {
  QList<QPointF> list;
  list.reserve(static_cast<qsizetype>(points.size()));
  for (const Point& point : points) list.append({point.x + offset.x(), point.y + offset.y()});
  return list;
}

}  // namespace

struct ChartView::State {
  Chart chart;
  ChartOptions options;
  ThreeDLook look;
  bool threeD = false;
  AxisRange fullX{0, 1}, drawnY{0, 1};  // the whole series, the drawn vertical range
  AxisRange x{0, 1}, y{0, 1};           // the front of the plot, zoomed
  struct Shown {
    std::vector<QLineSeries*> lines;                           // one per segment
    std::vector<QAreaSeries*> ribbons;                         // one per segment, in 3D
    std::vector<std::pair<QLineSeries*, QLineSeries*>> edges;  // each ribbon's upper and lower
    QLineSeries* legend = nullptr;                             // empty: the series' legend entry
  };
  std::vector<Shown> shown;
  QCategoryAxis* dateAxis = nullptr;
  QValueAxis* lineAxis = nullptr;
  QValueAxis* xAxis = nullptr;  // one of the two above
  QValueAxis* yAxis = nullptr;
  QString format;
  QRubberBand* band = nullptr;
  QPoint pressAt, panFrom;
  bool selecting = false, panning = false;
  bool updating = false;                // the view itself sets the axes' ranges
  std::optional<QPoint> informationAt;  // the click whose point information shows

  // The depth of series `index`, in fractions of the shown plot.
  QPointF depthOf(double index) const {
    if (!threeD || shown.empty()) return {};
    const double depth = std::clamp(look.width, 0, 100) / 200.0;  // 100 %: half the plot
    return depthDirection(look) * (depth * index / static_cast<double>(shown.size()));
  }
  // An axis's shown range: the front range, room for the depth, the 3D zoom.
  static AxisRange shownRange(AxisRange front, double depth, double zoom) {
    if (depth == 0 && zoom == 1) return front;
    const double span = (front.maximum - front.minimum) / (1 - std::abs(depth));
    AxisRange range = depth >= 0 ? AxisRange{front.minimum, front.minimum + span}
                                 : AxisRange{front.maximum - span, front.maximum};
    const double centre = (range.minimum + range.maximum) / 2, half = span / 2 / zoom;
    return {centre - half, centre + half};
  }
  // The front range that shows as `shown`: shownRange undone.
  static AxisRange frontRange(AxisRange shown, double depth, double zoom) {
    if (depth == 0 && zoom == 1) return shown;
    const double span = (shown.maximum - shown.minimum) * zoom;
    const double front = span * (1 - std::abs(depth));
    const double centre = (shown.minimum + shown.maximum) / 2;
    return depth >= 0 ? AxisRange{centre - span / 2, centre - span / 2 + front}
                      : AxisRange{centre + span / 2 - front, centre + span / 2};
  }
  double zoom() const { return threeD ? std::max(look.zoom, 1) / 100.0 : 1; }
  AxisRange shownX() const {
    return shownRange(x, depthOf(static_cast<double>(shown.size())).x(), zoom());
  }
  AxisRange shownY() const {
    return shownRange(y, depthOf(static_cast<double>(shown.size())).y(), zoom());
  }
  // The value offset of series `index` on the shown axes.
  QPointF offsetOf(double index) const {
    const QPointF depth = depthOf(index);
    const AxisRange sx = shownX(), sy = shownY();
    return {depth.x() * (sx.maximum - sx.minimum), depth.y() * (sy.maximum - sy.minimum)};
  }
};

// While the view sets the axes' ranges itself.
class ChartView::Updating {
 public:
  explicit Updating(State& state) : state_(state), was_(state.updating) { state.updating = true; }
  ~Updating() { state_.updating = was_; }
  Updating(const Updating&) = delete;
  Updating& operator=(const Updating&) = delete;

 private:
  State& state_;
  bool was_;
};

ChartView::ChartView(QWidget* parent) : QChartView(parent), state_(std::make_unique<State>()) {
  setFrameShape(QFrame::NoFrame);
  setRubberBand(QChartView::NoRubberBand);
  setRenderHint(QPainter::Antialiasing);
  viewport()->setMouseTracking(true);  // a move far from a click hides its information
  QChart* qtChart = chart();
  qtChart->setBackgroundBrush(Qt::white);
  qtChart->setBackgroundRoundness(0);
  qtChart->setDropShadowEnabled(false);
  qtChart->setMargins(QMargins(4, 4, 4, 4));
  qtChart->layout()->setContentsMargins(0, 0, 0, 0);
  qtChart->setLocale(QLocale(QLocale::French));  // decimal commas, French month names
  qtChart->setLocalizeNumbers(true);
  // Small texts, for the five charts stacked in one window.
  QFont small = qtChart->legend()->font();
  small.setPointSizeF(kTextPoints);
  qtChart->legend()->setFont(small);
  qtChart->legend()->setAlignment(Qt::AlignRight);
  qtChart->legend()->setVisible(false);
  State& s = *state_;
  s.dateAxis = new QCategoryAxis;
  s.dateAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  s.lineAxis = new QValueAxis;
  s.yAxis = new QValueAxis;
  for (QValueAxis* axis : {static_cast<QValueAxis*>(s.dateAxis), s.lineAxis, s.yAxis})
    axis->setLabelsFont(small);
  qtChart->addAxis(s.dateAxis, Qt::AlignBottom);
  qtChart->addAxis(s.lineAxis, Qt::AlignBottom);
  qtChart->addAxis(s.yAxis, Qt::AlignLeft);
  s.xAxis = s.dateAxis;
  // A zoom or a scroll through QChart (zoomIn, scroll) redraws the points too.
  for (QValueAxis* axis : {static_cast<QValueAxis*>(s.dateAxis), s.lineAxis, s.yAxis})
    connect(axis, &QValueAxis::rangeChanged, this, [this, axis] { adoptRange(axis); });
  chooseAxes();
  state_->band = new QRubberBand(QRubberBand::Rectangle, viewport());
  state_->band->hide();
}

ChartView::~ChartView() = default;

void ChartView::draw(const Chart& chart, const ChartOptions& options, const ThreeDLook& look) {
  state_->chart = chart;  // into the buffers of the last chart, without new pages
  drawKept(options, look);
}

void ChartView::draw(Chart&& chart, const ChartOptions& options, const ThreeDLook& look) {
  state_->chart = std::move(chart);
  drawKept(options, look);
}

void ChartView::drawKept(const ChartOptions& options, const ThreeDLook& look) {
  State& s = *state_;
  s.options = options;
  s.look = look;
  s.threeD = look.on || options.threeD;
  s.look.on = s.threeD;
  const Extent extent = extentOf(s.chart, !s.chart.range);
  s.fullX = widened(extent.x.value_or(AxisRange{0, 1}), 0.5);
  if (s.chart.range)
    s.drawnY = {s.chart.range->minimum, s.chart.range->maximum};
  else
    s.drawnY = widened(extent.y.value_or(AxisRange{0, 1}), 1);
  s.x = s.fullX;
  s.y = s.drawnY;
  s.informationAt.reset();
  chooseAxes();
  buildSeries();
  refresh();
}

void ChartView::setThreeDLook(const ThreeDLook& look) {
  State& s = *state_;
  if (look == s.look) return;
  const bool rebuild = look.on != s.threeD;
  s.look = look;
  s.threeD = look.on;
  if (rebuild) buildSeries();  // the drawing order changes: back series first
  refresh();
}

void ChartView::resetZoom() {
  state_->x = state_->fullX;
  state_->y = state_->drawnY;
  refresh();
}

void ChartView::zoomVertically(bool forward) {
  State& s = *state_;
  const double step = (s.y.maximum - s.y.minimum) * kWheelStep * (forward ? 1 : -1);
  if (s.y.maximum - step <= s.y.minimum + step) return;  // narrowed to nothing
  s.y = {s.y.minimum + step, s.y.maximum - step};
  refresh();
}

// Axes: a category axis labelled with the dates (QDateTimeAxis would show
// them in local time, with a jump at each daylight-saving change), or a
// value axis for the line index; the left axis is never automatic. The
// axes live as long as the view: an axis removed from a chart leaves its
// labels in the scene until the event loop runs, and a picture taken at
// once would show them.
void ChartView::chooseAxes() {
  State& s = *state_;
  const auto choice = static_cast<std::size_t>(s.options.abscissa);
  s.format = choice < kDateFormats.size() ? QString::fromLatin1(kDateFormats[choice]) : QString();
  s.xAxis = s.format.isEmpty() ? s.lineAxis : s.dateAxis;
  const bool visible = s.options.showAxes && !s.chart.series.empty();
  s.dateAxis->setVisible(visible && s.xAxis == s.dateAxis);
  s.lineAxis->setVisible(visible && s.xAxis == s.lineAxis);
  s.yAxis->setVisible(visible);
  chart()->legend()->setVisible(!s.chart.series.empty());
}

// One Qt line series per segment, all of the series' colour, and an empty
// one first that carries the series' legend entry (the legend lists the
// series in the order they are added). In 3D each segment gets a ribbon in
// depth, and the series are added back to front so that the front ones
// cover them.
void ChartView::buildSeries() {
  State& s = *state_;
  const Updating updating(s);  // attaching a series sets the axes' ranges
  QChart* qtChart = chart();
  qtChart->removeAllSeries();
  s.shown.assign(s.chart.series.size(), {});
  const qreal markerSize = s.options.pointSize <= 1 ? 2 : 2.0 * s.options.pointSize;
  // The markers are images (a light marker), drawn without pointsVisible.
  auto attach = [&](QAbstractSeries* series) {
    qtChart->addSeries(series);
    series->attachAxis(s.xAxis);
    series->attachAxis(s.yAxis);
  };
  auto hideLegend = [&](QAbstractSeries* series) {
    for (QLegendMarker* marker : qtChart->legend()->markers(series)) marker->setVisible(false);
  };
  // In 3D the light colour fills the ribbons, a darker one draws the lines.
  auto makeLine = [&](const Series& series) {
    const QColor colour = qtColour(series.colour);
    const QColor edge = s.threeD ? colour.darker(130) : colour;
    auto* line = new QLineSeries;
    line->setName(platform::toQString(series.title));
    line->setPen(QPen(edge, 1));
    line->setColor(edge);
    line->setMarkerSize(markerSize);
    line->setPointLabelsVisible(false);  // updatePoints shows them when there is room
    line->setPointLabelsFormat("@yPoint");
    line->setPointLabelsColor(edge);
    line->setPointLabelsClipping(true);
    return line;
  };
  // The legend first, in the series' order: an empty line per series.
  for (std::size_t index = 0; index < s.chart.series.size(); ++index) {
    s.shown[index].legend = makeLine(s.chart.series[index]);
    attach(s.shown[index].legend);
  }
  for (std::size_t n = 0; n < s.chart.series.size(); ++n) {
    const std::size_t index = s.threeD ? s.chart.series.size() - 1 - n : n;
    const Series& series = s.chart.series[index];
    State::Shown& shown = s.shown[index];
    const QImage marker = markerImage(shown.legend->color(), s.options.pointSize);
    for (std::size_t k = 0; k < series.segments.size(); ++k) {
      if (s.threeD) {
        auto* upper = new QLineSeries;
        auto* lower = new QLineSeries;
        auto* ribbon = new QAreaSeries(upper, lower);
        upper->setParent(ribbon);
        lower->setParent(ribbon);
        ribbon->setName(shown.legend->name());
        ribbon->setColor(qtColour(series.colour));
        ribbon->setBorderColor(shown.legend->color());
        shown.ribbons.push_back(ribbon);
        shown.edges.emplace_back(upper, lower);
        attach(ribbon);
        hideLegend(ribbon);
      }
      shown.lines.push_back(makeLine(series));
      if (!s.threeD) shown.lines.back()->setLightMarker(marker);
      attach(shown.lines.back());
      hideLegend(shown.lines.back());
    }
  }
}

// The lines are emptied before the axes move: a Qt line recomputes its
// outline at every change of an axis and of its points, and an empty one
// costs nothing, so each line is laid out once, with its new points.
void ChartView::refresh() {
  const Updating updating(*state_);
  for (State::Shown& shown : state_->shown) {
    for (QLineSeries* line : shown.lines) line->clear();
    for (auto& [upper, lower] : shown.edges) {
      upper->clear();
      lower->clear();
    }
  }
  updateAxes();
  updatePoints();
}

// An axis's range set from outside the view: the front range it shows.
void ChartView::adoptRange(QValueAxis* axis) {
  State& s = *state_;
  if (s.updating || (axis != s.xAxis && axis != s.yAxis)) return;
  const AxisRange shown{axis->min(), axis->max()};
  const QPointF depths = s.depthOf(static_cast<double>(s.shown.size()));
  const double depth = axis == s.xAxis ? depths.x() : depths.y();
  (axis == s.xAxis ? s.x : s.y) = State::frontRange(shown, depth, s.zoom());
  refresh();
}

void ChartView::updateAxes() {
  State& s = *state_;
  const AxisRange x = s.shownX(), y = s.shownY();
  s.yAxis->setRange(y.minimum, y.maximum);
  s.yAxis->setTickCount(std::clamp(height() / kLeftAxisLabelSpacing + 1, 2, 11));
  if (s.xAxis != s.dateAxis) {
    const int ticks = std::clamp(width() / 80, 2, 11);
    s.xAxis->setRange(x.minimum, x.maximum);
    s.xAxis->setTickCount(ticks);
    // Whole line numbers, unless zoomed in between two lines.
    s.xAxis->setLabelFormat((x.maximum - x.minimum) / (ticks - 1) >= 1 ? "%.0f" : "%.2f");
    return;
  }
  // The dates at the middles of equal parts of the axis (a label at an end
  // would stand over the left axis or beyond the chart), each label once.
  const QFontMetrics metrics(s.dateAxis->labelsFont());
  const int labelWidth = metrics.horizontalAdvance(dateText(x.minimum, s.format)) + 30;
  const int parts = std::clamp(width() / std::max(labelWidth, 1), 1, 12);
  for (const QString& label : s.dateAxis->categoriesLabels()) s.dateAxis->remove(label);
  const double span = x.maximum - x.minimum;
  s.dateAxis->setRange(x.minimum, x.maximum);
  s.dateAxis->setStartValue(x.minimum);
  for (int part = 0; part < parts; ++part) {
    const double at = x.minimum + span * (part + 0.5) / parts;
    const QString label = dateText(at, s.format);
    if (!s.dateAxis->categoriesLabels().contains(label)) s.dateAxis->append(label, at);
  }
}

// The points of every segment over the shown x range, at most a few per
// pixel column, and their values when asked and there is room for them.
void ChartView::updatePoints() {
  State& s = *state_;
  const AxisRange x = s.shownX();
  const int columns = std::max(1, width());
  std::size_t inView = 0;  // the points of all the series in the shown range
  if (s.options.valueLabels)
    for (std::size_t index = 0; index < s.shown.size(); ++index) {
      const double front = s.offsetOf(static_cast<double>(index)).x();
      inView += pointsWithin(s.chart.series[index], x.minimum - front, x.maximum - front);
    }
  const bool labelled =
      s.options.valueLabels && inView * kLabelSpacing <= static_cast<std::size_t>(columns);
  for (std::size_t index = 0; index < s.shown.size(); ++index) {
    const Series& series = s.chart.series[index];
    State::Shown& shown = s.shown[index];
    const QPointF front = s.offsetOf(static_cast<double>(index));
    const QPointF back = s.offsetOf(static_cast<double>(index) + 1);
    for (QLineSeries* line : shown.lines) line->setPointLabelsVisible(labelled);
    for (std::size_t k = 0; k < shown.lines.size(); ++k) {
      const std::vector<Point> points = DecimateSegment(series.segments[k], x.minimum - front.x(),
                                                        x.maximum - front.x(), columns);
      shown.lines[k]->replace(shifted(points, front));
      if (k < shown.edges.size()) {
        const QPointF depth = back - front;
        const Ribbon ribbon = ThinRibbon(DepthRibbon(points, depth.x(), depth.y()),
                                         x.minimum - front.x(), x.maximum - front.x(), columns);
        shown.edges[k].first->replace(shifted(ribbon.upper, front));
        shown.edges[k].second->replace(shifted(ribbon.lower, front));
      }
    }
  }
}

QPixmap ChartView::picture() {
  return grab();
}

bool ChartView::saveImage(const QString& path) {
  if (QFileInfo(path).suffix().compare("svg", Qt::CaseInsensitive) != 0)
    return picture().save(path, "PNG");
  QSvgGenerator generator;
  generator.setFileName(path);
  generator.setSize(size());
  generator.setViewBox(rect());
  QPainter painter;
  if (!painter.begin(&generator)) return false;
  // Markers as circles, not as one embedded picture per point.
  std::vector<std::pair<QLineSeries*, QImage>> markers;
  for (const State::Shown& shown : state_->shown)
    for (QLineSeries* line : shown.lines)
      if (!line->lightMarker().isNull()) {
        markers.emplace_back(line, line->lightMarker());
        line->setLightMarker(QImage());
        line->setPointsVisible(true);
      }
  scene()->render(&painter, rect(), mapToScene(rect()).boundingRect());
  for (auto& [line, marker] : markers) {
    line->setPointsVisible(false);
    line->setLightMarker(marker);
  }
  return painter.end();
}

int ChartView::seriesCount() const {
  return static_cast<int>(state_->shown.size());
}

int ChartView::segmentCount(int series) const {
  if (series < 0 || series >= seriesCount()) return 0;
  return static_cast<int>(state_->shown[static_cast<std::size_t>(series)].lines.size());
}

int ChartView::drawnPointCount(int series) const {
  if (series < 0 || series >= seriesCount()) return 0;
  int count = 0;
  for (const QLineSeries* line : state_->shown[static_cast<std::size_t>(series)].lines)
    count += static_cast<int>(line->count());
  return count;
}

AxisRange ChartView::horizontalRange() const {
  return {state_->xAxis->min(), state_->xAxis->max()};
}

AxisRange ChartView::verticalRange() const {
  return {state_->yAxis->min(), state_->yAxis->max()};
}

QString ChartView::dateFormat() const {
  return state_->format;
}

const ThreeDLook& ChartView::threeDLook() const {
  return state_->look;
}

// The plot area in the view's coordinates.
QRectF ChartView::plotRect() const {
  const QChart* qtChart = chart();
  return mapFromScene(qtChart->mapToScene(qtChart->plotArea())).boundingRect();
}

QPointF ChartView::valueAt(QPointF position) const {
  const QRectF plot = plotRect();
  const AxisRange x = state_->shownX(), y = state_->shownY();
  if (plot.width() <= 0 || plot.height() <= 0) return {x.minimum, y.minimum};
  return {x.minimum + (position.x() - plot.left()) / plot.width() * (x.maximum - x.minimum),
          y.maximum - (position.y() - plot.top()) / plot.height() * (y.maximum - y.minimum)};
}

void ChartView::zoomTo(const QRectF& band) {
  const QPointF topLeft = valueAt(band.topLeft()), bottomRight = valueAt(band.bottomRight());
  if (bottomRight.x() <= topLeft.x() || topLeft.y() <= bottomRight.y()) return;
  state_->x = {topLeft.x(), bottomRight.x()};
  state_->y = {bottomRight.y(), topLeft.y()};
  refresh();
}

void ChartView::pan(QPoint delta) {
  State& s = *state_;
  const QPointF from = valueAt({0, 0}), to = valueAt(QPointF(delta));
  const double dx = from.x() - to.x(), dy = from.y() - to.y();
  s.x = {s.x.minimum + dx, s.x.maximum + dx};
  s.y = {s.y.minimum + dy, s.y.maximum + dy};
  refresh();
}

// The nearest point under the click, of the front series first.
void ChartView::clickAt(QPoint position) {
  State& s = *state_;
  const QRectF plot = plotRect();
  if (plot.width() <= 0 || plot.height() <= 0) return;
  const AxisRange x = s.shownX(), y = s.shownY();
  const double perPixelX = (x.maximum - x.minimum) / plot.width();
  const double perPixelY = (y.maximum - y.minimum) / plot.height();
  const double reach = std::max(2, s.options.pointSize) + kClickTolerance;
  const Series* bestSeries = nullptr;
  const Point* bestPoint = nullptr;
  double bestDistance = reach;
  for (std::size_t index = 0; index < s.chart.series.size(); ++index) {
    const QPointF offset = s.offsetOf(static_cast<double>(index));
    const QPointF at = valueAt(position) - offset;
    for (const auto& segment : s.chart.series[index].segments) {
      auto first = std::lower_bound(segment.begin(), segment.end(), at.x() - reach * perPixelX,
                                    [](const Point& p, double value) { return p.x < value; });
      for (auto point = first; point != segment.end() && point->x <= at.x() + reach * perPixelX;
           ++point) {
        const double distance =
            std::hypot((point->x - at.x()) / perPixelX, (point->y - at.y()) / perPixelY);
        if (distance < bestDistance) {
          bestDistance = distance;
          bestSeries = &s.chart.series[index];
          bestPoint = &*point;
        }
      }
    }
  }
  if (!bestPoint) return;
  s.informationAt = position;
  if (pointClicked) pointClicked(*bestSeries, *bestPoint, position);
}

void ChartView::mousePressEvent(QMouseEvent* event) {
  State& s = *state_;
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    s.pressAt = at;
    s.selecting = true;
  } else if (event->button() == Qt::RightButton) {
    s.panFrom = at;
    s.panning = true;
    s.informationAt.reset();
    if (pointInformationHidden) pointInformationHidden();
  }
  event->accept();
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
  State& s = *state_;
  const QPoint at = event->position().toPoint();
  if (s.informationAt && (std::abs(at.x() - s.informationAt->x()) > kHideDistance ||
                          std::abs(at.y() - s.informationAt->y()) > kHideDistance)) {
    s.informationAt.reset();
    if (pointInformationHidden) pointInformationHidden();
  }
  if (s.panning && (event->buttons() & Qt::RightButton)) {
    pan(at - s.panFrom);
    s.panFrom = at;
  } else if (s.selecting && (event->buttons() & Qt::LeftButton)) {
    const QRect band = QRect(s.pressAt, at).normalized();
    if (band.width() >= kBandThreshold || band.height() >= kBandThreshold) {
      s.band->setGeometry(band);
      s.band->show();
    }
  }
  event->accept();
}

void ChartView::mouseReleaseEvent(QMouseEvent* event) {
  State& s = *state_;
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton && s.selecting) {
    s.selecting = false;
    s.band->hide();
    const QRect band = QRect(s.pressAt, at).normalized();
    if (band.width() < kBandThreshold && band.height() < kBandThreshold)
      clickAt(at);
    else if (at.y() < s.pressAt.y())
      resetZoom();  // a band drawn upwards
    else if (band.width() >= kBandThreshold && band.height() >= kBandThreshold)
      zoomTo(band);
  } else if (event->button() == Qt::RightButton) {
    s.panning = false;
  }
  event->accept();
}

void ChartView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) resetZoom();
  event->accept();
}

void ChartView::wheelEvent(QWheelEvent* event) {
  if (parentWidget()) {
    event->ignore();  // the window chooses the chart
    return;
  }
  const int turn = event->angleDelta().y();
  if (turn != 0) zoomVertically(turn > 0);
  event->accept();
}

void ChartView::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  refresh();
}

}  // namespace varek::charts
