/*
 * Checks two kinds of chart text: the label of a time step, and the three lines that describe a
 * point. StepLabel works from the number of days alone. PointInformation takes its date from the
 * point itself or, on a line-index abscissa, from the result table, so that test fills a small
 * table first.
 */
#include "charts/chart_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dates.h"
#include "support/result_table_builder.h"
#include "support/row_name.h"
#include "toolkit/cp1252.h"

namespace varek::charts {
namespace {

// Steps are in days, which hold 1440 minutes.
constexpr double kMinute = 1.0 / 1440.0;

struct StepRow {
  const char* name;
  double step;
  std::string label;
};

class StepLabelTest : public ::testing::TestWithParam<StepRow> {};

TEST_P(StepLabelTest, WritesTheStep) {
  const StepRow& row = GetParam();
  EXPECT_EQ(StepLabel(row.step), row.label);
}

// Below one day the step is written as a time, from one day on as a number of days. A step 1e-10
// day short, about 9 microseconds, counts as a full day, while one second short stays 23:59:59.
// The sign is dropped.
INSTANTIATE_TEST_SUITE_P(
    Charts, StepLabelTest,
    ::testing::Values(StepRow{"quarter_hour", 15 * kMinute, "pas = 00:15:00"},
                      StepRow{"one_second", 1.0 / 86400.0, "pas = 00:00:01"},
                      StepRow{"just_under_a_day", 1 - 1.0 / 86400.0, "pas = 23:59:59"},
                      StepRow{"one_day", 1, "pas = 1 j"},
                      StepRow{"a_day_short_of_a_millisecond", 1 - 1e-10, "pas = 1 j"},
                      StepRow{"a_month", 30, "pas = 30 j"},
                      StepRow{"a_thousand_days_grouped", 1095, "pas = 1 095 j"},
                      StepRow{"negative_taken_absolute", -2, "pas = 2 j"},
                      StepRow{"zero", 0, "pas = 00:00:00"}),
    test::RowName{});

struct InformationRow {
  const char* name;
  Abscissa abscissa;
  Point point;
  std::vector<std::string> lines;  // UTF-8
};

class PointInformationTest : public ::testing::TestWithParam<InformationRow> {};

TEST_P(PointInformationTest, NamesTheSeriesTheDateAndTheValue) {
  const InformationRow& row = GetParam();
  engine::TResultTable table;
  // Three lines stamped 10:00, 10:15 and 10:30, the stamps that a line index refers to.
  test::FillResultTable(table, test::DateAt(7, 11, 2021, 10), 15 * kMinute, {{"temp", {1, 2, 3}}},
                        {1, 1, 1});
  Series series;
  series.title = toolkit::fromUtf8("d/dt > température");
  std::vector<std::string> expected;
  for (const std::string& line : row.lines) expected.push_back(toolkit::fromUtf8(line));
  EXPECT_EQ(PointInformation({&table, 15 * kMinute, 3}, series, row.point, row.abscissa), expected);
}

// Line indexes start at 0, so index 2 gives 10:00 + 2 * 15 minutes = 10:30. Index 40 has no line
// and leaves the date blank, but the value is still written. Values are rounded to three decimals:
// 12.3456 becomes 12.346.
INSTANTIATE_TEST_SUITE_P(
    Charts, PointInformationTest,
    ::testing::Values(
        InformationRow{"date_abscissa",
                       Abscissa::Date,
                       {test::DateAt(7, 11, 2021, 10, 15), 12.3456},
                       {"  série   d/dt > température", "  07/11/2021 10:15:00", "  12.346 "}},
        InformationRow{"line_index_takes_its_line_stamp",
                       Abscissa::LineIndex,
                       {2, -0.5},
                       {"  série   d/dt > température", "  07/11/2021 10:30:00", "  -0.500 "}},
        InformationRow{"short_value_padded_to_five",
                       Abscissa::HourMinute,
                       {test::DateAt(7, 11, 2021, 10), 0},
                       {"  série   d/dt > température", "  07/11/2021 10:00:00", "  0.000 "}},
        InformationRow{"line_index_beyond_the_grid",
                       Abscissa::LineIndex,
                       {40, 1},
                       {"  série   d/dt > température", "  ", "  1.000 "}}),
    test::RowName{});

}  // namespace
}  // namespace varek::charts
