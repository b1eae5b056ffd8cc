// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Short texts the field can take, with each band count and unit: every text
// of up to 4 characters and a seeded eighth of those of 5. Built with
// ZELMOT_PREUVE_COMPLETE (the test labelled long), all 1.5 million of them.
#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "Verifications.h"

using namespace zelmot;
using namespace zelmot::test;

namespace {

#if defined(ZELMOT_PREUVE_COMPLETE)
constexpr std::size_t LongueurComplete = 5;
constexpr double PartDuReste = 0;
#elif defined(ZELMOT_PREUVE_ECHANTILLON)
constexpr std::size_t LongueurComplete = 3;
constexpr double PartDuReste = 1.0 / 400;
#else
constexpr std::size_t LongueurComplete = 4;
constexpr double PartDuReste = 1.0 / 8;
#endif

class Saisie : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(Saisie, EveryShortTextGetsItsMessageAndRepair) {
    // Named variables, not a structured binding: clang 14 cannot capture
    // one in the lambda below.
    const int nb = std::get<0>(GetParam()), unite = std::get<1>(GetParam());
    PanneauPret pret(nb);
    Panneau& p = pret.panneau;
    VueEnregistreuse& vue = pret.vue;

    std::mt19937 alea(static_cast<unsigned>(10 * nb + unite));
    std::bernoulli_distribution retenu(PartDuReste);
    long vus = 0;
    int echecs = 0;
    PourTousLesTextes(5, [&](const std::string& texte) {
        if (texte.size() > LongueurComplete && !retenu(alea)) return;
        ++vus;
        Saisit(p, vue, texte, unite);
        const std::string erreur = VerifieSaisie(p, vue, texte, unite);
        if (!erreur.empty() && ++echecs <= 10) ADD_FAILURE() << '"' << texte << "\": " << erreur;
    });
    EXPECT_EQ(echecs, 0) << "texts failing, out of " << vus;
}

INSTANTIATE_TEST_SUITE_P(BandesEtUnite, Saisie,
                         ::testing::Combine(::testing::Values(4, 5, 6), ::testing::Values(0, 1, 2)),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param)) + "bandes_unite" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
