// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ASCII letters and digits, whatever the locale: colour names, colour codes,
// RKM letters and units are read with ASCII case ignored, and a byte of a
// UTF-8 sequence is never a letter here (<cctype> follows the C locale and
// takes an int that a negative char breaks).
#include <string>
#include <string_view>

namespace zelmot {

constexpr bool EstChiffre(char c) {
    return c >= '0' && c <= '9';
}

constexpr char MinusculeAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char MajusculeAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string MinusculesAscii(std::string_view t) {
    std::string r(t);
    for (char& c : r)
        c = MinusculeAscii(c);
    return r;
}

constexpr bool EgalSansCasseAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (MinusculeAscii(a[i]) != MinusculeAscii(b[i])) return false;
    return true;
}

}  // namespace zelmot
