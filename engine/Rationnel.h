// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exact rationals for the networks of parts (Combinaisons.h): GMP's mpq_class
// (Debian's libgmp-dev), not our own. A network of four parts of seven
// significant digits has a numerator and a denominator of about forty digits
// each, beyond 64-bit (and 128-bit) integers, and every comparison of two
// errors multiplies them again.
//
// This is the one place where a reading of a marking (Exact, Exact.h)
// becomes a rational, and where a rational is written back as a decimal.
#include <gmpxx.h>

#include <string>

#include "Exact.h"

namespace zelmot {

using Rationnel = mpq_class;

// mantisse x 10^exposant, exactly.
Rationnel RationnelDe(Exact v);

// The nearest double below or at v (GMP truncates): relative error < 2^-52.
double VersDouble(const Rationnel& v);

// v >= 0 rounded half up to `chiffres` significant digits, as a decimal;
// `exact` tells whether the decimal is v itself.
struct Arrondi {
    Exact valeur;
    bool exact = true;
};
Arrondi ArrondiDecimal(const Rationnel& v, int chiffres);

// "9 kΩ", "≈14,9855 Ω": six significant digits, "≈" when rounded.
std::string TexteOhmsApproche(const Rationnel& ohms);

}  // namespace zelmot
