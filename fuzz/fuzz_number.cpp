// The number reader never crashes, what IsNumber accepts reads to a finite
// value, and the exact readings agree with the reading in doubles.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "toolkit/short_decimal.h"
#include "toolkit/text.h"

// Runs the same raw bytes through several number readers and aborts where two disagree; a reader
// that refuses the text skips only its own comparison.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool number = varek::toolkit::IsNumber(text);
  const double value = varek::toolkit::TextToFloat(text);
  if (!std::isfinite(value)) std::abort();
  if (number && text.find('<') == std::string_view::npos &&
      !std::isfinite(varek::toolkit::TextToFloat(varek::toolkit::TrimSpaces(text))))
    std::abort();
  varek::toolkit::DecimalParts parts;
  double read = 0;
  if (varek::toolkit::ReadExactDecimal(text, parts)) {
    if (!varek::toolkit::ReadDecimal(text, read)) std::abort();
    // Below 2^53 the mantissa is an exact double, as is a power of ten up to 10^15, so the one
    // division rounds once and must equal read: 125 at scale 1 gives 12.5.
    if (std::llabs(parts.mantissa) < (1LL << 53) && parts.scale <= 15 &&
        static_cast<double>(parts.mantissa) / varek::toolkit::kExactPowersOfTen[parts.scale] !=
            read)
      std::abort();
  }
  std::int64_t scaled = 0;
  const std::uint64_t word = varek::toolkit::ShortFieldWord(text);
  // Scaled counts ten-millionths, 15000000 for 1.5; the word reading refills read before the
  // comparison.
  if (varek::toolkit::ReadShortDecimalScaled(word, size, scaled) &&
      (!varek::toolkit::ReadShortDecimalWord(word, size, read) ||
       static_cast<double>(scaled) / 1e7 != read))
    std::abort();
  int whole = 0;
  // Both results are dropped: these calls can only reveal a crash.
  varek::toolkit::ReadWholeNumber(text, whole);
  varek::toolkit::NumberAfterWord(text, "LIGNE", 0);
  return 0;
}
