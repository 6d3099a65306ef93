/*
 * Reads zone texts into fixed or named zones, and moves wall-clock stamps to the fixed offset of
 * the results. A stamp becomes whole milliseconds, then its UTC count, then a day value again once
 * the output offset is added. For a named zone the conversion keeps the span around the last
 * looked-up stamp, and the previous stamp's UTC time to settle a repeated hour. Stamps must
 * therefore be converted in record order, with beginFile called before each new file.
 */
#include "toolkit/time_zones.h"

#include <cctz/civil_time.h>
#include <cctz/time_zone.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "toolkit/date_value.h"
#include "toolkit/text.h"

namespace varek::toolkit {

// Copies of a TimeZone share one Named, which is const once ReadTimeZone has filled it.
struct TimeZone::Named {
  cctz::time_zone zone;
  std::string name;
};

namespace {

constexpr long long kMsPerDay = 86'400'000;
constexpr long long kMsPerMinute = 60'000;
// 01/01/1970, the origin of the system clock, is day 25569.
constexpr long long kUnixDaySeconds = 25569LL * 86400;
// The open ends of a span, for a zone with no later or no earlier change.
constexpr long long kNever = std::numeric_limits<long long>::max();
constexpr long long kAlways = std::numeric_limits<long long>::min();

const cctz::civil_second kOrigin(1899, 12, 30, 0, 0, 0);

// Rounds down where "/" rounds toward zero: -1 ms falls on day -1, not day 0, so that the rest
// left by callers is never negative.
long long floorDiv(long long a, long long b) {
  const long long q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// A value as whole milliseconds since 30/12/1899 00:00, as DecodeDateTime
// rounds it.
long long millisecondsOf(double value) {
  double dayNumber = 0;
  const long long ms = MillisecondOfDay(value, dayNumber);
  return static_cast<long long>(dayNumber) * kMsPerDay + ms;
}

// The inverse, computed as EncodeDateTime computes a value, so that a stamp
// moved by whole hours is the value its text would read.
double valueOf(long long ms) {
  // 129 600 000 ms is day 1 with 43 200 000 ms left, hence 43 200 seconds and the value 1.5.
  const long long day = floorDiv(ms, kMsPerDay);
  const long long ofDay = ms - day * kMsPerDay;
  const double seconds = static_cast<double>(ofDay / 1000);
  return static_cast<double>(day) +
         (seconds + static_cast<double>(ofDay % 1000) / 1000.0) / 86400.0;
}

long long civilMilliseconds(const cctz::civil_second& civil) {
  return static_cast<long long>(civil - kOrigin) * 1000;
}

// Shares its origin with the wall-clock counts, so that local minus universal is directly the
// zone's offset.
long long universalMillisecondsOf(const cctz::time_point<cctz::seconds>& at) {
  return (static_cast<long long>(at.time_since_epoch().count()) + kUnixDaySeconds) * 1000;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// "+hh:mm", "+h:mm", "+hhmm", "+hh", "+h" (or "-"): minutes east of UTC.
ZoneReading readOffset(std::string_view text) {
  ZoneReading reading;
  reading.fault = ZoneFault::Unknown;
  if (text.empty() || (text[0] != '+' && text[0] != '-')) return reading;
  const int sign = text[0] == '-' ? -1 : 1;
  text.remove_prefix(1);
  std::string_view hours = text, minutes;
  if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
    hours = text.substr(0, colon);
    minutes = text.substr(colon + 1);
    if (minutes.size() != 2) return reading;
  } else if (text.size() == 4) {
    // "0530" is cut into 05 and 30. Three digits without a colon stay whole in `hours` and are
    // refused below for their length.
    hours = text.substr(0, 2);
    minutes = text.substr(2);
  }
  // Tested before std::stoi, which throws on a text without digits. Empty minutes pass and count
  // as 0.
  if (hours.empty() || hours.size() > 2 || !std::all_of(hours.begin(), hours.end(), isDigit) ||
      !std::all_of(minutes.begin(), minutes.end(), isDigit))
    return reading;
  const int h = std::stoi(std::string(hours));
  const int m = minutes.empty() ? 0 : std::stoi(std::string(minutes));
  // "+14:00" gives 840 and is accepted; "+14:01" and "+13:60" are out of range.
  if (m > 59 || h * 60 + m > kLargestOffsetMinutes) {
    reading.fault = ZoneFault::OffsetOutOfRange;
    return reading;
  }
  reading.fault = ZoneFault::None;
  // The sign covers hours and minutes together: "-03:30" is -210, not -150.
  reading.zone = TimeZone::Fixed(sign * (h * 60 + m));
  return reading;
}

// A name as the database spells them: parts of letters, digits, "_", "-"
// and "+", each starting with a letter, between "/". The system's own
// "localtime" and cctz's "Fixed/..." are not zones of the database.
bool isZoneName(std::string_view name) {
  if (name.empty() || name == "localtime" || name.starts_with("Fixed/")) return false;
  bool partStart = true;
  for (const char c : name) {
    if (c == '/') {
      if (partStart) return false;
      partStart = true;
    } else if (partStart) {
      if (!isLetter(c)) return false;
      partStart = false;
    } else if (!isLetter(c) && !isDigit(c) && c != '_' && c != '-' && c != '+') {
      return false;
    }
  }
  // Still true after a final "/", so a name ending with one is refused, as is an empty part inside
  // the loop.
  return !partStart;
}

bool isUtc(std::string_view text) {
  // Setting bit 0x20 turns a capital into its small letter. Only the first three bytes are tested;
  // what follows them is left to readOffset.
  return text.size() >= 3 && (text[0] | 0x20) == 'u' && (text[1] | 0x20) == 't' &&
         (text[2] | 0x20) == 'c';
}

}  // namespace

TimeZone TimeZone::Fixed(int offsetMinutes) {
  TimeZone zone;
  zone.offset_ = offsetMinutes;
  return zone;
}

int TimeZone::standardOffsetMinutes() const {
  if (!named_) return offset_;
  const cctz::time_zone& zone = named_->zone;
  // Taking the smaller offset serves both hemispheres: Paris has 3600 s in January and 7200 s in
  // July, giving 60 minutes, while in Sydney July is the smaller.
  int smallest = std::numeric_limits<int>::max();
  for (const int month : {1, 7}) {
    const auto at = zone.lookup(cctz::civil_second(2100, month, 1, 0, 0, 0)).pre;
    smallest = std::min(smallest, zone.lookup(at).offset);
  }
  return smallest / 60;
}

std::string TimeZone::text() const {
  return named_ ? named_->name : OffsetZoneText(offset_);
}

ZoneReading ReadTimeZone(std::string_view text) {
  text = TrimSpacesView(text);
  if (isUtc(text)) {
    if (text.size() == 3) return ZoneReading{};
    return readOffset(text.substr(3));
  }
  ZoneReading reading;
  reading.fault = ZoneFault::Unknown;
  if (!isZoneName(text)) return reading;
  auto named = std::make_shared<TimeZone::Named>();
  named->name = std::string(text);
  if (!cctz::load_time_zone(named->name, &named->zone)) return reading;
  reading.fault = ZoneFault::None;
  // Set only once the zone has loaded, so a failed reading still holds UTC.
  reading.zone.named_ = std::move(named);
  return reading;
}

std::string OffsetZoneText(int offsetMinutes) {
  if (offsetMinutes == 0) return "UTC";
  const int size = std::abs(offsetMinutes);
  std::string text = offsetMinutes > 0 ? "UTC+" : "UTC-";
  for (const int part : {size / 60, size % 60}) {
    // "UTC+" is four characters long, so the colon comes before the minutes only: -210 gives
    // "UTC-03:30".
    if (text.size() > 4) text += ':';
    text += static_cast<char>('0' + part / 10);
    text += static_cast<char>('0' + part % 10);
  }
  return text;
}

// same_ reads stamps_, so stamps_ must stay declared before it in the class. A named zone is never
// the same, even if its offset agrees today.
StampZoneConversion::StampZoneConversion(std::optional<TimeZone> stamps, int outputOffsetMinutes)
    : active_(true),
      stamps_(stamps ? std::move(stamps) : TimeZone::Fixed(outputOffsetMinutes)),
      outputMs_(outputOffsetMinutes * kMsPerMinute),
      same_(stamps_->fixed() && stamps_->offsetMinutes() == outputOffsetMinutes) {}

double StampZoneConversion::convert(double wallClock, std::optional<int> stampOffsetMinutes) {
  // Stamps already in the output offset are the values as read.
  if (same_ && !stampOffsetMinutes) return wallClock;
  // Without a stamp offset this needs an active conversion, since a default one has no stamps_. A
  // 12:00 stamp carrying +02:00 is 10:00 UTC, and 11:00 in results at +01:00.
  const long long local = millisecondsOf(wallClock);
  lastSkipped_ = false;
  const long long universal = stampOffsetMinutes ? local - *stampOffsetMinutes * kMsPerMinute
                                                 : universalMilliseconds(local);
  // Kept for stamps with their own offset too, as a repeated hour after them is judged against it.
  previous_ = universal;
  return valueOf(universal + outputMs_);
}

long long StampZoneConversion::universalMilliseconds(long long local) {
  if (stamps_->fixed()) return local - stamps_->offsetMinutes() * kMsPerMinute;
  // The span starts out empty (0 to 0), so the first stamp of a named zone goes to the lookup.
  if (local >= spanFrom_ && local < spanTo_) return local - spanOffsetMs_;
  return namedUniversal(local);
}

// A named zone's offset at a wall-clock time: looked up, and the span of
// wall-clock times with that offset kept for the stamps that follow.
long long StampZoneConversion::namedUniversal(long long local) {
  const cctz::time_zone& zone = stamps_->named_->zone;
  // cctz counts whole seconds; the milliseconds are set aside and added back to the result.
  const long long seconds = floorDiv(local, 1000);
  const long long rest = local - seconds * 1000;
  const cctz::time_zone::civil_lookup found = zone.lookup(kOrigin + seconds);
  const long long pre = universalMillisecondsOf(found.pre) + rest;
  switch (found.kind) {
    // The span runs from the later clock reading of the last change to the earlier one of the
    // next. With changes between 02:00 and 03:00, it starts at 03:00 and ends at 02:00, leaving
    // out skipped and repeated hours alike.
    case cctz::time_zone::civil_lookup::UNIQUE: {
      cctz::time_zone::civil_transition change;
      // A change at the stamp itself is one the span begins with.
      spanFrom_ = zone.prev_transition(found.pre + cctz::seconds(1), &change)
                      ? civilMilliseconds(std::max(change.from, change.to))
                      : kAlways;
      spanTo_ = zone.next_transition(found.pre, &change)
                    ? civilMilliseconds(std::min(change.from, change.to))
                    : kNever;
      spanOffsetMs_ = local - pre;
      return pre;
    }
    case cctz::time_zone::civil_lookup::REPEATED: {
      // An empty span sends the next stamp to the lookup again, because the offset here depends on
      // previous_ and not on the clock time alone.
      spanFrom_ = spanTo_ = 0;
      const long long post = universalMillisecondsOf(found.post) + rest;
      // Paris in autumn: 02:30 is 00:30 UTC in summer time or 01:30 in winter time. After a stamp
      // at 00:50 UTC, 00:30 would go back, so 01:30 is taken.
      return !previous_ || *previous_ < pre ? pre : post;
    }
    case cctz::time_zone::civil_lookup::SKIPPED:
      spanFrom_ = spanTo_ = 0;
      // convert clears this flag before each lookup, so it speaks of the latest stamp only. In a
      // Paris spring, 02:30 is read at +01:00, as 01:30 UTC.
      lastSkipped_ = true;
      return pre;
  }
  return pre;
}

}  // namespace varek::toolkit
