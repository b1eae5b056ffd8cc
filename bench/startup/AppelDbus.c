// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of a start that hands over: a C program making the same
// Activate call on the session bus with libdbus, and nothing else. The
// benchmark (plancher.sh) counts it beside zelmot's second start.
#include <dbus/dbus.h>
#include <stdio.h>

int main(void) {
    DBusError erreur;
    dbus_error_init(&erreur);
    DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &erreur);
    if (!bus) {
        fprintf(stderr, "appel-dbus: %s\n", erreur.message);
        return 1;
    }
    dbus_connection_set_exit_on_disconnect(bus, FALSE);
    DBusMessage* appel = dbus_message_new_method_call("org.zelmot.Zelmot", "/org/zelmot/Zelmot",
                                                      "org.freedesktop.Application", "Activate");
    DBusMessageIter args, dict;
    dbus_message_iter_init_append(appel, &args);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &dict);
    dbus_message_iter_close_container(&args, &dict);
    dbus_message_set_auto_start(appel, FALSE);
    DBusMessage* reponse = dbus_connection_send_with_reply_and_block(bus, appel, 1500, &erreur);
    const int statut = reponse ? 0 : 1;
    if (!reponse) fprintf(stderr, "appel-dbus: %s\n", erreur.message);
    dbus_connection_close(bus);
    return statut;
}
