#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one test script against the real program, on a virtual X display of
# its own and a private session bus that carries the accessibility bus.
#   lance_bus.sh ZELMOT SCRIPT.py [TEST...]   (TEST: unittest's names, as Classe.test_nom)
# A missing tool or a bus that does not start is a failure, never a skip.
set -u
zelmot=$(realpath "$1") script=$2
shift 2
python=/usr/bin/python3  # Debian's, which has the GObject bindings of AT-SPI

echec() { echo "FAIL: $*"; exit 1; }
for outil in Xvfb dbus-run-session dbus-send xdotool xclip "$python" /usr/libexec/at-spi-bus-launcher; do
    command -v "$outil" >/dev/null || echec "$outil missing (scripts/deps.sh installs it)"
done
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
    || echec "no AT-SPI bindings for $python (gir1.2-atspi-2.0, python3-gi)"

# A display of our own: Xvfb picks a free number and writes it.
prive=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$prive"' EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$prive/affichage" 2>"$prive/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$prive/affichage" ] && break; sleep 0.05; done
[ -s "$prive/affichage" ] || { cat "$prive/xvfb.log"; echec "Xvfb did not start"; }
export DISPLAY=:$(head -n1 "$prive/affichage")
unset XAUTHORITY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export PYTHONDONTWRITEBYTECODE=1  # nothing written into the source tree

# dbus-run-session ends the bus with the script; the accessibility bus is
# started on demand by the session bus, as on a desktop.
dbus-run-session -- bash -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null || { echo "FAIL: the accessibility bus did not start"; exit 1; }
    cd "$(dirname "$2")" && exec "$0" -W ignore::DeprecationWarning "$2" "$1" "${@:3}"' \
    "$python" "$zelmot" "$(realpath "$script")" "$@" 2> >(grep -v -e "Failed to set fd limit" -e "Activating service" -e "Successfully activated" -e "X connection to" >&2)
