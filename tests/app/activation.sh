#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Under dbus-run-session with the installed tree's service folder: calls
# Activate as a launcher does, which makes the bus start the program, then
# ends that program.
set -u
rc=1
if gdbus call --session --timeout 30 --dest org.zelmot.Zelmot --object-path /org/zelmot/Zelmot \
        --method org.freedesktop.Application.Activate "{'activation-token': <'lanceur'>}"; then
    rc=0
fi
pid=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID org.zelmot.Zelmot |
      sed -nE 's/.*uint32 ([0-9]+).*/\1/p')
if [ -n "$pid" ]; then
    echo "started by the bus: process $pid"
    kill "$pid"
else
    echo "no process owns org.zelmot.Zelmot"
    rc=1
fi
exit $rc
