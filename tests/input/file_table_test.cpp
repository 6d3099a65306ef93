#include "input/file_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_question_box.h"
#include "toolkit/cp1252.h"

namespace varek::input {
namespace {

using Lines = std::vector<std::string>;
using toolkit::fromUtf8;

TEST(FileTableColumn, FindsTheLastTrimmedMatch) {
  test::ScriptedQuestionBox box;
  const Lines headings = {"n", " fichier ", "Station", "fichier", " x"};
  EXPECT_EQ(FileTableColumn(headings, "n", box), 0);
  EXPECT_EQ(FileTableColumn(headings, "fichier", box), 3);
  EXPECT_EQ(FileTableColumn(headings, "x", box), 4);
  EXPECT_EQ(FileTableColumn(headings, " Station  ", box), 2);
  EXPECT_TRUE(box.asked().empty());
}

TEST(FileTableColumn, AMissingNameIsShownAndGivesMinusOne) {
  test::ScriptedQuestionBox box;
  const Lines headings = {"n", fromUtf8("durée de traitement")};
  EXPECT_EQ(FileTableColumn(headings, "", box), -1);
  EXPECT_TRUE(box.asked().empty());
  EXPECT_EQ(FileTableColumn(headings, fromUtf8("durée"), box), -1);
  EXPECT_EQ(FileTableColumn(headings, "N", box), -1);
  EXPECT_EQ(box.askedTexts(),
            (Lines{"La colonne <durée> n'existe pas", "La colonne <N> n'existe pas"}));
  EXPECT_EQ(box.asked()[0].buttons, std::vector<platform::Answer>{platform::Answer::OK});
}

}  // namespace
}  // namespace varek::input
