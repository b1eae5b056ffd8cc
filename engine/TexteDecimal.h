// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Decimal text of numbers: comma separator, 15 significant digits, and no
// dependence on the process locale whatsoever.
//
// LitNombre checks the grammar itself and lets strtold_l, in the C locale,
// round the decimal once. std::from_chars would need no locale, but
// libstdc++ 12 refuses subnormal results: from_chars("1e-4940") gives
// result_out_of_range where the field must read a tiny positive value (and
// then show the lower-limit message, not the numeric one).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Etendu.h"

namespace zelmot {

// Raised by LitNombre / LitEntier on a text they cannot read.
class ErreurConversion : public std::runtime_error {
public:
    explicit ErreurConversion(std::string_view texte);
    const std::string& texte() const noexcept { return texte_; }

private:
    std::string texte_;
};

std::string FormateNombre(Etendu v);
Etendu LitNombre(std::string_view t);
std::string FormateEntier(std::int32_t i);
std::int32_t LitEntier(std::string_view t);
std::string PrendDebut(std::string_view t, long long n);
Etendu PartieEntiere(Etendu v);
Etendu PuissanceDix(long long e);

}  // namespace zelmot
