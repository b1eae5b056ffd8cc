// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which combinations a proof over a whole input space checks. Unoptimised or
// instrumented builds (ZELMOT_PREUVE_ECHANTILLON) would take minutes over
// every one: they check one in 40, drawn from a seed, so that a failure
// comes back on every run.
#include <random>

namespace zelmot::test {

#ifdef ZELMOT_PREUVE_ECHANTILLON
inline constexpr bool PreuveComplete = false;
#else
inline constexpr bool PreuveComplete = true;
#endif

class Echantillon {
public:
    explicit Echantillon(unsigned graine) : alea_(graine) {}
    bool Retient() { return PreuveComplete || retenu_(alea_); }

private:
    std::mt19937 alea_;
    std::bernoulli_distribution retenu_{1.0 / 40};
};

}  // namespace zelmot::test
