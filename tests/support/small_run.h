#pragma once
// A small run for the window's tests: a few ";"-separated files of
// ten-minute records in the home's data/ folder, and a description that
// lists them and writes its result "R" into the home.

#include <string>

#include "description/data_description.h"
#include "description/fields.h"
#include "toolkit/cp1252.h"
#include "toolkit/date_value.h"

namespace varek::test {

// "Date;T;H", then `count` records ten minutes apart from `start` (days
// since 30/12/1899): the date, T = base + i and H = 10 T.
inline std::string TenMinuteRecords(double start, int count, int base) {
  constexpr double kTenMinutes = 10.0 / 1440;
  std::string text = "Date;T;H\r\n";
  for (int i = 0; i < count; ++i)
    text += toolkit::toUtf8(toolkit::DateTimeText(start + i * kTenMinutes)) + ";" +
            std::to_string(base + i) + ";" + std::to_string(10 * (base + i)) + "\r\n";
  return text;
}

// The description "sonde.dsc" in `home` (ending with "/") of the files
// home/data/*.csv written by TenMinuteRecords, its result "R" in `home`.
inline void DescribeTenMinuteFiles(description::TDataDescription& description,
                                   const std::string& home) {
  namespace fields = description::fields;
  description.setValue(fields::dossier_description, home);
  description.setDescriptionName("sonde.dsc");
  description.setValue(fields::dossier_choisi, home + "data/");
  description.setValue(fields::dossier_choisi_sortie, home);
  description.setValue(fields::Edit_masque, "csv");
  description.setValue(fields::RadioGroup_separateur_colonne, "2");
  description.setValue(fields::Edit_format_datetime_mesure, "jj_mm_aaaa_hh_mn_ss");
  description.setValue(fields::Edit_nom_fic_sortie, "R");
}

}  // namespace varek::test
