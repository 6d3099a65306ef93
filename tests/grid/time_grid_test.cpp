/*
 * Tests the building of a regular list of date stamps from a period and a step, along with the
 * counts, captions, questions and log lines that go with it. A typical test fills the period with
 * setPeriod, queues the answers to the questions it expects, then runs build() or click() and
 * reads the outcome back from the grid, the controls, the log and the recorded questions. Answers
 * have to be queued before the run, because the questions come up in the middle of it. The list
 * starts one step before the period's start, which explains why many expected counts look one too
 * high. Parameterised suites at several points run the same fixture over rows of periods,
 * comparing counts, texts and values.
 */
#include "grid/time_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "input/progress.h"
#include "support/dates.h"
#include "support/fake_ports.h"
#include "support/log_lines.h"
#include "support/row_name.h"
#include "toolkit/control_states.h"
#include "toolkit/cp1252.h"
#include "toolkit/date_parser.h"
#include "toolkit/date_value.h"
#include "toolkit/errors.h"
#include "toolkit/tracking_log.h"

namespace varek::grid {
namespace {

using platform::Answer;
using platform::QuestionId;
using toolkit::Controls;
using Ids = std::vector<platform::QuestionId>;
using toolkit::fromUtf8;
using toolkit::toUtf8;

// Date values count in days, so an hour is 1/24. Neither this nor the minute has an exact binary
// form, which is why sums of steps can land a hair beside the time they stand for.
constexpr double kHour = 1.0 / 24.0;
constexpr double kMinute = 1.0 / 1440.0;

// An event pump that runs a test's action at every call.
class ActionPump final : public platform::EventPump {
 public:
  std::function<void()> action;
  void pump() override {
    // Calling an empty std::function throws std::bad_function_call, so tests that set no action
    // rely on this check.
    if (action) action();
  }
};

// GoogleTest makes a new fixture for each TEST_F, but the rows of a loop inside one test share it.
// Such loops therefore clear the questions or reset the flags themselves before the next row.
struct GridTest : ::testing::Test {
  test::FakePorts fakes;
  ActionPump pump;
  GridState state;
  toolkit::TTrackingLog log;
  toolkit::ControlStates controls;
  input::TProgressDisplay progress;
  bool stopRequested = false;

  // The fake ports with this test's event pump.
  GridContext context() {
    // The context is made anew for each call yet works on the fixture's own members: a test sees
    // the new stamps in state.grid, and a pump action that sets stopRequested during a build is
    // noticed by that build.
    return GridContext{state, log, controls, progress, stopRequested, fakes.ports().withPump(pump)};
  }

  // The date test is set to "(inf strict)" so that the day, month and year
  // grids ask only their own corrections.
  void setPeriod(std::string start, std::string end, int unit, double stepTime = kHour,
                 int stepCount = 1) {
    // The values go in by position: the two texts, the step time, the step count, the unit, then
    // the strict test. The step time and the step count are both stored whatever the unit, and
    // StepInDays takes the one that the unit calls for.
    state.period = TPeriodSettings{std::move(start), std::move(end), stepTime,
                                   stepCount,        unit,           unit == kUnitTime ? 0 : 1};
  }

  bool build() {
    GridContext c = context();
    return BuildTimeGrid(c);
  }
  void click() {
    GridContext c = context();
    SpeedButton_creer_listes_date_cleanClick(c);
  }
  void refresh() {
    GridContext c = context();
    RefreshLineCount(c);
  }

  std::vector<std::string> stamps() const {
    const auto& lines = state.grid.lines();
    return {lines.begin() + 1, lines.end()};
  }
  std::vector<std::string> logLines() const { return test::Utf8LogLines(log); }
  // Converted to UTF-8 so that captions can be compared with the accented literals written in the
  // tests.
  std::string caption(toolkit::ControlName name) const { return toUtf8(controls.caption(name)); }
  toolkit::Colour buttonColour() const { return controls.get(Controls::kGridButton).textColour; }
};

// Every stamp written from the first at a fixed step, for comparisons.
std::vector<std::string> everyStep(double first, double step, int count) {
  std::vector<std::string> texts;
  // Multiplies instead of adding the step repeatedly, so that rounding errors do not pile up along
  // the list.
  for (int k = 0; k < count; ++k) texts.push_back(toolkit::DateTimeText(first + k * step));
  return texts;
}

// --- Counts and steps ----------------------------------------------------------

TEST(ExpectedLineCount, RoundsAnExactHalfToTheEvenNeighbour) {
  struct Case {
    double start, end, step;
    long long expected;
  };
  const double start = test::DateAt(7, 11, 2021);
  // The value rounded is (end - start) / step + 0.5, with exact halves going to the even
  // neighbour. From 0 to 11 by 1 gives 11.5, hence 12, while 0 to 10 gives 10.5, hence 10. From 10
  // to 0 gives -9.5, hence -10. The rows with real dates must behave as the exact half would: 36
  // hours give 36.5 and so 36, although a quotient slightly too large would round to 37 if taken
  // as it is.
  const Case cases[] = {
      {0, 10, 1, 10},    // 10.5
      {0, 11, 1, 12},    // 11.5
      {0, 10.2, 1, 11},  // 10.7
      {0, 9.9, 1, 10},   // 10.4
      {10, 0, 1, -10},   // -9.5
      {5, 5, 1, 0},      // 0.5
      {0, 1, 0, 0},      // no step
      // Spans of real dates that the binary form puts a hair off the half.
      {start, test::DateAt(8, 11, 2021, 12), kHour, 36},
      {start - 15 * kMinute, test::DateAt(8, 11, 2021, 10), 15 * kMinute, 138},
      {start - kHour, test::DateAt(8, 11, 2021, 12), kHour, 38},
      {start, start + 31999 * toolkit::kSecondInDays, toolkit::kSecondInDays, 32000},
      {start, start + 32001 * toolkit::kSecondInDays, toolkit::kSecondInDays, 32002},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << " .. " << c.end << " / " << c.step);
    EXPECT_EQ(ExpectedLineCount(c.start, c.end, c.step), c.expected);
  }
}

TEST(StepUnitName, NamesTheFourUnitsAndTheirPlurals) {
  EXPECT_EQ(StepUnitName(kUnitTime), "hh:mn:ss");
  EXPECT_EQ(StepUnitName(kUnitDay), "jour");
  EXPECT_EQ(StepUnitName(kUnitMonth), "mois");
  EXPECT_EQ(StepUnitName(kUnitYear), "année");
  EXPECT_EQ(StepUnitPlural(kUnitDay), "s");
  EXPECT_EQ(StepUnitPlural(kUnitMonth), "");
  EXPECT_EQ(StepUnitPlural(kUnitYear), "s");
  // -1 and 4 lie just outside the units; the functions must answer with an empty text there and
  // not read past their names.
  for (int outside : {-1, 4}) {
    EXPECT_EQ(StepUnitName(outside), "");
    EXPECT_EQ(StepUnitPlural(outside), "");
  }
}

TEST(DateTestCaption, IsStrictOnlyForTheStrictTest) {
  // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
  // addresses.
  EXPECT_STREQ(DateTestCaption(kDateTestAtMost), "(inf ou =)");
  EXPECT_STREQ(DateTestCaption(kDateTestStrict), "(inf strict)");
}

TEST(StepInDays, TakesTheStepTimeToTheSecondOrTheCountOfUnits) {
  struct Case {
    int unit;
    double stepTime;
    int stepCount;
    double expected;
  };
  // For kUnitTime the step count of 7 plays no part and fractions of a second are dropped, so 0.4
  // second becomes a zero step. For the other units the step time plays no part. A month counts as
  // 30 days and a year as 365, so 2 months give 60 and 2 years give 730; these lengths serve for
  // counting, while the stamps themselves follow the calendar.
  const Case cases[] = {
      {kUnitTime, 15 * kMinute + 0.3 * toolkit::kSecondInDays, 7, 15 * kMinute},
      {kUnitTime, 0.4 * toolkit::kSecondInDays, 7, 0},
      {kUnitDay, kHour, 3, 3},
      {kUnitMonth, kHour, 2, 60},
      {kUnitYear, kHour, 2, 730},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    TPeriodSettings period;
    period.stepUnit = c.unit;
    period.stepTime = c.stepTime;
    period.stepCount = c.stepCount;
    EXPECT_DOUBLE_EQ(StepInDays(period), c.expected);
  }
}

TEST_F(GridTest, RefreshLineCountShowsTheExpectedCountAndItsDays) {
  struct Case {
    const char* name;
    const char* start;
    const char* end;
    int unit;
    double stepTime;
    const char* caption;
    toolkit::Colour colour;
  };
  // The day figure is the count times the step, cut to whole days: 136 quarter hours make 34
  // hours, shown as 1 day, and below one day it is left out. The daily row gives 31 + 0.5 = 31.5,
  // rounded to 32, hence 32 days for a 31-day span. With the end first, the count is negative and
  // red while the days lose their sign.
  const Case cases[] = {
      {"form_defaults", "07/11/2021 00:00:00", "08/11/2021 10:00:00", kUnitTime, 15 * kMinute,
       "136 => 1 jour", toolkit::kBlue},
      {"under_a_day", "07/11/2021 00:00:00", "07/11/2021 10:00:00", kUnitTime, kHour, "10",
       toolkit::kBlue},
      {"grouped_thousands", "01/01/2021 00:00:00", "01/01/2023 00:00:00", kUnitTime, kMinute,
       "1 051 200 => 730 jours", toolkit::kBlue},
      {"end_first", "08/11/2021 10:00:00", "07/11/2021 00:00:00", kUnitTime, kHour, "-34 => 1 jour",
       toolkit::kRed},
      {"days", "01/01/2021 00:00:00", "01/02/2021 00:00:00", kUnitDay, 0, "32 => 32 jours",
       toolkit::kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setPeriod(c.start, c.end, c.unit, c.stepTime);
    // Reset for each row; otherwise the flag left by the row before would let the last check pass
    // on its own.
    state.periodModified = false;
    refresh();
    EXPECT_EQ(caption(Controls::kLineCountLabel), c.caption);
    EXPECT_EQ(controls.get(Controls::kLineCountLabel).textColour, c.colour);
    EXPECT_TRUE(state.periodModified);
  }
}

TEST_F(GridTest, RefreshLineCountShowsDashesForAnEmptyPeriodOrAZeroStep) {
  // Both pairs must have the same type for the braced list to be deduced, hence 0.0 and not 0. The
  // first has no length, the second has no step.
  for (const auto& [end, stepTime] :
       {std::pair{"07/11/2021 00:00:00", kHour}, std::pair{"08/11/2021 10:00:00", 0.0}}) {
    setPeriod("07/11/2021 00:00:00", end, kUnitTime, stepTime);
    // A caption from before, so that the dashes can only come from the refresh.
    controls.setCaption(Controls::kLineCountLabel, "12");
    refresh();
    EXPECT_EQ(caption(Controls::kLineCountLabel), "---");
  }
}

// --- The button ----------------------------------------------------------------

TEST_F(GridTest, TheButtonConfirmsThenBuildsTheHourlyGrid) {
  // The question and the grid count differently. The question counts from the start: 36 hours give
  // 36.5, rounded to 36. The grid starts an hour earlier, so it spans 37 hours and holds 38
  // stamps. The result label then shows one less than the stamps, 37.
  setPeriod("07/11/2021 00:00:00", "08/11/2021 12:00:00", kUnitTime, kHour);
  controls.setCaption(Controls::kMessageMemo, "ancien résultat");
  fakes.questions.queue(Answer::Oui);
  click();

  EXPECT_EQ(fakes.questions.askedTexts(),
            std::vector<std::string>{
                " Créer une nouvelle liste de dates régulières ? \n\n\n"
                " du 07/11/2021 00:00:00\n\n au 08/11/2021 12:00:00\n\n au pas de 01:00:00\n\n"
                " => 36 dates => 1 jour\n\n"});
  EXPECT_EQ(fakes.questions.askedIds(), Ids{QuestionId::GridCreate});
  const auto& lines = state.grid.lines();
  // An ASSERT, because the lines are indexed next and a shorter grid would be read past its end.
  ASSERT_EQ(state.grid.gridLineCount(), 38);
  EXPECT_EQ(toUtf8(lines[0]), "_intitulés des colonnes");
  EXPECT_EQ(stamps(), everyStep(test::DateAt(6, 11, 2021, 23), kHour, 38));
  EXPECT_EQ(lines[2], "07/11/2021 00:00:00");
  EXPECT_EQ(lines.back(), "08/11/2021 12:00:00");
  EXPECT_EQ(caption(Controls::kResultLineCountLabel), "37");
  EXPECT_EQ(caption(Controls::kLineCountLabel), "38 => 1 jour");
  EXPECT_EQ(controls.get(Controls::kLineCountLabel).textColour, toolkit::kBlue);
  EXPECT_EQ(caption(Controls::kMessageMemo), "");
  EXPECT_EQ(buttonColour(), toolkit::kBlue);
  EXPECT_FALSE(controls.visible(Controls::kWaitLabel));
  EXPECT_FALSE(controls.busyCursor);
  EXPECT_FALSE(state.grid.hidden);
  // The first completed build ends the start-up state, after which the tracking log gets the
  // period in full.
  EXPECT_FALSE(state.startUpPending);
}

TEST_F(GridTest, TheButtonWithWholeDaysShowsNoStepTime) {
  // Ten days by two give 5 + 0.5 = 5.5, rounded to 6 dates, and 6 times 2 makes the 12 days shown.
  // The step time is an hour here to prove that the question writes 00:00:00 for a unit other than
  // hh:mn:ss.
  setPeriod("01/01/2021 00:00:00", "11/01/2021 00:00:00", kUnitDay, kHour, 2);
  fakes.questions.queue(Answer::Non);
  click();
  EXPECT_EQ(fakes.questions.askedTexts(),
            std::vector<std::string>{
                " Créer une nouvelle liste de dates régulières ? \n\n\n"
                " du 01/01/2021 00:00:00\n\n au 11/01/2021 00:00:00\n\n au pas de 00:00:00\n\n"
                " => 6 dates => 12 jours\n\n"});
}

TEST_F(GridTest, TheButtonBuildsNothingOnNonOrAnnuler) {
  // Both answers must leave things as they were. The old message stays, since it is emptied only
  // after a confirmation, and startUpPending stays true because no build has run. The second round
  // can thus check the same values as the first.
  for (const Answer answer : {Answer::Non, Answer::Annuler}) {
    setPeriod("07/11/2021 00:00:00", "08/11/2021 12:00:00", kUnitTime, kHour);
    controls.setCaption(Controls::kMessageMemo, "ancien");
    fakes.questions.queue(answer);
    click();
    EXPECT_TRUE(state.grid.empty());
    EXPECT_EQ(caption(Controls::kMessageMemo), "ancien");
    EXPECT_TRUE(state.startUpPending);
  }
}

TEST_F(GridTest, TheButtonRefusesAZeroStepAndAnEndNotAfterTheStart) {
  struct Case {
    const char* name;
    const char* end;
    double stepTime;
    const char* message;
  };
  // The step of 0.3 second counts as zero once cut to the second. An end equal to the start is
  // refused with the same text as an earlier one. In each row the error is the one question
  // recorded, so it comes before the confirmation and replaces it.
  const Case cases[] = {
      {"zero_step", "08/11/2021 12:00:00", 0.3 * toolkit::kSecondInDays,
       " le pas est à zéro\n\n   <00:00:00>  \n\n   corriger cette valeur et relancer ..."},
      {"end_equal_to_start", "07/11/2021 00:00:00", kHour,
       " la date de fin est antérieure à la date de début\n\n"
       "  début 07/11/2021 00:00:00  \n\n  fin   07/11/2021 00:00:00  \n\n"
       "   corriger cette valeur ..."},
      {"end_before_start", "06/11/2021 00:00:00", kHour,
       " la date de fin est antérieure à la date de début\n\n"
       "  début 07/11/2021 00:00:00  \n\n  fin   06/11/2021 00:00:00  \n\n"
       "   corriger cette valeur ..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fakes.questions.clear();
    setPeriod("07/11/2021 00:00:00", c.end, kUnitTime, c.stepTime);
    click();
    EXPECT_EQ(fakes.questions.askedTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(fakes.questions.asked()[0].kind, platform::QuestionKind::Error);
    EXPECT_TRUE(state.grid.empty());
  }
}

// --- Building: unit 0 ----------------------------------------------------------

TEST_F(GridTest, AnEndOnTheGridIsAlwaysTheLastStamp) {
  // From 23:45 the day before to 10:00 there are 137 quarter hours, hence 138 stamps. The end
  // falls exactly on a step, where a sum slightly too large would lose the last stamp.
  setPeriod("07/11/2021 00:00:00", "08/11/2021 10:00:00", kUnitTime, 15 * kMinute);
  ASSERT_TRUE(build());
  EXPECT_EQ(state.grid.gridLineCount(), 138);
  EXPECT_EQ(stamps().front(), "06/11/2021 23:45:00");
  EXPECT_EQ(stamps().back(), "08/11/2021 10:00:00");
  EXPECT_EQ(stamps(), everyStep(test::DateAt(6, 11, 2021, 23) + 45 * kMinute, 15 * kMinute, 138));
}

TEST_F(GridTest, AnEndOffTheGridStopsAtTheStampBeforeIt) {
  // The next stamp would be 03:00, past the end at 02:30, so the list stops at 02:00 and the end
  // itself is not added.
  setPeriod("07/11/2021 00:00:00", "07/11/2021 02:30:00", kUnitTime, kHour);
  ASSERT_TRUE(build());
  EXPECT_EQ(stamps(), (std::vector<std::string>{"06/11/2021 23:00:00", "07/11/2021 00:00:00",
                                                "07/11/2021 01:00:00", "07/11/2021 02:00:00"}));
  EXPECT_EQ(caption(Controls::kLineCountLabel), "4");
  EXPECT_EQ(caption(Controls::kResultLineCountLabel), "3");
}

TEST_F(GridTest, PeriodsBeforeAndAcrossThe30December1899AreBuiltHourByHour) {
  struct Case {
    const char* name;
    const char* start;
    const char* end;
    std::vector<std::string> stamps;
  };
  // 30/12/1899 is day zero of the date values, so earlier stamps are negative. They must still
  // rise evenly: 29/12/1899 23:00 is -1/24 and the next hour is 0. The rows lie before, across and
  // right after that point, the last one having its first stamp below zero.
  const Case cases[] = {
      {"before_day_zero",
       "29/12/1899 00:00:00",
       "29/12/1899 05:00:00",
       {"28/12/1899 23:00:00", "29/12/1899 00:00:00", "29/12/1899 01:00:00", "29/12/1899 02:00:00",
        "29/12/1899 03:00:00", "29/12/1899 04:00:00", "29/12/1899 05:00:00"}},
      {"across_day_zero",
       "29/12/1899 23:00:00",
       "30/12/1899 02:00:00",
       {"29/12/1899 22:00:00", "29/12/1899 23:00:00", "30/12/1899 00:00:00", "30/12/1899 01:00:00",
        "30/12/1899 02:00:00"}},
      {"from_day_zero",
       "30/12/1899 00:00:00",
       "30/12/1899 01:00:00",
       {"29/12/1899 23:00:00", "30/12/1899 00:00:00", "30/12/1899 01:00:00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fakes.questions.clear();
    setPeriod(c.start, c.end, kUnitTime, kHour);
    fakes.questions.queue(Answer::Oui);
    click();
    ASSERT_EQ(fakes.questions.asked().size(), 1u);
    // The start text also passes through the confirmation, which shows that dates before day zero
    // are written correctly there too.
    EXPECT_NE(fakes.questions.askedTexts()[0].find(std::string(" du ") + c.start),
              std::string::npos);
    EXPECT_EQ(stamps(), c.stamps);
  }
}

TEST_F(GridTest, AFirstStampBeforeTheFirstOfJanuaryOfYearOneIsRefused) {
  struct Case {
    const char* name;
    const char* start;
    const char* end;
    int unit;
    bool built;
    const char* firstStamp;
  };
  // The limit applies to the first stamp, one step before the start, and not to the start itself.
  // At 00:30 an hourly grid would begin in the year before and is refused, while at 01:00 it
  // begins exactly on 01/01/0001 00:00:00 and is accepted. Month and year steps follow the same
  // limit.
  const Case cases[] = {
      {"hour_before_year_one", "01/01/0001 00:30:00", "01/01/0001 03:00:00", kUnitTime, false, ""},
      {"hour_on_year_one", "01/01/0001 01:00:00", "01/01/0001 03:00:00", kUnitTime, true,
       "01/01/0001 00:00:00"},
      {"month_before_year_one", "01/01/0001 00:00:00", "01/03/0001 00:00:00", kUnitMonth, false,
       ""},
      {"year_on_year_one", "01/01/0002 00:00:00", "01/01/0003 00:00:00", kUnitYear, true,
       "01/01/0001 00:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fakes.questions.clear();
    // A row that builds leaves its stamps behind, so each row starts from an empty grid.
    state.grid.clear();
    setPeriod(c.start, c.end, c.unit, kHour);
    EXPECT_EQ(build(), c.built);
    if (c.built) {
      EXPECT_TRUE(fakes.questions.asked().empty());
      ASSERT_FALSE(state.grid.empty());
      EXPECT_EQ(stamps().front(), c.firstStamp);
      continue;
    }
    EXPECT_EQ(
        fakes.questions.askedTexts(),
        std::vector<std::string>{" la liste horodatée commencerait avant le 01/01/0001, un "
                                 "pas avant la date de début\n\n  début " +
                                 std::string(c.start) + "  \n\n   corriger cette valeur ..."});
    EXPECT_EQ(fakes.questions.asked()[0].kind, platform::QuestionKind::Error);
    EXPECT_TRUE(state.grid.empty());
    EXPECT_EQ(controls.get(Controls::kGridButton).textColour, toolkit::kBlue);
    // The button says the same before its confirmation.
    fakes.questions.clear();
    // The one recorded question must be the error: the button finds the fault before asking for a
    // confirmation that could lead nowhere. No answer is queued for it.
    click();
    EXPECT_EQ(fakes.questions.asked().size(), 1u);
    EXPECT_EQ(fakes.questions.asked()[0].kind, platform::QuestionKind::Error);
  }
}

TEST_F(GridTest, BuildingEmptiesTheResultGridAndTheOldStamps) {
  setPeriod("07/11/2021 00:00:00", "07/11/2021 01:00:00", kUnitTime, kHour);
  // Leftovers of an earlier run: a stamp in the list and a line in the result grid. Neither may
  // survive, as the old results would no longer match the new stamps.
  state.grid.addStamp("01/01/2000 00:00:00");
  state.gridWithValues = {"ancien"};
  ASSERT_TRUE(build());
  EXPECT_EQ(stamps(), (std::vector<std::string>{"06/11/2021 23:00:00", "07/11/2021 00:00:00",
                                                "07/11/2021 01:00:00"}));
  EXPECT_TRUE(state.gridWithValues.empty());
}

TEST_F(GridTest, TheHourlyGridHidesTheListWhileFillingIt) {
  setPeriod("07/11/2021 00:00:00", "07/11/2021 03:00:00", kUnitTime, kHour);
  std::vector<bool> hidden;
  // The checks run in the middle of the build, because the busy cursor, the wait label and the red
  // button are back to normal when build() returns.
  pump.action = [&] {
    hidden.push_back(state.grid.hidden);
    EXPECT_TRUE(controls.busyCursor);
    EXPECT_TRUE(controls.visible(Controls::kWaitLabel));
    EXPECT_EQ(buttonColour(), toolkit::kRed);
  };
  ASSERT_TRUE(build());
  // From 23:00 to 03:00 there are five stamps, and the pump runs once for each. The exact length
  // therefore also checks that no stamp goes without a pump, which is what lets a stop be noticed.
  EXPECT_EQ(hidden, std::vector<bool>(5, true));
}

// --- Tracking log, progress and stop ---------------------------------------------

TEST_F(GridTest, TheTrackingLogGetsThePeriodExceptForTheFirstGrid) {
  // The first build finds startUpPending still true and writes only the heading; it also ends that
  // state, so the same build run again writes the whole period. The log rounds the days to 2 here,
  // whereas the line count label cuts them to 1 for this same period.
  setPeriod("07/11/2021 00:00:00", "08/11/2021 12:00:00", kUnitTime, kHour);
  ASSERT_TRUE(build());
  EXPECT_EQ(logLines(), (std::vector<std::string>{"", "       --> liste horodatée"}));

  log.ClearTrackingLog();
  ASSERT_TRUE(build());
  EXPECT_EQ(logLines(), (std::vector<std::string>{
                            "", "       --> liste horodatée", "", "de 07/11/2021 00:00:00",
                            "à  08/11/2021 12:00:00  2 jours", "nb dates = 38", "pas = 01:00:00"}));
}

TEST_F(GridTest, TheTrackingLogCountsWholeDaysAndWritesTheStepTime) {
  struct Case {
    const char* end;
    int unit;
    const char* days;
    const char* count;
  };
  // The count logged is the expected one, not the number of stamps. Up to 23:00 the grid spans 24
  // hours and holds 25 stamps, but 24.5 rounds to the even 24. The daily row likewise holds 3
  // stamps and logs 2, since 2.5 rounds to 2.
  const Case cases[] = {
      {"07/11/2021 10:00:00", kUnitTime, "  0 jour", "nb dates = 12"},
      {"07/11/2021 23:00:00", kUnitTime, "  1 jour", "nb dates = 24"},
      // A daily grid still writes the step time of the hh:mn:ss picker.
      {"08/11/2021 00:00:00", kUnitDay, "  2 jours", "nb dates = 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    log.ClearTrackingLog();
    // Skips the start-up state, in which the log would get the heading alone.
    state.startUpPending = false;
    setPeriod("07/11/2021 00:00:00", c.end, c.unit, 15 * kMinute);
    if (c.unit == kUnitTime) state.period.stepTime = kHour;
    ASSERT_TRUE(build());
    EXPECT_EQ(logLines(), (std::vector<std::string>{
                              "", "       --> liste horodatée", "", "de 07/11/2021 00:00:00",
                              std::string("à  ") + c.end + c.days, c.count,
                              c.unit == kUnitTime ? "pas = 01:00:00" : "pas = 00:15:00"}));
  }
}

// The progress is shown at the first stamp, then once every
// LoopProgress::kStepsPerShow stamps, and at the last.
TEST_F(GridTest, TheProgressLineFollowsTheStampsAndMeasuresTheGridDuration) {
  constexpr int kEvery = input::LoopProgress::kStepsPerShow;
  // One minute before the start to 2 kEvery + 1 minutes after it: 2 kEvery
  // + 3 stamps, N = ExpectedLineCount = 2 kEvery + 2 (an exact half to the
  // even neighbour).
  const double start = test::DateAt(7, 11, 2021, 0);
  // The period is derived from kEvery so that the test still holds if the display interval
  // changes.
  setPeriod(toolkit::DateTimeText(start), toolkit::DateTimeText(start + (2 * kEvery + 1) * kMinute),
            kUnitTime, kMinute);
  const double begin = fakes.clock.now();
  std::vector<std::string> messages;  // the progress line each time it changed
  // Keeps a text only when it differs from the last one, which reduces thousands of pumps to the
  // few changes. Moving the clock forward by one second per pump gives the build a known duration.
  pump.action = [&] {
    const std::string shown = caption(Controls::kProgressLabel);
    if (messages.empty() || messages.back() != shown) messages.push_back(shown);
    fakes.clock.set(fakes.clock.now() + toolkit::kSecondInDays);
  };
  ASSERT_TRUE(build());
  ASSERT_EQ(state.grid.gridLineCount(), 2 * kEvery + 3);
  // Integer division, as in the line shown. The divisor is the expected count, one less than the
  // stamps built. With an interval of 100, for instance, the shown stamps 101, 201 and 203 over
  // 202 would give 50%, 99% and 100%.
  const auto percent = [&](long long stamps) {
    return "2- liste horodatée ... " + std::to_string(stamps * 100 / (2 * kEvery + 2)) + "%   ";
  };
  // The first stamp leaves " 0%" in place: no shown duration changed yet.
  EXPECT_EQ(messages, (std::vector<std::string>{"2- liste horodatée ...  0%  ", percent(kEvery + 1),
                                                percent(2 * kEvery + 1), percent(2 * kEvery + 3)}));
  EXPECT_DOUBLE_EQ(progress.gridStart, begin);
  // The clock read at the last stamp, after the pumps of all the others.
  const int seconds = 2 * kEvery + 2;
  // The clock was moved by many small additions, so the duration is compared within 1e-8 day,
  // slightly under a millisecond.
  EXPECT_NEAR(progress.gridDuration, seconds * toolkit::kSecondInDays, 1e-8);
  // Drops the hours and their colon, since the durations line shows minutes and seconds.
  const std::string duration = toolkit::TimeOfDayText(seconds * toolkit::kSecondInDays).substr(3);
  EXPECT_EQ(caption(Controls::kDurationsLabel),
            "durées  00:00   " + duration + "   00:00   totale " + duration);
}

TEST_F(GridTest, TheDailyGridShowsItsPercentageInTheWaitLabelEvery100Stamps) {
  // The grid starts on 31/12/2020, so it spans 250 days and holds 251 stamps. The expected count
  // is 250.5 rounded to 250, which makes stamp 100 read 40% and stamp 200 read 80%. The 100% text
  // is written after the last pump and so is checked separately.
  setPeriod("01/01/2021 00:00:00", "07/09/2021 00:00:00", kUnitDay);  // 249 days later
  std::vector<std::string> waits;
  pump.action = [&] {
    if (waits.empty() || waits.back() != caption(Controls::kWaitLabel))
      waits.push_back(caption(Controls::kWaitLabel));
  };
  ASSERT_TRUE(build());
  EXPECT_EQ(state.grid.gridLineCount(), 251);
  EXPECT_EQ(waits, (std::vector<std::string>{"", "2- liste ... 40%   ", "2- liste ... 80%   "}));
  EXPECT_EQ(caption(Controls::kWaitLabel), "2- liste horodatée ... 100%   ");
}

TEST_F(GridTest, AStopLeavesAShorterGridAndClearsTheFlag) {
  setPeriod("07/11/2021 00:00:00", "08/11/2021 12:00:00", kUnitTime, kHour);
  int pumps = 0;
  // The stop is asked for during the fifth pump, when the fifth stamp is already in the list, so
  // that stamp is kept. A stopped build still returns true, and its labels count what was really
  // built. The flag must be cleared, or the next build would stop at once.
  pump.action = [&] {
    if (++pumps == 5) stopRequested = true;
  };
  ASSERT_TRUE(build());
  EXPECT_EQ(state.grid.gridLineCount(), 5);
  EXPECT_EQ(stamps(), everyStep(test::DateAt(6, 11, 2021, 23), kHour, 5));
  EXPECT_EQ(caption(Controls::kResultLineCountLabel), "4");
  EXPECT_EQ(caption(Controls::kLineCountLabel), "5");
  EXPECT_FALSE(stopRequested);
  EXPECT_EQ(buttonColour(), toolkit::kBlue);
  EXPECT_FALSE(controls.busyCursor);
}

// --- Large grids -----------------------------------------------------------------

TEST_F(GridTest, MoreThan32000LinesAsksFirst) {
  const char* question =
      "\n\n   Le nombre de lignes à générer est supérieur à 32000       .\n\n   continuer ? ";
  // 31999 seconds after the start: 32000 intervals from the grid start,
  // 32000 expected lines, no question.
  setPeriod("07/11/2021 00:00:00", "07/11/2021 08:53:19", kUnitTime, toolkit::kSecondInDays);
  ASSERT_TRUE(build());
  EXPECT_TRUE(fakes.questions.askedTexts().empty());
  EXPECT_EQ(state.grid.gridLineCount(), 32001);

  // One second more makes 32001 intervals from the grid start, and 32001.5 rounds to 32002, which
  // is above the limit. The rounding to even thus skips 32001, and the period before could hold
  // 32001 stamps without a question.
  setPeriod("07/11/2021 00:00:00", "07/11/2021 08:53:20", kUnitTime, toolkit::kSecondInDays);
  fakes.questions.queue(Answer::Non);
  EXPECT_FALSE(build());
  EXPECT_EQ(fakes.questions.askedTexts(), std::vector<std::string>{question});
  EXPECT_EQ(fakes.questions.askedIds(), Ids{QuestionId::GridAbove32000Lines});
  // The refusal also empties the 32001 stamps left by the build before; it does not bring the old
  // list back.
  EXPECT_TRUE(state.grid.empty());
  EXPECT_EQ(buttonColour(), toolkit::kBlue);
  EXPECT_FALSE(controls.busyCursor);

  fakes.questions.queue(Answer::Oui);
  ASSERT_TRUE(build());
  EXPECT_EQ(state.grid.gridLineCount(), 32002);
  EXPECT_EQ(stamps().back(), "07/11/2021 08:53:20");
}

// GridStampCount gives, without building, the count that building gives.
struct StampCountCase {
  std::string name;
  std::string start, end;
  int unit;
  double stepTime;
  int stepCount;
  std::vector<Answer> answers;  // to the correction and large-grid questions
  long long expected;
};

// GoogleTest finds this function through the parameter's type and prints the name when a row
// fails, instead of the raw bytes of the struct.
void PrintTo(const StampCountCase& c, std::ostream* os) {
  *os << c.name;
}

// GridTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
struct StampCount : GridTest, ::testing::WithParamInterface<StampCountCase> {};

TEST_P(StampCount, EqualsTheStampsBuilt) {
  const StampCountCase& c = GetParam();
  setPeriod(c.start, c.end, c.unit, c.stepTime, c.stepCount);
  // Taken before build(), which may rewrite the period when a correction is accepted. For the same
  // reason the rows answer correction questions with Non: after Oui the two counts would be for
  // different periods.
  EXPECT_EQ(GridStampCount(state.period), c.expected);
  for (const Answer answer : c.answers) fakes.questions.queue(answer);
  // The return value is left aside because some rows end with no stamps at all; what has to agree
  // is the number held by the grid.
  build();
  EXPECT_EQ(state.grid.gridLineCount(), c.expected);
}

const std::vector<Answer> kNothingAsked;
const std::vector<Answer> kNon = {Answer::Non};
const std::vector<Answer> kOui = {Answer::Oui};

// Each count includes the stamp one step before the start. To 02:07 by quarter hours, the list
// runs from 23:45 to 02:00, 10 stamps. A day of seconds gives 86400 + 2. With the end at 08:00 and
// a first stamp at 09:00 there is nothing to count. By two days from 28/02 06:00, the stamp of
// 31/03 06:00 still fits before 07:00, making 17. By five months the stamps are August, January,
// June and November.
INSTANTIATE_TEST_SUITE_P(
    Grid, StampCount,
    ::testing::Values(
        StampCountCase{"end_on_the_grid", "07/11/2021 00:00:00", "08/11/2021 10:00:00", kUnitTime,
                       15 * kMinute, 1, kNothingAsked, 138},
        StampCountCase{"end_off_the_grid", "07/11/2021 00:00:00", "07/11/2021 02:07:00", kUnitTime,
                       15 * kMinute, 1, kNothingAsked, 10},
        StampCountCase{"one_second_over_a_day", "01/03/2024 00:00:00", "02/03/2024 00:00:00",
                       kUnitTime, toolkit::kSecondInDays, 1, kOui, 86402},
        StampCountCase{"end_before_the_first_stamp", "07/11/2021 10:00:00", "07/11/2021 08:00:00",
                       kUnitTime, kHour, 1, kNothingAsked, 0},
        StampCountCase{"days_keeping_the_start_time", "01/03/2024 06:00:00", "31/03/2024 07:00:00",
                       kUnitDay, kHour, 2, kNon, 17},
        StampCountCase{"months_on_the_31st", "31/01/2021 00:00:00", "30/06/2021 00:00:00",
                       kUnitMonth, kHour, 1, kNon, 7},
        StampCountCase{"months_by_five_over_the_year", "01/01/2021 00:00:00", "01/01/2022 00:00:00",
                       kUnitMonth, kHour, 5, kNothingAsked, 4},
        StampCountCase{"years_from_the_29th_of_february", "29/02/2020 00:00:00",
                       "01/03/2024 00:00:00", kUnitYear, kHour, 1, kNon, 6},
        StampCountCase{"first_stamp_before_year_1", "01/01/0001 00:00:00", "01/01/0003 00:00:00",
                       kUnitYear, kHour, 1, kNothingAsked, 0}),
    test::RowName());

// The grid holds its stamps as values and makes their texts when asked:
// each text is the one written from the stamp rounded to the millisecond,
// and reads back as exactly the value held, so that the result table gets
// the same times from the values as from the texts.
struct StampTextCase {
  std::string name;
  std::string start, end;
  int unit;
  double stepTime;
  int stepCount;
  std::vector<Answer> answers;                     // to the correction questions
  std::vector<std::pair<int, std::string>> texts;  // by line number
};

void PrintTo(const StampTextCase& c, std::ostream* os) {
  *os << c.name;
}

struct StampTexts : GridTest, ::testing::WithParamInterface<StampTextCase> {};

// A linear grid's stamp k written as from its sum: grid start + k x step,
// rounded to the millisecond, the milliseconds dropped.
std::string linearStampText(const TPeriodSettings& period, int k) {
  // DateTextToValue needs a log to write to; a separate one keeps the fixture's log untouched.
  toolkit::TTrackingLog scratch;
  const double step = StepInDays(period);
  const double start = toolkit::DateTextToValue(period.startText, scratch).value - step;
  const double millisecond = toolkit::kSecondInDays / 1000;
  // The rounding has to come first. A sum that falls just short of midnight would otherwise be
  // written as 23:59:59 of the day before, since the text drops what is below a second.
  return toolkit::DateTimeText(std::round((start + k * step) / millisecond) * millisecond);
}

TEST_P(StampTexts, AreTheTextsOfTheStampsAndReadBackAsTheirValues) {
  const StampTextCase& c = GetParam();
  setPeriod(c.start, c.end, c.unit, c.stepTime, c.stepCount);
  for (const Answer answer : c.answers) fakes.questions.queue(answer);
  ASSERT_TRUE(build());
  const TTimeGrid& grid = state.grid;
  // Without this an empty grid would pass, as the loop over the lines would have nothing to check.
  ASSERT_GT(grid.gridLineCount(), 0);
  EXPECT_EQ(toUtf8(grid.lineText(0)), "_intitulés des colonnes");
  for (const auto& [k, text] : c.texts) EXPECT_EQ(grid.lineText(k), text) << "line " << k;
  for (int k = 1; k <= grid.gridLineCount(); ++k) {
    const std::string text = grid.lineText(k);
    double value = -1;
    ASSERT_TRUE(ReadStampText(text, value)) << text;
    // Exact equality on purpose: a value that differed in its last bit from the one read back
    // would give the result table other times from the values than from the texts. The times are
    // indexed by line number, like the texts.
    ASSERT_EQ(value, grid.times()[static_cast<size_t>(k)]) << text;
    if (k > 1) {
      ASSERT_LT(grid.times()[static_cast<size_t>(k) - 1], value) << text;
    }
    // Only hh:mn:ss grids are checked against the linear sum; months and years have no fixed
    // length. Line k holds step k - 1, the first line being the grid start.
    if (c.unit == kUnitTime) {
      ASSERT_EQ(text, linearStampText(state.period, k - 1));
    }
  }
  EXPECT_EQ(grid.lines().size(), static_cast<size_t>(grid.gridLineCount()) + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Grid, StampTexts,
    ::testing::Values(
        StampTextCase{
            "one_second_across_the_new_year",
            "31/12/2023 23:59:58",
            "01/01/2024 00:00:02",
            kUnitTime,
            toolkit::kSecondInDays,
            1,
            kNothingAsked,
            {{1, "31/12/2023 23:59:57"}, {4, "01/01/2024 00:00:00"}, {6, "01/01/2024 00:00:02"}}},
        StampTextCase{"seven_seconds_over_a_leap_day",
                      "28/02/2024 23:59:00",
                      "01/03/2024 00:01:00",
                      kUnitTime,
                      7 * toolkit::kSecondInDays,
                      1,
                      kNothingAsked,
                      {{1, "28/02/2024 23:58:53"}, {10, "28/02/2024 23:59:56"}}},
        StampTextCase{"one_second_over_the_daylight_saving_night",
                      "31/03/2024 01:59:58",
                      "31/03/2024 03:00:01",
                      kUnitTime,
                      toolkit::kSecondInDays,
                      1,
                      kNothingAsked,
                      {{4, "31/03/2024 02:00:00"}, {3604, "31/03/2024 03:00:00"}}},
        StampTextCase{
            "thirds_of_a_day",
            "07/11/2021 00:00:00",
            "10/11/2021 00:00:00",
            kUnitTime,
            8 * kHour,
            1,
            kNothingAsked,
            {{1, "06/11/2021 16:00:00"}, {3, "07/11/2021 08:00:00"}, {11, "10/11/2021 00:00:00"}}},
        StampTextCase{"quarter_hours_across_30_december_1899",
                      "29/12/1899 23:30:00",
                      "30/12/1899 00:30:00",
                      kUnitTime,
                      15 * kMinute,
                      1,
                      kNothingAsked,
                      {{1, "29/12/1899 23:15:00"}, {4, "30/12/1899 00:00:00"}}},
        StampTextCase{"months_on_the_31st",
                      "31/01/2021 00:00:00",
                      "30/06/2021 00:00:00",
                      kUnitMonth,
                      kHour,
                      1,
                      kNon,
                      {{1, "31/12/2020 00:00:00"},
                       {2, "31/01/2021 00:00:00"},
                       {3, "28/02/2021 00:00:00"},
                       {5, "30/04/2021 00:00:00"}}},
        StampTextCase{"years_from_the_29th_of_february",
                      "29/02/2020 00:00:00",
                      "01/03/2024 00:00:00",
                      kUnitYear,
                      kHour,
                      1,
                      kNon,
                      {{1, "28/02/2019 00:00:00"},
                       {2, "29/02/2020 00:00:00"},
                       {3, "28/02/2021 00:00:00"},
                       {6, "29/02/2024 00:00:00"}}}),
    test::RowName());

TEST(GridStamps, AStampGivenAsATextIsHeldAsItsValue) {
  TTimeGrid grid;
  grid.addStamp("29/02/2024 23:59:59");
  ASSERT_EQ(grid.gridLineCount(), 1);
  EXPECT_EQ(grid.times()[1], test::DateAt(29, 2, 2024, 23, 59, 59));
  EXPECT_EQ(grid.lineText(1), "29/02/2024 23:59:59");
  // An empty text, a day that does not exist, a day with one digit, hour 24 and a T as separator
  // are each refused with an exception. The count checked afterwards shows that a refused text
  // leaves no line behind.
  for (const char* bad : {"", "29/02/2023 00:00:00", "1/01/2024 00:00:00", "01/01/2024 24:00:00",
                          "01/01/2024T00:00:00"})
    EXPECT_THROW(grid.addStamp(bad), toolkit::ConversionError) << bad;
  EXPECT_EQ(grid.gridLineCount(), 1);
}

TEST(GridStampCount, IsZeroForAZeroStep) {
  TPeriodSettings period;
  // A zero step would never move on from the first stamp, so the count has to be answered without
  // stepping.
  period.stepTime = 0;
  EXPECT_EQ(GridStampCount(period), 0);
}

TEST_F(GridTest, AZeroStepStopsBuildingAndLeavesTheGridEmpty) {
  setPeriod("07/11/2021 00:00:00", "08/11/2021 12:00:00", kUnitTime, 0);
  // A stamp from before, to show that the refusal also empties the list. The message comes from
  // the build itself and lacks the <00:00:00> line that the button's own message has.
  state.grid.addStamp("07/11/2021 00:00:00");
  EXPECT_FALSE(build());
  EXPECT_EQ(
      fakes.questions.askedTexts(),
      std::vector<std::string>{" le pas est à zéro\n\n   corriger cette valeur et relancer ..."});
  EXPECT_TRUE(state.grid.empty());
  EXPECT_EQ(buttonColour(), toolkit::kBlue);
  EXPECT_FALSE(controls.busyCursor);
}

// --- Days --------------------------------------------------------------------------

constexpr const char* kStrictQuestion =
    " le test sur les dates devrait être (inf strict)\n\n"
    "   [date [mesure]  <    [horodatées] (inf strict)]\n\n"
    "   corriger cette option (Oui / Non)";

std::string dayQuestion(const std::string& start, const std::string& end,
                        const std::string& offending) {
  // In a text such as 07/11/2021 10:00:00 the time starts at position 11, after ten characters of
  // date and a blank. The question repeats it after each date.
  return "--- PAR JOUR ------------\n\n" + start + "  " + start.substr(11) + "\n" + end + "  " +
         end.substr(11) + "\n\n" +
         " les heures des dates de début ou de fin ne sont pas à zéro =>  00:00:00    \n\n" +
         offending + "\n\n     corriger     (Oui)\n\n     continuer    (Non)\n\n" +
         "     ou annuler   (Annuler)";
}

TEST_F(GridTest, TheDailyGridKeepsTheStartTimeUnlessCorrected) {
  setPeriod("07/11/2021 10:00:00", "10/11/2021 10:00:00", kUnitDay);
  fakes.questions.queue(Answer::Non);
  ASSERT_TRUE(build());
  EXPECT_EQ(fakes.questions.askedTexts(), std::vector<std::string>{dayQuestion(
                                              "07/11/2021 10:00:00", "10/11/2021 10:00:00",
                                              "10:00:00 -> 00:00:00  et  \n10:00:00 -> 00:00:00")});
  EXPECT_EQ(fakes.questions.askedIds(), Ids{QuestionId::GridDayTimesNotMidnight});
  EXPECT_EQ(stamps(), everyStep(test::DateAt(6, 11, 2021, 10), 1, 5));
  EXPECT_EQ(state.period.startText, "07/11/2021 10:00:00");
  EXPECT_FALSE(state.periodModified);

  // The Non above left the period as it was, so the same question comes up again and can now be
  // answered with Oui. Both times go to midnight and the stamps move with them, still five from
  // 06/11 to 10/11.
  fakes.questions.queue(Answer::Oui);
  ASSERT_TRUE(build());
  EXPECT_EQ(state.period.startText, "07/11/2021 00:00:00");
  EXPECT_EQ(state.period.endText, "10/11/2021 00:00:00");
  EXPECT_TRUE(state.periodModified);
  EXPECT_EQ(stamps(), everyStep(test::DateAt(6, 11, 2021), 1, 5));
}

TEST_F(GridTest, TheDayQuestionNamesOnlyTheOffendingTimes) {
  struct Case {
    const char* start;
    const char* end;
    const char* offending;
  };
  // When only the end is wrong its time is indented by four blanks; a wrong start stands at the
  // margin. With both wrong, the two are joined by "et", as in the test before.
  const Case cases[] = {
      {"07/11/2021 00:00:00", "10/11/2021 12:30:00", "    12:30:00 -> 00:00:00"},
      {"07/11/2021 06:00:00", "10/11/2021 00:00:00", "06:00:00 -> 00:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offending);
    fakes.questions.clear();
    setPeriod(c.start, c.end, kUnitDay);
    fakes.questions.queue(Answer::Annuler);
    EXPECT_FALSE(build());
    EXPECT_EQ(fakes.questions.askedTexts(),
              std::vector<std::string>{dayQuestion(c.start, c.end, c.offending)});
    EXPECT_TRUE(state.grid.empty());
    EXPECT_EQ(buttonColour(), toolkit::kBlue);
    EXPECT_FALSE(controls.busyCursor);
    // Annuler must leave the period as typed, with no half-made correction.
    EXPECT_EQ(state.period.startText, c.start);
  }
}

TEST_F(GridTest, TheStrictDateTestIsOfferedForDayMonthAndYearGrids) {
  for (const int unit : {kUnitDay, kUnitMonth, kUnitYear}) {
    SCOPED_TRACE(unit);
    for (const Answer answer : {Answer::Non, Answer::Oui}) {
      fakes.questions.clear();
      // Both dates are a first of January at midnight, so none of the day, month or year
      // corrections has anything to ask and the strict test is the one question left.
      setPeriod("01/01/2021 00:00:00", "01/01/2022 00:00:00", unit);
      state.period.strictDateTest = 0;
      state.periodModified = false;
      fakes.questions.queue(answer);
      ASSERT_TRUE(build());
      EXPECT_EQ(fakes.questions.askedTexts(), std::vector<std::string>{kStrictQuestion});
      EXPECT_EQ(fakes.questions.askedIds(), Ids{QuestionId::GridStrictDateTest});
      EXPECT_EQ(state.period.strictDateTest, answer == Answer::Oui ? 1 : 0);
      EXPECT_EQ(state.periodModified, answer == Answer::Oui);
    }
  }
  // The hh:mn:ss grid does not ask.
  fakes.questions.clear();
  // setPeriod leaves the strict test at 0 for this unit, so the silence comes from the unit and
  // not from a test already set.
  setPeriod("01/01/2021 00:00:00", "01/01/2021 05:00:00", kUnitTime);
  ASSERT_TRUE(build());
  EXPECT_TRUE(fakes.questions.askedTexts().empty());
}

// --- Months ------------------------------------------------------------------------

std::string monthDayQuestion(const std::string& offending) {
  return "--- PAR MOIS ------------\n\n"
         "   les dates de début et de fin ne sont pas du type  01/mm/aaaa\n\n" +
         offending + "\n\n     corriger     (Oui)\n\n     continuer    (Non)\n\n" +
         "     ou annuler   (Annuler)";
}

TEST_F(GridTest, TheMonthlyGridRunsFromOneMonthBeforeTheStart) {
  setPeriod("01/03/2021 00:00:00", "01/06/2021 00:00:00", kUnitMonth);
  ASSERT_TRUE(build());
  EXPECT_EQ(stamps(), (std::vector<std::string>{"01/02/2021 00:00:00", "01/03/2021 00:00:00",
                                                "01/04/2021 00:00:00", "01/05/2021 00:00:00",
                                                "01/06/2021 00:00:00"}));
  // The days shown are 5 times the nominal 30, although the stamps really span 120 days from 01/02
  // to 01/06.
  EXPECT_EQ(caption(Controls::kLineCountLabel), "5 => 150 jours");
}

TEST_F(GridTest, ParMoisOuiMovesBothDatesToTheFirstAndSplitsOneMonth) {
  // Both dates would move to 01/03 and leave an empty period, so the end goes on to the first of
  // the next month, which gives one full month.
  setPeriod("15/03/2021 00:00:00", "20/03/2021 00:00:00", kUnitMonth);
  fakes.questions.queue(Answer::Oui);
  ASSERT_TRUE(build());
  EXPECT_EQ(fakes.questions.askedTexts(),
            std::vector<std::string>{monthDayQuestion("15/03/2021  et  20/03/2021")});
  EXPECT_EQ(state.period.startText, "01/03/2021 00:00:00");
  EXPECT_EQ(state.period.endText, "01/04/2021 00:00:00");
  EXPECT_TRUE(state.periodModified);
  EXPECT_EQ(stamps(), (std::vector<std::string>{"01/02/2021 00:00:00", "01/03/2021 00:00:00",
                                                "01/04/2021 00:00:00"}));
}

TEST_F(GridTest, ParMoisOuiInDecemberMovesTheEndToJanuary) {
  // Moving the end one month on from December has to carry into the next year.
  setPeriod("05/12/2021 08:00:00", "24/12/2021 18:00:00", kUnitMonth);
  fakes.questions.queue(Answer::Oui);
  ASSERT_TRUE(build());
  EXPECT_EQ(state.period.startText, "01/12/2021 00:00:00");
  EXPECT_EQ(state.period.endText, "01/01/2022 00:00:00");
  EXPECT_EQ(fakes.questions.askedTexts().size(), 1u);  // the times are at midnight after Oui
}

TEST_F(GridTest, ParMoisNonKeepsTheDayAndAsksAboutTheTimes) {
  const std::string timeQuestion =
      "--- PAR MOIS ------------\n\n01/03/2021 00:00:00\n20/03/2021 06:00:00\n\n"
      " les heures des dates de début et de fin ne sont pas à zéro 00:00:00\n\n"
      "   corriger     (Oui)\n\n   continuer    (Non)\n\n   ou annuler   (Annuler)";
  setPeriod("01/03/2021 00:00:00", "20/03/2021 06:00:00", kUnitMonth);
  // The answers are used in the order queued: the first for the days, the second for the times.
  // The question about times comes up only because the days were kept, and Annuler at that second
  // step still abandons the whole build.
  fakes.questions.queue(Answer::Non).queue(Answer::Annuler);
  EXPECT_FALSE(build());
  EXPECT_EQ(fakes.questions.askedTexts(),
            (std::vector<std::string>{monthDayQuestion("    20/03/2021"), timeQuestion}));
  EXPECT_EQ(fakes.questions.askedIds(),
            (Ids{QuestionId::GridMonthDaysNotFirst, QuestionId::GridMonthTimesNotMidnight}));
  EXPECT_TRUE(state.grid.empty());
  EXPECT_EQ(buttonColour(), toolkit::kBlue);

  // Only the record of questions is emptied; the period is still the one set above, since neither
  // answer had changed it.
  fakes.questions.clear();
  fakes.questions.queue(Answer::Non).queue(Answer::Oui);
  ASSERT_TRUE(build());
  EXPECT_EQ(state.period.startText, "01/03/2021 00:00:00");
  EXPECT_EQ(state.period.endText, "20/03/2021 00:00:00");
  // The end stays on the 20th with its time set to midnight, so the stamp of 01/04 lies beyond it
  // and the list ends at 01/03.
  EXPECT_EQ(stamps(), (std::vector<std::string>{"01/02/2021 00:00:00", "01/03/2021 00:00:00"}));
}

TEST_F(GridTest, ParMoisAnnulerStopsBeforeAnything) {
  setPeriod("15/03/2021 00:00:00", "01/06/2021 00:00:00", kUnitMonth);
  fakes.questions.queue(Answer::Annuler);
  EXPECT_FALSE(build());
  // Only the start is off the first of the month here, so it stands alone without indent or "et".
  EXPECT_EQ(fakes.questions.askedTexts(), std::vector<std::string>{monthDayQuestion("15/03/2021")});
  EXPECT_TRUE(state.grid.empty());
  EXPECT_FALSE(controls.busyCursor);
}

// Monthly grids built with the answers given, stamp by stamp.
struct MonthlyStampsCase {
  const char* name;
  const char* start;
  const char* end;
  int stepCount;
  std::vector<Answer> answers;  // to the correction questions
  std::vector<std::string> stamps;
};

void PrintTo(const MonthlyStampsCase& c, std::ostream* os) {
  *os << c.name;
}

struct MonthlyStamps : GridTest, ::testing::WithParamInterface<MonthlyStampsCase> {};

TEST_P(MonthlyStamps, AreBuilt) {
  const MonthlyStampsCase& c = GetParam();
  setPeriod(c.start, c.end, kUnitMonth, kHour, c.stepCount);
  for (const Answer answer : c.answers) fakes.questions.queue(answer);
  ASSERT_TRUE(build());
  EXPECT_EQ(stamps(), c.stamps);
}

// By five months, the stamp after 01/11/2021 would be 01/04/2022, past the end. On the 31st, each
// stamp is derived from the start's day and not from the stamp before: after 28/02 comes 31/03,
// not 28/03. From noon, the stamps fall at midnight even though the correction was declined,
// unlike a daily grid, which keeps the start time.
INSTANTIATE_TEST_SUITE_P(
    Months, MonthlyStamps,
    ::testing::Values(MonthlyStampsCase{"steps_by_the_count_and_wraps_the_year",
                                        "01/01/2021 00:00:00",
                                        "01/01/2022 00:00:00",
                                        5,
                                        {},
                                        {"01/08/2020 00:00:00", "01/01/2021 00:00:00",
                                         "01/06/2021 00:00:00", "01/11/2021 00:00:00"}},
                      MonthlyStampsCase{
                          "on_the_31st_takes_each_months_last_day",
                          "31/01/2021 00:00:00",
                          "30/06/2021 00:00:00",
                          1,
                          {Answer::Non},
                          {"31/12/2020 00:00:00", "31/01/2021 00:00:00", "28/02/2021 00:00:00",
                           "31/03/2021 00:00:00", "30/04/2021 00:00:00", "31/05/2021 00:00:00",
                           "30/06/2021 00:00:00"}},
                      MonthlyStampsCase{"starting_at_noon_stamps_at_midnight",
                                        "01/03/2021 12:00:00",
                                        "01/05/2021 00:00:00",
                                        1,
                                        {Answer::Non},
                                        {"01/02/2021 00:00:00", "01/03/2021 00:00:00",
                                         "01/04/2021 00:00:00", "01/05/2021 00:00:00"}}),
    test::RowName());

// --- Years -------------------------------------------------------------------------

std::string yearQuestion(const std::string& start, const std::string& end) {
  return "--- PAR ANNEE ------------\n\n"
         "   les dates de début et de fin ne sont pas du type   01/01/aaaa\n\n   " +
         start + "\n   " + end + "\n\n   corriger     (Oui)\n\n   continuer    (Non)\n\n" +
         "   ou annuler   (Annuler)";
}

TEST_F(GridTest, TheYearlyGridRunsFromOneYearBeforeTheStart) {
  setPeriod("01/01/2021 00:00:00", "01/01/2023 00:00:00", kUnitYear);
  ASSERT_TRUE(build());
  EXPECT_EQ(stamps(), (std::vector<std::string>{"01/01/2020 00:00:00", "01/01/2021 00:00:00",
                                                "01/01/2022 00:00:00", "01/01/2023 00:00:00"}));
  EXPECT_TRUE(fakes.questions.askedTexts().empty());
}

TEST_F(GridTest, ParAnneeOuiMovesBothDatesToTheFirstOfJanuary) {
  // Both dates lie in 2021 and would meet on 01/01/2021, so the end moves to 01/01/2022. The
  // single question covers days and times together: the 10:00 of the start is gone without a
  // second one.
  setPeriod("15/06/2021 10:00:00", "20/09/2021 00:00:00", kUnitYear);
  fakes.questions.queue(Answer::Oui);
  ASSERT_TRUE(build());
  EXPECT_EQ(fakes.questions.askedTexts(),
            std::vector<std::string>{yearQuestion("15/06/2021 10:00:00", "20/09/2021 00:00:00")});
  EXPECT_EQ(fakes.questions.askedIds(), Ids{QuestionId::GridYearDatesNotFirstJanuary});
  EXPECT_EQ(state.period.startText, "01/01/2021 00:00:00");
  EXPECT_EQ(state.period.endText, "01/01/2022 00:00:00");
  EXPECT_TRUE(state.periodModified);
  EXPECT_EQ(stamps(), (std::vector<std::string>{"01/01/2020 00:00:00", "01/01/2021 00:00:00",
                                                "01/01/2022 00:00:00"}));
}

TEST_F(GridTest, AYearlyGridOnThe29thOfFebruaryKeepsItsDayWhereItExists) {
  // The end is one day after 29/02/2024 so that the next leap year is reached. The stamps fall
  // back to the 28th in ordinary years and return to the 29th in 2024, which shows that the
  // shortened day is not carried forward.
  setPeriod("29/02/2020 00:00:00", "01/03/2024 00:00:00", kUnitYear);
  fakes.questions.queue(Answer::Non);
  ASSERT_TRUE(build());
  EXPECT_EQ(fakes.questions.askedTexts(),
            std::vector<std::string>{yearQuestion("29/02/2020 00:00:00", "01/03/2024 00:00:00")});
  EXPECT_EQ(stamps(), (std::vector<std::string>{"28/02/2019 00:00:00", "29/02/2020 00:00:00",
                                                "28/02/2021 00:00:00", "28/02/2022 00:00:00",
                                                "28/02/2023 00:00:00", "29/02/2024 00:00:00"}));
}

TEST_F(GridTest, ParAnneeAnnulerStopsBeforeAnything) {
  setPeriod("01/01/2021 00:00:00", "01/06/2023 00:00:00", kUnitYear, kHour, 2);
  fakes.questions.queue(Answer::Annuler);
  EXPECT_FALSE(build());
  EXPECT_TRUE(state.grid.empty());
  // The end is the date off the first of January, and cancelling must leave it so.
  EXPECT_EQ(state.period.endText, "01/06/2023 00:00:00");
  EXPECT_EQ(buttonColour(), toolkit::kBlue);
}

TEST_F(GridTest, ClearTimeGridLeavesTheHeadingLineAlone) {
  setPeriod("07/11/2021 00:00:00", "07/11/2021 02:00:00", kUnitTime);
  ASSERT_TRUE(build());
  GridContext c = context();
  ClearTimeGrid(c);
  EXPECT_TRUE(state.grid.empty());
  // The heading does not count as a grid line, so the count is 0 while lines() still has its first
  // entry. The stamps() helper depends on that entry being there.
  EXPECT_EQ(state.grid.gridLineCount(), 0);
  EXPECT_EQ(toUtf8(state.grid.lines()[0]), "_intitulés des colonnes");
}

}  // namespace
}  // namespace varek::grid
