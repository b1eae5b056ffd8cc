#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The program under Wayland, on a headless weston of its own and a session
# bus (run under dbus-run-session): its window appears, and a second start
# hands its xdg-activation token to the running instance, which passes it to
# the compositor when the compositor offers xdg-activation.
#   wayland.sh ZELMOT
set -u
zelmot=$1
command -v weston >/dev/null || { echo "SKIP: weston missing"; exit 77; }
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    { echo "SKIP: Qt's Wayland platform missing (qt6-wayland)"; exit 77; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
unset DISPLAY
pids=()
fin() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap fin EXIT

weston --backend=headless-backend.so --socket=wayland-zelmot --idle-time=0 --no-config \
    >"$runtime/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$runtime/wayland-zelmot" ] && break; sleep 0.1; done
[ -S "$runtime/wayland-zelmot" ] || { echo "FAIL: weston did not start"; cat "$runtime/weston.log"; exit 1; }

export WAYLAND_DISPLAY=wayland-zelmot QT_QPA_PLATFORM=wayland QT_LOGGING_RULES=zelmot.instance.info=true
unset XDG_ACTIVATION_TOKEN DESKTOP_STARTUP_ID
WAYLAND_DEBUG=client "$zelmot" 2>"$runtime/premiere.log" &
pids+=($!)

# Poll a file for a pattern (10 s at most).
attend() {
    for _ in $(seq 100); do grep -qE "$2" "$1" && return 0; sleep 0.1; done
    return 1
}
status=0
attend "$runtime/premiere.log" 'xdg_toplevel@[0-9]+\.set_title\("Zelmot par ' &&
    attend "$runtime/premiere.log" 'xdg_surface@[0-9]+\.configure\(' &&
    attend "$runtime/premiere.log" 'wl_surface@[0-9]+\.attach\(wl_buffer' ||
    { echo "FAIL: no toplevel window titled 'Zelmot par ...' configured and drawn"; status=1; }
attend "$runtime/premiere.log" 'primary instance on the session bus' ||
    { echo "FAIL: the first start is not the instance"; status=1; }

XDG_ACTIVATION_TOKEN=jeton-wayland "$zelmot" >"$runtime/seconde.log" 2>&1
rc=$?
[ "$rc" = 0 ] || { echo "FAIL: second start ended with $rc"; cat "$runtime/seconde.log"; status=1; }
attend "$runtime/premiere.log" 'activation requested, token jeton-wayland' ||
    { echo "FAIL: the token did not reach the running instance"; status=1; }

if grep -q '"xdg_activation_v1"' "$runtime/premiere.log"; then
    attend "$runtime/premiere.log" 'xdg_activation_v1@[0-9]+\.activate\("jeton-wayland"' ||
        { echo "FAIL: the token was not handed to the compositor"; status=1; }
else
    echo "note: this weston offers no xdg_activation_v1; the token stops at Qt"
fi
[ "$status" = 0 ] && echo "window shown under Wayland; the second start's token reached the instance"
exit $status
