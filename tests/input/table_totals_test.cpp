/*
 * Checks RefreshTableTotals by what it leaves behind: label captions and colours, date cells, the
 * volume total and the current row. Each test fills the file table, calls the function once on the
 * fixture's context, then reads the same world back. A date rule has to be set before the call for
 * the file names to be decoded.
 */
#include "input/table_totals.h"

#include <gtest/gtest.h>

#include <string>

#include "support/input_world.h"
#include "toolkit/control_states.h"

namespace varek::input {

namespace fields = description::fields;
namespace {

using test::InputWorld;
using toolkit::Controls;
using toolkit::fromUtf8;
using toolkit::toUtf8;

class TableTotalsTest : public ::testing::Test {
 protected:
  InputWorld world;
  // Bound to the table inside world, so world has to be declared before it.
  TFileTable& table = world.input.fileTable;

  // One file row per name, its size cell written as the listing writes it.
  void addRows(const std::vector<std::pair<std::string, std::string>>& namesAndSizes) {
    // Files start at row 1, so n files need n + 1 rows and row 0 holds none.
    table.resizeRows(static_cast<int>(namesAndSizes.size()) + 1);
    int row = 1;
    for (const auto& [name, size] : namesAndSizes) {
      table.setCell(row, kColFile, name);
      table.setCell(row, kColSize, size);
      ++row;
    }
  }
  std::string caption(toolkit::ControlName name) const {
    return toUtf8(world.controls.caption(name));
  }
};

TEST_F(TableTotalsTest, ARowOrNoneOnlyCountsTheFiles) {
  addRows({{"a.csv", " 2,5"}});
  // A marker value: with a single file no sum is made, so 1234 must survive and the size label
  // stay empty.
  world.input.totals.volumeKb = 1234;
  table.currentRow = 1;
  RefreshTableTotals(world.context);
  EXPECT_EQ(caption(Controls::kFileCountLabel), "1  fichiers");
  EXPECT_EQ(world.input.totals.volumeKb, 1234);
  EXPECT_EQ(caption(Controls::kTotalSizeLabel), "");
}

TEST_F(TableTotalsTest, SumsTheSizesAndRedecodesTheFileNameDates) {
  world.description.setValue(fields::Edit_f_date_fichier, "aaaammjj,3");
  addRows({{"st_x_20211110.csv", " 1,25"},
           {"st_x_20211103.csv", " 0,5"},
           {"st_x_20211120.csv", " 0,001"}});
  table.setCell(2, kColFileNameDate, "old");
  table.currentRow = 3;
  RefreshTableTotals(world.context);

  EXPECT_EQ(caption(Controls::kFileCountLabel), "3  fichiers");
  // Sizes are read with a decimal comma and scaled by 1000: " 1,25" gives 1250, and the sum of
  // 1751 is shown as 1,75.
  EXPECT_EQ(world.input.totals.volumeKb, 1250 + 500 + 1);
  EXPECT_EQ(caption(Controls::kTotalSizeLabel), "taille totale 1,75 Mo");
  EXPECT_EQ(toUtf8(table.cell(2, kColFileNameDate)), "2021/11/03");
  EXPECT_EQ(caption(Controls::kSmallestDateLabel), "03/11/2021");
  EXPECT_EQ(caption(Controls::kLargestDateLabel), "20/11/2021");
  EXPECT_EQ(world.controls.get(Controls::kSmallestDateLabel).textColour, toolkit::kBlue);
  EXPECT_EQ(world.controls.get(Controls::kLargestDateLabel).textColour, toolkit::kBlue);
  EXPECT_EQ(caption(Controls::kWaitLabel), "3- patienter ... 3 / 4");
  EXPECT_EQ(caption(Controls::kDurationsLabel).rfind("durée ", 0), 0u);
  EXPECT_EQ(table.currentRow, 1);
}

TEST_F(TableTotalsTest, WithoutAFileDateRuleTheDatesStayAtTheirBoundsInRed) {
  addRows({{"a.csv", " 1"}, {"b.csv", " 2"}});
  table.setCell(1, kColFileNameDate, "2021/01/01");
  RefreshTableTotals(world.context);
  EXPECT_EQ(toUtf8(table.cell(1, kColFileNameDate)), "2021/01/01");
  // The smallest date starts at 2100 and the largest at 1900, so any real date would replace both;
  // the date already in row 1 is not counted.
  EXPECT_EQ(caption(Controls::kSmallestDateLabel), "01/01/2100");
  EXPECT_EQ(caption(Controls::kLargestDateLabel), "01/01/1900");
  EXPECT_EQ(world.controls.get(Controls::kSmallestDateLabel).textColour, toolkit::kRed);
  EXPECT_EQ(world.controls.get(Controls::kLargestDateLabel).textColour, toolkit::kRed);
}

}  // namespace
}  // namespace varek::input
