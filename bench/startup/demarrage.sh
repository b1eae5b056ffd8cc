#!/usr/bin/env bash
# Start-up benchmark: the program against a bare Qt window with as many
# controls, from exec to the first frame, and peak memory, on a virtual X
# display.
#   bench/startup/demarrage.sh [BUILD-DIR] [RUNS]
# Builds what it needs in the build directory (default: build). Besides the
# program, it times the main window alone (fenetre-seule), which tells the
# window's share from that of the program around it.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
tours=${2:-41}
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (Debian package xvfb)"; exit 2; }
cmake --build "$build" --target zelmot fenetre-seule fenetre-nue chrono-demarrage -j"$(nproc)" >/dev/null
exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
    "$build/bench/startup/chrono-demarrage" -n "$tours" \
    "$build/app/zelmot" "$build/bench/startup/fenetre-seule" "$build/bench/startup/fenetre-nue"
