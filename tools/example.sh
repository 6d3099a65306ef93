#!/usr/bin/env bash
# The main job on the example family: installs what is missing, builds the
# core and varek-batch (no Qt needed), and runs the example description on
# examples/data. The result and its tracking file go to build/example-output;
# a new run never overwrites them (stations(1).txt, stations(2).txt ...).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh core
cmake --preset core >/dev/null
cmake --build --preset core --target varek-batch
mkdir -p build/example-output
status=0
result=$(build/core/src/cli/varek-batch examples/stations.dsc \
  --data-dir examples/data --output-dir build/example-output) || status=$?
if [ "$status" -ne 0 ]; then
  echo "varek-batch s'est arrêté (code $status)." >&2
  exit "$status"
fi
echo "$result"
path=$(printf '%s\n' "$result" | tail -n 1)
echo
echo "Résultat : $path"
echo "Suivi du traitement : $path.TXT"
