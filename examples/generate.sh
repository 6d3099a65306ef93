#!/usr/bin/env bash
# Writes the example family: two stations ("Nord" and "Sud"), three days of
# 10-minute records each (one file a day, the date in the file name), and the
# description stations.dsc that reads them. Deterministic: integer arithmetic
# only, the same bytes on every run.
#
# The files are what loggers leave: Windows-1252 headings, CR LF line ends,
# ";" between columns, a decimal comma, the date and the time in two columns,
# a few missing values written -99999 or NA, and once a clock that stood
# still (Sud, 02/03/2024: the record of 10:20 is stamped 10:10:00 again).
set -euo pipefail
cd "$(dirname "$0")"
export LC_ALL=C

mkdir -p data
rm -f data/*.csv

for station in Nord Sud; do
  for day in 1 2 3; do
    file=$(printf 'data/%s_202403%02d.csv' "$station" "$day")
    awk -v station="$station" -v day="$day" '
      # Tenths as the loggers write them: a decimal comma.
      function tenths(v) { return sprintf("%d,%d", int(v / 10), v % 10) }
      BEGIN {
        printf "Date;Heure;Temp\351rature;Humidit\351;Pression\r\n"
        base = (station == "Nord") ? 80 : 110
        for (i = 0; i < 144; i++) {
          minute = i * 10
          stamp = minute
          # The clock stood still for one step.
          if (station == "Sud" && day == 2 && i == 62) stamp = minute - 10
          distance = minute - 840; if (distance < 0) distance = -distance
          t = base + day * 5 + 60 - int(distance * 120 / 840)
          h = 800 - (t - base - day * 5) * 2
          p = 10130 + day * 7 + (i % 7) - 3
          temperature = tenths(t); humidity = tenths(h); pressure = tenths(p)
          # A few missing values, in both of the loggers sentinels.
          if (station == "Nord" && day == 1 && i == 30) temperature = "-99999"
          if (station == "Nord" && day == 2 && i == 80) humidity = "NA"
          if (station == "Sud" && day == 1 && i == 12) temperature = "NA"
          if (station == "Sud" && day == 3 && i == 100) pressure = "-99999"
          printf "%02d/03/2024;%02d:%02d:00;%s;%s;%s\r\n", day, int(stamp / 60), stamp % 60,
                 temperature, humidity, pressure
        }
      }' > "$file"
  done
done

# The description, in the program's own format: 62 "key= value" lines, CR LF.
# Its directories are placeholders: varek-batch is given --data-dir and
# --output-dir. The period and step of its "last run" are the batch's defaults.
fields=(
  "CheckBox_aide_flottante.Checked= false"
  "CheckBox_car_null.Checked= false"
  "CheckBox_col_cochee.Checked= false"
  "CheckBox_correction_si_t1egalt2.Checked= true"
  "CheckBox_correction_si_t1supt2.Checked= false"
  "CheckBox_inc_nom.Checked= true"
  "CheckBox_int_col_alternatif.Checked= false"
  "CheckBox_prelire_tous.Checked= true"
  "CheckBox_recursif.Checked= false"
  "CheckBox_post_traitement.Checked= false"
  "CheckBox_decalage_actif.Checked= false"
  "CheckBox_derive_active.Checked= false"
  "dossier_choisi_sortie= ./sortie/"
  "dossier_choisi= ./data/"
  "dossier_description= ./"
  "Edit_balise_deb.text= DATA"
  "Edit_balise_fin.text= END"
  "Edit_col_cochee.text= 3,4,5"
  "Edit_equiv_na.text= NA;-99999"
  "Edit_f_date_fichier.text= aaaammjj,2"
  "Edit_f_station.text= 1"
  "Edit_format_date_mesure_seule.text= jj/mm/aaaa"
  "Edit_format_datetime_mesure.text= jj/mm/aaaa hh:mn:ss"
  "Edit_format_time_mesure_seul.text= hh:mn:ss"
  "Edit_masque.text= csv"
  "Edit_max_na.text= "
  "Edit_min_na.text= "
  "Edit_NA.text= NA"
  "Edit_name_prog_blocnote.text= xdg-open"
  "Edit_nb_decimale.text= 2"
  "Edit_new_desc_colonne.text= "
  "Edit_nom_fic_sortie.text= stations"
  "Edit_num_col_date.text= 1"
  "Edit_num_col_datetime.text= 1"
  "Edit_num_col_time.text= 2"
  "Edit_num_feuille_excel.text= 1"
  "Edit_num_ligne_donnee.text= 2"
  "Edit_num_ligne_intitule_col.text= 1"
  "Edit_nmax_lacune.text= 1"
  "Label_nom_feuille.caption= "
  "Label_nom_fic_excel.caption= "
  "RadioButton_decalage_negatif.Checked= false"
  "RadioButton_decalage_positif.Checked= true"
  "RadioGroup_avec_sans_intitule_ItemIndex= 0"
  "RadioGroup_coul_nb.ItemIndex= 0"
  "RadioGroup_datetime_nb_col_ItemIndex= 1"
  "RadioGroup_DECIMAL_SEPARATOR_entree_ItemIndex= 0"
  "RadioGroup_DECIMAL_SEPARATOR_sortie_ItemIndex= 0"
  "RadioGroup_methode_ItemIndex= 0"
  "RadioGroup_numlig_balise_ItemIndex= 0"
  "RadioGroup_separateur_colonne_ItemIndex= 2"
  "RadioGroup_separateur_sortie_ItemIndex= 3"
  "suite_coche_liste_graph_deriv= "
  "suite_coche_liste_graph= "
  "TimePicker_decalage= 00:00:00"
  "TimePicker_derive_reelle= 00:00:00"
  "TimePicker_derive_erronee= 00:00:00"
  "DateTimePicker_constat_derive= 02/01/1900"
  "DateTimePicker_debut_derive= 02/01/1900"
  "Label_min_dsc.caption= 01/03/2024 00:00:00"
  "Label_max_dsc.caption= 04/03/2024 00:00:00"
  "Label_pas_dsc.caption= 01:00:00"
)
printf '%s\r\n' "${fields[@]}" > stations.dsc
