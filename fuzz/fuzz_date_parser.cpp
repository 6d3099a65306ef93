// Any time stamp under any pattern, read by places and with the flexible
// reading: no crash, no read outside the texts, a result that is empty, "??"
// or of the normalised form's length at most, and an offset within 14 hours.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "toolkit/date_parser.h"
#include "toolkit/tracking_log.h"

namespace {
class FixedClock final : public varek::platform::Clock {
 public:
  double now() const override { return 44562.5; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t cut = input.find('\n');
  const std::string_view pattern =
      cut == std::string_view::npos ? "aaaa_mm_jj_hh_mn_ss" : input.substr(0, cut);
  const std::string_view stamp = cut == std::string_view::npos ? input : input.substr(cut + 1);
  varek::toolkit::TTrackingLog log;
  FixedClock clock;
  varek::toolkit::TDateParser parser(log, clock);
  parser.BeginDateListing();
  const std::string result = parser.ParseMeasurementDate(stamp, pattern);
  if (result.size() > 40) std::abort();
  // The flexible reading too, with the offset a stamp may carry.
  varek::toolkit::TDateParser flexible(log, clock);
  flexible.BeginDateListing();
  flexible.setFlexibleReading(true);
  varek::toolkit::DateTextBuffer text;
  flexible.ParseMeasurementDateTo(stamp, pattern, text);
  if (const auto offset = text.offsetMinutes(); offset && (*offset < -840 || *offset > 840))
    std::abort();
  varek::toolkit::DateTextToValue(result, log);
  varek::toolkit::DateTextToValue(stamp, log);
  double value = 0;
  varek::toolkit::NormalisedDateToValue(stamp, value);
  return 0;
}
