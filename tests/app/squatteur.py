#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Another program that owns the name org.zelmot.Zelmot on the session bus.

    squatteur.py muet     never answers a call
    squatteur.py erreur   answers every call with an error (no such object)

Prints "pret" once it owns the name, then runs until killed.
"""
import sys
import time

import dbus
import dbus.mainloop.glib
from gi.repository import GLib

if sys.argv[1] == "erreur":
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
if bus.request_name("org.zelmot.Zelmot", dbus.bus.NAME_FLAG_DO_NOT_QUEUE) != dbus.bus.REQUEST_NAME_REPLY_PRIMARY_OWNER:
    sys.exit(1)
print("pret", flush=True)
if sys.argv[1] == "erreur":
    # libdbus answers a call that nothing handles with UnknownMethod.
    GLib.MainLoop().run()
else:
    while True:  # no main loop: nothing is read, nothing answered
        time.sleep(3600)
