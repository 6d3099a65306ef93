#pragma once
// The record loop's reading of time stamps at fixed places, inline where a
// stamp shares its date with the one before: what the date parser
// (toolkit/date_parser.h) reads, read without its general pattern work.

#include <cstdint>
#include <cstring>
#include <string_view>

#include "toolkit/date_parser.h"
#include "toolkit/day_cache.h"

// The common stamp's reading runs in the record loop, not as a call.
#if defined(__GNUC__)
#define VAREK_STAMP_INLINE inline __attribute__((always_inline))
#else
#define VAREK_STAMP_INLINE inline
#endif

namespace varek::toolkit {

// A record's time stamp read straight from the fixed places of its fields,
// for the record loop: one object per file being read. Worked out once from
// the parser's normalised pattern (a four-digit year, no two-reading option,
// no date-only or time-only completion, no fixed date, no "AM/PM" or "zz"
// mark, each field at a place of its own and none but the year on the 11th
// character), it reads a stamp whose fields are digits within the parser's
// ranges and make a calendar date and time of day; `read` is false for any other stamp (a
// quote, a short or odd field, a check failing ...), which the caller then
// reads through ParseMeasurementDate and NormalisedDateToValue. Where both
// read a stamp they give the same value and the same text, and the parser
// is left in the same state; no log line is ever written here.
//
// With two items the stamp is the date item, one space and the time item,
// as the parser gets it, but it is never joined.
class FixedStampReader {
 public:
  // Follows the parser's pattern as normalised now: reads nothing (read is
  // always false) when the parser has not normalised one yet, or when the
  // pattern cannot be read at fixed places.
  void prepare(const TDateParser& parser, std::string_view pattern, bool twoItems);
  bool usable() const { return usable_; }

  // `time` is ignored for a stamp in one item. A stamp whose date item is
  // the one accepted last, the common case, reads its time only, inline.
  VAREK_STAMP_INLINE bool read(TDateParser& parser, std::string_view date, std::string_view time,
                               double& value) {
    return sameDateAsLast(date, time) ? readTimeOnly(parser, time.data(), value)
                                      : readStamp(parser, date, time, value);
  }
  // The normalised text (dd/mm/yyyy hh:mm:ss) of the stamp `read` accepted last.
  void writeText(DateTextBuffer& out) const;

 private:
  enum Part { kDay, kMonth, kYear, kHour, kMinute, kSecond, kPartCount };

  bool locate(size_t dateLength);
  bool readStamp(TDateParser& parser, std::string_view date, std::string_view time, double& value);
  // With the date in an item of its own, kept: the date item is the one
  // accepted last, and the time item holds the time's places.
  bool sameDateAsLast(std::string_view date, std::string_view time) const {
    if (!lastDateValid_ || date.size() != dateLength_ || time.size() < shortestTime_) return false;
    std::uint64_t head = 0, tail = 0;
    std::memcpy(&head, date.data(), 8);
    std::memcpy(&tail, date.data() + date.size() - 8, 8);
    return head == lastDateHead_ && tail == lastDateTail_;
  }
  VAREK_STAMP_INLINE bool readTimeOnly(TDateParser& parser, const char* timeItem, double& value);
  // "hh:mm:ss" at `text` (eight bytes readable) read as one word: false
  // unless its six digits and two colons are all there.
  static bool readPackedTime(const char* text, int& hour, int& minute, int& second) {
    constexpr std::uint64_t kPattern = 0x3030'3A30'303A'3030ULL;  // "00:00:00", first byte lowest
    constexpr std::uint64_t kColons = 0x0000'FF00'00FF'0000ULL;
    std::uint64_t word = 0;
    std::memcpy(&word, text, 8);
    // Digits become 0 to 9 and the colons 0; a byte of 10 or more (its high
    // bit set after adding 0x76, or already) is neither.
    const std::uint64_t x = word ^ kPattern;
    if (((((x & 0x7F7F'7F7F'7F7F'7F7FULL) + 0x7676'7676'7676'7676ULL) | x) &
         0x8080'8080'8080'8080ULL) != 0 ||
        (x & kColons) != 0)
      return false;
    // Each pair's value in its first byte (at most 99: no carry between bytes).
    const std::uint64_t pairs = x * 10 + (x >> 8);
    hour = static_cast<int>(pairs & 0xFF);
    minute = static_cast<int>((pairs >> 24) & 0xFF);
    second = static_cast<int>((pairs >> 48) & 0xFF);
    return true;
  }
  static int twoDigits(const char* text) {
    const unsigned tens = static_cast<unsigned char>(text[0]) - static_cast<unsigned>('0');
    const unsigned units = static_cast<unsigned char>(text[1]) - static_cast<unsigned>('0');
    return tens > 9 || units > 9 ? -1 : static_cast<int>(tens * 10 + units);
  }

  bool usable_ = false;
  bool twoItems_ = false;
  int offset_[kPartCount] = {};  // in the joined stamp, from 0; -1: no seconds
  // The places resolved for stamps of one date-item length: the item of
  // each field (0 date, 1 time) and its offset there.
  bool placesKnown_ = false;
  bool placesFit_ = false;
  size_t dateLength_ = 0;
  size_t shortestTime_ = 0;
  int item_[kPartCount] = {};  // 0 the date item, 1 the time item, 2 "00"
  size_t at_[kPartCount] = {};
  // The digits last accepted, for writeText.
  int digits_[kPartCount] = {};
  const double* secondsInDays_ = SecondsInDays();
  // The day last read, so that the calendar is worked out once per day.
  int dayKey_ = -1;
  double dayNumber_ = 0;
  // With the date in an item of its own (8 to 16 bytes), the item last
  // accepted: a stamp with the same item reads its time only.
  bool dateItemKept_ = false;
  std::uint64_t lastDateHead_ = 0, lastDateTail_ = 0;
  bool lastDateValid_ = false;
  // With the date item kept: the time item holds hours, minutes and
  // seconds side by side, read as "hh:mm:ss" in one word.
  bool packedTime_ = false;
};

// The time of a stamp whose date item is the one accepted last: its day,
// month, year and day number are those of that stamp.
VAREK_STAMP_INLINE bool FixedStampReader::readTimeOnly(TDateParser& parser, const char* timeItem,
                                                       double& value) {
  int hour = 0, minute = 0, second = 0;
  if (!packedTime_ || !readPackedTime(timeItem + at_[kHour], hour, minute, second)) {
    // A part without a place of its own (no seconds) reads "00".
    const auto place = [&](int part) { return item_[part] == 2 ? "00" : timeItem + at_[part]; };
    hour = twoDigits(place(kHour));
    minute = twoDigits(place(kMinute));
    second = twoDigits(place(kSecond));
  }
  if ((hour | minute | second) < 0 || hour > 23 || minute > 59 || second > 59) return false;
  // As NormalisedDateToValue counts.
  value = dayNumber_ + secondsInDays_[(hour * 60 + minute) * 60 + second];
  digits_[kHour] = hour;
  digits_[kMinute] = minute;
  digits_[kSecond] = second;
  parser.noteFourDigitYear();
  return true;
}

}  // namespace varek::toolkit
