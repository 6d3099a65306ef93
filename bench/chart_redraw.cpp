// How long the charts take to redraw a long result: a chart of four series
// over 1 000 000 grid lines at a 15-minute step (noise on slow waves, a
// few spikes, a few gaps, so each series has several segments), drawn by
// charts::ChartView offscreen at the size of one of the five stacked
// charts. Three redraws are timed, each until the chart is rendered
// (the pending events served, then grab()):
//
//   1. draw(): the series given to the view;
//   2. a zoom into the middle tenth of the abscissa: a rubber band dragged
//      with the left button over the plot's whole height;
//   3. resetZoom(): back to the whole series.
//
// Each is timed R times (default 5); the median of each is printed, in ms,
// and beside them the decimation alone (every segment over the whole
// abscissa, on WIDTH columns), the part of a redraw that is not Qt's.
// The same three redraws are then timed in 3D, in the light palette: as
// the five stacked charts draw it (a thin straight depth) and as the single
// chart does with the track bars at their defaults; and flat with "toutes
// valeurs en XY" ticked.
//
//   chart_redraw [LINES] [R] [WIDTH] [HEIGHT] [POINT_SIZE] [IMAGE]
//
// The point size is 1 by default, the size the window sets at opening over
// 10 000 grid lines. With IMAGE, the whole chart and the zoomed one are
// saved as IMAGE-entier.png and IMAGE-zoom.png, to look at, and in 3D as
// IMAGE-3d-entier.png, IMAGE-3d-zoom.png (five charts' depth) and
// IMAGE-3d-seul.png (the single chart's), and with values as
// IMAGE-valeurs.png and IMAGE-valeurs-zoom.png.

#include <QApplication>
#include <QChart>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "charts/chart_series.h"
#include "charts/decimation.h"
#include "charts/view/chart_view.h"

namespace {

using namespace varek;

constexpr double kStepInDays = 15.0 / 1440.0;
constexpr double kFirstStamp = 36526;  // 01/01/2000 00:00:00

// One result column of `lines` grid lines: a daily and a yearly wave, noise,
// a spike every so often, and `gaps` gaps of a few hundred lines.
charts::Series MakeSeries(int index, int lines, int gaps, std::mt19937& random) {
  std::normal_distribution<double> noise(0, 0.3 + index * 0.2);
  std::uniform_int_distribution<int> gapAt(0, lines - 1), gapLength(1, 500);
  std::vector<bool> missing(lines, false);
  for (int g = 0; g < gaps; ++g) {
    const int from = gapAt(random), length = gapLength(random);
    std::fill(missing.begin() + from, missing.begin() + std::min(lines, from + length), true);
  }
  charts::Series series;
  series.title = "colonne " + std::to_string(index + 1);
  series.colour = charts::SeriesColour(index, false);
  series.item = index;
  series.segments.emplace_back();
  for (int line = 0; line < lines; ++line) {
    if (missing[line]) {
      if (!series.segments.back().empty()) series.segments.emplace_back();
      continue;
    }
    const double x = kFirstStamp + line * kStepInDays;
    const double day = 2 * std::numbers::pi * x, year = day / 365.25;
    double y = 10 * index + 5 * std::sin(day) + 8 * std::sin(year) + noise(random);
    if (line % 49'999 == 17 * index) y += (line / 49'999 % 2 ? 40 : -40);
    series.segments.back().push_back({x, y});
  }
  if (series.segments.back().empty()) series.segments.pop_back();
  return series;
}

// Four series; in the light palette for 3D, as the window gives them.
charts::Chart MakeChart(int lines, bool light = false) {
  std::mt19937 random(2026);
  charts::Chart chart;
  for (int index = 0; index < 4; ++index) {
    chart.series.push_back(MakeSeries(index, lines, 5, random));
    chart.series.back().colour = charts::SeriesColour(index, light);
  }
  double lowest = INFINITY, highest = -INFINITY;
  for (const charts::Series& series : chart.series)
    for (const auto& segment : series.segments)
      for (const charts::Point& point : segment) {
        lowest = std::min(lowest, point.y);
        highest = std::max(highest, point.y);
      }
  const double range = highest - lowest;
  chart.range = charts::VerticalRange{lowest - range - 0.1, highest + range + 0.1};
  return chart;
}

// A left-button drag on the view, as the user draws a rubber band.
void Drag(charts::ChartView& view, QPointF from, QPointF to) {
  QWidget* target = view.viewport();
  auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton);
  send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
  send(QEvent::MouseMove, to, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// The plot area in the view's coordinates.
QRectF PlotArea(charts::ChartView& view) {
  QChart* chart = view.chart();
  return view.mapFromScene(chart->mapToScene(chart->plotArea())).boundingRect();
}

// A redraw's times in ms, run after run: the call, the events it left
// pending (the layout), the rendering.
struct Redraw {
  std::vector<double> call, events, render, total;
  void time(charts::ChartView& view, const std::function<void()>& redraw) {
    QElapsedTimer clock;
    clock.start();
    redraw();
    const qint64 called = clock.nsecsElapsed();
    QApplication::processEvents();
    const qint64 served = clock.nsecsElapsed();
    const QPixmap picture = view.grab();
    const qint64 rendered = clock.nsecsElapsed();
    if (picture.isNull()) std::fprintf(stderr, "image vide\n");
    call.push_back(called / 1e6);
    events.push_back((served - called) / 1e6);
    render.push_back((rendered - served) / 1e6);
    total.push_back(rendered / 1e6);
  }
};

// The decimation of every segment over the whole abscissa, in ms.
double TimedDecimation(const charts::Chart& chart, int columns) {
  const auto& first = chart.series.front().segments;
  const double xMinimum = first.front().front().x, xMaximum = first.back().back().x;
  QElapsedTimer clock;
  clock.start();
  std::size_t kept = 0;
  for (const charts::Series& series : chart.series)
    for (const auto& segment : series.segments)
      kept += charts::DecimateSegment(segment, xMinimum, xMaximum, columns).size();
  const double ms = clock.nsecsElapsed() / 1e6;
  if (kept == 0) std::fprintf(stderr, "aucun point gardé\n");
  return ms;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Print(const char* what, const std::vector<double>& ms) {
  std::printf("%-34s", what);
  for (double value : ms) std::printf(" %7.1f", value);
  std::printf("   médiane %7.1f ms\n", Median(ms));
}

void Print(const char* what, const Redraw& redraw) {
  Print(what, redraw.total);
  std::printf("%-34s appel %.1f, événements %.1f, rendu %.1f ms (médianes)\n", "",
              Median(redraw.call), Median(redraw.events), Median(redraw.render));
}

int Argument(int argc, char* argv[], int index, int fallback) {
  return argc > index ? std::atoi(argv[index]) : fallback;
}

// The three redraws of one chart, R times each.
struct Redraws {
  Redraw drawn, zoomed, reset;
  std::vector<double> worst() const {
    return {Median(drawn.total), Median(zoomed.total), Median(reset.total)};
  }
};

void ZoomToTheMiddleTenth(charts::ChartView& view) {
  const QRectF plot = PlotArea(view);
  Drag(view, {plot.left() + plot.width() * 0.45, plot.top() + 1},
       {plot.left() + plot.width() * 0.55, plot.bottom() - 1});
}

Redraws TimeRedraws(charts::ChartView& view, const charts::Chart& chart,
                    const charts::ChartOptions& options, const charts::ThreeDLook& look, int runs,
                    std::vector<double>* decimated = nullptr) {
  Redraws redraws;
  for (int run = 0; run < runs; ++run) {
    if (decimated) decimated->push_back(TimedDecimation(chart, view.width()));
    charts::Chart copy = chart;  // the view keeps what it is given
    redraws.drawn.time(view, [&] { view.draw(std::move(copy), options, look); });
    redraws.zoomed.time(view, [&] { ZoomToTheMiddleTenth(view); });
    redraws.reset.time(view, [&] { view.resetZoom(); });
  }
  return redraws;
}

// The whole chart saved as IMAGE + `whole`, then zoomed as IMAGE + `zoomed`.
void Save(charts::ChartView& view, const QString& image, const char* whole, const char* zoomed) {
  view.resetZoom();
  QApplication::processEvents();
  view.grab().save(image + whole);
  if (!zoomed) return;
  ZoomToTheMiddleTenth(view);
  QApplication::processEvents();
  view.grab().save(image + zoomed);
}

void PrintMore(const char* title, const Redraws& redraws) {
  std::printf("%s (ms) :\n", title);
  Print("draw() et rendu", redraws.drawn);
  Print("zoom sur le dixième du milieu", redraws.zoomed);
  Print("resetZoom() et rendu", redraws.reset);
  const std::vector<double> worst = redraws.worst();
  std::printf("pire médiane : %.1f ms\n", *std::max_element(worst.begin(), worst.end()));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const int lines = Argument(argc, argv, 1, 1'000'000);
  const int runs = std::max(1, Argument(argc, argv, 2, 5));
  const int width = Argument(argc, argv, 3, 1200), height = Argument(argc, argv, 4, 250);
  const QString image = argc > 6 ? QString::fromLocal8Bit(argv[6]) : QString();

  charts::ChartOptions options;
  options.pointSize = std::clamp(Argument(argc, argv, 5, 1), 1, 10);
  const charts::Chart chart = MakeChart(lines);
  std::size_t segments = 0;
  for (const charts::Series& series : chart.series) segments += series.segments.size();
  std::printf("graphique : %d lignes, %zu séries, %zu segments, %d x %d pixels, points de %d\n",
              lines, chart.series.size(), segments, width, height, options.pointSize);

  const charts::ThreeDLook look;
  charts::ChartView view;
  view.resize(width, height);
  view.show();
  QApplication::processEvents();

  std::vector<double> decimated;
  const Redraws flat = TimeRedraws(view, chart, options, look, runs, &decimated);
  if (!image.isEmpty()) Save(view, image, "-entier.png", "-zoom.png");
  std::printf("passes (ms) :\n");
  Print("draw() et rendu", flat.drawn);
  Print("zoom sur le dixième du milieu", flat.zoomed);
  Print("resetZoom() et rendu", flat.reset);
  Print("dont décimation seule (tout)", decimated);
  const std::vector<double> worst = flat.worst();
  std::printf("pire médiane : %.1f ms (cible : moins de 100 ms par rendu)\n",
              *std::max_element(worst.begin(), worst.end()));

  // 3D as the five charts draw it, then as the single chart with the track
  // bars' defaults (width 30 %, rotation 360, zoom 90 %, elevation 360).
  const charts::Chart light = MakeChart(lines, true);
  charts::ChartOptions threeD = options;
  threeD.threeD = true;
  charts::ThreeDLook five;
  five.on = true;
  PrintMore("en 3D, cinq graphiques", TimeRedraws(view, light, threeD, five, runs));
  if (!image.isEmpty()) Save(view, image, "-3d-entier.png", "-3d-zoom.png");
  charts::ThreeDLook single = five;
  single.orthogonal = false;
  single.width = 30;
  single.zoom = 90;
  PrintMore("en 3D, graphique seul", TimeRedraws(view, light, threeD, single, runs));
  if (!image.isEmpty()) Save(view, image, "-3d-seul.png", nullptr);

  charts::ChartOptions labelled = options;
  labelled.valueLabels = true;
  PrintMore("toutes valeurs en XY", TimeRedraws(view, chart, labelled, look, runs));
  if (!image.isEmpty()) Save(view, image, "-valeurs.png", "-valeurs-zoom.png");
  return 0;
}
