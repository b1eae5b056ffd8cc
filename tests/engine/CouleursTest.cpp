// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "Couleurs.h"
#include "Panneau.h"
#include "TexteDecimal.h"
#include "PanneauEssai.h"

using namespace zelmot;

namespace {

TEST(TableCouleurs, DouzeLignesEtLeursCouleurs) {
    const struct {
        const char* nom;
        Couleur couleur;
    } attendues[] = {
        {"noir", {0, 0, 0}},        {"marron", {128, 0, 0}},   {"rouge", {255, 0, 0}},
        {"orange", {255, 128, 0}},  {"jaune", {255, 255, 0}},  {"vert", {0, 128, 0}},
        {"bleu", {0, 0, 255}},      {"violet", {255, 0, 255}}, {"gris", {128, 128, 128}},
        {"blanc", {255, 255, 255}}, {"or", {207, 209, 137}},   {"argent", {192, 192, 192}},
    };
    const auto& table = LignesCouleursInitiales();
    ASSERT_EQ(table.size(), 12u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].Nom, attendues[i].nom);
        EXPECT_EQ(CouleurDuCode(table[i].Code), attendues[i].couleur) << table[i].Code;
    }
    EXPECT_EQ(table[2].Code, "clred");  // resolved without regard to case
    EXPECT_EQ(table[3].Code, "$000080FF");
}

TEST(TableCouleurs, CodesDeCouleur) {
    EXPECT_EQ(CouleurDuCode("CLRED"), (Couleur{255, 0, 0}));
    EXPECT_EQ(CouleurDuCode("clBlue"), (Couleur{0, 0, 255}));
    EXPECT_EQ(CouleurDuCode("$000080ff"), (Couleur{255, 128, 0}));  // red in the lowest byte
    EXPECT_EQ(CouleurDuCode("$FF"), (Couleur{255, 0, 0}));
    EXPECT_THROW(CouleurDuCode("clRedd"), ErreurConversion);  // lengths must be equal
    EXPECT_THROW(CouleurDuCode("rouge"), ErreurConversion);
}

TEST(Selecteurs, ListesEtAppariements) {
    EXPECT_EQ(ItemsSelecteur(Selecteur::sign).size(), 10u);
    EXPECT_EQ(ItemsSelecteur(Selecteur::mult).size(), 9u);
    EXPECT_EQ(ItemsSelecteur(Selecteur::mult)[0], "argent");
    EXPECT_EQ(ItemsSelecteur(Selecteur::mult)[8], "bleu");
    EXPECT_EQ(ItemsSelecteur(Selecteur::tole).size(), 8u);
    EXPECT_EQ(ItemsSelecteur(Selecteur::nbtole).size(), 8u);
    EXPECT_EQ(ItemsSelecteur(Selecteur::temp).size(), 7u);
    EXPECT_EQ(ItemsSelecteur(Selecteur::nbtemp).size(), 7u);
    // Paired by index, not sorted by value.
    EXPECT_EQ(ItemsSelecteur(Selecteur::nbtole)[3], "2 %");
    EXPECT_EQ(ItemsSelecteur(Selecteur::tole)[3], "rouge");
    EXPECT_EQ(ItemsSelecteur(Selecteur::nbtemp)[2], "15 ppm/°C");
    EXPECT_EQ(ItemsSelecteur(Selecteur::temp)[2], "orange");
    EXPECT_EQ(ItemsSelecteur(Selecteur::unite)[1], "KΩ");
    // Every colour item names exactly one row of the table.
    for (Selecteur s : TousLesSelecteurs) {
        if (!EstSelecteurCouleur(s)) continue;
        for (auto item : ItemsSelecteur(s)) {
            int lignes = 0;
            for (const auto& l : LignesCouleursInitiales())
                lignes += l.Nom == item;
            EXPECT_EQ(lignes, 1) << item;
        }
    }
}

TEST(PeintBande, LaTableDonneLaCouleurDeChaqueBande) {
    // Hexadecimal codes with red in the lowest byte: orange and or.
    test::PanneauPret pret(4);
    Panneau& p = pret.panneau;
    p.ChoisitItem(Selecteur::sign, 3);  // orange
    p.ChoisitItem(Selecteur::mult, 1);  // or
    EXPECT_EQ(p.PastilleN(1).couleur, (Couleur{255, 128, 0}));
    EXPECT_EQ(p.PastilleN(3).couleur, (Couleur{207, 209, 137}));
}

TEST(PeintBande, UnNomQuiNeDiffereQueParLaCasseNeCorrespondPas) {
    auto table = LignesCouleursInitiales();
    EXPECT_EQ(CouleurDuNom(table, "rouge"), (Couleur{255, 0, 0}));
    EXPECT_FALSE(CouleurDuNom(table, "Noir"));
    EXPECT_FALSE(CouleurDuNom(table, ""));
    EXPECT_FALSE(CouleurDuNom(table, "noir "));
    table[0].Nom = "Noir";
    EXPECT_FALSE(CouleurDuNom(table, "noir"));
    EXPECT_EQ(CouleurDuNom(table, "Noir"), (Couleur{0, 0, 0}));
}

}  // namespace
