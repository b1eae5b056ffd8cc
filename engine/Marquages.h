// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every resistor marking, read and written exactly: colour codes of 1, 3, 4,
// 5 and 6 bands, the letter-and-digit code (RKM) and plain decimal text,
// 3- and 4-digit SMD codes, EIA-96 codes and 0 ohm jumpers.
//
// Values are exact (Exact.h), never floats. Messages are the French texts shown to the user, UTF-8, with the
// decimal comma.
//
// Colours are written with the window's own tables (Couleurs.h), so that a
// code written here is the one the window shows. They are read with every
// colour of IEC 60062:2016; where the window's table and the standard differ
// (grey tolerance, white and grey coefficients) the window's meaning is the
// value and a remark gives the standard's.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Exact.h"
#include "SeriesNormalisees.h"

namespace zelmot::marquages {

// The markings' values are the engine's exact numbers (Exact.h), also
// named here for code that works in this namespace.
using zelmot::Exact;
// "4,7 kΩ": Ω below 10^3, then kΩ, MΩ and GΩ (GΩ for everything above).
std::string TexteOhms(Exact ohms);
// "±5 %", "±0,05 %".
std::string TexteTolerance(Exact pourCent);

// Forms of a marking. Written forms are every one but Pont and Decimale.
enum class Forme {
    Couleurs,  // colour bands
    Rkm,       // letter code, letter as the decimal point: 4K7
    Rkm4,      // letter code padded to 4 characters: 4K70 (written only)
    Cms3,      // 3-digit SMD code: 472
    Cms4,      // 4-digit SMD code: 4701
    Eia96,     // two digits and a letter: 68C
    Pont,      // 0 ohm jumper: 0, 00, 000, 0000, 0R, 0R0
    Decimale,  // plain decimal text: 4,7 kΩ
};
// "(code RKM)", "(couleurs, 4 bandes)", ...; a second reading says
// ", autre lecture" inside the parentheses.
std::string TexteForme(Forme f, int nbBandes, bool autreLecture);

// One reading of a marking.
struct Lecture {
    Exact ohms;
    std::optional<Exact> tolerance;  // per cent, when the form carries one
    std::optional<int> coefficient;  // ppm/K, 6 bands only
    Forme forme = Forme::Decimale;
    int nbBandes = 0;           // colour readings only
    bool autreLecture = false;  // the second reading of an ambiguous marking
    std::vector<std::string> remarques;
};
// "4,7 kΩ ±5 % 100 ppm/°C": the value with what is known of it.
std::string TexteLecture(const Lecture& l);
// "10 kΩ (code CMS à 3 chiffres)": one reading on one line, as the command
// line prints it and the marking reader shows it.
std::string LigneLecture(const Lecture& l);

// A result, or why there is none (by default the French message that says
// it): the part of std::expected (C++23, not in this C++20 tree) that
// callers need. `*` and `->` only when it converts to true, erreur() only
// when false.
template <class T, class E = std::string>
class Resultat {
public:
    Resultat(T valeur) : contenu_(std::move(valeur)) {}
    static Resultat Erreur(E raison) { return Resultat(Raison{std::move(raison)}); }
    explicit operator bool() const { return std::holds_alternative<T>(contenu_); }
    const T& operator*() const { return std::get<T>(contenu_); }
    const T* operator->() const { return &std::get<T>(contenu_); }
    const E& erreur() const { return std::get<Raison>(contenu_).valeur; }

private:
    struct Raison {
        E valeur;
    };
    explicit Resultat(Raison r) : contenu_(std::move(r)) {}
    std::variant<T, Raison> contenu_;
};

// --- Reading -----------------------------------------------------------

// The user's input as a message quotes it: « texte ». A text longer than
// LongueurCitation characters keeps its first ones and ends with "…": a
// 128 KiB argument would otherwise be written whole into the message.
inline constexpr std::size_t LongueurCitation = 64;
std::string Cite(std::string_view texte);

// A value as typed (RKM letter code or decimal text, an optional tolerance
// letter and unit): "4K7", "4K7J", "2,2k", "4,7 kΩ", "470" (ohms), "1L5".
// Forme is Rkm or Decimale.
Resultat<Lecture> LitValeur(std::string_view texte);

// The words of a colour code, split at spaces (a tab, U+00A0 and U+202F
// too, as everywhere a marking or value is read), commas and hyphens.
std::vector<std::string> MotsCouleurs(std::string_view texte);
// Colour words in band order, 1, 3, 4, 5 or 6 of them (ASCII case ignored).
// The remarks include the reading from the other end when it is a valid
// code that differs and is a standard value.
Resultat<Lecture> LitCouleurs(std::span<const std::string> mots);
// The bands read from the other end under the window's tables, when they
// are a valid code; nothing otherwise (a lone band, gold first, ...).
std::optional<Lecture> LectureInverse(std::span<const std::string> mots);

// Any marking: colour words, a jumper, a 3- or 4-digit SMD code, an EIA-96
// code, or RKM/decimal text. Two readings for NNR (RKM first, then EIA-96
// when the values differ).
Resultat<std::vector<Lecture>> LitMarquage(std::string_view texte);

// A tolerance as typed: a number of per cent ("5", "0,5", "0.5 %") or an
// RKM tolerance letter ("J"); the makers' letter A adds a remark.
Resultat<Exact> LitTolerance(std::string_view texte, std::vector<std::string>& remarques);
// A temperature coefficient: an integer, optionally "ppm", "ppm/K" or "ppm/°C".
Resultat<int> LitCoefficient(std::string_view texte);

// The series that makes a value standard: E24 when its mantissa is in E24,
// else the series of its tolerance (E48 at 2 %, E96 at 1 %, E192 at 0,5 %
// and finer); nothing when it is in neither.
std::optional<Serie> SerieNormalisee(Exact ohms, std::optional<Exact> tolerance);

// The sentence on the bands read from the other end, when that reading is
// a standard value: "lu dans l'autre sens : 120 Ω ±1 %, valeur normalisée
// (E24) aussi : mesurez la résistance", or "... ; la lecture actuelle n'en
// est pas une" when the current reading (actuelle, tolerance) is in no
// series. `valeur` is the inverse's value as the surface writes it.
// Nothing when the inverse is in no series or has no tolerance.
std::optional<std::string> PhraseLectureInverse(const Lecture& inverse, std::string_view valeur,
                                                Exact actuelle, std::optional<Exact> tolerance);

// --- Writing -----------------------------------------------------------

struct Demande {
    Exact ohms;
    Forme forme = Forme::Couleurs;  // Couleurs, Rkm, Rkm4, Cms3, Cms4 or Eia96
    int nbBandes = 4;               // colours: 3, 4, 5 or 6
    // Per cent. Colours: 20 % with 3 bands, 5 % with 4, 1 % with 5 or 6
    // when not given. RKM: written as a letter when given. SMD and EIA-96
    // codes do not carry it.
    std::optional<Exact> tolerance;
    std::optional<int> coefficient;  // ppm/K, 6 bands only; 100 when not given
};

struct Ecriture {
    std::string texte;                  // the code; colours are names joined by spaces
    std::vector<std::string> couleurs;  // colour forms: the band names in order
    std::vector<std::string> remarques;
};

// Why a form cannot carry a value: the fact ("3 bandes ne codent que
// ±20 %"), and which other band count would carry it, for the surface to
// advise in its own terms (the command line names its option, the window
// its menu).
enum class AutresBandes {
    Aucune,
    Quatre,  // a tolerance 3 bands do not carry
    Trois,   // ±20 %, which is 3 bands without a tolerance band
    Cinq,    // a third significant digit
};
struct Refus {
    Refus(std::string f, AutresBandes a = AutresBandes::Aucune) : fait(std::move(f)), autresBandes(a) {}
    std::string fait;
    AutresBandes autresBandes = AutresBandes::Aucune;
};

// The value in the asked form, or why that form cannot carry it (too many
// significant digits, out of range, no colour for the tolerance, not in
// E96): never a rounded or cut value.
Resultat<Ecriture, Refus> Ecrit(const Demande& d);

}  // namespace zelmot::marquages
