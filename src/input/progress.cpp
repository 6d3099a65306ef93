#include "input/progress.h"

#include <cmath>
#include <cstdio>

#include "toolkit/control_states.h"
#include "toolkit/cp1252.h"

namespace varek::input {
namespace {

// The time of day of a duration as hh:mm:ss; whole days are dropped.
std::string TimeOfDayText(double days) {
  long long seconds = std::llround(days * 86400.0) % 86400;
  if (seconds < 0) seconds += 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

}  // namespace

std::string ShortTimeText(double days) {
  const std::string text = TimeOfDayText(days);
  return text.rfind("00:", 0) == 0 ? text.substr(3) : text;
}

void TProgressDisplay::start(DurationKind kind, double now) {
  switch (kind) {
    case DurationKind::Listing: listingStart = now; break;
    case DurationKind::Grid: gridStart = now; break;
    case DurationKind::Processing: processingStart = now; break;
    case DurationKind::None: break;
  }
}

void ShowProgress(TProgressDisplay& progress, toolkit::ControlStates& controls,
                  std::string_view message, DurationKind kind, double now) {
  switch (kind) {
    case DurationKind::Listing: progress.listingDuration = now - progress.listingStart; break;
    case DurationKind::Grid: progress.gridDuration = now - progress.gridStart; break;
    case DurationKind::Processing:
      progress.processingDuration = now - progress.processingStart;
      break;
    case DurationKind::None: break;
  }
  const double total =
      progress.listingDuration + progress.gridDuration + progress.processingDuration;
  const std::string durations = toolkit::fromUtf8("durées  ") +
                                ShortTimeText(progress.listingDuration) + "   " +
                                ShortTimeText(progress.gridDuration) + "   " +
                                ShortTimeText(progress.processingDuration) + "   totale " +
                                ShortTimeText(total);
  if (controls.caption("Label6") == durations) return;
  controls.setCaption("Label6", durations);
  controls.show("Label10", true);
  controls.setCaption("Label10", message);
}

}  // namespace varek::input
