#pragma once
// Measurement date-time patterns and their parser. A pattern such as
// "aaaa_mm_jj_hh_mn_ss" says where the year, month, day, hour, minute and
// second sit in a record's time stamp; ParseMeasurementDate cuts them out
// into the normalised text dd/mm/yyyy hh:mm:ss and DateTextToValue checks
// that text and converts it to a date-time value (days since 30/12/1899).
// Usual chain: ListItem -> ParseMeasurementDate -> DateTextToValue.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace varek::platform {
class Clock;
class QuestionBox;
}  // namespace varek::platform

namespace varek::toolkit {

class TTrackingLog;

// The result of DateTextToValue: value 0 when rejected, and then no checked text.
struct DateReading {
  double value = 0;
  std::string checkedText;  // dd/mm/yyyy hh:mm:ss when accepted
};

// Checks a date text and converts it; a rejected text logs " * erreur date : ...".
DateReading DateTextToValue(std::string_view text, TTrackingLog& log);

// The normalised text dd/mm/yyyy hh:mm:ss read without allocating or
// logging, for the record loop: true, with the value, when the text is
// exactly 19 characters, digits where the pattern has them, and a calendar
// date and time of day. On such texts it gives what DateTextToValue gives.
// The record loop reads through its day cache (toolkit/day_cache.h).
bool NormalisedDateToValue(std::string_view text, double& value);

// A date text in the caller's fixed storage: what ParseMeasurementDate
// returns, at most 19 characters, written without allocating.
class DateTextBuffer {
 public:
  static constexpr size_t kCapacity = 24;
  std::string_view view() const { return {text_, length_}; }
  void clear() { length_ = 0; }
  void append(std::string_view part) {
    const size_t n = std::min(part.size(), kCapacity - length_);
    if (n > 0) std::memcpy(text_ + length_, part.data(), n);
    length_ += n;
  }
  void append(char c) { append(std::string_view(&c, 1)); }

 private:
  char text_[kCapacity] = {};
  size_t length_ = 0;
};

class TDateParser;

// A record's time stamp read straight from the fixed places of its fields,
// for the record loop: one object per file being read. Worked out once from
// the parser's normalised pattern (a four-digit year, no two-reading option,
// no date-only or time-only completion, no fixed date, each field at a
// place of its own and none but the year on the 11th character), it reads a
// stamp whose fields are digits within the parser's ranges and make a
// calendar date and time of day; `read` is false for any other stamp (a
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
  bool read(TDateParser& parser, std::string_view date, std::string_view time, double& value) {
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
  inline bool readTimeOnly(TDateParser& parser, const char* timeItem, double& value);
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

// The one parser state of the program: the pattern normalised by the last
// listing, the reference date of the nearest-reading modes and the counters
// of inverted dates.
class TDateParser {
 public:
  TDateParser(TTrackingLog& log, const platform::Clock& clock) : log_(log), clock_(clock) {}

  // Called by the listing before it reads any file: the pattern is
  // normalised again on the next parse and the first date is pending.
  void BeginDateListing();
  // Called at the start of a processing run: zeroes the inverted-date
  // counters and measures the first date from referenceDate; the run keeps
  // the pattern normalised by the last listing.
  void BeginDateProcessing();

  // The normalised date text dd/mm/yyyy hh:mm:ss, fields copied as text from
  // the time stamp; "??" for an empty time stamp; "01/01/1900 00:00:00" for a
  // pattern without a year; "" when the stamp cannot be read (a stamp with a
  // day, month, hour or minute out of range also logs " + erreur date : ...").
  // The pattern (trimmed by the caller) is normalised on the first call after
  // BeginDateListing and reused until the next one; a pattern holding "OU" or
  // "multiformat" hands the stamp to ParseBiformatDate.
  std::string ParseMeasurementDate(std::string_view timeStamp, std::string_view pattern);
  // The same reading into the caller's buffer: no allocation once the
  // parser's scratch text has grown to the stamps' length (a log line still
  // allocates). The record loop reads every stamp through it.
  void ParseMeasurementDateTo(std::string_view timeStamp, std::string_view pattern,
                              DateTextBuffer& out);
  // Reads a stamp whose date may be day-first, month-first or year-first, by
  // the mode the option text names; "" when a reading it needs is not a date.
  std::string ParseBiformatDate(std::string_view timeStamp, std::string_view option);
  void ParseBiformatDateTo(std::string_view timeStamp, std::string_view option,
                           DateTextBuffer& out);

  const std::string& normalisedFormat() const { return normalisedFormat_; }
  const std::string& fixedDatePrefix() const { return fixedDatePrefix_; }
  double referenceDate() const { return referenceDate_; }
  bool firstDatePending() const { return firstDatePending_; }
  // Stamps found with an inverted date and corrected since the run began.
  int invertedDateCount() const { return invertedDateCount_; }

  // What FixedStampReader reads by: the working pattern and whether the
  // pattern can be read at fixed places at all.
  struct FixedPlaces {
    bool usable = false;
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;  // from 1, 0 missing
  };
  FixedPlaces fixedPlaces(std::string_view pattern) const;
  // A stamp read by FixedStampReader has a four-digit year, which ends a
  // run of inverted dates as in ParseMeasurementDate.
  void noteFourDigitYear() {
    if (invertedRun_ != 0) invertedRun_ = 0;
  }

 private:
  // Where the fields sit in a time stamp read with one working pattern:
  // the position (from 1) of each token's first occurrence, 0 when missing.
  struct FieldPositions {
    int year4 = 0, year2 = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  };
  struct WorkingPattern {
    std::string text;
    FieldPositions at;
  };

  void normaliseFormat(std::string_view pattern);
  bool isTwoReadingPattern(std::string_view pattern);
  static WorkingPattern makeWorkingPattern(std::string text);
  const std::string& todayText();

  TTrackingLog& log_;
  const platform::Clock& clock_;
  std::string normalisedFormat_;
  std::string fixedDatePrefix_;
  double referenceDate_ = 0;
  bool firstDatePending_ = false;
  int invertedDateCount_ = 0;
  int invertedRun_ = 0;

  // Derived with normalisedFormat_, so that a record costs no pattern work:
  // the pattern once the date-only and time-only rules have extended it, and
  // its twin with the date order swapped for inverted dates.
  bool dateOnly_ = false;
  bool timeOnly_ = false;
  WorkingPattern working_;
  WorkingPattern inverted_;
  // Whether the pattern last given names a two-reading option: the record
  // loop gives the same pattern record after record.
  std::string optionPattern_;
  bool optionPatternTwoReadings_ = false;
  // Scratch texts reused record after record.
  std::string stamp_;
  std::string shape_;
  // Today's date as dd/mm/yyyy for time-only patterns, with its day number.
  double todayNumber_ = -1;
  std::string todayText_;
};

// The time of a stamp whose date item is the one accepted last: its day,
// month, year and day number are those of that stamp.
inline bool FixedStampReader::readTimeOnly(TDateParser& parser, const char* timeItem,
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
  const double timeOfDay = ((hour * 60.0 + minute) * 60.0 + second) / 86400.0;
  value = dayNumber_ + timeOfDay;
  digits_[kHour] = hour;
  digits_[kMinute] = minute;
  digits_[kSecond] = second;
  parser.noteFourDigitYear();
  return true;
}

// The four pattern fields of the window.
enum class PatternField { DateTime, DateOnly, TimeOnly, FileDate };

// The field's text cleaned as when the user leaves it (spaces removed,
// "hh:mm" repaired ...); shows the four-"m" warning where it applies. The
// time-only field comes back as typed. The caller writes the text back, marks
// the description modified and closes the pick lists.
std::string CleanFormatField(PatternField field, std::string_view text,
                             platform::QuestionBox& messages);

// The ready-made patterns of the field's pick list, in order.
const std::vector<std::string>& PatternPickList(PatternField field);

}  // namespace varek::toolkit
