#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up benchmark: the program against a bare Qt window with as many
# controls, from exec to the first frame, and peak memory, on a virtual X
# display; then the second start (hand-over to the running instance, exit).
#   bench/startup/demarrage.sh [BUILD-DIR] [RUNS]
# Builds what it needs in the build directory (default: build). Each setting
# is measured on its own display: without a session bus, with one (as on
# every desktop), and with one under a GNOME session, where Qt loads its GTK
# theme when Debian's qt6-gtk-platformtheme is installed. Besides the
# program, it times the main window alone (fenetre-seule), which tells the
# window's share from that of the program around it.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
tours=${2:-41}
for outil in xvfb-run dbus-run-session; do
    command -v $outil >/dev/null || { echo "$outil is needed (bash scripts/deps.sh bench)"; exit 2; }
done
# A build tree is brought up to date; a folder of copied programs is taken as it is.
[ ! -f "$build/CMakeCache.txt" ] || cmake --build "$build" --target zelmot fenetre-seule fenetre-nue chrono-demarrage -j2 >/dev/null
chrono=$build/bench/startup/chrono-demarrage
programmes=("$build/app/zelmot" "$build/bench/startup/fenetre-seule" "$build/bench/startup/fenetre-nue")
xvfb() { xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$@"; }
# On a private session bus; the bus daemon's own complaints (file limits)
# are no result.
bus() { xvfb dbus-run-session -- "$@" 2> >(grep -v '^dbus-daemon' >&2); }

echo "== without a session bus"
xvfb env -u DBUS_SESSION_BUS_ADDRESS "$chrono" -n "$tours" "${programmes[@]}"
echo "== with a session bus"
bus "$chrono" -n "$tours" "${programmes[@]}"
echo "== with a session bus, XDG_CURRENT_DESKTOP=GNOME"
if ! compgen -G "/usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so" >/dev/null; then
    echo "(qt6-gtk-platformtheme is not installed: Qt would not load GTK, skipped)"
else
    bus env XDG_CURRENT_DESKTOP=GNOME "$chrono" -n "$tours" -c 0.8 "${programmes[@]}"
fi
echo "== second start"
bus "$chrono" -s -n "$tours" "$build/app/zelmot"
