// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The 18 correctly rounded significant digits of a positive extended value,
// the first step of FormateNombre. Two ways to get them: an exact integer
// path for the magnitudes the program meets, and the standard library for
// everything else. Exposed so that tests can hold one against the other.
//
// Why our own path: std::to_chars on long double goes through a general
// big-number conversion; the 128-bit product below does the same job for
// 1E-10..1E18 in 49 ns of CPU against 444 ns (zelmot_bench,
// BM_Chiffres18Rapides / BM_Chiffres18Bibliotheque, 9x), and the colour
// sweeps format every value several times.
#include <array>

#include "Etendu.h"

namespace zelmot::detail {

struct Chiffres18 {
    std::array<char, 18> d{};  // '0'..'9', d[0] != '0'
    int X = 0;                 // value = 0.d1d2...d18 x 10^X
    bool operator==(const Chiffres18&) const = default;
};

// Exact path for 1E-10 <= a < 1E18: false outside it. `a` finite and > 0.
bool Chiffres18Rapides(Etendu a, Chiffres18& c);
// std::to_chars, which never looks at the locale. `a` finite and > 0.
Chiffres18 Chiffres18Bibliotheque(Etendu a);

inline Chiffres18 Chiffres18Exacts(Etendu a) {
    Chiffres18 c;
    return Chiffres18Rapides(a, c) ? c : Chiffres18Bibliotheque(a);
}

}  // namespace zelmot::detail
