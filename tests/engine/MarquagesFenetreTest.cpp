// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Markings in the window: the reader's text, a value written into the panel,
// the "copy in another form" items and the reading from the other end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MarquagesFenetre.h"
#include "IndexItem.h"
#include "PanneauEssai.h"

using namespace zelmot;
using namespace zelmot::marquages;

namespace {

using test::IndexDe;

// --- The reader ------------------------------------------------------------

TEST(Lecteur, UneValeurEnToutesSesFormes) {
    struct Cas {
        const char* saisie;
        const char* texte;
    };
    const Cas cas[] = {
        // No tolerance in the marking: 5 % and 1 % for the colours.
        {"2K2",
         "2,2 kΩ (code RKM)\n\nRKM : 2K2\nRKM 4 caractères : 2K20\nCMS 3 chiffres : 222\n"
         "CMS 4 chiffres : 2201\nEIA-96 : —\nCouleurs 4 bandes : rouge rouge rouge or\n"
         "Couleurs 5 bandes : rouge rouge noir marron marron"},
        // The marking's own tolerance, which the window has a colour for.
        {"24C",
         "17,4 kΩ (code EIA-96)\n\nRKM : 17K4\nRKM 4 caractères : 17K4\nCMS 3 chiffres : —\n"
         "CMS 4 chiffres : 1742\nEIA-96 : 24C\nCouleurs 4 bandes : —\n"
         "Couleurs 5 bandes : marron violet jaune rouge marron"},
        {"4K7F",
         "4,7 kΩ ±1 % (code RKM)\n\nRKM : 4K7\nRKM 4 caractères : 4K70\nCMS 3 chiffres : 472\n"
         "CMS 4 chiffres : 4701\nEIA-96 : —\nCouleurs 4 bandes : jaune violet rouge marron\n"
         "Couleurs 5 bandes : jaune violet noir marron marron"},
        // A jumper has one colour row.
        {"000",
         "0 Ω (pont de 0 Ω)\n\nRKM : 0R\nRKM 4 caractères : 0R00\nCMS 3 chiffres : 000\n"
         "CMS 4 chiffres : 0000\nEIA-96 : —\nCouleurs : noir (une seule bande)"},
        // Two readings, then the remarks.
        {"marron noir rouge rouge",
         "1 kΩ ±2 % (couleurs, 4 bandes)\n\nRKM : 1K\nRKM 4 caractères : 1K00\nCMS 3 chiffres : 102\n"
         "CMS 4 chiffres : 1001\nEIA-96 : 01B\nCouleurs 4 bandes : marron noir rouge rouge\n"
         "Couleurs 5 bandes : marron noir noir marron rouge\n"
         "Remarque : lu dans l'autre sens : 22 Ω ±1 %, valeur normalisée (E24) aussi : mesurez la "
         "résistance"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.saisie);
        const TexteLecteur t = LitPourLeLecteur(c.saisie);
        EXPECT_EQ(t.texte, c.texte);
        EXPECT_TRUE(t.lecture.has_value());
    }
}

TEST(Lecteur, UnMarquageAmbiguDonneSesDeuxLectures) {
    const TexteLecteur t = LitPourLeLecteur("10R");
    EXPECT_EQ(t.texte.substr(0, t.texte.find("\n\n")),
              "10 Ω (code RKM)\n1,24 Ω (code EIA-96, autre lecture)");
    ASSERT_TRUE(t.lecture);
    EXPECT_EQ(t.lecture->ohms, (Exact{1, 1}));  // the first reading goes to the panel
}

TEST(Lecteur, UnTexteIllisibleDonneLeMessageSeul) {
    for (const char* saisie : {"4X7", "pourpre", "4m7"}) {
        SCOPED_TRACE(saisie);
        const TexteLecteur t = LitPourLeLecteur(saisie);
        EXPECT_FALSE(t.lecture);
        EXPECT_EQ(t.texte, LitMarquage(saisie).erreur());
        EXPECT_EQ(t.dit, t.texte);
    }
}

// A screen reader says the readings and the remarks, not the forms' table.
TEST(Lecteur, CeQuiEstDit) {
    struct Cas {
        const char* saisie;
        const char* dit;
    };
    const Cas cas[] = {
        {"2K2", "2,2 kΩ (code RKM)"},
        {"10R", "10 Ω (code RKM). 1,24 Ω (code EIA-96, autre lecture)"},
        {"marron noir rouge rouge",
         "1 kΩ ±2 % (couleurs, 4 bandes). Remarque : lu dans l'autre sens : 22 Ω ±1 %, valeur normalisée "
         "(E24) aussi : mesurez la résistance"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.saisie);
        EXPECT_EQ(LitPourLeLecteur(c.saisie).dit, c.dit);
    }
}

// --- A value into the panel --------------------------------------------------

TEST(HorsPanneau, ChaqueRaisonEstDite) {
    struct Cas {
        Exact ohms;
        std::optional<std::string> raison;
    };
    const Cas cas[] = {
        {{0, 0}, "résistance de 0 Ω : une seule bande noire"},
        {{5, -2}, "0,05 Ω est en dessous de 0,1 Ω, la plus petite valeur codée en couleurs"},
        {{12, 8}, "1,2 GΩ dépasse 999 MΩ, la limite des résistances à 5 bandes"},
        {{2215, 0}, "2,215 kΩ a 4 chiffres significatifs : 5 bandes n'en portent que 3"},
        {{123, -3}, "0,123 Ω a 3 chiffres significatifs : sous 1 Ω, 5 bandes n'en portent que 2"},
        {{1, -1}, std::nullopt},
        {{999, 6}, std::nullopt},
        {{174, 2}, std::nullopt},
        {{47, -2}, std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(TexteNombre(c.ohms));
        EXPECT_EQ(RaisonHorsPanneau(c.ohms), c.raison);
    }
}

TEST(HorsPanneau, LaSaisieSuitLaGrandeurEtLesBandes) {
    const int cinqPourCent = IndexDe(Selecteur::nbtole, "5 %");
    struct Cas {
        Exact ohms;
        std::optional<Exact> tolerance;
        int nbBandes;
        Saisie saisie;
    };
    const Cas cas[] = {
        {{174, 2}, std::nullopt, 4, {5, 1, std::nullopt, "17,4"}},  // 3 digits need 5 bands
        {{15, 7}, std::nullopt, 4, {5, 2, std::nullopt, "150"}},    // above 99 MΩ
        {{99, 6}, std::nullopt, 4, {4, 2, std::nullopt, "99"}},
        {{47, 2}, Exact{5, 0}, 4, {4, 1, cinqPourCent, "4,7"}},
        {{47, 2}, Exact{2, 1}, 4, {4, 1, std::nullopt, "4,7"}},  // ±20 %: no item, left as it is
        {{47, 1}, std::nullopt, 6, {6, 0, std::nullopt, "470"}},
        {{47, -2}, std::nullopt, 5, {5, 0, std::nullopt, "0,47"}},
        {{1, 6}, std::nullopt, 4, {4, 2, std::nullopt, "1"}},
        {{999999, 0}, std::nullopt, 4, {4, 0, std::nullopt, ""}},  // refused: 6 digits
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(TexteNombre(c.ohms));
        const auto s = SaisieDe(c.ohms, c.tolerance, c.nbBandes);
        if (c.saisie.texte.empty()) {
            EXPECT_FALSE(s);
            continue;
        }
        ASSERT_TRUE(s) << s.erreur();
        EXPECT_EQ(*s, c.saisie);
    }
}

class DansLePanneau : public ::testing::Test {
protected:
    test::PanneauPret pret;
    Panneau& p = pret.panneau;
    test::VueEnregistreuse& vue = pret.vue;

    void Colore(std::initializer_list<std::pair<Selecteur, std::string_view>> couleurs) {
        test::Bandes b = test::BandesAffichees(p);
        for (auto [s, item] : couleurs)
            test::IndexDans(b, s) = IndexDe(s, item);
        test::ChoisitCouleurs(p, b);
    }
    void Entre(Exact ohms) {
        const auto s = SaisieDe(ohms, std::nullopt, p.NbBandes());
        ASSERT_TRUE(s) << s.erreur();
        vue.Efface();
        p.Saisit(*s);
    }
};

// The band switch and the unit would convert the field's old text on the
// way: "0" and 50 MΩ are refused by the conversion, 50 MΩ with 4 bands too.
TEST_F(DansLePanneau, AucuneBoiteEnChemin) {
    struct Cas {
        Exact ohms;
        int nbBandes;
        const char* valeur;
        int unite;
    };
    const Cas cas[] = {
        {{15, 7}, 5, "150", 2},
        {{174, 2}, 5, "17,4", 1},
        {{47, -2}, 4, "0,47", 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(TexteNombre(c.ohms));
        p.ChangeNbCouleurs(4);
        Colore({{Selecteur::sign, "noir"}, {Selecteur::sign2, "noir"}});
        ASSERT_EQ(p.Valeur(), "0");
        Entre(c.ohms);
        EXPECT_EQ(vue.messages, std::vector<test::Message>{});
        EXPECT_EQ(p.NbBandes(), c.nbBandes);
        EXPECT_EQ(p.Valeur(), c.valeur);
        EXPECT_EQ(p.Index(Selecteur::unite), c.unite);
        EXPECT_EQ(ValeurDesSelecteurs(p), c.ohms);
    }
}

TEST_F(DansLePanneau, UneUniteQuiChangeNeConvertitPasLAncienTexte) {
    // 50 MΩ in 4 bands; 470 Ω in ohms. Choosing Ω first would read "50" ohm,
    // and typing "470" in MΩ would pass the 4-band limit.
    test::Saisit(p, vue, "50", 2);
    Entre({47, 1});
    EXPECT_EQ(vue.messages, std::vector<test::Message>{});
    EXPECT_EQ(p.Valeur(), "470");
    EXPECT_EQ(p.Index(Selecteur::unite), 0);
    EXPECT_EQ(p.NbBandes(), 4);
    EXPECT_EQ(p.Encadrement(), "Résistance comprise entre \r423 Ohm et 517 Ohm");

    // The witness: from the "0" black bands give, the band switch alone
    // brings the box.
    Colore({{Selecteur::sign, "noir"}, {Selecteur::sign2, "noir"}});
    vue.Efface();
    p.ChangeNbCouleurs(5);
    EXPECT_EQ(vue.messages.size(), 1u);
}

TEST_F(DansLePanneau, LaToleranceSuitLeMarquageQuandLaFenetreLaPorte) {
    const auto s = SaisieDe({174, 2}, Exact{1, 0}, 4);
    ASSERT_TRUE(s);
    p.Saisit(*s);
    EXPECT_EQ(CouleursVisibles(p),
              (std::vector<std::string>{"marron", "violet", "jaune", "rouge", "marron"}));
    EXPECT_EQ(p.TexteItem(Selecteur::nbtole), "1 %");
}

TEST_F(DansLePanneau, LeMemeTexteConvertitQuandMeme) {
    // "1" is in the field at start; 1 MΩ keeps the text and changes the unit.
    Entre({1, 6});
    EXPECT_EQ(p.Valeur(), "1");
    EXPECT_EQ(p.Index(Selecteur::unite), 2);
    EXPECT_EQ(p.Encadrement(), "Résistance comprise entre \r0,9 MegaOhm et 1,1 MegaOhm");
}

// --- Copy in another form, and the reading from the other end ----------------

TEST_F(DansLePanneau, FormesACopierDepuisLesSelecteurs) {
    const auto textes = [this] {
        std::vector<std::string> t;
        for (const FormeEcrite& f : FormesACopier(p))
            t.push_back(f.nom + " : " + f.texte + (f.possible ? "" : " (grisé)"));
        return t;
    };
    p.ChoisitItem(Selecteur::nbtole, IndexDe(Selecteur::nbtole, "5 %"));
    test::Saisit(p, vue, "2,2", 1);
    EXPECT_EQ(textes(),
              (std::vector<std::string>{"RKM : 2K2", "RKM 4 caractères : 2K20", "CMS 3 chiffres : 222",
                                        "CMS 4 chiffres : 2201", "EIA-96 : — (grisé)",
                                        "Couleurs : rouge rouge rouge or", "Ohms : 2200"}));
    p.ChangeNbCouleurs(6);
    test::Saisit(p, vue, "0,47", 0);
    EXPECT_EQ(textes(),
              (std::vector<std::string>{"RKM : R47", "RKM 4 caractères : R470", "CMS 3 chiffres : R47",
                                        "CMS 4 chiffres : R470", "EIA-96 : — (grisé)",
                                        "Couleurs : noir jaune violet argent or marron", "Ohms : 0,47"}));
    // 0 Ω, black digits: a jumper, written as everywhere else.
    p.ChangeNbCouleurs(4);
    for (Selecteur s : {Selecteur::sign, Selecteur::sign2})
        p.ChoisitItem(s, IndexDe(s, "noir"));
    EXPECT_EQ(textes(), (std::vector<std::string>{"RKM : 0R", "RKM 4 caractères : 0R00",
                                                  "CMS 3 chiffres : 000", "CMS 4 chiffres : 0000",
                                                  "EIA-96 : — (grisé)", "Couleurs : noir", "Ohms : 0"}));
    // A disabled form says why.
    EXPECT_EQ(FormesACopier(p)[4].raison,
              "0 Ω ne s'écrit pas en code EIA-96 : un pont s'écrit 0, 000 ou 0000");
}

TEST_F(DansLePanneau, LectureInverseApresLesCouleursSeulement) {
    struct Cas {
        const char* bandes[4];
        std::optional<std::string> ligne;
    };
    const Cas cas[] = {
        {{"marron", "noir", "rouge", "rouge"},
         "Lu dans l'autre sens : 22 Ohm ±1 %, valeur normalisée (E24) aussi : mesurez la résistance."},
        // 7,4 kΩ ±2 % is in no series; 220 kΩ ±0,1 % is in E24.
        {{"violet", "jaune", "rouge", "rouge"},
         "Lu dans l'autre sens : 220 KiloOhm ±0,1 %, valeur normalisée (E24) ; la lecture actuelle n'en est "
         "pas une."},
        {{"marron", "noir", "rouge", "or"}, std::nullopt},         // gold would stand first
        {{"marron", "marron", "marron", "marron"}, std::nullopt},  // reads the same
        {{"rouge", "rouge", "noir", "vert"}, std::nullopt},        // 5 kΩ ±2 % is in no series
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.bandes[0]) + " " + c.bandes[1] + " " + c.bandes[2] + " " + c.bandes[3]);
        Colore({{Selecteur::sign, c.bandes[0]},
                {Selecteur::sign2, c.bandes[1]},
                {Selecteur::mult, c.bandes[2]},
                {Selecteur::tole, c.bandes[3]}});
        EXPECT_EQ(LigneLectureInverse(p), c.ligne);
    }
    // The same bands from a typed value: no line.
    Colore({{Selecteur::sign, "marron"},
            {Selecteur::sign2, "noir"},
            {Selecteur::mult, "rouge"},
            {Selecteur::tole, "rouge"}});
    ASSERT_TRUE(LigneLectureInverse(p));
    p.ChangeNbCouleurs(4);
    EXPECT_EQ(CouleursVisibles(p), (std::vector<std::string>{"marron", "noir", "rouge", "rouge"}));
    EXPECT_EQ(LigneLectureInverse(p), std::nullopt);
}

}  // namespace
