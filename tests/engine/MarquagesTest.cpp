// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Markings read and written, each row from a published example. Tags in
// brackets are the sources listed with the rules for resistor markings:
// [S2] IEC 60062:2016 Table 1 and clauses 3.3-3.4 as transcribed, [S4] the
// RKM code, [S8] RND chip-resistor datasheet, [S9] TRU Components 0603,
// [S10] WFxxR approval sheet, [S11] Yageo, [S12] resistor.com, [S13]
// smtcalc.com, [S14] SMD marking article, [S15] m0wye, [S16] dev.to EIA-96
// article; [règle] the reading or writing rule itself; [fenêtre] the
// window's worked examples.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Couleurs.h"
#include "Marquages.h"
#include "MarquagesTables.h"

using namespace zelmot;
using namespace zelmot::marquages;

namespace {

std::string Remarques(const std::vector<std::string>& r) {
    std::string t;
    for (const auto& l : r)
        t += (t.empty() ? "" : " | ") + l;
    return t;
}

// What the command line prints for one reading: value, then form.
std::string Decrit(const Lecture& l) {
    return TexteLecture(l) + " " + TexteForme(l.forme, l.nbBandes, l.autreLecture);
}

struct CasLecture {
    const char* texte;
    const char* lecture = nullptr;  // value and form of each reading, or
    const char* erreur = nullptr;   // why the text cannot be read
    const char* remarque = "";
    const char* source = "";
};

void VerifieMarquages(std::span<const CasLecture> cas) {
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.texte) + " " + c.source);
        const auto r = LitMarquage(c.texte);
        if (c.lecture) {
            ASSERT_TRUE(r) << r.erreur();
            std::string obtenu, remarques;
            for (const Lecture& l : *r) {
                obtenu += (obtenu.empty() ? "" : "\n") + Decrit(l);
                remarques += Remarques(l.remarques);
            }
            EXPECT_EQ(obtenu, c.lecture);
            EXPECT_EQ(remarques, c.remarque);
        } else {
            ASSERT_FALSE(r) << Decrit(r->front());
            EXPECT_EQ(r.erreur(), c.erreur);
        }
    }
}

TEST(Marquages, TexteDesValeurs) {
    const struct {
        Exact v;
        const char* ohms;
    } cas[] = {
        {{47, 2}, "4,7 kΩ"},  {{47, -2}, "0,47 Ω"},  {{15, -4}, "0,0015 Ω"}, {{}, "0 Ω"},
        {{999, 0}, "999 Ω"},  {{1, 3}, "1 kΩ"},      {{1, 6}, "1 MΩ"},       {{12, 8}, "1,2 GΩ"},
        {{1, 12}, "1000 GΩ"}, {{221, 1}, "2,21 kΩ"}, {{1, 0}, "1 Ω"},        {{999999, 0}, "999,999 kΩ"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TexteOhms(c.v), c.ohms);
    EXPECT_EQ(Normalise(4700, 0), (Exact{47, 2}));
    EXPECT_EQ(Normalise(0, 5), (Exact{}));
    EXPECT_EQ(TexteTolerance({5, -2}), "±0,05 %");
    EXPECT_LT(Compare({99, 6}, {1, 8}), 0);
    EXPECT_EQ(Compare({10, 0}, {1, 1}), 0);
    EXPECT_GT(Compare({101, -1}, {1, 1}), 0);
    EXPECT_LT(Compare({}, {1, -20}), 0);
}

TEST(Marquages, ValeurTapee) {
    const CasLecture cas[] = {
        {.texte = "4K7", .lecture = "4,7 kΩ (code RKM)", .source = "[S4]"},
        {.texte = "R47", .lecture = "0,47 Ω (code RKM)", .source = "[S4]"},
        {.texte = "4R7", .lecture = "4,7 Ω (code RKM)", .source = "[S4]"},
        {.texte = "470R", .lecture = "470 Ω (code RKM)", .source = "[S4]"},
        {.texte = "0R", .lecture = "0 Ω (pont de 0 Ω)", .source = "[S4, S11]"},
        {.texte = "47K", .lecture = "47 kΩ (code RKM)", .source = "[S4]"},
        {.texte = "47K3", .lecture = "47,3 kΩ (code RKM)", .source = "[S4]"},
        {.texte = "4M7", .lecture = "4,7 MΩ (code RKM)", .source = "[S4]"},
        {.texte = "15M0", .lecture = "15 MΩ (code RKM)", .source = "[S4]: extra zeros, not another value"},
        {.texte = "1L5", .lecture = "0,0015 Ω (code RKM)", .source = "[S4]"},
        {.texte = "R300", .lecture = "0,3 Ω (code RKM)", .source = "[S8]"},
        {.texte = "2R2F", .lecture = "2,2 Ω ±1 % (code RKM)", .source = "[règle] with [S28] F"},
        {.texte = "4K7J", .lecture = "4,7 kΩ ±5 % (code RKM)", .source = "[règle] with [S28] J"},
        {.texte = "4K7K",
         .lecture = "4,7 kΩ ±10 % (code RKM)",
         .source = "[règle]: the first letter is the multiplier"},
        {.texte = "4k7m", .lecture = "4,7 kΩ ±20 % (code RKM)", .source = "[règle]"},
        {.texte = "1K0 W", .lecture = "1 kΩ ±0,05 % (code RKM)", .source = "[S3] W"},
        {.texte = "1K0A",
         .lecture = "1 kΩ ±0,05 % (code RKM)",
         .remarque = "la lettre A (±0,05 %) est celle des fabricants ; IEC 60062 écrit W",
         .source = "[S2, S6] A"},
        {.texte = "4K7 Ω", .lecture = "4,7 kΩ (code RKM)", .source = "[règle] UNITÉ, U+03A9"},
        {.texte = "4K7\u2126",
         .lecture = "4,7 kΩ (code RKM)",
         .source = "[règle] UNITÉ, the ohm sign U+2126"},
        {.texte = "4,7 KOHM", .lecture = "4,7 kΩ (valeur décimale)", .source = "[règle] UNITÉ in any case"},
        {.texte = "4k7 ohms", .lecture = "4,7 kΩ (code RKM)", .source = "[règle] UNITÉ"},
        {.texte = "1G5", .lecture = "1,5 GΩ (code RKM)", .source = "[S4] G"},
        {.texte = "4,7 kΩ", .lecture = "4,7 kΩ (valeur décimale)", .source = "[règle] décimale"},
        {.texte = "4.7k", .lecture = "4,7 kΩ (valeur décimale)", .source = "[règle] décimale"},
        {.texte = "2,2 k ohm", .lecture = "2,2 kΩ (valeur décimale)", .source = "[règle] décimale"},
        {.texte = "  1,5 M ", .lecture = "1,5 MΩ (valeur décimale)", .source = "[règle] trimmed"},
        {.texte = "47", .lecture = "47 Ω (valeur décimale)", .source = "[règle] digits alone are ohms"},
        {.texte = "0,1", .lecture = "0,1 Ω (valeur décimale)", .source = "[règle]"},
        {.texte = "4,7\u00A0kΩ",
         .lecture = "4,7 kΩ (valeur décimale)",
         .source = "[règle] a no-break space, as French text writes it"},
        {.texte = "4,7\u202FkΩ",
         .lecture = "4,7 kΩ (valeur décimale)",
         .source = "[règle] a narrow no-break space"},
        {.texte = "\t4K7\tJ\u00A0Ω\u202F",
         .lecture = "4,7 kΩ ±5 % (code RKM)",
         .source = "[règle] tabs, and around the text"},
        {.texte = "4X7", .erreur = "marquage illisible : « 4X7 »", .source = "[issue]"},
        {.texte = "4 7",
         .erreur = "marquage illisible : « 4 7 »",
         .source = "[règle] spaces inside the number"},
        {.texte = "4\u00A07",
         .erreur = "marquage illisible : « 4\u00A07 »",
         .source = "[règle] a no-break space inside too"},
        {.texte = "1,2,3", .erreur = "marquage illisible : « 1,2,3 »", .source = "[règle] one separator"},
        {.texte = "-5", .erreur = "marquage illisible : « -5 »", .source = "[règle] no sign"},
        {.texte = "K", .erreur = "marquage illisible : « K »", .source = "[règle] one digit at least"},
        {.texte = "", .erreur = "marquage illisible : «  »", .source = "[règle]"},
        {.texte = "4m7",
         .erreur = "« m » est ambigu : écrivez M pour méga-ohm ou L pour milli-ohm",
         .source = "[S4] m is milli"},
        {.texte = "4,7 m",
         .erreur = "« m » est ambigu : écrivez M pour méga-ohm ou L pour milli-ohm",
         .source = "[règle]"},
        {.texte = "1234567890123456789",
         .erreur = "marquage illisible : « 1234567890123456789 »",
         .source = "more than an exact value holds"},

    };
    VerifieMarquages(cas);
    // --code reads the same grammar, 470 as ohms rather than a code; what
    // it cannot read is a value.
    const auto l = LitValeur("470");
    ASSERT_TRUE(l);
    EXPECT_EQ(Decrit(*l), "470 Ω (valeur décimale)");
    for (const char* t : {"4X7", "1234567890123456789"})
        EXPECT_EQ(LitValeur(t).erreur(), "valeur illisible : « " + std::string(t) + " »");
    const auto nbsp = LitValeur("\u00A04,7\u202Fk\t");
    ASSERT_TRUE(nbsp);
    EXPECT_EQ(Decrit(*nbsp), "4,7 kΩ (valeur décimale)");
}

TEST(Marquages, CodesCms) {
    const CasLecture cas[] = {
        {.texte = "103", .lecture = "10 kΩ (code CMS à 3 chiffres)", .source = "[issue]"},
        {.texte = "472", .lecture = "4,7 kΩ (code CMS à 3 chiffres)", .source = "[S16]"},
        {.texte = "220", .lecture = "22 Ω (code CMS à 3 chiffres)", .source = "[S13]"},
        {.texte = "680", .lecture = "68 Ω (code CMS à 3 chiffres)", .source = "[S8]"},
        {.texte = "333", .lecture = "33 kΩ (code CMS à 3 chiffres)", .source = "[S8]"},
        {.texte = "100", .lecture = "10 Ω (code CMS à 3 chiffres)", .source = "getelectronics.net"},
        {.texte = "2701", .lecture = "2,7 kΩ (code CMS à 4 chiffres)", .source = "[S8]"},
        {.texte = "1001", .lecture = "1 kΩ (code CMS à 4 chiffres)", .source = "[S12]"},
        {.texte = "4992", .lecture = "49,9 kΩ (code CMS à 4 chiffres)", .source = "[S13]"},
        {.texte = "1000", .lecture = "100 Ω (code CMS à 4 chiffres)", .source = "[S13]"},
        {.texte = "2R2", .lecture = "2,2 Ω (code RKM)", .source = "[S8]"},
        {.texte = "10R0", .lecture = "10 Ω (code RKM)", .source = "[S8]"},
        {.texte = "33R0", .lecture = "33 Ω (code RKM)", .source = "getelectronics.net"},
        {.texte = "0", .lecture = "0 Ω (pont de 0 Ω)", .source = "[S11]"},
        {.texte = "00", .lecture = "0 Ω (pont de 0 Ω)", .source = "[S14]"},
        {.texte = "000", .lecture = "0 Ω (pont de 0 Ω)", .source = "[S14]"},
        {.texte = "0000", .lecture = "0 Ω (pont de 0 Ω)", .source = "Part-DB PR #1515"},
        {.texte = "0R0", .lecture = "0 Ω (pont de 0 Ω)", .source = "[S14]"},

    };
    VerifieMarquages(cas);
}

TEST(Marquages, CodesEia96) {
    const CasLecture cas[] = {
        {.texte = "01C", .lecture = "10 kΩ (code EIA-96)", .source = "meltingpointathens.com"},
        {.texte = "18C", .lecture = "15 kΩ (code EIA-96)", .source = "[S15]"},
        {.texte = "24C", .lecture = "17,4 kΩ (code EIA-96)", .source = "[S16]"},
        {.texte = "68C", .lecture = "49,9 kΩ (code EIA-96)", .source = "[S12]"},
        {.texte = "01B", .lecture = "1 kΩ (code EIA-96)", .source = "[S12]"},
        {.texte = "85X", .lecture = "75 Ω (code EIA-96)", .source = "[S9]"},
        {.texte = "25X", .lecture = "17,8 Ω (code EIA-96)", .source = "[S10]"},
        {.texte = "25A", .lecture = "178 Ω (code EIA-96)", .source = "[S10]"},
        {.texte = "25b", .lecture = "1,78 kΩ (code EIA-96)", .source = "[S10], either case"},
        {.texte = "96F", .lecture = "97,6 MΩ (code EIA-96)", .source = "[S7] F"},
        {.texte = "01Z", .lecture = "0,1 Ω (code EIA-96)", .source = "[S7] Z"},
        {.texte = "01Y", .lecture = "1 Ω (code EIA-96)", .source = "[S7] Y"},
        {.texte = "01S",
         .lecture = "10 Ω (code EIA-96)",
         .remarque = "la lettre S vaut ×0,1 comme X",
         .source = "[S7] S"},
        {.texte = "01H",
         .lecture = "1 kΩ (code EIA-96)",
         .remarque = "la lettre H vaut ×10 comme B (une fiche de fabricant lui donne ×10⁷)",
         .source = "[S7] H, [S8]"},
        {.texte = "01G", .lecture = "1 GΩ (code RKM)", .source = "[règle] NNG is RKM"},
        {.texte = "10R",
         .lecture = "10 Ω (code RKM)\n1,24 Ω (code EIA-96, autre lecture)",
         .source = "[règle] NNR"},
        {.texte = "01R", .lecture = "1 Ω (code RKM)", .source = "[règle] NNR, both readings equal"},
        {.texte = "97A", .erreur = "code EIA-96 « 97A » : 97 n'est pas entre 01 et 96", .source = "[règle]"},
        {.texte = "00C", .erreur = "code EIA-96 « 00C » : 00 n'est pas entre 01 et 96", .source = "[issue]"},

    };
    VerifieMarquages(cas);
}

TEST(Marquages, Couleurs) {
    const std::string gris = std::string(RemarqueGrisTolerance);
    const std::string blanc = std::string(RemarqueBlancCoefficient);
    const CasLecture cas[] = {
        {.texte = "noir", .lecture = "0 Ω (couleurs, 1 bande)", .source = "[S2] Vishay FRJ, single black"},
        {.texte = "bleu gris rouge", .lecture = "6,8 kΩ ±20 % (couleurs, 3 bandes)", .source = "[S2] Fig. 1"},
        {.texte = "marron noir rouge or", .lecture = "1 kΩ ±5 % (couleurs, 4 bandes)", .source = "[fenêtre]"},
        {.texte = "jaune, violet, argent, argent",
         .lecture = "0,47 Ω ±10 % (couleurs, 4 bandes)",
         .source = "[fenêtre]"},
        {.texte = "marron\tnoir\u00A0rouge\u202For",
         .lecture = "1 kΩ ±5 % (couleurs, 4 bandes)",
         .source = "[règle] a tab and no-break spaces between words"},
        {.texte = "Blanc-Blanc-Blanc-Noir-Rouge",
         .lecture = "999 Ω ±2 % (couleurs, 5 bandes)",
         .source = "[fenêtre]"},
        {.texte = "jaune violet noir marron marron rouge",
         .lecture = "4,7 kΩ ±1 % 50 ppm/°C (couleurs, 6 bandes)",
         .source = "[fenêtre]"},
        {.texte = "marron noir rose or",
         .lecture = "0,01 Ω ±5 % (couleurs, 4 bandes)",
         .source = "[S1, S2] pink ×10⁻³"},
        {.texte = "marron noir gris or",
         .lecture = "1 GΩ ±5 % (couleurs, 4 bandes)",
         .source = "[S2] grey ×10⁸"},
        {.texte = "marron noir blanc or",
         .lecture = "10 GΩ ±5 % (couleurs, 4 bandes)",
         .source = "[S2] white ×10⁹"},
        {.texte = "marron noir noir noir orange",
         .lecture = "100 Ω ±0,05 % (couleurs, 5 bandes)",
         .remarque = "« orange » ne vaut ±0,05 % que depuis IEC 60062:2016 | lu dans l'autre sens : 300 Ω ±1 "
                     "%, valeur "
                     "normalisée (E24) aussi : mesurez la résistance",
         .source = "[S2, S3] orange W"},
        {.texte = "marron noir noir noir jaune",
         .lecture = "100 Ω ±0,02 % (couleurs, 5 bandes)",
         .remarque = "« jaune » ne vaut ±0,02 % que depuis IEC 60062:2016",
         .source = "[S2, S3] yellow P"},
        {.texte = "marron noir noir noir gris",
         .lecture = "100 Ω ±0,05 % (couleurs, 5 bandes)",
         .remarque = gris.c_str(),
         .source = "[S2] grey L"},
        {.texte = "marron noir noir noir marron noir",
         .lecture = "100 Ω ±1 % 250 ppm/°C (couleurs, 6 bandes)",
         .source = "[S2] black U"},
        {.texte = "marron noir noir noir marron vert",
         .lecture = "100 Ω ±1 % 20 ppm/°C (couleurs, 6 bandes)",
         .source = "[S2] green Z"},
        {.texte = "marron noir noir noir marron gris",
         .lecture = "100 Ω ±1 % 1 ppm/°C (couleurs, 6 bandes)",
         .remarque = "le gris vaut 1 ppm/K selon IEC 60062:2016 ; la table de Zelmot code 1 ppm/K en blanc",
         .source = "[S2] grey K"},
        {.texte = "marron noir noir noir marron blanc",
         .lecture = "100 Ω ±1 % 1 ppm/°C (couleurs, 6 bandes)",
         .remarque = blanc.c_str(),
         .source = "[S2]: no source gives white 1 ppm/K"},
        {.texte = "pourpre rouge rouge or", .erreur = "couleur inconnue : « pourpre »", .source = "[issue]"},
        {.texte = "rouge rouge",
         .erreur = "2 bandes : un code couleur a 1, 3, 4, 5 ou 6 bandes",
         .source = "[issue], [S2] layouts"},
        {.texte = "rouge rouge rouge or or rouge marron",
         .erreur = "7 bandes : un code couleur a 1, 3, 4, 5 ou 6 bandes",
         .source = "[S2]"},
        {.texte = "rouge", .erreur = "une bande seule ne peut être que noire (0 Ω)", .source = "[issue]"},
        {.texte = "rouge argent rouge or",
         .erreur = "« argent » ne peut pas être le chiffre de la bande 2",
         .source = "[issue], [S2]"},
        {.texte = "or rouge rouge or",
         .erreur = "« or » ne peut pas être le chiffre de la bande 1",
         .source = "[S2] gold never first"},
        {.texte = "rose rouge rouge",
         .erreur = "« rose » ne peut pas être le chiffre de la bande 1",
         .source = "[S2] pink never first"},
        {.texte = "rouge rouge rouge noir",
         .erreur = "« noir » ne peut pas être la tolérance de la bande 4",
         .source = "[S2]"},
        {.texte = "rouge rouge rouge blanc",
         .erreur = "« blanc » ne peut pas être la tolérance de la bande 4",
         .source = "[S2]"},
        {.texte = "rouge rouge rouge rouge marron or",
         .erreur = "« or » ne peut pas être le coefficient de la bande 6",
         .source = "[S2]"},

    };
    VerifieMarquages(cas);
}

// The same bands read from the other end (jsr606/CFO#1: 10 kΩ and 120 Ω
// mirror each other).
TEST(Marquages, LectureDansLAutreSens) {
    const CasLecture cas[] = {
        {.texte = "marron noir noir rouge marron",
         .lecture = "10 kΩ ±1 % (couleurs, 5 bandes)",
         .remarque =
             "lu dans l'autre sens : 120 Ω ±1 %, valeur normalisée (E24) aussi : mesurez la résistance",
         .source = "CFO#1"},
        {.texte = "marron rouge noir noir marron",
         .lecture = "120 Ω ±1 % (couleurs, 5 bandes)",
         .remarque =
             "lu dans l'autre sens : 10 kΩ ±1 %, valeur normalisée (E24) aussi : mesurez la résistance",
         .source = "CFO#1"},
        {.texte = "marron noir marron rouge marron",
         .lecture = "10,1 kΩ ±1 % (couleurs, 5 bandes)",
         .remarque = "lu dans l'autre sens : 121 Ω ±1 %, valeur normalisée (E96) ; la lecture actuelle n'en "
                     "est pas une",
         .source = "[règle] E96 at 1 %"},
        {.texte = "marron noir rouge or",
         .lecture = "1 kΩ ±5 % (couleurs, 4 bandes)",
         .source = "gold at the other end"},
        {.texte = "marron noir noir noir marron",
         .lecture = "100 Ω ±1 % (couleurs, 5 bandes)",
         .source = "reversed: 100 ×10⁰ ±1 %, the same"},
        {.texte = "rouge violet rouge marron",
         .lecture = "2,7 kΩ ±1 % (couleurs, 4 bandes)",
         .source = "reversed 12 kΩ ±2 % is standard, 1 ×10^7 is no window multiplier"},
        {.texte = "rouge marron noir noir rouge marron",
         .lecture = "210 Ω ±2 % 100 ppm/°C (couleurs, 6 bandes)",
         .remarque = "lu dans l'autre sens : 120 Ω ±1 % 50 ppm/°C, valeur normalisée (E24) ; la lecture "
                     "actuelle n'en "
                     "est "
                     "pas une",
         .source = "6 bands: the other reading's coefficient too"},

    };
    VerifieMarquages(cas);
    const std::vector<std::string> mots{"marron", "noir", "noir", "rouge", "marron"};
    const auto inverse = LectureInverse(mots);
    ASSERT_TRUE(inverse);
    EXPECT_EQ(inverse->ohms, (Exact{12, 1}));
    EXPECT_FALSE(LectureInverse(std::vector<std::string>{"noir"}));
}

TEST(Marquages, ValeursNormalisees) {
    const struct {
        Exact ohms;
        std::optional<Exact> tolerance;
        std::optional<Serie> serie;
    } cas[] = {
        {{47, 2}, Exact{5, 0}, Serie::E24},    {{12, 1}, Exact{1, 0}, Serie::E24},
        {{499, 2}, Exact{1, 0}, Serie::E96},   {{499, 2}, Exact{5, 0}, std::nullopt},
        {{14, 2}, Exact{2, 0}, Serie::E48},    {{14, 2}, Exact{1, 0}, Serie::E96},
        {{101, 0}, Exact{5, -1}, Serie::E192}, {{101, 0}, Exact{1, -2}, Serie::E192},
        {{101, 0}, Exact{1, 0}, std::nullopt}, {{4701, 0}, Exact{1, 0}, std::nullopt},
        {{}, Exact{5, 0}, std::nullopt},       {{22, 0}, std::nullopt, Serie::E24},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(TexteOhms(c.ohms));
        EXPECT_EQ(SerieNormalisee(c.ohms, c.tolerance), c.serie);
    }
}

struct CasEcriture {
    Exact ohms;
    Forme forme = Forme::Couleurs;
    int nbBandes = 4;
    std::optional<Exact> tolerance = {};
    std::optional<int> coefficient = {};
    const char* code = nullptr;    // the code written, or
    const char* erreur = nullptr;  // why the form cannot carry the value
    const char* remarque = "";
    const char* source = "";
};

void VerifieEcritures(std::span<const CasEcriture> cas) {
    for (const auto& c : cas) {
        SCOPED_TRACE(TexteOhms(c.ohms) + " " + c.source);
        const auto r = Ecrit({.ohms = c.ohms,
                              .forme = c.forme,
                              .nbBandes = c.nbBandes,
                              .tolerance = c.tolerance,
                              .coefficient = c.coefficient});
        if (c.code) {
            ASSERT_TRUE(r) << r.erreur().fait;
            EXPECT_EQ(r->texte, c.code);
            EXPECT_EQ(Remarques(r->remarques), c.remarque);
        } else {
            ASSERT_FALSE(r) << r->texte;
            EXPECT_EQ(r.erreur().fait, c.erreur);
        }
    }
}

TEST(Marquages, EcritureEnCouleurs) {
    const auto C = Forme::Couleurs;
    // Grey is written at ±0,05 %: what the standard says of grey, and the
    // colour it gives ±0,05 %.
    const std::string gris = std::string(RemarqueGrisTolerance) + " ; IEC 60062:2016 code ±0,05 % en orange";
    const std::string blanc = std::string(RemarqueBlancCoefficient);
    const CasEcriture cas[] = {
        {.ohms = {22, 2}, .forme = C, .nbBandes = 4, .code = "rouge rouge rouge or", .source = "[issue]"},
        {.ohms = {33, 1},
         .forme = C,
         .nbBandes = 3,
         .code = "orange orange marron",
         .source = "[issue], [S2] 3 bands"},
        {.ohms = {68, 2}, .forme = C, .nbBandes = 3, .code = "bleu gris rouge", .source = "[S2] Fig. 1"},
        {.ohms = {47, -2},
         .forme = C,
         .nbBandes = 4,
         .tolerance = Exact{1, 1},
         .code = "jaune violet argent argent",
         .source = "[fenêtre]"},
        {.ohms = {47, -2},
         .forme = C,
         .nbBandes = 5,
         .code = "noir jaune violet argent marron",
         .source = "[fenêtre] first digit black"},
        {.ohms = {47, 2},
         .forme = C,
         .nbBandes = 5,
         .code = "jaune violet noir marron marron",
         .source = "[fenêtre]"},
        {.ohms = {999, 6},
         .forme = C,
         .nbBandes = 6,
         .code = "blanc blanc blanc bleu marron marron",
         .source = "[fenêtre]"},
        {.ohms = {99, 6},
         .forme = C,
         .nbBandes = 4,
         .code = "blanc blanc bleu or",
         .source = "[fenêtre] 4-band limit"},
        {.ohms = {1, -1},
         .forme = C,
         .nbBandes = 4,
         .code = "marron noir argent or",
         .source = "[fenêtre] lower limit"},
        {.ohms = {47, 2},
         .forme = C,
         .nbBandes = 6,
         .tolerance = Exact{1, 0},
         .coefficient = 50,
         .code = "jaune violet noir marron marron rouge",
         .source = "[fenêtre]"},
        {.ohms = {1, 2},
         .forme = C,
         .nbBandes = 5,
         .tolerance = Exact{5, -2},
         .code = "marron noir noir noir gris",
         .remarque = gris.c_str(),
         .source = "[S2] grey tolerance"},
        {.ohms = {1, 2},
         .forme = C,
         .nbBandes = 6,
         .coefficient = 1,
         .code = "marron noir noir noir marron blanc",
         .remarque = blanc.c_str(),
         .source = "[S2] white TCR"},
        {.ohms = Exact{},
         .forme = C,
         .nbBandes = 4,
         .code = "noir",
         .remarque = "résistance de 0 Ω : une seule bande noire",
         .source = "[S2] FRJ"},
        {.ohms = {221, 1},
         .forme = C,
         .nbBandes = 4,
         .erreur = "2,21 kΩ a 3 chiffres significatifs : 4 bandes n'en portent que 2",
         .source = "[issue]"},
        {.ohms = {2215, 0},
         .forme = C,
         .nbBandes = 5,
         .erreur = "2,215 kΩ a 4 chiffres significatifs : 5 bandes n'en portent que 3",
         .source = "[règle]"},
        {.ohms = {125, -3},
         .forme = C,
         .nbBandes = 5,
         .erreur = "0,125 Ω a 3 chiffres significatifs : sous 1 Ω, 5 bandes n'en portent que 2",
         .source = "[fenêtre] multiplier stops at 10⁻²"},
        {.ohms = {12, 8},
         .forme = C,
         .nbBandes = 5,
         .erreur = "1,2 GΩ dépasse 999 MΩ, la limite des résistances à 5 bandes",
         .source = "[issue]"},
        {.ohms = {1, 8},
         .forme = C,
         .nbBandes = 4,
         .erreur = "100 MΩ dépasse 99 MΩ, la limite des résistances à 4 bandes",
         .source = "[fenêtre]"},
        {.ohms = {5, -2},
         .forme = C,
         .nbBandes = 4,
         .erreur = "0,05 Ω est en dessous de 0,1 Ω, la plus petite valeur codée en couleurs",
         .source = "[issue]"},
        {.ohms = {22, 2},
         .forme = C,
         .nbBandes = 4,
         .tolerance = Exact{2, 1},
         .erreur = "±20 % se code sans bande de tolérance",
         .source = "[issue]"},
        {.ohms = {22, 2},
         .forme = C,
         .nbBandes = 3,
         .tolerance = Exact{5, 0},
         .erreur = "3 bandes ne codent que ±20 %",
         .source = "[S2] 3 bands"},
        {.ohms = {22, 2},
         .forme = C,
         .nbBandes = 4,
         .tolerance = Exact{2, -2},
         .erreur = "aucune couleur de tolérance ne vaut ±0,02 %",
         .source = "window has no yellow tolerance"},
        {.ohms = {22, 2},
         .forme = C,
         .nbBandes = 6,
         .coefficient = 250,
         .erreur = "aucune couleur de coefficient ne vaut 250 ppm/°C",
         .source = "window has no black TCR"},
    };
    VerifieEcritures(cas);
}

TEST(Marquages, EcritureEnCodes) {
    const CasEcriture cas[] = {
        {.ohms = {22, 2}, .forme = Forme::Rkm, .nbBandes = 4, .code = "2K2", .source = "[issue]"},
        {.ohms = {47, 2}, .forme = Forme::Rkm, .nbBandes = 4, .code = "4K7", .source = "[règle]"},
        {.ohms = {47, 3}, .forme = Forme::Rkm, .nbBandes = 4, .code = "47K", .source = "[règle]"},
        {.ohms = {1, 3}, .forme = Forme::Rkm, .nbBandes = 4, .code = "1K", .source = "[règle]"},
        {.ohms = {47, -2}, .forme = Forme::Rkm, .nbBandes = 4, .code = "R47", .source = "[règle]"},
        {.ohms = {1, -1}, .forme = Forme::Rkm, .nbBandes = 4, .code = "R1", .source = "[règle]"},
        {.ohms = Exact{}, .forme = Forme::Rkm, .nbBandes = 4, .code = "0R", .source = "[règle]"},
        {.ohms = {47, 5}, .forme = Forme::Rkm, .nbBandes = 4, .code = "4M7", .source = "[S4]"},
        {.ohms = {15, 8}, .forme = Forme::Rkm, .nbBandes = 4, .code = "1G5", .source = "[S4]"},
        {.ohms = {47, 2},
         .forme = Forme::Rkm,
         .nbBandes = 4,
         .tolerance = Exact{5, 0},
         .code = "4K7J",
         .source = "[règle] tolerance letter"},
        {.ohms = {47, 2},
         .forme = Forme::Rkm,
         .nbBandes = 4,
         .tolerance = Exact{3, 0},
         .erreur = "±3 % n'a pas de lettre de tolérance dans le code RKM",
         .source = "[S3]"},
        {.ohms = {47, 2}, .forme = Forme::Rkm4, .nbBandes = 4, .code = "4K70", .source = "[S1], [règle]"},
        {.ohms = {1, 2}, .forme = Forme::Rkm4, .nbBandes = 4, .code = "100R", .source = "[règle]"},
        {.ohms = {47, -2}, .forme = Forme::Rkm4, .nbBandes = 4, .code = "R470", .source = "[règle]"},
        {.ohms = {499, 1}, .forme = Forme::Rkm4, .nbBandes = 4, .code = "4K99", .source = "[règle]"},
        {.ohms = {4701, 0},
         .forme = Forme::Rkm4,
         .nbBandes = 4,
         .erreur = "4,701 kΩ a 4 chiffres significatifs : le code RKM à 4 caractères n'en porte que 3",
         .source = "[règle]"},
        {.ohms = {47, -4},
         .forme = Forme::Rkm4,
         .nbBandes = 4,
         .erreur = "0,0047 Ω ne tient pas en 4 caractères en code RKM (R0047)",
         .source = "[règle]"},
        {.ohms = {22, 2}, .forme = Forme::Cms4, .nbBandes = 4, .code = "2201", .source = "[issue]"},
        {.ohms = {27, 2}, .forme = Forme::Cms4, .nbBandes = 4, .code = "2701", .source = "[S8]"},
        {.ohms = {499, -1}, .forme = Forme::Cms4, .nbBandes = 4, .code = "49R9", .source = "[règle]"},
        {.ohms = {47, -1}, .forme = Forme::Cms4, .nbBandes = 4, .code = "4R70", .source = "[règle]"},
        {.ohms = {47, -2}, .forme = Forme::Cms4, .nbBandes = 4, .code = "R470", .source = "[règle]"},
        {.ohms = {1, -3}, .forme = Forme::Cms4, .nbBandes = 4, .code = "R001", .source = "[règle]"},
        {.ohms = {1, -4},
         .forme = Forme::Cms4,
         .nbBandes = 4,
         .erreur =
             "0,0001 Ω est trop fin pour le code CMS à 4 chiffres : sous 100 Ω, il s'arrête à 0,001 Ω près",
         .source = "[règle] below 0,001 Ω"},
        {.ohms = {1, 2}, .forme = Forme::Cms4, .nbBandes = 4, .code = "1000", .source = "[S13]"},
        {.ohms = Exact{}, .forme = Forme::Cms4, .nbBandes = 4, .code = "0000", .source = "[S14]"},
        {.ohms = {1, 12},
         .forme = Forme::Cms4,
         .nbBandes = 4,
         .erreur = "1000 GΩ dépasse 999 GΩ, la limite du code CMS à 4 chiffres",
         .source = "[règle]"},
        {.ohms = {47, 2}, .forme = Forme::Cms3, .nbBandes = 4, .code = "472", .source = "[S16]"},
        {.ohms = {22, 0}, .forme = Forme::Cms3, .nbBandes = 4, .code = "220", .source = "[S13]"},
        {.ohms = {47, -1}, .forme = Forme::Cms3, .nbBandes = 4, .code = "4R7", .source = "[règle]"},
        {.ohms = {1, 0}, .forme = Forme::Cms3, .nbBandes = 4, .code = "1R0", .source = "[règle]"},
        {.ohms = {47, -2}, .forme = Forme::Cms3, .nbBandes = 4, .code = "R47", .source = "[règle]"},
        {.ohms = {1, -2}, .forme = Forme::Cms3, .nbBandes = 4, .code = "R01", .source = "[règle]"},
        {.ohms = {5, -3},
         .forme = Forme::Cms3,
         .nbBandes = 4,
         .erreur =
             "0,005 Ω est trop fin pour le code CMS à 3 chiffres : sous 10 Ω, il s'arrête à 0,01 Ω près",
         .source = "[règle] below 0,01 Ω"},
        {.ohms = {221, 1},
         .forme = Forme::Cms3,
         .nbBandes = 4,
         .erreur = "2,21 kΩ a 3 chiffres significatifs : le code CMS à 3 chiffres n'en porte que 2",
         .source = "[règle]"},
        {.ohms = {47, 2},
         .forme = Forme::Cms3,
         .nbBandes = 4,
         .tolerance = Exact{5, 0},
         .code = "472",
         .remarque = "le code CMS à 3 chiffres ne porte pas la tolérance",
         .source = "[S11] tolerance not coded"},
        {.ohms = {221, 1}, .forme = Forme::Eia96, .nbBandes = 4, .code = "34B", .source = "[issue]"},
        {.ohms = {75, 0}, .forme = Forme::Eia96, .nbBandes = 4, .code = "85X", .source = "[S9]"},
        {.ohms = {178, -1}, .forme = Forme::Eia96, .nbBandes = 4, .code = "25X", .source = "[S10]"},
        {.ohms = {178, 0}, .forme = Forme::Eia96, .nbBandes = 4, .code = "25A", .source = "[S10]"},
        {.ohms = {178, 1}, .forme = Forme::Eia96, .nbBandes = 4, .code = "25B", .source = "[S10]"},
        {.ohms = {499, 2}, .forme = Forme::Eia96, .nbBandes = 4, .code = "68C", .source = "[S12]"},
        {.ohms = {1, 4},
         .forme = Forme::Eia96,
         .nbBandes = 4,
         .code = "01C",
         .source = "meltingpointathens.com"},
        {.ohms = {174, 2}, .forme = Forme::Eia96, .nbBandes = 4, .code = "24C", .source = "[S16]"},
        {.ohms = {22, 2},
         .forme = Forme::Eia96,
         .nbBandes = 4,
         .erreur = "2,2 kΩ ne s'écrit pas en code EIA-96 : 220 n'est pas dans la série E96",
         .source = "[issue]"},
        {.ohms = {1, 9},
         .forme = Forme::Eia96,
         .nbBandes = 4,
         .erreur = "1 GΩ ne s'écrit pas en code EIA-96 : le code va de 0,1 Ω (01Z) à 97,6 MΩ (96F)",
         .source = "[S7] F is the last"},
        {.ohms = {1, -2},
         .forme = Forme::Eia96,
         .nbBandes = 4,
         .erreur = "0,01 Ω ne s'écrit pas en code EIA-96 : le code va de 0,1 Ω (01Z) à 97,6 MΩ (96F)",
         .source = "[S7] Z is the first"},
        {.ohms = {4991, 0},
         .forme = Forme::Eia96,
         .nbBandes = 4,
         .erreur =
             "4,991 kΩ ne s'écrit pas en code EIA-96 : il a 4 chiffres significatifs, le code en porte 3",
         .source = "[règle]"},
    };
    VerifieEcritures(cas);
}

// IEC 60062:2016 Table 1 as published [S2, S3], one row per colour, beside
// the engine's table: digit, multiplier exponent, tolerance, TCR.
TEST(Marquages, TableIecPubliee) {
    const struct {
        const char* ligne;  // colour | digit | ×10^ | tolerance % | ppm/K
    } publiee[] = {
        {"noir|0|0||250"},     {"marron|1|1|1|100"}, {"rouge|2|2|2|50"},   {"orange|3|3|0,05|15"},
        {"jaune|4|4|0,02|25"}, {"vert|5|5|0,5|20"},  {"bleu|6|6|0,25|10"}, {"violet|7|7|0,1|5"},
        {"gris|8|8|0,01|1"},   {"blanc|9|9||"},      {"or||-1|5|"},        {"argent||-2|10|"},
        {"rose||-3||"},
    };
    ASSERT_EQ(std::size(publiee), Iec().size());
    for (std::size_t i = 0; i < Iec().size(); ++i) {
        const LigneIec& l = Iec()[i];
        const std::string ligne = std::string(l.nom) + "|" + (l.chiffre ? std::to_string(*l.chiffre) : "") +
                                  "|" + std::to_string(l.multiplicateur) + "|" +
                                  (l.tolerance ? TexteNombre(*l.tolerance) : "") + "|" +
                                  (l.coefficient ? std::to_string(*l.coefficient) : "");
        EXPECT_EQ(ligne, publiee[i].ligne);
    }
}

// The window's columns of the published comparison: the engine writes with
// the window's own selectors, so what it reads from them must be those.
TEST(Marquages, TablesDeLaFenetre) {
    std::string mult, tole, temp;
    for (const auto& [nom, e] : TablesDeLaFenetre().multiplicateurs)
        mult += std::string(nom) + ":" + std::to_string(e) + " ";
    for (const auto& [nom, t] : TablesDeLaFenetre().tolerances)
        tole += std::string(nom) + ":" + TexteNombre(t) + " ";
    for (const auto& [nom, c] : TablesDeLaFenetre().coefficients)
        temp += std::string(nom) + ":" + std::to_string(c) + " ";
    EXPECT_EQ(mult, "argent:-2 or:-1 noir:0 marron:1 rouge:2 orange:3 jaune:4 vert:5 bleu:6 ");
    EXPECT_EQ(tole, "argent:10 or:5 marron:1 rouge:2 vert:0,5 bleu:0,25 violet:0,1 gris:0,05 ");
    EXPECT_EQ(temp, "marron:100 rouge:50 orange:15 jaune:25 bleu:10 violet:5 blanc:1 ");
}

// EIA-96 is E96 in order [S1 Annex A, S7]; the witness is the rounding
// formula of IEC 60063, which E96 follows without exception.
TEST(Marquages, TableEia96) {
    for (int nn = 1; nn <= 96; ++nn) {
        SCOPED_TRACE(nn);
        const int formule = static_cast<int>(std::lround(100 * std::pow(10.0, (nn - 1) / 96.0)));
        char code[4];
        std::snprintf(code, sizeof code, "%02dA", nn);
        const auto r = LitMarquage(code);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->front().ohms, Normalise(formule, 0));
    }
    // Where a peer's table was wrong: 68 is 499, not 491.
    EXPECT_EQ(LitMarquage("68A")->front().ohms, (Exact{499, 0}));
}

// The letter tables of the rules, as published: RKM multiplier letters
// [S4], tolerance letters [S3, S28, S29; A from S2, S6], EIA-96 letters
// [S7, S8, S9, S10].
TEST(Marquages, TablesDeLettresPubliees) {
    const std::pair<const char*, Exact> multiplicateurs[] = {
        {"1L", {1, -3}}, {"1R", {1, 0}}, {"1K", {1, 3}}, {"1M", {1, 6}}, {"1G", {1, 9}}, {"1T", {1, 12}}};
    for (const auto& [texte, ohms] : multiplicateurs) {
        SCOPED_TRACE(texte);
        ASSERT_TRUE(LitValeur(texte));
        EXPECT_EQ(LitValeur(texte)->ohms, ohms);
    }
    const std::pair<char, const char*> tolerances[] = {
        {'B', "0,1"}, {'C', "0,25"}, {'D', "0,5"},  {'F', "1"},    {'G', "2"},    {'J', "5"},
        {'K', "10"},  {'M', "20"},   {'W', "0,05"}, {'P', "0,02"}, {'L', "0,01"}, {'A', "0,05"}};
    for (const auto& [lettre, pourCent] : tolerances) {
        SCOPED_TRACE(lettre);
        const auto lu = LitValeur(std::string("1K0") + lettre);
        ASSERT_TRUE(lu);
        ASSERT_TRUE(lu->tolerance);
        EXPECT_EQ(TexteNombre(*lu->tolerance), pourCent);
    }
    const std::pair<char, const char*> eia[] = {{'Z', "0,1 Ω"},  {'Y', "1 Ω"},  {'X', "10 Ω"}, {'S', "10 Ω"},
                                                {'A', "100 Ω"},  {'B', "1 kΩ"}, {'H', "1 kΩ"}, {'C', "10 kΩ"},
                                                {'D', "100 kΩ"}, {'E', "1 MΩ"}, {'F', "10 MΩ"}};
    for (const auto& [lettre, ohms] : eia) {
        SCOPED_TRACE(lettre);
        const auto lu = LitMarquage(std::string("01") + lettre);
        ASSERT_TRUE(lu);
        EXPECT_EQ(TexteOhms(lu->front().ohms), ohms);
        EXPECT_EQ(lu->front().forme, Forme::Eia96);
    }
}

TEST(Marquages, ToleranceEtCoefficientTapes) {
    std::vector<std::string> remarques;
    EXPECT_EQ(*LitTolerance("5", remarques), (Exact{5, 0}));
    EXPECT_EQ(*LitTolerance("0,05 %", remarques), (Exact{5, -2}));
    EXPECT_EQ(*LitTolerance("0.5%", remarques), (Exact{5, -1}));
    EXPECT_EQ(*LitTolerance("J", remarques), (Exact{5, 0}));
    EXPECT_EQ(*LitTolerance("f", remarques), (Exact{1, 0}));
    for (const char* faux : {"", "%", "0", "100", "5 5", "Q", "-1", "JJ"}) {
        SCOPED_TRACE(faux);
        EXPECT_FALSE(LitTolerance(faux, remarques));
    }
    EXPECT_EQ(LitTolerance("x", remarques).erreur(), "tolérance illisible : « x »");
    EXPECT_TRUE(remarques.empty());
    EXPECT_EQ(*LitTolerance("A", remarques), (Exact{5, -2}));
    EXPECT_EQ(remarques,
              std::vector<std::string>{"la lettre A (±0,05 %) est celle des fabricants ; IEC 60062 écrit W"});
    EXPECT_EQ(*LitCoefficient("100"), 100);
    EXPECT_EQ(*LitCoefficient("50 ppm"), 50);
    EXPECT_EQ(*LitCoefficient("15ppm/K"), 15);
    EXPECT_EQ(*LitCoefficient("1 ppm/°C"), 1);
    for (const char* faux : {"", "ppm", "1,5", "-5", "10 ppb", "99999999"}) {
        SCOPED_TRACE(faux);
        EXPECT_FALSE(LitCoefficient(faux));
    }
}

}  // namespace
