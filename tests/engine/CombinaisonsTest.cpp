// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Combinaisons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zelmot;
using namespace zelmot::combinaisons;

namespace {

Exact Ohms(std::int64_t mantisse, int exposant) {
    return zelmot::Normalise(mantisse, exposant);
}

Rationnel Cible(const char* texte) {
    return RationnelDe(marquages::LitValeur(texte)->ohms);
}

std::vector<Piece> Serie_(Serie s, Exact min = Ohms(1, 0), Exact max = Ohms(1, 7)) {
    return *PiecesDeSerie(s, min, max, {});
}

std::vector<Piece> Stock(std::vector<std::string_view> lignes) {
    const auto p = PiecesDeStock(lignes, {});
    EXPECT_TRUE(p) << p.erreur();
    return *p;
}

// "2 : 2,2 kΩ + 22 kΩ = 24,2 kΩ (-1,22 %)": what a row expects of one line.
std::string Ligne(const Solution& s, std::span<const Piece> pieces) {
    const Arrondi e = ArrondiDecimal(abs(s.ecart) * 100, 3);
    return std::to_string(NombrePieces(s.reseau.forme)) + " : " + TexteReseau(s.reseau, pieces) + " = " +
           TexteOhmsApproche(s.valeur) + " (" + (sgn(s.ecart) < 0 ? "-" : "") +
           zelmot::TexteNombre(e.valeur) + " %)";
}

std::vector<std::string> Lignes(std::span<const Piece> pieces, const char* cible, int n = 4) {
    std::vector<std::string> lignes;
    for (const Solution& s : Combine(pieces, Cible(cible), n))
        lignes.push_back(Ligne(s, pieces));
    return lignes;
}

using Attendu = std::vector<std::string>;

}  // namespace

// The published examples, and lines left out when fewer parts do as well.
TEST(Combinaisons, LesExemplesPubliesSontRetrouves) {
    struct Cas {
        Serie serie;
        const char* cible;
        int n;
        Attendu lignes;
    };
    const Cas cas[] = {
        // A calculator's documented example, with the values of E3 (which E6
        // contains: both give it).
        {Serie::E3,
         "24,5k",
         3,
         {"1 : 22 kΩ = 22 kΩ (-10,2 %)", "2 : 2,2 kΩ + 22 kΩ = 24,2 kΩ (-1,22 %)",
          "3 : 1 kΩ + (47 kΩ ‖ 47 kΩ) = 24,5 kΩ (0 %)"}},
        {Serie::E6,
         "24,5k",
         3,
         {"1 : 22 kΩ = 22 kΩ (-10,2 %)", "2 : 2,2 kΩ + 22 kΩ = 24,2 kΩ (-1,22 %)",
          "3 : 1 kΩ + (47 kΩ ‖ 47 kΩ) = 24,5 kΩ (0 %)"}},
        // Nothing beats exact: no line for 3 or 4 parts.
        {Serie::E12, "9k", 4, {"1 : 8,2 kΩ = 8,2 kΩ (-8,89 %)", "2 : 18 kΩ ‖ 18 kΩ = 9 kΩ (0 %)"}},
        // A member is its own answer.
        {Serie::E24, "4,7k", 4, {"1 : 4,7 kΩ = 4,7 kΩ (0 %)"}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Lignes(Serie_(c.serie), c.cible, c.n), c.lignes) << NomSerie(c.serie) << " " << c.cible;
}

// Equal errors either side of the target: the lower value; then fewer
// distinct values at the same value.
TEST(Combinaisons, LaRegleDesEgalitesEstTenue) {
    const auto pieces = Stock({"10", "20"});
    // 15 is as far from 10 as from 20: the lower one.
    EXPECT_EQ(Lignes(pieces, "15", 1), Attendu{"1 : 10 Ω = 10 Ω (-33,3 %)"});
    // 20 = 10 + 10 (one value) = 20 alone: one part wins, fewer parts first.
    EXPECT_EQ(Lignes(Stock({"10", "40"}), "20", 2),
              (Attendu{"1 : 10 Ω = 10 Ω (-50 %)", "2 : 10 Ω + 10 Ω = 20 Ω (0 %)"}));
    // 30 Ω from 10 and 20: 10 + 20 exact (two values); three tens in series
    // are exact too but not better, so no line.
    EXPECT_EQ(Lignes(pieces, "30", 3),
              (Attendu{"1 : 20 Ω = 20 Ω (-33,3 %)", "2 : 10 Ω + 20 Ω = 30 Ω (0 %)"}));
    // 40 Ω: 20 + 20 (one value) before 10 + 10 + 20.
    EXPECT_EQ(Lignes(pieces, "40", 3), (Attendu{"1 : 20 Ω = 20 Ω (-50 %)", "2 : 20 Ω + 20 Ω = 40 Ω (0 %)"}));
}

// A count limits how often a value is used.
TEST(Combinaisons, LeStockLimiteLesPieces) {
    // One 18 kΩ: no 18 kΩ ‖ 18 kΩ, and no pair beats 10 kΩ alone.
    EXPECT_EQ(Lignes(Stock({"18k x1", "10k"}), "9k", 3),
              (Attendu{"1 : 10 kΩ = 10 kΩ (11,1 %)", "3 : 18 kΩ ‖ (10 kΩ + 10 kΩ) = ≈9,47368 kΩ (5,26 %)"}));
    EXPECT_EQ(Lignes(Stock({"18k x2"}), "9k", 2),
              (Attendu{"1 : 18 kΩ = 18 kΩ (100 %)", "2 : 18 kΩ ‖ 18 kΩ = 9 kΩ (0 %)"}));
    // A value given twice adds its counts.
    EXPECT_EQ(Lignes(Stock({"18k x1", "18K ×1"}), "9k", 2).size(), 2u);
}

// Targets the parts cannot reach: the extreme networks.
TEST(Combinaisons, HorsDePortee) {
    const auto pieces = Stock({"10", "22"});
    EXPECT_EQ(Lignes(pieces, "1", 4).back(), "4 : 10 Ω ‖ 10 Ω ‖ 10 Ω ‖ 10 Ω = 2,5 Ω (150 %)");
    EXPECT_EQ(Lignes(pieces, "1k", 4).back(), "4 : 22 Ω + 22 Ω + 22 Ω + 22 Ω = 88 Ω (-91,2 %)");
}

// Every value form a marking has; counts, comments and errors with their line.
TEST(Combinaisons, LeStockSeLitCommeLesMarquages) {
    const auto pieces =
        Stock({"# tiroir 3", "4K7", "  10k  ", "", "103 x4", "68C", "jaune violet rouge or", "1,5 kΩ"});
    std::vector<std::string> textes;
    for (const Piece& p : pieces)
        textes.push_back(marquages::TexteOhms(p.valeur) + "/" + std::to_string(p.stock));
    // 103 is 10 kΩ: it adds to the unlimited 10k; 68C is 49,9 kΩ.
    EXPECT_EQ(textes, (std::vector<std::string>{"1,5 kΩ/0", "4,7 kΩ/0", "10 kΩ/0", "49,9 kΩ/0"}));
    // The colours carry ±5 %, the rest the default.
    EXPECT_EQ(pieces[1].tolerance, Rationnel(1, 20));

    struct Faute {
        std::vector<std::string_view> lignes;
        std::string message;
    };
    const Faute fautes[] = {
        {{}, "stock vide : aucune valeur à combiner"},
        {{"# rien", ""}, "stock vide : aucune valeur à combiner"},
        {{"4K7", "bof"}, "ligne 2 : "},
        {{"4K7", "10k x0"}, "ligne 2 : le nombre de pièces"},
        {{"0"}, "ligne 1 : 0 Ω n'entre dans aucun réseau"},
    };
    for (const Faute& f : fautes) {
        const auto p = PiecesDeStock(f.lignes, {});
        ASSERT_FALSE(p);
        EXPECT_TRUE(p.erreur().starts_with(f.message)) << p.erreur();
    }
    const std::vector<std::string_view> long_(100000, "1k");
    EXPECT_EQ(PiecesDeStock(long_, {}).erreur(), "stock trop long : 100000 lignes, au plus 10000");
}

TEST(Combinaisons, LaPlageEtLesExclusions) {
    const Exact exclues[] = {Ohms(22, 2)};
    const auto e12 = PiecesDeSerie(Serie::E12, Ohms(1, 3), Ohms(1, 4), exclues);
    ASSERT_TRUE(e12);
    EXPECT_EQ(e12->size(), 12u);  // 1 kΩ..10 kΩ is 13 members, less 2,2 kΩ
    EXPECT_EQ(marquages::TexteOhms(e12->front().valeur), "1 kΩ");
    EXPECT_EQ(marquages::TexteOhms(e12->back().valeur), "10 kΩ");
    EXPECT_EQ(Serie_(Serie::E192).size(), 1345u);
    EXPECT_EQ(PiecesDeSerie(Serie::E12, Ohms(11, 2), Ohms(115, 1), {}).erreur(),
              "aucune valeur de la série E12 de 1,1 kΩ à 1,15 kΩ");
    EXPECT_EQ(PiecesDeSerie(Serie::E12, Ohms(2, 3), Ohms(1, 3), {}).erreur(),
              "plage vide : 2 kΩ dépasse 1 kΩ");
    EXPECT_FALSE(PiecesDeSerie(Serie::E192, Ohms(1, -2), Ohms(1, 12), {}));  // 2689 values
}

// The worst case of the tolerances is the value times 1 ± t: a
// series-parallel network is homogeneous and increasing in every part.
TEST(Combinaisons, LaPlageDeTolerance) {
    const auto pieces = Serie_(Serie::E12);
    const auto s = Combine(pieces, Cible("9k"), 2);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].min, Rationnel(8100));
    EXPECT_EQ(s[1].max, Rationnel(9900));
}

TEST(Combinaisons, LaSerieLaPlusProche) {
    std::vector<std::string> textes;
    for (const ProcheDeSerie& p : PlusProcheParSerie(Cible("9k"), Ohms(1, 0), Ohms(1, 7)))
        textes.push_back(std::string(NomSerie(p.serie)) + " " + marquages::TexteOhms(p.piece.valeur));
    EXPECT_EQ(textes, (std::vector<std::string>{"E3 10 kΩ", "E6 10 kΩ", "E12 8,2 kΩ", "E24 9,1 kΩ",
                                                "E48 9,09 kΩ", "E96 9,09 kΩ", "E192 8,98 kΩ"}));
}

// Dividers: a regulator's datasheet example (1,25 V reference, 5 V out,
// 240 Ω from the reference to ground), ratios, bounds and a leg of two.
TEST(Combinaisons, LesPonts) {
    const auto lignePont = [](std::span<const Piece> pieces, const std::optional<Pont>& p) {
        if (!p) return std::string("aucun");
        return TexteReseau(p->haut, pieces) + " / " + TexteReseau(p->bas, pieces) + " (" +
               (sgn(p->ecart) < 0 ? "-" : "") +
               zelmot::TexteNombre(ArrondiDecimal(abs(p->ecart) * 100, 3).valeur) + " %)";
    };
    const auto e24 = Serie_(Serie::E24);
    const auto e12 = Serie_(Serie::E12);
    struct Cas {
        std::span<const Piece> pieces;
        DemandePont demande;
        std::string attendu;
    };
    // "240" alone is an SMD code (24 Ω): the stock says 240R.
    const std::vector<Piece> datasheet = Stock({"240R", "720R"});
    const Cas cas[] = {
        {datasheet, {.mode = ModePont::Regulateur, .rapport = Rationnel(1, 4)}, "720 Ω / 240 Ω (0 %)"},
        // From E24 with 4 to 6 mA through the divider at 5 V: 833 Ω to 1,25 kΩ.
        {e24,
         {.mode = ModePont::Regulateur,
          .rapport = Rationnel(1, 4),
          .totalMin = Rationnel(2500, 3),
          .totalMax = Rationnel(1250)},
         "910 Ω / 300 Ω (0,833 %)"},
        // 1:10 from E12: no pair makes 9 to 1; of the closest ratios the
        // smallest total.
        {e12, {.mode = ModePont::Rapport, .rapport = Rationnel(1, 10)}, "33 Ω / 3,9 Ω (5,69 %)"},
        // A leg of two makes it exact: 18 ‖ 18 (two values) before
        // 2,2 + 6,8 (three), both over 1 Ω.
        {e12,
         {.mode = ModePont::Rapport, .rapport = Rationnel(1, 10), .jambeDouble = true},
         "18 Ω ‖ 18 Ω / 1 Ω (0 %)"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(lignePont(c.pieces, MeilleurPont(c.pieces, c.demande)), c.attendu);
}
