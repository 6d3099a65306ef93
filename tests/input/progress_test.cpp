/*
 * Checks that the faster ways of showing progress in a loop give the same result as the plain
 * ones. A span carried from call to call must yield the second that TimeOfDaySecond computes
 * afresh, for steady, backward, negative and random durations. A LoopProgress must leave its
 * labels as ShowProgress leaves them, step after step. Times are in days throughout.
 */
#include "input/progress.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/row_name.h"
#include "toolkit/control_states.h"
#include "toolkit/date_value.h"

namespace varek::input {
namespace {

using toolkit::Controls;

constexpr double kSecond = toolkit::kSecondInDays;

// A second reckoned through a span is the one TimeOfDaySecond gives, in
// whatever order the durations come.
struct SecondsCase {
  const char* name;
  // Both in days: duration i is first + i * step, so a negative step runs backwards.
  double first, step;
  int count;
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// its raw bytes.
void PrintTo(const SecondsCase& c, std::ostream* os) {
  *os << c.name;
}

class ShownSeconds : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(ShownSeconds, AreThoseOfTheDurations) {
  const SecondsCase& c = GetParam();
  // One span serves the whole sequence. A new one per duration would never test what it retains
  // from earlier calls.
  ShownSecondSpan span;
  for (int i = 0; i < c.count; ++i) {
    const double days = c.first + i * c.step;
    ASSERT_EQ(ShownSecond(span, days), toolkit::TimeOfDaySecond(days)) << "duration " << i;
  }
}

// The steps are far finer than a second except in the last case, where each one leaves the
// previous second. The rounding case starts 1 ms before 2 s and moves by 10 µs, so its 200 steps
// end about 1 ms after it; the midnight case runs from 2 s before to 2 s after.
INSTANTIATE_TEST_SUITE_P(
    Progress, ShownSeconds,
    ::testing::Values(SecondsCase{"tenths_of_a_millisecond_over_three_seconds", 0, kSecond / 10000,
                                  30000},
                      SecondsCase{"across_the_half_millisecond_that_rounds_up",
                                  2 * kSecond - kSecond / 1000, kSecond / 100000, 200},
                      SecondsCase{"across_midnight", 1 - 2 * kSecond, kSecond / 1000, 4000},
                      SecondsCase{"going_back", 5 * kSecond, -kSecond / 700, 3000},
                      SecondsCase{"below_zero", kSecond, -kSecond / 300, 1000},
                      SecondsCase{"hours_apart", 0, 1.0 / 24 + kSecond / 3, 100}),
    test::RowName());

TEST(ShownSeconds, FollowADurationThatJumpsBackAndForth) {
  // The fixed seed gives the same engine sequence on each run, so a failure can be reproduced.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> jump(-3 * kSecond, 3 * kSecond);
  ShownSecondSpan span;
  double days = 0.25;
  for (int i = 0; i < 20000; ++i) {
    days += jump(random);
    ASSERT_EQ(ShownSecond(span, days), toolkit::TimeOfDaySecond(days)) << days;
  }
}

// The loop's progress leaves the labels as ShowProgress would at every step,
// a durations label written by someone else in between included.
TEST(LoopProgress, ShowsWhatShowProgressShows) {
  TProgressDisplay plainProgress, loopProgress;
  toolkit::ControlStates plain, loop;
  plainProgress.start(DurationKind::Processing, 1.0);
  loopProgress.start(DurationKind::Processing, 1.0);
  LoopProgress progress(loopProgress, loop);
  for (int step = 0; step < 400; ++step) {
    // Steps of a seventh of a second keep several calls within one shown second, where the loop
    // version could skip work.
    const double now = 1.0 + step * kSecond / 7;
    const std::string message = "formatage " + std::to_string(step / 40) + "%";
    // True at steps 50, 147, 244 and 341. Both sides get the foreign caption, so a LoopProgress
    // relying on what it last wrote would leave "autre" where ShowProgress replaces it.
    if (step % 97 == 50) {
      plain.setCaption(Controls::kDurationsLabel, "autre");
      loop.setCaption(Controls::kDurationsLabel, "autre");
    }
    ShowProgress(plainProgress, plain, message, DurationKind::Processing, now);
    progress.show(message, DurationKind::Processing, now);
    ASSERT_EQ(loop.caption(Controls::kDurationsLabel), plain.caption(Controls::kDurationsLabel))
        << step;
    ASSERT_EQ(loop.caption(Controls::kProgressLabel), plain.caption(Controls::kProgressLabel))
        << step;
    ASSERT_EQ(loop.visible(Controls::kProgressLabel), plain.visible(Controls::kProgressLabel));
  }
  // The last step is 399, and 399 / 40 is 9 in whole numbers.
  EXPECT_EQ(loop.caption(Controls::kProgressLabel), "formatage 9%");
}

}  // namespace
}  // namespace varek::input
