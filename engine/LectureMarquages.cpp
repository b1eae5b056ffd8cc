// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading markings: value text (RKM and decimal), colour words, SMD codes,
// EIA-96 codes and jumpers.
#include <algorithm>
#include <array>

#include "Ascii.h"
#include "Marquages.h"
#include "MarquagesTables.h"
#include "Prefixes.h"

namespace zelmot::marquages {

std::string Cite(std::string_view texte) {
    // Cut before the character that would be the LongueurCitation + 1st;
    // a UTF-8 continuation byte belongs to the character before it.
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if ((static_cast<unsigned char>(texte[i]) & 0xc0) == 0x80) continue;
        if (++caracteres > LongueurCitation) return "« " + std::string(texte.substr(0, i)) + "… »";
    }
    return "« " + std::string(texte) + " »";
}

namespace {

const std::string MessageM = "« m » est ambigu : écrivez M pour méga-ohm ou L pour milli-ohm";

Lecture Lu(Exact ohms, Forme forme, int nbBandes = 0) {
    Lecture l;
    l.ohms = ohms;
    l.forme = forme;
    l.nbBandes = nbBandes;
    return l;
}

std::string Illisible(std::string_view texte) {
    return "valeur illisible : " + Cite(texte);
}

bool EstChiffre(char c) {
    return c >= '0' && c <= '9';
}

// Where a space is accepted, so are a tab and the no-break spaces French
// text puts before a unit: U+00A0 and the narrow U+202F (UTF-8).
constexpr std::array<std::string_view, 4> Blancs{" ", "\t", "\u00A0", "\u202F"};

// The length of the space `t` starts with, 0 when none.
std::size_t EspaceAuDebut(std::string_view t) {
    for (std::string_view e : Blancs)
        if (t.starts_with(e)) return e.size();
    return 0;
}

std::size_t EspaceALaFin(std::string_view t) {
    for (std::string_view e : Blancs)
        if (t.ends_with(e)) return e.size();
    return 0;
}

std::string_view SansEspacesAutour(std::string_view t) {
    while (const std::size_t n = EspaceAuDebut(t))
        t.remove_prefix(n);
    while (const std::size_t n = EspaceALaFin(t))
        t.remove_suffix(n);
    return t;
}

// A cursor over the text being read.
struct Curseur {
    std::string_view reste;

    std::string_view Chiffres() {
        std::size_t n = 0;
        while (n < reste.size() && EstChiffre(reste[n]))
            ++n;
        const std::string_view c = reste.substr(0, n);
        reste.remove_prefix(n);
        return c;
    }
    void Espaces() {
        while (const std::size_t n = EspaceAuDebut(reste))
            reste.remove_prefix(n);
    }
    // The next character when it is one of `parmi`.
    std::optional<char> Lettre(std::string_view parmi) {
        if (reste.empty() || parmi.find(reste.front()) == std::string_view::npos) return std::nullopt;
        const char c = reste.front();
        reste.remove_prefix(1);
        return c;
    }
    // The next character when it is the RKM letter of a prefix from 10^de to
    // 10^a; never a lower-case m, which the callers refuse first.
    const zelmot::Prefixe* Prefixe(int de, int a) {
        if (reste.empty() || reste.front() == 'm') return nullptr;
        const zelmot::Prefixe* p = PrefixeDeLettre(reste.front());
        if (!p || p->puissance < de || p->puissance > a) return nullptr;
        reste.remove_prefix(1);
        return p;
    }
    // Ω (U+03A9 or the ohm sign U+2126), "ohm" or "ohms" in any case.
    void Unite() {
        for (std::string_view u : {"\u03A9", "\u2126"})
            if (reste.starts_with(u)) {
                reste.remove_prefix(u.size());
                return;
            }
        const std::string minuscules = MinusculesAscii(reste.substr(0, 4));
        if (minuscules == "ohms")
            reste.remove_prefix(4);
        else if (minuscules.starts_with("ohm"))
            reste.remove_prefix(3);
    }
};

// Digits before and after the decimal point, then a power of ten. Nothing
// when the value has more significant digits than an exact value holds.
std::optional<Exact> Valeur(std::string_view entiers, std::string_view fraction, int puissance) {
    std::string chiffres = std::string(entiers) + std::string(fraction);
    int exposant = puissance - static_cast<int>(fraction.size());
    const auto premier = chiffres.find_first_not_of('0');
    if (premier == std::string::npos) return Exact{};
    chiffres.erase(0, premier);
    const auto dernier = chiffres.find_last_not_of('0');
    exposant += static_cast<int>(chiffres.size() - dernier - 1);
    chiffres.erase(dernier + 1);
    if (chiffres.size() > 18) return std::nullopt;
    return Exact{std::stoll(chiffres), exposant};
}

const std::string RemarqueA = "la lettre A (±0,05 %) est celle des fabricants ; IEC 60062 écrit W";

std::optional<Exact> ToleranceDeLettre(char c) {
    for (const auto& l : LettresTolerance)
        if (l.lettre == MajusculeAscii(c)) return l.pourCent;
    return std::nullopt;
}

// RKM: digits? LETTER digits? [spaces] TOL? [spaces] UNIT?, one digit at
// least. Nothing when the text is not of this form.
std::optional<Resultat<Lecture>> LitRkm(std::string_view texte) {
    Curseur c{texte};
    const std::string_view avant = c.Chiffres();
    if (c.reste.starts_with('m') && (!avant.empty() || (c.reste.size() > 1 && EstChiffre(c.reste[1]))))
        return Resultat<Lecture>::Erreur(MessageM);
    const Prefixe* lettre = c.Prefixe(Prefixes.front().puissance, Prefixes.back().puissance);
    if (!lettre) return std::nullopt;
    const std::string_view apres = c.Chiffres();
    if (avant.empty() && apres.empty()) return std::nullopt;
    c.Espaces();
    std::optional<char> tol;  // a letter of the tolerance table, in either case
    if (!c.reste.empty() && ToleranceDeLettre(c.reste.front())) tol = c.Lettre(c.reste.substr(0, 1));
    c.Espaces();
    c.Unite();
    if (!c.reste.empty()) return std::nullopt;

    const auto v = Valeur(avant, apres, lettre->puissance);
    if (!v) return Resultat<Lecture>::Erreur(Illisible(texte));
    Lecture l = Lu(*v, Forme::Rkm);
    if (tol) {
        l.tolerance = ToleranceDeLettre(*tol);
        if (MajusculeAscii(*tol) == 'A') l.remarques.push_back(RemarqueA);
    }
    return l;
}

// Decimal: number [spaces] PREFIX? [spaces] UNIT?, the number being digits
// with at most one comma or point.
std::optional<Resultat<Lecture>> LitDecimale(std::string_view texte) {
    Curseur c{texte};
    const std::string_view entiers = c.Chiffres();
    std::string_view fraction;
    if (c.Lettre(",.")) fraction = c.Chiffres();
    if (entiers.empty() && fraction.empty()) return std::nullopt;
    c.Espaces();
    if (c.reste.starts_with('m')) return Resultat<Lecture>::Erreur(MessageM);
    // Decimal text takes the prefixes from ohm to giga.
    const Prefixe* prefixe = c.Prefixe(0, 9);
    c.Espaces();
    c.Unite();
    if (!c.reste.empty()) return std::nullopt;

    const auto v = Valeur(entiers, fraction, prefixe ? prefixe->puissance : 0);
    if (!v) return Resultat<Lecture>::Erreur(Illisible(texte));
    return Lu(*v, Forme::Decimale);
}

// --- Colours -------------------------------------------------------------

std::string ErreurPlace(std::string_view mot, std::string_view role, std::size_t bande) {
    return Cite(mot) + " ne peut pas être " + std::string(role) + " de la bande " + std::to_string(bande);
}

template <class V>
const V* DansFenetre(const std::vector<std::pair<std::string_view, V>>& table, int couleur) {
    for (const auto& [nom, valeur] : table)
        if (nom == Iec()[static_cast<std::size_t>(couleur)].nom) return &valeur;
    return nullptr;
}

// The meaning of the band in a tolerance place: the window's where it has
// one, else the standard's.
std::optional<Exact> Tolerance(int couleur, std::vector<std::string>& remarques) {
    const LigneIec& iec = Iec()[static_cast<std::size_t>(couleur)];
    if (const Exact* f = DansFenetre(TablesDeLaFenetre().tolerances, couleur)) {
        if (iec.tolerance != *f) remarques.emplace_back(RemarqueGrisTolerance);
        return *f;
    }
    if (iec.tolerance)
        remarques.push_back("« " + std::string(iec.nom) + " » ne vaut " + TexteTolerance(*iec.tolerance) +
                            " que depuis IEC 60062:2016");
    return iec.tolerance;
}

std::optional<int> Coefficient(int couleur, std::vector<std::string>& remarques) {
    const LigneIec& iec = Iec()[static_cast<std::size_t>(couleur)];
    if (const int* f = DansFenetre(TablesDeLaFenetre().coefficients, couleur)) {
        if (iec.coefficient != *f) remarques.emplace_back(RemarqueBlancCoefficient);
        return *f;
    }
    if (iec.coefficient == 1)
        remarques.emplace_back(
            "le gris vaut 1 ppm/K selon IEC 60062:2016 ; la table de Zelmot code 1 ppm/K en blanc");
    return iec.coefficient;
}

// Bands in reading order, as colour rows: digits, multiplier, then
// tolerance and coefficient where the band count has them.
Resultat<Lecture> LitBandes(std::span<const std::string> mots, std::span<const int> c) {
    const std::size_t n = c.size();
    if (n == 1) {
        if (c[0] != 0) return Resultat<Lecture>::Erreur("une bande seule ne peut être que noire (0 Ω)");
        return Lu({}, Forme::Couleurs, 1);
    }
    if (n < 3 || n > 6)
        return Resultat<Lecture>::Erreur(std::to_string(n) +
                                         " bandes : un code couleur a 1, 3, 4, 5 ou 6 bandes");
    const std::size_t nbChiffres = n == 5 || n == 6 ? 3 : 2;
    Lecture l = Lu({}, Forme::Couleurs, static_cast<int>(n));
    std::int64_t nombre = 0;
    for (std::size_t i = 0; i < nbChiffres; ++i) {
        const auto chiffre = Iec()[static_cast<std::size_t>(c[i])].chiffre;
        if (!chiffre) return Resultat<Lecture>::Erreur(ErreurPlace(mots[i], "le chiffre", i + 1));
        nombre = nombre * 10 + *chiffre;
    }
    l.ohms = Normalise(nombre, Iec()[static_cast<std::size_t>(c[nbChiffres])].multiplicateur);
    if (n == 3) {
        l.tolerance = Exact{2, 1};
        return l;
    }
    l.tolerance = Tolerance(c[nbChiffres + 1], l.remarques);
    if (!l.tolerance)
        return Resultat<Lecture>::Erreur(ErreurPlace(mots[nbChiffres + 1], "la tolérance", nbChiffres + 2));
    if (n == 6) {
        l.coefficient = Coefficient(c[5], l.remarques);
        if (!l.coefficient) return Resultat<Lecture>::Erreur(ErreurPlace(mots[5], "le coefficient", 6));
    }
    return l;
}

std::optional<std::vector<int>> Rangs(std::span<const std::string> mots, std::string* inconnu) {
    std::vector<int> rangs;
    for (const std::string& m : mots) {
        const auto i = IndexCouleur(m);
        if (!i) {
            if (inconnu) *inconnu = m;
            return std::nullopt;
        }
        rangs.push_back(*i);
    }
    return rangs;
}

// The reading of reversed bands is valid only under the window's tables.
bool ValableDansLaFenetre(std::span<const int> c) {
    if (c.size() < 3) return false;
    const std::size_t nbChiffres = c.size() >= 5 ? 3 : 2;
    for (std::size_t i = 0; i < nbChiffres; ++i)
        if (c[i] > 9) return false;
    if (!DansFenetre(TablesDeLaFenetre().multiplicateurs, c[nbChiffres])) return false;
    if (c.size() >= 4 && !DansFenetre(TablesDeLaFenetre().tolerances, c[nbChiffres + 1])) return false;
    return c.size() < 6 || DansFenetre(TablesDeLaFenetre().coefficients, c[5]);
}

}  // namespace

Resultat<Lecture> LitValeur(std::string_view texte) {
    const std::string_view t = SansEspacesAutour(texte);
    if (auto r = LitRkm(t)) return *r;
    if (auto r = LitDecimale(t)) return *r;
    return Resultat<Lecture>::Erreur(Illisible(t));
}

std::vector<std::string> MotsCouleurs(std::string_view texte) {
    std::vector<std::string> mots;
    std::string mot;
    while (!texte.empty()) {
        const std::size_t espace = EspaceAuDebut(texte);
        if (espace || texte.front() == ',' || texte.front() == '-') {
            if (!mot.empty()) mots.push_back(std::move(mot));
            mot.clear();
            texte.remove_prefix(std::max<std::size_t>(espace, 1));
        } else {
            mot += texte.front();
            texte.remove_prefix(1);
        }
    }
    if (!mot.empty()) mots.push_back(std::move(mot));
    return mots;
}

std::optional<Lecture> LectureInverse(std::span<const std::string> mots) {
    auto rangs = Rangs(mots, nullptr);
    if (!rangs) return std::nullopt;
    std::reverse(rangs->begin(), rangs->end());
    if (!ValableDansLaFenetre(*rangs)) return std::nullopt;
    std::vector<std::string> inverses(mots.rbegin(), mots.rend());
    auto l = LitBandes(inverses, *rangs);
    if (!l) return std::nullopt;
    return *l;
}

Resultat<Lecture> LitCouleurs(std::span<const std::string> mots) {
    std::string inconnu;
    const auto rangs = Rangs(mots, &inconnu);
    if (!rangs) return Resultat<Lecture>::Erreur("couleur inconnue : " + Cite(inconnu));
    if (rangs->empty())
        return Resultat<Lecture>::Erreur("aucune couleur : un code couleur a 1, 3, 4, 5 ou 6 bandes");
    auto r = LitBandes(mots, *rangs);
    if (!r) return r;
    Lecture l = *r;
    const auto inverse = LectureInverse(mots);
    if (inverse && (inverse->ohms != l.ohms || inverse->tolerance != l.tolerance ||
                    inverse->coefficient != l.coefficient))
        if (auto remarque = PhraseLectureInverse(*inverse, TexteOhms(inverse->ohms), l.ohms, l.tolerance))
            l.remarques.push_back(std::move(*remarque));
    return l;
}

Resultat<Exact> LitTolerance(std::string_view texte, std::vector<std::string>& remarques) {
    const std::string_view t = SansEspacesAutour(texte);
    if (t.size() == 1)
        if (const auto l = ToleranceDeLettre(t[0])) {
            if (MajusculeAscii(t[0]) == 'A') remarques.push_back(RemarqueA);
            return *l;
        }
    Curseur c{t};
    const std::string_view entiers = c.Chiffres();
    std::string_view fraction;
    if (c.Lettre(",.")) fraction = c.Chiffres();
    c.Espaces();
    c.Lettre("%");
    const auto v = (entiers.empty() && fraction.empty()) || !c.reste.empty() ? std::nullopt
                                                                             : Valeur(entiers, fraction, 0);
    if (!v || v->mantisse == 0 || Compare(*v, Exact{1, 2}) >= 0)
        return Resultat<Exact>::Erreur("tolérance illisible : " + Cite(t));
    return *v;
}

Resultat<int> LitCoefficient(std::string_view texte) {
    const std::string_view t = SansEspacesAutour(texte);
    Curseur c{t};
    const std::string_view chiffres = c.Chiffres();
    c.Espaces();
    for (std::string_view unite : {"ppm/°C", "ppm/K", "ppm"})
        if (c.reste == unite) c.reste = {};
    if (chiffres.empty() || chiffres.size() > 6 || !c.reste.empty())
        return Resultat<int>::Erreur("coefficient illisible : " + Cite(t));
    return std::stoi(std::string(chiffres));
}

// --- Markings ------------------------------------------------------------

namespace {

const LettreEia* LettreEiaDe(char c) {
    for (const auto& l : LettresEia)
        if (l.lettre == MajusculeAscii(c)) return &l;
    return nullptr;
}

Resultat<Lecture> LitEia96(std::string_view t) {
    const int nn = (t[0] - '0') * 10 + (t[1] - '0');
    if (nn < 1 || nn > 96)
        return Resultat<Lecture>::Erreur("code EIA-96 " + Cite(t) + " : " + std::string(t.substr(0, 2)) +
                                         " n'est pas entre 01 et 96");
    const LettreEia* l = LettreEiaDe(t[2]);
    Lecture r =
        Lu(Normalise(ValeursSerie(Serie::E96)[static_cast<std::size_t>(nn - 1)], l->puissance), Forme::Eia96);
    if (l->remarque) r.remarques.emplace_back(l->remarque);
    return r;
}

bool QueDesChiffres(std::string_view t) {
    return std::all_of(t.begin(), t.end(), EstChiffre);
}

// 0, 00, 000, 0000, 0R and 0R0.
bool EstPont(std::string_view t) {
    if (!t.empty() && t.size() <= 4 && t.find_first_not_of('0') == std::string_view::npos) return true;
    return t == "0R" || t == "0r" || t == "0R0" || t == "0r0";
}

Resultat<Lecture> LitCodeChiffres(std::string_view t) {
    std::int64_t nombre = 0;
    for (char c : t.substr(0, t.size() - 1))
        nombre = nombre * 10 + (c - '0');
    return Lu(Normalise(nombre, t.back() - '0'), t.size() == 3 ? Forme::Cms3 : Forme::Cms4);
}

using Lectures = std::vector<Lecture>;

Resultat<Lectures> Une(Resultat<Lecture> r) {
    if (!r) return Resultat<Lectures>::Erreur(r.erreur());
    return Lectures{*r};
}

}  // namespace

Resultat<std::vector<Lecture>> LitMarquage(std::string_view texte) {
    const std::string_view t = SansEspacesAutour(texte);
    const auto mots = MotsCouleurs(t);
    if (std::any_of(mots.begin(), mots.end(),
                    [](const std::string& m) { return IndexCouleur(m).has_value(); }))
        return Une(LitCouleurs(mots));
    if (EstPont(t)) return Lectures{Lu({}, Forme::Pont)};
    if ((t.size() == 3 || t.size() == 4) && QueDesChiffres(t)) return Une(LitCodeChiffres(t));
    const bool eia = t.size() == 3 && EstChiffre(t[0]) && EstChiffre(t[1]) && LettreEiaDe(t[2]);
    if (eia && MajusculeAscii(t[2]) != 'R') return Une(LitEia96(t));
    auto r = LitValeur(t);
    if (!r && r.erreur() == Illisible(t))
        return Resultat<Lectures>::Erreur("marquage illisible : " + Cite(t));
    if (!r) return Resultat<Lectures>::Erreur(r.erreur());
    Lectures lectures{*r};
    // NNR: the RKM reading first, the EIA-96 one as another reading.
    if (eia)
        if (auto autre = LitEia96(t); autre && autre->ohms != r->ohms) {
            lectures.push_back(*autre);
            lectures.back().autreLecture = true;
        }
    return lectures;
}

}  // namespace zelmot::marquages
