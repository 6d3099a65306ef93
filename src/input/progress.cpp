#include "input/progress.h"

#include <cmath>

#include "input/file_table_texts.h"
#include "toolkit/control_states.h"
#include "toolkit/date_value.h"

namespace varek::input {

using toolkit::Controls;

std::string ShortTimeText(double days) {
  const std::string text = toolkit::TimeOfDayText(days);
  return text.rfind("00:", 0) == 0 ? text.substr(3) : text;
}

// TimeOfDaySecond grows with the duration within a day number, so the whole
// span between two durations of one day number and one second shows that
// second. The span reaches as far ahead (at most a second) as probes of
// halving steps show the same second.
int NewShownSecond(ShownSecondSpan& span, double days) {
  const int second = toolkit::TimeOfDaySecond(days);
  const double dayNumber = std::floor(days);
  span = {days, days, second};
  double step = toolkit::kSecondInDays;
  for (int i = 0; i < 12; ++i, step /= 2) {
    const double probe = span.high + step;
    if (std::floor(probe) == dayNumber && toolkit::TimeOfDaySecond(probe) == second)
      span.high = probe;
  }
  return second;
}

void TProgressDisplay::start(DurationKind kind, double now) {
  switch (kind) {
    case DurationKind::Listing:
      listingStart = now;
      break;
    case DurationKind::Grid:
      gridStart = now;
      break;
    case DurationKind::Processing:
      processingStart = now;
      break;
    case DurationKind::None:
      break;
  }
}

namespace {

// The duration of `kind` brought to now, and the durations text made again
// when one of the seconds it shows changed.
void updateDurations(TProgressDisplay& progress, DurationKind kind, double now) {
  switch (kind) {
    case DurationKind::Listing:
      progress.listingDuration = now - progress.listingStart;
      break;
    case DurationKind::Grid:
      progress.gridDuration = now - progress.gridStart;
      break;
    case DurationKind::Processing:
      progress.processingDuration = now - progress.processingStart;
      break;
    case DurationKind::None:
      break;
  }
  const double total =
      progress.listingDuration + progress.gridDuration + progress.processingDuration;
  const std::array<double, 4> durations = {progress.listingDuration, progress.gridDuration,
                                           progress.processingDuration, total};
  bool changed = false;
  for (size_t i = 0; i < durations.size(); ++i) {
    const int second = ShownSecond(progress.secondSpans[i], durations[i]);
    if (second == progress.shownSeconds[i]) continue;
    progress.shownSeconds[i] = second;
    changed = true;
  }
  if (changed) {
    progress.durationsText =
        toolkit::Text(file_table_texts::kDurations, ShortTimeText(progress.listingDuration),
                      ShortTimeText(progress.gridDuration),
                      ShortTimeText(progress.processingDuration), ShortTimeText(total));
  }
}

// The durations line and the message, when the durations shown differ.
// Gives the durations label's caption once it is written.
const std::string* showDurations(const TProgressDisplay& progress, toolkit::ControlStates& controls,
                                 std::string_view message, const std::string& shown) {
  const std::string& durations = progress.durationsText;
  if (shown == durations) return nullptr;
  toolkit::ControlState& label = controls[Controls::kDurationsLabel];
  label.caption = durations;
  controls.show(Controls::kProgressLabel, true);
  controls.setCaption(Controls::kProgressLabel, message);
  return &label.caption;
}

}  // namespace

void ShowProgress(TProgressDisplay& progress, toolkit::ControlStates& controls,
                  std::string_view message, DurationKind kind, double now) {
  updateDurations(progress, kind, now);
  showDurations(progress, controls, message, controls.caption(Controls::kDurationsLabel));
}

// The controls' states are never removed: the label's caption, once it
// exists, stays in place for the loop.
void LoopProgress::show(std::string_view message, DurationKind kind, double now) {
  updateDurations(progress_, kind, now);
  if (!durationsCaption_) {
    const auto& states = controls_.all();
    const auto found = states.find(Controls::kDurationsLabel.text());
    if (found != states.end()) durationsCaption_ = &found->second.caption;
  }
  const std::string& shown =
      durationsCaption_ ? *durationsCaption_ : controls_.caption(Controls::kDurationsLabel);
  if (const std::string* caption = showDurations(progress_, controls_, message, shown))
    durationsCaption_ = caption;
}

}  // namespace varek::input
