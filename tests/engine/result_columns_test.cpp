/*
 * Checks how the result table gets its column sources and headings, and how value settings are
 * read and then applied to measurements. Each test fills a fresh EngineWorld through text form
 * fields and a layout, calls the engine function and inspects the table or the returned settings.
 * SetUpResultColumns runs before BuildResultHeadings, because the headings follow the source
 * column numbers that the set-up stores. In a table of C columns, column 1 holds the date-time,
 * the middle ones hold measurements and column C holds the count. Two parameterised suites run the
 * case tables, and single tests cover conversion errors, a very wide file and the limits on
 * settings.
 */
#include "engine/result_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/engine_world.h"
#include "support/row_name.h"
#include "toolkit/cp1252.h"
#include "toolkit/errors.h"

namespace varek::engine {

using toolkit::Controls;
namespace fields = description::fields;

namespace {

// sourceColumns 1 to C - 1 (column C reads none).
std::vector<int> sources(const TResultTable& table) {
  // Entry 0 is skipped since result columns count from 1, and the last entry is cut off because
  // the count column has no source. The vector needs at least two entries, or the range would be
  // invalid.
  std::vector<int> columns(table.sourceColumns.begin() + 1, table.sourceColumns.end() - 1);
  EXPECT_EQ(table.sourceColumns.back(), 0);
  return columns;
}

// One row of form input with the source columns it must give. With extractList set, list decides
// the measurement columns and measureColumnCount has no effect on the result; otherwise the file's
// columns are taken in order, leaving out those used for the date and time.
struct ColumnCase {
  const char* name;
  bool extractList;
  std::string list;
  // With 1, only dateTime is used; with 2, only date and time are. The row with dateTime "9" and
  // date "2" expects source 2 first, which shows that the unused field is ignored.
  int dateColumns;  // 1 or 2
  std::string dateTime, date, time;
  int measureColumnCount;
  std::vector<int> expected;  // sourceColumns 1 to C - 1
};

// Without a list, the file has measureColumnCount + dateColumns columns. For date_and_time_apart
// that is 2 + 2 = 4: date 1 goes first, time 3 is dropped, and 2 and 4 remain, giving {1, 2, 4}.
// For time_before_date, date 3 still comes first and time 1 is dropped, giving {3, 2, 4}.
const ColumnCase kColumnCases[] = {
    {"list_with_comma_and_semicolon", true, "3;5,7", 1, "1", "1", "2", 9, {1, 3, 5, 7}},
    {"list_with_trailing_comma", true, "4,2,", 1, "1", "1", "2", 9, {1, 4, 2}},
    {"empty_list_gives_time_and_count_only", true, "", 1, "1", "1", "2", 9, {1}},
    {"list_read_with_two_date_columns", true, "5", 2, "9", "2", "3", 9, {2, 5}},
    {"every_column_after_the_date_time", false, "", 1, "1", "1", "2", 3, {1, 2, 3, 4}},
    {"date_time_in_the_middle", false, "", 1, "2", "1", "2", 3, {2, 1, 3, 4}},
    {"date_and_time_first", false, "", 2, "1", "1", "2", 2, {1, 3, 4}},
    {"date_and_time_apart", false, "", 2, "1", "1", "3", 2, {1, 2, 4}},
    {"time_before_date", false, "", 2, "1", "3", "1", 2, {3, 2, 4}},
    {"no_measurement_column", false, "", 1, "1", "1", "2", 0, {1}},
};

class ResultColumns : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ResultColumns, ReadTheirSourceColumns) {
  const ColumnCase& c = GetParam();
  test::EngineWorld world;
  world.description.setValue(fields::CheckBox_col_cochee, c.extractList ? "true" : "false");
  world.description.setValue(fields::Edit_col_cochee, c.list);
  // The radio group stores a zero-based index, so "0" means one date-time column and "1" means
  // separate date and time columns.
  world.description.setValue(fields::RadioGroup_datetime_nb_col, c.dateColumns == 2 ? "1" : "0");
  world.description.setValue(fields::Edit_num_col_datetime, c.dateTime);
  world.description.setValue(fields::Edit_num_col_date, c.date);
  world.description.setValue(fields::Edit_num_col_time, c.time);
  world.input.layout.measureColumnCount = c.measureColumnCount;
  TResultTable& table = world.results.table;
  // 40 columns is deliberately unlike any expected count, so the set-up has to resize the table.
  // The 3 grid lines must survive that.
  table.prepare(3, 40);
  // Marks a cell as filled so that the later check can tell that the set-up resets cells as well
  // as resizing the table.
  table.cell(2, 2).missing = false;

  SetUpResultColumns(world.engine);

  // expected leaves out the count column, hence the + 1: {1, 3, 5, 7} means 5 result columns.
  const int columns = static_cast<int>(c.expected.size()) + 1;
  // A wrong count ends the test here, before sources() and cell(2, 2) rely on the table's shape.
  ASSERT_EQ(table.columnCount(), columns);
  // ResultColumnCount works from the description and layout alone, and must agree with the table
  // that the set-up really built.
  EXPECT_EQ(ResultColumnCount(world.description, world.input.layout), columns);
  EXPECT_EQ(sources(table), c.expected);
  EXPECT_EQ(table.gridLineCount(), 3);
  EXPECT_TRUE(table.cell(2, 2).missing);
  EXPECT_EQ(world.controls.caption(Controls::kOutputColumnCountLabel),
            std::to_string(columns) + " colonnes (avec temps et nb)");
}

INSTANTIATE_TEST_SUITE_P(SetUpResultColumns, ResultColumns, ::testing::ValuesIn(kColumnCases),
                         test::RowName());

// Text that is not a number in the date column field must throw rather than fall back to a default
// column.
TEST(SetUpResultColumns, ADateColumnNumberThatIsNoNumberIsAConversionError) {
  test::EngineWorld world;
  world.description.setValue(fields::Edit_num_col_datetime, "un");
  world.input.layout.measureColumnCount = 2;
  world.results.table.prepare(3, 4);
  EXPECT_THROW(SetUpResultColumns(world.engine), toolkit::ConversionError);
}

// --- Headings ---------------------------------------------------------------------------

struct HeadingCase {
  const char* name;
  int dateColumns;
  int strictDateTest;
  // Signed offset in days, with the time of day as a fraction: 1 + 1.5 / 24 is one day and 1 h 30,
  // shown as "+1j 01:30:00". offsetDays carries the whole days without the sign, so -(2 + 0.25 /
  // 24) goes with 2 and gives "-2j 00:15:00".
  double offset;
  int offsetDays;
  int method;
  std::string station;
  std::vector<std::string> expected;  // UTF-8, 1 to C
};

// The expected texts are compared exactly, doubled spaces included. An empty or blank station
// leaves out the "_station(...)" part, and with two date columns the first heading is the file's
// own, with neither offset nor comparison text.
const HeadingCase kHeadingCases[] = {
    {"inf_ou_egal_without_offset",
     1,
     0,
     0,
     0,
     0,
     "S1",
     {"temps(Date inf ou =)", "Temp", "Hum",
      "nb_mesures_methode_(moyenne des n mesures OK)_station(S1)"}},
    {"inf_strict",
     1,
     1,
     0,
     0,
     5,
     "S1",
     {"temps(Date inf srict)", "Temp", "Hum", "nb_mesures_methode_(cumul)_station(S1)"}},
    {"positive_offset",
     1,
     0,
     1 + 1.5 / 24,
     1,
     1,
     "",
     {"temps(Date decalage=+1j 01:30:00 inf ou =)", "Temp", "Hum",
      "nb_mesures_methode_(ponctuel = dernière mesure OK)"}},
    {"negative_offset",
     1,
     1,
     -(2 + 0.25 / 24),
     2,
     2,
     "  ",
     {"temps(Date decalage=-2j 00:15:00 inf srict)", "Temp", "Hum",
      "nb_mesures_methode_(max des n  mesures OK )"}},
    {"date_and_time_columns_take_the_date_heading",
     2,
     1,
     1,
     1,
     4,
     "Lac",
     {"Date", "Temp", "Hum", "nb_mesures_methode_(moy ET si vide = prec+suiv /2)_station(Lac)"}},
};

class Headings : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(Headings, AreBuiltFromTheFileHeadings) {
  const HeadingCase& c = GetParam();
  test::EngineWorld world;
  world.description.setValue(fields::RadioGroup_datetime_nb_col, c.dateColumns == 2 ? "1" : "0");
  world.description.setValue(fields::Edit_num_col_datetime, "1");
  world.description.setValue(fields::Edit_num_col_date, "1");
  world.description.setValue(fields::Edit_num_col_time, "2");
  world.description.setValue(fields::RadioGroup_methode, std::to_string(c.method));
  world.input.layout.measureColumnCount = 2;
  // The spaces around "Date" check trimming. "Pluie" is a fifth heading beyond the 2 + 2 columns
  // in use, so it must not appear in the result.
  world.input.layout.columnHeadings = " Date \tHeure\tTemp\tHum\tPluie";
  if (c.dateColumns == 1) world.input.layout.columnHeadings = "Date\tTemp\tHum";
  world.grid.period.strictDateTest = c.strictDateTest;
  world.run.measurementOffset = c.offset;
  world.run.offsetDays = c.offsetDays;
  world.results.table.prepare(3, 4);
  SetUpResultColumns(world.engine);

  // The station is converted from UTF-8 on the way in and the headings are converted back before
  // comparison, so accented text such as "dernière" can be compared with the UTF-8 literals.
  BuildResultHeadings(world.engine, toolkit::fromUtf8(c.station));

  const TResultTable& table = world.results.table;
  std::vector<std::string> headings;
  for (int k = 1; k <= table.columnCount(); ++k)
    headings.push_back(toolkit::toUtf8(table.resultHeadings[static_cast<size_t>(k)]));
  EXPECT_EQ(headings, c.expected);
}

INSTANTIATE_TEST_SUITE_P(BuildResultHeadings, Headings, ::testing::ValuesIn(kHeadingCases),
                         test::RowName());

TEST(BuildResultHeadings, EveryColumnOfAWideFileTakesItsOwnHeading) {
  // 30000 file columns: each result column gets the heading of its own
  // source column, trimmed; a listed column beyond the headings gets none.
  constexpr int kColumns = 30000;
  test::EngineWorld world;
  std::string headings = "Date";
  std::string list;
  for (int k = 2; k <= kColumns; ++k) {
    headings += "\t c" + std::to_string(k) + " ";
    list += std::to_string(k) + ",";
  }
  // The list now runs from 2 to 30001, so result column k reads source column k, and the last
  // listed column has no heading in the file.
  list += std::to_string(kColumns + 1);
  world.description.setValue(fields::CheckBox_col_cochee, "true");
  world.description.setValue(fields::Edit_col_cochee, list);
  world.input.layout.measureColumnCount = kColumns - 1;
  world.input.layout.columnHeadings = headings;
  world.results.table.prepare(3, 4);
  SetUpResultColumns(world.engine);

  BuildResultHeadings(world.engine, "");

  const TResultTable& table = world.results.table;
  // One date-time column, 30000 listed columns and the count column make 30002.
  ASSERT_EQ(table.columnCount(), kColumns + 2);
  EXPECT_EQ(table.resultHeadings[1], "temps(Date inf ou =)");
  // ASSERT stops at the first mismatch, which keeps one shift in the headings from reporting
  // thousands of failures.
  for (int k = 2; k <= kColumns; ++k)
    ASSERT_EQ(table.resultHeadings[static_cast<size_t>(k)], "c" + std::to_string(k)) << k;
  EXPECT_EQ(table.resultHeadings[kColumns + 1], "");
}

// --- Value settings ------------------------------------------------------------------

TEST(ReadValueSettings, KeepsTheFirstSevenEquivalencesTrimmed) {
  test::EngineWorld world;
  // The empty item between the two semicolons is kept and uses one of the seven places, so "c" is
  // the seventh and "eighth" is dropped.
  world.description.setValue(fields::Edit_equiv_na, "NA ; -1;;-99999; a;b;c;eighth;ninth");
  const ValueSettings settings = ReadValueSettings(world.engine);
  EXPECT_EQ(settings.naEquivalences,
            (std::vector<std::string>{"NA", "-1", "", "-99999", "a", "b", "c"}));
  EXPECT_EQ(settings.decimalSeparator, ',');
}

TEST(ReadValueSettings, AnEighthEquivalenceIsAValue) {
  test::EngineWorld world;
  world.description.setValue(fields::Edit_equiv_na, "1;2;3;4;5;6;7;8");
  world.description.setValue(fields::RadioGroup_methode, "0");
  const ValueSettings settings = ReadValueSettings(world.engine);
  TResultTable& table = world.results.table;
  table.prepare(2, 3);
  // Set by hand in place of SetUpResultColumns: result column 2 reads the record's second field,
  // record[1].
  table.sourceColumns[2] = 2;
  for (std::string_view field : {"7", "8"}) {
    const std::string_view record[] = {"t", field};
    AddMeasurement(table, 2, record, settings);
  }
  // "7" is the seventh equivalence and counts as missing, while "8" is past the limit and counts
  // as a measurement. Were both counted, the mean would be 7.5 with a count of 2.
  EXPECT_EQ(table.cell(2, 2).validCount, 1);
  EXPECT_EQ(table.cell(2, 2).value(), 8);
}

TEST(ReadValueSettings, ReadsTheLimitsAndTheMethod) {
  struct Case {
    std::string minimum, maximum;
    bool minimumTest, maximumTest;
    double minimumValue, maximumValue;
  };
  // A limit is switched on by its text being non-empty, not by its value: "0" gives an active
  // limit of 0, "" an inactive one. Comma and point both work as decimal separator, and "abc"
  // gives an active limit of 0 without throwing.
  const Case cases[] = {{"", "", false, false, 0, 0},
                        {"0", "100", true, true, 0, 100},
                        {"-0,5", "1.5", true, true, -0.5, 1.5},
                        {"abc", "", true, false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minimum + " / " + c.maximum);
    test::EngineWorld world;
    world.description.setValue(fields::Edit_min_na, c.minimum);
    world.description.setValue(fields::Edit_max_na, c.maximum);
    world.description.setValue(fields::RadioGroup_methode, "4");
    const ValueSettings settings = ReadValueSettings(world.engine);
    EXPECT_EQ(settings.minimumTest, c.minimumTest);
    EXPECT_EQ(settings.maximumTest, c.maximumTest);
    EXPECT_EQ(settings.minimum, c.minimumValue);
    EXPECT_EQ(settings.maximum, c.maximumValue);
    EXPECT_EQ(settings.method, Method::MeanFillSingle);
  }
}

// Unlike an unreadable limit, a method number outside the known ones must throw instead of giving
// a default.
TEST(ReadValueSettings, AnUnknownMethodIsAConversionError) {
  test::EngineWorld world;
  world.description.setValue(fields::RadioGroup_methode, "6");
  EXPECT_THROW(ReadValueSettings(world.engine), toolkit::ConversionError);
}

}  // namespace
}  // namespace varek::engine
