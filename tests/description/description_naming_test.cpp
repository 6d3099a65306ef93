/*
 * Checks how a description file name is built from a base name, a file mask and a column
 * separator. Each table row goes through the three-argument ProposeDescriptionName, and a separate
 * test feeds the overload that reads mask and separator from a TDataDescription. The expected
 * names share one shape: the stem, then "_(mask separator)", then a lower-case ".dsc".
 */
#include "description/description_naming.h"

#include <gtest/gtest.h>

#include "description/data_description.h"
#include "support/row_name.h"

namespace varek::description {
namespace {

struct NameRow {
  const char* name;
  const char* descriptionName;
  const char* mask;
  ColumnSeparator separator;
  const char* proposed;
};

class ProposeDescriptionNameRows : public ::testing::TestWithParam<NameRow> {};

TEST_P(ProposeDescriptionNameRows, CodesTheMaskAndTheSeparator) {
  const NameRow& row = GetParam();
  EXPECT_EQ(ProposeDescriptionName(row.descriptionName, row.mask, row.separator), row.proposed);
}

// With "Temporaire.DSC" and "*.txt", the extension goes, '*' and '.' each turn into '_', and the
// result is "Temporaire_(__txt Tab).dsc". A code already in the name is replaced, not stacked, so
// proposing twice changes nothing. ColumnSeparator{7} has no text, so the mask stands alone
// without a trailing space.
INSTANTIATE_TEST_SUITE_P(
    Naming, ProposeDescriptionNameRows,
    ::testing::Values(
        NameRow{"semicolon", "sonde.dsc", "csv", ColumnSeparator::Semicolon, "sonde_(csv ;).dsc"},
        NameRow{"proposed_again_is_the_same", "sonde_(csv ;).dsc", "csv",
                ColumnSeparator::Semicolon, "sonde_(csv ;).dsc"},
        NameRow{"temporary_with_star_dot_mask", "Temporaire.DSC", "*.txt", ColumnSeparator::Tab,
                "Temporaire_(__txt Tab).dsc"},
        NameRow{"comma_and_upper_case_mask", "sonde.dsc", "*.CSV", ColumnSeparator::Comma,
                "sonde_(__CSV ,).dsc"},
        NameRow{"space", "sonde.dsc", "dat", ColumnSeparator::Space, "sonde_(dat esp).dsc"},
        NameRow{"code_replaced_by_the_new_layout", "sonde_(csv ;).dsc", "txt", ColumnSeparator::Tab,
                "sonde_(txt Tab).dsc"},
        NameRow{"only_the_last_extension_goes", "essai.v2.dsc", "csv", ColumnSeparator::Tab,
                "essai.v2_(csv Tab).dsc"},
        NameRow{"no_extension", "essai", "csv", ColumnSeparator::Tab, "essai_(csv Tab).dsc"},
        NameRow{"empty_name", "", "ppp", ColumnSeparator::Semicolon, "_(ppp ;).dsc"},
        NameRow{"separator_outside_the_table", "sonde.dsc", "csv", ColumnSeparator{7},
                "sonde_(csv).dsc"}),
    test::RowName{});

// Field values are set as text; "3" selects Comma, so the result must equal the one from the comma
// row above.
TEST(Naming, TheDescriptionGivesItsMaskAndSeparator) {
  TDataDescription description(DefaultContext{"/opt/varek/", 0});
  description.setValue(fields::Edit_masque, "*.CSV");
  description.setValue(fields::RadioGroup_separateur_colonne, "3");
  EXPECT_EQ(ProposeDescriptionName("sonde.dsc", description), "sonde_(__CSV ,).dsc");
}

}  // namespace
}  // namespace varek::description
