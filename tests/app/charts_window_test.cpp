/*
 * Drives the charts window through the app layer's functions, without a widget, and reads the
 * outcome in the window model, the description and the faked questions. The button copies the
 * description's two selection texts into the window; activation turns these copies into ticks, or
 * into the default selection when both are empty, and draws. A tick then changes the lists, and
 * RedrawCharts draws them and rebuilds both texts. Charts are numbered from 1 and items from 0,
 * the record count "n OK" coming last.
 */
#include "app/charts_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/main_window_model.h"
#include "charts/chart_series.h"
#include "description/fields.h"
#include "input/listing.h"
#include "support/dates.h"
#include "support/fake_ports.h"
#include "support/result_table_builder.h"
#include "support/row_name.h"
#include "support/small_run.h"
#include "toolkit/cp1252.h"
#include "toolkit/date_value.h"

namespace varek::app {
namespace {

namespace fields = description::fields;
using charts::Selection;
using platform::Answer;
using platform::QuestionId;
using toolkit::Controls;
using toolkit::fromUtf8;

constexpr double kMinute = 1.0 / 1440.0;
constexpr double kQuarterHour = 15 * kMinute;
constexpr auto NA = std::nullopt;

// A run of seven columns c0 to c6 over four grid lines at the period's
// quarter-hour step; c1 misses a value on line 3.
struct ChartsWindowWorld {
  test::FakePorts fakes;
  MainWindowModel model{fakes.ports(), "/opt/varek/varek"};
  ChartsWindowModel& window = model.chartsWindow;

  ChartsWindowWorld() {
    std::vector<test::HandColumn> columns;
    for (int k = 0; k < 7; ++k)
      columns.push_back({"c" + std::to_string(k), {0, 1.0 + k, 2.0 + k, 4.0 + k}});
    columns[1].values[2] = NA;
    // The last list holds the record counts of the four lines; their sum, 1 + 2 + 2 + 3 = 8, is
    // the extracted line count set next.
    test::FillResultTable(model.results.table, test::DateAt(7, 11, 2021), kQuarterHour, columns,
                          {1, 2, 2, 3});
    model.run.extractedLineCount = 8;
    model.controls.setCaption(Controls::kDescriptionDirectoryLabel, "/donnees/descriptions/");
    model.controls.setCaption(Controls::kOutputDirectoryLabel, "/donnees/sorties/");
  }

  // The texts must be set before the click, which takes the copies that activation reads; texts
  // set afterwards would not reach the ticks.
  void open(const std::string& columns, const std::string& derivatives) {
    model.description.setValue(fields::suite_coche_liste_graph, columns);
    model.description.setValue(fields::suite_coche_liste_graph_deriv, derivatives);
    ChartsButtonClicked(model);
    ChartsWindowActivated(model);
  }
  std::string field(description::Field key) const { return model.description.value(key); }
  std::vector<std::string> titles(int chart) const {
    std::vector<std::string> result;
    for (const charts::Series& series : window.charts[static_cast<size_t>(chart - 1)].series)
      result.push_back(series.title);
    return result;
  }
  // The trace holds Windows-1252 text, so the UTF-8 literal is converted before the comparison.
  bool traced(const std::string& utf8) const {
    for (const std::string& line : window.trace)
      if (line == fromUtf8(utf8)) return true;
    return false;
  }
};

struct ChartsWindowTest : ::testing::Test, ChartsWindowWorld {};

// --- Activation: the ticks from the opening copies, or the default selection

struct ActivationRow {
  const char* name;
  std::string columns, derivatives;  // the description's texts when the window opens
  Selection columnTicks, derivativeTicks;
  // Whether opening alone marks the description modified, which also turns the save button red.
  bool modified;
  // The texts after the draw: one group per chart, closed by a semicolon, with a comma after each
  // index.
  std::string columnsAfter, derivativesAfter;
  std::vector<std::string> chart1;  // its series' titles
};

class ChartsActivationTest : public ::testing::TestWithParam<ActivationRow>,
                             public ChartsWindowWorld {};

TEST_P(ChartsActivationTest, RestoresTheTicks) {
  const ActivationRow& row = GetParam();
  open(row.columns, row.derivatives);
  EXPECT_EQ(window.items,
            (std::vector<std::string>{"c0", "c1", "c2", "c3", "c4", "c5", "c6", "n OK"}));
  EXPECT_EQ(window.columnTicks, row.columnTicks);
  EXPECT_EQ(window.derivativeTicks, row.derivativeTicks);
  EXPECT_EQ(model.description.descriptionModified(), row.modified);
  EXPECT_EQ(model.controls[Controls::kSaveButton].textColour,
            row.modified ? toolkit::kRed : toolkit::kDefaultColour);
  EXPECT_EQ(field(fields::suite_coche_liste_graph), row.columnsAfter);
  EXPECT_EQ(field(fields::suite_coche_liste_graph_deriv), row.derivativesAfter);
  EXPECT_EQ(titles(1), row.chart1);
  // Rows whose later charts are empty still expect no such line, so the message follows the first
  // chart alone.
  EXPECT_EQ(traced("   aucune série cochée "), row.chart1.empty());
  EXPECT_TRUE(fakes.questions.asked().empty());
}

// In a text, 0,5,;1,6,; means items 0 and 5 in the first chart, 1 and 6 in the second. The default
// selection deals the 8 items round the five charts, item i to chart i % 5 + 1, so items 5 to 7
// come back to charts 1 to 3. An item ticked in both lists is drawn as its derivative alone. Of
// 8,x,2 just the 2 survives: 8 lies one past the last index and x is no number. Missing groups are
// read as empty and written back.
INSTANTIATE_TEST_SUITE_P(Charts, ChartsActivationTest,
                         ::testing::Values(ActivationRow{"seven_columns_without_saved_selection",
                                                         "",
                                                         "",
                                                         {{{0, 5}, {1, 6}, {2, 7}, {3}, {4}}},
                                                         {},
                                                         true,
                                                         "0,5,;1,6,;2,7,;3,;4,;",
                                                         ";;;;;",
                                                         {"c0", "c5"}},
                                           ActivationRow{"saved_selection_with_a_derivative",
                                                         "1,;0,;;;;",
                                                         "1,;;;;;",
                                                         {{{1}, {0}, {}, {}, {}}},
                                                         {{{1}, {}, {}, {}, {}}},
                                                         false,
                                                         "1,;0,;;;;",
                                                         "1,;;;;;",
                                                         {"d/dt > c1"}},
                                           ActivationRow{"unticked_first_chart",
                                                         ";3,;",
                                                         "",
                                                         {{{}, {3}, {}, {}, {}}},
                                                         {},
                                                         false,
                                                         ";3,;;;;",
                                                         ";;;;;",
                                                         {}},
                                           ActivationRow{
                                               "indexes_beyond_the_list_and_damaged_items_ignored",
                                               "8,x,2,;-1,;",
                                               "99,;",
                                               {{{2}, {}, {}, {}, {}}},
                                               {},
                                               false,
                                               "2,;;;;;",
                                               ";;;;;",
                                               {"c2"}}),
                         test::RowName{});

TEST_F(ChartsWindowTest, TheDefaultSelectionIsTraced) {
  open("", "");
  const std::vector<std::string> start(window.trace.begin(), window.trace.begin() + 9);
  const std::string count = fromUtf8("nb_d'items dans CheckListBox = 8");
  EXPECT_EQ(start,
            (std::vector<std::string>{
                count, count, count, count, count,
                fromUtf8("INIT suite_coche_liste_graph = 0,5,;1,6,;2,7,;3,;4,;"),
                fromUtf8("AFFICHAGE de toutes les colonnes cochées"), fromUtf8("======== _chart1"),
                fromUtf8("col demandée  ns_cochee=c0 de i_deb=2 à  de i_fin=4")}));
}

TEST_F(ChartsWindowTest, EachChartDrawsItsColumnsInThePalettesTurn) {
  open("", "");
  EXPECT_EQ(titles(3), (std::vector<std::string>{"c2", "n OK"}));
  EXPECT_EQ(titles(5), (std::vector<std::string>{"c4"}));
  // The palette index runs on from chart to chart. Charts 1 to 4 hold 2, 2, 2 and 1 series, so
  // chart 2 starts at colour 2 and chart 5 at 2 + 2 + 2 + 1 = 7.
  EXPECT_EQ(window.charts[0].series[0].colour, charts::SeriesColour(0, false));
  EXPECT_EQ(window.charts[1].series[0].colour, charts::SeriesColour(2, false));
  EXPECT_EQ(window.charts[4].series[0].colour, charts::SeriesColour(7, false));
  // c1 breaks at its missing value on line 3.
  EXPECT_EQ(window.charts[1].series[0].segments.size(), 2u);
  EXPECT_EQ(window.redrawCount, 1);
}

TEST_F(ChartsWindowTest, ActivationResetsTheTicksToTheOpeningCopies) {
  open("0,;;;;;", "");
  // The arguments are the chart, the item, whether the derivative list is meant, and the new state
  // of the tick.
  ChartItemTicked(model, 2, 4, false, true);
  RedrawCharts(model);
  EXPECT_EQ(field(fields::suite_coche_liste_graph), "0,;4,;;;;");
  // Activation reads the copies taken at the click, so the tick on chart 2 is lost, and the text
  // is rewritten even though the redraw had stored it.
  ChartsWindowActivated(model);
  EXPECT_EQ(window.columnTicks, (Selection{{{0}, {}, {}, {}, {}}}));
  EXPECT_EQ(field(fields::suite_coche_liste_graph), "0,;;;;;");
}

TEST_F(ChartsWindowTest, LabelsShowThePeriodTheLineCountAndTheStep) {
  model.grid.period.startText = "07/11/2021 00:00:00";
  model.grid.period.endText = "07/11/2021 00:45:00";
  // The count is copied from the main window's caption, not worked out from the four lines of the
  // table.
  model.controls.setCaption(Controls::kLineCountLabel, "3");
  open("0,;", "");
  EXPECT_EQ(window.startLabel, "07/11/2021 00:00:00");
  EXPECT_EQ(window.endLabel, "07/11/2021 00:45:00");
  EXPECT_EQ(window.lineCountLabel, "3");
  EXPECT_EQ(window.stepLabel, "pas = 00:15:00");

  // The labels are made at activation, so the new step needs a second one. With the day as unit,
  // the count and "j" replace the time.
  model.grid.period.stepUnit = grid::kUnitDay;
  model.grid.period.stepCount = 1;
  ChartsWindowActivated(model);
  EXPECT_EQ(window.stepLabel, "pas = 1 j");
}

TEST_F(ChartsWindowTest, ARunThatExtractedNothingIsTold) {
  // The table stays filled: the extracted line count alone is enough to bring the message.
  model.run.extractedLineCount = 0;
  open("0,;", "");
  EXPECT_EQ(fakes.questions.askedIds(), std::vector<QuestionId>{QuestionId::ChartsNoData});
  EXPECT_EQ(fakes.questions.askedTexts(),
            std::vector<std::string>{" aucune donnée, vérifier la période et le traitement..."});
}

TEST(ChartsWindowWithoutRun, ShowsTheRecordCountItemAloneAndWhiteCharts) {
  test::FakePorts fakes;
  MainWindowModel model{fakes.ports(), "/opt/varek/varek"};
  model.grid.period.stepTime = 0;
  ChartsButtonClicked(model);
  ChartsWindowActivated(model);
  const ChartsWindowModel& window = model.chartsWindow;
  EXPECT_EQ(window.items, std::vector<std::string>{"n OK"});
  for (const charts::Chart& chart : window.charts) EXPECT_TRUE(chart.series.empty());
  EXPECT_EQ(window.stepLabel, "pas = 00:00:00");
  EXPECT_EQ(fakes.questions.askedIds(), std::vector<QuestionId>{QuestionId::ChartsNoData});
}

// --- Opening and closing -----------------------------------------------------------

TEST_F(ChartsWindowTest, TheButtonTakesTheOpeningCopiesAndToggles) {
  model.description.setValue(fields::suite_coche_liste_graph, "1,;");
  model.description.setValue(fields::suite_coche_liste_graph_deriv, "1,;;");
  ChartsButtonClicked(model);
  EXPECT_TRUE(window.visible);
  EXPECT_EQ(window.openingColumns, "1,;");
  EXPECT_EQ(window.openingDerivatives, "1,;;");
  EXPECT_EQ(window.options.pointSize, 3);
  ChartsButtonClicked(model);
  EXPECT_FALSE(window.visible);
}

TEST_F(ChartsWindowTest, ALongGridOpensWithTheSmallestPoints) {
  // The stamps may be equal, since it is their number that counts: 10001 give size 1, against 3
  // for the empty grid of the test above.
  for (int k = 0; k < 10001; ++k) model.grid.grid.addStamp("07/11/2021 00:00:00");
  ChartsButtonClicked(model);
  EXPECT_EQ(window.options.pointSize, 1);
}

// --- Ticks and redraw --------------------------------------------------------------

TEST_F(ChartsWindowTest, ATickMarksTheDescriptionModified) {
  open("0,;", "");
  ChartItemTicked(model, 1, 3, true, true);
  EXPECT_EQ(window.derivativeTicks[0], std::vector<int>{3});
  EXPECT_TRUE(model.description.descriptionModified());
  EXPECT_EQ(model.controls[Controls::kSaveButton].textColour, toolkit::kRed);
  ChartItemTicked(model, 1, 0, false, false);
  EXPECT_TRUE(window.columnTicks[0].empty());
}

TEST_F(ChartsWindowTest, ATickOutsideTheListsIsIgnored) {
  open("0,;", "");
  // Charts run from 1 to 5 and items from 0 to 7, so 6 and 0 are no charts, and 8 and -1 no items.
  // An ignored tick also leaves the description unmodified.
  ChartItemTicked(model, 6, 0, false, true);
  ChartItemTicked(model, 1, 8, false, true);
  ChartItemTicked(model, 0, -1, true, true);
  EXPECT_EQ(window.columnTicks, (Selection{{{0}, {}, {}, {}, {}}}));
  EXPECT_TRUE(window.derivativeTicks[0].empty());
  EXPECT_FALSE(model.description.descriptionModified());
}

TEST_F(ChartsWindowTest, RedrawRebuildsBothTexts) {
  open("0,;", "");
  ChartItemTicked(model, 5, 7, false, true);
  ChartItemTicked(model, 5, 7, true, true);
  RedrawCharts(model);
  EXPECT_EQ(field(fields::suite_coche_liste_graph), "0,;;;;7,;");
  EXPECT_EQ(field(fields::suite_coche_liste_graph_deriv), ";;;;7,;");
  EXPECT_EQ(titles(5), std::vector<std::string>{"d/dt > n OK"});
  EXPECT_EQ(window.redrawCount, 2);
}

// --- Single-chart mode and 3D --------------------------------------------------------

TEST_F(ChartsWindowTest, SingleChartModeRedrawsTheChartAloneInItsColours) {
  open("", "");
  // Set by hand, so that the mode has a 3D state to put aside on entry and to bring back on
  // leaving.
  window.options.threeD = true;
  const int redraws = window.redrawCount;
  SingleChartToggled(model, 3, true);
  EXPECT_EQ(window.singleChart, 3);
  EXPECT_FALSE(window.options.threeD);
  EXPECT_TRUE(window.copyEnabled);
  // Entering the mode draws nothing by itself; the chart is drawn alone by the RedrawCharts call
  // below.
  EXPECT_EQ(window.redrawCount, redraws);

  // Emptied so that the checks below see this redraw alone, not the opening's trace of chart 1.
  window.trace.clear();
  RedrawCharts(model);
  EXPECT_EQ(window.trace.front(), fromUtf8("AFFICHAGE de toutes les colonnes cochées"));
  EXPECT_TRUE(traced("======== _chart3"));
  EXPECT_FALSE(traced("======== _chart1"));
  // Charts 1 and 2 take colours 0 to 3, so chart 3 keeps colour 4 even when it is drawn alone.
  EXPECT_EQ(window.charts[2].series[0].colour, charts::SeriesColour(4, false));

  ThreeDClicked(model, true);
  EXPECT_TRUE(window.trackBarsShown);
  EXPECT_EQ(window.charts[2].series[0].colour, charts::SeriesColour(4, true));

  window.threeDView = {80, 200, 60, 250};
  // Unlike entering, leaving draws at once: the trace emptied above holds chart 1 again without a
  // call to RedrawCharts.
  SingleChartToggled(model, 3, false);
  EXPECT_EQ(window.singleChart, 0);
  EXPECT_FALSE(window.copyEnabled);
  EXPECT_FALSE(window.trackBarsShown);
  EXPECT_TRUE(window.options.threeD);  // as before single-chart mode
  EXPECT_EQ(window.threeDView.zoom, 100);
  EXPECT_EQ(window.threeDView.width, 30);
  EXPECT_EQ(window.threeDView.rotation, 360);
  EXPECT_EQ(window.threeDView.elevation, 360);
  EXPECT_TRUE(traced("======== _chart1"));
}

TEST_F(ChartsWindowTest, ThreeDAmongTheFiveChartsShowsNoTrackBars) {
  open("", "");
  ThreeDClicked(model, true);
  // Track bars need single-chart mode as well as 3D.
  EXPECT_FALSE(window.trackBarsShown);
  // The colours are written out here, which ties the palette to fixed values: 3D raises the two
  // zero channels to AA.
  EXPECT_EQ(window.charts[0].series[0].colour, 0xAAAAFF);
  ThreeDClicked(model, false);
  EXPECT_EQ(window.charts[0].series[0].colour, 0x0000FF);
}

// --- "cocher toutes les colonnes " -----------------------------------------------------

TEST_F(ChartsWindowTest, TickAllColumnsAnsweredOuiMakesTheDefaultSelection) {
  open(";;1,;", "1,;");
  // The answer is queued first, as the click asks at once and needs it.
  fakes.questions.queue(Answer::Oui);
  TickAllColumnsClicked(model);
  EXPECT_EQ(fakes.questions.askedTexts(),
            std::vector<std::string>{
                " cocher toutes les colonnes en les  \n dispatchant sur les 5 graphiques ? \n"});
  EXPECT_EQ(fakes.questions.askedIds(), std::vector<QuestionId>{QuestionId::ChartsTickAllColumns});
  EXPECT_EQ(fakes.questions.asked()[0].buttons, (std::vector<Answer>{Answer::Oui, Answer::Non}));
  // With both copies empty, a later activation makes the default selection again instead of
  // bringing the old ticks back.
  EXPECT_TRUE(window.openingColumns.empty());
  EXPECT_TRUE(window.openingDerivatives.empty());
  EXPECT_EQ(window.columnTicks, (Selection{{{0, 5}, {1, 6}, {2, 7}, {3}, {4}}}));
  EXPECT_EQ(field(fields::suite_coche_liste_graph), "0,5,;1,6,;2,7,;3,;4,;");
  EXPECT_EQ(field(fields::suite_coche_liste_graph_deriv), ";;;;;");
  EXPECT_TRUE(model.description.descriptionModified());
}

TEST_F(ChartsWindowTest, TickAllColumnsAnsweredNonKeepsTheTicks) {
  open(";;1,;", "1,;");
  fakes.questions.queue(Answer::Non);
  TickAllColumnsClicked(model);
  EXPECT_EQ(window.openingColumns, ";;1,;");
  EXPECT_EQ(window.columnTicks, (Selection{{{}, {}, {1}, {}, {}}}));
  EXPECT_FALSE(model.description.descriptionModified());
}

// --- After a real run ---------------------------------------------------------------

// Nine records from 10:00 to 11:20 in three files, on a ten-minute grid from
// 09:50 to 11:30: T reads 1 to 9 on lines 2 to 10, line 11 holds nothing.
struct ChartsAfterRunTest : ::testing::Test {
  test::FakePorts fakes;
  MainWindowModel model{fakes.ports(), "/opt/varek/varek"};

  ChartsAfterRunTest() {
    // The order matters: the listing needs the description and the files, and the processing needs
    // the listing and the grid.
    test::DescribeTenMinuteFiles(model.description, fakes.home.text());
    model.description.setValue(fields::Edit_NA, "V");
    model.description.setValue(fields::Edit_name_prog_blocnote, "xdg-open");
    // The records are given by start, count and first value: 1 to 3 from 10:00, then 4 to 6 from
    // 10:30 and 7 to 9 from 11:00.
    fakes.home.writeFile("data/a.csv", test::TenMinuteRecords(test::DateAt(1, 1, 2022, 10), 3, 1));
    fakes.home.writeFile("data/b.csv",
                         test::TenMinuteRecords(test::DateAt(1, 1, 2022, 10, 30), 3, 4));
    fakes.home.writeFile("data/c.csv", test::TenMinuteRecords(test::DateAt(1, 1, 2022, 11), 3, 7));
    model.grid.period.stepTime = 10 * kMinute;
    input::InputContext context = model.inputContext();
    input::RunListing(context);
    for (int i = 0; i < 11; ++i)
      model.grid.grid.addStamp(
          toolkit::DateTimeText(test::DateAt(1, 1, 2022, 9, 50) + i * 10 * kMinute));
    model.ProcessClicked();
    // Drops whatever the run asked, so that a test sees the charts window's questions alone.
    fakes.questions.clear();
  }

  // The (x, y) of the series' points, segment by segment.
  std::vector<std::vector<charts::Point>> segments(int chart) const {
    return model.chartsWindow.charts[static_cast<size_t>(chart - 1)].series.at(0).segments;
  }
  std::vector<charts::Point> expected(int firstValue, double increment) const {
    std::vector<charts::Point> points;
    for (int line = 2; line <= 10; ++line)
      points.push_back({test::DateAt(1, 1, 2022, 9, 50) + (line - 1) * 10 * kMinute,
                        firstValue + (line - 2) * increment});
    return points;
  }
};

void ExpectPoints(const std::vector<charts::Point>& points,
                  const std::vector<charts::Point>& expected) {
  // Stops the helper before the loop can index past the shorter list.
  ASSERT_EQ(points.size(), expected.size());
  for (size_t p = 0; p < points.size(); ++p) {
    EXPECT_NEAR(points[p].x, expected[p].x, 1e-8) << "point " << p;
    EXPECT_NEAR(points[p].y, expected[p].y, 1e-6) << "point " << p;
  }
}

TEST_F(ChartsAfterRunTest, TheChartsDrawTheResultLines) {
  ASSERT_EQ(model.run.extractedLineCount, 9);
  ChartsButtonClicked(model);
  ChartsWindowActivated(model);
  const ChartsWindowModel& window = model.chartsWindow;
  ASSERT_EQ(window.items.size(), 3u);
  EXPECT_EQ(window.items[2], "n OK");
  EXPECT_EQ(window.columnTicks, (Selection{{{0}, {1}, {2}, {}, {}}}));

  ASSERT_EQ(segments(1).size(), 1u);
  ExpectPoints(segments(1)[0], expected(1, 1));
  ASSERT_EQ(segments(2).size(), 1u);
  ExpectPoints(segments(2)[0], expected(10, 10));
  ASSERT_EQ(segments(3).size(), 1u);
  ExpectPoints(segments(3)[0], expected(1, 0));
  ASSERT_TRUE(window.charts[0].range);
  // The range goes beyond the values by their spread plus 0.1 on both sides: 9 - 1 = 8 gives -7.1
  // to 17.1. Chart 3, flat at 1, has no spread and gets no range.
  EXPECT_NEAR(window.charts[0].range->minimum, 1 - 8 - 0.1, 1e-9);
  EXPECT_NEAR(window.charts[0].range->maximum, 9 + 8 + 0.1, 1e-9);
  EXPECT_FALSE(window.charts[2].range);
  EXPECT_EQ(window.stepLabel, "pas = 00:10:00");
  EXPECT_TRUE(fakes.questions.asked().empty());

  // T rises by 1 every ten minutes: 144 a day, from the second line drawn.
  ChartItemTicked(model, 1, 0, true, true);
  RedrawCharts(model);
  std::vector<charts::Point> derivative = expected(144, 0);
  // A derivative needs the point before it, so 10:00 has none and eight points remain. The slope
  // is 1 / (10 / 1440) = 144.
  derivative.erase(derivative.begin());
  ASSERT_EQ(segments(1).size(), 1u);
  ExpectPoints(segments(1)[0], derivative);
}

}  // namespace
}  // namespace varek::app
