// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Panneau.h"

#include "TexteDecimal.h"
#include "Unites.h"

namespace zelmot {

Panneau::Panneau(VuePanneau* vue) : vue_(vue) {}

void Panneau::FormCreate() {
    tableCouleurs_ = LignesCouleursInitiales();
    nbBandes_ = 4;
    pret_ = true;
    ChangeNbCouleurs(4);
}

void Panneau::ChangeNbCouleurs(int nb) {
    if (nb < 4 || nb > 6) return;
    AppliqueNbBandes(nb);
    ActualiseAvecValeurs();
}

void Panneau::AppliqueNbBandes(int nb) {
    nbBandes_ = static_cast<std::uint8_t>(nb);
    MontrePastille(4, nb >= 5);
    MontrePastille(6, nb == 6);
    if (vue_) vue_->NbBandesChange(nb);
}

void Panneau::Saisit(const Saisie& s) {
    if (s.nbBandes < 4 || s.nbBandes > 6) return;
    if (s.nbBandes != nbBandes_) AppliqueNbBandes(s.nbBandes);
    PlaceIndex(Selecteur::unite, s.unite);
    if (s.tolerance) PlaceIndex(Selecteur::nbtole, *s.tolerance);
    if (s.texte == valeur_)
        valChange();
    else
        EcritValeur(s.texte);
}

void Panneau::ChoisitValeurNormalisee(ValeurNormalisee v) {
    // The unit goes with the text: choosing it first would run a conversion
    // on the old text in the new unit, which may lie outside the limits.
    const UniteAffichage u = ChoisitUnite(v.mantisse * PuissanceDix(v.exposant));
    PlaceIndex(Selecteur::unite, u.index);
    const std::string texte = FormateNombre(u.valeur);
    if (texte == valeur_)
        valChange();
    else
        EcritValeur(texte);
}

void Panneau::ChoisitItem(Selecteur s, int index) {
    if (!PlaceIndex(s, index)) return;
    if (EstSelecteurCouleur(s))
        coulChange();
    else
        valChange();
}

void Panneau::EditeValeur(const std::string& texte) {
    EcritValeur(texte);
}

void Panneau::valChange() {
    ActualiseAvecValeurs();
}
void Panneau::coulChange() {
    ActualiseAvecCouleurs();
}

void Panneau::EcritValeur(const std::string& texte) {
    if (texte == valeur_) return;
    valeur_ = texte;
    if (vue_) vue_->ValeurChange(valeur_);
    valChange();
}

bool Panneau::PlaceIndex(Selecteur s, int index) {
    const auto nbItems = static_cast<int>(ItemsSelecteur(s).size());
    if (index < 0 || index >= nbItems || index == Index(s)) return false;
    index_[static_cast<int>(s)] = index;
    if (vue_) vue_->IndexChange(s, index);
    return true;
}

std::string_view Panneau::TexteItem(Selecteur s) const {
    return ItemsSelecteur(s)[Index(s)];
}

void Panneau::PeintBandes() {
    if (nbBandes_ == 4) {
        PeintBande(Selecteur::mult, 3);
    } else {
        PeintBande(Selecteur::sign3, 3);
        PeintBande(Selecteur::mult, 4);
        if (nbBandes_ == 6) PeintBande(Selecteur::temp, 6);
    }
    PeintBande(Selecteur::sign, 1);
    PeintBande(Selecteur::sign2, 2);
    PeintBande(Selecteur::tole, 5);
}

void Panneau::PeintBande(Selecteur s, int numeroPastille) {
    if (const auto couleur = CouleurDuNom(tableCouleurs_, TexteItem(s)))
        PeintPastille(numeroPastille, *couleur);
}

void Panneau::PeintPastille(int numero, Couleur c) {
    Pastille& p = pastilles_[numero - 1];
    if (p.couleur == c) return;
    p.couleur = c;
    if (vue_) vue_->PastilleChange(numero, p);
}

void Panneau::MontrePastille(int numero, bool visible) {
    Pastille& p = pastilles_[numero - 1];
    if (p.visible == visible) return;
    p.visible = visible;
    if (vue_) vue_->PastilleChange(numero, p);
}

void Panneau::EcritEncadrement(const std::string& texte) {
    if (texte == encadrement_) return;
    encadrement_ = texte;
    if (vue_) vue_->EncadrementChange(encadrement_);
}

void Panneau::CalculeEncadrement() {
    texteTolerance_ = std::string(TexteItem(Selecteur::nbtole));
    const Etendu t =
        LitNombre(PrendDebut(texteTolerance_, static_cast<long long>(texteTolerance_.size()) - 2));
    const Etendu fraction = t / 100;
    borneBasse_ = valeurAffichee_ * (1 - fraction);
    borneHaute_ = valeurAffichee_ * (fraction + 1);
    EcritEncadrement("Résistance comprise entre \r" + FormateNombre(borneBasse_) + " " + nomUnite_ + " et " +
                     FormateNombre(borneHaute_) + " " + nomUnite_);
}

void Panneau::NoteBandesLues(bool luSurLesCouleurs) {
    const int s1 = Index(Selecteur::sign), s2 = Index(Selecteur::sign2), s3 = Index(Selecteur::sign3);
    const BandesLues lues{nbBandes_ == 4 ? 10 * s1 + s2 : 100 * s1 + 10 * s2 + s3,
                          Index(Selecteur::mult) - 2,
                          TexteItem(Selecteur::nbtole),
                          nbBandes_,
                          luSurLesCouleurs,
                          nbBandes_ == 6 ? Index(Selecteur::temp) : -1};
    if (lues == bandesLues_) return;
    bandesLues_ = lues;
    normalisation_.reset();
    if (vue_) vue_->NormalisationChange();
}

const Normalisation& Panneau::NormalisationCourante() const {
    if (!normalisation_) normalisation_ = Normalise(bandesLues_);
    return *normalisation_;
}

std::string Panneau::LigneResume() const {
    const int u = Index(Selecteur::unite);
    std::string ligne = "Résistance : ";
    ligne += valeur_;
    ligne += ' ';
    ligne += zelmot::NomUnite(u);
    ligne += " | Tolérance : ";
    ligne += TexteItem(Selecteur::nbtole);
    ligne += " (Résistance comprise entre ";
    ligne +=
        FormateNombre(borneBasse_) + " " + nomUnite_ + " et " + FormateNombre(borneHaute_) + " " + nomUnite_;
    ligne += ')';
    if (nbBandes_ > 5) {
        ligne += " | Coefficient de température : ";
        ligne += TexteItem(Selecteur::nbtemp);
    }
    return ligne;
}

}  // namespace zelmot
