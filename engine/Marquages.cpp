// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Exact values, their texts, the colour tables and the standard-value
// verdict shared by the reading and the writing of markings.
#include "Marquages.h"

#include <algorithm>

#include "Ascii.h"
#include "MarquagesTables.h"
#include "Prefixes.h"

namespace zelmot::marquages {

std::string TexteOhms(Exact ohms) {
    const int ordre = ohms.mantisse == 0 ? 0 : Ordre(ohms);
    const int u = ordre >= 9 ? 3 : ordre >= 6 ? 2 : ordre >= 3 ? 1 : 0;
    return TexteNombre({ohms.mantisse, ohms.exposant - 3 * u}) +
           std::string(PrefixeDePuissance(3 * u)->unite);
}

std::string TexteTolerance(Exact pourCent) {
    return "±" + TexteNombre(pourCent) + " %";
}

std::string TexteForme(Forme f, int nbBandes, bool autreLecture) {
    std::string t;
    switch (f) {
        case Forme::Couleurs:
            t = "couleurs, " + std::to_string(nbBandes) + (nbBandes == 1 ? " bande" : " bandes");
            break;
        case Forme::Rkm:
            t = "code RKM";
            break;
        case Forme::Rkm4:
            t = "code RKM à 4 caractères";
            break;
        case Forme::Cms3:
            t = "code CMS à 3 chiffres";
            break;
        case Forme::Cms4:
            t = "code CMS à 4 chiffres";
            break;
        case Forme::Eia96:
            t = "code EIA-96";
            break;
        case Forme::Pont:
            t = "pont de 0 Ω";
            break;
        case Forme::Decimale:
            t = "valeur décimale";
            break;
    }
    return "(" + t + (autreLecture ? ", autre lecture)" : ")");
}

std::string TexteLecture(const Lecture& l) {
    std::string t = TexteOhms(l.ohms);
    if (l.tolerance) t += " " + TexteTolerance(*l.tolerance);
    if (l.coefficient) t += " " + std::to_string(*l.coefficient) + " ppm/°C";
    return t;
}

std::string LigneLecture(const Lecture& l) {
    return TexteLecture(l) + " " + TexteForme(l.forme, l.nbBandes, l.autreLecture);
}

std::optional<Serie> SerieNormalisee(Exact ohms, std::optional<Exact> tolerance) {
    if (EstMembre(ohms, Serie::E24)) return Serie::E24;
    if (!tolerance) return std::nullopt;
    std::optional<Serie> s;
    if (*tolerance == Exact{2, 0})
        s = Serie::E48;
    else if (*tolerance == Exact{1, 0})
        s = Serie::E96;
    else if (Compare(*tolerance, Exact{5, -1}) <= 0)
        s = Serie::E192;
    if (s && EstMembre(ohms, *s)) return s;
    return std::nullopt;
}

std::optional<std::string> PhraseLectureInverse(const Lecture& inverse, std::string_view valeur,
                                                Exact actuelle, std::optional<Exact> tolerance) {
    const auto serie = SerieNormalisee(inverse.ohms, inverse.tolerance);
    if (!serie || !inverse.tolerance) return std::nullopt;
    std::string r =
        "lu dans l'autre sens : " + std::string(valeur) + " ±" + TexteNombre(*inverse.tolerance) + " %";
    // The whole reading, the coefficient of 6 bands too.
    if (inverse.coefficient) r += " " + std::to_string(*inverse.coefficient) + " ppm/°C";
    r += ", valeur normalisée (" + std::string(NomSerie(*serie)) + ")";
    if (SerieNormalisee(actuelle, tolerance)) return r + " aussi : mesurez la résistance";
    return r + " ; la lecture actuelle n'en est pas une";
}

// --- Colour tables ---------------------------------------------------------

namespace {

using namespace std::string_view_literals;

// IEC 60062:2016 Table 1, in the order of the window's colour table, with
// pink after it. Tolerances in per cent.
constexpr std::array<LigneIec, NombreCouleurs> TableIec{{
    {"noir"sv, 0, 0, std::nullopt, 250},
    {"marron"sv, 1, 1, Exact{1, 0}, 100},
    {"rouge"sv, 2, 2, Exact{2, 0}, 50},
    {"orange"sv, 3, 3, Exact{5, -2}, 15},
    {"jaune"sv, 4, 4, Exact{2, -2}, 25},
    {"vert"sv, 5, 5, Exact{5, -1}, 20},
    {"bleu"sv, 6, 6, Exact{25, -2}, 10},
    {"violet"sv, 7, 7, Exact{1, -1}, 5},
    {"gris"sv, 8, 8, Exact{1, -2}, 1},
    {"blanc"sv, 9, 9, std::nullopt, std::nullopt},
    {"or"sv, std::nullopt, -1, Exact{5, 0}, std::nullopt},
    {"argent"sv, std::nullopt, -2, Exact{1, 1}, std::nullopt},
    {"rose"sv, std::nullopt, -3, std::nullopt, std::nullopt},
}};

// "0,05 %" and "100 ppm/°C", the window's own item texts: digits, at most
// one comma, then the unit.
Exact NombreDeLItem(std::string_view item) {
    std::int64_t m = 0;
    int e = 0;
    bool fraction = false;
    for (char c : item) {
        if (c == ',') {
            fraction = true;
        } else if (c >= '0' && c <= '9') {
            m = m * 10 + (c - '0');
            if (fraction) --e;
        } else {
            break;
        }
    }
    return Normalise(m, e);
}

// A selector's colour list paired with its value list, by index.
template <class Valeur, class Lire>
std::vector<std::pair<std::string_view, Valeur>> Paires(Selecteur couleurs, Selecteur valeurs, Lire lire) {
    const auto c = ItemsSelecteur(couleurs);
    const auto v = ItemsSelecteur(valeurs);
    std::vector<std::pair<std::string_view, Valeur>> r;
    for (std::size_t i = 0; i < c.size() && i < v.size(); ++i)
        r.emplace_back(c[i], lire(v[i]));
    return r;
}

}  // namespace

std::span<const LigneIec, NombreCouleurs> Iec() {
    return TableIec;
}

std::optional<int> IndexCouleur(std::string_view mot) {
    const std::string minuscules = MinusculesAscii(mot);
    for (std::size_t i = 0; i < TableIec.size(); ++i)
        if (TableIec[i].nom == minuscules) return static_cast<int>(i);
    return std::nullopt;
}

const TablesFenetre& TablesDeLaFenetre() {
    static const TablesFenetre t = [] {
        TablesFenetre f;
        const auto mult = ItemsSelecteur(Selecteur::mult);
        for (std::size_t i = 0; i < mult.size(); ++i)
            f.multiplicateurs.emplace_back(mult[i], static_cast<int>(i) - 2);
        f.tolerances = Paires<Exact>(Selecteur::tole, Selecteur::nbtole, NombreDeLItem);
        f.coefficients = Paires<int>(Selecteur::temp, Selecteur::nbtemp, [](std::string_view item) {
            return static_cast<int>(NombreDeLItem(item).mantisse *
                                    PuissanceEntiere(NombreDeLItem(item).exposant));
        });
        return f;
    }();
    return t;
}

}  // namespace zelmot::marquages
