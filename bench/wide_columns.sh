#!/usr/bin/env bash
# The cost of wide files: one file of C columns (default 30 000) and four
# records, processed by varek-batch with every column extracted. Prints the
# elapsed time of the whole run (listing, headings, grid, writing), which
# grows linearly with C.
#
#   bash bench/wide_columns.sh [C]
#
# The build is the core preset's, or $VAREK_BENCH_BUILD.
set -euo pipefail
cd "$(dirname "$0")/.."
columns=${1:-30000}
build=${VAREK_BENCH_BUILD:-build/core}
if [ "$build" = build/core ]; then
  cmake --preset core >/dev/null
fi
cmake --build "$build" --target varek-batch >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/sortie" "$work/home"
awk -v n="$columns" 'BEGIN {
  printf "Date;Heure"; for (k = 3; k <= n; ++k) printf ";c%d", k; printf "\r\n"
  for (h = 0; h < 4; ++h) {
    printf "01/03/2024;%02d:00:00", h; for (k = 3; k <= n; ++k) printf ";%d", k % 97; printf "\r\n"
  }
}' >"$work/data/large.csv"
sed -e "s|^dossier_choisi_sortie=.*|dossier_choisi_sortie= $work/sortie/|" \
    -e "s|^dossier_choisi=.*|dossier_choisi= $work/data/|" \
    -e "s|^dossier_description=.*|dossier_description= $work/|" \
    -e "s|^Edit_f_station.text=.*|Edit_f_station.text= |" \
    -e "s|^Edit_f_date_fichier.text=.*|Edit_f_date_fichier.text= |" \
    -e "s|^Label_max_dsc.caption=.*|Label_max_dsc.caption= 01/03/2024 03:00:00|" \
    examples/stations.dsc >"$work/large.dsc"

t0=$(date +%s.%N)
VAREK_HOME="$work/home" "$build/src/cli/varek-batch" "$work/large.dsc" --quiet >/dev/null
t1=$(date +%s.%N)
awk -v c="$columns" -v t0="$t0" -v t1="$t1" \
  'BEGIN { printf "varek-batch : 1 fichier de %d colonnes, %.2f s\n", c, t1 - t0 }'
