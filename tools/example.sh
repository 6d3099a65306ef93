#!/usr/bin/env bash
# The main job on the example family, in the window when there is a display:
# installs what is missing, builds varek and opens it on the example
# description (a copy in build/example-window, results in its sortie/).
# Without a display, or with --batch, it builds the core and varek-batch
# (no Qt needed) and runs the example description on examples/data; the
# result and its tracking file go to build/example-output, and a new run
# never overwrites them (stations(1).txt, stations(2).txt ...).
#
#   bash tools/example.sh            the window when a display is available, else varek-batch
#   bash tools/example.sh --batch    varek-batch in any case
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/example_home.sh

if [ "${1:-}" != --batch ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  bash tools/setup.sh
  cmake --preset dev >/dev/null
  cmake --build --preset dev --target varek
  prepare_example_home build/example-window
  echo "La fenêtre s'ouvre sur l'exemple : build/example-window/stations.dsc"
  echo "  appuyer sur les trois boutons numérotés ; résultats dans build/example-window/sortie/"
  echo "  (sans fenêtre : bash tools/example.sh --batch)"
  cd build/example-window
  VAREK_HOME="$PWD/home" exec ../dev/src/ui/varek stations.dsc
fi

if [ "${1:-}" != --batch ]; then
  echo "Pas d'affichage (DISPLAY vide) : l'exemple passe par varek-batch, sans fenêtre."
fi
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
