#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The window driven from outside, as a person drives it (XTest input, DAMAGE
# repaint notification, on a virtual X display without window manager),
# against the bare Qt window with the same controls and menu:
#   bench/evenements/evenements.sh [BUILD-DIR] [SAMPLES]
# 1. key press in the value field -> repaint and selector wheel step ->
#    repaint, median and p95 of SAMPLES each (default 1001, about 7 minutes
#    on a busy 2-core machine: the p95 of a few hundred moves by a tenth
#    from run to run), both windows taking turns action by action, and the
#    ratios with their 90 % bootstrap interval;
# 2. the popup menu and its submenu opened 1000 times: memory kept per
#    opening;
# 3. a session of 20,000 typing and selector actions: anonymous resident
#    memory from action 2,000 on;
# 4. with valgrind installed, the instructions per key press and per wheel
#    step, counted by callgrind: these hold still on a busy machine, where
#    the times of 1. move.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
echantillons=${2:-1001}
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (bash scripts/deps.sh bench)"; exit 2; }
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

command -v valgrind >/dev/null || { echo "(valgrind is not installed: no instruction counts)"; exit 0; }
echo "== instructions per action (callgrind)"
dossier=$(mktemp -d /tmp/evenements-XXXXXX)
n=200
for programme in "$zelmot" "$nue"; do
    nom=$(basename "$programme")
    # The probe finds the window by the pid it starts: valgrind runs in it.
    printf '#!/bin/sh\nexec valgrind --tool=callgrind --callgrind-out-file=%s/%s.%%p %s 2>/dev/null\n' \
        "$dossier" "$nom" "$programme" >"$dossier/$nom.sh"
    chmod +x "$dossier/$nom.sh"
    SONDE_COMMANDE=callgrind_control xvfb "$sonde" compte -n "$n" "$dossier/$nom.sh" >/dev/null
    for lot in 1:key 2:wheel; do
        profil=$(compgen -G "$dossier/$nom.*.${lot%%:*}" | head -1 || true)
        [ -n "$profil" ] || { echo "$nom: no profile"; continue; }
        total=$(sed -n 's/^summary: //p' "$profil" | head -1)
        printf '%-14s %-5s %10d instructions per action\n' "$nom" "${lot#*:}" $((total / n))
    done
done
echo "profiles: $dossier"
