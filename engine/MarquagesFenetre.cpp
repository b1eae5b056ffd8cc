// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MarquagesFenetre.h"

#include <array>

#include "MarquagesTables.h"

namespace zelmot::marquages {

namespace {

// Item of `nbtole` (and colour of `tole`) for a tolerance, when the panel has one.
std::optional<int> ItemTolerance(std::optional<Exact> tolerance) {
    if (!tolerance) return std::nullopt;
    const auto& tolerances = TablesDeLaFenetre().tolerances;
    for (std::size_t i = 0; i < tolerances.size(); ++i)
        if (tolerances[i].second == *tolerance) return static_cast<int>(i);
    return std::nullopt;
}

Demande Dans(Forme forme, Exact ohms, int nbBandes = 4, std::optional<Exact> tolerance = std::nullopt) {
    Demande d;
    d.ohms = ohms;
    d.forme = forme;
    d.nbBandes = nbBandes;
    d.tolerance = tolerance;
    return d;
}

FormeEcrite Ecrite(std::string nom, const Demande& d) {
    const auto e = Ecrit(d);
    if (!e) return {std::move(nom), std::string(SansForme), false, e.erreur().fait};
    return {std::move(nom), e->texte, true, {}};
}

// The letter and digit codes, which carry no tolerance here.
std::vector<FormeEcrite> Codes(Exact ohms) {
    struct Code {
        const char* nom;
        Forme forme;
    };
    static constexpr std::array<Code, 5> Liste{{{"RKM", Forme::Rkm},
                                                {"RKM 4 caractères", Forme::Rkm4},
                                                {"CMS 3 chiffres", Forme::Cms3},
                                                {"CMS 4 chiffres", Forme::Cms4},
                                                {"EIA-96", Forme::Eia96}}};
    std::vector<FormeEcrite> formes;
    for (const Code& c : Liste)
        formes.push_back(Ecrite(c.nom, Dans(c.forme, ohms)));
    return formes;
}

std::string Joint(const std::vector<std::string>& mots, std::string_view entre) {
    std::string t;
    for (const std::string& m : mots)
        t += (t.empty() ? "" : std::string(entre)) + m;
    return t;
}

Exact ToleranceDesSelecteurs(const Panneau& p) {
    return TablesDeLaFenetre().tolerances[static_cast<std::size_t>(p.Index(Selecteur::tole))].second;
}

}  // namespace

std::optional<std::string> RaisonHorsPanneau(Exact ohms) {
    if (ohms.mantisse == 0) return "résistance de 0 Ω : une seule bande noire";
    // Five bands carry every value the panel shows.
    const auto e = Ecrit(Dans(Forme::Couleurs, ohms, 5));
    if (!e) return e.erreur().fait;
    return std::nullopt;
}

Resultat<Saisie> SaisieDe(Exact ohms, std::optional<Exact> tolerance, int nbBandes) {
    if (auto raison = RaisonHorsPanneau(ohms)) return Resultat<Saisie>::Erreur(std::move(*raison));
    Saisie s;
    s.nbBandes = nbBandes;
    if (nbBandes == 4 && (ChiffresSignificatifs(ohms) == 3 || Compare(ohms, Exact{99, 6}) > 0))
        s.nbBandes = 5;
    const int ordre = Ordre(ohms);
    s.unite = ordre >= 6 ? 2 : ordre >= 3 ? 1 : 0;
    s.tolerance = ItemTolerance(tolerance);
    s.texte = TexteNombre({ohms.mantisse, ohms.exposant - 3 * s.unite});
    return s;
}

std::vector<FormeEcrite> FormesDeLaValeur(Exact ohms, std::optional<Exact> tolerance) {
    std::vector<FormeEcrite> formes = Codes(ohms);
    if (ohms.mantisse == 0) {
        formes.push_back({"Couleurs", "noir (une seule bande)", true, {}});
        return formes;
    }
    // The marking's tolerance when a colour carries it, else each count's own.
    const std::optional<Exact> bande = ItemTolerance(tolerance) ? tolerance : std::nullopt;
    for (const int nb : {4, 5})
        formes.push_back(
            Ecrite("Couleurs " + std::to_string(nb) + " bandes", Dans(Forme::Couleurs, ohms, nb, bande)));
    return formes;
}

TexteLecteur LitPourLeLecteur(std::string_view saisie) {
    const auto lectures = LitMarquage(saisie);
    if (!lectures) return {lectures.erreur(), std::nullopt, lectures.erreur()};
    std::vector<std::string> lignes;
    std::vector<std::string> remarques;
    for (const Lecture& l : *lectures) {
        lignes.push_back(LigneLecture(l));
        for (const std::string& r : l.remarques)
            remarques.push_back("Remarque : " + r);
    }
    std::vector<std::string> dites = lignes;
    dites.insert(dites.end(), remarques.begin(), remarques.end());
    lignes.emplace_back();
    const Lecture& premiere = lectures->front();
    for (const FormeEcrite& f : FormesDeLaValeur(premiere.ohms, premiere.tolerance))
        lignes.push_back(f.nom + " : " + f.texte);
    lignes.insert(lignes.end(), remarques.begin(), remarques.end());
    return {Joint(lignes, "\n"), premiere, Joint(dites, ". ")};
}

Exact ValeurDesSelecteurs(const Panneau& p) {
    const int s1 = p.Index(Selecteur::sign), s2 = p.Index(Selecteur::sign2), s3 = p.Index(Selecteur::sign3);
    const int nombre = p.NbBandes() == 4 ? 10 * s1 + s2 : 100 * s1 + 10 * s2 + s3;
    return Normalise(nombre, p.Index(Selecteur::mult) - 2);
}

std::vector<std::string> CouleursVisibles(const Panneau& p) {
    std::vector<Selecteur> bandes{Selecteur::sign, Selecteur::sign2};
    if (p.NbBandes() >= 5) bandes.push_back(Selecteur::sign3);
    bandes.insert(bandes.end(), {Selecteur::mult, Selecteur::tole});
    if (p.NbBandes() == 6) bandes.push_back(Selecteur::temp);
    std::vector<std::string> couleurs;
    for (const Selecteur s : bandes)
        couleurs.emplace_back(p.TexteItem(s));
    return couleurs;
}

std::vector<FormeEcrite> FormesACopier(const Panneau& p) {
    const Exact v = ValeurDesSelecteurs(p);
    std::vector<FormeEcrite> formes = Codes(v);
    // 0 Ω is a jumper: one black band, as the reader and the command line
    // write it, not the selectors' black digits.
    if (v.mantisse == 0)
        formes.push_back(Ecrite("Couleurs", Dans(Forme::Couleurs, v)));
    else
        formes.push_back({"Couleurs", Joint(CouleursVisibles(p), " "), true, {}});
    formes.push_back({"Ohms", TexteNombre(v), true, {}});
    return formes;
}

std::optional<std::string> LigneLectureInverse(const Panneau& p) {
    if (!p.NormalisationCourante().luSurLesCouleurs) return std::nullopt;
    const auto inverse = LectureInverse(CouleursVisibles(p));
    if (!inverse || !inverse->tolerance) return std::nullopt;
    const Exact valeur = ValeurDesSelecteurs(p);
    const Exact tolerance = ToleranceDesSelecteurs(p);
    if (inverse->ohms == valeur && inverse->tolerance == tolerance) return std::nullopt;
    auto phrase =
        PhraseLectureInverse(*inverse, TexteValeur(TroisChiffres(inverse->ohms)), valeur, tolerance);
    if (!phrase) return std::nullopt;
    // The range label's lines are sentences.
    phrase->front() = 'L';
    return *phrase + ".";
}

}  // namespace zelmot::marquages
