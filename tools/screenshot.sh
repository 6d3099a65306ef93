#!/usr/bin/env bash
# Remakes docs/main-window.png and docs/charts-window.png: the windows on the
# example description under Xvfb, after the example run. The screen is
# 1600x1400, where the five zones show without scrolling (VAREK_SCREEN=1366x768
# for a small screen, where the zones scroll). varek --traiter presses the
# three numbered buttons once it has started, varek --graphiques then also
# "graphiques..."; xdotool answers each question with its default button
# (Entrée); ImageMagick's import takes the screen, or the charts window alone.
#
#   bash tools/screenshot.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/example_home.sh
bash tools/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target varek
mkdir -p docs

# capture FOLDER OPTION PICTURE WINDOW: the example run in a fresh FOLDER with
# varek OPTION, then WINDOW ("root" for the screen, else a window title)
# saved as PICTURE.
capture() {
  prepare_example_home "$1"
  xvfb-run -a -s "-screen 0 ${VAREK_SCREEN:-1600x1400}x24" bash -c '
    set -euo pipefail
    cd "$1"
    VAREK_HOME="$PWD/home" "$5/build/dev/src/ui/varek" "$2" stations.dsc &
    program=$!
    # The questions of the run, one after the other, until the result is
    # written and its final message answered.
    for _ in $(seq 60); do
      sleep 1
      xdotool key Return 2>/dev/null || true
      if ls sortie/*.TXT >/dev/null 2>&1; then
        sleep 1
        xdotool key Return 2>/dev/null || true
        break
      fi
    done
    sleep 3
    window=root
    if [ "$4" != root ]; then window=$(xdotool search --onlyvisible --name "^$4\$" | head -1); fi
    import -window "$window" "$3"
    kill "$program"
  ' capture "$1" "$2" "$3" "$4" "$PWD"
  echo "Capture : $3"
}

capture build/screenshot --traiter "$PWD/docs/main-window.png" root
capture build/screenshot-charts --graphiques "$PWD/docs/charts-window.png" Graphiques
