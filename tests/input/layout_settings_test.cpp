#include "input/layout_settings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/input_world.h"
#include "support/row_name.h"

namespace varek::input {
namespace {

struct SettingCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> options;  // set before both readings
  const char* key;                                           // then changed
  const char* value;
  bool changes;
};
void PrintTo(const SettingCase& c, std::ostream* out) {
  *out << c.name;
}

class LayoutSettingsTest : public ::testing::TestWithParam<SettingCase> {};

TEST_P(LayoutSettingsTest, HoldTheFieldsTheOptionsInForceRead) {
  const SettingCase& c = GetParam();
  testing::InputWorld world;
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
        SettingCase{"date_pattern", {}, "Edit_format_datetime_mesure.text", "jj/mm/aaaa", true},
        SettingCase{"separator", {}, "RadioGroup_separateur_colonne_ItemIndex", "3", true},
        SettingCase{"date_column", {}, "Edit_num_col_datetime.text", "2", true},
        SettingCase{"first_data_line", {}, "Edit_num_ligne_donnee.text", "5", true},
        SettingCase{
            "heading_line_with_headings", {}, "Edit_num_ligne_intitule_col.text", "3", true},
        SettingCase{"heading_line_without_headings",
                    {{"RadioGroup_avec_sans_intitule_ItemIndex", "1"}},
                    "Edit_num_ligne_intitule_col.text",
                    "0",
                    false},
        SettingCase{"tag_in_tag_mode",
                    {{"RadioGroup_numlig_balise_ItemIndex", "1"}},
                    "Edit_balise_deb.text",
                    "DEBUT",
                    true},
        SettingCase{"tag_in_line_number_mode", {}, "Edit_balise_deb.text", "DEBUT", false},
        SettingCase{"time_column_with_two_date_columns",
                    {{"RadioGroup_datetime_nb_col_ItemIndex", "1"}},
                    "Edit_num_col_time.text",
                    "3",
                    true},
        SettingCase{"time_column_with_one_date_column", {}, "Edit_num_col_time.text", "3", false},
        SettingCase{"alternative_headings_on",
                    {{"CheckBox_int_col_alternatif.Checked", "true"}},
                    "Edit_new_desc_colonne.text",
                    "a,b",
                    true},
        SettingCase{"columns_to_extract", {}, "Edit_col_cochee.text", "4,5", false},
        SettingCase{"missing_value_text", {}, "Edit_NA.text", "NA", false}),
    testing::RowName());

TEST(LayoutSettings, NoLayoutIsCurrentBeforeAFileIsLaidOut) {
  testing::InputWorld world;
  TFileLayout layout;
  RememberLayoutSettings(layout, world.description);
  EXPECT_FALSE(LayoutIsCurrent(layout, world.description));
}

}  // namespace
}  // namespace varek::input
