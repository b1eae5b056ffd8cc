// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The search for networks and dividers against a witness that knows
// nothing of its lists, windows or shapes: every series-parallel network
// of up to 4 parts, built as the series or the parallel of two smaller
// ones, valued in rationals. For thousands of targets (values some network
// makes, midpoints between two networks, targets beyond every network,
// targets a hair from a network, random ones) each line the search gives
// must be the witness's best, and no line may be missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "Combinaisons.h"

using namespace zelmot;
using namespace zelmot::combinaisons;

namespace {

#ifdef ZELMOT_PREUVE_ECHANTILLON
constexpr std::size_t NbCibles = 150;  // unoptimised or instrumented builds
#else
constexpr std::size_t NbCibles = 1500;
#endif

// A network as the witness sees it: the series or the parallel of two
// smaller ones (gauche in reseaux[nGauche], droite in reseaux[n - nGauche]),
// the parts it uses, and its value in a double to find it by.
struct Temoin {
    double approche = 0;
    std::uint32_t gauche = 0, droite = 0;
    std::uint8_t nGauche = 0;
    bool parallele = false;
    std::uint8_t nb = 0;
    std::array<std::uint16_t, 4> pieces{};  // sorted
    int Distinctes() const { return static_cast<int>(std::set(pieces.begin(), pieces.begin() + nb).size()); }
};

struct Reseaux {
    std::span<const Piece> pieces;
    std::array<std::vector<Temoin>, 5> n;  // by number of parts, sorted by approche

    Rationnel Exacte(std::size_t nb, std::uint32_t i) const {
        const Temoin& t = n[nb][i];
        if (nb == 1) return pieces[t.pieces[0]].ohms;
        const Rationnel g = Exacte(t.nGauche, t.gauche), d = Exacte(nb - t.nGauche, t.droite);
        return t.parallele ? Rationnel(g * d / (g + d)) : Rationnel(g + d);
    }
};

bool DansLeStock(const Temoin& t, std::span<const Piece> pieces) {
    for (int k = 0; k < t.nb; ++k) {
        const std::uint16_t i = t.pieces[static_cast<std::size_t>(k)];
        if (pieces[i].stock > 0 && std::count(t.pieces.begin(), t.pieces.begin() + t.nb, i) > pieces[i].stock)
            return false;
    }
    return true;
}

Reseaux TousLesReseaux(std::span<const Piece> pieces) {
    Reseaux r{pieces, {}};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Temoin t;
        t.approche = pieces[i].ohms.get_d();
        t.nb = 1;
        t.pieces[0] = static_cast<std::uint16_t>(i);
        r.n[1].push_back(t);
    }
    for (std::size_t n = 2; n <= 4; ++n) {
        for (std::size_t k = 1; k <= n / 2; ++k)
            for (std::uint32_t i = 0; i < r.n[k].size(); ++i)
                // Two halves of as many parts: each pair once.
                for (std::uint32_t j = 2 * k == n ? i : 0; j < r.n[n - k].size(); ++j) {
                    const Temoin &x = r.n[k][i], &y = r.n[n - k][j];
                    Temoin t;
                    t.gauche = i;
                    t.droite = j;
                    t.nGauche = static_cast<std::uint8_t>(k);
                    t.nb = static_cast<std::uint8_t>(n);
                    std::copy_n(x.pieces.begin(), k, t.pieces.begin());
                    std::copy_n(y.pieces.begin(), n - k, t.pieces.begin() + static_cast<std::ptrdiff_t>(k));
                    std::sort(t.pieces.begin(), t.pieces.begin() + static_cast<std::ptrdiff_t>(n));
                    if (!DansLeStock(t, pieces)) continue;
                    t.approche = x.approche + y.approche;
                    r.n[n].push_back(t);
                    t.parallele = true;
                    t.approche = x.approche * y.approche / (x.approche + y.approche);
                    r.n[n].push_back(t);
                }
        std::sort(r.n[n].begin(), r.n[n].end(),
                  [](const Temoin& a, const Temoin& b) { return a.approche < b.approche; });
    }
    return r;
}

// The witness's best of n parts: the least error, then the fewest distinct
// values, then the smaller value. Doubles only find the networks near the
// target: every one within 10^-9 of the nearest (a million times the
// rounding of a 4-part network) is valued exactly.
struct Meilleur {
    Rationnel erreur;  // |R - T| / T
    int distinctes;
    Rationnel valeur;
};
std::optional<Meilleur> MeilleurTemoin(const Reseaux& r, std::size_t n, const Rationnel& cible) {
    const std::vector<Temoin>& liste = r.n[n];
    if (liste.empty()) return std::nullopt;
    const double t = cible.get_d();
    const auto dessus = std::lower_bound(liste.begin(), liste.end(), t,
                                         [](const Temoin& x, double c) { return x.approche < c; });
    double proche = std::numeric_limits<double>::infinity();
    if (dessus != liste.end()) proche = dessus->approche - t;
    if (dessus != liste.begin()) proche = std::min(proche, t - std::prev(dessus)->approche);
    const double marge = proche + 1e-9 * t;
    std::optional<Meilleur> m;
    const auto considere = [&](std::size_t i) {
        const Rationnel v = r.Exacte(n, static_cast<std::uint32_t>(i));
        const Meilleur c{abs(v - cible) / cible, liste[i].Distinctes(), v};
        if (!m || c.erreur < m->erreur ||
            (c.erreur == m->erreur &&
             (c.distinctes < m->distinctes || (c.distinctes == m->distinctes && c.valeur < m->valeur))))
            m = c;
    };
    const auto i0 = static_cast<std::size_t>(dessus - liste.begin());
    for (std::size_t i = i0; i < liste.size() && liste[i].approche - t <= marge; ++i)
        considere(i);
    for (std::size_t i = i0; i > 0 && t - liste[i - 1].approche <= marge; --i)
        considere(i - 1);
    return m;
}

std::vector<Rationnel> Cibles(const Reseaux& r, std::mt19937& alea) {
    std::vector<Rationnel> cibles;
    // The smallest and largest networks: the most parts there are.
    std::size_t plus = 4;
    while (r.n[plus].empty())
        --plus;
    const Rationnel min = r.Exacte(plus, 0),
                    max = r.Exacte(plus, static_cast<std::uint32_t>(r.n[plus].size() - 1));
    cibles.push_back(min / 7);
    cibles.push_back(max * 13);
    cibles.push_back(min);
    cibles.push_back(max);
    std::uniform_int_distribution<std::size_t> n(1, plus);
    std::uniform_int_distribution<int> sorte(0, 3);
    while (r.n[plus].size() >= 2 && cibles.size() < NbCibles) {
        const std::size_t nb = n(alea);
        if (r.n[nb].size() < 2) continue;
        const std::size_t i = std::uniform_int_distribution<std::size_t>(0, r.n[nb].size() - 2)(alea);
        const Rationnel v = r.Exacte(nb, static_cast<std::uint32_t>(i));
        switch (sorte(alea)) {
            case 0:
                cibles.push_back(v);
                break;  // reachable
            case 1:
                // between two networks, as far from each
                cibles.push_back(Rationnel((v + r.Exacte(nb, static_cast<std::uint32_t>(i + 1))) / 2));
                break;
            case 2:
                // a hair from a network: beyond what a double tells apart
                cibles.push_back(Rationnel(
                    v * Rationnel(1000000000000000000L + (i % 2 ? 1L : -1L), 1000000000000000000L)));
                break;
            default: {
                // anywhere from a fifth of the smallest to five times the largest
                const double x = std::uniform_real_distribution<double>(std::log(min.get_d() / 5),
                                                                        std::log(max.get_d() * 5))(alea);
                cibles.push_back(Rationnel(std::exp(x)));
            }
        }
    }
    return cibles;
}

void VerifieValeurs(std::span<const Piece> pieces, std::uint32_t graine) {
    const auto reseaux = TousLesReseaux(pieces);
    std::mt19937 alea(graine);
    Combineur combineur({pieces.begin(), pieces.end()});
    for (const Rationnel& cible : Cibles(reseaux, alea)) {
        const std::vector<Solution> lignes = combineur.Combine(cible, 4);
        std::size_t l = 0;
        std::optional<Rationnel> moins;  // the best error with fewer parts
        for (int n = 1; n <= 4; ++n) {
            const auto attendu = MeilleurTemoin(reseaux, static_cast<std::size_t>(n), cible);
            if (!attendu || (moins && attendu->erreur >= *moins)) {
                // no line for n
                ASSERT_TRUE(l == lignes.size() || NombrePieces(lignes[l].reseau.forme) != n)
                    << "cible " << cible << ", " << n << " pièces : une ligne de trop";
                continue;
            }
            moins = attendu->erreur;
            ASSERT_LT(l, lignes.size()) << "cible " << cible << ", " << n << " pièces : ligne manquante";
            const Solution& s = lignes[l++];
            ASSERT_EQ(NombrePieces(s.reseau.forme), n) << "cible " << cible;
            EXPECT_EQ(abs(s.ecart), attendu->erreur) << "cible " << cible << ", " << n << " pièces";
            EXPECT_EQ(ValeursDistinctes(s.reseau), attendu->distinctes) << "cible " << cible << ", " << n;
            EXPECT_EQ(s.valeur, attendu->valeur) << "cible " << cible << ", " << n << " pièces";
            EXPECT_EQ(Valeur(s.reseau, pieces), s.valeur);
            EXPECT_TRUE(Faisable(s.reseau, pieces));
        }
        EXPECT_EQ(l, lignes.size()) << "cible " << cible;
    }
}

std::vector<Piece> Stock(std::vector<std::string_view> lignes) {
    return *PiecesDeStock(lignes, {});
}

Exact Ohms(std::int64_t m, int e) {
    return zelmot::Normalise(m, e);
}

}  // namespace

TEST(PreuveCombinaisons, E6SurTroisDecades) {
    VerifieValeurs(*PiecesDeSerie(Serie::E6, Ohms(1, 1), Ohms(1, 4), {}), 1);
}

TEST(PreuveCombinaisons, E12SurDeuxDecades) {
    const Exact exclues[] = {Ohms(33, 0), Ohms(56, 1)};
    VerifieValeurs(*PiecesDeSerie(Serie::E12, Ohms(1, 1), Ohms(1, 3), exclues), 2);
}

TEST(PreuveCombinaisons, PetitsStocksAvecLeursNombres) {
    VerifieValeurs(Stock({"10R x1", "22R x2", "47R", "100R x1", "330R x3", "1k5 x1"}), 3);
    // Close values: many networks a hair apart, and many exact ties.
    VerifieValeurs(Stock({"100R", "101R", "102R", "200R x2", "300R"}), 4);
    VerifieValeurs(Stock({"1k x1"}), 5);
}

// Dividers against every pair and every leg of two.
TEST(PreuveCombinaisons, LesPonts) {
    const auto pieces = *PiecesDeSerie(Serie::E6, Ohms(1, 1), Ohms(1, 3), {});
    const Reseaux jambes = TousLesReseaux(pieces);
    std::array<std::vector<std::pair<Rationnel, int>>, 3> valeurs;  // exact, and parts
    for (std::size_t n = 1; n <= 2; ++n)
        for (std::uint32_t i = 0; i < jambes.n[n].size(); ++i)
            valeurs[n].push_back({jambes.Exacte(n, i), static_cast<int>(n)});
    std::mt19937 alea(6);
    Combineur combineur(pieces);
    for (std::size_t essai = 0; essai < NbCibles / 5; ++essai) {
        const ModePont mode = essai % 2 ? ModePont::Rapport : ModePont::Regulateur;
        // A ratio some pair makes, or any.
        Rationnel k;
        if (essai % 3 == 0) {
            const auto& h = valeurs[1][alea() % valeurs[1].size()].first;
            const auto& b = valeurs[2][alea() % valeurs[2].size()].first;
            k = b / (h + b);
        } else {
            k = Rationnel(static_cast<long>(alea() % 9999 + 1), 10000);
        }
        const DemandePont d{.mode = mode, .rapport = k, .jambeDouble = essai % 4 != 0};
        std::optional<Rationnel> meilleure;
        int meilleurNb = 0;
        const auto essaie = [&](const std::pair<Rationnel, int>& haut, const std::pair<Rationnel, int>& bas) {
            const Rationnel q = haut.first / bas.first, cible = 1 / k - 1;
            const Rationnel e = abs(mode == ModePont::Rapport ? Rationnel((cible - q) / (1 + q))
                                                              : Rationnel((q - cible) / (1 + cible)));
            const int nb = haut.second + bas.second;
            if (!meilleure || e < *meilleure || (e == *meilleure && nb < meilleurNb)) {
                meilleure = e;
                meilleurNb = nb;
            }
        };
        for (const auto& h : valeurs[1])
            for (const auto& b : valeurs[1])
                essaie(h, b);
        if (d.jambeDouble)
            for (const auto& x : valeurs[1])
                for (const auto& y : valeurs[2]) {
                    essaie(x, y);
                    essaie(y, x);
                }
        const auto pont = combineur.MeilleurPont(d);
        ASSERT_TRUE(pont);
        EXPECT_EQ(abs(pont->ecart), *meilleure) << "rapport " << k;
        EXPECT_EQ(NombrePieces(pont->haut.forme) + NombrePieces(pont->bas.forme), meilleurNb)
            << "rapport " << k;
    }
}
