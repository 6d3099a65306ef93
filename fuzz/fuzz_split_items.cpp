// The splitter gives exactly the items ListItem numbers, for any line and separator.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "toolkit/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const char separators[] = {';', ',', ' ', '\t'};
  const char sep = separators[data[0] % 4];
  const std::string_view line(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string_view> items;
  varek::toolkit::SplitItems(line, sep, items);
  for (size_t i = 0; i < items.size() && i < 300; ++i)
    if (varek::toolkit::ListItem(line, static_cast<int>(i + 1), sep) != items[i]) std::abort();
  if (items.size() < 256 && !varek::toolkit::ListItem(line, static_cast<int>(items.size()) + 1, sep).empty())
    std::abort();
  return 0;
}
