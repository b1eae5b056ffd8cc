#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a virtual X display of its own:
#   xvfb.sh COMMAND [ARGS...]
# in place of `xvfb-run -a`, which takes the first display number without a
# lock file and only then starts the server: two tests started together by
# `ctest -j` take the same number, and one of them fails. Xvfb -displayfd
# takes a free number itself, at once, and tells it when it is ready.
set -u
dossier=$(mktemp -d) || exit 1
xvfb=
fin() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$dossier"
}
trap fin EXIT
trap 'exit 143' TERM INT

# No -auth: the server takes local clients only (-nolisten tcp), and no
# cookie of the caller's XAUTHORITY can stand in the way. -noreset: by
# default the server resets when its last client leaves, and a program
# that connects during the reset is refused (a test that starts one
# program after another had one in a few runs fail to find its display).
unset XAUTHORITY
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$dossier/numero" 2>"$dossier/xvfb.log" &
xvfb=$!
for _ in $(seq 600); do
    [ -s "$dossier/numero" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
done
numero=$(head -n 1 "$dossier/numero" 2>/dev/null)
if [ -z "$numero" ]; then
    echo "xvfb.sh: Xvfb did not start" >&2
    cat "$dossier/xvfb.log" >&2
    exit 1
fi
export DISPLAY=:$numero
"$@"
exit $?
