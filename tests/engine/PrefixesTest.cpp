// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The prefix table against its published sources: the RKM letters of
// IEC 60062:2016 clause 4 (R for the unit, K, M, G, T for 10^3 to 10^12, L
// for 10^-3), the SI symbols of the short units, and the window's own
// spellings of its unit selector and range label.
#include <gtest/gtest.h>

#include <string>

#include "Couleurs.h"
#include "Marquages.h"
#include "Prefixes.h"
#include "Unites.h"

using namespace zelmot;

namespace {

struct LignePubliee {
    int puissance;
    char lettreIec;           // IEC 60062:2016, RKM code
    const char* unite;        // SI prefix symbol before the ohm sign
    const char* itemFenetre;  // the unit selector's item
    const char* nomFenetre;   // the range label's word
};

TEST(Prefixes, ChaqueLigneContreSaSource) {
    const LignePubliee publiees[] = {
        {.puissance = -3, .lettreIec = 'L', .unite = " mΩ", .itemFenetre = "", .nomFenetre = ""},
        {.puissance = 0, .lettreIec = 'R', .unite = " Ω", .itemFenetre = "Ω", .nomFenetre = "Ohm"},
        {.puissance = 3, .lettreIec = 'K', .unite = " kΩ", .itemFenetre = "KΩ", .nomFenetre = "KiloOhm"},
        {.puissance = 6, .lettreIec = 'M', .unite = " MΩ", .itemFenetre = "MΩ", .nomFenetre = "MegaOhm"},
        {.puissance = 9, .lettreIec = 'G', .unite = " GΩ", .itemFenetre = "", .nomFenetre = "GigaOhm"},
        {.puissance = 12, .lettreIec = 'T', .unite = " TΩ", .itemFenetre = "", .nomFenetre = ""},
    };
    ASSERT_EQ(std::size(publiees), Prefixes.size());
    for (std::size_t i = 0; i < Prefixes.size(); ++i) {
        const LignePubliee& p = publiees[i];
        SCOPED_TRACE(p.puissance);
        EXPECT_EQ(Prefixes[i].puissance, p.puissance);
        EXPECT_EQ(Prefixes[i].lettreRkm, p.lettreIec);
        EXPECT_EQ(Prefixes[i].unite, p.unite);
        EXPECT_EQ(Prefixes[i].itemFenetre, p.itemFenetre);
        EXPECT_EQ(Prefixes[i].nomFenetre, p.nomFenetre);
        // Both ways: the letter finds its row, in either case.
        EXPECT_EQ(PrefixeDeLettre(p.lettreIec), &Prefixes[i]);
        EXPECT_EQ(PrefixeDeLettre(static_cast<char>(p.lettreIec - 'A' + 'a')), &Prefixes[i]);
        EXPECT_EQ(PrefixeDePuissance(p.puissance), &Prefixes[i]);
    }
    EXPECT_EQ(PrefixeDeLettre('X'), nullptr);
    EXPECT_EQ(PrefixeDePuissance(1), nullptr);
}

// Each row as its users write it: "1K5" reads 1,5 kΩ and writes back, the
// unit selector's item and the range label's word for each unit.
TEST(Prefixes, LuEtEcritParChaqueForme) {
    for (const Prefixe& p : Prefixes) {
        SCOPED_TRACE(p.lettreRkm);
        const std::string code = std::string("1") + p.lettreRkm + "5";
        const auto l = marquages::LitValeur(code);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->ohms, (Exact{15, p.puissance - 1}));
        if (p.puissance >= 0) {
            const auto e = marquages::Ecrit({.ohms = l->ohms,
                                             .forme = marquages::Forme::Rkm,
                                             .nbBandes = 4,
                                             .tolerance = std::nullopt,
                                             .coefficient = std::nullopt});
            ASSERT_TRUE(e);
            EXPECT_EQ(e->texte, code);
        }
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ItemsSelecteur(Selecteur::unite)[static_cast<std::size_t>(i)],
                  PrefixeDeLUnite(i).itemFenetre);
        EXPECT_EQ(NomUnite(i), PrefixeDeLUnite(i).nomFenetre);
    }
    EXPECT_EQ(marquages::TexteOhms({15, 2}), "1,5 kΩ");
}

}  // namespace
