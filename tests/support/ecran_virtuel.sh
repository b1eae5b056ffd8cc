# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that run the real program in a window:
#   source ecran_virtuel.sh
#   ecran_virtuel "TOOL..." "$@"
# Outside a virtual X display, checks the tools (exit 77, skipped, when one
# is missing) and runs the calling script again with the same arguments on
# a display of its own (xvfb.sh). Inside, sets Qt's X11 platform without a
# desktop theme and a private runtime folder ($runtime); at exit, the
# processes listed in `pids` are ended and the folder removed.
ecran_virtuel() {
    local outils=$1 outil
    shift
    if [ "${ZELMOT_DANS_XVFB:-}" != 1 ]; then
        for outil in Xvfb $outils; do
            command -v "$outil" >/dev/null || { echo "SKIP: $outil missing"; exit 77; }
        done
        export ZELMOT_DANS_XVFB=1
        exec bash "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh" bash "$0" "$@"
    fi
    export QT_QPA_PLATFORM=xcb
    unset QT_QPA_PLATFORMTHEME
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    export XDG_RUNTIME_DIR=$runtime
    pids=()
    trap fin_ecran_virtuel EXIT
}

fin_ecran_virtuel() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null; done
    rm -rf "$runtime"
}
