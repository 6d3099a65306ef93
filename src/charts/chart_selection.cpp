/*
 * Converts between the description's tick text and one index list per chart. Reading drops bad
 * entries one by one, so a damaged text still gives the ticks that can be read.
 */
#include "charts/chart_selection.h"

#include <algorithm>

#include "toolkit/text.h"

namespace varek::charts {
namespace {

// The parts of `text` between the separators, an empty first part kept.
std::vector<std::string_view> parts(std::string_view text, char separator) {
  std::vector<std::string_view> result;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    // A trailing separator gives a last empty part: "0,5," becomes "0", "5" and "".
    result.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return result;
    start = end + 1;
  }
}

}  // namespace

Selection ReadSelection(std::string_view text, int itemCount) {
  Selection selection{};
  const std::vector<std::string_view> charts = parts(text, ';');
  for (size_t chart = 0; chart < selection.size() && chart < charts.size(); ++chart) {
    std::vector<int>& ticked = selection[chart];
    for (const std::string_view item : parts(charts[chart], ',')) {
      int index = 0;
      if (toolkit::ReadWholeNumber(toolkit::TrimSpacesView(item), index) && index >= 0 &&
          index < itemCount)
        ticked.push_back(index);
    }
    // Sorted first, because std::unique removes only neighbouring duplicates.
    std::sort(ticked.begin(), ticked.end());
    ticked.erase(std::unique(ticked.begin(), ticked.end()), ticked.end());
  }
  return selection;
}

std::string SelectionText(const Selection& selection) {
  std::string text;
  for (const std::vector<int>& ticked : selection) {
    // A chart without ticks still writes its ";", which keeps later charts in place: 0 and 5 on
    // the first chart alone give "0,5,;;;;;".
    for (const int index : ticked) text += std::to_string(index) + ",";
    text += ";";
  }
  return text;
}

Selection DefaultSelection(int itemCount) {
  Selection selection{};
  // With 7 items, the first chart gets 0 and 5, the second 1 and 6, the others one each.
  const int ticked = std::min(itemCount, kChartCount * 3);
  for (int item = 0; item < ticked; ++item)
    selection[static_cast<size_t>(item % kChartCount)].push_back(item);
  return selection;
}

}  // namespace varek::charts
