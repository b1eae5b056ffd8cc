// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Standard resistor values: the preferred-number series of IEC 60063, the
// series a tolerance implies, and where the panel's value stands in it.
// Everything is worked out on the digits the bands carry, in integers: a
// value read from a float could miss a member by one unit in the last place.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Exact.h"

namespace zelmot {

enum class Serie { E3, E6, E12, E24, E48, E96, E192 };

std::string_view NomSerie(Serie s);
// The published values of one decade, 10..91 for the two-digit series
// (E3 to E24) and 100..988 for the three-digit ones, in ascending order.
std::span<const short> ValeursSerie(Serie s);
// The series a tolerance item of nbtole implies ("10 %" gives E12);
// nothing for a tolerance that implies none.
std::optional<Serie> SerieDeTolerance(std::string_view tolerance);

// A value of at most three significant digits seen as the series' tables
// hold it: mantisse x 10^exposant ohms, with mantisse in 100..999 (or 0 for
// zero ohm), so that a member is found by one search in a decade. A view
// of an Exact, which it converts to and from.
struct ValeurNormalisee {
    int mantisse = 0;
    int exposant = 0;
    bool operator==(const ValeurNormalisee&) const = default;
    Exact EnExact() const { return Normalise(mantisse, exposant); }
};
// The view of a value of at most three significant digits.
ValeurNormalisee TroisChiffres(Exact v);

// The value that digit bands show: nombre (the digit bands read as one
// number) x 10^puissance ohms.
ValeurNormalisee ValeurDesBandes(int nombre, int puissance);

// Whether a value is a member of a series, in any decade (a value of more
// than three significant digits is in none). The one membership test of
// the engine: the hint and the markings both ask it.
bool EstMembre(Exact v, Serie s);
// The same test on the three-digit view, which the hint holds already.
bool EstMembre(ValeurNormalisee v, Serie s);

// Where a value stands in a series, among the values the panel accepts
// (0,1 ohm up to its band count's limit) and its bands can show (two or
// three digits, in steps of 0,01 ohm at least).
struct Voisinage {
    bool membre = false;
    std::optional<ValeurNormalisee> dessous;  // nearest member strictly below
    std::optional<ValeurNormalisee> dessus;   // nearest member strictly above
    bool operator==(const Voisinage&) const = default;
};
Voisinage VoisinageDans(ValeurNormalisee v, Serie s, int nbBandes);

// The program's text of a value: "4,7 KiloOhm".
std::string TexteValeur(ValeurNormalisee v);

// What the panel tells about its value; the window shows it under the range
// label's hint.
struct Normalisation {
    std::optional<Serie> serie;  // nothing when the tolerance implies none
    std::string_view tolerance;  // the nbtole item, "10 %" (the selector's own static text)
    ValeurNormalisee valeur;
    Voisinage voisinage;
    bool luSurLesCouleurs = false;  // the value comes from colours the user chose
    bool operator==(const Normalisation&) const = default;
};

// What a Normalisation is worked out from: the value the digit bands show
// (nombre x 10^puissance ohms), the tolerance item and the band count.
struct BandesLues {
    int nombre = 0;
    int puissance = 0;
    std::string_view tolerance;
    int nbBandes = 0;
    bool luSurLesCouleurs = false;
    // The coefficient band's item (6 bands, else -1): no part of the value,
    // but the first band when the bands are read from the other end.
    int coefficient = -1;
    bool operator==(const BandesLues&) const = default;
};
Normalisation Normalise(const BandesLues& b);

// The hint lines: "4,7 KiloOhm : valeur normalisée de la série E12 (10 %)",
// or the value outside its series with its neighbours, followed by the
// reading advice when the colours gave a value outside the series. No line
// without a series.
std::vector<std::string> LignesNormalisation(const Normalisation& n);

}  // namespace zelmot
