// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every code of each marking form there and back: all 900 three-digit SMD
// codes, all 9000 four-digit ones, all 96 x 9 EIA-96 codes, every colour
// combination of the window's tables with 3 to 6 bands; and the colours the
// engine writes are the ones the window shows for the same value. Each
// value read is held against a witness computed another way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Echantillon.h"
#include "Marquages.h"
#include "MarquagesTables.h"
#include "PanneauEssai.h"

using namespace zelmot;
using namespace zelmot::marquages;

namespace {

// The value text a code stands for, by string work alone: the significant
// digits followed by as many zeros as the last digit says.
std::string TexteParChiffres(std::string_view chiffres, int zeros) {
    std::string t(chiffres);
    t.erase(0, std::min(t.find_first_not_of('0'), t.size() - 1));
    return t == "0" ? t : t + std::string(static_cast<std::size_t>(zeros), '0');
}

Ecriture EcritOuEchoue(const Demande& d, const std::string& contexte) {
    const auto r = Ecrit(d);
    if (!r) {
        ADD_FAILURE() << contexte << ": " << r.erreur().fait;
        return {};
    }
    return *r;
}

void AllerRetourCodeChiffres(int nbChiffres, Forme forme) {
    const int premier = nbChiffres == 3 ? 100 : 1000;
    int vus = 0;
    for (int code = premier; code < 10 * premier; ++code) {
        const std::string texte = std::to_string(code);
        const auto r = LitMarquage(texte);
        ASSERT_TRUE(r) << texte;
        ASSERT_EQ(r->size(), 1u) << texte;
        const Lecture& l = r->front();
        EXPECT_EQ(l.forme, forme) << texte;
        EXPECT_EQ(TexteNombre(l.ohms),
                  TexteParChiffres(texte.substr(0, texte.size() - 1), texte.back() - '0'))
            << texte;
        Demande d;
        d.ohms = l.ohms;
        d.forme = forme;
        EXPECT_EQ(EcritOuEchoue(d, texte).texte, texte);
        ++vus;
    }
    EXPECT_EQ(vus, 9 * premier);
}

TEST(PreuveMarquages, TousLesCodesATroisChiffres) {
    AllerRetourCodeChiffres(3, Forme::Cms3);
}

TEST(PreuveMarquages, TousLesCodesAQuatreChiffres) {
    AllerRetourCodeChiffres(4, Forme::Cms4);
}

TEST(PreuveMarquages, TousLesCodesEia96) {
    const std::string lettres = "ZYXABCDEF";  // the letters written, 10^-3 .. 10^5
    int vus = 0;
    for (int nn = 1; nn <= 96; ++nn) {
        // IEC 60063's rounding formula, which E96 follows without exception.
        const auto formule = std::lround(100 * std::pow(10.0, (nn - 1) / 96.0));
        for (std::size_t k = 0; k < lettres.size(); ++k) {
            char code[4];
            std::snprintf(code, sizeof code, "%02d%c", nn, lettres[k]);
            const auto r = LitMarquage(code);
            ASSERT_TRUE(r) << code;
            ASSERT_EQ(r->size(), 1u) << code;
            EXPECT_EQ(r->front().ohms, Normalise(formule, static_cast<int>(k) - 3)) << code;
            Demande d;
            d.ohms = r->front().ohms;
            d.forme = Forme::Eia96;
            EXPECT_EQ(EcritOuEchoue(d, code).texte, code);
            ++vus;
        }
    }
    EXPECT_EQ(vus, 96 * 9);
}

// Colour words of one combination of the window's tables.
struct Combinaison {
    int nb;
    std::vector<std::string> mots;
};

template <class F>
void PourToutesLesCombinaisons(int nb, F&& f) {
    const auto& fenetre = TablesDeLaFenetre();
    const int nbChiffres = nb >= 5 ? 3 : 2;
    const int nChiffres = nbChiffres == 3 ? 1000 : 100;
    const std::size_t nTol = nb == 3 ? 1 : fenetre.tolerances.size();
    const std::size_t nTemp = nb == 6 ? fenetre.coefficients.size() : 1;
    for (int n = 0; n < nChiffres; ++n)
        for (const auto& mult : fenetre.multiplicateurs)
            for (std::size_t t = 0; t < nTol; ++t)
                for (std::size_t c = 0; c < nTemp; ++c) {
                    Combinaison k{nb, {}};
                    std::string chiffres = std::to_string(n);
                    chiffres.insert(0, static_cast<std::size_t>(nbChiffres) - chiffres.size(), '0');
                    for (char ch : chiffres)
                        k.mots.emplace_back(Iec()[static_cast<std::size_t>(ch - '0')].nom);
                    k.mots.emplace_back(mult.first);
                    if (nb >= 4) k.mots.emplace_back(fenetre.tolerances[t].first);
                    if (nb == 6) k.mots.emplace_back(fenetre.coefficients[c].first);
                    f(k, n, mult.second);
                }
}

std::string Joint(const std::vector<std::string>& mots) {
    std::string t;
    for (const auto& m : mots)
        t += (t.empty() ? "" : " ") + m;
    return t;
}

class AllerRetourMarquagesCouleurs : public ::testing::TestWithParam<int> {};

// Read, then written again with the same tolerance and coefficient: the
// same bands, except where the value has another spelling (a leading black
// band above 1 ohm, or zero, which is one black band).
TEST_P(AllerRetourMarquagesCouleurs, ChaqueCombinaisonRevient) {
    const int nb = GetParam();
    test::Echantillon echantillon(static_cast<unsigned>(nb));
    long vus = 0;
    int echecs = 0;
    PourToutesLesCombinaisons(nb, [&](const Combinaison& k, int nombre, int exposant) {
        if (!echantillon.Retient()) return;
        ++vus;
        const std::string nom = Joint(k.mots);
        const auto l = LitCouleurs(k.mots);
        if (!l) {
            if (++echecs <= 10) ADD_FAILURE() << nom << ": " << l.erreur();
            return;
        }
        // Witness: the digit bands as one number times the multiplier.
        if (l->ohms != Normalise(nombre, exposant) && ++echecs <= 10) ADD_FAILURE() << nom << ": value";
        const bool negligeable = Compare(l->ohms, Exact{1, -1}) < 0;  // below what colours write
        if (negligeable && l->ohms.mantisse != 0) return;
        Demande d;
        d.ohms = l->ohms;
        d.nbBandes = nb;
        d.tolerance = l->tolerance;
        d.coefficient = l->coefficient;
        const auto e = Ecrit(d);
        if (!e) {
            if (++echecs <= 10) ADD_FAILURE() << nom << ": " << e.erreur().fait;
            return;
        }
        const int nbChiffres = nb >= 5 ? 3 : 2;
        const bool premierNoir = nombre < (nbChiffres == 3 ? 100 : 10);
        const bool canonique =
            nombre != 0 && (!premierNoir || (nbChiffres == 3 && exposant == -2 && nombre >= 10));
        const auto relu = LitCouleurs(e->couleurs);
        const bool memeValeur = relu && relu->ohms == l->ohms;
        if ((canonique ? e->couleurs != k.mots : !memeValeur) && ++echecs <= 10)
            ADD_FAILURE() << nom << " written back as " << e->texte;
    });
    EXPECT_EQ(echecs, 0) << "combinations failing, out of " << vus;
    if (test::PreuveComplete) {
        EXPECT_EQ(vus, nb == 3 ? 900 : nb == 4 ? 7200 : nb == 5 ? 72000 : 504000);
    }
}

INSTANTIATE_TEST_SUITE_P(Bandes, AllerRetourMarquagesCouleurs, ::testing::Values(3, 4, 5, 6),
                         [](const auto& info) { return std::to_string(info.param); });

// The engine writes what the window shows: every value the window's digit
// and multiplier bands can show, typed into the panel in ohms, gives the
// bands the engine writes; a value the engine refuses, the panel refuses too.
class MemesCouleursQueLaFenetre : public ::testing::TestWithParam<int> {};

TEST_P(MemesCouleursQueLaFenetre, ChaqueValeur) {
    const int nb = GetParam();
    test::PanneauPret pret(nb);
    Panneau& p = pret.panneau;
    int echecs = 0, refusees = 0, comparees = 0;
    PourToutesLesCombinaisons(nb, [&](const Combinaison& k, int nombre, int exposant) {
        // One tolerance, the panel's first (the tolerance band is the last).
        if (k.mots.back() != TablesDeLaFenetre().tolerances[0].first) return;
        const Exact v = Normalise(nombre, exposant);
        if (v.mantisse == 0) return;
        Demande d;
        d.ohms = v;
        d.nbBandes = nb;
        d.tolerance = TablesDeLaFenetre().tolerances[0].second;
        const auto e = Ecrit(d);
        test::Saisit(p, pret.vue, TexteNombre(v), 0);
        if (!e) {
            ++refusees;
            if (pret.vue.messages.empty() && ++echecs <= 10)
                ADD_FAILURE() << TexteOhms(v) << ": " << e.erreur().fait;
            return;
        }
        ++comparees;
        std::vector<std::string> fenetre;
        for (Selecteur s :
             {Selecteur::sign, Selecteur::sign2, Selecteur::sign3, Selecteur::mult, Selecteur::tole})
            if (s != Selecteur::sign3 || nb >= 5) fenetre.emplace_back(p.TexteItem(s));
        if (fenetre != e->couleurs && ++echecs <= 10)
            ADD_FAILURE() << TexteOhms(v) << ": window " << Joint(fenetre) << ", engine " << e->texte;
    });
    EXPECT_EQ(echecs, 0);
    // Every non-zero value of the digit and multiplier bands; only 0,01 to
    // 0,09 ohm (silver multiplier, one digit) lie below what colours write.
    EXPECT_EQ(refusees, 9);
    EXPECT_EQ(comparees, (nb == 4 ? 99 : 999) * 9 - 9);
}

INSTANTIATE_TEST_SUITE_P(Bandes, MemesCouleursQueLaFenetre, ::testing::Values(4, 5),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
