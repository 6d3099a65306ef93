#!/usr/bin/env bash
# How long the charts take to redraw a long result: bench/chart_redraw.cpp,
# a chart of 4 series over LINES grid lines (default 1 000 000) drawn
# offscreen at WIDTH x HEIGHT (default 1200 x 250), its draw, a zoom and the
# zoom undone timed R times each (default 5), points of POINT_SIZE (default
# 1); prints the medians in ms. Then the same redraws in 3D (the five
# charts' depth, then the single chart's) and with the values written on the
# points ("toutes valeurs en XY"). With IMAGE, saves the whole and the zoomed
# chart as IMAGE-entier.png and IMAGE-zoom.png, in 3D as IMAGE-3d-entier.png
# and IMAGE-3d-zoom.png, the single chart's 3D as IMAGE-3d-seul.png, and
# with values as IMAGE-valeurs.png and IMAGE-valeurs-zoom.png.
#
#   bash bench/chart_redraw.sh [LINES] [R] [WIDTH] [HEIGHT] [POINT_SIZE] [IMAGE]
#
# The build is the dev preset's, or $VAREK_BENCH_BUILD.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${VAREK_BENCH_BUILD:-build/dev}

cmake --build "$build" --target chart_redraw >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/chart_redraw" "$@"
