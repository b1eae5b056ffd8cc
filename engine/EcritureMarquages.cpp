// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing an exact value in each form. A form that cannot carry the value
// says why; nothing is ever cut or rounded to fit.
#include <algorithm>

#include "Marquages.h"
#include "MarquagesTables.h"
#include "Prefixes.h"

namespace zelmot::marquages {

namespace {

using Sortie = Resultat<Ecriture, Refus>;

Ecriture Ecrite(std::string texte) {
    Ecriture e;
    e.texte = std::move(texte);
    return e;
}

std::string Pluriel(int n, std::string_view mot) {
    return std::to_string(n) + " " + std::string(mot) + (n > 1 ? "s" : "");
}

// "2,21 kΩ a 3 chiffres significatifs : 4 bandes n'en portent que 2".
std::string ChiffresEnTrop(Exact v, int portes, std::string_view code, bool pluriel = false) {
    const int n = ChiffresSignificatifs(v);
    return TexteOhms(v) + " a " + Pluriel(n, "chiffre") + " significatif" + (n > 1 ? "s" : "") + " : " +
           std::string(code) + (pluriel ? " n'en portent que " : " n'en porte que ") + std::to_string(portes);
}

// --- Colours ---------------------------------------------------------------

// Writing a tolerance whose colour in the window's table means another one
// in IEC 60062:2016: that meaning, and the colour the standard writes it in.
std::string RemarqueToleranceEcrite(Exact tolerance) {
    std::string r(RemarqueGrisTolerance);
    for (const LigneIec& l : Iec())
        if (l.tolerance == tolerance)
            r += " ; IEC 60062:2016 code " + TexteTolerance(tolerance) + " en " + std::string(l.nom);
    return r;
}

// The tolerance band, from the window's table.
Resultat<std::string_view, Refus> CouleurTolerance(Exact tolerance, int nbBandes,
                                                   std::vector<std::string>& remarques) {
    using Bande = Resultat<std::string_view, Refus>;
    const bool vingt = tolerance == Exact{2, 1};
    if (nbBandes == 3 && !vingt)
        return Bande::Erreur(Refus("3 bandes ne codent que ±20 %", AutresBandes::Quatre));
    if (nbBandes == 3) return std::string_view{};
    if (vingt) return Bande::Erreur(Refus("±20 % se code sans bande de tolérance", AutresBandes::Trois));
    for (const auto& [nom, valeur] : TablesDeLaFenetre().tolerances)
        if (valeur == tolerance) {
            if (Iec()[static_cast<std::size_t>(*IndexCouleur(nom))].tolerance != valeur)
                remarques.push_back(RemarqueToleranceEcrite(valeur));
            return nom;
        }
    return Bande::Erreur(Refus("aucune couleur de tolérance ne vaut " + TexteTolerance(tolerance)));
}

Resultat<std::string_view> CouleurCoefficient(int coefficient, std::vector<std::string>& remarques) {
    for (const auto& [nom, valeur] : TablesDeLaFenetre().coefficients)
        if (valeur == coefficient) {
            if (Iec()[static_cast<std::size_t>(*IndexCouleur(nom))].coefficient != valeur)
                remarques.emplace_back(RemarqueBlancCoefficient);
            return nom;
        }
    return Resultat<std::string_view>::Erreur("aucune couleur de coefficient ne vaut " +
                                              std::to_string(coefficient) + " ppm/°C");
}

Exact ToleranceParDefaut(int nbBandes) {
    return nbBandes == 3 ? Exact{2, 1} : nbBandes == 4 ? Exact{5, 0} : Exact{1, 0};
}

// The digit bands and multiplier exponent of a value, as the window
// quantises it: the first digit at the top band, the multiplier never below
// 10^-2 (so below 1 ohm a third digit band is black).
Sortie EcritCouleurs(const Demande& d) {
    Ecriture e;
    if (d.ohms.mantisse == 0) {
        e.couleurs = {"noir"};
        e.texte = "noir";
        e.remarques.emplace_back("résistance de 0 Ω : une seule bande noire");
        return e;
    }
    if (d.nbBandes < 3 || d.nbBandes > 6)
        return Sortie::Erreur(std::to_string(d.nbBandes) +
                              " bandes : les couleurs s'écrivent sur 3, 4, 5 ou 6 bandes");
    const int nbChiffres = d.nbBandes >= 5 ? 3 : 2;
    const std::string bandes = Pluriel(d.nbBandes, "bande");
    if (Compare(d.ohms, Exact{1, -1}) < 0)
        return Sortie::Erreur(TexteOhms(d.ohms) +
                              " est en dessous de 0,1 Ω, la plus petite valeur codée en couleurs");
    const Exact maximum = nbChiffres == 2 ? Exact{99, 6} : Exact{999, 6};
    if (Compare(d.ohms, maximum) > 0)
        return Sortie::Erreur(TexteOhms(d.ohms) + " dépasse " + TexteOhms(maximum) +
                              ", la limite des résistances à " + bandes);
    const int x = std::max(Ordre(d.ohms) - (nbChiffres - 1), -2);
    const auto nombre = EntierA(d.ohms, x);
    if (!nombre) {
        const bool sousUn = nbChiffres == 3 && x == -2;
        const bool cinq = nbChiffres == 2 && ChiffresSignificatifs(d.ohms) == 3 && Ordre(d.ohms) >= 0;
        return Sortie::Erreur(Refus(
            ChiffresEnTrop(d.ohms, sousUn ? 2 : nbChiffres, (sousUn ? "sous 1 Ω, " : "") + bandes, true),
            cinq ? AutresBandes::Cinq : AutresBandes::Aucune));
    }

    const auto tole =
        CouleurTolerance(d.tolerance.value_or(ToleranceParDefaut(d.nbBandes)), d.nbBandes, e.remarques);
    if (!tole) return Sortie::Erreur(tole.erreur());
    std::string_view temp;
    if (d.nbBandes == 6) {
        const auto c = CouleurCoefficient(d.coefficient.value_or(100), e.remarques);
        if (!c) return Sortie::Erreur(c.erreur());
        temp = *c;
    }

    std::string chiffres = std::to_string(*nombre);
    chiffres.insert(0, static_cast<std::size_t>(nbChiffres) - chiffres.size(), '0');
    for (char c : chiffres)
        e.couleurs.emplace_back(Iec()[static_cast<std::size_t>(c - '0')].nom);
    for (const auto& [nom, exposant] : TablesDeLaFenetre().multiplicateurs)
        if (exposant == x) e.couleurs.emplace_back(nom);
    if (!tole->empty()) e.couleurs.emplace_back(*tole);
    if (!temp.empty()) e.couleurs.emplace_back(temp);
    for (const std::string& c : e.couleurs)
        e.texte += (e.texte.empty() ? "" : " ") + c;
    return e;
}

// --- Letter codes ----------------------------------------------------------

// The short code: the value in its letter's unit, the letter in place of
// the decimal comma, after the digits when there is no fraction, and
// without the 0 before it below 1.
std::string RkmCourt(Exact v) {
    const int ordre = v.mantisse == 0 ? 0 : Ordre(v);
    const int u = std::clamp(ordre / 3, 0, 4);
    const char lettre = PrefixeDePuissance(3 * u)->lettreRkm;
    std::string t = TexteNombre({v.mantisse, v.exposant - 3 * u});
    const auto virgule = t.find(',');
    if (virgule == std::string::npos) return t + lettre;
    t[virgule] = lettre;
    return t.starts_with("0") ? t.substr(1) : t;
}

Sortie AjouteTolerance(Ecriture e, const Demande& d) {
    if (!d.tolerance) return e;
    for (const auto& l : LettresTolerance)
        if (l.pourCent == *d.tolerance) {
            e.texte += l.lettre;
            return e;
        }
    return Sortie::Erreur(TexteTolerance(*d.tolerance) + " n'a pas de lettre de tolérance dans le code RKM");
}

Sortie EcritRkm4(const Demande& d) {
    if (ChiffresSignificatifs(d.ohms) > 3)
        return Sortie::Erreur(ChiffresEnTrop(d.ohms, 3, "le code RKM à 4 caractères"));
    std::string t = RkmCourt(d.ohms);
    if (t.size() > 4)
        return Sortie::Erreur(TexteOhms(d.ohms) + " ne tient pas en 4 caractères en code RKM (" + t + ")");
    t.append(4 - t.size(), '0');
    return AjouteTolerance(Ecrite(t), d);
}

// --- Digit codes -----------------------------------------------------------

void SansTolerance(Ecriture& e, const Demande& d, std::string_view code) {
    if (d.tolerance) e.remarques.push_back(std::string(code) + " ne porte pas la tolérance");
}

// 3- or 4-digit SMD code: the significant digits and a power of ten, or
// below 10 (100) ohms the digits with R as the decimal point.
Sortie EcritCms(const Demande& d, int nbChiffres) {
    const std::string code = "le code CMS à " + std::to_string(nbChiffres + 1) + " chiffres";
    Ecriture e;
    SansTolerance(e, d, code);
    if (d.ohms.mantisse == 0) {
        e.texte = std::string(static_cast<std::size_t>(nbChiffres) + 1, '0');
        return e;
    }
    if (ChiffresSignificatifs(d.ohms) > nbChiffres)
        return Sortie::Erreur(ChiffresEnTrop(d.ohms, nbChiffres, code));
    const int x = Ordre(d.ohms) - (nbChiffres - 1);
    if (x > 9) {
        const Exact plusGrand{nbChiffres == 2 ? 99 : 999, 9};
        return Sortie::Erreur(TexteOhms(d.ohms) + " dépasse " + TexteOhms(plusGrand) + ", la limite du " +
                              code.substr(3));
    }
    if (x >= 0) {
        // x puts the first digit in the top place: exactly nbChiffres digits.
        e.texte = std::to_string(*EntierA(d.ohms, x)) + static_cast<char>('0' + x);
        return e;
    }
    std::string t = TexteNombre(d.ohms);
    const auto virgule = t.find(',');
    if (virgule == std::string::npos)
        t += 'R';
    else
        t[virgule] = 'R';
    if (t.starts_with("0")) t.erase(0, 1);
    if (t.size() > static_cast<std::size_t>(nbChiffres) + 1)
        return Sortie::Erreur(TexteOhms(d.ohms) + " est trop fin pour " + code + " : sous " +
                              TexteOhms({1, nbChiffres - 1}) + ", il s'arrête à " +
                              TexteOhms({1, -nbChiffres}) + " près");
    t.append(static_cast<std::size_t>(nbChiffres) + 1 - t.size(), '0');
    e.texte = t;
    return e;
}

Sortie EcritEia96(const Demande& d) {
    const std::string debut = TexteOhms(d.ohms) + " ne s'écrit pas en code EIA-96";
    if (d.ohms.mantisse == 0) return Sortie::Erreur(debut + " : un pont s'écrit 0, 000 ou 0000");
    const int n = ChiffresSignificatifs(d.ohms);
    if (n > 3)
        return Sortie::Erreur(debut + " : il a " + std::to_string(n) +
                              " chiffres significatifs, le code en porte 3");
    const auto mantisse = static_cast<short>(*EntierA(d.ohms, Ordre(d.ohms) - 2));
    const auto e96 = ValeursSerie(Serie::E96);
    const auto trouve = std::find(e96.begin(), e96.end(), mantisse);
    if (trouve == e96.end())
        return Sortie::Erreur(debut + " : " + std::to_string(mantisse) + " n'est pas dans la série E96");
    const auto lettre = std::find_if(LettresEia.begin(), LettresEia.end(),
                                     [&](const LettreEia& l) { return l.puissance == Ordre(d.ohms) - 2; });
    if (lettre == LettresEia.end())
        return Sortie::Erreur(debut + " : le code va de 0,1 Ω (01Z) à 97,6 MΩ (96F)");
    const auto nn = static_cast<int>(trouve - e96.begin()) + 1;
    Ecriture e = Ecrite((nn < 10 ? "0" : "") + std::to_string(nn) + lettre->lettre);
    SansTolerance(e, d, "le code EIA-96");
    return e;
}

}  // namespace

Resultat<Ecriture, Refus> Ecrit(const Demande& d) {
    switch (d.forme) {
        case Forme::Couleurs:
            return EcritCouleurs(d);
        case Forme::Rkm:
            return AjouteTolerance(Ecrite(RkmCourt(d.ohms)), d);
        case Forme::Rkm4:
            return EcritRkm4(d);
        case Forme::Cms3:
            return EcritCms(d, 2);
        case Forme::Cms4:
            return EcritCms(d, 3);
        case Forme::Eia96:
            return EcritEia96(d);
        case Forme::Pont:
        case Forme::Decimale:
            break;
    }
    return Sortie::Erreur(std::string("cette forme ne s'écrit pas"));
}

}  // namespace zelmot::marquages
