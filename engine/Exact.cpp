// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exact.h"

#include <algorithm>
#include <array>

namespace zelmot {

namespace {

constexpr std::array<std::int64_t, 19> Puissances10 = [] {
    std::array<std::int64_t, 19> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

}  // namespace

Exact Normalise(std::int64_t mantisse, int exposant) {
    if (mantisse == 0) return {};
    while (mantisse % 10 == 0) {
        mantisse /= 10;
        ++exposant;
    }
    return {mantisse, exposant};
}

std::int64_t PuissanceEntiere(int n) {
    return Puissances10[static_cast<std::size_t>(n)];
}

int ChiffresSignificatifs(Exact v) {
    int n = 0;
    for (std::int64_t m = v.mantisse; m != 0; m /= 10)
        ++n;
    return n;
}

int Ordre(Exact v) {
    return ChiffresSignificatifs(v) + v.exposant - 1;
}

int Compare(Exact a, Exact b) {
    if (a.mantisse == 0 || b.mantisse == 0) return (a.mantisse > 0) - (b.mantisse > 0);
    if (Ordre(a) != Ordre(b)) return Ordre(a) < Ordre(b) ? -1 : 1;
    // Same order: the mantissas compare once written with as many digits.
    const int na = ChiffresSignificatifs(a), nb = ChiffresSignificatifs(b);
    const std::int64_t ma = a.mantisse * PuissanceEntiere(std::max(na, nb) - na);
    const std::int64_t mb = b.mantisse * PuissanceEntiere(std::max(na, nb) - nb);
    return ma < mb ? -1 : ma > mb ? 1 : 0;
}

std::optional<std::int64_t> EntierA(Exact v, int x) {
    if (v.mantisse == 0) return 0;
    const int decalage = v.exposant - x;
    if (decalage < 0) return std::nullopt;  // normalised: the last digit is not 0
    if (ChiffresSignificatifs(v) + decalage > 18) return std::nullopt;
    return v.mantisse * PuissanceEntiere(decalage);
}

std::string TexteNombre(Exact v) {
    std::string chiffres = std::to_string(v.mantisse);
    if (v.exposant >= 0) return chiffres + std::string(static_cast<std::size_t>(v.exposant), '0');
    const std::size_t fraction = static_cast<std::size_t>(-static_cast<long long>(v.exposant));
    if (fraction < chiffres.size()) return chiffres.insert(chiffres.size() - fraction, ",");
    return "0," + std::string(fraction - chiffres.size(), '0') + chiffres;
}

}  // namespace zelmot
