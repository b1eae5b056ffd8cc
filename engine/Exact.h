// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's one exact number: a non-negative decimal, mantisse x
// 10^exposant, an integer and a power of ten, never a float. 4,7 ohm stays
// 47 x 10^-1 from the text to the code and back; 0 ohm is a value like any
// other. The markings, the standard-value series and their texts all work on
// it; only the panel's own numbers are extended floats (Etendu.h).
//
// Both fields are public so that other exact types (a rational, a series
// member of three digits) convert to and from it without a cast.
#include <cstdint>
#include <optional>
#include <string>

namespace zelmot {

// Kept normalised by Normalise: no trailing zero in the mantissa, and zero
// is {0, 0}. Values built by hand with a trailing zero compare wrongly with
// ==; Compare works on any.
struct Exact {
    std::int64_t mantisse = 0;
    int exposant = 0;
    bool operator==(const Exact&) const = default;
};
Exact Normalise(std::int64_t mantisse, int exposant);

// 10^n for 0 <= n <= 18, the powers an int64_t holds.
std::int64_t PuissanceEntiere(int n);

// Digits of the mantissa (0 for zero).
int ChiffresSignificatifs(Exact v);
// Power of ten of the first digit (v not zero).
int Ordre(Exact v);
// Exact comparison of two values: -1, 0 or 1.
int Compare(Exact a, Exact b);
// v / 10^x when it is an integer of at most 18 digits.
std::optional<std::int64_t> EntierA(Exact v, int x);

// "4,7", "0,05", "470": decimal comma, no thousands separator, no trailing zero.
std::string TexteNombre(Exact v);

}  // namespace zelmot
