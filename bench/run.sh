#!/usr/bin/env bash
# The speed benchmark, end to end: F files of N one-second records (default
# 100 x 86 400) processed by varek-batch at a 15-minute step with the mean,
# over exactly the period the files cover, with the files read on 1, 2, 4
# and all the cores (--jobs N; the counts above the machine's are left out).
# Runs each count R times (default 5), the counts taking turns within a pass
# (each pass starting one count further) so that they share the machine's
# load alike, and prints the records per second of each run, F x N / elapsed
# seconds (listing, pre-read, grid, run and writing); then per count the
# best and the median, and their ratio to one core: on a shared machine a run
# is only ever slowed down by others, so the best is the figure of the
# program and the median that of the machine's load. Every result file is
# compared with the first run's (cmp): they must be the same bytes.
#
#   bash bench/run.sh [F] [N] [R]
#
# VAREK_BENCH_JOBS replaces the core counts (e.g. "1" or "1 16"). The files
# are generated once into $VAREK_BENCH_DATA (default /tmp/varek-bench-F-N)
# and reused. The description run is bench/bench.dsc, its folders (@WORK@,
# @DATA@) and period (@START@, @END@) filled in. The build is the core
# preset's, or $VAREK_BENCH_BUILD. The other workload, a one-second step over
# the same files, is bench/fine_grid.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
files=${1:-100}
records=${2:-86400}
runs=${3:-5}
build=${VAREK_BENCH_BUILD:-build/core}

cores=$(nproc)
if [ -n "${VAREK_BENCH_JOBS:-}" ]; then
  read -r -a counts <<<"$VAREK_BENCH_JOBS"
else
  counts=(1)
  for count in 2 4 "$cores"; do
    [ "$count" -gt "${counts[-1]}" ] && [ "$count" -le "$cores" ] && counts+=("$count")
  done
fi

if [ "$build" = build/core ]; then
  cmake --preset core >/dev/null
fi
cmake --build "$build" --target varek-batch generate_records >/dev/null

source bench/prepare.sh
prepare_bench "$build" "$files" "$records"

# "1 cœur", "4 cœurs".
cores_text() { if [ "$1" -eq 1 ]; then echo "1 cœur"; else echo "$1 cœurs"; fi; }

echo "varek-batch : $files fichiers x $records enregistrements, du $start au $end, pas 00:15:00"
echo "cœurs : ${counts[*]} (--jobs N ; la machine en a $cores)"
declare -A times
different=()
for run in $(seq "$runs"); do
  # Each pass starts one count further, so that no count always runs first.
  first=$(((run - 1) % ${#counts[@]}))
  for count in "${counts[@]:first}" "${counts[@]:0:first}"; do
    rm -rf "$work/sortie" && mkdir -p "$work/sortie"
    t0=$(date +%s.%N)
    VAREK_HOME="$work/home" "$build/src/cli/varek-batch" "$work/bench.dsc" --quiet \
      --jobs "$count" >"$work/out.txt"
    t1=$(date +%s.%N)
    time=$(awk -v t0="$t0" -v t1="$t1" 'BEGIN { printf "%.3f", t1 - t0 }')
    times[$count]+="$time "
    awk -v r="$run" -v c="$(cores_text "$count")" -v t="$time" -v n="$((files * records))" \
      'BEGIN { printf "passe %d, %s : %.2f s, %.0f enregistrements par seconde\n", r, c, t, n / t }'
    result=$(tail -n 1 "$work/out.txt")
    if [ ! -f "$work/reference.txt" ]; then
      cp "$result" "$work/reference.txt"
    elif ! cmp -s "$result" "$work/reference.txt"; then
      different+=("passe $run, $(cores_text "$count")")
    fi
  done
done

# The best and the median time of a count: "best median".
best_median() {
  tr ' ' '\n' <<<"${times[$1]}" | sed '/^$/d' | sort -n | awk '
    { t[NR] = $1 }
    END { printf "%s %s\n", t[1], NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'
}
read -r best1 median1 < <(best_median "${counts[0]}")
echo "résultat : $result ($(wc -l <"$result") lignes)"
echo "en enregistrements par seconde (et secondes) :"
printf '%5s   %-22s%-23s%s\n' "cœurs" "meilleure passe" "passe médiane" \
  "rapport à $(cores_text "${counts[0]}") : médianes, meilleures"
for count in "${counts[@]}"; do
  read -r best median < <(best_median "$count")
  awk -v c="$count" -v b="$best" -v m="$median" -v b1="$best1" -v m1="$median1" \
    -v n="$((files * records))" 'BEGIN {
    printf "%5d   %9.0f (%.2f s)    %9.0f (%.2f s)    %.2f  %.2f\n", c, n / b, b, n / m, m, m1 / m, b1 / b
  }'
done
echo "cibles : au moins 12 000 000 enregistrements par seconde sur 1 cœur, 60 000 000 sur les 15 cœurs"
if [ ${#different[@]} -eq 0 ]; then
  echo "fichiers résultat : identiques octet pour octet à celui de la première passe"
else
  echo "fichiers résultat DIFFÉRENTS de celui de la première passe : ${different[*]}"
  exit 1
fi
echo "l'autre charge, un pas d'une seconde sur 100 jours (secondes et mémoire) : bash bench/fine_grid.sh"
