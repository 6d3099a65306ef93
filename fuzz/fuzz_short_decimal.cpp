// The record loop's short-decimal reading agrees with std::from_chars:
// wherever it reads a text of four to eight bytes, from_chars reads the whole
// text (the mark as ".") to the same double, ReadDecimal reads it too, and the
// scaled reading is the exact value in ten-millionths, as are the summing
// methods' digits at every place that takes them.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "toolkit/short_decimal.h"
#include "toolkit/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  // In storage of exactly its size: the reading's two loads stay inside.
  const auto bytes = std::make_unique<char[]>(size);
  if (size > 0) std::memcpy(bytes.get(), data, size);
  const std::string_view text(bytes.get(), size);

  double fast = 0;
  if (!varek::toolkit::ReadShortDecimal(text, fast)) {
    // The digits take no text the short reading leaves.
    for (unsigned place = 0; place <= 8; ++place) {
      std::uint64_t lanes = 0;
      bool negative = false;
      if (varek::toolkit::ShortDecimalLanes(varek::toolkit::ShortFieldWord(text), size, place,
                                            lanes, negative))
        std::abort();
    }
    return 0;
  }

  std::string dotted(text);
  for (char& c : dotted)
    if (c == ',') c = '.';
  double expected = 0;
  const auto [end, error] = std::from_chars(dotted.data(), dotted.data() + dotted.size(), expected);
  if (error != std::errc() || end != dotted.data() + dotted.size() || fast != expected)
    std::abort();

  double general = 0;
  if (!varek::toolkit::ReadDecimal(text, general) || general != fast) std::abort();

  std::int64_t scaled = 0;
  if (!varek::toolkit::ReadShortDecimalScaled(varek::toolkit::ShortFieldWord(text), size, scaled) ||
      static_cast<double>(scaled) / 1e7 != fast)
    std::abort();
  for (unsigned place = 0; place <= 8; ++place) {
    std::uint64_t lanes = 0;
    bool negative = false;
    if (varek::toolkit::ShortDecimalLanes(varek::toolkit::ShortFieldWord(text), size, place, lanes,
                                          negative) &&
        varek::toolkit::ShortDecimalLaneSum(lanes, place) * (negative ? -1 : 1) != scaled)
      std::abort();
  }
  return 0;
}
