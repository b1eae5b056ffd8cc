#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real program on a virtual X display, checks that its main window
# is mapped with the right title and client size, centred on the screen, and
# saves a screenshot of it.
#   fenetre_reelle.sh ZELMOT CAPTURE-ECRAN SORTIE.png
set -u
zelmot=$1 capture=$2 sortie=$3

source "$(dirname "$0")/../support/ecran_virtuel.sh"
ecran_virtuel "xwininfo" "$@"

"$zelmot" &
pid=$!
pids+=($pid)

# Wait for the mapped window (10 s at most).
id=
for _ in $(seq 100); do
    id=$(xwininfo -root -tree 2>/dev/null | awk '/"Zelmot par / {print $1; exit}')
    if [ -n "$id" ] && xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then break; fi
    id=
    sleep 0.1
done
if [ -z "$id" ]; then
    echo "FAIL: no mapped window titled 'Zelmot par ...'"
    xwininfo -root -tree | head -n 30
    exit 1
fi

info=$(xwininfo -id "$id")
champ() { awk -F: -v c="$1" '$1 ~ c {gsub(/ /, "", $2); print $2; exit}' <<<"$info"; }
x=$(champ 'Absolute upper-left X') y=$(champ 'Absolute upper-left Y')
l=$(champ '^ *Width') h=$(champ '^ *Height')
echo "window $id: ${l}x${h} at $x,$y"
status=0
if [ "$l" != 251 ] || [ "$h" != 278 ]; then
    echo "FAIL: client area ${l}x${h}, expected 251x278"
    status=1
fi
# No window manager here: the window is its own outer frame.
if [ "$x" != $(((1024 - 251) / 2)) ] || [ "$y" != $(((768 - 278) / 2)) ]; then
    echo "FAIL: window at $x,$y, expected centred on the 1024x768 screen"
    status=1
fi

sleep 0.5  # let the first frame reach the screen
if ! "$capture" "$sortie" "$x" "$y" "$l" "$h"; then
    echo "FAIL: no screenshot"
    exit 1
fi
echo "screenshot: $sortie"
if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program ended by itself"
    status=1
fi
exit $status
