/*
 * Checks the typed readings of a description's text fields and the lookup tables behind them. The
 * first tests pass enum values, including out-of-range ones, straight to the caption and separator
 * functions. The later ones fill a TDataDescription through setValue and read it back as enums or
 * as the column numbers that make up the date-time stamp. Text that cannot be converted must raise
 * ConversionError, whereas a number outside a table is accepted and left to each lookup's
 * fallback.
 */
#include "description/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "description/data_description.h"
#include "toolkit/cp1252.h"
#include "toolkit/errors.h"

namespace varek::description {
namespace {

// Values outside the four settings, here 4 and -1, give an empty caption and not an error.
TEST(SeparatorCaption, NamesTheFourSettings) {
  EXPECT_EQ(separatorCaption(ColumnSeparator::Tab), "Tabulation");
  EXPECT_EQ(separatorCaption(ColumnSeparator::Space), "Espace");
  EXPECT_EQ(separatorCaption(ColumnSeparator::Semicolon), "Point-virgule");
  EXPECT_EQ(separatorCaption(ColumnSeparator::Comma), "Virgule");
  EXPECT_EQ(separatorCaption(static_cast<ColumnSeparator>(4)), "");
  EXPECT_EQ(separatorCaption(static_cast<ColumnSeparator>(-1)), "");
}

TEST(SeparatorByte, IsTheByteALineIsSplitAt) {
  EXPECT_EQ(separatorByte(ColumnSeparator::Tab), ';') << "tabs are read as ';'";
  EXPECT_EQ(separatorByte(ColumnSeparator::Space), ' ');
  EXPECT_EQ(separatorByte(ColumnSeparator::Semicolon), ';');
  EXPECT_EQ(separatorByte(ColumnSeparator::Comma), ',');
  EXPECT_EQ(separatorByte(static_cast<ColumnSeparator>(7)), ';');
}

// The result is text and not a single byte because SpaceTab yields two characters. The fallback is
// a tab, unlike separatorByte, which falls back to ';'.
TEST(OutputSeparatorText, IsATabOutsideTheTable) {
  EXPECT_EQ(outputSeparatorText(OutputSeparator::Tab), "\t");
  EXPECT_EQ(outputSeparatorText(OutputSeparator::Space), " ");
  EXPECT_EQ(outputSeparatorText(OutputSeparator::SpaceTab), " \t");
  EXPECT_EQ(outputSeparatorText(OutputSeparator::Semicolon), ";");
  EXPECT_EQ(outputSeparatorText(static_cast<OutputSeparator>(4)), "\t");
  EXPECT_EQ(outputSeparatorText(static_cast<OutputSeparator>(-1)), "\t");
}

struct StampColumnsCase {
  const char* name;
  const char* twoColumns;  // field 46
  const char* dateTime;    // field 34
  // Left empty, this marks a row where stampColumns must throw; otherwise it holds the expected
  // columns in order.
  std::vector<int> columns;
  bool spread;
};

// A comma in the date-time field makes the stamp spread, even in "4,", whose empty second item
// then makes stampColumns throw. In the last row the two-column choice wins: "1,3,4" is ignored,
// and the result {2, 5} comes from the separate date and time fields that the test body sets.
const StampColumnsCase kStampColumnsCases[] = {
    {"one_column", "0", "3", {3}, false},
    {"a_list_in_its_order", "0", "1,3,4,5,6", {1, 3, 4, 5, 6}, true},
    {"spaces_around_the_items", "0", " 2 , 3", {2, 3}, true},
    {"a_list_of_one", "0", "4,", {}, true},
    {"date_and_time", "1", "1,3,4", {2, 5}, false},
};

class StampColumnsTest : public ::testing::TestWithParam<StampColumnsCase> {};

TEST_P(StampColumnsTest, AreTheColumnsJoinedIntoTheStamp) {
  const StampColumnsCase& c = GetParam();
  TDataDescription description(DefaultContext{"/prog/varek/", 44562.5});
  description.setValue(fields::RadioGroup_datetime_nb_col, c.twoColumns);
  description.setValue(fields::Edit_num_col_datetime, c.dateTime);
  description.setValue(fields::Edit_num_col_date, "2");
  description.setValue(fields::Edit_num_col_time, "5");
  // spreadStamp is checked before the throw branch because it must answer even for a list that
  // stampColumns rejects.
  EXPECT_EQ(spreadStamp(description), c.spread);
  if (c.columns.empty())
    EXPECT_THROW(stampColumns(description), toolkit::ConversionError);
  else
    EXPECT_EQ(stampColumns(description), c.columns);
}

INSTANTIATE_TEST_SUITE_P(Description, StampColumnsTest, ::testing::ValuesIn(kStampColumnsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StampColumns, AListItemThatIsNoColumnNumberThrowsNamingTheField) {
  // Each list starts with a valid 1, so the bad item is always a later one: empty, just below and
  // just above the range 1 to 255, not a digit, or negative.
  for (const char* list : {"1,,3", "1,0", "1,256", "1,a", "1,-2"}) {
    SCOPED_TRACE(list);
    TDataDescription description(DefaultContext{"/prog/varek/", 44562.5});
    description.setValue(fields::Edit_num_col_datetime, list);
    try {
      stampColumns(description);
      // Without this, a call that returned normally would skip the catch block and the test would
      // pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const toolkit::ConversionError& error) {
      // The message is converted to UTF-8 before comparing, since it holds accented characters and
      // the expected text is UTF-8. It quotes the whole list, not just the faulty item.
      EXPECT_EQ(toolkit::toUtf8(error.what()),
                "n° de Col DATE/TIME : '" + std::string(list) +
                    "' n'est pas une liste de n° de colonnes correcte\n\n"
                    "   des nombres de 1 à 255 séparés par \",\" (ex 1,3,4,5,6)");
    }
  }
  TDataDescription single(DefaultContext{"/prog/varek/", 44562.5});
  // With no comma the field is read as one plain number, so the list message above does not apply,
  // though the exception type is the same.
  single.setValue(fields::Edit_num_col_datetime, "un");
  EXPECT_THROW(stampColumns(single), toolkit::ConversionError) << "as number() throws";
}

TEST(MethodCaption, IsTheChoiceText) {
  // The position in this array is the numeric value of Method, so the order matters. The double
  // and trailing spaces are part of the captions and must match exactly.
  const char* expected[] = {"moyenne des n mesures OK",      "ponctuel = dernière mesure OK",
                            "max des n  mesures OK ",        "min des n  mesures OK ",
                            "moy ET si vide = prec+suiv /2", "cumul"};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(toolkit::toUtf8(MethodCaption(static_cast<Method>(i))), expected[i]) << i;
  EXPECT_EQ(MethodCaption(static_cast<Method>(-1)), "");
  EXPECT_EQ(MethodCaption(static_cast<Method>(6)), "");
}

TEST(Choices, AreReadFromTheirFieldsAsTheyStand) {
  TDataDescription description(DefaultContext{"/prog/varek/", 44562.5});
  description.setValue(fields::RadioGroup_separateur_colonne, "3");
  description.setValue(fields::RadioGroup_avec_sans_intitule, "1");
  description.setValue(fields::RadioGroup_numlig_balise, "1");
  description.setValue(fields::RadioGroup_datetime_nb_col, "1");
  description.setValue(fields::RadioGroup_methode, "9");
  EXPECT_EQ(columnSeparator(description), ColumnSeparator::Comma);
  EXPECT_EQ(headings(description), Headings::Without);
  EXPECT_EQ(dataLinesBy(description), DataLinesBy::Tags);
  EXPECT_EQ(dateColumns(description), DateColumns::Two);
  // Reading a choice does no range check, so 9 survives although the captions cover only 0 to 5;
  // the cast allows comparing it as a number.
  EXPECT_EQ(static_cast<int>(method(description)), 9) << "outside the table, kept as it is";
  // Choices are stored as numbers, so a word throws and does not fall back to a default separator.
  description.setValue(fields::RadioGroup_separateur_colonne, "virgule");
  EXPECT_THROW(columnSeparator(description), toolkit::ConversionError);
}

}  // namespace
}  // namespace varek::description
