// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The engine computes every real value in the x87 80-bit extended format.
#include <limits>

namespace zelmot {

using Etendu = long double;

static_assert(std::numeric_limits<Etendu>::digits == 64,
              "long double must be the x87 80-bit extended format (64-bit significand)");
static_assert(std::numeric_limits<Etendu>::max_exponent == 16384,
              "long double must have the 15-bit exponent of the x87 extended format");

}  // namespace zelmot
