/*
 * Turns the layout fields of a description into one text, so that two states of it compare as
 * plain strings. RememberLayoutSettings stores that text as a listing begins, and LayoutIsCurrent
 * later builds it afresh and compares.
 */
#include "input/layout_settings.h"

#include <initializer_list>
#include <string_view>

#include "description/data_description.h"

namespace varek::input {

namespace fields = description::fields;
namespace {

// The line end keeps neighbours apart: "1" then "23" must not read the same as "12" then "3".
void append(std::string& settings, const description::TDataDescription& description,
            std::initializer_list<description::Field> entries) {
  // A description value holds no line end.
  for (const description::Field field : entries) settings += description.value(field) + "\n";
}

}  // namespace

// Only the fields the options in force read: saving "sans" headings, which
// rewrites the unused heading line, or a tag typed in line-number mode does
// not call for a listing.
std::string LayoutSettings(const description::TDataDescription& description) {
  const auto is = [&](description::Field field, std::string_view value) {
    return description.value(field) == value;
  };
  std::string settings;
  // The options themselves go in, so switching one changes the text even when the fields it brings
  // in are empty.
  append(settings, description,
         {fields::RadioGroup_numlig_balise, fields::Edit_num_ligne_donnee,
          fields::RadioGroup_separateur_colonne, fields::RadioGroup_avec_sans_intitule,
          fields::CheckBox_int_col_alternatif, fields::RadioGroup_datetime_nb_col});
  if (is(fields::RadioGroup_numlig_balise, "1"))
    append(settings, description, {fields::Edit_balise_deb, fields::Edit_balise_fin});
  if (is(fields::RadioGroup_avec_sans_intitule, "0"))
    append(settings, description, {fields::Edit_num_ligne_intitule_col});
  if (is(fields::CheckBox_int_col_alternatif, "true"))
    append(settings, description, {fields::Edit_new_desc_colonne});
  if (is(fields::RadioGroup_datetime_nb_col, "1"))
    append(settings, description,
           {fields::Edit_num_col_date, fields::Edit_num_col_time,
            fields::Edit_format_date_mesure_seule, fields::Edit_format_time_mesure_seul});
  else
    append(settings, description,
           {fields::Edit_num_col_datetime, fields::Edit_format_datetime_mesure});
  // Added just when ticked, so "false" and an empty value give the same text.
  if (is(fields::CheckBox_guillemets, "true"))
    append(settings, description, {fields::CheckBox_guillemets});
  return settings;
}

void RememberLayoutSettings(TFileLayout& layout, const description::TDataDescription& description) {
  layout.layoutSettings = LayoutSettings(description);
}

bool LayoutIsCurrent(const TFileLayout& layout, const description::TDataDescription& description) {
  // A listing stores the settings before its first file and resets the column count to -1;
  // matching settings alone do not prove that a file was laid out.
  return layout.measureColumnCount >= 0 && layout.layoutSettings == LayoutSettings(description);
}

}  // namespace varek::input
