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

// ShowProgress in a long loop (grid lines, stamps), the durations label
// looked up once it exists. The loop shows its progress only at the steps
// due(): the first and then one in kStepsPerShow, a fraction of a
// millisecond apart, so that neither the clock nor the message is read or
// made for every step. The loop shows its last step too, so that the
// durations are those of its end.
class LoopProgress {
 public:
  static constexpr int kStepsPerShow = 256;

  LoopProgress(TProgressDisplay& progress, toolkit::ControlStates& controls)
      : progress_(progress), controls_(controls) {}
  // Called once per step: whether this one shows the progress.
  bool due() {
    if (stepsToShow_-- > 0) return false;
    stepsToShow_ = kStepsPerShow - 1;
    return true;
  }
  void show(std::string_view message, DurationKind kind, double now);

 private:
  TProgressDisplay& progress_;
  toolkit::ControlStates& controls_;
  const std::string* durationsCaption_ = nullptr;
  int stepsToShow_ = 0;
};

}  // namespace varek::input
