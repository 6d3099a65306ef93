#pragma once
// Measurement date-time patterns and their parser. A pattern such as
// "aaaa_mm_jj_hh_mn_ss" says where the year, month, day, hour, minute and
// second sit in a record's time stamp; ParseMeasurementDate cuts them out
// into the normalised text dd/mm/yyyy hh:mm:ss and DateTextToValue checks
// that text and converts it to a date-time value (days since 30/12/1899).
// Usual chain: ListItem -> ParseMeasurementDate -> DateTextToValue.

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

// The one parser state of the program: the pattern normalised by the last
// listing, the reference date of the nearest-reading modes and the counters
// of inverted dates.
class TDateParser {
 public:
  TDateParser(TTrackingLog& log, const platform::Clock& clock) : log_(log), clock_(clock) {}

  // Called by the listing before it reads any file: the pattern is
  // normalised again on the next parse and the first date is pending.
  void BeginDateListing();
  // Called at the start of a processing run.
  void BeginDateProcessing();

  // The normalised date text; "??" for an empty time stamp; "01/01/1900
  // 00:00:00" for a pattern without a year; "" when the stamp cannot be read.
  std::string ParseMeasurementDate(std::string_view timeStamp, std::string_view pattern);
  std::string ParseBiformatDate(std::string_view timeStamp, std::string_view option);

  const std::string& normalisedFormat() const { return normalisedFormat_; }
  const std::string& fixedDatePrefix() const { return fixedDatePrefix_; }
  double referenceDate() const { return referenceDate_; }
  bool firstDatePending() const { return firstDatePending_; }
  int invertedDateCount() const { return invertedDateCount_; }

 private:
  TTrackingLog& log_;
  const platform::Clock& clock_;
  std::string normalisedFormat_;
  std::string fixedDatePrefix_;
  double referenceDate_ = 0;
  bool firstDatePending_ = false;
  int invertedDateCount_ = 0;
  int invertedRun_ = 0;
};

// The four pattern fields of the window.
enum class PatternField { DateTime, DateOnly, TimeOnly, FileDate };

// The field's text cleaned as when the user leaves it (spaces removed,
// "hh:mm" repaired ...); shows the four-"m" warning where it applies.
std::string CleanFormatField(PatternField field, std::string_view text,
                             platform::QuestionBox& messages);

// The ready-made patterns of the field's pick list, in order.
const std::vector<std::string>& PatternPickList(PatternField field);

}  // namespace varek::toolkit
