#include "grid/time_grid.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>

#include "grid/time_grid_texts.h"
#include "input/progress.h"
#include "toolkit/control_states.h"
#include "toolkit/date_parser.h"
#include "toolkit/date_value.h"
#include "toolkit/errors.h"
#include "toolkit/number_picture.h"
#include "toolkit/text.h"
#include "toolkit/tracking_log.h"

namespace varek::grid {
namespace {

using platform::Answer;
using platform::QuestionId;
using platform::QuestionKind;
using toolkit::Controls;
using toolkit::DateParts;
using toolkit::Text;
namespace texts = time_grid_texts;

constexpr std::string_view kCountPicture = "### ### ### ##0";
constexpr int kLargeGrid = 32000;
constexpr long long kReservedStamps = 1LL << 25;
// Stamps are compared with the end with this tolerance, so that an end lying
// on the grid is always its last stamp whatever the binary form of the dates
// (07/11/2021 00:00:00 to 08/11/2021 10:00:00 at 00:15:00 ends at 10:00:00).
constexpr double kMillisecondInDays = toolkit::kSecondInDays / 1000.0;

// --- Dates -------------------------------------------------------------------

struct Period {
  double start = 0;
  double end = 0;
};

Period readPeriod(GridContext& context) {
  const TPeriodSettings& period = context.state.period;
  return {toolkit::DateTextToValue(period.startText, context.log).value,
          toolkit::DateTextToValue(period.endText, context.log).value};
}

void writePeriod(GridContext& context, double start, double end) {
  context.state.period.startText = toolkit::DateTimeText(start);
  context.state.period.endText = toolkit::DateTimeText(end);
  context.state.periodModified = true;
}

bool atMidnight(double value) {
  const DateParts parts = toolkit::DecodeDateTime(value);
  return parts.hour == 0 && parts.minute == 0 && parts.second == 0 && parts.millisecond == 0;
}

double encode(const DateParts& parts) {
  double value = 0;
  toolkit::EncodeDateTime(parts, value);
  return value;
}

double midnightOf(double value) {
  DateParts parts = toolkit::DecodeDateTime(value);
  parts.hour = parts.minute = parts.second = parts.millisecond = 0;
  return encode(parts);
}

int daysInMonth(int year, int month) {
  const std::chrono::year_month_day_last last{std::chrono::year{year} /
                                              std::chrono::month{static_cast<unsigned>(month)} /
                                              std::chrono::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

// Midnight of the given day of a month counted as year × 12 + month − 1; a
// day the month does not have becomes the month's last day. False outside
// the calendar's years.
bool monthDay(long long monthIndex, int day, double& value) {
  const long long year = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
  if (year < 1 || year > 9999) return false;
  DateParts parts;
  parts.year = static_cast<int>(year);
  parts.month = static_cast<int>(monthIndex - year * 12) + 1;
  parts.day = std::min(day, daysInMonth(parts.year, parts.month));
  return toolkit::EncodeDateTime(parts, value);
}

long long monthIndexOf(const DateParts& parts) {
  return parts.year * 12LL + parts.month - 1;
}

double roundToMillisecond(double value) {
  return toolkit::RoundHalfAway(value / kMillisecondInDays) * kMillisecondInDays;
}

// The first stamp lies one step before the start: it must still be a date
// of the calendar (01/01/0001 or later), or the run could not read it back.
bool firstStampInCalendar(const TPeriodSettings& period, double start, double step) {
  const DateParts parts = toolkit::DecodeDateTime(start);
  switch (period.stepUnit) {
    case kUnitMonth:
      return monthIndexOf(parts) - period.stepCount >= 12;
    case kUnitYear:
      return monthIndexOf(parts) - period.stepCount * 12LL >= 12;
    default:
      break;
  }
  DateParts first;
  first.year = first.month = first.day = 1;
  return start - step >= encode(first) - kMillisecondInDays;
}

void reportFirstStampBeforeCalendar(GridContext& context) {
  platform::showMessage(context.ports.questions, QuestionId::GridStartBeforeCalendar,
                        Text(texts::kStartBeforeCalendar, context.state.period.startText),
                        QuestionKind::Error);
}

// --- Numbers -----------------------------------------------------------------

long long roundHalfEven(double value) {
  const double whole = std::floor(value);
  const double rest = value - whole;
  long long n = static_cast<long long>(whole);
  if (rest > 0.5 || (rest == 0.5 && n % 2 != 0)) ++n;
  return n;
}

// " => 3 jours" for a count of whole days above 0, else "".
std::string daysSuffix(long long days) {
  if (days <= 0) return "";
  return Text(texts::kDays, days, days > 1 ? "s" : "");
}

long long wholeDays(double days) {
  return static_cast<long long>(std::trunc(std::fabs(days)));
}

std::string countText(GridContext& context, long long count) {
  return toolkit::FormatPicture(static_cast<double>(count), kCountPicture,
                                context.ports.decimalSeparator);
}

// --- Building ----------------------------------------------------------------

// The end of a stop in the checks: the normal cursor, the blue caption.
bool stopBuilding(GridContext& context) {
  context.controls.busyCursor = false;
  context.controls[Controls::kGridButton].textColour = toolkit::kBlue;
  return false;
}

// The corrections of the day, month and year grids. False on Annuler.
void askStrictDateTest(GridContext& context) {
  if (context.state.period.strictDateTest != kDateTestAtMost) return;
  const std::string question = Text(texts::kStrictDateTest);
  if (platform::askOuiNon(context.ports.questions, QuestionId::GridStrictDateTest, question) ==
      Answer::Oui) {
    context.state.period.strictDateTest = kDateTestStrict;
    context.state.periodModified = true;
  }
}

bool correctDayGrid(GridContext& context) {
  const Period p = readPeriod(context);
  const bool startConcerned = !atMidnight(p.start);
  const bool endConcerned = !atMidnight(p.end);
  if (!startConcerned && !endConcerned) return true;
  const std::string startTime = toolkit::TimeOfDayText(p.start);
  const std::string endTime = toolkit::TimeOfDayText(p.end);
  std::string offending;
  if (startConcerned) offending = startTime + " -> 00:00:00";
  if (endConcerned) offending += (startConcerned ? "  et  \n" : "    ") + endTime + " -> 00:00:00";
  const std::string question = Text(texts::kDayTimesNotMidnight, toolkit::DateTimeText(p.start),
                                    startTime, toolkit::DateTimeText(p.end), endTime, offending);
  const Answer answer = platform::askOuiNonAnnuler(context.ports.questions,
                                                   QuestionId::GridDayTimesNotMidnight, question);
  if (answer == Answer::Oui) writePeriod(context, midnightOf(p.start), midnightOf(p.end));
  return answer != Answer::Annuler;
}

bool correctMonthDays(GridContext& context) {
  const Period p = readPeriod(context);
  const DateParts start = toolkit::DecodeDateTime(p.start);
  const DateParts end = toolkit::DecodeDateTime(p.end);
  const bool startConcerned = start.day != 1;
  const bool endConcerned = end.day != 1;
  if (!startConcerned && !endConcerned) return true;
  const TPeriodSettings& period = context.state.period;
  std::string offending;
  if (startConcerned) offending = period.startText.substr(0, 10);
  if (endConcerned)
    offending += (startConcerned ? "  et  " : "    ") + period.endText.substr(0, 10);
  const std::string question = Text(texts::kMonthDaysNotFirst, offending);
  const Answer answer = platform::askOuiNonAnnuler(context.ports.questions,
                                                   QuestionId::GridMonthDaysNotFirst, question);
  if (answer == Answer::Oui) {
    const long long startMonth = monthIndexOf(start);
    long long endMonth = monthIndexOf(end);
    if (endMonth == startMonth) ++endMonth;
    double newStart = 0, newEnd = 0;
    monthDay(startMonth, 1, newStart);
    monthDay(endMonth, 1, newEnd);
    writePeriod(context, newStart, newEnd);
  }
  return answer != Answer::Annuler;
}

bool correctMonthTimes(GridContext& context) {
  const Period p = readPeriod(context);
  if (atMidnight(p.start) && atMidnight(p.end)) return true;
  const std::string question = Text(texts::kMonthTimesNotMidnight, toolkit::DateTimeText(p.start),
                                    toolkit::DateTimeText(p.end));
  const Answer answer = platform::askOuiNonAnnuler(context.ports.questions,
                                                   QuestionId::GridMonthTimesNotMidnight, question);
  if (answer == Answer::Oui) writePeriod(context, midnightOf(p.start), midnightOf(p.end));
  return answer != Answer::Annuler;
}

bool correctYearGrid(GridContext& context) {
  const Period p = readPeriod(context);
  DateParts start = toolkit::DecodeDateTime(p.start);
  DateParts end = toolkit::DecodeDateTime(p.end);
  const auto firstOfJanuary = [](const DateParts& parts) {
    return parts.day == 1 && parts.month == 1;
  };
  if (firstOfJanuary(start) && firstOfJanuary(end)) return true;
  const TPeriodSettings& period = context.state.period;
  const std::string question =
      Text(texts::kYearDatesNotFirstJanuary, period.startText, period.endText);
  const Answer answer = platform::askOuiNonAnnuler(
      context.ports.questions, QuestionId::GridYearDatesNotFirstJanuary, question);
  if (answer == Answer::Oui) {
    if (end.year == start.year) ++end.year;
    double newStart = 0, newEnd = 0;
    monthDay(start.year * 12LL, 1, newStart);
    monthDay(end.year * 12LL, 1, newEnd);
    writePeriod(context, newStart, newEnd);
  }
  return answer != Answer::Annuler;
}

bool askCorrections(GridContext& context) {
  const int unit = context.state.period.stepUnit;
  if (unit == kUnitTime) return true;
  askStrictDateTest(context);
  switch (unit) {
    case kUnitDay:
      return correctDayGrid(context);
    case kUnitMonth:
      return correctMonthDays(context) && correctMonthTimes(context);
    case kUnitYear:
      return correctYearGrid(context);
    default:
      return true;
  }
}

void logPeriod(GridContext& context, double gridStart, double end, long long expected) {
  const TPeriodSettings& period = context.state.period;
  const long long days = roundHalfEven(end - gridStart);
  toolkit::TTrackingLog& log = context.log;
  log.AddTrackingLine("");
  log.AddTrackingLine("de " + period.startText);
  log.AddTrackingLine(Text(texts::kTrackingEnd, period.endText, days, days > 1 ? "s" : ""));
  log.AddTrackingLine("nb dates = " + std::to_string(expected));
  log.AddTrackingLine("pas = " + toolkit::TimeOfDayText(period.stepTime));
}

// The stamps of a period, by number from 0. A linear grid (hh:mn:ss and
// jour) runs from one step before the start: stamp k is grid start + k ×
// step, never a running sum, so that no error piles up; a step of whole days
// keeps the start's time of day. Monthly and yearly grids run at midnight
// from one step before the start's month, always on the start's day of the
// month: a month without that day takes its last day (31/01, 28/02, 31/03
// ... or 29/02/2020, 28/02/2021, 29/02/2024), without drifting. The grid
// holds the stamps from 0 while they are not later than the end.
class StampSequence {
 public:
  StampSequence(const TPeriodSettings& period, double start, double end, double step)
      : end_(end + kMillisecondInDays), step_(step), gridStart_(start - step) {
    calendar_ = period.stepUnit == kUnitMonth || period.stepUnit == kUnitYear;
    if (!calendar_) return;
    const DateParts parts = toolkit::DecodeDateTime(start);
    months_ = period.stepCount * (period.stepUnit == kUnitYear ? 12LL : 1LL);
    firstMonth_ = monthIndexOf(parts) - months_;
    day_ = parts.day;
  }

  // Stamp k; false when it is past the end or outside the calendar's years.
  bool at(long long k, double& stamp) const {
    if (calendar_) {
      if (!monthDay(firstMonth_ + k * months_, day_, stamp)) return false;
    } else {
      stamp = gridStart_ + static_cast<double>(k) * step_;
    }
    return stamp <= end_;
  }

  // The number of stamps the grid holds: an estimate from the span, moved
  // to the first stamp that at() refuses (past the first, at() refuses only
  // stamps past the end, which grow with k).
  long long count() const {
    double stamp = 0;
    if (step_ <= 0 || !at(0, stamp)) return 0;
    const double span = calendar_
                            ? static_cast<double>(monthsToEnd()) / static_cast<double>(months_)
                            : (end_ - gridStart_) / step_;
    long long n = std::max(1LL, static_cast<long long>(span) + 1);
    while (n > 1 && !at(n - 1, stamp)) --n;
    while (at(n, stamp)) ++n;
    return n;
  }

 private:
  long long monthsToEnd() const {
    return monthIndexOf(toolkit::DecodeDateTime(end_)) - firstMonth_;
  }

  bool calendar_ = false;
  double end_, step_, gridStart_;
  long long months_ = 0, firstMonth_ = 0;
  int day_ = 1;
};

// A stamp's value as the grid holds it: its date and time rounded to the
// millisecond, the milliseconds then dropped (what its text reads back as).
// Within the calendar's years the day number and the second of the day
// give it directly, as toolkit::EncodeDateTime adds them.
double wholeSecondStamp(double stamp) {
  static const double firstDay = encode(DateParts{1, 1, 1});
  static const double lastDay = encode(DateParts{9999, 12, 31});
  const double value = roundToMillisecond(stamp);
  double dayNumber = 0;
  const long long millis = toolkit::MillisecondOfDay(value, dayNumber);
  if (dayNumber >= firstDay && dayNumber <= lastDay)
    return dayNumber + static_cast<double>(millis / 1000) / 86400.0;
  DateParts parts = toolkit::DecodeDateTime(value);
  parts.millisecond = 0;
  double whole = stamp;
  toolkit::EncodeDateTime(parts, whole);
  return whole;
}

int digitsAt(std::string_view text, size_t at, size_t count) {
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Fills the grid with its stamps, stamp by stamp; the "stop" button ends
// the loop early.
class StampWriter {
 public:
  StampWriter(GridContext& context, long long expected)
      : context_(context), expected_(expected), progress_(context.progress, context.controls) {}

  void run(const StampSequence& stamps) {
    double stamp = 0, next = 0;
    if (!stamps.at(0, stamp)) return;
    for (long long k = 1;; ++k, stamp = next) {
      const bool last = !stamps.at(k, next);
      if (!add(stamp, last) || last) return;
    }
  }

 private:
  // False when the loop was stopped.
  bool add(double stamp, bool last) {
    context_.state.grid.addStamp(wholeSecondStamp(stamp));
    ++added_;
    showProgress(last);
    context_.ports.pump.pump();
    if (!context_.stopRequested) return true;
    context_.stopRequested = false;
    return false;
  }

  // The progress line at the steps it is due and at the last; the message
  // is made again only when its percentage changes.
  void showProgress(bool last) {
    if (expected_ <= 0) return;
    const bool due = progress_.due() || last;
    const bool waitLabel = context_.state.period.stepUnit == kUnitDay && added_ % 100 == 0;
    if (!due && !waitLabel) return;
    const long long shown = added_ * 100 / expected_;
    if (shown != shownPercent_) {
      shownPercent_ = shown;
      percent_ = std::to_string(shown) + "%   ";
      message_ = Text(texts::kProgress, percent_);
    }
    if (due) progress_.show(message_, input::DurationKind::Grid, context_.ports.clock.now());
    if (waitLabel) context_.controls.setCaption(Controls::kWaitLabel, "2- liste ... " + percent_);
  }

  GridContext& context_;
  long long expected_;
  long long added_ = 0;
  long long shownPercent_ = -1;
  std::string percent_, message_;
  input::LoopProgress progress_;
};

}  // namespace

void TTimeGrid::clear() {
  times_.assign(1, 0.0);
  ++revision_;
}

std::string TTimeGrid::lineText(int k) const {
  if (k == 0) return Text(texts::kHeadingLine);
  return toolkit::DateTimeText(times_[static_cast<size_t>(k)]);
}

std::vector<std::string> TTimeGrid::lines() const {
  std::vector<std::string> texts;
  texts.reserve(times_.size());
  for (int k = 0; k <= gridLineCount(); ++k) texts.push_back(lineText(k));
  return texts;
}

void TTimeGrid::addStamp(std::string_view text) {
  double value = 0;
  if (!ReadStampText(text, value))
    throw toolkit::ConversionError(Text(texts::kNotAStamp, std::string(text)));
  addStamp(value);
}

bool ReadStampText(std::string_view text, double& value) {
  if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return false;
  DateParts parts;
  parts.day = digitsAt(text, 0, 2);
  parts.month = digitsAt(text, 3, 2);
  parts.year = digitsAt(text, 6, 4);
  parts.hour = digitsAt(text, 11, 2);
  parts.minute = digitsAt(text, 14, 2);
  parts.second = digitsAt(text, 17, 2);
  if (parts.day < 0 || parts.month < 0 || parts.year < 0 || parts.hour < 0 || parts.minute < 0 ||
      parts.second < 0)
    return false;
  return toolkit::EncodeDateTime(parts, value);
}

double StepInDays(const TPeriodSettings& period) {
  switch (period.stepUnit) {
    case kUnitTime:
      return std::round(period.stepTime * 86400.0) / 86400.0;
    case kUnitDay:
      return period.stepCount;
    case kUnitMonth:
      return period.stepCount * 30.0;
    case kUnitYear:
      return period.stepCount * 365.0;
    default:
      return 0;
  }
}

long long ExpectedLineCount(double start, double end, double step) {
  if (step == 0) return 0;
  double steps = (end - start) / step;
  const double whole = std::round(steps);
  if (std::fabs((steps - whole) * step) < kMillisecondInDays) steps = whole;
  return roundHalfEven(steps + 0.5);
}

long long GridStampCount(const TPeriodSettings& period) {
  toolkit::TTrackingLog scratch;
  const double start = toolkit::DateTextToValue(period.startText, scratch).value;
  const double end = toolkit::DateTextToValue(period.endText, scratch).value;
  return StampSequence(period, start, end, std::fabs(StepInDays(period))).count();
}

void RefreshLineCount(GridContext& context) {
  const Period p = readPeriod(context);
  const double step = StepInDays(context.state.period);
  toolkit::ControlState& label = context.controls[Controls::kLineCountLabel];
  if (step == 0 || p.end == p.start) {
    label.caption = "---";
  } else {
    const long long count = ExpectedLineCount(p.start, p.end, step);
    label.caption =
        countText(context, count) + daysSuffix(wholeDays(static_cast<double>(count) * step));
    label.textColour = count < 0 ? toolkit::kRed : toolkit::kBlue;
  }
  context.state.periodModified = true;
}

void SpeedButton_creer_listes_date_cleanClick(GridContext& context) {
  const Period p = readPeriod(context);
  const double step = std::fabs(StepInDays(context.state.period));
  platform::QuestionBox& questions = context.ports.questions;
  if (step == 0) {
    platform::showMessage(questions, QuestionId::GridStepZeroOnCreate,
                          Text(texts::kStepZeroOnCreate, toolkit::TimeOfDayText(step)),
                          QuestionKind::Error);
    return;
  }
  const long long count = ExpectedLineCount(p.start, p.end, step);
  const TPeriodSettings& period = context.state.period;
  if (count <= 0) {
    platform::showMessage(questions, QuestionId::GridEndBeforeStart,
                          Text(texts::kEndBeforeStart, period.startText, period.endText),
                          QuestionKind::Error);
    return;
  }
  if (!firstStampInCalendar(period, p.start, step)) {
    reportFirstStampBeforeCalendar(context);
    return;
  }
  const std::string question =
      Text(texts::kCreateGrid, toolkit::DateTimeText(p.start), toolkit::DateTimeText(p.end),
           toolkit::TimeOfDayText(step), count,
           daysSuffix(wholeDays(static_cast<double>(count) * step)));
  if (platform::askOuiNonAnnuler(questions, QuestionId::GridCreate, question) != Answer::Oui)
    return;
  context.controls.setCaption(Controls::kMessageMemo, "");
  context.controls.setCaption(Controls::kLineCountLabel, countText(context, count));
  BuildTimeGrid(context);
}

// 1. wait cursor and label, progress, log, empty grid, red caption;
// 2. step check; 3. corrections of the day, month and year grids;
// 4. the period read again and the large-grid question; 5. the period lines
// of the log; 6.-7. the stamps; 8.-9. the count labels, blue caption, the
// cursor restored.
bool BuildTimeGrid(GridContext& context) {
  toolkit::ControlStates& controls = context.controls;
  GridState& state = context.state;
  controls.busyCursor = true;
  controls.show(Controls::kWaitLabel, true);
  const double now = context.ports.clock.now();
  context.progress.start(input::DurationKind::Grid, now);
  input::ShowProgress(context.progress, controls, Text(texts::kProgress, " 0%  "),
                      input::DurationKind::Grid, now);
  context.log.AddTrackingLine("");
  context.log.AddTrackingLine(Text(texts::kTrackingHeading));
  state.grid.clear();
  controls[Controls::kGridButton].textColour = toolkit::kRed;

  const double step = std::fabs(StepInDays(state.period));
  if (step == 0) {
    platform::showMessage(context.ports.questions, QuestionId::GridStepZero, Text(texts::kStepZero),
                          QuestionKind::Error);
    return stopBuilding(context);
  }
  if (!askCorrections(context)) return stopBuilding(context);

  const Period p = readPeriod(context);
  if (!firstStampInCalendar(state.period, p.start, step)) {
    reportFirstStampBeforeCalendar(context);
    return stopBuilding(context);
  }
  const double gridStart = p.start - step;
  const long long expected = ExpectedLineCount(gridStart, p.end, step);
  if (expected > kLargeGrid &&
      platform::askOuiNon(context.ports.questions, QuestionId::GridAbove32000Lines,
                          Text(texts::kLargeGrid)) != Answer::Oui)
    return stopBuilding(context);
  if (!state.startUpPending) logPeriod(context, gridStart, p.end, expected);

  state.grid.clear();
  state.gridWithValues.clear();
  state.grid.hidden = true;
  // Room ahead for the grids a run can hold; a larger one grows as it goes.
  state.grid.reserve(std::min(expected + 1, kReservedStamps));
  StampWriter(context, expected).run(StampSequence(state.period, p.start, p.end, step));

  // The wait label is meant to hold "100%" for a second; nothing here
  // blocks, so the window shows it until it hides the label below.
  const int count = state.grid.gridLineCount();
  state.grid.hidden = false;
  controls.setCaption(Controls::kWaitLabel, Text(texts::kProgress, "100%   "));
  toolkit::ControlState& label = controls[Controls::kLineCountLabel];
  label.caption = countText(context, count) + daysSuffix(wholeDays(count * step));
  label.textColour = toolkit::kBlue;
  controls.setCaption(Controls::kResultLineCountLabel, std::to_string(count - 1));
  controls[Controls::kGridButton].textColour = toolkit::kBlue;
  controls.show(Controls::kWaitLabel, false);
  controls.busyCursor = false;
  state.startUpPending = false;
  return true;
}

void ClearTimeGrid(GridContext& context) {
  context.state.grid.clear();
}

namespace {

struct StepUnitRow {
  std::string_view name;
  std::string_view plural;
};

constexpr StepUnitRow kStepUnits[] = {{texts::kUnitTime.utf8(), ""},
                                      {texts::kUnitDay.utf8(), "s"},
                                      {texts::kUnitMonth.utf8(), ""},
                                      {texts::kUnitYear.utf8(), "s"}};

const StepUnitRow* stepUnitRow(int unit) {
  return unit >= kUnitTime && unit <= kUnitYear ? &kStepUnits[unit] : nullptr;
}

}  // namespace

std::string_view StepUnitName(int unit) {
  const StepUnitRow* row = stepUnitRow(unit);
  return row ? row->name : std::string_view();
}

std::string_view StepUnitPlural(int unit) {
  const StepUnitRow* row = stepUnitRow(unit);
  return row ? row->plural : std::string_view();
}

const char* DateTestCaption(int strictDateTest) {
  return strictDateTest == kDateTestStrict ? "(inf strict)" : "(inf ou =)";
}

}  // namespace varek::grid
