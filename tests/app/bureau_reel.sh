#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program on a virtual X display under a real window manager
# (Openbox), driven by synthetic keys (xdotool):
#   bureau_reel.sh cadre ZELMOT ENTREE.desktop
#       both windows' outer frames are centred on the screen, the main
#       window comes back in place after the About dialog, and its class is
#       the StartupWMClass of the desktop entry;
#   bureau_reel.sh presse-papiers ZELMOT GARDIEN
#       the summary copied from the menu outlives the program: at its exit
#       the clipboard manager stand-in GARDIEN receives it.
set -u
mode=$1 zelmot=$2 autre=$3

source "$(dirname "$0")/../support/ecran_virtuel.sh"
ecran_virtuel "openbox xdotool xprop xwininfo" "$@"
echec() { echo "FAIL: $*"; exit 1; }

# The window manager, once it has taken the screen.
openbox --sm-disable --config-file /dev/null >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

# Waits for a viewable window whose title starts with $1; prints its id.
fenetre() {
    local id
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --name "^$1" 2>/dev/null); do
            echo "$id"
            return 0
        done
        sleep 0.1
    done
    return 1
}

# Checks that the outer frame of window $1 is centred on the 1024x768 screen.
centree() {
    local info x y l h cadre g d t b
    info=$(xwininfo -id "$1")
    champ() { awk -F: -v c="$1" '$1 ~ c {gsub(/ /, "", $2); print $2; exit}' <<<"$info"; }
    x=$(champ 'Absolute upper-left X') y=$(champ 'Absolute upper-left Y')
    l=$(champ '^ *Width') h=$(champ '^ *Height')
    cadre=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
    [ -n "$cadre" ] || echec "$2: the window manager announced no frame"
    IFS=, read -r g d t b <<<"$cadre"
    local ex=$((x - g)) ey=$((y - t)) el=$((l + g + d)) eh=$((h + t + b))
    echo "$2: frame ${el}x${eh} at $ex,$ey"
    [ "$ex" = $(((1024 - el) / 2)) ] && [ "$ey" = $(((768 - eh) / 2)) ] ||
        echec "$2: frame at $ex,$ey, expected $(((1024 - el) / 2)),$(((768 - eh) / 2))"
}

case $mode in
cadre)
    "$zelmot" &
    pids+=($!)
    id=$(fenetre "Zelmot par ") || echec "no main window"
    centree "$id" "main window"
    classe=$(xprop -id "$id" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
    attendu=$(sed -n 's/^StartupWMClass=//p' "$autre")
    echo "window class: $classe, desktop entry: $attendu"
    [ -n "$attendu" ] && [ "$classe" = "$attendu" ] || echec "window class '$classe' is not StartupWMClass '$attendu'"

    xdotool windowactivate --sync "$id" key alt+a
    apropos=$(fenetre "A Propos de Zelmot") || echec "no About dialog after Alt+A"
    centree "$apropos" "About dialog"
    # The main window comes back where it was, frame and all.
    xdotool windowactivate --sync "$apropos" key Escape
    id=$(fenetre "Zelmot par ") || echec "no main window after the About dialog"
    centree "$id" "main window again"
    ;;
presse-papiers)
    attendu="Résistance : 1 Ohm | Tolérance : 10 % (Résistance comprise entre 0,9 Ohm et 1,1 Ohm)"
    recu=$runtime/recu.txt
    coproc GARDIEN { "$autre" "$recu"; }
    pids+=($GARDIEN_PID)
    read -r -t 10 pret <&"${GARDIEN[0]}" && [ "$pret" = pret ] || echec "the stand-in took no CLIPBOARD_MANAGER"

    "$zelmot" 2>"$runtime/zelmot.err" &
    z=$!
    pids+=($z)
    id=$(fenetre "Zelmot par ") || echec "no main window"
    # Options menu, once it is up its first command (copy), then Quit.
    visibles() { xdotool search --onlyvisible --classname '^zelmot$' 2>/dev/null | wc -l; }
    xdotool windowactivate --sync "$id" key alt+o
    for _ in $(seq 100); do [ "$(visibles)" -ge 2 ] && break; sleep 0.1; done
    [ "$(visibles)" -ge 2 ] || echec "no menu after Alt+O"
    xdotool key c
    for _ in $(seq 100); do [ "$(visibles)" -eq 1 ] && break; sleep 0.1; done
    xdotool windowactivate --sync "$id" key alt+q
    for _ in $(seq 100); do kill -0 "$z" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$z" 2>/dev/null && echec "the program did not end on Alt+Q"
    cat "$runtime/zelmot.err"
    # Qt's note when the manager's answer never came (it waits 5 s for it).
    grep -q 'clipboard manager' "$runtime/zelmot.err" && echec "the hand-over was not completed"
    [ -f "$recu" ] && [ "$(cat "$recu")" = "$attendu" ] || echec "the stand-in holds '$(cat "$recu" 2>/dev/null)'"
    echo "after the exit the clipboard manager holds: $(cat "$recu")"
    ;;
*)
    echec "unknown mode $mode"
    ;;
esac
echo PASS
