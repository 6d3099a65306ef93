#!/usr/bin/env bash
# Installs what building and testing Varek needs on Debian 12, when missing.
# Runs apt-get as root (or through sudo).
#
#   bash tools/setup.sh        everything: the core, the Qt window, the tests
#   bash tools/setup.sh core   only what the core and varek-batch need
#   bash tools/setup.sh ci     everything, and the checks of .ci/run: clang-format, python3,
#                              clang with libFuzzer and the sanitizer runtimes
set -euo pipefail

# parallel (GNU parallel): the test of the recipe for a folder of descriptions.
packages=(cmake ninja-build g++ googletest libgtest-dev libcctz-dev tzdata parallel)
if [ "${1:-}" = ci ]; then
  packages+=(clang-format clang libclang-rt-dev python3)
fi
if [ "${1:-}" != core ]; then
  packages+=(locales qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-svg-dev qt6-multimedia-dev
             qt6-translations-l10n xvfb xauth xdotool imagemagick libreoffice-calc-nogui)
fi
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installation de : ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

[ "${1:-}" = core ] && exit 0

# A comma-decimal locale for the tests (they prove the core ignores it).
if ! locale -a 2>/dev/null | grep -q '^fr_FR\.utf8$'; then
  as_root sed -i 's/^# *fr_FR.UTF-8 UTF-8/fr_FR.UTF-8 UTF-8/' /etc/locale.gen
  as_root locale-gen >/dev/null
fi
