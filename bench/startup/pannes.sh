#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts against a desktop that lets the program down (a bus that does not
# answer, a stopped instance, another owner of the name, no display, closed
# stdio, a huge message to the instance, a burst of starts): time until the
# user has a window or the start has ended.
#   bench/startup/pannes.sh [ZELMOT] [RUNS]
# ZELMOT: the start program (default build/app/zelmot), RUNS: 5 by default.
# Runs on a virtual X display and a private session bus of its own.
set -euo pipefail
cd "$(dirname "$0")/../.."
zelmot=${1:-build/app/zelmot}
tours=${2:-5}
for outil in xvfb-run dbus-run-session; do
    command -v $outil >/dev/null || { echo "$outil is needed (bash scripts/deps.sh bench)"; exit 2; }
done
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" dbus-run-session -- \
    /usr/bin/python3 bench/startup/pannes.py "$zelmot" "$tours" 2> >(grep -v '^dbus-daemon' >&2)
