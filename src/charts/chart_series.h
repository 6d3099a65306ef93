#pragma once
// The series of the charts window, built from the last run's result table
// without Qt: for each of the five charts, the items ticked in its column
// list, each drawn as the column or, when its companion item is ticked, as
// the column's derivative with respect to time (per day).
//
// The items of every column list are the result columns in result order,
// then "n OK", the number of records placed on each grid line. A series
// holds the grid lines 2 to n, the lines the result file holds (line 1 is
// the step before the period and is never written):
//
//   line drawn when                                  y
//   column:     not missing, at least one value      the aggregated value
//   derivative: as the column, the line before too   (v(i) - v(i-1)) / step in days
//               and i > 2
//   "n OK":     its count > 0                        the count
//
// Every line not drawn breaks the series: the points between two breaks
// are one segment, drawn as one line.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/result_table.h"
#include "toolkit/control_states.h"

namespace varek::charts {

inline constexpr int kChartCount = 5;
inline constexpr int kMaxSeriesPerChart = 15;
// The first line of a series, and of the result file.
inline constexpr int kFirstDrawnLine = 2;

// The abscissa choices, RadioGroup_abscisse's items in order.
enum class Abscissa {
  DateHourMinute,  // "jj-mm-aaaa hh:mm"
  Date,            // "jj-mm-aaaa" (at start)
  HourMinute,      // "hh:mm"
  MonthYear,       // "mmm-aaaa"
  LineIndex,       // "n": x = i - 1 for grid line i
};

// The window's choices a redraw follows.
struct ChartOptions {
  bool showAxes = true;      // "abscisses, axes"
  bool valueLabels = false;  // "toutes valeurs en XY"
  bool threeD = false;       // "3D"
  Abscissa abscissa = Abscissa::Date;
  int pointSize = 3;  // 1 to 10
};

struct Point {
  double x = 0;  // days since 30/12/1899, or the line index for "n"
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Series {
  std::string title;  // the item's name, or "d/dt > " and the name
  toolkit::Colour colour = 0;
  int item = 0;  // the item's index in the column list
  bool derivative = false;
  std::vector<std::vector<Point>> segments;  // in x order, none empty
};

// The vertical axis's range, set when the drawn values are not all equal.
struct VerticalRange {
  double minimum = 0, maximum = 0;
  friend bool operator==(const VerticalRange&, const VerticalRange&) = default;
};

struct Chart {
  std::vector<Series> series;  // none: a white chart without axes
  std::optional<VerticalRange> range;
};

// What the charts draw: the result columns of the last run.
struct ChartData {
  const engine::TResultTable* table = nullptr;  // none before a run
  double stepInDays = 0;                        // the grid's step, absolute
  long long extractedLines = 0;                 // records the run extracted
};

// The column list's items: the result headings in order, then "n OK"
// padded on the right with spaces to one character more than the longest
// heading. Without a run, "n OK" alone.
std::vector<std::string> ChartItems(const ChartData& data);

// The 15 series colours, used in turn over the five charts; in 3D each
// component lightened by 170 (at most 255).
toolkit::Colour SeriesColour(int index, bool light);

// The ticks of one chart's two lists, by item index.
struct ChartTicks {
  std::vector<int> columns;      // ticked items of the column list, ascending
  std::vector<int> derivatives;  // ticked items of the companion list, ascending
};

// One chart: a series per ticked column item (the first 15), colours from
// `nextColour` on, which it advances. A derivative of "n OK" is its count
// (titled "d/dt > " all the same). Items beyond the list are left out; a
// derivative with a step of 0 has no point; without a run, no series. The
// trace receives, per series, "col demandée  ns_cochee=" ..., then per
// ticked derivative item its index, two spaces and the ticked derivative
// indexes so far ("3  1,3,").
Chart BuildChart(const ChartData& data, const ChartTicks& ticks, const ChartOptions& options,
                 int& nextColour, std::vector<std::string>& trace);

}  // namespace varek::charts
