// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The colour table, the colour codes and the fixed item lists of the selectors.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zelmot {

struct Couleur {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Couleur&) const = default;
};

// Selectors of the panel. The order is the order of the array of indexes
// held by Panneau; it is not a tab order.
enum class Selecteur : int { sign, sign2, sign3, mult, tole, temp, unite, nbtole, nbtemp };
inline constexpr int NombreSelecteurs = 9;
inline constexpr std::array<Selecteur, NombreSelecteurs> TousLesSelecteurs{
    Selecteur::sign, Selecteur::sign2, Selecteur::sign3,  Selecteur::mult,  Selecteur::tole,
    Selecteur::temp, Selecteur::unite, Selecteur::nbtole, Selecteur::nbtemp};

// The six selectors picked by colour (their change runs colours to value).
constexpr bool EstSelecteurCouleur(Selecteur s) {
    return s == Selecteur::sign || s == Selecteur::sign2 || s == Selecteur::sign3 || s == Selecteur::mult ||
           s == Selecteur::tole || s == Selecteur::temp;
}

// The item texts of a selector, index 0 first (UTF-8). The unit selector
// shows the ohm sign itself: "Ω", "KΩ", "MΩ".
std::span<const std::string_view> ItemsSelecteur(Selecteur s);

// Object name of a selector as the window names its control ("sign", "nbtole", ...).
std::string_view NomSelecteur(Selecteur s);

struct LigneCouleur {
    std::string Nom;
    std::string Code;
};
inline constexpr int NombreLignesCouleurs = 12;
using TableDesCouleurs = std::array<LigneCouleur, NombreLignesCouleurs>;

// The twelve rows (name, code as text), in table order.
const TableDesCouleurs& LignesCouleursInitiales();

// The colour of the row whose name equals `nom` exactly (case-sensitive, same
// length), or nothing when no row matches.
std::optional<Couleur> CouleurDuNom(const TableDesCouleurs& table, std::string_view nom);

// Resolves a colour code: a colour identifier (ASCII case ignored) or "$"
// followed by hexadecimal digits laid out as 00BBGGRR. Throws
// ErreurConversion for a code that is neither.
Couleur CouleurDuCode(std::string_view code);

}  // namespace zelmot
