#include "input/layout_settings.h"

#include <string_view>

#include "description/data_description.h"

namespace varek::input {
namespace {

constexpr std::string_view kLayoutKeys[] = {
    // Where the data lie.
    "RadioGroup_numlig_balise_ItemIndex",
    "Edit_num_ligne_donnee.text",
    "Edit_balise_deb.text",
    "Edit_balise_fin.text",
    // The separator and the headings.
    "RadioGroup_separateur_colonne_ItemIndex",
    "RadioGroup_avec_sans_intitule_ItemIndex",
    "Edit_num_ligne_intitule_col.text",
    "CheckBox_int_col_alternatif.Checked",
    "Edit_new_desc_colonne.text",
    // The date and time columns and their patterns.
    "RadioGroup_datetime_nb_col_ItemIndex",
    "Edit_num_col_datetime.text",
    "Edit_num_col_date.text",
    "Edit_num_col_time.text",
    "Edit_format_datetime_mesure.text",
    "Edit_format_date_mesure_seule.text",
    "Edit_format_time_mesure_seul.text",
};

}  // namespace

std::string LayoutSettings(const description::TDataDescription& description) {
  std::string settings;
  // A description value holds no line end.
  for (const std::string_view key : kLayoutKeys) settings += description.value(key) + "\n";
  return settings;
}

void RememberLayoutSettings(TFileLayout& layout, const description::TDataDescription& description) {
  layout.layoutSettings = LayoutSettings(description);
}

bool LayoutIsCurrent(const TFileLayout& layout, const description::TDataDescription& description) {
  return layout.measureColumnCount >= 0 && layout.layoutSettings == LayoutSettings(description);
}

}  // namespace varek::input
