// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Echappe.h"

#include <cstdio>
#include <utility>

namespace zelmot::app {

namespace {

// The code point that starts `t` at `i` and its length in bytes; length 0
// when the bytes there are not UTF-8.
std::pair<char32_t, std::size_t> Decode(std::string_view t, std::size_t i) {
    const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
    const unsigned char o = octet(i);
    if (o < 0x80) return {o, 1};
    const std::size_t n = o >= 0xf0 && o < 0xf5 ? 4 : o >= 0xe0 ? 3 : o >= 0xc2 && o < 0xe0 ? 2 : 0;
    if (n == 0 || i + n > t.size()) return {0, 0};
    char32_t c = o & (0x7f >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((octet(i + k) & 0xc0) != 0x80) return {0, 0};
        c = (c << 6) | (octet(i + k) & 0x3f);
    }
    // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
    static constexpr char32_t Plus[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < Plus[n] || (c >= 0xd800 && c < 0xe000) || c > 0x10ffff) return {0, 0};
    return {c, n};
}

bool AEchapper(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x61c || c == 0x200e || c == 0x200f ||
           (c >= 0x2028 && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string Echappe(std::string_view texte) {
    std::string sortie;
    sortie.reserve(texte.size());
    char code[16];
    for (std::size_t i = 0; i < texte.size();) {
        const auto [c, n] = Decode(texte, i);
        if (n == 0) {
            std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(texte[i]));
            sortie += code;
            ++i;
            continue;
        }
        if (c == '\\') {
            sortie += "\\\\";
        } else if (AEchapper(c)) {
            std::snprintf(code, sizeof code, c < 0x100 ? "\\x%02x" : "\\u{%04x}", static_cast<unsigned>(c));
            sortie += code;
        } else {
            sortie.append(texte, i, n);
        }
        i += n;
    }
    return sortie;
}

bool EstUtf8(std::string_view texte) {
    for (std::size_t i = 0; i < texte.size();) {
        const std::size_t n = Decode(texte, i).second;
        if (n == 0) return false;
        i += n;
    }
    return true;
}

}  // namespace zelmot::app
