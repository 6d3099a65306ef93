#!/usr/bin/env bash
# Remakes docs/main-window.png: the window on the example description under
# Xvfb (1366x768), after the example run. varek --traiter presses the three
# numbered buttons once it has started; xdotool answers each question with
# its default button (Entrée); ImageMagick's import takes the screen.
#
#   bash tools/screenshot.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/example_home.sh
bash tools/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target varek
prepare_example_home build/screenshot
mkdir -p docs
picture="$PWD/docs/main-window.png"

xvfb-run -a -s '-screen 0 1366x768x24' bash -c '
  set -euo pipefail
  cd build/screenshot
  VAREK_HOME="$PWD/home" ../dev/src/ui/varek --traiter stations.dsc &
  program=$!
  # The questions of the run, one after the other, until the result is written
  # and its final message answered.
  for _ in $(seq 60); do
    sleep 1
    xdotool key Return 2>/dev/null || true
    if ls sortie/*.TXT >/dev/null 2>&1; then
      sleep 1
      xdotool key Return 2>/dev/null || true
      break
    fi
  done
  sleep 2
  import -window root "$1"
  kill "$program"
' screenshot "$picture"
echo "Capture : $picture"
