// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Stands in for a window manager on a bare X display, for as long as the
// tests need: prints the activation requests and the startup notification
// messages that clients send to the root window.
//   guetteur-x11 SECONDS
// Prints "pret" once listening, then one line per message:
//   active <window> <source> <time>
//   startup <message>
#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Xcb.h"

using zelmot::xcb::Atome;

int main(int argc, char* argv[]) {
    const int secondes = argc > 1 ? std::atoi(argv[1]) : 10;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 2;
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_PROPERTY_CHANGE;
    if (xcb_generic_error_t* e = xcb_request_check(
            c, xcb_change_window_attributes_checked(c, racine, XCB_CW_EVENT_MASK, &masque))) {
        std::free(e);
        return 3;  // another window manager runs
    }
    const xcb_atom_t active = Atome(c, "_NET_ACTIVE_WINDOW");
    const xcb_atom_t debut = Atome(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t suite = Atome(c, "_NET_STARTUP_INFO");
    std::printf("pret\n");
    std::fflush(stdout);

    std::string morceaux;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(secondes);
    while (std::chrono::steady_clock::now() < fin) {
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&p, 1, 50);
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
                if (m->type == active) {
                    std::printf("active %u %u %u\n", m->window, m->data.data32[0], m->data.data32[1]);
                } else if (m->type == debut || m->type == suite) {
                    if (m->type == debut) morceaux.clear();
                    const auto* d = reinterpret_cast<const char*>(m->data.data8);
                    const size_t n = strnlen(d, 20);
                    morceaux.append(d, n);
                    if (n < 20) std::printf("startup %s\n", morceaux.c_str());
                }
                std::fflush(stdout);
            }
            std::free(e);
        }
        if (xcb_connection_has_error(c)) return 4;
    }
    xcb_disconnect(c);
    return 0;
}
