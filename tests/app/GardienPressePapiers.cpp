// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A clipboard manager cut down to what a program's exit needs: it owns the
// CLIPBOARD_MANAGER selection and, asked to SAVE_TARGETS, fetches the
// clipboard as UTF8_STRING into a file, then answers the program.
//   gardien-presse-papiers FICHIER
// Prints "pret" once it owns the selection, then keeps it, as a real manager
// does, for 30 s (or until killed); exits 0 if it saved a text, else 1.
#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

#include "Xcb.h"

namespace {

using zelmot::xcb::Atome;
using zelmot::xcb::Reponse;

// Tells `demande`'s requestor that its request is done (`fait`) or refused.
void Repond(xcb_connection_t* c, const xcb_selection_request_event_t& demande, bool fait, xcb_atom_t vide) {
    xcb_selection_notify_event_t reponse{};
    reponse.response_type = XCB_SELECTION_NOTIFY;
    reponse.time = demande.time;
    reponse.requestor = demande.requestor;
    reponse.selection = demande.selection;
    reponse.target = demande.target;
    reponse.property = fait ? demande.property : xcb_atom_t{XCB_ATOM_NONE};
    if (fait)  // the result of SAVE_TARGETS is an empty property of type NULL
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, demande.requestor, demande.property, vide, 32, 0,
                            nullptr);
    xcb_send_event(c, 0, demande.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&reponse));
    xcb_flush(c);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FICHIER\n", argv[0]);
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 1;
    const xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t moi = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, moi, ecran->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      ecran->root_visual, 0, nullptr);
    const xcb_atom_t gestionnaire = Atome(c, "CLIPBOARD_MANAGER"), sauve = Atome(c, "SAVE_TARGETS");
    const xcb_atom_t pressePapiers = Atome(c, "CLIPBOARD"), utf8 = Atome(c, "UTF8_STRING");
    const xcb_atom_t recu = Atome(c, "ZELMOT_GARDIEN"), vide = Atome(c, "NULL");

    xcb_set_selection_owner(c, moi, gestionnaire, XCB_CURRENT_TIME);
    Reponse<xcb_get_selection_owner_reply_t> proprietaire(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, gestionnaire), nullptr), &std::free);
    if (!proprietaire || proprietaire->owner != moi) return 1;
    std::puts("pret");
    std::fflush(stdout);

    xcb_selection_request_event_t enCours{};
    bool garde = false;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < fin) {
        Reponse<xcb_generic_event_t> e(xcb_poll_for_event(c), &std::free);
        if (!e) {
            if (xcb_connection_has_error(c)) return 1;
            pollfd attente{xcb_get_file_descriptor(c), POLLIN, 0};
            poll(&attente, 1, 100);
            continue;
        }
        switch (e->response_type & 0x7f) {
            case XCB_SELECTION_REQUEST: {
                const auto& demande = *reinterpret_cast<xcb_selection_request_event_t*>(e.get());
                if (demande.selection != gestionnaire || demande.target != sauve || enCours.requestor ||
                    garde) {
                    Repond(c, demande, false, vide);
                    break;
                }
                enCours = demande;
                xcb_convert_selection(c, moi, pressePapiers, utf8, recu, XCB_CURRENT_TIME);
                xcb_flush(c);
                break;
            }
            case XCB_SELECTION_NOTIFY: {
                const auto& notif = *reinterpret_cast<xcb_selection_notify_event_t*>(e.get());
                if (notif.requestor != moi || !enCours.requestor) break;
                if (notif.property != XCB_ATOM_NONE) {
                    Reponse<xcb_get_property_reply_t> texte(
                        xcb_get_property_reply(c, xcb_get_property(c, 1, moi, recu, utf8, 0, 1 << 16),
                                               nullptr),
                        &std::free);
                    if (texte && texte->type == utf8 && texte->format == 8) {
                        std::ofstream(argv[1], std::ios::binary)
                            .write(static_cast<const char*>(xcb_get_property_value(texte.get())),
                                   xcb_get_property_value_length(texte.get()));
                        garde = true;
                    }
                }
                Repond(c, enCours, garde, vide);
                enCours = {};
                break;
            }
            default:
                break;
        }
    }
    xcb_disconnect(c);
    return garde ? 0 : 1;
}
