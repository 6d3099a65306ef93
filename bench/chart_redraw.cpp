// How long the charts take to redraw a long result: a chart of four series
// over 1 000 000 grid lines at a 15-minute step (noise on slow waves, a
// few spikes, a few gaps, so each series has several segments), drawn by
// charts::ChartView offscreen at the size of one of the five stacked
// charts. Three redraws are timed, each until the chart is rendered
// (the pending events served, then grab()):
//
//   1. draw(): the series given to the view;
//   2. a zoom into the middle tenth of the abscissa (the rubber band's
//      zoom, over the whole height);
//   3. resetZoom(): back to the whole series.
//
// Each is timed R times (default 5); the median of each is printed, in ms,
// and beside them the decimation alone (every segment over the whole
// abscissa, on WIDTH columns), the part of a redraw that is not Qt's.
//
//   chart_redraw [LINES] [R] [WIDTH] [HEIGHT]

#include <QApplication>
#include <QChart>
#include <QElapsedTimer>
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

charts::Chart MakeChart(int lines) {
  std::mt19937 random(2026);
  charts::Chart chart;
  for (int index = 0; index < 4; ++index)
    chart.series.push_back(MakeSeries(index, lines, 5, random));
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

// The redraw's time in ms, until the chart is rendered.
double Timed(charts::ChartView& view, const std::function<void()>& redraw) {
  QElapsedTimer clock;
  clock.start();
  redraw();
  QApplication::processEvents();
  const QPixmap picture = view.grab();
  const double ms = clock.nsecsElapsed() / 1e6;
  if (picture.isNull()) std::fprintf(stderr, "image vide\n");
  return ms;
}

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

int Argument(int argc, char* argv[], int index, int fallback) {
  return argc > index ? std::atoi(argv[index]) : fallback;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const int lines = Argument(argc, argv, 1, 1'000'000);
  const int runs = std::max(1, Argument(argc, argv, 2, 5));
  const int width = Argument(argc, argv, 3, 1200), height = Argument(argc, argv, 4, 250);

  const charts::Chart chart = MakeChart(lines);
  std::size_t segments = 0;
  for (const charts::Series& series : chart.series) segments += series.segments.size();
  std::printf("graphique : %d lignes, %zu séries, %zu segments, %d x %d pixels\n", lines,
              chart.series.size(), segments, width, height);

  charts::ChartOptions options;
  options.pointSize = 1;  // as at opening, over 10 000 grid lines
  const charts::ThreeDLook look;
  charts::ChartView view;
  view.resize(width, height);
  view.show();
  QApplication::processEvents();

  std::vector<double> drawn, zoomed, reset, decimated;
  for (int run = 0; run < runs; ++run) {
    decimated.push_back(TimedDecimation(chart, width));
    drawn.push_back(Timed(view, [&] { view.draw(chart, options, look); }));
    zoomed.push_back(Timed(view, [&] {
      const QRectF plot = view.chart()->plotArea();
      view.chart()->zoomIn(
          QRectF(plot.left() + plot.width() * 0.45, plot.top(), plot.width() * 0.1, plot.height()));
    }));
    reset.push_back(Timed(view, [&] { view.resetZoom(); }));
  }
  std::printf("passes (ms) :\n");
  Print("draw() et rendu", drawn);
  Print("zoom sur le dixième du milieu", zoomed);
  Print("resetZoom() et rendu", reset);
  Print("dont décimation seule (tout)", decimated);
  const double worst = std::max({Median(drawn), Median(zoomed), Median(reset)});
  std::printf("pire médiane : %.1f ms (cible : moins de 100 ms par rendu)\n", worst);
  return 0;
}
