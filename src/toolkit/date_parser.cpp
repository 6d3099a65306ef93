#include "toolkit/date_parser.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "toolkit/cp1252.h"
#include "toolkit/date_value.h"
#include "toolkit/day_cache.h"
#include "toolkit/message_text.h"
#include "toolkit/text.h"
#include "toolkit/time_zones.h"
#include "toolkit/toolkit_texts.h"
#include "toolkit/tracking_log.h"

namespace varek::toolkit {
namespace {

// The characters that mean something in a pattern; every other one only
// holds a place.
bool isPatternChar(char c) {
  return (c >= '0' && c <= '9') || c == 'a' || c == 'h' || c == 'j' || c == 'm' || c == 'n' ||
         c == 's';
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Text comparison as std::string_view makes it (bytes unsigned, a prefix
// is the smaller), inline: the fields compared are two characters long.
int compareText(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool between(std::string_view text, std::string_view low, std::string_view high) {
  return compareText(text, low) >= 0 && compareText(text, high) <= 0;
}

// At least `wanted` digits, "+", "," or "." (CountDigitLike(text) >= wanted).
bool hasDigitLike(std::string_view text, int wanted) {
  for (char c : text)
    if (((c >= '0' && c <= '9') || c == '+' || c == ',' || c == '.') && --wanted <= 0) return true;
  return wanted <= 0;
}

// The first character of the text lies in [low, high]; an empty text fails.
bool firstCharBetween(std::string_view text, char low, char high) {
  return !text.empty() && text[0] >= low && text[0] <= high;
}

// Four digits are a number; the test skips the number reader for them.
bool isFourDigits(std::string_view text) {
  return text.size() == 4 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isTwoReadingOption(std::string_view pattern) {
  return Position("multiformat", pattern) > 0 || Position("OU", pattern) > 0;
}

void appendDateText(DateTextBuffer& out, std::string_view day, std::string_view month,
                    std::string_view year, std::string_view hour, std::string_view minute,
                    std::string_view second) {
  out.append(day);
  out.append('/');
  out.append(month);
  out.append('/');
  out.append(year);
  out.append(' ');
  out.append(hour);
  out.append(':');
  out.append(minute);
  out.append(':');
  out.append(second);
}

enum class TwoReadingMode { MonthFirstWhenPossible, DayFirst, NearestDayFirst, NearestMonthFirst };

// The first of the option substrings found, in the order they are tested;
// any other option reads day first.
TwoReadingMode twoReadingMode(std::string_view option) {
  if (Position("mm/dd/yyyy", option) > 0) return TwoReadingMode::MonthFirstWhenPossible;
  if (Position("jj/mm/aaaa", option) > 0) return TwoReadingMode::DayFirst;
  if (Position(NearestDayFirstOption(), option) > 0) return TwoReadingMode::NearestDayFirst;
  if (Position(NearestMonthFirstOption(), option) > 0) return TwoReadingMode::NearestMonthFirst;
  return TwoReadingMode::DayFirst;
}

// A calendar date (no time) as a date-time value.
bool calendarDate(int year, int month, int day, double& value) {
  DateParts parts;
  parts.year = year;
  parts.month = month;
  parts.day = day;
  parts.hour = parts.minute = parts.second = parts.millisecond = 0;
  return EncodeDateTime(parts, value);
}

// Reads 1 to maxDigits digits at pos, moving pos past them.
bool readDigits(std::string_view text, size_t& pos, int maxDigits, int& value) {
  value = 0;
  int count = 0;
  while (pos < text.size() && count < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++count;
  }
  return count > 0;
}

bool readSeparator(std::string_view text, size_t& pos, char separator) {
  if (pos >= text.size() || text[pos] != separator) return false;
  ++pos;
  return true;
}

// h:m or h:m:s at pos, up to the end of the text.
bool readTimeOfDay(std::string_view text, size_t pos, DateParts& parts) {
  if (!readDigits(text, pos, 2, parts.hour) || !readSeparator(text, pos, ':') ||
      !readDigits(text, pos, 2, parts.minute))
    return false;
  parts.second = 0;
  if (pos < text.size() &&
      (!readSeparator(text, pos, ':') || !readDigits(text, pos, 2, parts.second)))
    return false;
  return pos == text.size();
}

// Converts d/m/y, d/m/y h:m[:s] (day first) or h:m[:s] alone (a time of day
// on day 0). Fields are digits only; the year is taken as written.
bool convertDayFirst(std::string_view text, double& value) {
  DateParts parts;
  parts.millisecond = 0;
  size_t pos = 0;
  if (text.find('/') == std::string_view::npos) {
    if (!readTimeOfDay(text, 0, parts)) return false;
    return EncodeDateTime(parts, value);
  }
  if (!readDigits(text, pos, 2, parts.day) || !readSeparator(text, pos, '/') ||
      !readDigits(text, pos, 2, parts.month) || !readSeparator(text, pos, '/') ||
      !readDigits(text, pos, 4, parts.year))
    return false;
  parts.hour = parts.minute = parts.second = 0;
  if (pos < text.size() && (!readSeparator(text, pos, ' ') || !readTimeOfDay(text, pos, parts)))
    return false;
  return EncodeDateTime(parts, value);
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The marks a pattern may end with: a 12-hour clock, and the stamp's own
// UTC offset.
constexpr std::string_view kAmPmMark = "am/pm";
constexpr std::string_view kOffsetToken = "zz";

std::string_view trimRight(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool endsWithNoCase(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  const std::string_view end = text.substr(text.size() - tail.size());
  return std::equal(end.begin(), end.end(), tail.begin(),
                    [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

// The digits of a text that holds only digits, as a number.
int digitsValue(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

bool allDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

// The UTC offset ending a stamp: "Z" after a digit, or a sign and hh,
// hhmm or hh:mm; the sign counts only after the time of day (a ":" before
// it), so that the day of a date alone is never an offset.
struct StampOffset {
  bool found = false;
  bool inRange = false;
  int minutes = 0;
  size_t at = 0;  // where the offset begins in the stamp
};

StampOffset findStampOffset(std::string_view t) {
  StampOffset offset;
  const size_t n = t.size();
  if (n >= 2 && (t[n - 1] == 'Z' || t[n - 1] == 'z') && isDigit(t[n - 2])) {
    offset.found = offset.inRange = true;
    offset.at = n - 1;
    return offset;
  }
  const auto digitsAt = [&](size_t from, size_t count) {
    return from + count <= n && allDigits(t.substr(from, count));
  };
  size_t sign = std::string_view::npos;
  int hours = 0, minutes = 0;
  if (n >= 6 && digitsAt(n - 5, 2) && t[n - 3] == ':' && digitsAt(n - 2, 2)) {
    sign = n - 6;
    hours = digitsValue(t.substr(n - 5, 2));
    minutes = digitsValue(t.substr(n - 2, 2));
  } else if (n >= 5 && digitsAt(n - 4, 4) && (t[n - 5] == '+' || t[n - 5] == '-')) {
    sign = n - 5;
    hours = digitsValue(t.substr(n - 4, 2));
    minutes = digitsValue(t.substr(n - 2, 2));
  } else if (n >= 3 && digitsAt(n - 2, 2)) {
    sign = n - 3;
    hours = digitsValue(t.substr(n - 2, 2));
  }
  if (sign == std::string_view::npos || (t[sign] != '+' && t[sign] != '-') ||
      t.substr(0, sign).find(':') == std::string_view::npos)
    return offset;
  offset.found = true;
  offset.at = sign;
  offset.minutes = (t[sign] == '-' ? -1 : 1) * (hours * 60 + minutes);
  offset.inRange = minutes < 60 && hours * 60 + minutes <= kLargestOffsetMinutes;
  return offset;
}

void appendTwoDigits(DateTextBuffer& out, int n) {
  out.append(static_cast<char>('0' + n / 10));
  out.append(static_cast<char>('0' + n % 10));
}

// dd/mm/yyyy hh:mm:ss of calendar parts.
void appendDateParts(DateTextBuffer& out, const DateParts& parts) {
  appendTwoDigits(out, parts.day);
  out.append('/');
  appendTwoDigits(out, parts.month);
  out.append('/');
  appendTwoDigits(out, parts.year / 100);
  appendTwoDigits(out, parts.year % 100);
  out.append(' ');
  appendTwoDigits(out, parts.hour);
  out.append(':');
  appendTwoDigits(out, parts.minute);
  out.append(':');
  appendTwoDigits(out, parts.second);
}

// The calendar date of the day after day/month/year, at midnight; false
// when the three are not the digits of a calendar date.
bool nextDay(std::string_view day, std::string_view month, std::string_view year,
             DateParts& parts) {
  if (day.size() != 2 || month.size() != 2 || year.size() != 4 || !allDigits(day) ||
      !allDigits(month) || !allDigits(year))
    return false;
  parts = DateParts();
  parts.year = digitsValue(year);
  parts.month = digitsValue(month);
  parts.day = digitsValue(day);
  double value = 0;
  if (!EncodeDateTime(parts, value)) return false;
  parts = DecodeDateTime(value + 1);
  return true;
}

// The hour of a 12-hour clock on the 24-hour clock: false for an hour that
// is not 1 to 12.
bool twelveHourClock(int& hour, bool afternoon) {
  if (hour < 1 || hour > 12) return false;
  hour = hour % 12 + (afternoon ? 12 : 0);
  return true;
}

void logDateError(TTrackingLog& log, std::string_view checked, std::string_view received) {
  std::string line = " * erreur date : ";
  line.append(checked).append("   <").append(received).append(">");
  log.AddTrackingLine(line);
}

}  // namespace

// --- DateTextToValue ----------------------------------------------------------

namespace {

// DateTextToValue, logging its rejections only when given a log.
DateReading readDateText(std::string_view text, TTrackingLog* log) {
  // 1. Trimmed, runs of spaces made one, one trailing ":" dropped.
  std::string t;
  t.reserve(20);
  for (char c : TrimSpacesView(text))
    if (c != ' ' || t.empty() || t.back() != ' ') t.push_back(c);
  if (!t.empty() && t.back() == ':') t.pop_back();

  // 2. A date alone, or a time without minutes or seconds, is completed.
  if (t.size() == 10) {
    t += " 00:00:00";
  } else if (t.size() == 13) {
    t += ":00:00";
  } else if (t.size() == 16) {
    t += ":00";
  }
  // 3. Only a date and time, or a time of day, go on.
  if (t.size() != 19 && t.size() != 8) return {};

  // 4. A text whose date is neither day-first nor year-first is converted as it stands.
  std::replace(t.begin(), t.end(), '-', '/');
  const int slash = Position("/", t);
  double value = 0;
  if (slash != 3 && slash != 5) {
    if (convertDayFirst(t, value)) return {value, t};
    if (log != nullptr) logDateError(*log, t, text);
    return {};
  }

  // 5. The fields, day first whatever order they came in.
  const std::string fields = ReplaceChar(t, ' ', '/');
  const bool yearFirst = slash == 5;
  const std::string day = ListItem(fields, yearFirst ? 3 : 1, '/');
  const std::string month = ListItem(fields, 2, '/');
  const std::string year = ListItem(fields, yearFirst ? 1 : 3, '/');
  const std::string time = ListItem(fields, 4, '/');
  std::string checked;
  checked.append(day).append(1, '/').append(month).append(1, '/').append(year);
  checked.append(1, ' ').append(time);

  // 6. Ranges checked as texts, then the calendar by the conversion.
  const bool inRange = between(day, "01", "31") && between(month, "01", "12") && time.size() >= 7 &&
                       firstCharBetween(time, '0', '2') &&
                       firstCharBetween(std::string_view(time).substr(3), '0', '5') &&
                       firstCharBetween(std::string_view(time).substr(6), '0', '5');
  if (inRange && convertDayFirst(checked, value)) return {value, checked};
  if (log != nullptr) logDateError(*log, checked, text);
  return {};
}

}  // namespace

DateReading DateTextToValue(std::string_view text, TTrackingLog& log) {
  return readDateText(text, &log);
}

bool NormalisedDateToValue(std::string_view text, double& value) {
  DayCache cache;
  return NormalisedDateToValue(text, value, cache);
}

// --- TDateParser --------------------------------------------------------------

void TDateParser::BeginDateListing() {
  normalisedFormat_.clear();
  firstDatePending_ = true;
}

void TDateParser::BeginDateProcessing() {
  firstDatePending_ = false;
  invertedDateCount_ = 0;
  invertedRun_ = 0;
}

TDateParser::TDateParser(const TDateParser& other, TTrackingLog& log, const platform::Clock& clock)
    : log_(log),
      clock_(clock),
      normalisedFormat_(other.normalisedFormat_),
      fixedDatePrefix_(other.fixedDatePrefix_),
      referenceDate_(other.referenceDate_),
      firstDatePending_(other.firstDatePending_),
      flexibleReading_(other.flexibleReading_),
      dateOnly_(other.dateOnly_),
      timeOnly_(other.timeOnly_),
      working_(other.working_),
      inverted_(other.inverted_),
      amPm_(other.amPm_),
      readsOffset_(other.readsOffset_),
      orderTokens_(other.orderTokens_),
      orderCentury_(other.orderCentury_) {}

bool TDateParser::ReadsByReference(std::string_view pattern) {
  if (!isTwoReadingOption(pattern)) return false;
  const TwoReadingMode mode = twoReadingMode(pattern);
  return mode == TwoReadingMode::NearestDayFirst || mode == TwoReadingMode::NearestMonthFirst;
}

void TDateParser::BeginFileApart() {
  invertedDateCount_ = 0;
  invertedRun_ = -1;
  firstYearInverted_ = false;
  firstInvertedLine_ = static_cast<size_t>(-1);
}

TDateParser::InvertedDatesApart TDateParser::invertedDatesApart() const {
  return {invertedDateCount_, invertedRun_, firstYearInverted_, firstInvertedLine_};
}

void TDateParser::ContinueAfterFileApart(const InvertedDatesApart& apart) {
  if (apart.runAtEnd < 0) return;
  invertedDateCount_ += apart.count;
  // Only whether a run is under way matters: the next inverted stamp logs
  // when it starts one.
  invertedRun_ = apart.runAtEnd;
}

TDateParser::WorkingPattern TDateParser::makeWorkingPattern(std::string text) {
  WorkingPattern pattern;
  pattern.at.year4 = Position("aaaa", text);
  pattern.at.year2 = Position("aa", text);
  pattern.at.month = Position("mm", text);
  pattern.at.day = Position("jj", text);
  pattern.at.hour = Position("hh", text);
  pattern.at.minute = Position("mn", text);
  pattern.at.second = Position("ss", text);
  pattern.text = std::move(text);
  return pattern;
}

// Normalises the pattern into normalisedFormat_ and fixedDatePrefix_, then
// derives the working patterns every record is read with:
//   1. every character that is not a digit or a, h, j, m, n, s becomes "_" (P);
//      Q is P with its digits as "*";
//   2. jj_mm_<century>aa...: the century goes to the front, <century>jj_mm_aa_hh_mn_ss;
//   3. a literal date in front (****_**_** or **_**_****) becomes fixedDatePrefix_
//      and the pattern the full year-first or day-first one;
//   4. P is kept as normalisedFormat_.
void TDateParser::normaliseFormat(std::string_view pattern) {
  // The marks ending the pattern are no places: taken off first.
  amPm_ = readsOffset_ = false;
  for (std::string_view end = trimRight(pattern);; end = trimRight(pattern)) {
    if (!amPm_ && endsWithNoCase(end, kAmPmMark)) {
      amPm_ = true;
      pattern = trimRight(end.substr(0, end.size() - kAmPmMark.size()));
    } else if (!readsOffset_ && end.ends_with(kOffsetToken)) {
      readsOffset_ = true;
      pattern = trimRight(end.substr(0, end.size() - kOffsetToken.size()));
    } else {
      break;
    }
  }
  std::string p(pattern);
  for (char& c : p)
    if (!isPatternChar(c)) c = '_';
  std::string q = DigitsTo(p, '*');

  if (startsWith(p, "jj_mm_") && startsWith(q, "jj_mm_**aa")) {
    p = p.substr(6, 2) + "jj_mm_aa_hh_mn_ss";
    q = DigitsTo(p, '*');
  }

  makeOrderTokens(p);

  fixedDatePrefix_.clear();
  if (startsWith(q, "****_**_**")) {
    fixedDatePrefix_ = p.substr(0, 11);
    p = "aaaa_mm_jj_hh_mn_ss";
  } else if (startsWith(q, "**_**_****")) {
    fixedDatePrefix_ = p.substr(0, 11);
    p = "jj_mm_aaaa_hh_mn_ss";
  }
  normalisedFormat_ = p;

  // A date-only pattern reads a stamp completed with midnight; a time-only
  // one a stamp completed with today's date.
  dateOnly_ = p.size() == 10;
  if (dateOnly_) p += "_hh_mn_ss";
  timeOnly_ = p == "hh_mn_ss";
  if (timeOnly_) p = "jj_mm_aaaa_hh_mn_ss";

  // An inverted date swaps the two date orders, the rest of the pattern kept.
  std::string swapped;
  if (Position("aaaa", p) > 0) {
    swapped = startsWith(p, "aaaa_mm_jj") ? "jj_mm_aaaa" : "aaaa_mm_jj";
    swapped.append(Substring(p, 11, 10));
  }
  working_ = makeWorkingPattern(std::move(p));
  inverted_ = makeWorkingPattern(std::move(swapped));
}

// The fixed places of the working pattern, when a stamp read with it has
// each field at one place whatever the stamp holds: no completion, no fixed
// date, no "AM/PM" or "zz" mark (the hour and the offset are more than
// places), a four-digit year, fields apart from one another and, but the
// year, off the 11th character (which the parser reads as a space). The
// flexible reading keeps what the places read, so it leaves them usable.
TDateParser::FixedPlaces TDateParser::fixedPlaces(std::string_view pattern) const {
  FixedPlaces places;
  if (normalisedFormat_.empty() || isTwoReadingOption(pattern) || dateOnly_ || timeOnly_ ||
      !fixedDatePrefix_.empty() || amPm_ || readsOffset_)
    return places;
  const FieldPositions& at = working_.at;
  if (at.year4 == 0 || at.day == 0 || at.month == 0 || at.hour == 0 || at.minute == 0)
    return places;
  const int starts[] = {at.day, at.month, at.year4, at.hour, at.minute, at.second};
  const int lengths[] = {2, 2, 4, 2, 2, 2};
  constexpr int kEleventh = 11;
  for (int i = 0; i < 6; ++i) {
    if (starts[i] == 0) continue;
    if (i != 2 && starts[i] <= kEleventh && kEleventh < starts[i] + lengths[i]) return places;
    for (int j = 0; j < i; ++j)
      if (starts[j] != 0 && starts[i] < starts[j] + lengths[j] &&
          starts[j] < starts[i] + lengths[i])
        return places;
  }
  places.usable = true;
  places.day = at.day;
  places.month = at.month;
  places.year = at.year4;
  places.hour = at.hour;
  places.minute = at.minute;
  places.second = at.second;
  return places;
}

bool TDateParser::isTwoReadingPattern(std::string_view pattern) {
  if (pattern != optionPattern_) {
    optionPattern_.assign(pattern);
    optionPatternTwoReadings_ = isTwoReadingOption(pattern);
  }
  return optionPatternTwoReadings_;
}

const std::string& TDateParser::todayText() {
  const double today = std::floor(clock_.now());
  if (today != todayNumber_) {
    todayNumber_ = today;
    todayText_ = DateTimeText(today).substr(0, 10);
  }
  return todayText_;
}

// Reads one time stamp with the normalised pattern:
//   1. an empty stamp gives "??"; 2. a two-reading option goes to ParseBiformatDate;
//   3. the pattern is normalised once per listing; 4. surrounding quotes are removed;
//   5-7. a date alone gets midnight, a time alone today's date or the fixed date;
//   8. fewer than 10 digits or number signs: ""; 9. no year token: 01/01/1900;
//   10. a four-digit year that is not a number means an inverted date: the other
//       date order is used, counted, and logged once per run of inverted stamps;
//   11. a two-digit year gets the pattern's century, put in front of the stamp;
//   12. the 11th character is read as a space (the "T" of ISO stamps);
//   13-15. the fields are copied from their positions and checked as texts;
//   16. the normalised text, or "" and a " + erreur date : " line.
std::string TDateParser::ParseMeasurementDate(std::string_view timeStamp,
                                              std::string_view pattern) {
  DateTextBuffer out;
  ParseMeasurementDateTo(timeStamp, pattern, out);
  return std::string(out.view());
}

void TDateParser::ParseMeasurementDateTo(std::string_view timeStamp, std::string_view pattern,
                                         DateTextBuffer& out) {
  out.clear();
  if (timeStamp.empty()) return out.append("??");
  if (isTwoReadingPattern(pattern)) return ParseBiformatDateTo(timeStamp, pattern, out);
  if (normalisedFormat_.empty()) normaliseFormat(pattern);

  std::string& t = stamp_;
  t.assign(timeStamp);
  if (!t.empty() && t.front() == '"') {
    t.erase(0, 1);
    const size_t quote = t.find('"');
    if (quote != std::string::npos && quote + 1 == t.size()) t.pop_back();
  }
  if (amPm_ || readsOffset_ || flexibleReading_) return readExtendedStamp(t, out);
  readByPlaces(t, out, Meridiem::None, true);
}

void TDateParser::readByPlaces(std::string& t, DateTextBuffer& out, Meridiem meridiem,
                               bool commit) {
  if (dateOnly_) t += " 00:00:00";
  if (timeOnly_ && t.size() == 8) {
    t.insert(0, 1, ' ');
    t.insert(0, todayText());
  }
  if (t.size() == 8 && !fixedDatePrefix_.empty()) t.insert(0, fixedDatePrefix_);

  if (!hasDigitLike(t, 10)) return;
  const WorkingPattern* f = &working_;
  if (f->at.year2 == 0) return out.append("01/01/1900 00:00:00");

  // The year is copied before the 11th character is overwritten below.
  char year[4];
  size_t yearLength = 0;
  const auto keepYear = [&](std::string_view part) {
    for (char c : part) year[yearLength++] = c;
  };
  if (f->at.year4 > 0) {
    std::string_view yearText = Substring(t, f->at.year4, 4);
    if (isFourDigits(yearText) || IsNumber(yearText)) {
      if (commit) invertedRun_ = 0;
    } else {
      f = &inverted_;
      yearText = Substring(t, f->at.year4, 4);
      if (commit) noteInvertedDate(t);
    }
    keepYear(yearText);
  } else {
    const std::string_view century = Substring(f->text, 1, 2);
    t.insert(0, century);
    keepYear(century);
    keepYear(Substring(t, f->at.year2, 2));
  }

  if (t.size() >= 11) t[10] = ' ';

  const std::string_view day = Substring(t, f->at.day, 2);
  const std::string_view month = Substring(t, f->at.month, 2);
  std::string_view hour = Substring(t, f->at.hour, 2);
  const std::string_view minute = Substring(t, f->at.minute, 2);
  bool inRange = between(day, "01", "31") && between(month, "01", "12") &&
                 firstCharBetween(hour, '0', '2') && firstCharBetween(minute, '0', '5');
  std::string_view second = f->at.second > 0 ? Substring(t, f->at.second, 2) : "";
  if (second.empty()) second = "00";

  char hourOf24[2];
  if (meridiem != Meridiem::None) {
    int h = hour.size() == 2 && allDigits(hour) ? digitsValue(hour) : -1;
    inRange =
        inRange && meridiem != Meridiem::Missing && twelveHourClock(h, meridiem == Meridiem::Pm);
    if (inRange) {
      hourOf24[0] = static_cast<char>('0' + h / 10);
      hourOf24[1] = static_cast<char>('0' + h % 10);
      hour = std::string_view(hourOf24, 2);
    }
  }

  const std::string_view yearView(year, yearLength);
  DateParts midnight;
  if (inRange && hour == "24" && minute == "00" && second == "00" &&
      nextDay(day, month, yearView, midnight))
    return appendDateParts(out, midnight);
  appendDateText(out, day, month, yearView, hour, minute, second);
  if (inRange) return;
  if (commit) {
    std::string line = " + erreur date : ";
    line.append(out.view()).append("  corriger <").append(t).append(">");
    log_.AddTrackingLine(line);
  }
  out.clear();
}

void TDateParser::noteInvertedDate(std::string_view t) {
  ++invertedDateCount_;
  const bool firstYear = invertedRun_ < 0;
  if (firstYear) invertedRun_ = 0;
  if (++invertedRun_ != 1) return;
  const size_t before = log_.lines().size();
  log_.AddTrackingLine(Text(toolkit_texts::kInvertedDate, t));
  const bool kept = log_.lines().size() > before;
  if (firstYear) {
    firstYearInverted_ = true;
    if (kept) firstInvertedLine_ = before;
  } else if (!kept) {
    // This line may stand for the first one too: no line can be told apart.
    firstInvertedLine_ = static_cast<size_t>(-1);
  }
}

// A stamp read with a pattern ending with marks, or with the flexible
// reading: the marks are taken off the stamp's end, then the stamp is read
// by places; with the flexible reading a stamp whose places give no date
// is read by order, and only when that fails too by places as without it
// (its log lines, its inverted date).
void TDateParser::readExtendedStamp(std::string& t, DateTextBuffer& out) {
  std::optional<int> offset;
  if (readsOffset_) {
    const StampOffset found = findStampOffset(trimRight(t));
    if (found.found && !found.inRange) {
      log_.AddTrackingLine(Text(toolkit_texts::kStampOffsetOutOfRange, t));
      return;
    }
    if (found.found) {
      offset = found.minutes;
      t.resize(trimRight(std::string_view(t).substr(0, found.at)).size());
    }
  }
  Meridiem meridiem = Meridiem::None;
  if (amPm_) {
    const std::string_view end = trimRight(t);
    const bool am = endsWithNoCase(end, "am"), pm = endsWithNoCase(end, "pm");
    meridiem = am ? Meridiem::Am : pm ? Meridiem::Pm : Meridiem::Missing;
    if (am || pm) t.resize(trimRight(end.substr(0, end.size() - 2)).size());
  }
  if (flexibleReading_) {
    trial_.assign(t);
    readByPlaces(trial_, out, meridiem, false);
    const bool placesRead = !out.view().empty() && readDateText(out.view(), nullptr).value != 0;
    out.clear();
    if (!placesRead && readByOrder(t, meridiem, out)) return out.setOffsetMinutes(offset);
    out.clear();
  }
  readByPlaces(t, out, meridiem, true);
  if (!out.view().empty()) out.setOffsetMinutes(offset);
}

void TDateParser::makeOrderTokens(std::string_view p) {
  struct Token {
    std::string_view text;
    OrderField field;
  };
  static constexpr Token kTokens[] = {
      {"aaaa", OrderField::Year4}, {"aa", OrderField::Year2},  {"jjj", OrderField::DayOfYear},
      {"jj", OrderField::Day},     {"mm", OrderField::Month},  {"hh", OrderField::Hour},
      {"mn", OrderField::Minute},  {"ss", OrderField::Second},
  };
  orderTokens_.clear();
  for (size_t i = 0; i < p.size();) {
    const Token* match = nullptr;
    for (const Token& token : kTokens)
      if (startsWith(p.substr(i), token.text)) {
        match = &token;
        break;
      }
    if (match == nullptr) {
      ++i;
      continue;
    }
    orderTokens_.push_back({match->field, static_cast<int>(match->text.size())});
    i += match->text.size();
  }
  orderCentury_ =
      p.size() >= 2 && isDigit(p[0]) && isDigit(p[1]) ? digitsValue(p.substr(0, 2)) : -1;
}

// The stamp's runs of digits, in order, fill the pattern's fields in their
// order: a field takes up to its width from the run it starts in (so that
// a run of adjacent fields, "19910101" for aaaammjj, splits by widths) and
// the next field starts where it stopped. A year takes exactly its width;
// a field the pattern or the stamp lacks is 0 (a date then fails but for a
// time-only pattern, which takes today's date, or a fixed date). True, with
// the normalised text, only for a calendar date and time of day.
bool TDateParser::readByOrder(std::string_view t, Meridiem meridiem, DateTextBuffer& out) {
  if (meridiem == Meridiem::Missing) return false;
  constexpr size_t kMostRuns = 16;
  std::string_view runs[kMostRuns];
  size_t runCount = 0;
  for (size_t i = 0; i < t.size() && runCount < kMostRuns;) {
    if (!isDigit(t[i])) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < t.size() && isDigit(t[j])) ++j;
    runs[runCount++] = t.substr(i, j - i);
    i = j;
  }

  constexpr int kFieldCount = 8;
  int value[kFieldCount] = {};
  bool given[kFieldCount] = {};
  bool inPattern[kFieldCount] = {};
  size_t run = 0, used = 0;
  for (const OrderToken& token : orderTokens_) {
    const int field = static_cast<int>(token.field);
    const bool repeated = inPattern[field];
    inPattern[field] = true;
    if (run == runCount) continue;
    const std::string_view digits = runs[run].substr(used, static_cast<size_t>(token.width));
    used += digits.size();
    if (used == runs[run].size()) {
      ++run;
      used = 0;
    }
    if (repeated) continue;
    const bool year = token.field == OrderField::Year4 || token.field == OrderField::Year2;
    if (year && digits.size() != static_cast<size_t>(token.width)) return false;
    value[field] = digitsValue(digits);
    given[field] = true;
  }
  const auto at = [&](OrderField field) { return value[static_cast<int>(field)]; };
  const auto has = [&](OrderField field) { return given[static_cast<int>(field)]; };
  const auto asked = [&](OrderField field) { return inPattern[static_cast<int>(field)]; };

  DateParts parts;
  parts.millisecond = 0;
  if (asked(OrderField::Year4) || asked(OrderField::Year2)) {
    if (has(OrderField::Year4)) {
      parts.year = at(OrderField::Year4);
    } else if (has(OrderField::Year2) && orderCentury_ >= 0) {
      parts.year = orderCentury_ * 100 + at(OrderField::Year2);
    } else {
      return false;
    }
    parts.month = at(OrderField::Month);
    parts.day = at(OrderField::Day);
    if (has(OrderField::DayOfYear) && !asked(OrderField::Month)) {
      DateParts first;
      first.year = parts.year;
      first.month = first.day = 1;
      double january = 0;
      const int dayOfYear = at(OrderField::DayOfYear);
      if (dayOfYear < 1 || !EncodeDateTime(first, january)) return false;
      const DateParts date = DecodeDateTime(january + dayOfYear - 1);
      if (date.year != parts.year) return false;
      parts.month = date.month;
      parts.day = date.day;
    }
  } else if (!fixedDatePrefix_.empty()) {
    const bool yearFirst = isDigit(fixedDatePrefix_[2]) && isDigit(fixedDatePrefix_[3]);
    const std::string_view prefix = fixedDatePrefix_;
    parts.year = digitsValue(prefix.substr(yearFirst ? 0 : 6, 4));
    parts.month = digitsValue(prefix.substr(yearFirst ? 5 : 3, 2));
    parts.day = digitsValue(prefix.substr(yearFirst ? 8 : 0, 2));
  } else if (timeOnly_) {
    const DateParts today = DecodeDateTime(std::floor(clock_.now()));
    parts.year = today.year;
    parts.month = today.month;
    parts.day = today.day;
  } else {
    return false;
  }
  parts.hour = at(OrderField::Hour);
  parts.minute = at(OrderField::Minute);
  parts.second = at(OrderField::Second);
  if (meridiem != Meridiem::None && !twelveHourClock(parts.hour, meridiem == Meridiem::Pm))
    return false;
  const bool endOfDay = parts.hour == 24 && parts.minute == 0 && parts.second == 0;
  if (endOfDay) parts.hour = 0;
  double stampValue = 0;
  if (!EncodeDateTime(parts, stampValue)) return false;
  if (endOfDay) parts = DecodeDateTime(stampValue + 1);
  if (has(OrderField::Year4)) invertedRun_ = 0;
  appendDateParts(out, parts);
  return true;
}

// Reads a stamp by its shape: the time at the first "**:**", the date by
// where its four-digit year sits (first, last, or nowhere), day and month
// then chosen by the option's mode.
std::string TDateParser::ParseBiformatDate(std::string_view timeStamp, std::string_view option) {
  DateTextBuffer out;
  ParseBiformatDateTo(timeStamp, option, out);
  return std::string(out.view());
}

void TDateParser::ParseBiformatDateTo(std::string_view timeStamp, std::string_view option,
                                      DateTextBuffer& out) {
  out.clear();
  const TwoReadingMode mode = twoReadingMode(option);
  const std::string_view t = TrimSpacesView(timeStamp);

  shape_.assign(t);
  for (char& c : shape_) {
    if (c == '/' || c == '-') {
      c = '_';
    } else if (c == 'T') {
      c = ' ';
    } else if (c >= '0' && c <= '9') {
      c = '*';
    }
  }

  std::string_view time = "00:00:00";
  bool noSeconds = false;
  const int timeAt = Position("**:**", shape_);
  if (timeAt >= 2) {
    time = Substring(t, timeAt, 8);
    noSeconds = time.size() == 5;
  }

  std::string_view day = "02", month = "01", year = "1900";
  const int yearAt = Position("****", shape_);
  if (yearAt == 1) {
    year = Substring(t, 1, 4);
    month = Substring(t, 6, 2);
    day = Substring(t, 9, 2);
  } else if (yearAt == 7) {
    const std::string_view a = Substring(t, 1, 2);
    const std::string_view b = Substring(t, 4, 2);
    year = Substring(t, 7, 4);
    int aNumber = 0, bNumber = 0, yearNumber = 0;
    switch (mode) {
      case TwoReadingMode::DayFirst:
        day = a;
        month = b;
        break;
      case TwoReadingMode::MonthFirstWhenPossible:
        if (!ReadWholeNumber(a, aNumber)) return;
        day = aNumber <= 12 ? b : a;
        month = aNumber <= 12 ? a : b;
        break;
      case TwoReadingMode::NearestDayFirst:
      case TwoReadingMode::NearestMonthFirst: {
        double dayFirst = 0, monthFirst = 0;
        if (!ReadWholeNumber(a, aNumber) || !ReadWholeNumber(b, bNumber) ||
            !ReadWholeNumber(year, yearNumber) ||
            !calendarDate(yearNumber, bNumber, aNumber, dayFirst) ||
            !calendarDate(yearNumber, aNumber, bNumber, monthFirst))
          return;
        bool takeDayFirst;
        if (firstDatePending_) {
          takeDayFirst = mode == TwoReadingMode::NearestDayFirst;
          firstDatePending_ = false;
        } else {
          takeDayFirst =
              std::fabs(dayFirst - referenceDate_) <= std::fabs(monthFirst - referenceDate_);
        }
        referenceDate_ = takeDayFirst ? dayFirst : monthFirst;
        day = takeDayFirst ? a : b;
        month = takeDayFirst ? b : a;
        break;
      }
    }
  }

  DateParts midnight;
  if ((time == "24:00" || time == "24:00:00") && nextDay(day, month, year, midnight))
    return appendDateParts(out, midnight);
  out.append(day);
  out.append('/');
  out.append(month);
  out.append('/');
  out.append(year);
  out.append(' ');
  out.append(time);
  if (noSeconds) out.append(":00");
}

// --- The nearest-reading options ------------------------------------------------

const std::string& NearestDayFirstOption() {
  static const std::string option = Text(toolkit_texts::kNearestDayFirst);
  return option;
}

const std::string& NearestMonthFirstOption() {
  static const std::string option = Text(toolkit_texts::kNearestMonthFirst);
  return option;
}

}  // namespace varek::toolkit
