// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every XCB caller here needs twice: replies and events come malloc'ed,
// and atoms are asked by name. Used by the windows' placement, the X11
// activation and the X11 test tools, without Qt.
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace zelmot::xcb {

// A reply or event of XCB, freed with its holder.
template <typename T>
using Reponse = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reponse<T> Garde(T* r) {
    return {r, &std::free};
}

// The atom of that name, made when the server has none yet; XCB_ATOM_NONE
// when the server does not answer.
inline xcb_atom_t Atome(xcb_connection_t* c, const char* nom) {
    const auto r = Garde(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nom)), nom), nullptr));
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace zelmot::xcb
