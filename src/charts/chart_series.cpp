/*
 * Turns the result table into coloured, segmented series. BuildChart filters the ticked items,
 * reads each one line by line through an ItemValues, lets segmentsOf cut the points where a line
 * is not drawn, and takes the vertical range from the finished series. Item indexes tie the parts
 * together: ChartItems, dataColumnCount and ItemValues must agree that the record count comes
 * right after the last data column. The colour counter and the trace belong to the caller and
 * carry on from one call to the next.
 */
#include "charts/chart_series.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "charts/charts_texts.h"

namespace varek::charts {
namespace {

using engine::TResultTable;
using toolkit::Colour;
using toolkit::Text;

// (red, green, blue) as 0xRRGGBB, in the order the series take them.
constexpr std::array<Colour, 15> kPalette = {
    0x0000FF, 0xFF8040, 0x008000, 0x803C00, 0x8080C0, 0x9C1EAE, 0x008040, 0x505095,
    0xA8A800, 0x0080C0, 0xEC0000, 0xF000F0, 0x6A6A6A, 0x643750, 0x000000,
};
constexpr int kLightening = 170;

// The data columns are the table's columns 2 to C - 1: item k is column k + 2.
int dataColumnCount(const TResultTable& table) {
  // A table of fewer than two columns counts as having no data columns, not a negative number.
  return std::max(table.columnCount() - 2, 0);
}

// A cell's value is drawn when it is not missing and holds a measurement.
bool drawn(const engine::TResultCell& cell) {
  return !cell.missing && cell.validCount > 0;
}

// How one item reads its y on a grid line.
class ItemValues {
 public:
  // Needs a non-null table that outlives this object, which keeps a reference to it. The members
  // are initialised in declaration order, so recordCount_ must stay declared before derivative_,
  // which reads it.
  ItemValues(const ChartData& data, int item, bool derivative)
      : table_(*data.table),
        column_(item + 2),
        recordCount_(item == dataColumnCount(table_)),
        derivative_(derivative && !recordCount_),
        step_(data.stepInDays) {}

  // y on line i (2 to n), or none where the series breaks.
  std::optional<double> at(int line) const {
    // Handled before any cell is read: for this item column_ lies past the table's last column.
    if (recordCount_) {
      const double count = table_.lineCount(line);
      return count > 0 ? std::optional<double>(count) : std::nullopt;
    }
    const engine::TResultCell& cell = table_.cell(line, column_);
    if (!drawn(cell)) return std::nullopt;
    const double value = static_cast<double>(cell.value());
    if (!derivative_) return value;
    // No derivative at the first line drawn, beside a missing value, or
    // without a step to divide by.
    if (line <= kFirstDrawnLine || !(step_ > 0) || !std::isfinite(step_)) return std::nullopt;
    const engine::TResultCell& previous = table_.cell(line - 1, column_);
    if (!drawn(previous)) return std::nullopt;
    // Values 10 then 12 with a step of 0.25 day give 8 per day.
    return (value - static_cast<double>(previous.value())) / step_;
  }

 private:
  const TResultTable& table_;
  int column_;
  bool recordCount_;
  bool derivative_;
  double step_;
};

double abscissaOf(const TResultTable& table, int line, Abscissa abscissa) {
  if (abscissa == Abscissa::LineIndex) return line - 1;
  const auto index = static_cast<size_t>(line);
  // A line without a grid time is placed at 0 rather than read past the end of the vector.
  return index < table.gridTimes.size() ? table.gridTimes[index] : 0.0;
}

// The points of lines 2 to n, cut into segments at every line not drawn.
std::vector<std::vector<Point>> segmentsOf(const ChartData& data, const ItemValues& values,
                                           Abscissa abscissa) {
  std::vector<std::vector<Point>> segments;
  std::vector<Point> current;
  const int n = data.table->gridLineCount();
  for (int line = kFirstDrawnLine; line <= n; ++line) {
    const std::optional<double> y = values.at(line);
    // An infinite or NaN value breaks the series too, which keeps it out of the range computed
    // later.
    if (y && std::isfinite(*y)) {
      current.push_back({abscissaOf(*data.table, line, abscissa), *y});
    } else if (!current.empty()) {
      segments.push_back(std::move(current));
      // A moved-from vector has no guaranteed content, so it is cleared before it is filled again.
      current.clear();
    }
  }
  if (!current.empty()) segments.push_back(std::move(current));
  return segments;
}

// m - r - 0.1 to M + r + 0.1 with r = M - m, when the values drawn differ.
std::optional<VerticalRange> rangeOf(const std::vector<Series>& series) {
  // Starting from opposite infinities makes a chart without points fail the comparison below, just
  // as equal values do.
  double smallest = std::numeric_limits<double>::infinity();
  double largest = -smallest;
  for (const Series& one : series)
    for (const std::vector<Point>& segment : one.segments)
      for (const Point& point : segment) {
        smallest = std::min(smallest, point.y);
        largest = std::max(largest, point.y);
      }
  if (!(largest > smallest)) return std::nullopt;
  const double spread = largest - smallest;
  // Values from 2 to 5 have a spread of 3 and give the range -1.1 to 8.1.
  return VerticalRange{smallest - spread - 0.1, largest + spread + 0.1};
}

// The ascending order is relied on by the binary search in BuildChart and decides which items come
// first when the series limit is reached.
std::vector<int> validItems(std::vector<int> items, int count) {
  std::sort(items.begin(), items.end());
  items.erase(std::unique(items.begin(), items.end()), items.end());
  std::erase_if(items, [count](int item) { return item < 0 || item >= count; });
  return items;
}

}  // namespace

std::vector<std::string> ChartItems(const ChartData& data) {
  std::vector<std::string> items;
  size_t longest = 0;
  if (data.table) {
    const TResultTable& table = *data.table;
    const int columns = dataColumnCount(table);
    for (int column = 2; column < columns + 2; ++column) {
      const auto index = static_cast<size_t>(column);
      // A column without a heading still gets an empty item; skipping it would shift the later
      // items off their columns.
      items.push_back(index < table.resultHeadings.size() ? table.resultHeadings[index]
                                                          : std::string());
      longest = std::max(longest, items.back().size());
    }
  }
  std::string recordCount = Text(charts_texts::kRecordCountItem);
  // Only ever lengthens: without columns, or with headings of at most three bytes, the name stays
  // as it is.
  if (!items.empty() && recordCount.size() < longest + 1) recordCount.resize(longest + 1, ' ');
  items.push_back(std::move(recordCount));
  return items;
}

Colour SeriesColour(int index, bool light) {
  const int count = static_cast<int>(kPalette.size());
  // The second modulo brings negative indexes into the palette: -1 gives 14, the last colour.
  const Colour colour = kPalette[static_cast<size_t>((index % count + count) % count)];
  if (!light) return colour;
  Colour lighter = 0;
  // Each component is capped on its own so that none overflows into the next: 0xFF8040 becomes
  // 0xFFFFEA.
  for (int shift : {16, 8, 0})
    lighter |= std::min(((colour >> shift) & 0xFF) + kLightening, 0xFF) << shift;
  return lighter;
}

Chart BuildChart(const ChartData& data, const ChartTicks& ticks, const ChartOptions& options,
                 int& nextColour, std::vector<std::string>& trace) {
  Chart chart;
  if (!data.table) return chart;
  const std::vector<std::string> items = ChartItems(data);
  const int count = static_cast<int>(items.size());
  const std::vector<int> derivatives = validItems(ticks.derivatives, count);
  const std::string lastLine = std::to_string(data.table->gridLineCount());
  for (const int item : validItems(ticks.columns, count)) {
    // Checked before a colour is taken, so items beyond the limit use up none and leave no series
    // trace.
    if (static_cast<int>(chart.series.size()) == kMaxSeriesPerChart) break;
    const std::string& name = items[static_cast<size_t>(item)];
    Series series;
    series.item = item;
    series.derivative = std::binary_search(derivatives.begin(), derivatives.end(), item);
    series.title = series.derivative ? Text(charts_texts::kDerivativePrefix) + name : name;
    // The colour is used up even if the series turns out to have no segment, so a series' colour
    // does not depend on its data.
    series.colour = SeriesColour(nextColour++, options.threeD);
    series.segments = segmentsOf(data, ItemValues(data, item, series.derivative), options.abscissa);
    trace.push_back(
        Text(charts_texts::kTraceSeries, name, std::to_string(kFirstDrawnLine), lastLine));
    chart.series.push_back(std::move(series));
  }
  std::string tickedSoFar;
  // Goes through every valid derivative tick, including those whose column is not ticked and which
  // therefore have no series.
  for (const int item : derivatives) {
    tickedSoFar += std::to_string(item) + ",";
    trace.push_back(Text(charts_texts::kTraceDerivative, std::to_string(item), tickedSoFar));
  }
  chart.range = rangeOf(chart.series);
  return chart;
}

}  // namespace varek::charts
