#!/usr/bin/env bash
# Installs what is missing, builds Varek and starts it. Without a display the
# window is created offscreen and closed again, which proves the build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target varek
if [ -n "${DISPLAY:-}" ]; then
  exec build/dev/src/ui/varek "$@"
fi
echo "Pas d'affichage : la fenêtre principale est créée hors écran."
QT_QPA_PLATFORM=offscreen timeout 5 build/dev/src/ui/varek "$@" || [ $? -eq 124 ]
echo "Varek démarre."
