#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line and the hand-over against their floors: instructions
# from exec to exit (callgrind, one run each: the count does not move with
# the load) and CPU time (cpu.py, the programs run in turn, run by run).
#   bench/startup/plancher.sh [BUILD-DIR] [RUNS]
# A command against /bin/true (target 1.5 times its instructions); a second
# start handing over to a running window against appel-dbus, a C program
# making the same call with libdbus (target 1.1 times, instructions and CPU).
set -euo pipefail
cd "$(dirname "$0")/../.."
ici=$(realpath "$(dirname "$0")")

# instructions PROGRAM ARGUMENTS...: prints the count from exec to exit.
instructions() {
    local profil
    profil=$(mktemp /tmp/plancher-XXXXXX)
    valgrind --tool=callgrind --callgrind-out-file="$profil" "$@" >/dev/null 2>&1 || true
    printf '  %-50s %9s instructions\n' "$(basename "$1") ${*:2}" "$(sed -n 's/^summary: //p' "$profil")"
    rm -f "$profil"
}

# Inside the session bus and display, a window running.
if [ "${1:-}" = --relais ]; then
    zelmot=$2 appel=$3 tours=$4
    QT_QPA_PLATFORM=xcb "$zelmot" &
    premier=$!
    for _ in $(seq 100); do
        "$appel" 2>/dev/null && break
        sleep 0.1
    done
    instructions "$appel"
    instructions "$zelmot"
    python3 "$ici/cpu.py" "$tours" "$appel" "$zelmot"
    kill $premier
    exit 0
fi

build=${1:-build}
tours=${2:-200}
for outil in valgrind xvfb-run dbus-run-session; do
    command -v $outil >/dev/null || { echo "$outil is needed (bash scripts/deps.sh bench)"; exit 2; }
done
[ ! -f "$build/CMakeCache.txt" ] || cmake --build "$build" --target zelmot appel-dbus -j2 >/dev/null
zelmot=$(realpath "$build/app/zelmot")
appel=$(realpath "$build/bench/startup/appel-dbus")

echo "== command line, no display, no session bus"
(
    unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
    instructions /bin/true
    for commande in "--code 2,2k" "--valeur jaune violet rouge or" "--marquage 103"; do
        # shellcheck disable=SC2086 # the words of the command
        instructions "$zelmot" $commande
    done
    python3 "$ici/cpu.py" "$tours" /bin/true "$zelmot --code 2,2k" "$zelmot --valeur jaune violet rouge or" \
        "$zelmot --marquage 103"
)
echo "== second start handing over to a running window, against the C libdbus client"
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" dbus-run-session -- \
    "$ici/plancher.sh" --relais "$zelmot" "$appel" "$tours" 2> >(grep -v '^dbus-daemon' >&2)
