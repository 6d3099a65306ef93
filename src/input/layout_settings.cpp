#include "input/layout_settings.h"

#include <initializer_list>
#include <string_view>

#include "description/data_description.h"

namespace varek::input {
namespace {

void append(std::string& settings, const description::TDataDescription& description,
            std::initializer_list<std::string_view> keys) {
  // A description value holds no line end.
  for (const std::string_view key : keys) settings += description.value(key) + "\n";
}

}  // namespace

// Only the fields the options in force read: saving "sans" headings, which
// rewrites the unused heading line, or a tag typed in line-number mode does
// not call for a listing.
std::string LayoutSettings(const description::TDataDescription& description) {
  const auto is = [&](std::string_view key, std::string_view value) {
    return description.value(key) == value;
  };
  std::string settings;
  append(settings, description,
         {"RadioGroup_numlig_balise_ItemIndex", "Edit_num_ligne_donnee.text",
          "RadioGroup_separateur_colonne_ItemIndex", "RadioGroup_avec_sans_intitule_ItemIndex",
          "CheckBox_int_col_alternatif.Checked", "RadioGroup_datetime_nb_col_ItemIndex"});
  if (is("RadioGroup_numlig_balise_ItemIndex", "1"))
    append(settings, description, {"Edit_balise_deb.text", "Edit_balise_fin.text"});
  if (is("RadioGroup_avec_sans_intitule_ItemIndex", "0"))
    append(settings, description, {"Edit_num_ligne_intitule_col.text"});
  if (is("CheckBox_int_col_alternatif.Checked", "true"))
    append(settings, description, {"Edit_new_desc_colonne.text"});
  if (is("RadioGroup_datetime_nb_col_ItemIndex", "1"))
    append(settings, description,
           {"Edit_num_col_date.text", "Edit_num_col_time.text",
            "Edit_format_date_mesure_seule.text", "Edit_format_time_mesure_seul.text"});
  else
    append(settings, description,
           {"Edit_num_col_datetime.text", "Edit_format_datetime_mesure.text"});
  return settings;
}

void RememberLayoutSettings(TFileLayout& layout, const description::TDataDescription& description) {
  layout.layoutSettings = LayoutSettings(description);
}

bool LayoutIsCurrent(const TFileLayout& layout, const description::TDataDescription& description) {
  return layout.measureColumnCount >= 0 && layout.layoutSettings == LayoutSettings(description);
}

}  // namespace varek::input
