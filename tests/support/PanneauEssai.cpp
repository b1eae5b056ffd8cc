// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PanneauEssai.h"

#include <stdexcept>

namespace zelmot::test {

Message Message999(int nbBandes) {
    return {"ATTENTION :\rLa valeur d'une résistance de " + std::to_string(nbBandes) +
                " bandes ne\rpeut pas dépasser 999 MegaOhm !",
            TitreLimite};
}

void VueEnregistreuse::Efface() {
    messages.clear();
    valeursEcrites.clear();
    encadrementsEcrits.clear();
    changementsNbBandes = 0;
}

void VueEnregistreuse::AfficheErreur(const std::string& texte, const std::string& titre) {
    messages.push_back({texte, titre});
    if (pendantMessage) pendantMessage(messages.back());
}

void VueEnregistreuse::ValeurChange(const std::string& texte) {
    valeursEcrites.push_back(texte);
    if (pendantEcritureValeur) pendantEcritureValeur();
}

void VueEnregistreuse::EncadrementChange(const std::string& texte) {
    encadrementsEcrits.push_back(texte);
}

PanneauPret::PanneauPret(int nbBandes) {
    panneau.FormCreate();
    panneau.ChangeNbCouleurs(nbBandes);
    vue.Efface();
}

void Saisit(Panneau& p, VueEnregistreuse& vue, const std::string& texte, int unite) {
    if (p.Index(Selecteur::unite) != unite) {
        p.EditeValeur("1");
        p.ChoisitItem(Selecteur::unite, unite);
    }
    vue.Efface();
    if (p.Valeur() == texte)
        p.ChangeNbCouleurs(p.NbBandes());
    else
        p.EditeValeur(texte);
}

std::string Decrit(const Bandes& b) {
    const auto item = [](Selecteur s, int i) { return std::string(ItemsSelecteur(s)[i]); };
    std::string r =
        std::to_string(b.nb) + " bands " + item(Selecteur::sign, b.s1) + ", " + item(Selecteur::sign2, b.s2);
    if (b.nb >= 5) r += ", " + item(Selecteur::sign3, b.s3);
    r += ", x " + item(Selecteur::mult, b.mult) + ", " + item(Selecteur::tole, b.tole);
    if (b.nb == 6) r += ", " + item(Selecteur::temp, b.temp);
    return r;
}

Bandes BandesAffichees(const Panneau& p) {
    return {p.NbBandes(),
            p.Index(Selecteur::sign),
            p.Index(Selecteur::sign2),
            p.Index(Selecteur::sign3),
            p.Index(Selecteur::mult),
            p.Index(Selecteur::tole),
            p.Index(Selecteur::temp)};
}

int& IndexDans(Bandes& b, Selecteur s) {
    switch (s) {
        case Selecteur::sign:
            return b.s1;
        case Selecteur::sign2:
            return b.s2;
        case Selecteur::sign3:
            return b.s3;
        case Selecteur::mult:
            return b.mult;
        case Selecteur::tole:
            return b.tole;
        case Selecteur::temp:
            return b.temp;
        case Selecteur::unite:
        case Selecteur::nbtole:
        case Selecteur::nbtemp:
            break;
    }
    throw std::invalid_argument("not a colour selector");
}

void ChoisitCouleurs(Panneau& p, const Bandes& b) {
    bool choix = false;
    const auto choisit = [&](Selecteur s, int index) {
        if (p.Index(s) == index) return;
        p.ChoisitItem(s, index);
        choix = true;
    };
    choisit(Selecteur::sign, b.s1);
    choisit(Selecteur::sign2, b.s2);
    if (b.nb >= 5) choisit(Selecteur::sign3, b.s3);
    choisit(Selecteur::mult, b.mult);
    choisit(Selecteur::tole, b.tole);
    if (b.nb == 6) choisit(Selecteur::temp, b.temp);
    if (!choix) {
        const int nbTolerances = static_cast<int>(ItemsSelecteur(Selecteur::tole).size());
        p.ChoisitItem(Selecteur::tole, (b.tole + 1) % nbTolerances);
        p.ChoisitItem(Selecteur::tole, b.tole);
    }
}

}  // namespace zelmot::test
