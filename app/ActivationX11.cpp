// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ActivationX11.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>

#include "Xcb.h"

namespace zelmot::app {

namespace {

using xcb::Atome;

xcb_client_message_event_t Message(xcb_window_t fenetre, xcb_atom_t type, uint8_t format) {
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = format;
    m.window = fenetre;
    m.type = type;
    return m;
}

void Envoie(xcb_connection_t* c, xcb_window_t racine, uint32_t masque, const xcb_client_message_event_t& m) {
    xcb_send_event(c, 0, racine, masque, reinterpret_cast<const char*>(&m));
}

// Startup notification's "remove" message for the id: quoted, sent to the
// root window in 20-byte pieces up to and with its terminating zero.
void FinLancement(xcb_connection_t* c, xcb_window_t racine, xcb_window_t fenetre, const QByteArray& id) {
    QByteArray cite = id;
    cite.replace('\\', "\\\\").replace('"', "\\\"");
    const QByteArray texte = "remove: ID=\"" + cite + "\"" + '\0';
    const xcb_atom_t debut = Atome(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t suite = Atome(c, "_NET_STARTUP_INFO");
    for (qsizetype i = 0; i < texte.size(); i += 20) {
        xcb_client_message_event_t m = Message(fenetre, i == 0 ? debut : suite, 8);
        std::memcpy(m.data.data8, texte.constData() + i,
                    static_cast<size_t>(std::min<qsizetype>(20, texte.size() - i)));
        Envoie(c, racine, XCB_EVENT_MASK_PROPERTY_CHANGE, m);
    }
}

}  // namespace

unsigned InstantDeLaDemande(const QString& idDemarrage) {
    const qsizetype i = idDemarrage.lastIndexOf(QLatin1String("_TIME"));
    bool ok = false;
    const unsigned t = i < 0 ? 0 : idDemarrage.mid(i + 5).toUInt(&ok);
    return ok ? t : 0;
}

void ActiveSousX11(QWidget* fenetre, const QString& idDemarrage) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || idDemarrage.isEmpty()) return;
    xcb_connection_t* c = x11->connection();
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto w = static_cast<xcb_window_t>(fenetre->winId());
    if (const unsigned instant = InstantDeLaDemande(idDemarrage)) {
        xcb_client_message_event_t m = Message(w, Atome(c, "_NET_ACTIVE_WINDOW"), 32);
        m.data.data32[0] = 1;  // asked by an application
        m.data.data32[1] = instant;
        Envoie(c, racine, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, m);
    }
    FinLancement(c, racine, w, idDemarrage.toUtf8());
    xcb_flush(c);
}

}  // namespace zelmot::app
