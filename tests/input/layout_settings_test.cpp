#include "input/layout_settings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/input_world.h"
#include "support/row_name.h"

namespace varek::input {

namespace fields = description::fields;
namespace {

struct SettingCase {
  const char* name;
  std::vector<std::pair<description::Field, const char*>> options;  // set before both readings
  description::Field key;                                           // then changed
  const char* value;
  bool changes;
};
void PrintTo(const SettingCase& c, std::ostream* out) {
  *out << c.name;
}

class LayoutSettingsTest : public ::testing::TestWithParam<SettingCase> {};

TEST_P(LayoutSettingsTest, HoldTheFieldsTheOptionsInForceRead) {
  const SettingCase& c = GetParam();
  test::InputWorld world;
  for (const auto& [key, value] : c.options) world.description.setValue(key, value);
  TFileLayout layout;
  layout.measureColumnCount = 2;
  RememberLayoutSettings(layout, world.description);
  ASSERT_TRUE(LayoutIsCurrent(layout, world.description));

  world.description.setValue(c.key, c.value);

  EXPECT_EQ(LayoutIsCurrent(layout, world.description), !c.changes);
}

INSTANTIATE_TEST_SUITE_P(
    LayoutSettings, LayoutSettingsTest,
    ::testing::Values(
        SettingCase{"date_pattern", {}, fields::Edit_format_datetime_mesure, "jj/mm/aaaa", true},
        SettingCase{"separator", {}, fields::RadioGroup_separateur_colonne, "3", true},
        SettingCase{"quoted_fields", {}, fields::CheckBox_guillemets, "true", true},
        SettingCase{"date_column", {}, fields::Edit_num_col_datetime, "2", true},
        SettingCase{"first_data_line", {}, fields::Edit_num_ligne_donnee, "5", true},
        SettingCase{
            "heading_line_with_headings", {}, fields::Edit_num_ligne_intitule_col, "3", true},
        SettingCase{"heading_line_without_headings",
                    {{fields::RadioGroup_avec_sans_intitule, "1"}},
                    fields::Edit_num_ligne_intitule_col,
                    "0",
                    false},
        SettingCase{"tag_in_tag_mode",
                    {{fields::RadioGroup_numlig_balise, "1"}},
                    fields::Edit_balise_deb,
                    "DEBUT",
                    true},
        SettingCase{"tag_in_line_number_mode", {}, fields::Edit_balise_deb, "DEBUT", false},
        SettingCase{"time_column_with_two_date_columns",
                    {{fields::RadioGroup_datetime_nb_col, "1"}},
                    fields::Edit_num_col_time,
                    "3",
                    true},
        SettingCase{"time_column_with_one_date_column", {}, fields::Edit_num_col_time, "3", false},
        SettingCase{"alternative_headings_on",
                    {{fields::CheckBox_int_col_alternatif, "true"}},
                    fields::Edit_new_desc_colonne,
                    "a,b",
                    true},
        SettingCase{"columns_to_extract", {}, fields::Edit_col_cochee, "4,5", false},
        SettingCase{"missing_value_text", {}, fields::Edit_NA, "NA", false}),
    test::RowName());

TEST(LayoutSettings, NoLayoutIsCurrentBeforeAFileIsLaidOut) {
  test::InputWorld world;
  TFileLayout layout;
  RememberLayoutSettings(layout, world.description);
  EXPECT_FALSE(LayoutIsCurrent(layout, world.description));
}

}  // namespace
}  // namespace varek::input
