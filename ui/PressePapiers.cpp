// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PressePapiers.h"

#include <QGuiApplication>

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "Xcb.h"

namespace zelmot::ui {

namespace {

using Horloge = std::chrono::steady_clock;

using xcb::Atome;
using xcb::Reponse;

// The next event that `voulu` takes, or nothing when `fin` comes first.
template <typename Voulu>
Reponse<xcb_generic_event_t> Attend(xcb_connection_t* c, Horloge::time_point fin, Voulu voulu) {
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            Reponse<xcb_generic_event_t> evenement(e, &std::free);
            if (voulu(e)) return evenement;
        }
        const auto reste =
            std::chrono::duration_cast<std::chrono::milliseconds>(fin - Horloge::now()).count();
        if (reste <= 0 || xcb_connection_has_error(c)) return {nullptr, &std::free};
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&p, 1, static_cast<int>(reste));
    }
}

// The property `ou` of `fenetre`, deleted as it is read (which asks an
// INCR owner for the next piece): at most `octets` bytes of it.
Reponse<xcb_get_property_reply_t> Prend(xcb_connection_t* c, xcb_window_t fenetre, xcb_atom_t ou,
                                        qsizetype octets) {
    const auto mots = static_cast<uint32_t>((octets + 3) / 4);
    return {xcb_get_property_reply(c, xcb_get_property(c, 1, fenetre, ou, XCB_GET_PROPERTY_TYPE_ANY, 0, mots),
                                   nullptr),
            &std::free};
}

// The pieces of an INCR transfer, each put by the owner in `ou` and
// deleted to ask for the next, up to an empty one; the first `octets`
// bytes are enough.
std::optional<QByteArray> Morceaux(xcb_connection_t* c, xcb_window_t fenetre, xcb_atom_t ou, qsizetype octets,
                                   Horloge::time_point fin) {
    QByteArray texte;
    for (;;) {
        const auto nouveau = Attend(c, fin, [&](xcb_generic_event_t* e) {
            const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
            return (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && p->window == fenetre &&
                   p->atom == ou && p->state == XCB_PROPERTY_NEW_VALUE;
        });
        if (!nouveau) return std::nullopt;
        const auto morceau = Prend(c, fenetre, ou, octets - texte.size());
        if (!morceau || morceau->format != 8) return std::nullopt;
        const int n = xcb_get_property_value_length(morceau.get());
        texte.append(static_cast<const char*>(xcb_get_property_value(morceau.get())), n);
        if (n == 0 || texte.size() >= octets) return texte;
    }
}

// Asks the owner of `selection` for its text as UTF-8, else as Latin-1:
// its first `octets` bytes.
std::optional<QString> DemandeX11(const char* selection, int delaiMs, qsizetype octets) {
    const auto fin = Horloge::now() + std::chrono::milliseconds(delaiMs);
    int numero = 0;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connexion(
        xcb_connect(nullptr, &numero), &xcb_disconnect);
    xcb_connection_t* c = connexion.get();
    if (xcb_connection_has_error(c)) return std::nullopt;
    xcb_screen_iterator_t ecran = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < numero && ecran.rem; ++i)
        xcb_screen_next(&ecran);
    const xcb_window_t fenetre = xcb_generate_id(c);
    const uint32_t ecoute = XCB_EVENT_MASK_PROPERTY_CHANGE;  // for INCR's pieces
    xcb_create_window(c, XCB_COPY_FROM_PARENT, fenetre, ecran.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &ecoute);
    const xcb_atom_t quoi = Atome(c, selection);
    const xcb_atom_t ou = Atome(c, "ZELMOT_PRESSE_PAPIERS");
    const xcb_atom_t utf8 = Atome(c, "UTF8_STRING");
    const xcb_atom_t incr = Atome(c, "INCR");
    for (const xcb_atom_t cible : {utf8, xcb_atom_t{XCB_ATOM_STRING}}) {
        xcb_convert_selection(c, fenetre, quoi, cible, ou, XCB_CURRENT_TIME);
        xcb_flush(c);
        const auto notification = Attend(c, fin, [fenetre](xcb_generic_event_t* e) {
            return (e->response_type & 0x7f) == XCB_SELECTION_NOTIFY &&
                   reinterpret_cast<xcb_selection_notify_event_t*>(e)->requestor == fenetre;
        });
        if (!notification) return std::nullopt;
        if (reinterpret_cast<xcb_selection_notify_event_t*>(notification.get())->property == XCB_NONE)
            continue;  // refused: the next form, or nothing
        const auto valeur = Prend(c, fenetre, ou, octets);
        if (!valeur) return QString();
        std::optional<QByteArray> texte;
        if (valeur->type == incr) {
            xcb_flush(c);  // the deletion starts the transfer
            texte = Morceaux(c, fenetre, ou, octets, fin);
        } else if (valeur->format == 8) {
            texte = QByteArray(static_cast<const char*>(xcb_get_property_value(valeur.get())),
                               xcb_get_property_value_length(valeur.get()));
        } else {
            return QString();
        }
        if (!texte) return std::nullopt;
        return cible == utf8 ? QString::fromUtf8(*texte) : QString::fromLatin1(*texte);
    }
    return QString();
}

// The text of the selection `mode`, its first `octets` bytes.
std::optional<QString> Lit(QClipboard::Mode mode, qsizetype octets) {
    QClipboard* presse = QGuiApplication::clipboard();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;  // none offscreen
    if (!c) return presse->text(mode);
    // The owner, asked of the X server: QClipboard::ownsClipboard() still
    // says yes when the server refused Qt the clipboard (Qt asked with the
    // time of its last event, older than the other owner's).
    const char* nom = mode == QClipboard::Selection ? "PRIMARY" : "CLIPBOARD";
    const Reponse<xcb_get_selection_owner_reply_t> proprietaire(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, Atome(c, nom)), nullptr), &std::free);
    if (!proprietaire || proprietaire->owner == XCB_NONE) return QString();
    // A window of Qt's own connection: QClipboard answers from memory.
    const xcb_setup_t* installation = xcb_get_setup(c);
    if ((proprietaire->owner & ~installation->resource_id_mask) == installation->resource_id_base)
        return presse->text(mode);
    return DemandeX11(nom, DelaiPressePapiers, octets);
}

}  // namespace

std::optional<QString> TextePressePapiers(QClipboard::Mode mode) {
    return Lit(mode, TaillePressePapiers);
}

bool PressePapiersNonVide(QClipboard::Mode mode) {
    const auto debut = Lit(mode, 4);
    return debut && !debut->isEmpty();
}

}  // namespace zelmot::ui
