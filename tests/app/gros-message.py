#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Sends the running instance one huge message on the session bus, as any
program of the same user may, and ends once it is on its way. Nothing else
is sent to the instance: a later message could make it read again.

    gros-message.py signature MIO  an Activate carrying a string of MIO MiB
                                   (not the signature Activate takes)
    gros-message.py jeton MIO      an Activate whose activation token is a
                                   string of MIO MiB
"""
import sys

import dbus
import dbus.lowlevel

mode, mio = sys.argv[1], int(sys.argv[2])
texte = "x" * (mio << 20)
bus = dbus.SessionBus()
message = dbus.lowlevel.MethodCallMessage("org.zelmot.Zelmot", "/org/zelmot/Zelmot",
                                          "org.freedesktop.Application", "Activate")
message.set_auto_start(False)
message.set_no_reply(True)
if mode == "signature":
    message.append(texte, signature="s")
else:
    message.append({"activation-token": texte}, signature="a{sv}")
bus.send_message(message)
bus.flush()
