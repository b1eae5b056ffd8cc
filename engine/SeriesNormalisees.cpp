// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SeriesNormalisees.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "TexteDecimal.h"
#include "Unites.h"

namespace zelmot {

namespace {

// IEC 60063, as published. The tables are not the rounding formula: E24
// has 27 30 33 36 39 43 47 82 where the formula gives 26 29 32 35 38 42 46
// 83, and E192 has 920 where it gives 919.
constexpr short E3[] = {10, 22, 47};
constexpr short E6[] = {10, 15, 22, 33, 47, 68};
constexpr short E12[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr short E24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                         33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr short E48[] = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
                         215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
                         464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr short E96[] = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
                         147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
                         215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
                         316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
                         464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
                         681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
constexpr short E192[] = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123, 124, 126,
    127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152, 154, 156, 158, 160,
    162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203,
    205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258,
    261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312, 316, 320, 324, 328,
    332, 336, 340, 344, 348, 352, 357, 361, 365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417,
    422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530,
    536, 542, 549, 556, 562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673,
    681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

struct Table {
    std::string_view nom;
    std::span<const short> valeurs;
};
constexpr std::array<Table, 7> Tables{
    {{"E3", E3}, {"E6", E6}, {"E12", E12}, {"E24", E24}, {"E48", E48}, {"E96", E96}, {"E192", E192}}};

const Table& TableDe(Serie s) {
    return Tables[static_cast<std::size_t>(s)];
}

struct SerieTolerance {
    std::string_view tolerance;
    Serie serie;
};
constexpr std::array<SerieTolerance, 9> SeriesTolerances{{
    {"20 %", Serie::E6},
    {"10 %", Serie::E12},
    {"5 %", Serie::E24},
    {"2 %", Serie::E48},
    {"1 %", Serie::E96},
    {"0,5 %", Serie::E192},
    {"0,25 %", Serie::E192},
    {"0,1 %", Serie::E192},
    {"0,05 %", Serie::E192},
}};

// Each series as one bit per three-digit mantissa, worked out at compile
// time: the hint asks at every conversion, and a second search there cost
// 3 ns of VoisinageDans's 25 (zelmot_bench, BM_PlaceDansLaSerie).
using Bits = std::array<std::uint64_t, 16>;
constexpr std::array<Bits, Tables.size()> Membres = [] {
    std::array<Bits, Tables.size()> r{};
    for (std::size_t i = 0; i < Tables.size(); ++i)
        for (short v : Tables[i].valeurs) {
            const auto m = static_cast<std::size_t>(v < 100 ? v * 10 : v);
            r[i][m / 64] |= std::uint64_t{1} << (m % 64);
        }
    return r;
}();

// The members of a series one decade holds as three-digit mantissas, kept
// to those that digit bands can show: with two digit bands, a third digit
// must be 0.
using Mantisses = std::vector<short>;
const Mantisses& MantissesDe(Serie s, int nbChiffres) {
    static const auto tables = [] {
        std::array<std::array<Mantisses, 2>, Tables.size()> r;
        for (std::size_t i = 0; i < Tables.size(); ++i) {
            for (short v : Tables[i].valeurs) {
                const short m = v < 100 ? static_cast<short>(v * 10) : v;
                r[i][1].push_back(m);
                if (m % 10 == 0) r[i][0].push_back(m);
            }
        }
        return r;
    }();
    return tables[static_cast<std::size_t>(s)][nbChiffres == 2 ? 0 : 1];
}

// The members of a decade the bands can show. The multiplier steps down
// to 0,01 ohm only: below 1 ohm a third digit must be 0 whatever the band
// count.
const Mantisses& MembresVisibles(Serie s, int nbBandes, int exposant) {
    return MantissesDe(s, nbBandes == 4 || exposant <= -3 ? 2 : 3);
}

// Orders non-zero values; the mantissas are normalised to 100..999.
bool Avant(ValeurNormalisee a, ValeurNormalisee b) {
    return a.exposant != b.exposant ? a.exposant < b.exposant : a.mantisse < b.mantisse;
}

constexpr ValeurNormalisee Minimum{100, -3};  // 0,1 ohm, the least value the field takes

ValeurNormalisee Maximum(int nbBandes) {
    return nbBandes == 4 ? ValeurNormalisee{990, 5} : ValeurNormalisee{999, 6};
}

}  // namespace

std::string_view NomSerie(Serie s) {
    return TableDe(s).nom;
}

std::span<const short> ValeursSerie(Serie s) {
    return TableDe(s).valeurs;
}

std::optional<Serie> SerieDeTolerance(std::string_view tolerance) {
    for (const auto& st : SeriesTolerances)
        if (st.tolerance == tolerance) return st.serie;
    return std::nullopt;
}

ValeurNormalisee TroisChiffres(Exact v) {
    const int manquants = 3 - ChiffresSignificatifs(v);
    if (v.mantisse == 0 || manquants < 0) return {};
    return {static_cast<int>(v.mantisse * PuissanceEntiere(manquants)), v.exposant - manquants};
}

bool EstMembre(ValeurNormalisee v, Serie s) {
    return v.mantisse >= 100 && v.mantisse <= 999 &&
           (Membres[static_cast<std::size_t>(s)][static_cast<std::size_t>(v.mantisse) / 64] >>
                (v.mantisse % 64) &
            1);
}

bool EstMembre(Exact v, Serie s) {
    return EstMembre(TroisChiffres(v), s);
}

ValeurNormalisee ValeurDesBandes(int nombre, int puissance) {
    if (nombre <= 0) return {};
    ValeurNormalisee v{nombre, puissance};
    while (v.mantisse < 100) {
        v.mantisse *= 10;
        --v.exposant;
    }
    return v;
}

Voisinage VoisinageDans(ValeurNormalisee v, Serie s, int nbBandes) {
    const Mantisses& m = MembresVisibles(s, nbBandes, v.exposant);
    Voisinage r;
    if (v.mantisse == 0) {
        r.dessus = Minimum;
        return r;
    }
    r.membre = EstMembre(v, s);
    // The value is one the bands show, so the members the bands can show
    // hold it whenever the series does.
    const auto bas = std::lower_bound(m.begin(), m.end(), v.mantisse);
    const int decadeDessous = v.exposant - 1;
    r.dessous = bas != m.begin()
                    ? ValeurNormalisee{*(bas - 1), v.exposant}
                    : ValeurNormalisee{MembresVisibles(s, nbBandes, decadeDessous).back(), decadeDessous};
    // Every series starts its decade at 100, which every band count shows:
    // past the decade's last member, and below 0,1 ohm, that is the next.
    const auto haut = r.membre ? bas + 1 : bas;
    r.dessus = haut != m.end() ? ValeurNormalisee{*haut, v.exposant} : ValeurNormalisee{100, v.exposant + 1};
    if (Avant(*r.dessous, Minimum)) r.dessous.reset();
    if (Avant(*r.dessus, Minimum)) r.dessus = Minimum;
    if (Avant(Maximum(nbBandes), *r.dessus)) r.dessus.reset();
    return r;
}

Normalisation Normalise(const BandesLues& b) {
    Normalisation n;
    n.valeur = ValeurDesBandes(b.nombre, b.puissance);
    n.tolerance = b.tolerance;
    n.serie = SerieDeTolerance(b.tolerance);
    if (n.serie) n.voisinage = VoisinageDans(n.valeur, *n.serie, b.nbBandes);
    n.luSurLesCouleurs = b.luSurLesCouleurs;
    return n;
}

std::string TexteValeur(ValeurNormalisee v) {
    const UniteAffichage u = ChoisitUnite(v.mantisse * PuissanceDix(v.exposant));
    return FormateNombre(u.valeur) + " " + u.nom;
}

std::vector<std::string> LignesNormalisation(const Normalisation& n) {
    if (!n.serie) return {};
    const std::string serie =
        "série " + std::string(NomSerie(*n.serie)) + " (" + std::string(n.tolerance) + ")";
    std::string ligne = TexteValeur(n.valeur) + " : ";
    if (n.voisinage.membre) return {ligne + "valeur normalisée de la " + serie};

    ligne += "hors " + serie;
    const auto& [membre, dessous, dessus] = n.voisinage;
    if (dessous && dessus)
        ligne += ". Valeurs normalisées voisines : " + TexteValeur(*dessous) + " et " + TexteValeur(*dessus);
    else if (dessous || dessus)
        ligne += ". Valeur normalisée voisine : " + TexteValeur(dessous ? *dessous : *dessus);
    std::vector<std::string> lignes{ligne};
    if (n.luSurLesCouleurs)
        lignes.emplace_back("Vérifiez le sens de lecture : la bande de tolérance se lit à droite.");
    return lignes;
}

}  // namespace zelmot
