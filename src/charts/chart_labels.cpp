#include "charts/chart_labels.h"

#include <charconv>
#include <cmath>

#include "charts/charts_texts.h"
#include "toolkit/date_value.h"
#include "toolkit/number_picture.h"

namespace varek::charts {
namespace {

using toolkit::Text;

// Below this a step is written as a time of day: half a millisecond short
// of a day still rounds to 24:00:00.
constexpr double kOneDay = 1.0 - 0.5 / 86400000.0;

// "%5.3f ": three decimals with a point, right-aligned on five characters.
std::string valueText(double value) {
  char buffer[400];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
  std::string text = error == std::errc() ? std::string(buffer, end) : std::string("nan");
  if (text.size() < 5) text.insert(0, 5 - text.size(), ' ');
  return text + " ";
}

// The grid stamp of a point: its x, or for "n" the stamp of line x + 1.
std::string dateOf(const ChartData& data, const Point& point, Abscissa abscissa) {
  if (abscissa != Abscissa::LineIndex) return toolkit::DateTimeText(point.x);
  if (!data.table || !std::isfinite(point.x)) return {};
  const long long line = std::llround(point.x) + 1;
  if (line < 1 || line >= static_cast<long long>(data.table->gridTimes.size())) return {};
  return toolkit::DateTimeText(data.table->gridTimes[static_cast<size_t>(line)]);
}

}  // namespace

std::string StepLabel(double stepInDays) {
  const double step = std::isfinite(stepInDays) ? std::fabs(stepInDays) : 0.0;
  if (step < kOneDay) return Text(charts_texts::kStepPrefix) + toolkit::TimeOfDayText(step);
  return Text(charts_texts::kStepPrefix) +
         toolkit::FormatPicture(std::round(step), "### ##0", '.') + Text(charts_texts::kDaysSuffix);
}

std::vector<std::string> PointInformation(const ChartData& data, const Series& series,
                                          const Point& point, Abscissa abscissa) {
  return {Text(charts_texts::kPointSeries, series.title),
          Text(charts_texts::kPointLine, dateOf(data, point, abscissa)),
          Text(charts_texts::kPointLine, valueText(point.y))};
}

}  // namespace varek::charts
