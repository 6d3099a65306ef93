#pragma once
// Time zones of the stamps and of the results. A zone text is "UTC", a fixed
// offset from UTC ("UTC+01:00", "UTC-03:30", also "UTC+1" or "UTC+0100"),
// or a name of the system's zone database ("Europe/Paris"), whose daylight
// saving then applies. Named zones are read through cctz, which reads the
// zone files of the system (Debian tzdata), so the rules are those the
// system keeps up to date.
//
// StampZoneConversion moves the stamps of one file, date-time values in the
// wall-clock time of the stamps' zone (days since 30/12/1899), to the fixed
// offset of the results. Around a change of a named zone's offset:
//
//   autumn, the hour repeated       spring, the hour skipped
//   02:00 ... 02:59 summer time     02:00 ... 02:59 never shown by the clock
//   02:00 ... 02:59 winter time
//
// a repeated wall-clock time is read in record order: summer time until the
// file's stamps go back, winter time from then on (a stamp that would fall
// before the previous one in summer time, or on it, is its second pass). A
// skipped time is read with the offset in force before the change, as a
// clock not yet moved forward would mean it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace varek::toolkit {

// Offsets from UTC are whole minutes east, within -14:00 to +14:00.
inline constexpr int kLargestOffsetMinutes = 14 * 60;

struct ZoneReading;

// A zone: a fixed offset from UTC, or a zone of the system's database.
class TimeZone {
 public:
  // UTC.
  TimeZone() = default;
  static TimeZone Fixed(int offsetMinutes);

  bool fixed() const { return !named_; }
  // The offset of a fixed zone.
  int offsetMinutes() const { return offset_; }
  // The zone's standard (winter) offset: a fixed zone's offset; for a named
  // zone the smaller of its offsets on 1 January and 1 July by the zone's
  // present rules (taken in 2100, which only those rules reach).
  int standardOffsetMinutes() const;
  // "UTC+01:00" for a fixed zone, the name for a named one.
  std::string text() const;

 private:
  friend class StampZoneConversion;
  friend ZoneReading ReadTimeZone(std::string_view text);
  struct Named;
  std::shared_ptr<const Named> named_;
  int offset_ = 0;
};

enum class ZoneFault {
  None,
  Unknown,           // neither UTC, a UTC offset, nor a zone of the database
  OffsetOutOfRange,  // a UTC offset beyond 14:00, or minutes beyond 59
};

struct ZoneReading {
  ZoneFault fault = ZoneFault::None;
  TimeZone zone;  // UTC unless fault is None
};

// Reads a zone text, spaces around it ignored; "UTC" in any case, a zone
// name as the database spells it. "" is Unknown: the callers tell an empty
// field (no zone) apart first.
ZoneReading ReadTimeZone(std::string_view text);

// "UTC" for 0, else "UTC+hh:mm" or "UTC-hh:mm".
std::string OffsetZoneText(int offsetMinutes);

// The conversion of one file's stamps to the results' fixed offset, with
// what it remembers of the file's stamps read so far (for the repeated
// hour). A default one converts nothing: active() is false.
class StampZoneConversion {
 public:
  StampZoneConversion() = default;
  // Stamps written in `stamps` (none: written in the output offset already),
  // results at `outputOffsetMinutes`.
  StampZoneConversion(std::optional<TimeZone> stamps, int outputOffsetMinutes);

  bool active() const { return active_; }
  // A new file: no stamp read yet, so a repeated hour starts in summer time.
  void beginFile() { previous_.reset(); }

  // The wall-clock value (days since 30/12/1899) in the output offset.
  // `stampOffsetMinutes`, an offset the stamp itself carries, takes the
  // place of the stamps' zone.
  double convert(double wallClock, std::optional<int> stampOffsetMinutes = std::nullopt);
  // The same value converted as a file's first stamp, leaving this
  // conversion as it is: the first and last dates a file table shows.
  double convertAsFirst(double wallClock, std::optional<int> stampOffsetMinutes) const {
    StampZoneConversion alone = *this;
    alone.beginFile();
    return alone.convert(wallClock, stampOffsetMinutes);
  }
  // Whether the last value converted lay in an hour its zone skips.
  bool lastSkipped() const { return lastSkipped_; }

 private:
  long long universalMilliseconds(long long local);
  long long namedUniversal(long long local);

  bool active_ = false;
  std::optional<TimeZone> stamps_;
  long long outputMs_ = 0;
  bool same_ = false;  // stamps written in the output offset
  // The last stamp's UTC time, ms since 30/12/1899 00:00 UTC.
  std::optional<long long> previous_;
  bool lastSkipped_ = false;
  // The wall-clock span [from, to) around the last stamp of a named zone
  // where its offset is one and the same, in ms since 30/12/1899.
  long long spanFrom_ = 0, spanTo_ = 0, spanOffsetMs_ = 0;
};

}  // namespace varek::toolkit
