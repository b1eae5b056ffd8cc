// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The units a value is shown in (ohm, kilo-ohm, mega-ohm) and the choice of
// one for a value. Below everything that names a value: the panel, its
// conversions and summary line, and the standard-value series. Their
// spellings are rows of the prefix table (Prefixes.h).
#include <string_view>

#include "Etendu.h"
#include "Prefixes.h"

namespace zelmot {

// The range label's word for the unit selector's item `index`
// ("KiloOhm"); an index outside the selector gives "Ohm".
constexpr std::string_view NomUnite(int index) {
    return PrefixeDeLUnite(index >= 0 && index <= 2 ? index : 0).nomFenetre;
}

// The display unit chosen for a value (0 ohm, 1 kilo-ohm, 2 mega-ohm).
struct UniteAffichage {
    Etendu valeur = 0;
    int index = 0;
    const char* nom = NomUnite(0).data();  // the table's literals end with a null
};
UniteAffichage ChoisitUnite(Etendu v);

}  // namespace zelmot
