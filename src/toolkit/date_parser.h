#pragma once
// Measurement date-time patterns and their parser. A pattern such as
// "aaaa_mm_jj_hh_mn_ss" says where the year, month, day, hour, minute and
// second sit in a record's time stamp; ParseMeasurementDate cuts them out
// into the normalised text dd/mm/yyyy hh:mm:ss and DateTextToValue checks
// that text and converts it to a date-time value (days since 30/12/1899).
// Usual chain: ListItem -> ParseMeasurementDate -> DateTextToValue.
// The record loop's fast readings of the same stamps and texts are in
// toolkit/fixed_stamp_reader.h and toolkit/day_cache.h.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varek::platform {
class Clock;
}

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
  // The UTC offset the stamp itself carried ("Z", "+01:00", "+0100" ...),
  // in minutes east of UTC; none when the pattern reads no offset or the
  // stamp writes none, and the stamp is then in the measurements' zone.
  std::optional<int> offsetMinutes() const { return offsetMinutes_; }
  void setOffsetMinutes(std::optional<int> minutes) { offsetMinutes_ = minutes; }
  void clear() {
    length_ = 0;
    offsetMinutes_.reset();
  }
  void append(std::string_view part) {
    const size_t n = std::min(part.size(), kCapacity - length_);
    if (n > 0) std::memcpy(text_ + length_, part.data(), n);
    length_ += n;
  }
  void append(char c) { append(std::string_view(&c, 1)); }

 private:
  char text_[kCapacity] = {};
  size_t length_ = 0;
  std::optional<int> offsetMinutes_;
};

// The one parser state of the program: the pattern normalised by the last
// listing, the reference date of the nearest-reading modes and the counters
// of inverted dates.
class TDateParser {
 public:
  TDateParser(TTrackingLog& log, const platform::Clock& clock) : log_(log), clock_(clock) {}
  // A parser for a file read apart (on another thread): `other`'s pattern
  // and reference date, its own counters, writing to `log` and reading `clock`.
  TDateParser(const TDateParser& other, TTrackingLog& log, const platform::Clock& clock);
  TDateParser(const TDateParser&) = delete;
  TDateParser& operator=(const TDateParser&) = delete;

  // Called by the listing before it reads any file: the pattern is
  // normalised again on the next parse and the first date is pending.
  void BeginDateListing();
  // Called at the start of a processing run: zeroes the inverted-date
  // counters and measures the first date from referenceDate; the run keeps
  // the pattern normalised by the last listing.
  void BeginDateProcessing();
  // The flexible reading: a stamp the pattern's places cannot read is read
  // by the order of its runs of digits. Set from the description by the
  // listing and the processing run; off by default.
  void setFlexibleReading(bool on) { flexibleReading_ = on; }
  bool flexibleReading() const { return flexibleReading_; }

  // The normalised date text dd/mm/yyyy hh:mm:ss, fields copied as text from
  // the time stamp; "??" for an empty time stamp; "01/01/1900 00:00:00" for a
  // pattern without a year; "" when the stamp cannot be read (a stamp with a
  // day, month, hour or minute out of range also logs " + erreur date : ...").
  // The pattern (trimmed by the caller) is normalised on the first call after
  // BeginDateListing and reused until the next one; a pattern holding "OU" or
  // "multiformat" hands the stamp to ParseBiformatDate.
  // Beyond the places of the fields: an hour 24 with zero minutes and
  // seconds is midnight of the next day; a pattern ending with "AM/PM" (any
  // case) reads a 12-hour clock, the stamp ending with "AM" or "PM" (any
  // case; 12 AM is 00, 12 PM is 12); a pattern ending with "zz" reads the
  // stamp's own UTC offset at its end ("Z", "+01", "+0100", "+01:00", after
  // the time of day), handed out by the buffer's offsetMinutes(); with the
  // flexible reading, a stamp whose places do not give a date is read by
  // order (readByOrder), and a "jjj" token is the day of the year.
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

  // Whether stamps read with this pattern depend on the stamps read before
  // them (the nearest-reading options): files so read are read in order.
  static bool ReadsByReference(std::string_view pattern);

  // What the reading of one file apart did to the inverted-date counters,
  // counted from BeginFileApart.
  struct InvertedDatesApart {
    int count = 0;
    int runAtEnd = -1;           // -1: no four-digit year read
    bool firstInverted = false;  // the first four-digit year read was inverted
    // The index in the log of the inverted-date line that first stamp
    // wrote; npos when the log kept none, or kept one line for two.
    size_t firstLine = static_cast<size_t>(-1);
  };
  // Before a file read apart: the counters from nothing, no year read yet.
  void BeginFileApart();
  InvertedDatesApart invertedDatesApart() const;
  // Whether this parser's run of inverted dates would go on into that file:
  // its first inverted-date line would then not be written.
  bool ContinuesInto(const InvertedDatesApart& apart) const {
    return apart.runAtEnd >= 0 && apart.firstInverted && invertedRun_ != 0;
  }
  // The counters of this parser as if it had read that file itself.
  void ContinueAfterFileApart(const InvertedDatesApart& apart);

  // What FixedStampReader (toolkit/fixed_stamp_reader.h) reads by: the
  // working pattern and whether the pattern can be read at fixed places at all.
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

  // What a stamp's final "AM" or "PM" says of its hour.
  enum class Meridiem { None, Am, Pm, Missing };
  // The fields of a pattern in their order, for the reading by order.
  enum class OrderField { Year4, Year2, DayOfYear, Day, Month, Hour, Minute, Second };
  struct OrderToken {
    OrderField field;
    int width;
  };
  // Steps 5 to 16 of the reading, on the stamp without its quotes. Without
  // `commit` it is a trial: no counter, no run of inverted dates and no log
  // line changes.
  void readByPlaces(std::string& t, DateTextBuffer& out, Meridiem meridiem, bool commit);
  // A stamp read with a pattern that asks more than places.
  void readExtendedStamp(std::string& t, DateTextBuffer& out);
  bool readByOrder(std::string_view t, Meridiem meridiem, DateTextBuffer& out);
  void makeOrderTokens(std::string_view p);
  void noteInvertedDate(std::string_view t);

  TTrackingLog& log_;
  const platform::Clock& clock_;
  std::string normalisedFormat_;
  std::string fixedDatePrefix_;
  double referenceDate_ = 0;
  bool firstDatePending_ = false;
  bool flexibleReading_ = false;
  int invertedDateCount_ = 0;
  int invertedRun_ = 0;  // -1 in a file read apart before its first four-digit year
  bool firstYearInverted_ = false;
  size_t firstInvertedLine_ = static_cast<size_t>(-1);

  // Derived with normalisedFormat_, so that a record costs no pattern work:
  // the pattern once the date-only and time-only rules have extended it, and
  // its twin with the date order swapped for inverted dates.
  bool dateOnly_ = false;
  bool timeOnly_ = false;
  WorkingPattern working_;
  WorkingPattern inverted_;
  // The marks the pattern ended with, and its fields in order with the
  // century of a two-digit year (-1: none), for the reading by order.
  bool amPm_ = false;
  bool readsOffset_ = false;
  std::vector<OrderToken> orderTokens_;
  int orderCentury_ = -1;
  // Whether the pattern last given names a two-reading option: the record
  // loop gives the same pattern record after record.
  std::string optionPattern_;
  bool optionPatternTwoReadings_ = false;
  // Scratch texts reused record after record.
  std::string stamp_;
  std::string trial_;
  std::string shape_;
  // Today's date as dd/mm/yyyy for time-only patterns, with its day number.
  double todayNumber_ = -1;
  std::string todayText_;
};

// The two nearest-reading options, as the pattern field's pick list offers
// them: day first or month first for the first date.
const std::string& NearestDayFirstOption();
const std::string& NearestMonthFirstOption();

}  // namespace varek::toolkit
