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
#include <QValueAxis>
#include <QWheelEvent>
#include <filesystem>

#include "support/fake_ports.h"
#include "support/qt_application.h"

namespace varek::charts {

void PrintTo(const AxisRange& range, std::ostream* out) {
  *out << "[" << range.minimum << ", " << range.maximum << "]";
}

namespace {

constexpr toolkit::Colour kBlue = 0x0000FF;
constexpr toolkit::Colour kOrange = 0xFF8040;
// 01/07/2020 00:00, in summer time where the tests run.
constexpr double kFirstJuly2020 = 44013;

// A run of points one hour apart from `start`, y from `values`.
std::vector<Point> hourly(double start, std::initializer_list<double> values) {
  std::vector<Point> points;
  for (double value : values)
    points.push_back({start + static_cast<double>(points.size()) / 24, value});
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
  Chart chart;
  chart.series.push_back(
      series("T1", kBlue,
             {hourly(kFirstJuly2020, {1, 2, 3}), hourly(kFirstJuly2020 + 4.0 / 24, {4, 5}),
              hourly(kFirstJuly2020 + 7.0 / 24, {6})}));
  chart.series.push_back(series("T\xE9", kOrange, {hourly(kFirstJuly2020, {0, 10, 5, 7, 2})}));
  return chart;
}

// Built before the view: a widget needs the application.
struct WithApplication {
  WithApplication() { test::ensureQApplication(); }
};

class ChartViewTest : public ::testing::Test, private WithApplication {
 protected:
  ChartViewTest() {
    view.resize(800, 300);
    view.show();
  }
  void draw(Chart chart, ChartOptions options = {}, ThreeDLook look = {}) {
    view.draw(std::move(chart), options, look);
    settle();
  }
  // Lets the chart lay itself out, so that the plot area is known.
  void settle() {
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
  std::vector<QAreaSeries*> ribbons() {
    std::vector<QAreaSeries*> found;
    for (QAbstractSeries* each : view.chart()->series())
      if (auto* area = qobject_cast<QAreaSeries*>(each)) found.push_back(area);
    return found;
  }
  QStringList visibleLegend() {
    QStringList names;
    for (QLegendMarker* marker : view.chart()->legend()->markers())
      if (marker->isVisible()) names << marker->label();
    return names;
  }
  // Where a value is drawn, in the view's coordinates.
  QPoint positionOf(QPointF value) {
    QAbstractSeries* any = view.chart()->series().front();
    const QPointF inChart = view.chart()->mapToPosition(value, any);
    return view.mapFromScene(view.chart()->mapToScene(inChart));
  }
  void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
  }
  void drag(QPoint from, QPoint to, Qt::MouseButton button) {
    mouse(QEvent::MouseButtonPress, from, button, button);
    mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
    mouse(QEvent::MouseMove, to, Qt::NoButton, button);
    mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
  }
  void click(QPoint at, Qt::MouseButton button) { drag(at, at, button); }

  ChartView view;
};

TEST_F(ChartViewTest, DrawsEachSegmentAsALineOfTheSeriesColourWithOneLegendEntry) {
  draw(twoSeries());
  ASSERT_EQ(view.seriesCount(), 2);
  EXPECT_EQ(view.segmentCount(0), 3);
  EXPECT_EQ(view.segmentCount(1), 1);
  const std::vector<QLineSeries*> first = linesNamed("T1");
  ASSERT_EQ(first.size(), 3u);
  for (QLineSeries* line : first) EXPECT_EQ(line->color(), QColor(0, 0, 255));
  EXPECT_EQ(first[1]->points(),
            (QList<QPointF>{{kFirstJuly2020 + 4.0 / 24, 4}, {kFirstJuly2020 + 5.0 / 24, 5}}));
  ASSERT_EQ(linesNamed(QString::fromUtf8("Té")).size(), 1u) << "the title read as Windows-1252";
  EXPECT_EQ(linesNamed(QString::fromUtf8("Té")).front()->color(), QColor(255, 128, 64));
  EXPECT_EQ(visibleLegend(), (QStringList{"T1", QString::fromUtf8("Té")}));
  EXPECT_TRUE(view.chart()->legend()->isVisible());
}

TEST_F(ChartViewTest, MarksThePointsAtTheirSizeAndLabelsTheirValuesWhenAsked) {
  ChartOptions options;
  options.pointSize = 1;
  draw(twoSeries(), options);
  QLineSeries* line = linesNamed("T1").front();
  EXPECT_TRUE(line->pointsVisible());
  EXPECT_EQ(line->markerSize(), 2) << "a small dot";
  EXPECT_FALSE(line->pointLabelsVisible());

  options.pointSize = 5;
  options.valueLabels = true;
  draw(twoSeries(), options);
  line = linesNamed("T1").front();
  EXPECT_EQ(line->markerSize(), 10);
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
  const char* firstLabel;  // of the series starting 01/07/2020 00:00
};

class ChartViewAxis : public ChartViewTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(ChartViewAxis, ShowsTheAbscissaInItsFormatWithoutDaylightSaving) {
  ChartOptions options;
  options.abscissa = GetParam().abscissa;
  draw(twoSeries(), options);
  EXPECT_EQ(view.dateFormat(), GetParam().format);
  auto* dates = qobject_cast<QCategoryAxis*>(view.chart()->axes(Qt::Horizontal).front());
  if (*GetParam().format == '\0') {
    EXPECT_EQ(dates, nullptr) << "a value axis for the line index";
    return;
  }
  ASSERT_NE(dates, nullptr);
  ASSERT_FALSE(dates->categoriesLabels().isEmpty());
  EXPECT_EQ(dates->categoriesLabels().front(), QString::fromUtf8(GetParam().firstLabel));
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

TEST_F(ChartViewTest, TakesTheChartsVerticalRangeOrTheDatasOwn) {
  Chart chart = twoSeries();
  chart.range = VerticalRange{-10.1, 20.1};
  draw(chart);
  EXPECT_EQ(view.verticalRange(), (AxisRange{-10.1, 20.1}));

  draw(twoSeries());
  EXPECT_EQ(view.verticalRange(), (AxisRange{0, 10})) << "from the data";
  EXPECT_EQ(view.horizontalRange(), (AxisRange{kFirstJuly2020, kFirstJuly2020 + 7.0 / 24}));
}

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
