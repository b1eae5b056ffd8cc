#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line's cost, fork to exit, beside /bin/true and beside the
# start that hands over to a running window (hyperfine, no shell between).
#   bench/startup/ligne.sh [BUILD-DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
tours=${2:-200}
for outil in hyperfine xvfb-run dbus-run-session gdbus; do
    command -v $outil >/dev/null || { echo "$outil is needed (bash scripts/deps.sh bench)"; exit 2; }
done
[ ! -f "$build/CMakeCache.txt" ] || cmake --build "$build" --target zelmot -j2 >/dev/null
zelmot=$(realpath "$build/app/zelmot")

echo "== command line, no display, no session bus"
env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS hyperfine -N -w 20 -r "$tours" \
    /bin/true \
    "$zelmot --version" \
    "$zelmot --code 2,2k" \
    "$zelmot --marquage 103" \
    "$zelmot --valeur marron-noir-noir-rouge-marron"

echo "== start handing over to a running window (session bus, virtual display)"
export ZELMOT_TOURS=$tours ZELMOT_EXE=$zelmot
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" dbus-run-session -- bash -c '
    set -eu
    QT_QPA_PLATFORM=xcb "$ZELMOT_EXE" & premier=$!
    for _ in $(seq 100); do
        gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
            --method org.freedesktop.DBus.NameHasOwner org.zelmot.Zelmot 2>/dev/null | grep -q true && break
        sleep 0.1
    done
    hyperfine -N -w 5 -r "$ZELMOT_TOURS" /bin/true "$ZELMOT_EXE" "$ZELMOT_EXE --code 2,2k"
    kill $premier' 2> >(grep -v '^dbus-daemon' >&2)
