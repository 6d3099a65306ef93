#!/usr/bin/env bash
# The speed benchmark, end to end: F files of N one-second records (default
# 100 x 86 400) processed by varek-batch at a 15-minute step with the mean,
# over exactly the period the files cover. Runs it R times (default 5) and
# prints the records per second of each run, F x N / elapsed seconds
# (listing, pre-read, grid, run and writing), then the best and the median:
# on a shared machine a run is only ever slowed down by others, so the best
# is the figure of the program and the median that of the machine's load.
#
#   bash bench/run.sh [F] [N] [R]
#
# The files are generated once into $VAREK_BENCH_DATA (default
# /tmp/varek-bench-F-N) and reused. The build is the core preset's, or
# $VAREK_BENCH_BUILD.
set -euo pipefail
cd "$(dirname "$0")/.."
files=${1:-100}
records=${2:-86400}
runs=${3:-5}
build=${VAREK_BENCH_BUILD:-build/core}
data=${VAREK_BENCH_DATA:-/tmp/varek-bench-$files-$records}

if [ "$build" = build/core ]; then
  cmake --preset core >/dev/null
fi
cmake --build "$build" --target varek-batch generate_records >/dev/null

if [ ! -f "$data/period.txt" ]; then
  echo "Génération de $files fichiers de $records enregistrements dans $data ..."
  "$build/bench/generate_records" "$data" "$files" "$records"
fi
start=$(sed -n 1p "$data/period.txt")
end=$(sed -n 2p "$data/period.txt")

work=$(mktemp -d)
[ -n "${VAREK_BENCH_KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/sortie"
fields=(
  "CheckBox_aide_flottante.Checked= false" "CheckBox_car_null.Checked= false"
  "CheckBox_col_cochee.Checked= false" "CheckBox_correction_si_t1egalt2.Checked= false"
  "CheckBox_correction_si_t1supt2.Checked= false" "CheckBox_inc_nom.Checked= true"
  "CheckBox_int_col_alternatif.Checked= false" "CheckBox_prelire_tous.Checked= false"
  "CheckBox_recursif.Checked= false" "CheckBox_post_traitement.Checked= false"
  "CheckBox_decalage_actif.Checked= false" "CheckBox_derive_active.Checked= false"
  "dossier_choisi_sortie= $work/sortie/" "dossier_choisi= $data/" "dossier_description= $work/"
  "Edit_balise_deb.text= DATA" "Edit_balise_fin.text= END" "Edit_col_cochee.text= 3,4,5,6"
  "Edit_equiv_na.text= NA;-99999" "Edit_f_date_fichier.text= " "Edit_f_station.text= "
  "Edit_format_date_mesure_seule.text= jj/mm/aaaa"
  "Edit_format_datetime_mesure.text= jj/mm/aaaa hh:mn:ss"
  "Edit_format_time_mesure_seul.text= hh:mn:ss" "Edit_masque.text= csv"
  "Edit_max_na.text= " "Edit_min_na.text= " "Edit_NA.text= NA"
  "Edit_name_prog_blocnote.text= xdg-open" "Edit_nb_decimale.text= 3"
  "Edit_new_desc_colonne.text= " "Edit_nom_fic_sortie.text= bench"
  "Edit_num_col_date.text= 1" "Edit_num_col_datetime.text= 1" "Edit_num_col_time.text= 2"
  "Edit_num_feuille_excel.text= 1" "Edit_num_ligne_donnee.text= 2"
  "Edit_num_ligne_intitule_col.text= 1" "Edit_nmax_lacune.text= 1"
  "Label_nom_feuille.caption= " "Label_nom_fic_excel.caption= "
  "RadioButton_decalage_negatif.Checked= false" "RadioButton_decalage_positif.Checked= true"
  "RadioGroup_avec_sans_intitule_ItemIndex= 0" "RadioGroup_coul_nb.ItemIndex= 0"
  "RadioGroup_datetime_nb_col_ItemIndex= 1" "RadioGroup_DECIMAL_SEPARATOR_entree_ItemIndex= 0"
  "RadioGroup_DECIMAL_SEPARATOR_sortie_ItemIndex= 0" "RadioGroup_methode_ItemIndex= 0"
  "RadioGroup_numlig_balise_ItemIndex= 0" "RadioGroup_separateur_colonne_ItemIndex= 2"
  "RadioGroup_separateur_sortie_ItemIndex= 0" "suite_coche_liste_graph_deriv= "
  "suite_coche_liste_graph= " "TimePicker_decalage= 00:00:00"
  "TimePicker_derive_reelle= 00:00:00" "TimePicker_derive_erronee= 00:00:00"
  "DateTimePicker_constat_derive= 02/01/1900" "DateTimePicker_debut_derive= 02/01/1900"
  "Label_min_dsc.caption= $start" "Label_max_dsc.caption= $end" "Label_pas_dsc.caption= 00:15:00"
)
printf '%s\r\n' "${fields[@]}" > "$work/bench.dsc"

echo "varek-batch : $files fichiers x $records enregistrements, du $start au $end, pas 00:15:00"
times=()
for run in $(seq "$runs"); do
  rm -rf "$work/sortie" && mkdir -p "$work/sortie"
  t0=$(date +%s.%N)
  VAREK_HOME="$work/home" "$build/src/cli/varek-batch" "$work/bench.dsc" --quiet >"$work/out.txt"
  t1=$(date +%s.%N)
  times+=("$(awk -v t0="$t0" -v t1="$t1" 'BEGIN { printf "%.3f", t1 - t0 }')")
  awk -v r="$run" -v t="${times[-1]}" -v n="$((files * records))" \
    'BEGIN { printf "passe %d : %.2f s, %.0f enregistrements par seconde\n", r, t, n / t }'
done
echo "résultat : $(tail -n 1 "$work/out.txt") ($(wc -l <"$(tail -n 1 "$work/out.txt")") lignes)"
printf '%s\n' "${times[@]}" | sort -n | awk -v n="$((files * records))" '
  { t[NR] = $1 }
  END {
    median = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
    printf "meilleure passe : %.2f s, %.0f enregistrements par seconde (cible : au moins 8 000 000, un cœur)\n", t[1], n / t[1]
    printf "passe médiane : %.2f s, %.0f enregistrements par seconde\n", median, n / median
  }'
