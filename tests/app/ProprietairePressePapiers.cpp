// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Owns the X11 clipboard and primary selection like another program would.
//
//     proprietaire-presse-papiers muet         never answers a request
//     proprietaire-presse-papiers texte TEXTE  answers with TEXTE (UTF8_STRING)
//     proprietaire-presse-papiers grand N      answers with a text of N bytes,
//                                              "4,7", a newline, then x's, in
//                                              pieces (INCR), as large texts go
//     proprietaire-presse-papiers grand-muet N starts that transfer, then
//                                              never sends a piece
//
// Prints "pret" once it owns both, then serves until killed.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Xcb.h"

using zelmot::xcb::Atome;

namespace {

constexpr std::size_t Morceau = 256 * 1024;  // bytes per piece of an INCR transfer

// An INCR transfer under way: each deletion of the property by the requestor
// asks for the next piece; an empty piece ends it.
struct Transfert {
    xcb_window_t fenetre = XCB_NONE;
    xcb_atom_t propriete = XCB_NONE;
    std::size_t envoye = 0;
    bool fini = true;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) return 2;
    const std::string mode = argv[1];
    const bool grand = mode == "grand" || mode == "grand-muet";
    std::string texte = argc > 2 ? argv[2] : "";
    if (grand) {
        texte = "4,7\n";
        texte.resize(std::max<std::size_t>(std::strtoul(argv[2], nullptr, 10), texte.size()), 'x');
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 1;
    const xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, ecran->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t clipboard = Atome(c, "CLIPBOARD");
    const xcb_atom_t utf8 = Atome(c, "UTF8_STRING");
    const xcb_atom_t incr = Atome(c, "INCR");
    for (const xcb_atom_t s : {clipboard, xcb_atom_t{XCB_ATOM_PRIMARY}})
        xcb_set_selection_owner(c, w, s, XCB_CURRENT_TIME);
    for (const xcb_atom_t s : {clipboard, xcb_atom_t{XCB_ATOM_PRIMARY}}) {
        xcb_get_selection_owner_reply_t* r =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, s), nullptr);
        const bool mien = r && r->owner == w;
        std::free(r);
        if (!mien) return 1;
    }
    std::printf("pret\n");
    std::fflush(stdout);
    Transfert t;
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        const auto type = e->response_type & 0x7f;
        if (type == XCB_SELECTION_REQUEST && mode != "muet") {
            const auto* q = reinterpret_cast<xcb_selection_request_event_t*>(e);
            xcb_selection_notify_event_t n{};
            n.response_type = XCB_SELECTION_NOTIFY;
            n.time = q->time;
            n.requestor = q->requestor;
            n.selection = q->selection;
            n.target = q->target;
            n.property = XCB_NONE;
            if (q->target == utf8 && grand) {
                const uint32_t ecoute = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(c, q->requestor, XCB_CW_EVENT_MASK, &ecoute);
                const auto taille = static_cast<uint32_t>(texte.size());
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, q->requestor, q->property, incr, 32, 1,
                                    &taille);
                n.property = q->property;
                t = {q->requestor, q->property, 0, mode == "grand-muet"};
            } else if (q->target == utf8) {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, q->requestor, q->property, utf8, 8,
                                    static_cast<uint32_t>(texte.size()), texte.data());
                n.property = q->property;
            }
            xcb_send_event(c, 0, q->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&n));
            xcb_flush(c);
        } else if (type == XCB_PROPERTY_NOTIFY && !t.fini) {
            const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
            if (p->window == t.fenetre && p->atom == t.propriete && p->state == XCB_PROPERTY_DELETE) {
                const std::size_t n = std::min(Morceau, texte.size() - t.envoye);
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, t.fenetre, t.propriete, utf8, 8,
                                    static_cast<uint32_t>(n), texte.data() + t.envoye);
                t.envoye += n;
                t.fini = n == 0;
                xcb_flush(c);
            }
        }
        std::free(e);
    }
    return 0;
}
