// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every position of the colour selectors, with 4, 5 and 6 bands, goes to a
// value and that value text goes back to colours.
#include <gtest/gtest.h>

#include "Echantillon.h"
#include "Verifications.h"

using namespace zelmot;
using namespace zelmot::test;

namespace {

class AllerRetourCouleurs : public ::testing::TestWithParam<int> {};

TEST_P(AllerRetourCouleurs, EveryCombinationComesBack) {
    const int nb = GetParam();
    PanneauPret pret(nb);
    Panneau& p = pret.panneau;
    VueEnregistreuse& vue = pret.vue;

    Echantillon echantillon(static_cast<unsigned>(nb));
    long vus = 0;
    int echecs = 0;
    PourToutesLesBandes(nb, [&](const Bandes& b) {
        if (!echantillon.Retient()) return;
        ++vus;
        const std::string erreur = VerifieAllerRetour(p, vue, b);
        if (!erreur.empty() && ++echecs <= 10) ADD_FAILURE() << Decrit(b) << ": " << erreur;
    });
    EXPECT_EQ(echecs, 0) << "combinations failing, out of " << vus;
    if (PreuveComplete) {
        EXPECT_EQ(vus, nb == 4 ? 7200 : nb == 5 ? 72000 : 504000);
    }
}

INSTANTIATE_TEST_SUITE_P(Bandes, AllerRetourCouleurs, ::testing::Values(4, 5, 6),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
