#include "input/progress.h"

#include "input/file_table_texts.h"
#include "toolkit/control_states.h"
#include "toolkit/date_value.h"

namespace varek::input {

using toolkit::Controls;

std::string ShortTimeText(double days) {
  const std::string text = toolkit::TimeOfDayText(days);
  return text.rfind("00:", 0) == 0 ? text.substr(3) : text;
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

void ShowProgress(TProgressDisplay& progress, toolkit::ControlStates& controls,
                  std::string_view message, DurationKind kind, double now) {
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
  const std::array<int, 4> seconds = {toolkit::TimeOfDaySecond(progress.listingDuration),
                                      toolkit::TimeOfDaySecond(progress.gridDuration),
                                      toolkit::TimeOfDaySecond(progress.processingDuration),
                                      toolkit::TimeOfDaySecond(total)};
  if (seconds != progress.shownSeconds) {
    progress.shownSeconds = seconds;
    progress.durationsText =
        toolkit::Text(file_table_texts::kDurations, ShortTimeText(progress.listingDuration),
                      ShortTimeText(progress.gridDuration),
                      ShortTimeText(progress.processingDuration), ShortTimeText(total));
  }
  const std::string& durations = progress.durationsText;
  if (controls.caption(Controls::kDurationsLabel) == durations) return;
  controls.setCaption(Controls::kDurationsLabel, durations);
  controls.show(Controls::kProgressLabel, true);
  controls.setCaption(Controls::kProgressLabel, message);
}

}  // namespace varek::input
