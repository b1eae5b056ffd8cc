#!/usr/bin/env bash
# The window driven from outside, as a person drives it (XTest input, DAMAGE
# repaint notification, on a virtual X display without window manager),
# against the bare Qt window with the same controls and menu:
#   bench/evenements/evenements.sh [BUILD-DIR] [SAMPLES]
# 1. key press in the value field -> repaint and selector wheel step ->
#    repaint, median and p95 of SAMPLES each (default 201), both windows
#    taking turns action by action;
# 2. the popup menu and its submenu opened 1000 times: memory kept per
#    opening;
# 3. a session of 20,000 typing and selector actions: anonymous resident
#    memory from action 2,000 on.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
echantillons=${2:-201}
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (scripts/deps.sh test)"; exit 2; }
# A build tree is brought up to date; a folder of copied programs is taken as it is.
[ ! -f "$build/CMakeCache.txt" ] || cmake --build "$build" --target zelmot fenetre-nue sonde-evenements -j2 >/dev/null
sonde=$build/bench/evenements/sonde-evenements
zelmot=$build/app/zelmot
nue=$build/bench/startup/fenetre-nue
xvfb() { env -u DBUS_SESSION_BUS_ADDRESS xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$@"; }

echo "== event -> repaint"
xvfb "$sonde" latence -n "$echantillons" "$zelmot" "$nue"
echo "== popup menu and submenu"
xvfb "$sonde" menu -n 1000 "$zelmot" "$nue"
echo "== long session"
xvfb "$sonde" session -n 20000 "$zelmot"
