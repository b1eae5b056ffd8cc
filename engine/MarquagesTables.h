// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the reading and the writing of markings share inside the engine: the
// colour table of IEC 60062:2016, the window's own colour tables as the
// selectors list them, and the tolerance letters.
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "Couleurs.h"
#include "Marquages.h"

namespace zelmot::marquages {

// One colour of IEC 60062:2016 Table 1: digit, multiplier exponent,
// tolerance in per cent and temperature coefficient in ppm/K, where the
// colour has them.
struct LigneIec {
    std::string_view nom;
    std::optional<int> chiffre;
    int multiplicateur;
    std::optional<Exact> tolerance;
    std::optional<int> coefficient;
};
inline constexpr int NombreCouleurs = 13;
// noir .. blanc (digits 0..9), or, argent, rose.
std::span<const LigneIec, NombreCouleurs> Iec();
// The row of a colour name, ASCII case ignored.
std::optional<int> IndexCouleur(std::string_view mot);

// The window's tables, read from its selectors' item lists: the colour of
// each multiplier (exponent), tolerance (per cent) and coefficient (ppm/K).
struct TablesFenetre {
    std::vector<std::pair<std::string_view, int>> multiplicateurs;
    std::vector<std::pair<std::string_view, Exact>> tolerances;
    std::vector<std::pair<std::string_view, int>> coefficients;
};
const TablesFenetre& TablesDeLaFenetre();

// The tolerance letters of IEC 60062 (B C D F G J K M, and W P L of the
// 2016 edition), then A, the makers' letter for ±0,05 %: read, never
// written, W coming first.
struct LettreTolerance {
    char lettre;
    Exact pourCent;
};
inline constexpr std::array<LettreTolerance, 12> LettresTolerance{{{'B', {1, -1}},
                                                                   {'C', {25, -2}},
                                                                   {'D', {5, -1}},
                                                                   {'F', {1, 0}},
                                                                   {'G', {2, 0}},
                                                                   {'J', {5, 0}},
                                                                   {'K', {1, 1}},
                                                                   {'M', {2, 1}},
                                                                   {'W', {5, -2}},
                                                                   {'P', {2, -2}},
                                                                   {'L', {1, -2}},
                                                                   {'A', {5, -2}}}};

struct LettreEia {
    char lettre;
    int puissance;
    const char* remarque;
};
// The EIA-96 multiplier letters of IEC 60062:2016 Annex A, with the
// aliases R, S and H, each after the letter it stands for: the reader
// takes every row, the writer the first row of a power.
inline constexpr std::array<LettreEia, 12> LettresEia{{
    {'Z', -3, nullptr},
    {'Y', -2, nullptr},
    {'R', -2, nullptr},
    {'X', -1, nullptr},
    {'S', -1, "la lettre S vaut ×0,1 comme X"},
    {'A', 0, nullptr},
    {'B', 1, nullptr},
    {'H', 1, "la lettre H vaut ×10 comme B (une fiche de fabricant lui donne ×10⁷)"},
    {'C', 2, nullptr},
    {'D', 3, nullptr},
    {'E', 4, nullptr},
    {'F', 5, nullptr},
}};

// Where the window's table and IEC 60062:2016 differ.
inline constexpr std::string_view RemarqueGrisTolerance =
    "le gris vaut ±0,01 % selon IEC 60062:2016 (±0,05 % dans les tables plus anciennes)";
inline constexpr std::string_view RemarqueBlancCoefficient =
    "le blanc vaut 1 ppm/K dans la table de Zelmot ; IEC 60062:2016 code 1 ppm/K en gris et rien en blanc";

}  // namespace zelmot::marquages
