#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Instructions executed from exec to the first frame on screen, counted by
# callgrind: unlike wall time, the count hardly moves on a busy machine.
#   bench/startup/instructions.sh [BUILD-DIR]
# Counts Zelmot and the bare Qt window without a session bus, with one, and
# with one under a GNOME session (Qt's GTK theme, when installed). The first
# frame is the first QBackingStore::flush; callgrind dumps its counters just
# before it. The profiles stay in $CHRONO_DOSSIER (default: a new temporary
# folder) for callgrind_annotate.
set -euo pipefail
cd "$(dirname "$0")/../.."

# compte NAME PROGRAM: one run, prints the count to the first frame.
compte() {
    local nom=$1 programme=$2 runtime
    runtime=$(mktemp -d)
    rm -f "$dossier/$nom".*
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime \
        valgrind --tool=callgrind --callgrind-out-file="$dossier/$nom.%p" \
        --dump-before='QBackingStore::flush*' "$programme" >/dev/null 2>"$dossier/$nom.log" &
    local pid=$! i
    for i in $(seq 1 600); do
        sleep 0.1
        compgen -G "$dossier/$nom.*.1" >/dev/null && break
    done
    sleep 0.2
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -rf "$runtime"
    local profil
    profil=$(compgen -G "$dossier/$nom.*.1" | head -1 || true)
    if [ -z "$profil" ]; then echo "$nom: no frame seen"; return; fi
    printf '%-24s %12s instructions to the first frame\n' "$nom" \
        "$(sed -n 's/^summary: //p' "$profil" | head -1)"
}

# Inside the display and bus of one setting: each program once.
if [ "${1:-}" = --serie ]; then
    dossier=$2 build=$3
    # The first Qt start on a fresh bus has services activated for it
    # (accessibility): a run not counted.
    compte "$4-chauffe" "$build/bench/startup/fenetre-nue" >/dev/null
    compte "$4-zelmot" "$build/app/zelmot"
    compte "$4-nue" "$build/bench/startup/fenetre-nue"
    exit 0
fi

build=${1:-build}
for outil in valgrind xvfb-run dbus-run-session; do
    command -v $outil >/dev/null || { echo "$outil is needed (bash scripts/deps.sh bench)"; exit 2; }
done
# A build tree is brought up to date; a folder of copied programs is taken as it is.
[ ! -f "$build/CMakeCache.txt" ] || cmake --build "$build" --target zelmot fenetre-nue -j2 >/dev/null
dossier=${CHRONO_DOSSIER:-$(mktemp -d /tmp/instructions-XXXXXX)}
mkdir -p "$dossier"
ici=$(realpath "$0")
xvfb() { xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$@"; }
xvfb env -u DBUS_SESSION_BUS_ADDRESS "$ici" --serie "$dossier" "$build" sans-bus
xvfb dbus-run-session -- "$ici" --serie "$dossier" "$build" bus 2>>"$dossier/bus.log"
xvfb dbus-run-session -- env XDG_CURRENT_DESKTOP=GNOME "$ici" --serie "$dossier" "$build" gnome 2>>"$dossier/bus.log"
echo "profiles: $dossier"
