// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rationnel.h"

#include <cmath>

#include "Marquages.h"

namespace zelmot {

namespace {

mpz_class PuissanceDix(unsigned long e) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, e);
    return p;
}

// v x 10^e, exactly, for any sign of e.
Rationnel FoisPuissanceDix(const Rationnel& v, long e) {
    Rationnel r = v;
    if (e >= 0)
        r *= Rationnel(PuissanceDix(static_cast<unsigned long>(e)));
    else
        r /= Rationnel(PuissanceDix(static_cast<unsigned long>(-e)));
    return r;
}

}  // namespace

Rationnel RationnelDe(Exact v) {
    return FoisPuissanceDix(Rationnel(mpz_class(static_cast<long>(v.mantisse))), v.exposant);
}

double VersDouble(const Rationnel& v) {
    return v.get_d();
}

Arrondi ArrondiDecimal(const Rationnel& v, int chiffres) {
    if (sgn(v) == 0) return {};
    // k: the power of ten of v's first digit, 10^k <= v < 10^(k+1).
    long k = static_cast<long>(std::floor(std::log10(v.get_d())));
    while (FoisPuissanceDix(v, -k) < 1)
        --k;
    while (FoisPuissanceDix(v, -k) >= 10)
        ++k;
    const long exposant = k - (chiffres - 1);
    const Rationnel mise = FoisPuissanceDix(v, -exposant);
    mpz_class m = (mise.get_num() * 2 + mise.get_den()) / (mise.get_den() * 2);  // half up
    const bool exact = Rationnel(m) == mise;
    return {zelmot::Normalise(m.get_si(), static_cast<int>(exposant)), exact};
}

std::string TexteOhmsApproche(const Rationnel& ohms) {
    const Arrondi a = ArrondiDecimal(ohms, 6);
    return (a.exact ? "" : "≈") + marquages::TexteOhms(a.valeur);
}

}  // namespace zelmot
