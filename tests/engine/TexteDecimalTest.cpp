// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <random>

#include "TexteDecimal.h"

using namespace zelmot;

namespace {

struct CasFormat {
    Etendu valeur;
    const char* texte;
};

const CasFormat CasFormats[] = {
    {4700, "4700"},
    {4.7L, "4,7"},
    {0.47L, "0,47"},
    {0.1L, "0,1"},
    {0.5L, "0,5"},
    {-0.047L, "-0,047"},
    {-2, "-2"},
    {0, "0"},
    {-0.0L, "0"},
    {1.0L / 3, "0,333333333333333"},
    {2.0L / 3, "0,666666666666667"},
    {1234567890.12345678L, "1234567890,12346"},
    {9.99999999999999999L, "10"},
    {0.0001L, "0,0001"},
    {0.00012L, "0,00012"},
    {0.00001L, "1E-5"},
    {0.000015L, "1,5E-5"},
    {1e14L, "100000000000000"},
    {999999999999999.0L, "999999999999999"},
    {1e15L, "1E15"},
    {123456789012345678.0L, "1,23456789012346E17"},
    {-1e-20L, "-1E-20"},
    {99000000, "99000000"},
    {0.009995L, "0,009995"},
    {0.010005L, "0,010005"},
};

TEST(FormateNombre, ValeursDeReference) {
    for (const auto& c : CasFormats)
        EXPECT_EQ(FormateNombre(c.valeur), c.texte) << static_cast<double>(c.valeur);
    // Each step rounded to extended: 4,7 x (1 - 5/100).
    const Etendu f = 5.0L / 100;
    EXPECT_EQ(FormateNombre(4.7L * (1 - f)), "4,465");
}

TEST(FormateNombre, ArrondiAuQuinziemeChiffre) {
    // The 16th digit decides; the 17th and 18th never do on their own.
    EXPECT_EQ(FormateNombre(LitNombre("1,234567890123455")), "1,23456789012346");
    EXPECT_EQ(FormateNombre(LitNombre("1,234567890123449")), "1,23456789012345");
    EXPECT_EQ(FormateNombre(LitNombre("999999999999999,5")), "1E15");
    EXPECT_EQ(FormateNombre(LitNombre("0,0009999999999999999")), "0,001");
}

TEST(FormateNombre, ExtremesDuFormatEtendu) {
    EXPECT_EQ(FormateNombre(std::numeric_limits<Etendu>::max()), "1,18973149535723E4932");
    EXPECT_EQ(FormateNombre(std::numeric_limits<Etendu>::denorm_min()), "3,64519953188247E-4951");
}

TEST(FormateNombre, NiVirguleFinaleNiZeroFinalNiPlus) {
    std::mt19937_64 alea(20261216);
    std::uniform_real_distribution<double> exposant(-4, 15);
    for (int i = 0; i < 20000; ++i) {
        const Etendu v = std::pow(10.0L, static_cast<Etendu>(exposant(alea)));
        const std::string t = FormateNombre(v);
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t.find('+'), std::string::npos) << t;
        EXPECT_NE(t.back(), ',') << t;
        if (t.find(',') != std::string::npos && t.find('E') == std::string::npos) {
            EXPECT_NE(t.back(), '0') << t;
        }
    }
}

struct CasLecture {
    const char* texte;
    Etendu valeur;
};

const CasLecture CasLectures[] = {
    {",", 0},           {"-,", 0},
    {",5", 0.5L},       {"5,", 5},
    {" 4,7 ", 4.7L},    {"+,5", 0.5L},
    {"1E3", 1000},      {"1e3", 1000},
    {"1E", 1},          {"47E-1", 4.7L},
    {"-2", -2},         {"0,1", 0.1L},
    {"1E+2", 100},      {"  -1,5e-1", -0.15L},
    {"0012,50", 12.5L}, {"1E-", 1},
    {"2e+", 2},         {"1E499", 1e499L},  // the exponent reading stops at 500 or more, not before
};

TEST(LitNombre, TextesValides) {
    for (const auto& c : CasLectures) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(LitNombre(c.texte), c.valeur);
    }
    EXPECT_EQ(LitNombre("1E4931"), 1e4931L);
    EXPECT_EQ(LitNombre("1E500"), 1e500L);  // 5, 50, 500: every digit read
}

TEST(LitNombre, TextesInvalides) {
    for (const char* t :
         {"",       " ",   "   ", "+",    "-",    "4.7", "4 7", "1,2,3", "E3",  "e",   "1E5000",
          "1E4999", "\t1", "1\t", "1E3,", "1 E3", "--1", "+-1", "1EE3",  "abc", "1,5%"}) {
        SCOPED_TRACE(t);
        EXPECT_THROW(LitNombre(t), ErreurConversion);
    }
}

TEST(LitNombre, SousDepassementAccepte) {
    const Etendu tout_petit = LitNombre("1E-600");
    EXPECT_GT(tout_petit, 0);
    EXPECT_LT(tout_petit, 1e-599L);
    EXPECT_EQ(LitNombre("1E-4951"), 0);  // below half the smallest subnormal
    EXPECT_EQ(LitNombre("4E-4951"), std::numeric_limits<Etendu>::denorm_min());
    EXPECT_TRUE(std::signbit(LitNombre("-0")));
}

TEST(LitNombre, ArrondiCorrectSurDeLongsTextes) {
    // 0,1 with many digits beyond the 19th must still give the nearest extended.
    EXPECT_EQ(LitNombre("0,1000000000000000000000000000000000000001"), 0.1L);
    EXPECT_EQ(LitNombre(std::string(300, '0') + "1," + std::string(300, '0')), 1);
    // Halfway between 1 and the next extended value rounds to even; a single
    // trailing digit past the halfway point rounds up.
    const Etendu ulp = std::nextafter(1.0L, 2.0L) - 1;
    EXPECT_EQ(LitNombre("1,0000000000000000000542101086242752217003726400434970855712890625"), 1);
    EXPECT_EQ(LitNombre("1,00000000000000000005421010862427522170037264004349708557128906251"), 1 + ulp);
}

TEST(TexteDecimal, AllerRetourSurValeursAleatoires) {
    std::mt19937_64 alea(47);
    std::uniform_real_distribution<double> exposant(-4, 15);
    for (int i = 0; i < 100000; ++i) {
        const Etendu v = std::pow(10.0L, static_cast<Etendu>(exposant(alea))) *
                         (1 + static_cast<Etendu>(alea() % 1000) / 997);
        if (v >= 1e15L) continue;
        const std::string t = FormateNombre(v);
        ASSERT_EQ(FormateNombre(LitNombre(t)), t) << static_cast<double>(v);
    }
}

TEST(TexteDecimal, IndependantDeLaLocaleDuProcessus) {
    // Qt sets the process locale from the environment; the texts must not move.
    const char* francaise = std::setlocale(LC_ALL, "fr_FR.UTF-8");
    if (francaise == nullptr) GTEST_SKIP() << "fr_FR.UTF-8 is not available (install locales-all)";
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%.1f", 4.5);
    EXPECT_STREQ(tampon, "4,5") << "the French locale should be active for this test";

    EXPECT_EQ(FormateNombre(4.7L), "4,7");
    EXPECT_EQ(FormateNombre(1234567890.12345678L), "1234567890,12346");
    EXPECT_EQ(FormateNombre(0.000015L), "1,5E-5");
    EXPECT_EQ(LitNombre("4,7"), 4.7L);
    EXPECT_EQ(LitNombre(" 1,5E-1 "), 0.15L);
    EXPECT_THROW(LitNombre("4.7"), ErreurConversion);
    EXPECT_EQ(LitEntier("$0089D1CF"), 0x0089D1CF);
    std::setlocale(LC_ALL, "C");
}

TEST(Entiers, FormateEtLit) {
    EXPECT_EQ(FormateEntier(0), "0");
    EXPECT_EQ(FormateEntier(-2), "-2");
    EXPECT_EQ(FormateEntier(2147483647), "2147483647");
    EXPECT_EQ(FormateEntier(-2147483647 - 1), "-2147483648");

    const std::pair<const char*, std::int32_t> valides[] = {
        {" 7", 7},
        {"-2", -2},
        {"+5", 5},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$FF", 255},
        {"$0089d1cf", 0x0089D1CF},
        {"x10", 16},
        {"X10", 16},
        {"0x10", 16},
        {"0X1f", 31},
        {"$FFFFFFFF", -1},
        {"  $80", 128},
        {"007", 7},
    };
    for (const auto& [t, v] : valides)
        EXPECT_EQ(LitEntier(t), v) << t;
    for (const char* t : {"", " ", "7 ", "2147483648", "-2147483649", "$", "$1FFFFFFFF", "$-1", "1.0", "0x",
                          "$ FF", "+", "-$1", "7a", "$G"})
        EXPECT_THROW(LitEntier(t), ErreurConversion) << t;
}

TEST(Textes, PrendDebut) {
    EXPECT_EQ(PrendDebut("4,7", 5), "4,7");
    EXPECT_EQ(PrendDebut("", 1), "");
    EXPECT_EQ(PrendDebut("0,25 %", 4), "0,25");
    EXPECT_EQ(PrendDebut("abc", 0), "");
    EXPECT_EQ(PrendDebut("abc", -3), "");
}

TEST(Nombres, PartieEntiereEtPuissanceDix) {
    EXPECT_EQ(PartieEntiere(47.9L), 47);
    EXPECT_EQ(PartieEntiere(-2.5L), -2);
    EXPECT_EQ(PartieEntiere(0.99L), 0);
    EXPECT_EQ(FormateNombre(PartieEntiere(47.9L)), "47");

    EXPECT_EQ(PuissanceDix(0), 1);
    EXPECT_EQ(PuissanceDix(6), 1000000);
    // Exact up to 10^27, whose 90 bits hold 27 factors of 2 and 63 bits of 5^27.
    Etendu exacte = 1;
    for (int e = 1; e <= 27; ++e) {
        exacte *= 10;
        EXPECT_EQ(PuissanceDix(e), exacte) << e;
        EXPECT_EQ(PuissanceDix(-e), 1 / exacte) << e;
    }
    EXPECT_EQ(PuissanceDix(-2), 0.01L);
    EXPECT_EQ(PuissanceDix(-1), 0.1L);
    EXPECT_TRUE(std::isinf(PuissanceDix(5000)));
    EXPECT_EQ(PuissanceDix(-5000), 0);
}

}  // namespace

#include <cstring>

#include "ChiffresDecimaux.h"

namespace {

TEST(FormateNombre, LeCheminRapideDonneLesChiffresDeLaBibliotheque) {
    // The exact integer path must agree digit for digit with the library
    // wherever it answers, ties and values next to powers of ten included.
    std::mt19937_64 alea(1612);
    int rapides = 0;
    auto verifie = [&](Etendu a) {
        detail::Chiffres18 rapide;
        if (!detail::Chiffres18Rapides(a, rapide)) return;
        ++rapides;
        ASSERT_EQ(rapide, detail::Chiffres18Bibliotheque(a)) << static_cast<double>(a);
    };
    for (int i = 0; i < 300000; ++i) {
        // Random significand and a binary exponent across the fast range.
        const Etendu a =
            std::ldexp(static_cast<Etendu>(alea() | (1ULL << 63)), static_cast<int>(alea() % 100) - 64 - 34);
        verifie(a);
        verifie(std::nextafter(a, 0.0L));
    }
    for (int e = -10; e <= 18; ++e) {
        const Etendu p = std::pow(10.0L, static_cast<Etendu>(e));
        for (Etendu a : {p, std::nextafter(p, 0.0L), std::nextafter(p, 1e30L), p * 0.5L, p * 1.5L})
            verifie(a);
    }
    // Exact halfway cases at the 18th digit round to even.
    for (Etendu a : {123456789012345678.5L, 123456789012345677.5L, 0.5L, 2.5L, 0.125L, 1.0L / 1024})
        verifie(a);
    EXPECT_GT(rapides, 250000);
    detail::Chiffres18 c;
    EXPECT_FALSE(detail::Chiffres18Rapides(1e30L, c));
    EXPECT_FALSE(detail::Chiffres18Rapides(1e-20L, c));
}

}  // namespace
