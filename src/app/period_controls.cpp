/*
 * Keeps the period's start, end and step in agreement between the pickers, the labels and the grid
 * settings. A picker change or an accepted copy of a clickable date ends in SetPeriodStart,
 * SetPeriodEnd or a step field, then in periodChanged, which empties the grid because its lines no
 * longer match the period. The setters themselves never empty it, so ShowPeriodTexts can redraw
 * the period after a grid has been built. Whoever changes the period must therefore call
 * periodChanged as well.
 */
#include "app/period_controls.h"

#include <algorithm>
#include <cmath>

#include "app/looks.h"
#include "app/period_controls_texts.h"
#include "toolkit/date_parser.h"
#include "toolkit/date_value.h"
#include "toolkit/text.h"
#include "toolkit/tracking_log.h"

namespace varek::app {
namespace {

namespace texts = period_controls_texts;
using platform::Answer;
using platform::QuestionId;
using toolkit::Controls;
using toolkit::Text;

// A value on the grid is rounded down to itself whatever the binary form of
// the division.
constexpr double kMillisecondInDays = toolkit::kSecondInDays / 1000.0;

// Floor, not truncation, keeps timeOfDay within 0 to 1 for dates before day 0 too: 45000.75 splits
// into 45000 and 0.75, and -1.25 into -2 and 0.75.
double datePart(double value) {
  return std::floor(value);
}
double timeOfDay(double value) {
  return value - std::floor(value);
}

// What every change of the period, the step or the date test calls for.
void periodChanged(MainWindowModel& model) {
  // The grid is emptied before its line count is refreshed. The flag is what the model's
  // periodModified() hook reports when files are written.
  grid::GridContext context = model.gridContext();
  grid::ClearTimeGrid(context);
  grid::RefreshLineCount(context);
  model.grid.periodModified = true;
}

// The text is made from the value, so the two cannot disagree. Callers that must keep a text as it
// was read use SetPeriodStart directly.
void setStart(MainWindowModel& model, double value) {
  SetPeriodStart(model, toolkit::DateTimeText(value), value);
}
void setEnd(MainWindowModel& model, double value) {
  SetPeriodEnd(model, toolkit::DateTimeText(value), value);
}

// An answer other than "Oui" counts as a refusal.
bool askedOui(MainWindowModel& model, QuestionId id, const std::string& question) {
  return platform::askOuiNon(model.ports.questions, id, question) == Answer::Oui;
}

// An accepted copy of a clickable date.
void dateCopied(MainWindowModel& model) {
  // A picker change stops at periodChanged; a copy also marks the description modified, and the
  // buttons are refreshed after that so their colour follows the flag.
  periodChanged(model);
  model.description.markModified();
  RefreshSaveButtons(model);
}

// A first or last record's date, offered rounded to the step: down for the
// start, to the nearest step for the end.
void copyRecordDate(MainWindowModel& model, const std::string& text, bool start) {
  const double value = toolkit::DateTextToValue(text, model.log).value;
  const double step = grid::StepInDays(model.grid.period);
  double rounded = value;
  // A zero step cannot divide, so the date is then offered unrounded.
  if (step != 0) {
    // With a step of one hour, a start of 10:20 gives 10:00, while an end of 10:40 becomes 11:10
    // with the half step added and gives 11:00. The millisecond protects a start already on a
    // step: 10:00 may divide to just under a whole number and would otherwise fall to 09:00. Steps
    // are counted from day 0, not from the midnight of the record's day.
    const double shifted = start ? value + kMillisecondInDays : value + step / 2;
    rounded = std::trunc(shifted / step) * step;
  }
  const std::string question =
      start ? Text(texts::kCopyFirstRecord, toolkit::DateTimeText(rounded), text)
            : Text(texts::kCopyLastRecord, toolkit::DateTimeText(rounded), text);
  switch (platform::askOuiNonAnnuler(model.ports.questions, QuestionId::PeriodCopyRoundedDate,
                                     question)) {
    case Answer::Oui: {
      std::string shown = description::dateTimeFieldText(rounded);
      start ? SetPeriodStart(model, std::move(shown), rounded)
            : SetPeriodEnd(model, std::move(shown), rounded);
      break;
    }
    case Answer::Non:
      // "Non" refuses only the rounding: the record's own text and exact value are copied.
      start ? SetPeriodStart(model, text, value) : SetPeriodEnd(model, text, value);
      break;
    default:
      // Leaves before dateCopied, so cancelling keeps the period and the grid.
      return;
  }
  dateCopied(model);
}

void copyDate(MainWindowModel& model, const std::string& text, bool start,
              const std::string& question) {
  if (!askedOui(model, QuestionId::PeriodCopyDate, question)) return;
  const double value = toolkit::DateTextToValue(text, model.log).value;
  start ? SetPeriodStart(model, text, value) : SetPeriodEnd(model, text, value);
  dateCopied(model);
}

void copyStep(MainWindowModel& model, const std::string& text) {
  if (!askedOui(model, QuestionId::PeriodCopyStep, Text(texts::kCopyStep, text))) return;
  // Only the time of day is kept, so whole days in the text are dropped: 1.25 gives 0.25, six
  // hours. The step's unit and count stay as they are.
  model.grid.period.stepTime = timeOfDay(toolkit::DateTextToValue(text, model.log).value);
  dateCopied(model);
}

// The throwaway log keeps messages about the text out of the tracking log, as ShowPeriodTexts
// parses both period texts again after each grid or run click.
double silentDateValue(const std::string& text) {
  toolkit::TTrackingLog unused;
  return toolkit::DateTextToValue(text, unused).value;
}

}  // namespace

// Text and value must describe the same moment, since neither is checked against the other here.
// The text is moved last, after the label has taken it.
void SetPeriodStart(MainWindowModel& model, std::string text, double value) {
  model.controls.setCaption(Controls::kStartTextLabel, text);
  model.controls.setCaption(Controls::kStartWeekdayLabel, toolkit::WeekdayName(value));
  model.grid.period.startText = std::move(text);
  model.periodPickers.start = value;
}

void SetPeriodEnd(MainWindowModel& model, std::string text, double value) {
  model.controls.setCaption(Controls::kEndTextLabel, text);
  model.controls.setCaption(Controls::kEndWeekdayLabel, toolkit::WeekdayName(value));
  model.grid.period.endText = std::move(text);
  model.periodPickers.end = value;
}

void ShowPeriodTexts(MainWindowModel& model) {
  const grid::TPeriodSettings& period = model.grid.period;
  SetPeriodStart(model, period.startText, silentDateValue(period.startText));
  SetPeriodEnd(model, period.endText, silentDateValue(period.endText));
}

// A time step shows the time picker and its companions; the other units show the count and a unit
// label. Both groups are set on each call, so nothing remains from the previous unit.
void ApplyStepUnit(MainWindowModel& model) {
  const int unit = model.grid.period.stepUnit;
  const bool time = unit == grid::kUnitTime;
  for (const toolkit::ControlName name :
       {Controls::kStepTimePicker, Controls::kZeroStepButton, Controls::kStepTimeCaption})
    model.controls.show(name, time);
  for (const toolkit::ControlName name : {Controls::kStepCountSpinBox, Controls::kStepUnitLabel})
    model.controls.show(name, !time);
  std::string caption;
  if (unit == grid::kUnitDay) caption = Text(texts::kUnitDay);
  if (unit == grid::kUnitMonth) caption = Text(texts::kUnitMonth);
  if (unit == grid::kUnitYear) caption = Text(texts::kUnitYear);
  model.controls.setCaption(Controls::kStepUnitLabel, caption);
}

void ShowLastPeriodLabels(MainWindowModel& model) {
  namespace fields = description::fields;
  model.controls.setCaption(Controls::kLastStartLabel,
                            model.description.value(fields::Label_min_dsc));
  model.controls.setCaption(Controls::kLastEndLabel,
                            model.description.value(fields::Label_max_dsc));
  model.controls.setCaption(Controls::kLastStepLabel,
                            model.description.value(fields::Label_pas_dsc));
}

// ClickableDateDoubleClicked reads its date back from these captions, so a label holding its
// placeholder has no date to copy.
void ShowClickableDateCaptions(MainWindowModel& model) {
  toolkit::ControlStates& controls = model.controls;
  controls.setCaption(Controls::kSmallestDateLabel, Text(texts::kDateCaption));
  controls.setCaption(Controls::kLargestDateLabel, Text(texts::kDateCaption));
  controls.setCaption(Controls::kFirstDateTimeLabel, Text(texts::kDateTimeCaption));
  controls.setCaption(Controls::kLastDateTimeLabel, Text(texts::kDateTimeCaption));
  controls.setCaption(Controls::kLastStartLabel, Text(texts::kLastStartCaption));
  controls.setCaption(Controls::kLastEndLabel, Text(texts::kDateTimeCaption));
  controls.setCaption(Controls::kLastStepLabel, Text(texts::kStepCaption));
}

void StartDateChanged(MainWindowModel& model, double value) {
  // Only the whole days of the new value count. With a start of 45000.25, a picked 45010.9 gives
  // 45010.25; StartTimeChanged would give 45000.9.
  setStart(model, datePart(value) + timeOfDay(model.periodPickers.start));
  periodChanged(model);
}

void StartTimeChanged(MainWindowModel& model, double value) {
  setStart(model, datePart(model.periodPickers.start) + timeOfDay(value));
  periodChanged(model);
}

void EndDateChanged(MainWindowModel& model, double value) {
  setEnd(model, datePart(value) + timeOfDay(model.periodPickers.end));
  periodChanged(model);
}

void EndTimeChanged(MainWindowModel& model, double value) {
  setEnd(model, datePart(model.periodPickers.end) + timeOfDay(value));
  periodChanged(model);
}

void StepTimeChanged(MainWindowModel& model, double value) {
  model.grid.period.stepTime = timeOfDay(value);
  periodChanged(model);
}

void StepCountChanged(MainWindowModel& model, int count) {
  // Out-of-range counts are brought to the nearest limit: 0 becomes 1 and 500 becomes 400.
  model.grid.period.stepCount = std::clamp(count, 1, 400);
  periodChanged(model);
}

void OffsetDaysChanged(MainWindowModel& model, int days) {
  // Kept with the run rather than the period settings, yet a change empties the grid too. Unlike
  // the step count, it may be 0.
  model.run.offsetDays = std::clamp(days, 0, 400);
  periodChanged(model);
}

// The step time and count are both kept, so going back to the former unit finds its value again.
void StepUnitClicked(MainWindowModel& model, int unit) {
  model.grid.period.stepUnit = unit;
  ApplyStepUnit(model);
  periodChanged(model);
}

void DateTestClicked(MainWindowModel& model, int test) {
  model.grid.period.strictDateTest = test;
  periodChanged(model);
}

void ZeroStartTimeClicked(MainWindowModel& model) {
  const double start = model.periodPickers.start;
  // A refusal returns before periodChanged, so the grid built so far survives. Once accepted,
  // 45000.75 becomes 45000.
  if (!askedOui(model, QuestionId::PeriodZeroStartTime,
                Text(texts::kZeroStartTime, toolkit::TimeOfDayText(start))))
    return;
  setStart(model, datePart(start));
  periodChanged(model);
}

void ZeroEndTimeClicked(MainWindowModel& model) {
  const double end = model.periodPickers.end;
  if (!askedOui(model, QuestionId::PeriodZeroEndTime,
                Text(texts::kZeroEndTime, toolkit::TimeOfDayText(end))))
    return;
  setEnd(model, datePart(end));
  periodChanged(model);
}

void ZeroStepClicked(MainWindowModel& model) {
  if (!askedOui(model, QuestionId::PeriodZeroStepTime,
                Text(texts::kZeroStepTime, toolkit::TimeOfDayText(model.grid.period.stepTime))))
    return;
  // copyRecordDate tests for a zero step before it divides.
  model.grid.period.stepTime = 0;
  periodChanged(model);
}

void ClickableDateDoubleClicked(MainWindowModel& model, toolkit::ControlName label) {
  const std::string text = model.controls.caption(label);
  if (label == Controls::kLastStepLabel) return copyStep(model, text);
  // A full date such as 01/02/2024 has eight digits, which tells it from a placeholder. The step
  // label is handled before this test, as a time alone can have fewer.
  if (toolkit::CountDigitLike(text) < 8) return;  // "date", "date-heure"
  // Only the first and last records' dates are offered rounded; the four labels below are copied
  // as they stand.
  if (label == Controls::kFirstDateTimeLabel) return copyRecordDate(model, text, true);
  if (label == Controls::kLastDateTimeLabel) return copyRecordDate(model, text, false);
  if (label == Controls::kSmallestDateLabel)
    return copyDate(model, text, true, Text(texts::kCopyDateMin, text));
  if (label == Controls::kLargestDateLabel)
    return copyDate(model, text, false, Text(texts::kCopyDateMax, text));
  if (label == Controls::kLastStartLabel)
    return copyDate(model, text, true, Text(texts::kCopyDateTimeMin, text));
  if (label == Controls::kLastEndLabel)
    return copyDate(model, text, false, Text(texts::kCopyDateTimeMax, text));
}

}  // namespace varek::app
