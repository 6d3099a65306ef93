/*
 * Checks how the items ticked on five charts are read from text, written back and chosen by
 * default. In the written text a comma follows each index and a semicolon closes each chart's
 * part, so the position of a part tells its chart. Reading also needs the number of items, because
 * saved indexes may no longer exist in the list.
 */
#include "charts/chart_selection.h"

#include <gtest/gtest.h>

#include <string>

#include "support/row_name.h"

namespace varek::charts {
namespace {

struct ReadRow {
  const char* name;
  std::string text;
  int itemCount;
  Selection selection;
};

class ReadSelectionTest : public ::testing::TestWithParam<ReadRow> {};

TEST_P(ReadSelectionTest, TicksTheIndexesThatExist) {
  const ReadRow& row = GetParam();
  EXPECT_EQ(ReadSelection(row.text, row.itemCount), row.selection);
}

// An index must be below the item count: with 7 items, "0,7," keeps 0 and drops 7. A bad item is
// skipped without losing its neighbours, so "-2,3.5, 4 ," still gives 4. Empty parts hold their
// place, and "3,1,3," reads as 1 and 3.
INSTANTIATE_TEST_SUITE_P(
    Charts, ReadSelectionTest,
    ::testing::Values(
        ReadRow{"saved_text",
                "0,5,10,;1,6,11,;2,7,12,;3,8,13,;4,9,14,;",
                15,
                {{{0, 5, 10}, {1, 6, 11}, {2, 7, 12}, {3, 8, 13}, {4, 9, 14}}}},
        ReadRow{"empty_text", "", 15, {}},
        ReadRow{"empty_first_part_counts", ";1,;2,;", 15, {{{}, {1}, {2}, {}, {}}}},
        ReadRow{"index_beyond_the_list_ignored", "0,7,;8,1,;", 7, {{{0}, {1}, {}, {}, {}}}},
        ReadRow{"no_list_ticks_nothing", "0,;1,;", 0, {}},
        ReadRow{"damaged_items_left_out", "a,1,;x;;-2,3.5, 4 ,;,,", 15, {{{1}, {}, {}, {4}, {}}}},
        ReadRow{"missing_parts_tick_nothing", "2,", 15, {{{2}, {}, {}, {}, {}}}},
        ReadRow{"parts_beyond_the_fifth_ignored",
                "0,;1,;2,;3,;4,;5,;",
                15,
                {{{0}, {1}, {2}, {3}, {4}}}},
        ReadRow{"unsorted_and_repeated", "3,1,3,;", 15, {{{1, 3}, {}, {}, {}, {}}}},
        ReadRow{"without_final_commas", "0,5;1", 15, {{{0, 5}, {1}, {}, {}, {}}}}),
    test::RowName{});

struct TextRow {
  const char* name;
  Selection selection;
  std::string text;
};

class SelectionTextTest : public ::testing::TestWithParam<TextRow> {};

TEST_P(SelectionTextTest, WritesEachChartsIndexesThenASemicolon) {
  const TextRow& row = GetParam();
  EXPECT_EQ(SelectionText(row.selection), row.text);
  // The count of 100 is above the largest index in the rows, 42, so nothing is filtered and the
  // text must read back to the same selection.
  EXPECT_EQ(ReadSelection(row.text, 100), row.selection);
}

INSTANTIATE_TEST_SUITE_P(
    Charts, SelectionTextTest,
    ::testing::Values(TextRow{"nothing_ticked", {}, ";;;;;"},
                      TextRow{"default_of_fifteen",
                              {{{0, 5, 10}, {1, 6, 11}, {2, 7, 12}, {3, 8, 13}, {4, 9, 14}}},
                              "0,5,10,;1,6,11,;2,7,12,;3,8,13,;4,9,14,;"},
                      TextRow{"one_chart", {{{}, {}, {3, 42}, {}, {}}}, ";;3,42,;;;"}),
    test::RowName{});

struct DefaultRow {
  const char* name;
  int itemCount;
  Selection selection;
};

class DefaultSelectionTest : public ::testing::TestWithParam<DefaultRow> {};

TEST_P(DefaultSelectionTest, PutsItemIOnChartIMod5) {
  const DefaultRow& row = GetParam();
  EXPECT_EQ(DefaultSelection(row.itemCount), row.selection);
}

// Eight items are numbered 0 to 7, and 7 mod 5 = 2 puts the last on the third chart. With 40 items
// the ticks stop after item 14, three for each chart.
INSTANTIATE_TEST_SUITE_P(
    Charts, DefaultSelectionTest,
    ::testing::Values(
        // Seven columns and "n OK" (item 7) on chart 3.
        DefaultRow{"seven_columns", 8, {{{0, 5}, {1, 6}, {2, 7}, {3}, {4}}}},
        DefaultRow{"record_count_alone", 1, {{{0}, {}, {}, {}, {}}}}, DefaultRow{"no_item", 0, {}},
        DefaultRow{
            "at_most_fifteen", 40, {{{0, 5, 10}, {1, 6, 11}, {2, 7, 12}, {3, 8, 13}, {4, 9, 14}}}}),
    test::RowName{});

}  // namespace
}  // namespace varek::charts
