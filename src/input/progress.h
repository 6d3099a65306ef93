#pragma once
// The progress line shared by the listing, the grid building and the
// processing run: three durations (listing, grid, processing) in the
// durations label (Controls::kDurationsLabel), and a message in the progress
// label (Controls::kProgressLabel).

#include <array>
#include <string>
#include <string_view>

namespace varek::toolkit {
class ControlStates;
}

namespace varek::input {

enum class DurationKind { None, Listing, Grid, Processing };

// hh:mm:ss of a duration in days, or mm:ss when the hours are 00.
std::string ShortTimeText(double days);

// A span of durations known to show one second (toolkit::TimeOfDaySecond),
// so that a duration inside it needs no new reckoning: the progress is
// shown once per record or grid line.
struct ShownSecondSpan {
  double low = 1, high = 0;  // empty
  int second = -1;
};

// TimeOfDaySecond(days), through the span, which it moves when days lies
// outside it.
int NewShownSecond(ShownSecondSpan& span, double days);
inline int ShownSecond(ShownSecondSpan& span, double days) {
  return days >= span.low && days <= span.high ? span.second : NewShownSecond(span, days);
}

struct TProgressDisplay {
  double listingStart = 0, gridStart = 0, processingStart = 0;
  double listingDuration = 0, gridDuration = 0, processingDuration = 0;

  // The durations text last made, and the seconds it shows (listing, grid,
  // processing, total): it is made again only when one of them changes.
  std::array<int, 4> shownSeconds{-1, -1, -1, -1};
  std::string durationsText;
  std::array<ShownSecondSpan, 4> secondSpans;

  void resetDurations() { listingDuration = gridDuration = processingDuration = 0; }
  void start(DurationKind kind, double now);
};

// Updates the duration of `kind` to now minus its start, then shows the
// durations line and the message, unless the durations text shown is
// already the same (so it changes at most once a shown second).
void ShowProgress(TProgressDisplay& progress, toolkit::ControlStates& controls,
                  std::string_view message, DurationKind kind, double now);

// ShowProgress for every step of a long loop (a grid line, a stamp): the
// same, the durations label looked up once it exists.
class LoopProgress {
 public:
  LoopProgress(TProgressDisplay& progress, toolkit::ControlStates& controls)
      : progress_(progress), controls_(controls) {}
  void show(std::string_view message, DurationKind kind, double now);

 private:
  TProgressDisplay& progress_;
  toolkit::ControlStates& controls_;
  const std::string* durationsCaption_ = nullptr;
};

}  // namespace varek::input
