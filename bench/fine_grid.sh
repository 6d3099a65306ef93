#!/usr/bin/env bash
# The cost of a fine grid: the files of bench/run.sh (default 100 x 86 400
# one-second records, 100 days) processed by varek-batch with the mean at a
# one-second step (8.64 million grid lines), then at one minute and at
# fifteen minutes, over the period the files cover. Prints the seconds and
# the peak memory of each run, and of the first the cost per grid line.
#
#   bash bench/fine_grid.sh [F] [N] [STEP ...]
#
# The steps default to 00:00:01 00:01:00 00:15:00. The files are those of
# bench/prepare.sh ($VAREK_BENCH_DATA); the build is the core preset's, or
# $VAREK_BENCH_BUILD.
set -euo pipefail
cd "$(dirname "$0")/.."
files=${1:-100}
records=${2:-86400}
shift $(($# < 2 ? $# : 2))
steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=(00:00:01 00:01:00 00:15:00)
build=${VAREK_BENCH_BUILD:-build/core}

if [ ! -x /usr/bin/time ]; then
  echo "/usr/bin/time manque : sudo apt-get install time" >&2
  exit 1
fi
if [ "$build" = build/core ]; then
  cmake --preset core >/dev/null
fi
cmake --build "$build" --target varek-batch generate_records >/dev/null

source bench/prepare.sh
prepare_bench "$build" "$files" "$records"

echo "varek-batch : $files fichiers x $records enregistrements, du $start au $end"
for step in "${steps[@]}"; do
  rm -rf "$work/sortie" && mkdir -p "$work/sortie"
  VAREK_HOME="$work/home" /usr/bin/time -o "$work/time.txt" -f '%e %M' \
    "$build/src/cli/varek-batch" "$work/bench.dsc" --quiet --step "$step" \
    --max-lines 2000000000 >"$work/out.txt"
  read -r seconds kb <"$work/time.txt"
  result=$(tail -n 1 "$work/out.txt")
  lines=$(($(wc -l <"$result") - 1))
  awk -v step="$step" -v s="$seconds" -v kb="$kb" -v n="$lines" 'BEGIN {
    printf "pas %s : %d lignes, %.2f s, %d Ko de mémoire au plus", step, n, s, kb
    printf " (%.2f µs et %.0f octets par ligne)\n", s * 1e6 / n, kb * 1024 / n
  }'
done
