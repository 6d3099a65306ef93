#!/usr/bin/env bash
# How fast the window answers while a run goes on: the real main window,
# offscreen, processes F files of N one-second records (default 100 x 86 400,
# the speed benchmark's files) and prints the longest time it went without
# serving its events, and how long a click on "stop" waited for its question
# and for the reading to stop.
#
#   bash bench/stop_latency.sh [F] [N]
set -euo pipefail
cd "$(dirname "$0")/.."
files=${1:-100}
records=${2:-86400}
build=${VAREK_BENCH_BUILD:-build/dev}

cmake --build "$build" --target stop_latency generate_records >/dev/null
source bench/prepare.sh
prepare_bench "$build" "$files" "$records"

echo "fenêtre : $files fichiers x $records enregistrements, du $start au $end, pas 00:15:00"
QT_QPA_PLATFORM=offscreen VAREK_HOME="$work/home" \
  "$build/bench/stop_latency" "$work/bench.dsc" "$start" "$end"
