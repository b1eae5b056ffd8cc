// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Couleurs.h"

#include <cstdint>

#include "Ascii.h"
#include "Prefixes.h"
#include "TexteDecimal.h"

namespace zelmot {

namespace {

using namespace std::string_view_literals;

constexpr std::array ItemsChiffres{"noir"sv, "marron"sv, "rouge"sv,  "orange"sv, "jaune"sv,
                                   "vert"sv, "bleu"sv,   "violet"sv, "gris"sv,   "blanc"sv};
constexpr std::array ItemsMult{"argent"sv, "or"sv,    "noir"sv, "marron"sv, "rouge"sv,
                               "orange"sv, "jaune"sv, "vert"sv, "bleu"sv};
constexpr std::array ItemsTole{"argent"sv, "or"sv,   "marron"sv, "rouge"sv,
                               "vert"sv,   "bleu"sv, "violet"sv, "gris"sv};
constexpr std::array ItemsTemp{"marron"sv, "rouge"sv, "orange"sv, "jaune"sv, "bleu"sv, "violet"sv, "blanc"sv};
constexpr std::array ItemsUnite{PrefixeDeLUnite(0).itemFenetre, PrefixeDeLUnite(1).itemFenetre,
                                PrefixeDeLUnite(2).itemFenetre};
constexpr std::array ItemsNbTole{"10 %"sv,  "5 %"sv,    "1 %"sv,   "2 %"sv,
                                 "0,5 %"sv, "0,25 %"sv, "0,1 %"sv, "0,05 %"sv};
constexpr std::array ItemsNbTemp{"100 ppm/°C"sv, "50 ppm/°C"sv, "15 ppm/°C"sv, "25 ppm/°C"sv,
                                 "10 ppm/°C"sv,  "5 ppm/°C"sv,  "1 ppm/°C"sv};

struct Identifiant {
    std::string_view nom;
    std::uint32_t bbggrr;
};
constexpr std::array Identifiants{
    Identifiant{"clBlack", 0x00000000},   Identifiant{"clMaroon", 0x00000080},
    Identifiant{"clRed", 0x000000FF},     Identifiant{"clYellow", 0x0000FFFF},
    Identifiant{"clGreen", 0x00008000},   Identifiant{"clBlue", 0x00FF0000},
    Identifiant{"clFuchsia", 0x00FF00FF}, Identifiant{"clGray", 0x00808080},
    Identifiant{"clWhite", 0x00FFFFFF},   Identifiant{"clSilver", 0x00C0C0C0},
};

}  // namespace

std::span<const std::string_view> ItemsSelecteur(Selecteur s) {
    switch (s) {
        case Selecteur::sign:
        case Selecteur::sign2:
        case Selecteur::sign3:
            return ItemsChiffres;
        case Selecteur::mult:
            return ItemsMult;
        case Selecteur::tole:
            return ItemsTole;
        case Selecteur::temp:
            return ItemsTemp;
        case Selecteur::unite:
            return ItemsUnite;
        case Selecteur::nbtole:
            return ItemsNbTole;
        case Selecteur::nbtemp:
            return ItemsNbTemp;
    }
    return {};
}

std::string_view NomSelecteur(Selecteur s) {
    constexpr std::array noms{"sign"sv, "sign2"sv, "sign3"sv,  "mult"sv,  "tole"sv,
                              "temp"sv, "unite"sv, "nbtole"sv, "nbtemp"sv};
    return noms[static_cast<std::size_t>(s)];
}

const TableDesCouleurs& LignesCouleursInitiales() {
    static const TableDesCouleurs table{{
        {"noir", "clBlack"},
        {"marron", "clMaroon"},
        {"rouge", "clred"},
        {"orange", "$000080FF"},
        {"jaune", "clYellow"},
        {"vert", "clGreen"},
        {"bleu", "clBlue"},
        {"violet", "clFuchsia"},
        {"gris", "clGray"},
        {"blanc", "clWhite"},
        {"or", "$0089D1CF"},
        {"argent", "clSilver"},
    }};
    return table;
}

std::optional<Couleur> CouleurDuNom(const TableDesCouleurs& table, std::string_view nom) {
    std::optional<Couleur> trouvee;
    for (const auto& ligne : table)
        if (ligne.Nom == nom) trouvee = CouleurDuCode(ligne.Code);
    return trouvee;
}

Couleur CouleurDuCode(std::string_view code) {
    std::uint32_t n = 0;
    bool trouve = false;
    for (const auto& id : Identifiants) {
        if (EgalSansCasseAscii(code, id.nom)) {
            n = id.bbggrr;
            trouve = true;
            break;
        }
    }
    if (!trouve) n = static_cast<std::uint32_t>(LitEntier(code));
    return Couleur{static_cast<std::uint8_t>(n & 0xFF), static_cast<std::uint8_t>((n >> 8) & 0xFF),
                   static_cast<std::uint8_t>((n >> 16) & 0xFF)};
}

}  // namespace zelmot
