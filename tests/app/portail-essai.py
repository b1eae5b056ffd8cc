#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A stand-in for the desktop's settings portal, on the session bus.

    portail-essai.py SCHEME [DELAY-MS]

Answers Read("org.freedesktop.appearance", "color-scheme") with SCHEME, an
unsigned number wrapped in two variants as the portal's Read does, after
DELAY-MS milliseconds; with SCHEME "absent" it answers the portal's NotFound
error. Its test interface org.zelmot.Essai has Emet(namespace, key, value),
which stores the value and sends SettingChanged as the portal does.
"""
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

SERVICE = "org.freedesktop.portal.Desktop"
CHEMIN = "/org/freedesktop/portal/desktop"
REGLAGES = "org.freedesktop.portal.Settings"


class Introuvable(dbus.DBusException):
    _dbus_error_name = "org.freedesktop.portal.Error.NotFound"


class Portail(dbus.service.Object):
    def __init__(self, bus, valeurs, delai):
        super().__init__(bus, CHEMIN)
        self.valeurs = valeurs
        self.delai = delai

    @dbus.service.method(REGLAGES, in_signature="ss", out_signature="v",
                         async_callbacks=("repond", "echoue"))
    def Read(self, espace, cle, repond, echoue):
        def plus_tard():
            if (espace, cle) in self.valeurs:
                repond(dbus.UInt32(self.valeurs[(espace, cle)], variant_level=1))
            else:
                echoue(Introuvable("no such setting"))
            return False
        GLib.timeout_add(self.delai, plus_tard)

    @dbus.service.signal(REGLAGES, signature="ssv")
    def SettingChanged(self, espace, cle, valeur):
        pass

    @dbus.service.method("org.zelmot.Essai", in_signature="ssu")
    def Emet(self, espace, cle, valeur):
        self.valeurs[(str(espace), str(cle))] = int(valeur)
        self.SettingChanged(espace, cle, dbus.UInt32(valeur))


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    valeurs = {}
    if sys.argv[1] != "absent":
        valeurs[("org.freedesktop.appearance", "color-scheme")] = int(sys.argv[1])
    delai = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    portail = Portail(bus, valeurs, delai)
    nom = dbus.service.BusName(SERVICE, bus, do_not_queue=True)
    print("pret", flush=True)
    GLib.MainLoop().run()
    del portail, nom


if __name__ == "__main__":
    main()
