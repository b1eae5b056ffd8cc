// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unites.h"

#include "TexteDecimal.h"

namespace zelmot {

UniteAffichage ChoisitUnite(Etendu v) {
    UniteAffichage u{v, 0, NomUnite(0).data()};
    // Two steps at most: a value stays in mega-ohms however large it is.
    for (int pas = 1; pas <= 2; ++pas) {
        if (!(PartieEntiere(u.valeur / 1000) > 0)) break;
        u.valeur = u.valeur / 1000;
        u.index = pas;
        u.nom = NomUnite(pas).data();
    }
    return u;
}

}  // namespace zelmot
