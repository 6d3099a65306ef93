// The record loop's two readings of a time stamp agree: wherever the fixed
// places read a stamp, they give the value, the text, the log and the
// inverted-date count that the parser and NormalisedDateToValue give, stamp
// after stamp (a run of inverted dates, the date item kept from the last
// stamp). Input: the pattern, a line; "2" then a line for a stamp in two
// items; then one stamp a line, its date and time items cut at a tab.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "toolkit/date_parser.h"
#include "toolkit/fixed_stamp_reader.h"
#include "toolkit/tracking_log.h"

namespace {

using varek::toolkit::DateTextBuffer;
using varek::toolkit::TDateParser;
using varek::toolkit::TTrackingLog;

class FixedClock final : public varek::platform::Clock {
 public:
  double now() const override { return 44562.5; }
};

// A text in storage of exactly its size, so that a read past its end is
// caught by the address sanitizer.
class ExactText {
 public:
  explicit ExactText(std::string_view text)
      : bytes_(std::make_unique<char[]>(text.size())), size_(text.size()) {
    if (size_ > 0) std::memcpy(bytes_.get(), text.data(), size_);
  }
  std::string_view view() const { return {bytes_.get(), size_}; }

 private:
  std::unique_ptr<char[]> bytes_;
  size_t size_;
};

struct Reading {
  double value = 0;
  std::string text;
  std::vector<std::string> log;
  int inverted = 0;
};

Reading generalReading(TDateParser& parser, const TTrackingLog& log, std::string_view stamp,
                       std::string_view pattern) {
  Reading r;
  DateTextBuffer text;
  parser.ParseMeasurementDateTo(stamp, pattern, text);
  r.text = std::string(text.view());
  if (!varek::toolkit::NormalisedDateToValue(r.text, r.value)) r.value = 0;
  r.log = log.lines();
  r.inverted = parser.invertedDateCount();
  return r;
}

std::string_view nextLine(std::string_view& input) {
  const size_t cut = input.find('\n');
  const std::string_view line = input.substr(0, cut);
  input = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string pattern(nextLine(input));
  const bool twoItems = nextLine(input) == "2";

  FixedClock clock;
  TTrackingLog generalLog, loopLog;
  TDateParser general(generalLog, clock), loop(loopLog, clock);
  for (TDateParser* parser : {&general, &loop}) {
    parser->BeginDateListing();
    parser->BeginDateProcessing();
  }
  varek::toolkit::FixedStampReader reader;
  bool prepared = false;
  for (int count = 0; !input.empty() && count < 64; ++count) {
    const std::string_view line = nextLine(input);
    const size_t tab = twoItems ? line.find('\t') : std::string_view::npos;
    const ExactText date(line.substr(0, tab));
    const ExactText time(tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1));
    const std::string joined =
        twoItems ? std::string(date.view()) + " " + std::string(time.view()) : std::string(line);

    const Reading expected = generalReading(general, generalLog, joined, pattern);
    if (!prepared && !loop.normalisedFormat().empty()) {
      reader.prepare(loop, pattern, twoItems);
      prepared = true;
    }
    Reading got;
    if (prepared && reader.read(loop, date.view(), time.view(), got.value)) {
      DateTextBuffer text;
      reader.writeText(text);
      got.text = std::string(text.view());
      got.log = loopLog.lines();
      got.inverted = loop.invertedDateCount();
    } else {
      got = generalReading(loop, loopLog, joined, pattern);
    }
    if (got.value != expected.value || got.text != expected.text || got.log != expected.log ||
        got.inverted != expected.inverted)
      std::abort();
  }
  return 0;
}
