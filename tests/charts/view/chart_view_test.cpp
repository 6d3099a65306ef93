/*
 * Drives a real ChartView through Qt and reads back what it drew. The fixture shows the view,
 * hands it a chart and lets Qt lay it out; the tests then ask the view for its ranges and counts,
 * or look through the QChart's own series, axes and legend. Gestures are made-up mouse and wheel
 * events sent to the viewport, often at positions worked out from data values, which needs a chart
 * already laid out. Further tests cover the 3D look, saved pictures, the thinning of long series
 * and the rule that decides when values are written beside the points.
 */
#include "charts/view/chart_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QFile>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QValueAxis>
#include <QWheelEvent>
#include <cmath>
#include <filesystem>

#include "support/fake_ports.h"
#include "support/qt_application.h"

namespace varek::charts {

// GoogleTest finds PrintTo by the namespace of the argument's type, so these two stand in
// varek::charts itself, before the unnamed namespace opens. A failed comparison then shows the
// coordinates.
void PrintTo(const Point& point, std::ostream* out) {
  *out << "(" << point.x << ", " << point.y << ")";
}

void PrintTo(const AxisRange& range, std::ostream* out) {
  *out << "[" << range.minimum << ", " << range.maximum << "]";
}

namespace {

constexpr toolkit::Colour kBlue = 0x0000FF;
constexpr toolkit::Colour kOrange = 0xFF8040;
// 01/07/2020 00:00, in summer time where the tests run.
constexpr double kFirstJuly2020 = 44013;

// The date-time `n` hours after 01/07/2020 00:00.
double hour(int n) {
  return kFirstJuly2020 + n / 24.0;
}

// A run of points one hour apart from hour `first`, y from `values`.
std::vector<Point> hourly(int first, std::initializer_list<double> values) {
  // The hour of each point is `first` plus the number of points already there, so hourly(4, {4,
  // 5}) gives hours 4 and 5.
  std::vector<Point> points;
  for (double value : values)
    points.push_back({hour(first + static_cast<int>(points.size())), value});
  return points;
}

Series series(std::string title, toolkit::Colour colour, std::vector<std::vector<Point>> segments) {
  Series made;
  made.title = std::move(title);
  made.colour = colour;
  made.segments = std::move(segments);
  return made;
}

// Two series: "T1" broken into three segments, "T\xE9" (Windows-1252) in one.
Chart twoSeries() {
  // Together the series run from hour 0 to hour 7 and from 0 to 10 in y, the ranges later tests
  // expect. Hours 3 and 6 are missing from "T1", which is what parts its segments.
  Chart chart;
  chart.series.push_back(
      series("T1", kBlue, {hourly(0, {1, 2, 3}), hourly(4, {4, 5}), hourly(7, {6})}));
  chart.series.push_back(series("T\xE9", kOrange, {hourly(0, {0, 10, 5, 7, 2})}));
  return chart;
}

// Built before the view: a widget needs the application.
struct WithApplication {
  WithApplication() { test::ensureQApplication(); }
};

// Base classes are built before members, so WithApplication has done its work by the time `view`
// is constructed. As a member declared after `view` it would come too late.
class ChartViewTest : public ::testing::Test, private WithApplication {
 protected:
  ChartViewTest() {
    view.resize(800, 300);
    view.show();
  }
  // Draws and then settles, so that positionOf can be used straight away. A test that calls the
  // view's own methods has to call settle itself when it needs the new layout.
  void draw(Chart chart, ChartOptions options = {}, ThreeDLook look = {}) {
    view.draw(std::move(chart), options, look);
    settle();
  }
  // Lets the chart lay itself out, so that the plot area is known.
  void settle() {
    // Handles the pending show and resize events first, then paints the view into a pixmap that is
    // thrown away.
    QApplication::processEvents();
    (void)view.grab();
  }
  // The Qt lines of a series's segments (its legend entry's line is empty).
  std::vector<QLineSeries*> linesNamed(const QString& name) {
    std::vector<QLineSeries*> lines;
    for (QAbstractSeries* each : view.chart()->series())
      if (auto* line = qobject_cast<QLineSeries*>(each);
          line && line->name() == name && line->count() > 0)
        lines.push_back(line);
    return lines;
  }
  // Keeps the order in which the areas were added to the chart, so the last one found is the one
  // added last.
  std::vector<QAreaSeries*> ribbons() {
    std::vector<QAreaSeries*> found;
    for (QAbstractSeries* each : view.chart()->series())
      if (auto* area = qobject_cast<QAreaSeries*>(each)) found.push_back(area);
    return found;
  }
  // Qt makes a marker for each of its own series, thus several for a series broken into segments;
  // only the visible ones count as legend entries.
  QStringList visibleLegend() {
    QStringList names;
    for (QLegendMarker* marker : view.chart()->legend()->markers())
      if (marker->isVisible()) names << marker->label();
    return names;
  }
  // Where a value is drawn, in the view's coordinates.
  QPoint positionOf(QPointF value) {
    // Needs a chart with at least one series, because front() has no meaning on an empty list.
    // Tests of an empty chart use plain pixel positions instead.
    QAbstractSeries* any = view.chart()->series().front();
    const QPointF inChart = view.chart()->mapToPosition(value, any);
    // Goes from the chart to the scene to the view and rounds to whole pixels. Ranges reached by
    // dragging between such positions are therefore compared with a tolerance.
    return view.mapFromScene(view.chart()->mapToScene(inChart));
  }
  void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), button, buttons,
                      Qt::NoModifier);
    // Sent to the viewport, the widget on which a graphics view takes its mouse events, and
    // handled before the call returns, so the effect can be checked on the next line.
    QApplication::sendEvent(view.viewport(), &event);
  }
  // Moves carry no button of their own, only the one held down, and the release reports none held
  // any more, as Qt does for a real mouse. The stop half-way makes it a movement and not a jump.
  void drag(QPoint from, QPoint to, Qt::MouseButton button) {
    mouse(QEvent::MouseButtonPress, from, button, button);
    mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
    mouse(QEvent::MouseMove, to, Qt::NoButton, button);
    mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
  }
  // A drag of no length, so a press and release on the same pixel must be told apart from a band
  // or a pan.
  void click(QPoint at, Qt::MouseButton button) { drag(at, at, button); }

  ChartView view;
};

// "T1" has three segments and so three Qt lines of one name and colour, but a single legend entry.
// The second line holds only hours 4 and 5, which shows that the gap is not bridged.
TEST_F(ChartViewTest, DrawsEachSegmentAsALineOfTheSeriesColourWithOneLegendEntry) {
  draw(twoSeries());
  ASSERT_EQ(view.seriesCount(), 2);
  EXPECT_EQ(view.segmentCount(0), 3);
  EXPECT_EQ(view.segmentCount(1), 1);
  const std::vector<QLineSeries*> first = linesNamed("T1");
  ASSERT_EQ(first.size(), 3u);
  for (QLineSeries* line : first) EXPECT_EQ(line->color(), QColor(0, 0, 255));
  EXPECT_EQ(first[1]->points(), (QList<QPointF>{{hour(4), 4}, {hour(5), 5}}));
  ASSERT_EQ(linesNamed(QString::fromUtf8("Té")).size(), 1u) << "the title read as Windows-1252";
  EXPECT_EQ(linesNamed(QString::fromUtf8("Té")).front()->color(), QColor(255, 128, 64));
  EXPECT_EQ(visibleLegend(), (QStringList{"T1", QString::fromUtf8("Té")}));
  EXPECT_TRUE(view.chart()->legend()->isVisible());
}

TEST_F(ChartViewTest, MarksThePointsAtTheirSizeAndLabelsTheirValuesWhenAsked) {
  ChartOptions options;
  // The marker's side is twice the point size: 1 gives 2 × 2 pixels and 5 gives 10 × 10. The small
  // one is coloured right into its corner, the large one is a circle with transparent corners.
  options.pointSize = 1;
  draw(twoSeries(), options);
  QLineSeries* line = linesNamed("T1").front();
  EXPECT_EQ(line->lightMarker().size(), QSize(2, 2)) << "a small dot";
  EXPECT_EQ(line->lightMarker().pixelColor(0, 0), QColor(0, 0, 255));
  EXPECT_FALSE(line->pointLabelsVisible());

  options.pointSize = 5;
  options.valueLabels = true;
  draw(twoSeries(), options);
  // Looked up again, so the test does not count on the earlier line surviving a new drawing.
  line = linesNamed("T1").front();
  EXPECT_EQ(line->lightMarker().size(), QSize(10, 10));
  EXPECT_EQ(line->lightMarker().pixelColor(5, 5), QColor(0, 0, 255)) << "a circle";
  EXPECT_EQ(line->lightMarker().pixelColor(0, 0).alpha(), 0);
  EXPECT_TRUE(line->pointLabelsVisible());
  EXPECT_EQ(line->pointLabelsFormat(), "@yPoint");
}

TEST_F(ChartViewTest, ASeriesWithoutPointsKeepsItsLegendEntry) {
  Chart chart = twoSeries();
  chart.series.push_back(series("vide", kBlue, {}));
  draw(chart);
  EXPECT_EQ(view.segmentCount(2), 0);
  EXPECT_EQ(visibleLegend(), (QStringList{"T1", QString::fromUtf8("Té"), "vide"}));
}

struct AxisCase {
  const char* name;
  Abscissa abscissa;
  const char* format;
  const char* label;  // of a series over the first minute of 01/07/2020
};

class ChartViewAxis : public ChartViewTest, public ::testing::WithParamInterface<AxisCase> {};

// The two points are one minute apart, so the ticks of a date axis repeat the same text, and the
// axis must show it as one category. Midnight in July makes a shift visible: a summer-time hour
// added or taken away would change "00:00" or even the day.
TEST_P(ChartViewAxis, ShowsTheAbscissaInItsFormatWithoutDaylightSaving) {
  ChartOptions options;
  options.abscissa = GetParam().abscissa;
  Chart chart;
  chart.series.push_back(
      series("T", kBlue, {{{kFirstJuly2020, 1}, {kFirstJuly2020 + 1.0 / 1440, 2}}}));
  draw(chart, options);
  EXPECT_EQ(view.dateFormat(), GetParam().format);
  // The chart may hold a horizontal axis that is hidden, so the test picks the one that shows.
  QAbstractAxis* shown = nullptr;
  for (QAbstractAxis* axis : view.chart()->axes(Qt::Horizontal))
    if (axis->isVisible()) shown = axis;
  ASSERT_NE(shown, nullptr);
  auto* dates = qobject_cast<QCategoryAxis*>(shown);
  if (*GetParam().format == '\0') {
    EXPECT_EQ(dates, nullptr) << "a value axis for the line index";
    return;
  }
  ASSERT_NE(dates, nullptr);
  EXPECT_EQ(dates->categoriesLabels(), QStringList{QString::fromUtf8(GetParam().label)})
      << "every label the same, once";
}

INSTANTIATE_TEST_SUITE_P(
    Charts, ChartViewAxis,
    ::testing::Values(AxisCase{"date_hour_minute", Abscissa::DateHourMinute, "dd-MM-yyyy hh:mm",
                               "01-07-2020 00:00"},
                      AxisCase{"date", Abscissa::Date, "dd-MM-yyyy", "01-07-2020"},
                      AxisCase{"hour_minute", Abscissa::HourMinute, "hh:mm", "00:00"},
                      AxisCase{"month_year", Abscissa::MonthYear, "MMM-yyyy", "juil.-2020"},
                      AxisCase{"line_index", Abscissa::LineIndex, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A range given with the chart is taken as it is. Without one the axis spans the data exactly,
// here 0 to 10, with no margin added.
TEST_F(ChartViewTest, TakesTheChartsVerticalRangeOrTheDatasOwn) {
  Chart chart = twoSeries();
  chart.range = VerticalRange{-10.1, 20.1};
  draw(chart);
  EXPECT_EQ(view.verticalRange(), (AxisRange{-10.1, 20.1}));

  draw(twoSeries());
  EXPECT_EQ(view.verticalRange(), (AxisRange{0, 10})) << "from the data";
  EXPECT_EQ(view.horizontalRange(), (AxisRange{kFirstJuly2020, hour(7)}));
}

TEST_F(ChartViewTest, GivesAFlatOrSinglePointChartARangeItCanShow) {
  Chart chart;
  chart.series.push_back(series("seul", kBlue, {{{kFirstJuly2020, 4}}}));
  draw(chart);
  EXPECT_EQ(view.segmentCount(0), 1);
  // A single value has no spread, so the axis opens by 1 on either side: 4 gives 3 to 5. The
  // abscissa is widened too, by an amount the test leaves open.
  EXPECT_EQ(view.verticalRange(), (AxisRange{3, 5}));
  EXPECT_LT(view.horizontalRange().minimum, kFirstJuly2020);
  EXPECT_GT(view.horizontalRange().maximum, kFirstJuly2020);
  // Zooming, panning and clicking a chart without series changes nothing.
  draw(Chart{});
  // Read after the empty chart is drawn, so they are its own ranges and not those of the single
  // point.
  const AxisRange x = view.horizontalRange(), y = view.verticalRange();
  drag(QPoint(100, 50), QPoint(300, 200), Qt::LeftButton);
  drag(QPoint(300, 200), QPoint(100, 50), Qt::RightButton);
  click(QPoint(150, 150), Qt::LeftButton);
  EXPECT_EQ(view.seriesCount(), 0);
  view.resetZoom();
  EXPECT_EQ(view.horizontalRange(), x);
  EXPECT_EQ(view.verticalRange(), y);
}

// Axes can be hidden in two ways, by the option or by having nothing to draw; the second call uses
// default options, so there the empty chart alone must hide them, and the legend too.
TEST_F(ChartViewTest, HidesTheAxesWhenAskedOrWhenNoSeriesIsDrawn) {
  ChartOptions options;
  options.showAxes = false;
  draw(twoSeries(), options);
  for (QAbstractAxis* axis : view.chart()->axes()) EXPECT_FALSE(axis->isVisible());

  draw(Chart{});
  EXPECT_EQ(view.seriesCount(), 0);
  for (QAbstractAxis* axis : view.chart()->axes()) EXPECT_FALSE(axis->isVisible());
  EXPECT_FALSE(view.chart()->legend()->isVisible());
  EXPECT_EQ(view.chart()->backgroundBrush().color(), QColor(Qt::white));
}

}  // namespace
}  // namespace varek::charts

namespace varek::charts {
namespace {

TEST_F(ChartViewTest, ZoomsToABandAndUndoesItByABandDrawnUpwardsOrADoubleClick) {
  draw(twoSeries());
  const AxisRange wholeX = view.horizontalRange(), wholeY = view.verticalRange();
  // Hour 1 at y = 8 is the upper left corner and hour 3 at y = 2 the lower right one, since pixels
  // count downwards while values count upwards.
  const QPoint from = positionOf({hour(1), 8});
  const QPoint to = positionOf({hour(3), 2});
  drag(from, to, Qt::LeftButton);
  // Seven hours over less than 800 pixels make a pixel worth about 0.01 hour, so the tolerance is
  // about one pixel.
  EXPECT_NEAR(view.horizontalRange().minimum, hour(1), 0.01 / 24);
  EXPECT_NEAR(view.horizontalRange().maximum, hour(3), 0.01 / 24);
  EXPECT_NEAR(view.verticalRange().minimum, 2, 0.1);
  EXPECT_NEAR(view.verticalRange().maximum, 8, 0.1);

  // The same corners in the opposite order. Only the direction matters, and the first ranges must
  // come back exactly, not merely closely.
  drag(to, from, Qt::LeftButton);
  EXPECT_EQ(view.horizontalRange(), wholeX) << "a band drawn upwards";
  EXPECT_EQ(view.verticalRange(), wholeY);

  // `from` and `to` still mark the same values because the view is back at its whole range; on a
  // zoomed chart these pixels would mean something else.
  drag(from, to, Qt::LeftButton);
  mouse(QEvent::MouseButtonDblClick, to, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(view.horizontalRange(), wholeX) << "a double click";
  EXPECT_EQ(view.verticalRange(), wholeY);
}

struct WheelCase {
  const char* name;
  bool forward;
  AxisRange after;
};

class ChartViewWheel : public ChartViewTest, public ::testing::WithParamInterface<WheelCase> {};

// A tenth of the span moves at each end: from 0 to 10 that is 1, giving 1 to 9 forward and -1 to
// 11 backward. Calling zoomVertically and turning the wheel must agree.
TEST_P(ChartViewWheel, MovesEachEndOfTheVerticalRangeByATenth) {
  Chart chart = twoSeries();
  chart.range = VerticalRange{0, 10};
  draw(chart);
  view.zoomVertically(GetParam().forward);
  EXPECT_NEAR(view.verticalRange().minimum, GetParam().after.minimum, 1e-9);
  EXPECT_NEAR(view.verticalRange().maximum, GetParam().after.maximum, 1e-9);

  // A view on its own takes the wheel itself.
  draw(chart);
  const QPoint at = positionOf({hour(2), 5});
  // 120 is one notch of a wheel in Qt's units of an eighth of a degree; a positive value turns it
  // forward, away from the user.
  QWheelEvent wheel(QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), QPoint(),
                    QPoint(0, GetParam().forward ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(view.viewport(), &wheel);
  EXPECT_NEAR(view.verticalRange().minimum, GetParam().after.minimum, 1e-9);
  EXPECT_NEAR(view.verticalRange().maximum, GetParam().after.maximum, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Charts, ChartViewWheel,
                         ::testing::Values(WheelCase{"forward_narrows", true, {1, 9}},
                                           WheelCase{"backward_widens", false, {-1, 11}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same wheel event as in the previous test, but with a parent set: the range must now stay at
// 0 to 10.
TEST_F(ChartViewTest, LeavesTheWheelToTheWindowItSitsIn) {
  QWidget window;
  window.resize(800, 300);
  view.setParent(&window);
  window.show();
  Chart chart = twoSeries();
  chart.range = VerticalRange{0, 10};
  draw(chart);
  const QPoint at = positionOf({hour(2), 5});
  QWheelEvent wheel(QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), QPoint(),
                    QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view.viewport(), &wheel);
  EXPECT_EQ(view.verticalRange(), (AxisRange{0, 10}));
  // A widget deletes its children when it is destroyed, and `view` is a member of the fixture, not
  // a heap object. It has to be detached before `window` goes out of scope, so a check that can
  // leave the test early must not be put above this line.
  view.setParent(nullptr);
}

TEST_F(ChartViewTest, PansBothWaysWithTheRightButton) {
  Chart chart = twoSeries();
  chart.range = VerticalRange{0, 10};
  draw(chart);
  // Dragging from hour 4 to hour 3 and from 4 up to 6 pulls the picture left and up. The axes go
  // the other way: hours 0 to 7 become 1 to 8, and 0 to 10 becomes -2 to 8.
  const QPoint from = positionOf({hour(4), 4});
  const QPoint to = positionOf({hour(3), 6});
  drag(from, to, Qt::RightButton);
  // The point under the pointer followed it: the ranges moved by one hour and by -2.
  EXPECT_NEAR(view.horizontalRange().minimum, hour(1), 0.02 / 24);
  EXPECT_NEAR(view.horizontalRange().maximum, hour(8), 0.02 / 24);
  EXPECT_NEAR(view.verticalRange().minimum, -2, 0.1);
  EXPECT_NEAR(view.verticalRange().maximum, 8, 0.1);
}

TEST_F(ChartViewTest, TellsThePointClickedAndHidesItsInformationOnARightClickOrFarAway) {
  draw(twoSeries());
  std::vector<std::pair<std::string, Point>> told;
  view.pointClicked = [&](const Series& series, const Point& point, QPoint) {
    told.emplace_back(series.title, point);
  };
  int hidden = 0;
  view.pointInformationHidden = [&] { ++hidden; };
  // Two pixels beside the point, so the click must find the nearest point and report the exact
  // data values, not those under the pointer.
  const QPoint onPoint = positionOf({hour(1), 10}) + QPoint(2, -1);
  click(onPoint, Qt::LeftButton);
  using Told = std::vector<std::pair<std::string, Point>>;
  EXPECT_EQ(told, (Told{{"T\xE9", {hour(1), 10}}}));
  // The information stays for a move of 15 pixels both ways from the click and goes for one of 25
  // pixels downwards. The count must then be 1, one call for one hiding.
  mouse(QEvent::MouseMove, onPoint + QPoint(15, 15), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(hidden, 0) << "still near the click";
  mouse(QEvent::MouseMove, onPoint + QPoint(0, 25), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(hidden, 1);

  click(positionOf({hour(5), 5}), Qt::LeftButton);
  EXPECT_EQ(told.back(), (Told::value_type{"T1", {hour(5), 5}}));
  click(positionOf({hour(5), 5}), Qt::RightButton);
  EXPECT_EQ(hidden, 2) << "a right click";

  // Neither series has a point at hour 6, and the others are too far from the click, so nothing is
  // told.
  click(positionOf({hour(6), 9}), Qt::LeftButton);
  EXPECT_EQ(told.size(), 2u) << "no point there";
}

TEST_F(ChartViewTest, DrawsTheSeriesInDepthIn3DAndBackFlat) {
  draw(twoSeries());
  ThreeDLook look;
  look.on = true;
  look.width = 30;
  // Changes the look of the chart already drawn, without passing the data again; the segments and
  // legend entries must stay the same.
  view.setThreeDLook(look);
  settle();
  EXPECT_EQ(ribbons().size(), 4u) << "a ribbon per segment";
  EXPECT_EQ(view.segmentCount(0), 3);
  EXPECT_EQ(visibleLegend(), (QStringList{"T1", QString::fromUtf8("Té")})) << "in series order";
  QLineSeries* back = linesNamed(QString::fromUtf8("Té")).front();
  EXPECT_TRUE(back->lightMarker().isNull()) << "no markers in 3D";
  // A copy of the point and not a reference, so it can still be compared after the look changes.
  const QPointF first = back->points().front();
  EXPECT_GT(first.x(), kFirstJuly2020) << "the second series moved back, to the right";
  EXPECT_GT(first.y(), 0) << "and up";
  EXPECT_EQ(linesNamed("T1").front()->points().front(), QPointF(kFirstJuly2020, 1))
      << "the first series in front";

  look.width = 60;
  view.setThreeDLook(look);
  EXPECT_GT(linesNamed(QString::fromUtf8("Té")).front()->points().front().x(), first.x())
      << "a wider depth";
  // The first point of this series has y = 0, so a height of 0 below means that the depth now adds
  // nothing upwards, only to the left.
  look.orthogonal = false;
  look.rotation = 180;
  look.elevation = 270;
  view.setThreeDLook(look);
  EXPECT_LT(linesNamed(QString::fromUtf8("Té")).front()->points().front().x(), kFirstJuly2020)
      << "turned: the depth goes left";
  EXPECT_NEAR(linesNamed(QString::fromUtf8("Té")).front()->points().front().y(), 0, 1e-9);

  const AxisRange unzoomed = view.horizontalRange();
  // Zoom works through the ranges: at 50 % they span twice as much, so the same data takes half
  // the room.
  look.zoom = 50;
  view.setThreeDLook(look);
  EXPECT_NEAR(view.horizontalRange().maximum - view.horizontalRange().minimum,
              2 * (unzoomed.maximum - unzoomed.minimum), 1e-9)
      << "a 50 % zoom halves the plot";

  // Turning 3D off must bring back both the true coordinates, without the depth added, and the
  // markers.
  look.on = false;
  view.setThreeDLook(look);
  EXPECT_TRUE(ribbons().empty());
  EXPECT_EQ(linesNamed(QString::fromUtf8("Té")).front()->points().front(),
            QPointF(kFirstJuly2020, 0));
  EXPECT_FALSE(linesNamed(QString::fromUtf8("Té")).front()->lightMarker().isNull());
}

// Pixels that are not white: something is drawn.
int inkedPixels(const QImage& image) {
  int inked = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++inked;
  return inked;
}

TEST_F(ChartViewTest, GivesAPictureOfTheChartAndSavesItAsPngOrSvg) {
  draw(twoSeries());
  const QPixmap picture = view.picture();
  EXPECT_EQ(picture.size(), view.size());
  EXPECT_GT(inkedPixels(picture.toImage()), 1000);

  test::TempHome home;
  const QString png = QString::fromStdString((home.path() / "graphe.png").string());
  const QString svg = QString::fromStdString((home.path() / "graphe.svg").string());
  ASSERT_TRUE(view.saveImage(png));
  const QImage saved(png, "PNG");
  EXPECT_EQ(saved.size(), view.size());
  EXPECT_GT(inkedPixels(saved), 1000);
  // The ending of the file name picks the format, so the same call writes a PNG or an SVG.
  ASSERT_TRUE(view.saveImage(svg));
  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  QImage rendered(view.size(), QImage::Format_RGB32);
  // A new QImage has undefined contents. Filled with white, it has ink only where the SVG itself
  // paints.
  rendered.fill(Qt::white);
  QPainter painter(&rendered);
  renderer.render(&painter);
  // The painter must let go of the image before its pixels are read.
  painter.end();
  EXPECT_GT(inkedPixels(rendered), 1000);
  QFile written(svg);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // The markers on screen are pictures and would be embedded as such in the SVG. They are drawn as
  // circles for the file only, and the view must have its own back afterwards.
  EXPECT_FALSE(written.readAll().contains("<image")) << "the markers drawn as circles";
  EXPECT_FALSE(linesNamed("T1").front()->lightMarker().isNull()) << "and back as pictures";

  // The folder does not exist, so neither format can be written, and both must report it by
  // returning false.
  const QString nowhere = QString::fromStdString((home.path() / "absent" / "g.png").string());
  EXPECT_FALSE(view.saveImage(nowhere));
  EXPECT_FALSE(view.saveImage(QString(nowhere).replace(".png", ".svg")));
}

TEST_F(ChartViewTest, PaintsAChartWithoutSeriesWhite) {
  draw(Chart{});
  EXPECT_EQ(inkedPixels(view.picture().toImage()), 0);
}

// A long series on the line index: a slow wave with one sharp peak.
constexpr int kLongSeries = 100000;
// Far higher than the wave, which stays between -1 and 1, and only one point wide, so a thinning
// that skipped points by count would most likely lose it.
constexpr int kPeakAt = 54321;

Chart longSeries() {
  std::vector<Point> points;
  for (int i = 0; i < kLongSeries; ++i)
    points.push_back({static_cast<double>(i), i == kPeakAt ? 1000 : std::sin(i / 500.0)});
  Chart chart;
  chart.series.push_back(series("long", kBlue, {std::move(points)}));
  return chart;
}

// The first Qt line that has points, which is enough for a chart of one series in one segment.
QList<QPointF> drawnPoints(ChartView& view) {
  for (QAbstractSeries* each : view.chart()->series())
    if (auto* line = qobject_cast<QLineSeries*>(each); line && line->count() > 0)
      return line->points();
  return {};
}

TEST_F(ChartViewTest, DrawsALongSeriesWithAFewPointsPerPixelColumnAndEveryPointZoomedIn) {
  ChartOptions options;
  options.abscissa = Abscissa::LineIndex;
  draw(longSeries(), options);
  const int whole = view.drawnPointCount(0);
  // Four points per pixel column and the two outer ones. The plot is narrower than the view, so
  // the view's width gives an upper bound.
  EXPECT_LE(whole, 4 * view.width() + 2);
  const QList<QPointF> drawn = drawnPoints(view);
  EXPECT_TRUE(drawn.contains(QPointF(kPeakAt, 1000))) << "the peak kept";
  EXPECT_EQ(drawn.front(), QPointF(0, 0));
  EXPECT_EQ(drawn.back().x(), kLongSeries - 1);

  view.resize(200, 300);
  settle();
  EXPECT_LE(view.drawnPointCount(0), 4 * 200 + 2) << "drawn again for the new width";
  // Back to the first width, or the count at the end could not equal `whole`.
  view.resize(800, 300);
  settle();

  // Zoomed in through the chart, to about a hundred lines around the peak.
  const QRectF plot = view.chart()->plotArea();
  // Pixels per line index, less than 0.01 here: a hundred lines fill under one pixel, too narrow
  // for a band drawn with the mouse. The test therefore zooms through the chart, and the view has
  // to notice the new range by itself.
  const double perLine = plot.width() / (kLongSeries - 1);
  view.chart()->zoomIn(
      QRectF(plot.left() + (kPeakAt - 50) * perLine, plot.top(), 100 * perLine, plot.height()));
  const AxisRange shown = view.horizontalRange();
  ASSERT_LT(shown.maximum - shown.minimum, 200);
  const QList<QPointF> close = drawnPoints(view);
  for (int i = static_cast<int>(std::ceil(shown.minimum)); i <= shown.maximum; ++i)
    EXPECT_TRUE(close.contains(QPointF(i, i == kPeakAt ? 1000 : std::sin(i / 500.0))))
        << "line " << i;
  // A span of s holds at most s + 1 whole line numbers; with the two outer points that makes s +
  // 3.
  EXPECT_LE(close.size(), shown.maximum - shown.minimum + 3) << "and the two outer points";

  // Dragged along by the right button: the points follow.
  drag(QPoint(400, 150), QPoint(200, 150), Qt::RightButton);
  const AxisRange panned = view.horizontalRange();
  EXPECT_GT(panned.minimum, shown.minimum);
  // The first line beyond the right edge, an outer point: it must be drawn for the curve to reach
  // the edge after the move.
  EXPECT_TRUE(drawnPoints(view).contains(
      QPointF(std::ceil(panned.maximum), std::sin(std::ceil(panned.maximum) / 500.0))));

  view.resetZoom();
  EXPECT_EQ(view.drawnPointCount(0), whole);
}

TEST_F(ChartViewTest, DrawsTheRibbonOfALongSeriesWithAFewPointsPerPixelColumn) {
  ChartOptions options;
  options.abscissa = Abscissa::LineIndex;
  options.threeD = true;
  Chart chart = longSeries();
  // The hex escape ends at the "r", which is no hex digit; a letter from a to f there would be
  // read as part of it.
  chart.series.push_back(series("derri\xE8re", kOrange, {{{0, 0}, {kLongSeries - 1.0, 0}}}));
  draw(std::move(chart), options);
  const std::vector<QAreaSeries*> found = ribbons();
  ASSERT_EQ(found.size(), 2u);
  // "long" is the first series of the chart yet its area is added last: the ribbons are drawn from
  // back to front.
  QAreaSeries* front = found.back();  // drawn last, in front
  ASSERT_EQ(front->name(), "long");
  const QList<QPointF> upper = front->upperSeries()->points();
  EXPECT_LE(upper.size(), 2 * view.width() + 4);
  EXPECT_LE(front->lowerSeries()->count(), 2 * view.width() + 4);
  const auto top = std::max_element(upper.begin(), upper.end(),
                                    [](QPointF a, QPointF b) { return a.y() < b.y(); });
  EXPECT_GE(top->y(), 1000) << "the peak, pushed back, tops the ribbon";
  EXPECT_EQ(upper.front(), QPointF(0, 0)) << "the ribbon starts with the line";
}

// Points on the line index 0, 1, ..., count - 1, and a second series of
// `more` points when asked.
Chart evenPoints(int count, int more = 0) {
  auto points = [](int n, double level) {
    std::vector<Point> made;
    for (int i = 0; i < n; ++i) made.push_back({static_cast<double>(i), level + std::sin(i / 3.0)});
    return made;
  };
  Chart chart;
  // The wave keeps neighbouring points at different heights, and the second series runs five
  // higher.
  chart.series.push_back(series("pair", kBlue, {points(count, 0)}));
  if (more > 0) chart.series.push_back(series("autre", kOrange, {points(more, 5)}));
  return chart;
}

struct LabelCase {
  const char* name;
  int points, more;  // of the two series
  bool threeD;
  bool labelled;
};

// Shows a failing row by its name; GoogleTest would otherwise print the bytes of the struct.
void PrintTo(const LabelCase& row, std::ostream* out) {
  *out << row.name;
}

class ChartViewLabels : public ChartViewTest, public ::testing::WithParamInterface<LabelCase> {};

// The view is 800 pixels wide: room for the values of 20 points.
TEST_P(ChartViewLabels, WritesTheValuesWhileTheChartHasAtMostOnePointPer40Pixels) {
  const LabelCase& row = GetParam();
  ChartOptions options;
  options.abscissa = Abscissa::LineIndex;
  options.valueLabels = true;
  options.threeD = row.threeD;
  // 800 / 40 = 20 points are allowed over both series together: ten and ten are labelled, ten and
  // eleven are not, and then neither series is.
  draw(evenPoints(row.points, row.more), options);
  const std::vector<QLineSeries*> lines = linesNamed("pair");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines.front()->pointLabelsVisible(), row.labelled);
  if (row.more > 0) {
    EXPECT_EQ(linesNamed("autre").front()->pointLabelsVisible(), row.labelled);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Charts, ChartViewLabels,
    ::testing::Values(LabelCase{"twenty_points", 20, 0, false, true},
                      LabelCase{"twenty_one_points", 21, 0, false, false},
                      LabelCase{"ten_and_ten_in_two_series", 10, 10, false, true},
                      LabelCase{"ten_and_eleven_in_two_series", 10, 11, false, false},
                      LabelCase{"twenty_points_in_3d", 20, 0, true, true},
                      LabelCase{"twenty_one_points_in_3d", 21, 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChartViewTest, WritesTheValuesOfALongSeriesOnlyOnceZoomedIn) {
  ChartOptions options;
  options.abscissa = Abscissa::LineIndex;
  options.valueLabels = true;
  Chart chart = longSeries();
  chart.series.push_back(series("court", kOrange, {{{kPeakAt - 2.0, 1}, {kPeakAt + 2.0, 2}}}));
  draw(std::move(chart), options);
  auto labelled = [&](const QString& name) {
    const std::vector<QLineSeries*> lines = linesNamed(name);
    // False as well when no line has the name, which keeps front() from being called on an empty
    // list.
    return !lines.empty() && lines.front()->pointLabelsVisible();
  };
  EXPECT_FALSE(labelled("long"));
  EXPECT_FALSE(labelled("court")) << "a short series beside it: the chart's points count";

  const QRectF plot = view.chart()->plotArea();
  const double perLine = plot.width() / (kLongSeries - 1);
  // Seven lines on each side of the peak, about 15 points; with the two of "court" that makes 17,
  // within the 20 allowed.
  view.chart()->zoomIn(
      QRectF(plot.left() + (kPeakAt - 7) * perLine, plot.top(), 14 * perLine, plot.height()));
  ASSERT_LT(view.horizontalRange().maximum - view.horizontalRange().minimum, 20);
  EXPECT_TRUE(labelled("long")) << "about fifteen points shown";
  EXPECT_TRUE(labelled("court")) << "and two";

  view.resetZoom();
  EXPECT_FALSE(labelled("long"));
  options.valueLabels = false;
  // Three points would have room for their values, so only the option can keep them away here.
  view.draw(evenPoints(3), options, {});
  EXPECT_FALSE(labelled("pair")) << "values not asked";
}

}  // namespace
}  // namespace varek::charts
