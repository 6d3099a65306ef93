#!/usr/bin/env bash
# Builds the Debian package of Varek on Debian 12 (as root, or through sudo for
# apt-get) and checks it with the standard validators: desktop-file-validate
# on the desktop entry, appstreamcli on the AppStream metadata, lintian on the
# package (no error allowed). The package goes to build/package/.
#
#   bash tools/package.sh                  build the package and validate it
#   bash tools/package.sh --install-check  also (as root) install it with dpkg, run
#                                          varek-batch on the example from an empty
#                                          folder, check that xdg-open starts Varek on a
#                                          .dsc (under Xvfb), purge it and check that
#                                          nothing is left
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/package

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# What building the package and checking it needs, beyond the build itself:
# dpkg-shlibdeps (dpkg-dev) and file for the dependencies, rsvg-convert for
# the PNG icons, the three validators, and xdg-utils and shared-mime-info for
# the file type check (gio, as the desktops read the types).
bash tools/setup.sh
tools=(dpkg-dev file librsvg2-bin desktop-file-utils appstream lintian xdg-utils shared-mime-info
       libglib2.0-bin)
missing=()
for package in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installation de : ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Debian's hardening flags (fortified functions, stack protector, relro, bind now).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export CPPFLAGS="$(dpkg-buildflags --get CPPFLAGS)"
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $CPPFLAGS"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
rm -rf "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DVAREK_BUILD_TESTS=OFF -DVAREK_BUILD_BENCH=OFF
cmake --build "$build" -j "${VAREK_JOBS:-$(nproc)}"
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/varek_*.deb)
echo "Paquet : $deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

echo "--- desktop-file-validate"
desktop-file-validate packaging/varek.desktop
echo "--- appstreamcli validate"
appstreamcli validate --no-net "$build"/packaging/*.metainfo.xml
echo "--- lintian"
# Errors fail the run; warnings and notes are shown.
lintian --fail-on error --display-info "$deb"
echo "lintian : aucune erreur"

[ "${1:-}" = --install-check ] || exit 0

echo "--- dpkg -i"
if [ "$(id -u)" -ne 0 ]; then
  echo "--install-check installe le paquet : à lancer en root" >&2
  exit 2
fi
if dpkg-query -W varek >/dev/null 2>&1; then
  echo "varek est déjà installé : le retirer d'abord (dpkg --purge varek)" >&2
  exit 2
fi
# The dependencies dpkg-shlibdeps found are those of the build, installed above.
# A failed check does not leave the package installed.
empty=$(mktemp -d)
installed=no
cleanup() {
  if [ "$installed" = yes ]; then dpkg --purge varek >/dev/null; fi
  rm -rf "$empty"
}
trap cleanup EXIT
dpkg -i "$deb"
installed=yes
varek-batch --version
varek --version

echo "--- varek-batch sur l'exemple, depuis un dossier vide"
examples=/usr/share/varek/examples
(cd "$empty" && HOME="$empty/home" XDG_CONFIG_HOME='' XDG_CACHE_HOME='' VAREK_HOME='' \
  varek-batch "$examples/stations.dsc" --data-dir "$examples/data" --output-dir sortie)
# The installed program gives the result of the one built here.
build/package/src/cli/varek-batch examples/stations.dsc --data-dir examples/data \
  --output-dir "$empty/attendu" --quiet >/dev/null
cmp "$empty/sortie/stations.txt" "$empty/attendu/stations.txt"
echo "résultat identique à celui du programme construit"

echo "--- un .dsc s'ouvre avec Varek"
# xdg-open asks the desktop (here GNOME's gio) for the type and its program.
export XDG_CURRENT_DESKTOP=GNOME
for file in sonde.dsc SONDE.DSC; do
  cp examples/stations.dsc "$empty/$file"
  type=$(xdg-mime query filetype "$empty/$file")
  echo "$file : $type"
  [ "$type" = application/x-varek-description ]
done
application=$(xdg-mime query default application/x-varek-description)
echo "application/x-varek-description : $application"
[ "$application" = varek.desktop ]
# xdg-open on a screen of its own (Xvfb): the window that opens is Varek's, on
# that description (its title names it); it is then closed by its process id.
opened=$(cd "$empty" && HOME="$empty/home" timeout 60 xvfb-run -a sh -c '
  xdg-open sonde.dsc >/dev/null 2>&1 || exit 1
  for attempt in $(seq 30); do
    window=$(xdotool search --name "sonde[.]dsc" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 1
  done
  [ -n "$window" ] || exit 1
  pid=$(xdotool getwindowpid "$window")
  tr "\0" " " < "/proc/$pid/cmdline"
  kill "$pid"' 2>/dev/null) || { echo "xdg-open sonde.dsc n'a pas ouvert Varek" >&2; exit 1; }
echo "xdg-open sonde.dsc lance : $opened"
[[ "$opened" == "varek $empty/sonde.dsc "* ]]

echo "--- dpkg --purge"
files=$(dpkg-query -L varek | while read -r path; do if [ -f "$path" ]; then echo "$path"; fi; done)
dpkg --purge varek
installed=no
left=$(for path in $files /usr/share/varek /usr/share/doc/varek; do if [ -e "$path" ]; then echo "$path"; fi; done)
if [ -n "$left" ] || dpkg-query -W varek >/dev/null 2>&1; then
  echo "restes après le retrait : ${left:-le paquet est encore connu de dpkg}" >&2
  exit 1
fi
echo "retrait propre : aucun fichier du paquet ne reste"
