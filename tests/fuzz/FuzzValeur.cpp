// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes as the typed value, with any band count, unit, tolerance
// and coefficient (layout in EssaieOctets). A broken invariant aborts, which
// libFuzzer reports as a crash with its input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Verifications.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t taille) {
    const std::string erreur = zelmot::test::EssaieOctets(data, taille);
    if (!erreur.empty()) {
        std::fprintf(stderr, "%s\n", erreur.c_str());
        std::abort();
    }
    return 0;
}
