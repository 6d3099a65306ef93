// The number reader never crashes, and what IsNumber accepts reads to a finite value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "toolkit/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool number = varek::toolkit::IsNumber(text);
  const double value = varek::toolkit::TextToFloat(text);
  if (!std::isfinite(value)) std::abort();
  if (number && text.find('<') == std::string_view::npos &&
      !std::isfinite(varek::toolkit::TextToFloat(varek::toolkit::TrimSpaces(text))))
    std::abort();
  int whole = 0;
  varek::toolkit::ReadWholeNumber(text, whole);
  varek::toolkit::NumberAfterWord(text, "LIGNE", 0);
  return 0;
}
