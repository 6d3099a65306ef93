/*
 * Checks the controls that edit the period of the main window model: pickers, step fields, buttons
 * that zero a time, and dates copied by double click. Each test starts from the same period and a
 * grid holding one stamp, calls a handler, then compares the period texts, the picker values, the
 * captions and the questions asked. An accepted change empties the grid, because its stamps belong
 * to the former period, while a refused one leaves it alone. The tables of rows feed parameterized
 * tests, and the last tests cover a step of zero, the last run's step and periods rewritten
 * outside the controls.
 */
#include "app/period_controls.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/dates.h"
#include "support/fake_ports.h"
#include "support/row_name.h"

namespace varek::app {
namespace {

using platform::Answer;
using platform::QuestionId;
using test::DateAt;
using toolkit::Controls;

// Date values count in days, so a minute is 1/1440 of one: 15 minutes is about 0.0104 and 30
// minutes about 0.0208.
constexpr double kMinute = 1.0 / 1440.0;

struct PeriodControlsTest : ::testing::Test {
  test::FakePorts fakes;
  MainWindowModel model{fakes.ports(), "/opt/varek/varek"};

  // Text and numeric value are handed over separately and must name the same moment, since the
  // tests compare both forms.
  PeriodControlsTest() {
    SetPeriodStart(model, "07/11/2021 08:30:00", DateAt(7, 11, 2021, 8, 30));
    SetPeriodEnd(model, "08/11/2021 10:00:00", DateAt(8, 11, 2021, 10));
    // One stamp is enough to make the emptying visible; with a grid empty from the start, the
    // emptied check would prove nothing.
    model.grid.grid.addStamp("07/11/2021 08:15:00");
    // Cleared last, so that whatever the setup calls did to the flag, a true value in a test comes
    // from the control under test.
    model.grid.periodModified = false;
  }
  bool gridEmptied() const { return model.grid.grid.empty(); }
  void showCaption(toolkit::ControlName label, const std::string& text) {
    model.controls.setCaption(label, text);
  }
};

// Every control of the period: its own effect, then the grid emptied, the
// line count refreshed and the period marked modified.
struct ChangeRow {
  // Kept to letters, digits and underscores and distinct within a table, as GoogleTest requires of
  // parameter names.
  const char* name;
  std::function<void(MainWindowModel&)> change;
  std::function<void(const MainWindowModel&)> check;
};

// GoogleTest builds a new fixture for each row, so no row sees the period left by another.
class EachPeriodControl : public PeriodControlsTest,
                          public ::testing::WithParamInterface<ChangeRow> {};

TEST_P(EachPeriodControl, EmptiesTheGridAndMarksThePeriodModified) {
  GetParam().change(model);
  GetParam().check(model);
  EXPECT_TRUE(gridEmptied());
  EXPECT_TRUE(model.grid.periodModified);
  // Only the presence of a text is checked, so the wording of the line count can change without
  // touching these rows.
  EXPECT_FALSE(model.controls.caption(Controls::kLineCountLabel).empty());
  // These controls act at once; a question here would also need a queued answer, and none is
  // prepared.
  EXPECT_TRUE(fakes.questions.asked().empty());
}

// Returns a reference into the model, so it shows the current period and must not outlive the
// model.
const grid::TPeriodSettings& periodOf(const MainWindowModel& model) {
  return model.grid.period;
}

INSTANTIATE_TEST_SUITE_P(
    PeriodControls, EachPeriodControl,
    ::testing::Values(
        ChangeRow{"start_date_keeps_its_time_of_day",
                  [](MainWindowModel& m) { StartDateChanged(m, DateAt(10, 11, 2021, 23, 59)); },
                  [](const MainWindowModel& m) {
                    // The picker passed 10/11/2021 23:59, but only its day is used: the 08:30 of
                    // the former start is kept, and the weekday follows the new day.
                    EXPECT_EQ(periodOf(m).startText, "10/11/2021 08:30:00");
                    EXPECT_DOUBLE_EQ(m.periodPickers.start, DateAt(10, 11, 2021, 8, 30));
                    EXPECT_EQ(m.controls.caption(Controls::kStartTextLabel), "10/11/2021 08:30:00");
                    EXPECT_EQ(m.controls.caption(Controls::kStartWeekdayLabel), "mercredi");
                  }},
        ChangeRow{"start_time_keeps_its_date",
                  [](MainWindowModel& m) { StartTimeChanged(m, DateAt(1, 1, 2000, 14, 5)); },
                  [](const MainWindowModel& m) {
                    // The reverse case: 14:05 is taken from the value, its date of 01/01/2000 is
                    // ignored, and 7 November 2021 remains a Sunday.
                    EXPECT_EQ(periodOf(m).startText, "07/11/2021 14:05:00");
                    EXPECT_EQ(m.controls.caption(Controls::kStartWeekdayLabel), "dimanche");
                  }},
        ChangeRow{"end_date", [](MainWindowModel& m) { EndDateChanged(m, DateAt(1, 12, 2021)); },
                  [](const MainWindowModel& m) {
                    // The value passed is midnight, yet the end keeps its own 10:00, just as the
                    // start does when its date changes.
                    EXPECT_EQ(periodOf(m).endText, "01/12/2021 10:00:00");
                    EXPECT_EQ(m.controls.caption(Controls::kEndTextLabel), "01/12/2021 10:00:00");
                    EXPECT_EQ(m.controls.caption(Controls::kEndWeekdayLabel), "mercredi");
                  }},
        ChangeRow{"end_time", [](MainWindowModel& m) { EndTimeChanged(m, 0.75); },
                  [](const MainWindowModel& m) {
                    // 0.75 of a day is 18 hours, so the end moves from 10:00 to 18:00 on the same
                    // date.
                    EXPECT_EQ(periodOf(m).endText, "08/11/2021 18:00:00");
                    EXPECT_DOUBLE_EQ(m.periodPickers.end, DateAt(8, 11, 2021, 18));
                  }},
        ChangeRow{"step_time_keeps_the_time_of_day_only",
                  [](MainWindowModel& m) { StepTimeChanged(m, 2 + 30 * kMinute); },
                  [](const MainWindowModel& m) {
                    // The two whole days in the value are dropped and 1/48 of a day is left;
                    // removing them costs some precision, hence the tolerance.
                    EXPECT_NEAR(periodOf(m).stepTime, 30 * kMinute, 1e-9);
                  }},
        ChangeRow{"step_count", [](MainWindowModel& m) { StepCountChanged(m, 3); },
                  [](const MainWindowModel& m) { EXPECT_EQ(periodOf(m).stepCount, 3); }},
        ChangeRow{"offset_days", [](MainWindowModel& m) { OffsetDaysChanged(m, 2); },
                  [](const MainWindowModel& m) { EXPECT_EQ(m.run.offsetDays, 2); }},
        ChangeRow{"date_test", [](MainWindowModel& m) { DateTestClicked(m, 1); },
                  [](const MainWindowModel& m) { EXPECT_EQ(periodOf(m).strictDateTest, 1); }},
        ChangeRow{"unit_month_shows_the_step_count",
                  [](MainWindowModel& m) { StepUnitClicked(m, grid::kUnitMonth); },
                  [](const MainWindowModel& m) {
                    // A step in months is a count, so the spin box and its unit label take the
                    // place of the time picker, its zero button and its caption.
                    EXPECT_EQ(periodOf(m).stepUnit, grid::kUnitMonth);
                    EXPECT_TRUE(m.controls.visible(Controls::kStepCountSpinBox));
                    EXPECT_TRUE(m.controls.visible(Controls::kStepUnitLabel));
                    EXPECT_EQ(m.controls.caption(Controls::kStepUnitLabel), "mois");
                    EXPECT_FALSE(m.controls.visible(Controls::kStepTimePicker));
                    EXPECT_FALSE(m.controls.visible(Controls::kZeroStepButton));
                    EXPECT_FALSE(m.controls.visible(Controls::kStepTimeCaption));
                  }},
        ChangeRow{"unit_time_shows_the_step_time",
                  [](MainWindowModel& m) {
                    // Going through the year unit first brings up the count controls, so the
                    // checks show that the time unit really switches them back and not merely how
                    // the window starts.
                    StepUnitClicked(m, grid::kUnitYear);
                    StepUnitClicked(m, grid::kUnitTime);
                  },
                  [](const MainWindowModel& m) {
                    EXPECT_FALSE(m.controls.visible(Controls::kStepCountSpinBox));
                    EXPECT_FALSE(m.controls.visible(Controls::kStepUnitLabel));
                    EXPECT_EQ(m.controls.caption(Controls::kStepUnitLabel), "");
                    EXPECT_TRUE(m.controls.visible(Controls::kStepTimePicker));
                    EXPECT_TRUE(m.controls.visible(Controls::kZeroStepButton));
                    EXPECT_TRUE(m.controls.visible(Controls::kStepTimeCaption));
                  }}),
    test::RowName{});

// The "O" buttons: Oui sets the time to 00:00:00, Non changes nothing.
struct ZeroRow {
  const char* name;
  void (*click)(MainWindowModel&);
  // Identifies the expected question and also selects, in the Oui test, which part of the period
  // is checked.
  QuestionId id;
  const char* question;
};

class ZeroButton : public PeriodControlsTest, public ::testing::WithParamInterface<ZeroRow> {};

TEST_P(ZeroButton, AnsweredOuiSetsTheTimeToMidnight) {
  // A step other than zero makes its reset visible and supplies the 00:15:00 quoted in the step
  // button's question; the other two buttons don't depend on it.
  model.grid.period.stepTime = 15 * kMinute;
  fakes.questions.queue(Answer::Oui);
  GetParam().click(model);
  ASSERT_EQ(fakes.questions.askedIds(), std::vector<QuestionId>{GetParam().id});
  EXPECT_EQ(fakes.questions.askedTexts(), std::vector<std::string>{GetParam().question});
  EXPECT_TRUE(gridEmptied());
  EXPECT_TRUE(model.grid.periodModified);
  if (GetParam().id == QuestionId::PeriodZeroStartTime) {
    EXPECT_EQ(model.grid.period.startText, "07/11/2021 00:00:00");
    EXPECT_DOUBLE_EQ(model.periodPickers.start, DateAt(7, 11, 2021));
    EXPECT_EQ(model.controls.caption(Controls::kStartTextLabel), "07/11/2021 00:00:00");
  } else if (GetParam().id == QuestionId::PeriodZeroEndTime) {
    EXPECT_EQ(model.grid.period.endText, "08/11/2021 00:00:00");
    EXPECT_DOUBLE_EQ(model.periodPickers.end, DateAt(8, 11, 2021));
  } else {
    EXPECT_EQ(model.grid.period.stepTime, 0);
  }
}

TEST_P(ZeroButton, AnsweredNonChangesNothing) {
  model.grid.period.stepTime = 15 * kMinute;
  // A copy rather than a reference, otherwise the comparisons below would set the period against
  // itself.
  const grid::TPeriodSettings before = model.grid.period;
  fakes.questions.queue(Answer::Non);
  GetParam().click(model);
  EXPECT_EQ(fakes.questions.askedIds(), std::vector<QuestionId>{GetParam().id});
  EXPECT_EQ(model.grid.period.startText, before.startText);
  EXPECT_EQ(model.grid.period.endText, before.endText);
  EXPECT_EQ(model.grid.period.stepTime, before.stepTime);
  EXPECT_FALSE(gridEmptied());
  EXPECT_FALSE(model.grid.periodModified);
}

// The time quoted in each question is the current one: 08:30:00 and 10:00:00 come from the
// fixture, 00:15:00 from the step set in the tests. Texts are compared exactly, including the
// single space before the step's question mark where the others have three.
INSTANTIATE_TEST_SUITE_P(
    PeriodControls, ZeroButton,
    ::testing::Values(ZeroRow{"start", ZeroStartTimeClicked, QuestionId::PeriodZeroStartTime,
                              "=== heure début ===\n\n  08:30:00\n\n mettre à\n\n  00:00:00   ?"},
                      ZeroRow{"end", ZeroEndTimeClicked, QuestionId::PeriodZeroEndTime,
                              "=== heure de fin ===\n\n  10:00:00\n\n mettre à\n\n  00:00:00   ?"},
                      ZeroRow{"step", ZeroStepClicked, QuestionId::PeriodZeroStepTime,
                              "=== heure du pas ===\n\n  00:15:00\n\n mettre à\n\n  00:00:00 ?"}),
    test::RowName{});

// The clickable dates copied as they are shown, on Oui.
struct CopyRow {
  const char* name;
  toolkit::ControlName label;
  // Only the fixed beginning of the question; the test appends the caption shown in the label.
  const char* question;
  // True when the label feeds the start of the period, false when it feeds the end.
  bool start;
};

class ClickableDate : public PeriodControlsTest, public ::testing::WithParamInterface<CopyRow> {};

TEST_P(ClickableDate, AnsweredOuiCopiesTheDateAsShown) {
  // Day first: this is 3 February 2020, a Monday. The seconds differ from zero to show that they
  // are copied too.
  showCaption(GetParam().label, "03/02/2020 04:05:06");
  fakes.questions.queue(Answer::Oui);
  ClickableDateDoubleClicked(model, GetParam().label);
  EXPECT_EQ(fakes.questions.askedTexts(),
            std::vector<std::string>{std::string(GetParam().question) + "03/02/2020 04:05:06"});
  const double value = DateAt(3, 2, 2020, 4, 5, 6);
  if (GetParam().start) {
    EXPECT_EQ(model.grid.period.startText, "03/02/2020 04:05:06");
    EXPECT_DOUBLE_EQ(model.periodPickers.start, value);
    EXPECT_EQ(model.controls.caption(Controls::kStartWeekdayLabel), "lundi");
  } else {
    EXPECT_EQ(model.grid.period.endText, "03/02/2020 04:05:06");
    EXPECT_DOUBLE_EQ(model.periodPickers.end, value);
    EXPECT_EQ(model.controls.caption(Controls::kEndWeekdayLabel), "lundi");
  }
  EXPECT_TRUE(gridEmptied());
  // Copying a date also marks the description as modified, in addition to emptying the grid.
  EXPECT_TRUE(model.description.descriptionModified());
}

TEST_P(ClickableDate, AnsweredNonOrShowingNoDateChangesNothing) {
  showCaption(GetParam().label, "03/02/2020 04:05:06");
  // A single answer is queued, for the one real date; the captions in the loop must not lead to a
  // question.
  fakes.questions.queue(Answer::Non);
  ClickableDateDoubleClicked(model, GetParam().label);
  // Two placeholders and a text that resembles a date without having its full form: each is passed
  // over silently.
  for (const char* caption : {"date", "date-heure", "1/2/3 4:5"}) {
    showCaption(GetParam().label, caption);
    ClickableDateDoubleClicked(model, GetParam().label);
  }
  EXPECT_EQ(fakes.questions.asked().size(), 1u) << "only the date is asked about";
  EXPECT_EQ(model.grid.period.startText, "07/11/2021 08:30:00");
  EXPECT_EQ(model.grid.period.endText, "08/11/2021 10:00:00");
  EXPECT_FALSE(gridEmptied());
  EXPECT_FALSE(model.description.descriptionModified());
}

// The minimum labels go to the start and the maximum labels to the end, whether the date comes
// from the file names or from the last run; only the wording of the question differs.
INSTANTIATE_TEST_SUITE_P(PeriodControls, ClickableDate,
                         ::testing::Values(CopyRow{"file_name_min", Controls::kSmallestDateLabel,
                                                   " récupérer la date min ?\n", true},
                                           CopyRow{"file_name_max", Controls::kLargestDateLabel,
                                                   " récupérer la date max ?\n", false},
                                           CopyRow{"last_run_start", Controls::kLastStartLabel,
                                                   " récupérer la date/heure min ?\n", true},
                                           CopyRow{"last_run_end", Controls::kLastEndLabel,
                                                   " récupérer la date/heure max ?\n", false}),
                         test::RowName{});

// The first and last record dates, rounded to the step (15 minutes): down
// for the start, to the nearest step for the end.
struct RoundRow {
  const char* name;
  toolkit::ControlName label;
  const char* shown;
  // Oui takes the rounded date, Non the date as shown, and Annuler leaves the period as it was.
  Answer answer;
  const char* question;
  const char* text;  // the period's text afterwards
};

class RecordDate : public PeriodControlsTest, public ::testing::WithParamInterface<RoundRow> {};

TEST_P(RecordDate, IsOfferedRoundedToTheStep) {
  const RoundRow& row = GetParam();
  // Rounding works on multiples of this step, so the expected texts in the table hold only for 15
  // minutes.
  model.grid.period.stepTime = 15 * kMinute;
  showCaption(row.label, row.shown);
  fakes.questions.queue(row.answer);
  ClickableDateDoubleClicked(model, row.label);
  EXPECT_EQ(fakes.questions.askedIds(), std::vector<QuestionId>{QuestionId::PeriodCopyRoundedDate});
  EXPECT_EQ(fakes.questions.askedTexts(), std::vector<std::string>{row.question});
  // The label alone decides which end of the period is compared; both are held as text.
  const bool start = row.label == Controls::kFirstDateTimeLabel;
  EXPECT_EQ(start ? model.grid.period.startText : model.grid.period.endText, row.text);
  // Both Oui and Non rewrite the period and so empty the grid, even when rounding changes nothing;
  // only Annuler keeps the stamp.
  EXPECT_EQ(gridEmptied(), row.answer != Answer::Annuler);
}

// For the start, 10:07 goes down to 10:00, while 10:15 is already a multiple and must not slip to
// 10:00 through a floating-point quotient just under a whole number. For the end, 10:08 is 8
// minutes after 10:00 but 7 before 10:15, so it goes up, and 10:07 goes down. In the midnight row
// the question shows 00:00:00, yet the stored text is the date alone.
INSTANTIATE_TEST_SUITE_P(
    PeriodControls, RecordDate,
    ::testing::Values(RoundRow{"first_down_oui", Controls::kFirstDateTimeLabel,
                               "07/11/2021 10:07:00", Answer::Oui,
                               " récupérer la date/heure mini ?\n\n(oui) 07/11/2021 10:00:00\n\n"
                               "(non) 07/11/2021 10:07:00\n\n",
                               "07/11/2021 10:00:00"},
                      RoundRow{"first_as_shown_non", Controls::kFirstDateTimeLabel,
                               "07/11/2021 10:07:00", Answer::Non,
                               " récupérer la date/heure mini ?\n\n(oui) 07/11/2021 10:00:00\n\n"
                               "(non) 07/11/2021 10:07:00\n\n",
                               "07/11/2021 10:07:00"},
                      RoundRow{"first_annuler", Controls::kFirstDateTimeLabel,
                               "07/11/2021 10:07:00", Answer::Annuler,
                               " récupérer la date/heure mini ?\n\n(oui) 07/11/2021 10:00:00\n\n"
                               "(non) 07/11/2021 10:07:00\n\n",
                               "07/11/2021 08:30:00"},
                      RoundRow{"first_on_the_grid_stays", Controls::kFirstDateTimeLabel,
                               "07/11/2021 10:15:00", Answer::Oui,
                               " récupérer la date/heure mini ?\n\n(oui) 07/11/2021 10:15:00\n\n"
                               "(non) 07/11/2021 10:15:00\n\n",
                               "07/11/2021 10:15:00"},
                      RoundRow{"first_at_midnight_without_time", Controls::kFirstDateTimeLabel,
                               "07/11/2021 00:05:00", Answer::Oui,
                               " récupérer la date/heure mini ?\n\n(oui) 07/11/2021 00:00:00\n\n"
                               "(non) 07/11/2021 00:05:00\n\n",
                               "07/11/2021"},
                      RoundRow{"last_to_the_nearest", Controls::kLastDateTimeLabel,
                               "08/11/2021 10:08:00", Answer::Oui,
                               " récupérer la date/heure maxi ?\n\n(oui) 08/11/2021 10:15:00\n\n"
                               "(non) 08/11/2021 10:08:00\n\n",
                               "08/11/2021 10:15:00"},
                      RoundRow{"last_below_the_half", Controls::kLastDateTimeLabel,
                               "08/11/2021 10:07:00", Answer::Oui,
                               " récupérer la date/heure maxi ?\n\n(oui) 08/11/2021 10:00:00\n\n"
                               "(non) 08/11/2021 10:07:00\n\n",
                               "08/11/2021 10:00:00"}),
    test::RowName{});

TEST_F(PeriodControlsTest, WithAStepOfZeroTheRecordDateIsOfferedAsItIs) {
  // A zero step has no multiples to round to, so even Oui, which normally takes the rounded date,
  // gives 10:07:00 unchanged.
  model.grid.period.stepTime = 0;
  showCaption(Controls::kFirstDateTimeLabel, "07/11/2021 10:07:00");
  fakes.questions.queue(Answer::Oui);
  ClickableDateDoubleClicked(model, Controls::kFirstDateTimeLabel);
  EXPECT_EQ(model.grid.period.startText, "07/11/2021 10:07:00");
}

TEST_F(PeriodControlsTest, TheLastRunsStepIsCopiedIntoTheStepTime) {
  showCaption(Controls::kLastStepLabel, "00:30:00");
  fakes.questions.queue(Answer::Oui);
  ClickableDateDoubleClicked(model, Controls::kLastStepLabel);
  EXPECT_EQ(fakes.questions.askedTexts(),
            std::vector<std::string>{" récupérer le pas ?\n00:30:00"});
  // The step comes from parsing the caption, so it is compared within a tolerance rather than
  // exactly.
  EXPECT_NEAR(model.grid.period.stepTime, 30 * kMinute, 1e-9);
  EXPECT_TRUE(gridEmptied());
  EXPECT_TRUE(model.description.descriptionModified());
}

TEST_F(PeriodControlsTest, AStepLabelThatIsNoTimeGivesZero) {
  // Unlike the date labels, the step label asks its question even when the caption can't be read,
  // and Oui then gives a step of zero.
  showCaption(Controls::kLastStepLabel, "pas");
  fakes.questions.queue(Answer::Oui);
  ClickableDateDoubleClicked(model, Controls::kLastStepLabel);
  EXPECT_EQ(fakes.questions.askedTexts(), std::vector<std::string>{" récupérer le pas ?\npas"});
  EXPECT_EQ(model.grid.period.stepTime, 0);
}

TEST_F(PeriodControlsTest, APeriodRewrittenByAWorkflowShowsInThePickers) {
  // Written straight into the period, past the setters, so the pickers and captions stay behind
  // until the texts are shown again.
  model.grid.period.startText = "01/01/2022 00:00:00";
  model.grid.period.endText = "not a date";
  ShowPeriodTexts(model);
  EXPECT_DOUBLE_EQ(model.periodPickers.start, DateAt(1, 1, 2022));
  EXPECT_EQ(model.controls.caption(Controls::kStartTextLabel), "01/01/2022 00:00:00");
  EXPECT_EQ(model.controls.caption(Controls::kStartWeekdayLabel), "samedi");
  // An end that can't be read as a date gives a picker value of 0 and leaves no line in the log,
  // while the start is still shown normally.
  EXPECT_EQ(model.periodPickers.end, 0);
  EXPECT_TRUE(model.log.lines().empty());
}

TEST_F(PeriodControlsTest, AGridCorrectionShowsInThePickers) {
  // With a step in days and the strict date test, the fixture's 08:30 and 10:00 aren't midnight,
  // which is what leads to the second question.
  StepUnitClicked(model, grid::kUnitDay);
  model.grid.period.strictDateTest = grid::kDateTestStrict;
  // Answers are used in the order queued: the first agrees to create the grid, the second accepts
  // moving the times to midnight.
  fakes.questions.queue(Answer::Oui).queue(Answer::Oui);
  model.BuildGridClicked();
  EXPECT_EQ(fakes.questions.askedIds(),
            (std::vector<QuestionId>{QuestionId::GridCreate, QuestionId::GridDayTimesNotMidnight}));
  // Both ends keep their day and lose their time: 08:30 on the 7th and 10:00 on the 8th become
  // 00:00.
  EXPECT_DOUBLE_EQ(model.periodPickers.start, DateAt(7, 11, 2021));
  EXPECT_DOUBLE_EQ(model.periodPickers.end, DateAt(8, 11, 2021));
  // Compared with the period's own text rather than a literal, so the check holds whether midnight
  // is written out or left off.
  EXPECT_EQ(model.controls.caption(Controls::kStartTextLabel), model.grid.period.startText);
  EXPECT_EQ(model.controls.caption(Controls::kEndTextLabel), model.grid.period.endText);
}

}  // namespace
}  // namespace varek::app
