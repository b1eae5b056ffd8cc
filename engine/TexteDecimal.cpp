// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TexteDecimal.h"

#include "ChiffresDecimaux.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>

namespace zelmot {

ErreurConversion::ErreurConversion(std::string_view texte)
    : std::runtime_error("conversion error"), texte_(texte) {}

namespace {

// "C" locale object for strtold_l: the process locale (which Qt sets from
// the environment) must never decide how a number is read.
locale_t LocaleC() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

constexpr bool EstChiffre(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

namespace detail {

namespace {
__extension__ typedef unsigned __int128 u128;  // GCC and clang; -Wpedantic wants the marker

constexpr std::uint64_t Dix17 = 100000000000000000ULL;
constexpr std::uint64_t Dix18 = 1000000000000000000ULL;

constexpr std::array<std::uint64_t, 28> Puissances5 = [] {
    std::array<std::uint64_t, 28> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 5;
    return p;
}();
}  // namespace

bool Chiffres18Rapides(Etendu a, Chiffres18& c) {
    // a = m / 2^s with a 64-bit significand m. For k = 18 - X decimal places,
    // a x 10^k = m x 5^k / 2^(s - k): with k <= 27, m x 5^k stays below
    // 2^127, so floor and remainder are exact in 128 bits.
    // The x87 format holds the significand with its integer bit: read it
    // and the exponent straight from the bytes.
    std::uint64_t m = 0;
    std::uint16_t signeExposant = 0;
    std::memcpy(&m, &a, sizeof m);
    std::memcpy(&signeExposant, reinterpret_cast<const unsigned char*>(&a) + sizeof m, sizeof signeExposant);
    const int biais = signeExposant & 0x7FFF;
    if (biais == 0 || biais == 0x7FFF || (m >> 63) == 0) return false;  // zero, subnormal, inf, nan
    const int exp2 = biais - 16383 + 1;                                 // a = (m / 2^64) x 2^exp2
    const int s = 64 - exp2;
    // floor(log10(2) x (exp2 - 1)) + 1, off by at most one; fixed below.
    int X = ((exp2 - 1) * 78913 >> 18) + 1;
    for (int essai = 0; essai < 3; ++essai) {
        const int k = 18 - X;
        if (k < 0 || k >= static_cast<int>(Puissances5.size())) return false;
        const u128 N = static_cast<u128>(m) * Puissances5[static_cast<std::size_t>(k)];
        const int t = s - k;
        u128 q = 0;
        bool arrondiHaut = false;
        if (t <= 0) {
            if (-t >= 64 || N > (static_cast<u128>(Dix18) >> -t)) {
                ++X;
                continue;
            }
            q = N << -t;
        } else {
            if (t >= 127) return false;
            q = N >> t;
            const u128 reste = N & ((static_cast<u128>(1) << t) - 1);
            const u128 moitie = static_cast<u128>(1) << (t - 1);
            arrondiHaut = reste > moitie || (reste == moitie && (q & 1U));
        }
        if (q >= Dix18) {
            ++X;
            continue;
        }
        if (q < Dix17) {
            --X;
            continue;
        }
        auto chiffres = static_cast<std::uint64_t>(q) + (arrondiHaut ? 1U : 0U);
        if (chiffres == Dix18) {
            chiffres = Dix17;
            ++X;
        }
        for (int i = 16; i >= 0; i -= 2) {
            const auto paire = static_cast<unsigned>(chiffres % 100);
            chiffres /= 100;
            c.d[static_cast<std::size_t>(i)] = static_cast<char>('0' + paire / 10);
            c.d[static_cast<std::size_t>(i) + 1] = static_cast<char>('0' + paire % 10);
        }
        c.X = X;
        return true;
    }
    return false;
}

Chiffres18 Chiffres18Bibliotheque(Etendu a) {
    // "d.ddddddddddddddddde[+-]XXXX", whatever the locale.
    std::array<char, 64> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::scientific, 17);
    Chiffres18 c;
    std::size_t n = 0;
    const char* p = buf.data();
    for (; p < res.ptr && *p != 'e'; ++p)
        if (EstChiffre(*p)) c.d[n++] = *p;
    int exp10 = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exp10);
    c.X = exp10 + 1;
    return c;
}

}  // namespace detail

std::string FormateNombre(Etendu v) {
    // Every value the program formats is finite: a text read by LitNombre
    // (which refuses what overflows), a band value or a tolerance bound.
    assert(std::isfinite(v));
    if (v == 0) return "0";

    const detail::Chiffres18 c = detail::Chiffres18Exacts(std::fabs(v));
    std::array<char, 18> d = c.d;
    int X = c.X;

    // Round to 15 digits on the 16th.
    int k = 15;
    if (d[15] >= '5') {
        int i = 14;
        while (i >= 0 && d[i] == '9')
            d[i--] = '0';
        if (i >= 0) {
            ++d[i];
        } else {
            d[0] = '1';
            k = 1;
            ++X;
        }
    }
    while (k > 1 && d[k - 1] == '0')
        --k;

    std::string s;
    s.reserve(24);
    if (v < 0) s += '-';
    if (X > 15 || X < -3) {
        s += d[0];
        if (k > 1) {
            s += ',';
            s.append(d.data() + 1, k - 1);
        }
        s += 'E';
        s += std::to_string(X - 1);
    } else if (X <= 0) {
        s += "0,";
        s.append(-X, '0');
        s.append(d.data(), k);
    } else if (k <= X) {
        s.append(d.data(), k);
        s.append(X - k, '0');
    } else {
        s.append(d.data(), X);
        s += ',';
        s.append(d.data() + X, k - X);
    }
    return s;
}

Etendu LitNombre(std::string_view t) {
    std::size_t i = 0;
    const std::size_t n = t.size();
    auto sauteEspaces = [&] {
        while (i < n && t[i] == ' ')
            ++i;
    };

    sauteEspaces();
    bool negatif = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) negatif = t[i++] == '-';

    // Significant digits without leading zeros, and the power of ten that
    // the fraction digits take away.
    std::string chiffres;
    long long decalage = 0;
    bool lu = false;
    for (; i < n && EstChiffre(t[i]); ++i) {
        lu = true;
        if (!chiffres.empty() || t[i] != '0') chiffres += t[i];
    }
    if (i < n && t[i] == ',') {
        lu = true;
        for (++i; i < n && EstChiffre(t[i]); ++i) {
            if (!chiffres.empty() || t[i] != '0') chiffres += t[i];
            --decalage;
        }
    }
    if (!lu) throw ErreurConversion(t);

    long long exposant = 0;
    if (i < n && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool expNegatif = false;
        if (i < n && (t[i] == '+' || t[i] == '-')) expNegatif = t[i++] == '-';
        // Digits are taken one at a time until the exponent reaches 500; a
        // digit left over then fails the end-of-text test below.
        while (i < n && EstChiffre(t[i]) && exposant < 500)
            exposant = exposant * 10 + (t[i++] - '0');
        if (expNegatif) exposant = -exposant;
    }
    sauteEspaces();
    if (i != n) throw ErreurConversion(t);

    if (chiffres.empty()) return negatif ? -0.0L : 0.0L;

    // Let strtold_l round the exact decimal once, in the C locale.
    std::string forme = std::move(chiffres);
    forme += 'e';
    forme += std::to_string(exposant + decalage);
    char* fin = nullptr;
    Etendu v = strtold_l(forme.c_str(), &fin, LocaleC());
    if (fin != forme.c_str() + forme.size()) throw ErreurConversion(t);
    if (std::isinf(v)) throw ErreurConversion(t);  // beyond the extended range
    return negatif ? -v : v;                       // underflow: zero or subnormal, accepted
}

std::string FormateEntier(std::int32_t i) {
    return std::to_string(i);
}

std::int32_t LitEntier(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    std::string_view r = t.substr(i);
    if (r.empty()) throw ErreurConversion(t);

    std::string_view hex;
    if (r[0] == '$' || r[0] == 'x' || r[0] == 'X')
        hex = r.substr(1);
    else if (r.size() >= 2 && r[0] == '0' && (r[1] == 'x' || r[1] == 'X'))
        hex = r.substr(2);
    if (hex.data() != nullptr) {
        std::uint32_t u = 0;
        if (hex.empty() || hex[0] == '+' || hex[0] == '-') throw ErreurConversion(t);
        const auto res = std::from_chars(hex.data(), hex.data() + hex.size(), u, 16);
        if (res.ec != std::errc{} || res.ptr != hex.data() + hex.size()) throw ErreurConversion(t);
        return static_cast<std::int32_t>(u);
    }

    bool negatif = false;
    if (r[0] == '+' || r[0] == '-') {
        negatif = r[0] == '-';
        r.remove_prefix(1);
    }
    if (r.empty() || !EstChiffre(r[0])) throw ErreurConversion(t);
    std::uint64_t u = 0;
    const auto res = std::from_chars(r.data(), r.data() + r.size(), u, 10);
    if (res.ec != std::errc{} || res.ptr != r.data() + r.size()) throw ErreurConversion(t);
    const std::uint64_t limite = negatif ? 2147483648ULL : 2147483647ULL;
    if (u > limite) throw ErreurConversion(t);
    return negatif ? static_cast<std::int32_t>(-static_cast<std::int64_t>(u)) : static_cast<std::int32_t>(u);
}

std::string PrendDebut(std::string_view t, long long n) {
    if (n <= 0) return {};
    return std::string(t.substr(0, static_cast<std::size_t>(n)));
}

Etendu PartieEntiere(Etendu v) {
    return std::trunc(v);
}

Etendu PuissanceDix(long long e) {
    if (e == 0) return 1;
    unsigned long long m =
        e < 0 ? 0ULL - static_cast<unsigned long long>(e) : static_cast<unsigned long long>(e);
    Etendu r = 1;
    Etendu s = 10;
    for (;;) {
        if (m & 1U) r *= s;
        m >>= 1;
        if (m == 0) break;
        s *= s;
    }
    return e < 0 ? 1 / r : r;
}

}  // namespace zelmot
