// The splitter gives exactly the items ListItem numbers, for any line and
// separator; the record loop's cut of the usual line gives the splitter's
// items wherever it takes the line. The quoted splitting reads a line
// without quotes as the splitter does, and tells an unclosed quote as
// QuotesClosed does.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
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
  if (items.size() < 256 &&
      !varek::toolkit::ListItem(line, static_cast<int>(items.size()) + 1, sep).empty())
    std::abort();
  // In storage of exactly its size: the cut's loads stay inside the line.
  const auto bytes = std::make_unique<char[]>(line.size() + 1);
  std::memcpy(bytes.get(), line.data(), line.size());
  std::string_view cut[varek::toolkit::kShortLineItems];
  const size_t count =
      varek::toolkit::CutShortLine(std::string_view(bytes.get(), line.size()), sep, cut);
  if (count != 0) {
    if (count != items.size()) std::abort();
    for (size_t i = 0; i < count; ++i)
      if (cut[i] != items[i]) std::abort();
  }
  std::vector<std::string_view> quoted;
  std::string unquoted;
  const bool closed = varek::toolkit::SplitQuotedItems(line, sep, quoted, unquoted);
  if (closed != varek::toolkit::QuotesClosed(line, sep)) std::abort();
  if (line.find('"') == std::string_view::npos && quoted != items) std::abort();
  if (varek::toolkit::CountSeparatorsOutsideQuotes(sep, line) >
      varek::toolkit::CountChar(sep, line))
    std::abort();
  return 0;
}
