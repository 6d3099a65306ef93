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
# /tmp/varek-bench-F-N) and reused. The description run is bench/bench.dsc,
# its folders (@WORK@, @DATA@) and period (@START@, @END@) filled in. The build is the core preset's, or
# $VAREK_BENCH_BUILD.
set -euo pipefail
cd "$(dirname "$0")/.."
files=${1:-100}
records=${2:-86400}
runs=${3:-5}
build=${VAREK_BENCH_BUILD:-build/core}

if [ "$build" = build/core ]; then
  cmake --preset core >/dev/null
fi
cmake --build "$build" --target varek-batch generate_records >/dev/null

source bench/prepare.sh
prepare_bench "$build" "$files" "$records"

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
