// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value one needs from the parts one has: the best series-parallel
// network of 1 to 4 parts for a target value, the closest part of every
// series, and the best divider for a ratio or a regulator's output. Every
// answer is the best one, proved so in exact arithmetic.
//
// The search (Combinaisons.cpp) runs in doubles and decides in rationals
// (Rationnel.h). It keeps U, the exact relative error of the best network
// evaluated exactly so far, and enumerates every network whose computed
// value lies in [T(1-U)(1-η), T(1+U)(1+η)], then ranks those exactly. Proof
// that no better network escapes:
//  - a part's double is within 2u of its value (u = 2^-53, GMP truncates);
//    each + or x*y/(x+y) on positive doubles adds at most the sum of its
//    operands' relative errors plus 3u, so a network of at most 4 parts,
//    3 levels deep, is computed within 64u of its exact value;
//  - the value of a series-parallel network is increasing in each part,
//    with a relative sensitivity in [0, 1] (d ln(x+y)/d ln x = x/(x+y),
//    d ln(x‖y)/d ln x = y/(x+y)), so two lists sorted by their doubles are
//    out of order by at most 64u, and so is the network built on them;
//  - hence a network whose exact value is in [T(1-U), T(1+U)] has a
//    computed value within the window above as soon as η ≥ 256u: we take
//    η = 10^-13 (about 900u). The walks through the sorted lists stop only
//    at a computed value outside the window, which the same bounds put
//    beyond it exactly;
//  - every bound that prunes the search (X ≤ Y in a symmetric pair, the
//    smallest part of a parallel triple first, ...) is widened by η too.
// A network of n parts is reported only when it is strictly better than
// every network of fewer parts, so U starts at the best error with fewer.
//
// Meet in the middle: every network of 4 parts is f(X, Y) or f(a, b, Y)
// with Y a 2-part network (one of two sorted lists, sums and parallels,
// ~905 000 values each for 1 345 parts) and f increasing in Y; the lists
// are sorted by a counting sort on the leading bits of the double, which
// also indexes them: std::sort takes 118 million instructions for the
// 905 000 sums alone (callgrind), the whole counting build of the list 67
// million, generating each value twice. Six shapes of two pairs are two-pointer sweeps; the four shapes of
// one part and a triple are one lookup per pair of parts.
//
// Ties, for networks of as many parts with the same exact error: fewer
// distinct values; then the smaller network value (the one below the
// target when two lie either side); then the order of the shapes in
// Combinaisons::Forme; then the smaller parts, in the order the network is
// written.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Marquages.h"
#include "Rationnel.h"
#include "SeriesNormalisees.h"

namespace zelmot::combinaisons {

using marquages::Resultat;

// More distinct values than the lists of pairs can hold in 64 MiB.
inline constexpr std::size_t MaxPieces = 2048;
// A stock file or list longer than this is refused.
inline constexpr std::size_t MaxLignesStock = 10000;

struct Piece {
    Exact valeur;  // ohms
    Rationnel ohms;
    int stock = 0;        // how many there are; 0 for as many as needed
    Rationnel tolerance;  // a fraction: 1/20 for ±5 %
};

// The part tolerance a series implies: ±20 % for E3 and E6, then 10, 5, 2,
// 1 and 0,5 %.
Exact ToleranceDeSerie(Serie s);

// Every member of a series from min to max (both included), minus the
// excluded values, ascending, each with the series' tolerance or the one
// given.
Resultat<std::vector<Piece>> PiecesDeSerie(Serie s, Exact min, Exact max, std::span<const Exact> exclues,
                                           std::optional<Exact> tolerance = std::nullopt);

// A stock, one value a line in any form a marking is read in ("4K7",
// "10k", "103", "68C", "jaune violet rouge or"), optionally followed by a
// count: "4K7 x3" or "4K7 ×3". Empty lines and lines that start with '#'
// are skipped. A value given twice adds its counts (no count: unlimited).
// The tolerance is the one the marking carries, else the one given, else
// ±5 %. Errors name the line (from 1).
Resultat<std::vector<Piece>> PiecesDeStock(std::span<const std::string_view> lignes,
                                           std::span<const Exact> exclues,
                                           std::optional<Exact> tolerance = std::nullopt);

// The shapes of every series-parallel network of 1 to 4 parts, written
// with the parts a, b, c, d in the order Reseau keeps them.
enum class Forme : std::uint8_t {
    Seule,              // a
    Serie2,             // a + b
    Parallele2,         // a ‖ b
    Serie3,             // a + b + c
    Parallele3,         // a ‖ b ‖ c
    PlusParallele2,     // a + (b ‖ c)
    ParSerie2,          // a ‖ (b + c)
    Serie4,             // a + b + c + d
    Parallele4,         // a ‖ b ‖ c ‖ d
    DeuxPlusParallele,  // a + b + (c ‖ d)
    DeuxParSerie,       // a ‖ b ‖ (c + d)
    ParallelesEnSerie,  // (a ‖ b) + (c ‖ d)
    SeriesEnParallele,  // (a + b) ‖ (c + d)
    PlusParallele3,     // a + (b ‖ c ‖ d)
    ParSerie3,          // a ‖ (b + c + d)
    PlusParSerie,       // a + (b ‖ (c + d))
    ParPlusParallele,   // a ‖ (b + (c ‖ d))
};
int NombrePieces(Forme f);

// A network: its shape and the indices of its parts in the parts list,
// in the canonical order (Canonique).
struct Reseau {
    Forme forme = Forme::Seule;
    std::array<std::uint16_t, 4> pieces{};
    bool operator==(const Reseau&) const = default;
};
// The one writing of a network: parts that commute in ascending order, and
// of two pairs that commute the one with the smaller parts first.
Reseau Canonique(Reseau r);
Rationnel Valeur(const Reseau& r, std::span<const Piece> pieces);
// "1 kΩ + (47 kΩ ‖ 47 kΩ)".
std::string TexteReseau(const Reseau& r, std::span<const Piece> pieces);
// Whether the network uses no value more often than the stock holds.
bool Faisable(const Reseau& r, std::span<const Piece> pieces);
// Distinct values the network uses.
int ValeursDistinctes(const Reseau& r);

struct Solution {
    Reseau reseau;
    Rationnel valeur;
    Rationnel ecart;     // (valeur - cible) / cible, signed
    Rationnel min, max;  // every part at the bottom, at the top of its tolerance
};
// Whether a is preferred to b, both for the same target: the smaller
// |ecart|, then the tie rule above.
bool Precede(const Solution& a, const Solution& b);

// For n = 1 to maxPieces, the best network of exactly n parts, left out
// when fewer parts are at least as good. Empty only when there are no parts.
std::vector<Solution> Combine(std::span<const Piece> pieces, const Rationnel& cible, int maxPieces);

// The part of each series E3 to E192 (over min..max) closest to the
// target; the lower one of two at the same error. A series with no member
// in the range is left out.
struct ProcheDeSerie {
    Serie serie;
    Piece piece;
    Rationnel ecart;  // signed
};
std::vector<ProcheDeSerie> PlusProcheParSerie(const Rationnel& cible, Exact min, Exact max);

// --- Dividers ------------------------------------------------------------
// upper from the input (or the output of a regulator) to the middle point,
// lower from there to ground. Ratio k = lower / (upper + lower).

enum class ModePont {
    Rapport,     // Vout = k Vin: the target is k, the error k's
    Regulateur,  // Vout = Vref (1 + upper/lower): the target is Vref/Vout, the error Vout's
};
struct DemandePont {
    ModePont mode = ModePont::Rapport;
    Rationnel rapport;                                // k, in (0, 1)
    std::optional<Rationnel> totalMin{}, totalMax{};  // upper + lower, ohms
    bool jambeDouble = false;                         // also try either leg as 2 parts
};
struct Pont {
    Reseau haut, bas;  // the lower leg may be 2 parts, or the upper one
    Rationnel rapport;
    Rationnel ecart;                 // signed, relative to the target's output
    Rationnel sortieMin, sortieMax;  // as ratios of the target's output (1 is the target)
};
// The best divider, or nothing when no pair fits the bounds. Ties: fewer
// parts, fewer distinct values, the smaller total resistance, then the
// smaller parts.
std::optional<Pont> MeilleurPont(std::span<const Piece> pieces, const DemandePont& d);

// --- Texts of a result, as the command line and the window write them ---

// "-1,22 %", "+0,833 %", "0 %": signed, three significant digits.
std::string TexteEcart(const Rationnel& ecart);
// "≈4,58333 V", "5 V": six significant digits, "≈" when rounded.
std::string TexteApproche(const Rationnel& v, std::string_view unite);
// A part as a reading the window shows: its value, its tolerance in per cent.
marquages::Lecture LectureDe(const Piece& p);

// A divider's target given as two voltages: the input and the output
// (Rapport), or the reference and the output (Regulateur). The ratio is
// the target's k; the output, the volts every output is written in.
struct CibleEnTensions {
    Rationnel rapport;
    Rationnel sortie;
};
CibleEnTensions CibleDeTensions(ModePont mode, const Rationnel& a, const Rationnel& sortie);
// The divider's output and its worst-case range, in the target's terms:
// `cibleSortie` is the target's output (its volts, or the ratio itself).
struct SortiePont {
    Rationnel obtenue, min, max;
};
SortiePont SortieDe(const Pont& p, const DemandePont& d, const Rationnel& cibleSortie);

struct Listes;
// The parts and their sorted lists (the pairs' take 22 MB and most of a
// 4-part search's time for E192): a new target reuses them. Combine and
// MeilleurPont above build one for a single answer.
class Combineur {
public:
    explicit Combineur(std::vector<Piece> pieces);
    ~Combineur();
    const std::vector<Piece>& Pieces() const { return pieces_; }
    std::vector<Solution> Combine(const Rationnel& cible, int maxPieces);
    std::optional<Pont> MeilleurPont(const DemandePont& d);

private:
    std::vector<Piece> pieces_;
    std::unique_ptr<Listes> listes_;
};

}  // namespace zelmot::combinaisons
