// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PanneauEssai.h"
#include "SeriesNormalisees.h"

using namespace zelmot;

namespace {

bool Contient(Serie s, int v) {
    const auto t = ValeursSerie(s);
    return std::find(t.begin(), t.end(), v) != t.end();
}

TEST(SeriesNormalisees, TablesPubliees) {
    const struct {
        Serie serie;
        const char* nom;
        std::size_t longueur;
        std::vector<int> membres;
        std::vector<int> absents;  // several where the rounding formula would put them
    } cas[] = {
        {Serie::E3, "E3", 3, {10, 22, 47}, {15, 33}},
        {Serie::E6, "E6", 6, {15, 33, 68}, {12, 56}},
        {Serie::E12, "E12", 12, {12, 27, 56, 82}, {13, 26, 51, 83}},
        {Serie::E24, "E24", 24, {27, 30, 33, 36, 39, 43, 47, 82, 91}, {26, 29, 32, 35, 38, 42, 46, 83}},
        {Serie::E48, "E48", 48, {100, 105, 953}, {102, 976}},
        {Serie::E96, "E96", 96, {102, 475, 976}, {101, 470}},
        {Serie::E192, "E192", 192, {101, 920, 988}, {919, 990}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(NomSerie(c.serie), c.nom);
        const auto t = ValeursSerie(c.serie);
        EXPECT_EQ(t.size(), c.longueur);
        EXPECT_TRUE(std::is_sorted(t.begin(), t.end()) && std::adjacent_find(t.begin(), t.end()) == t.end());
        const int debut = t.front();
        EXPECT_TRUE(debut == 10 || debut == 100) << "one decade from its first value";
        EXPECT_LT(t.back(), 10 * debut);
        for (int v : c.membres)
            EXPECT_TRUE(Contient(c.serie, v)) << v;
        for (int v : c.absents)
            EXPECT_FALSE(Contient(c.serie, v)) << v;
    }
    // Each series is every other value of the next one.
    const Serie ordre[] = {Serie::E3, Serie::E6, Serie::E12, Serie::E24, Serie::E48, Serie::E96, Serie::E192};
    for (std::size_t i = 0; i + 1 < std::size(ordre); ++i) {
        if (ordre[i] == Serie::E24) continue;  // E48 has three digits of its own
        const auto petite = ValeursSerie(ordre[i]), grande = ValeursSerie(ordre[i + 1]);
        for (std::size_t k = 0; k < petite.size(); ++k)
            EXPECT_EQ(petite[k], grande[2 * k]) << NomSerie(ordre[i]);
    }
}

TEST(SeriesNormalisees, SerieDeChaqueTolerance) {
    const std::vector<std::pair<std::string_view, Serie>> attendues{
        {"10 %", Serie::E12},   {"5 %", Serie::E24},     {"1 %", Serie::E96},    {"2 %", Serie::E48},
        {"0,5 %", Serie::E192}, {"0,25 %", Serie::E192}, {"0,1 %", Serie::E192}, {"0,05 %", Serie::E192}};
    const auto items = ItemsSelecteur(Selecteur::nbtole);
    ASSERT_EQ(items.size(), attendues.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i], attendues[i].first);
        EXPECT_EQ(SerieDeTolerance(items[i]), attendues[i].second) << items[i];
    }
    EXPECT_EQ(SerieDeTolerance("20 %"), Serie::E6);
    EXPECT_EQ(SerieDeTolerance("15 %"), std::nullopt);
}

// Where a typed value stands, read from the panel after the conversion.
struct CasVoisins {
    int bandes;
    const char* tape;
    int unite;
    bool membre;
    const char* dessous;  // "" for none
    const char* dessus;
};

class Voisinage : public ::testing::Test {
protected:
    test::PanneauPret pret;
    Panneau& p = pret.panneau;

    void Verifie(const CasVoisins& c, std::string_view tolerance) {
        SCOPED_TRACE(std::to_string(c.bandes) + " bands, " + c.tape + " unit " + std::to_string(c.unite) +
                     ", " + std::string(tolerance));
        p.ChangeNbCouleurs(c.bandes);
        const auto items = ItemsSelecteur(Selecteur::nbtole);
        const auto item = std::find(items.begin(), items.end(), tolerance);
        p.ChoisitItem(Selecteur::nbtole, static_cast<int>(item - items.begin()));
        test::Saisit(p, pret.vue, c.tape, c.unite);
        ASSERT_TRUE(pret.vue.messages.empty());
        const Normalisation& n = p.NormalisationCourante();
        EXPECT_EQ(n.tolerance, tolerance);
        EXPECT_EQ(n.voisinage.membre, c.membre);
        EXPECT_EQ(n.voisinage.dessous ? TexteValeur(*n.voisinage.dessous) : "", c.dessous);
        EXPECT_EQ(n.voisinage.dessus ? TexteValeur(*n.voisinage.dessus) : "", c.dessus);
    }
};

TEST_F(Voisinage, BordsDeDecadeEtLimitesPourChaqueTolerance) {
    struct ParSerie {
        std::vector<std::string_view> tolerances;
        std::vector<CasVoisins> cas;
    };
    const ParSerie series[] = {
        {{"10 %"},
         {{5, "0,1", 0, true, "", "0,12 Ohm"},
          {4, "1", 0, true, "0,82 Ohm", "1,2 Ohm"},
          {4, "99", 2, false, "82 MegaOhm", ""},
          {6, "999", 2, false, "820 MegaOhm", ""},
          {5, "820", 2, true, "680 MegaOhm", ""}}},
        {{"5 %"},
         {{5, "0,1", 0, true, "", "0,11 Ohm"},
          {4, "1", 0, true, "0,91 Ohm", "1,1 Ohm"},
          {4, "9,1", 0, true, "8,2 Ohm", "10 Ohm"},
          {4, "9,5", 0, false, "9,1 Ohm", "10 Ohm"},
          {4, "99", 2, false, "91 MegaOhm", ""},
          {5, "999", 2, false, "910 MegaOhm", ""}}},
        {{"2 %"},
         {{5, "0,1", 0, true, "", "0,11 Ohm"},  // below 1 ohm, steps of 0,01 ohm: 0,105 cannot be shown
          {5, "1", 0, true, "0,75 Ohm", "1,05 Ohm"},
          {5, "9,53", 0, true, "9,09 Ohm", "10 Ohm"},
          {4, "1", 0, true, "0,75 Ohm", "1,1 Ohm"},  // two digit bands: members ending in 0
          {4, "99", 2, false, "75 MegaOhm", ""},
          {6, "999", 2, false, "953 MegaOhm", ""}}},
        {{"1 %"},
         {{5, "0,1", 0, true, "", "0,11 Ohm"},
          {5, "1", 0, true, "0,75 Ohm", "1,02 Ohm"},
          {5, "97,6", 0, true, "95,3 Ohm", "100 Ohm"},
          {5, "98", 0, false, "97,6 Ohm", "100 Ohm"},
          {4, "98", 0, false, "75 Ohm", "100 Ohm"},
          {5, "999", 2, false, "976 MegaOhm", ""}}},
        {{"0,5 %", "0,25 %", "0,1 %", "0,05 %"},
         {{5, "0,1", 0, true, "", "0,11 Ohm"},
          {5, "1", 0, true, "0,92 Ohm", "1,01 Ohm"},
          {5, "9,2", 0, true, "9,09 Ohm", "9,31 Ohm"},
          {4, "99", 2, false, "92 MegaOhm", ""},
          {5, "999", 2, false, "988 MegaOhm", ""}}},
    };
    for (const auto& s : series)
        for (std::string_view t : s.tolerances)
            for (const auto& c : s.cas)
                Verifie(c, t);
}

TEST_F(Voisinage, LaValeurEstCelleDesBandesPasCelleTapee) {
    // 4,83 kOhm typed: the bands carry 4,8 kOhm, outside E12.
    Verifie({4, "4,83", 1, false, "4,7 KiloOhm", "5,6 KiloOhm"}, "10 %");
    EXPECT_EQ(TexteValeur(p.NormalisationCourante().valeur), "4,8 KiloOhm");
}

TEST(LignesNormalisation, TextesDeLIndication) {
    test::PanneauPret pret;
    Panneau& p = pret.panneau;
    const auto lignes = [&] { return LignesNormalisation(p.NormalisationCourante()); };
    const std::string conseil = "Vérifiez le sens de lecture : la bande de tolérance se lit à droite.";
    using L = std::vector<std::string>;

    test::Saisit(p, pret.vue, "4,7", 1);
    EXPECT_EQ(lignes(), L{"4,7 KiloOhm : valeur normalisée de la série E12 (10 %)"});
    // Typed outside the series: no reading advice, the user chose the value.
    test::Saisit(p, pret.vue, "4800", 0);
    EXPECT_EQ(lignes(),
              L{"4,8 KiloOhm : hors série E12 (10 %). Valeurs normalisées voisines : 4,7 KiloOhm et "
                "5,6 KiloOhm"});
    test::Saisit(p, pret.vue, "99", 2);
    EXPECT_EQ(lignes(), L{"99 MegaOhm : hors série E12 (10 %). Valeur normalisée voisine : 82 MegaOhm"});

    // Read from colours outside the series: the bands may be read backwards.
    p.ChoisitItem(Selecteur::sign2, 8);  // jaune gris rouge: 4,8 kOhm
    p.ChoisitItem(Selecteur::sign, 4);
    p.ChoisitItem(Selecteur::mult, 4);
    p.ChoisitItem(Selecteur::tole, 1);  // or: 5 %
    EXPECT_EQ(lignes(),
              (L{"4,8 KiloOhm : hors série E24 (5 %). Valeurs normalisées voisines : 4,7 KiloOhm et "
                 "5,1 KiloOhm",
                 conseil}));
    p.ChoisitItem(Selecteur::sign2, 7);
    EXPECT_EQ(lignes(), L{"4,7 KiloOhm : valeur normalisée de la série E24 (5 %)"});

    // Black, black: zero ohm belongs to no series; 0,1 ohm is the nearest
    // value the field takes.
    p.ChoisitItem(Selecteur::sign, 0);
    p.ChoisitItem(Selecteur::sign2, 0);
    EXPECT_EQ(lignes(), (L{"0 Ohm : hors série E24 (5 %). Valeur normalisée voisine : 0,1 Ohm", conseil}));
    // Below 0,1 ohm from colours (black, brown, silver): in E24, nearest above 0,1 ohm.
    p.ChoisitItem(Selecteur::sign2, 1);
    p.ChoisitItem(Selecteur::mult, 0);
    EXPECT_EQ(lignes(), L{"0,01 Ohm : valeur normalisée de la série E24 (5 %)"});
    EXPECT_EQ(TexteValeur(*p.NormalisationCourante().voisinage.dessus), "0,1 Ohm");
}

TEST(LignesNormalisation, ChaqueChangementEstSignale) {
    std::vector<Normalisation> recues;
    struct Vue : test::VueEnregistreuse {
        std::vector<Normalisation>* recues = nullptr;
        const Panneau* p = nullptr;
        void NormalisationChange() override { recues->push_back(p->NormalisationCourante()); }
    } vue;
    vue.recues = &recues;
    Panneau p(&vue);
    vue.p = &p;
    p.FormCreate();
    ASSERT_EQ(recues.size(), 1u);
    EXPECT_EQ(recues.back(), p.NormalisationCourante());
    p.ChoisitItem(Selecteur::nbtole, 1);  // the same 1 ohm, now in E24
    ASSERT_EQ(recues.size(), 2u);
    EXPECT_EQ(recues.back().serie, Serie::E24);
    p.ChangeNbCouleurs(4);  // nothing moved: nothing told
    EXPECT_EQ(recues.size(), 2u);
}

TEST(ChoisitValeurNormalisee, ChaqueVoisinProposeSeLitSurLesBandes) {
    // Whatever the band count and tolerance, a neighbour offered is one the
    // bands carry once chosen, without a message.
    const char* valeurs[] = {"0,1",  "0,47", "0,99", "1",    "4,8",  "9,9",
                             "97,6", "470",  "1000", "82E6", "99E6", "999E6"};
    const auto tolerances = ItemsSelecteur(Selecteur::nbtole);
    for (int nb : {4, 5, 6})
        for (int t = 0; t < static_cast<int>(tolerances.size()); ++t)
            for (const char* texte : valeurs) {
                if (nb == 4 && std::string(texte) == "999E6") continue;
                test::PanneauPret pret(nb);
                Panneau& p = pret.panneau;
                p.ChoisitItem(Selecteur::nbtole, t);
                test::Saisit(p, pret.vue, texte, 0);
                const zelmot::Voisinage voisins = p.NormalisationCourante().voisinage;
                for (const auto& voisin : {voisins.dessous, voisins.dessus}) {
                    if (!voisin) continue;
                    SCOPED_TRACE(std::to_string(nb) + " bands, " + std::string(tolerances[t]) + ", " + texte +
                                 " -> " + TexteValeur(*voisin));
                    test::Saisit(p, pret.vue, texte, 0);
                    p.ChoisitValeurNormalisee(*voisin);
                    EXPECT_TRUE(pret.vue.messages.empty());
                    EXPECT_EQ(p.NormalisationCourante().valeur, *voisin);
                    EXPECT_TRUE(p.NormalisationCourante().voisinage.membre);
                }
            }
}

TEST(ChoisitValeurNormalisee, LeChampEtLUnitePrennentLaValeur) {
    const struct {
        int bandes;
        const char* avant;
        int uniteAvant;
        ValeurNormalisee choisie;
        const char* texte;
        int unite;
        int d1, d2, mult;
    } cas[] = {
        {4, "4800", 0, {470, 1}, "4,7", 1, 4, 7, 4},
        {4, "4,8", 1, {560, 1}, "5,6", 1, 5, 6, 4},
        {4, "9,5", 0, {100, -1}, "10", 0, 1, 0, 2},
        // 100 ohm typed as 1E-4 MOhm: choosing the unit first would read
        // 1E-4 ohm, and writing the text first 120 MOhm, each a message.
        {4, "1E-4", 2, {120, 0}, "120", 0, 1, 2, 3},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        test::PanneauPret pret(c.bandes);
        Panneau& p = pret.panneau;
        test::Saisit(p, pret.vue, c.avant, c.uniteAvant);
        pret.vue.Efface();
        p.ChoisitValeurNormalisee(c.choisie);
        EXPECT_TRUE(pret.vue.messages.empty());
        EXPECT_EQ(p.Valeur(), c.texte);
        EXPECT_EQ(p.Index(Selecteur::unite), c.unite);
        EXPECT_EQ(p.Index(Selecteur::sign), c.d1);
        EXPECT_EQ(p.Index(Selecteur::sign2), c.d2);
        EXPECT_EQ(p.Index(Selecteur::mult), c.mult);
        EXPECT_EQ(p.NormalisationCourante().valeur, c.choisie);
        EXPECT_TRUE(p.Pret());
    }
}

}  // namespace
