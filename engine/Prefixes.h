// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The decimal prefixes of resistance, milli to tera, in one table: the
// power of ten, the RKM letter of IEC 60062 that stands for it, the short
// unit the markings write ("4,7 kΩ"), and the window's two spellings, the
// unit selector's item ("KΩ") and the word the range label writes and a
// screen reader says ("KiloOhm": "kΩ" would be read "k oméga"). Every
// place that names a unit reads it here.
#include <array>
#include <optional>
#include <string_view>

#include "Ascii.h"

namespace zelmot {

struct Prefixe {
    int puissance;                 // power of ten
    char lettreRkm;                // IEC 60062 letter, in place of the decimal point
    std::string_view unite;        // short unit after a number: " kΩ"
    std::string_view itemFenetre;  // the unit selector's item, empty where it has none
    std::string_view nomFenetre;   // the range label's word, empty where it writes none
};

inline constexpr std::array<Prefixe, 6> Prefixes{{
    {.puissance = -3, .lettreRkm = 'L', .unite = " mΩ", .itemFenetre = "", .nomFenetre = ""},
    {.puissance = 0, .lettreRkm = 'R', .unite = " Ω", .itemFenetre = "Ω", .nomFenetre = "Ohm"},
    {.puissance = 3, .lettreRkm = 'K', .unite = " kΩ", .itemFenetre = "KΩ", .nomFenetre = "KiloOhm"},
    {.puissance = 6, .lettreRkm = 'M', .unite = " MΩ", .itemFenetre = "MΩ", .nomFenetre = "MegaOhm"},
    {.puissance = 9, .lettreRkm = 'G', .unite = " GΩ", .itemFenetre = "", .nomFenetre = "GigaOhm"},
    {.puissance = 12, .lettreRkm = 'T', .unite = " TΩ", .itemFenetre = "", .nomFenetre = ""},
}};

// The row of a power of ten, when it has one.
constexpr const Prefixe* PrefixeDePuissance(int puissance) {
    for (const Prefixe& p : Prefixes)
        if (p.puissance == puissance) return &p;
    return nullptr;
}

// The row of an RKM letter, ASCII case ignored (lower-case m is milli in
// SI and mega in RKM: the readers refuse it before they ask).
constexpr const Prefixe* PrefixeDeLettre(char lettre) {
    for (const Prefixe& p : Prefixes)
        if (p.lettreRkm == MajusculeAscii(lettre)) return &p;
    return nullptr;
}

// The window's units, ohm, kilo-ohm and mega-ohm, in the unit selector's
// order: the row of item `index`.
constexpr const Prefixe& PrefixeDeLUnite(int index) {
    return *PrefixeDePuissance(3 * index);
}

}  // namespace zelmot
