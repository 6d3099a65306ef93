#include "toolkit/date_parser.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "toolkit/cp1252.h"
#include "toolkit/date_value.h"
#include "toolkit/day_cache.h"
#include "toolkit/message_text.h"
#include "toolkit/text.h"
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

void logDateError(TTrackingLog& log, std::string_view checked, std::string_view received) {
  std::string line = " * erreur date : ";
  line.append(checked).append("   <").append(received).append(">");
  log.AddTrackingLine(line);
}

}  // namespace

// --- DateTextToValue ----------------------------------------------------------

DateReading DateTextToValue(std::string_view text, TTrackingLog& log) {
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
    logDateError(log, t, text);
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
  logDateError(log, checked, text);
  return {};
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
      inverted_(other.inverted_) {}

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
  std::string p(pattern);
  for (char& c : p)
    if (!isPatternChar(c)) c = '_';
  std::string q = DigitsTo(p, '*');

  if (startsWith(p, "jj_mm_") && startsWith(q, "jj_mm_**aa")) {
    p = p.substr(6, 2) + "jj_mm_aa_hh_mn_ss";
    q = DigitsTo(p, '*');
  }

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
// date, a four-digit year, fields apart from one another and, but the year,
// off the 11th character (which the parser reads as a space).
TDateParser::FixedPlaces TDateParser::fixedPlaces(std::string_view pattern) const {
  FixedPlaces places;
  if (normalisedFormat_.empty() || isTwoReadingOption(pattern) || dateOnly_ || timeOnly_ ||
      !fixedDatePrefix_.empty())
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
      invertedRun_ = 0;
    } else {
      f = &inverted_;
      yearText = Substring(t, f->at.year4, 4);
      ++invertedDateCount_;
      const bool firstYear = invertedRun_ < 0;
      if (firstYear) invertedRun_ = 0;
      if (++invertedRun_ == 1) {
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
  const std::string_view hour = Substring(t, f->at.hour, 2);
  const std::string_view minute = Substring(t, f->at.minute, 2);
  const bool inRange = between(day, "01", "31") && between(month, "01", "12") &&
                       firstCharBetween(hour, '0', '2') && firstCharBetween(minute, '0', '5');
  std::string_view second = f->at.second > 0 ? Substring(t, f->at.second, 2) : "";
  if (second.empty()) second = "00";

  const std::string_view yearView(year, yearLength);
  appendDateText(out, day, month, yearView, hour, minute, second);
  if (inRange) return;
  std::string line = " + erreur date : ";
  line.append(out.view()).append("  corriger <").append(t).append(">");
  log_.AddTrackingLine(line);
  out.clear();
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
