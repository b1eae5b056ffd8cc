// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The two conversions: typed value to band colours, and band colours to value.
#include <algorithm>
#include <array>

#include "Panneau.h"
#include "TexteDecimal.h"
#include "Unites.h"

namespace zelmot {

namespace {

// Whatever way a conversion is left (an early return, a repair, an
// exception from the view), the panel must not stay frozen.
class RemetPret {
public:
    explicit RemetPret(bool& pret) : pret_(pret) {}
    ~RemetPret() { pret_ = true; }
    RemetPret(const RemetPret&) = delete;
    RemetPret& operator=(const RemetPret&) = delete;

private:
    bool& pret_;
};

// Number of digits before the comma of a text written by FormateNombre.
int ChiffresEntiers(const std::string& t) {
    const auto virgule = t.find(',');
    return static_cast<int>(virgule == std::string::npos ? t.size() : virgule);
}

const std::string TitreLimite = "Dépassement de valeur limite";

// The bands of a value: its first digits, cut and never rounded, and the
// power of ten of the last one.
struct Quantification {
    std::array<int, 3> chiffres{};  // digit bands in order; the third only with three digits
    int nombre = 0;                 // the digits read as one number
    long long exposant = 0;         // power of ten of the last digit band
};

Quantification Quantifie(Etendu q, int nbChiffres) {
    // Normalise q so that its whole part holds the band digits.
    long long e = 0;
    if (FormateNombre(q)[0] == '0') {  // q below 1: at most one step, since q >= 0,1
        q *= 10;
        e -= 1;
    }
    q *= 100;
    e -= 2;
    if (e == -3) {
        // The multiplier stops at 10^-2: the value keeps two digits, and
        // with three digit bands the first one is black.
        q /= 10;
        e += 1;
    }
    // The digit count is read from the 15-digit text of q, the text the
    // digits are cut from. Testing the whole part instead disagrees with the
    // text just below a power of ten (99,9999999999999999 reads "100") and
    // then either picks the wrong decade or never ends.
    std::string t = FormateNombre(q);
    int entiers = ChiffresEntiers(t);
    for (int garde = 0; entiers > nbChiffres && garde < 64; ++garde) {
        const Etendu suivant = q / 10;
        std::string texteSuivant = FormateNombre(suivant);
        const int entiersSuivants = ChiffresEntiers(texteSuivant);
        e += 1;
        if (entiersSuivants < nbChiffres) {
            // The 15-digit rounding moved with the division ("1000" became
            // "99,9999999999999"): keep the text that had one digit too
            // many and cut that digit too.
            entiers = nbChiffres;
            break;
        }
        q = suivant;
        t = std::move(texteSuivant);
        entiers = entiersSuivants;
    }

    // The digits are the first characters of the text, with a leading 0
    // where q has fewer whole digits than there are bands.
    Quantification r;
    r.exposant = e;
    entiers = std::min(entiers, nbChiffres);
    for (int i = 0; i < entiers; ++i)
        r.chiffres[nbChiffres - entiers + i] = t[i] - '0';
    for (int i = 0; i < nbChiffres; ++i)
        r.nombre = 10 * r.nombre + r.chiffres[i];
    return r;
}

}  // namespace

void Panneau::Erreur(const std::string& texte, const std::string& titre) {
    if (vue_) vue_->AfficheErreur(texte, titre);
}

void Panneau::Repare(const std::string& remplacement, int positionUnite) {
    pret_ = true;
    EcritValeur(remplacement);  // a different text runs the conversion, nested
    PlaceIndex(Selecteur::unite, positionUnite);
    ActualiseAvecValeurs();
}

std::optional<Etendu> Panneau::ValeurTapeeEnOhms() {
    std::string copie = valeur_;
    if (copie.empty()) {
        Repare("1", 0);
        return std::nullopt;
    }
    std::replace(copie.begin(), copie.end(), '.', ',');

    Etendu q = 0;
    try {
        q = LitNombre(copie);
    } catch (const ErreurConversion&) {
        Erreur("Entrez une valeur numérique dans le champ 'valeur' !", "Erreur");
        Repare("1", 0);
        return std::nullopt;
    }

    const int unite = Index(Selecteur::unite);
    if (unite == 1) q *= 1000;
    if (unite == 2) q *= 1000000;

    if (nbBandes_ == 4 && q > 99000000) {
        Erreur("ATTENTION :\rLa valeur d'une résistance de 4 bandes ne\rpeut pas dépasser 99 MegaOhm !",
               TitreLimite);
        Repare("99", 2);
        return std::nullopt;
    }
    if (nbBandes_ >= 5 && q > 999000000) {
        Erreur("ATTENTION :\rLa valeur d'une résistance de " + FormateEntier(nbBandes_) +
                   " bandes ne\rpeut pas dépasser 999 MegaOhm !",
               TitreLimite);
        Repare("999", 2);
        return std::nullopt;
    }
    if (q < 0.1L) {
        Erreur("ATTENTION :\rLa valeur de la résistance ne doit pas être inférieure à 0,1 Ohm !",
               TitreLimite);
        Repare(FormateNombre(0.1L), 0);
        return std::nullopt;
    }
    return q;
}

void Panneau::ActualiseAvecValeurs() {
    if (!pret_) return;
    pret_ = false;
    RemetPret remetPret(pret_);

    const std::optional<Etendu> ohms = ValeurTapeeEnOhms();
    if (!ohms) return;
    const Quantification bandes = Quantifie(*ohms, nbBandes_ == 4 ? 2 : 3);
    valeurOhms_ = PuissanceDix(bandes.exposant) * bandes.nombre;

    PlaceIndex(Selecteur::tole, Index(Selecteur::nbtole));
    const UniteAffichage affichage = ChoisitUnite(valeurOhms_);
    valeurAffichee_ = affichage.valeur;
    nomUnite_ = affichage.nom;
    CalculeEncadrement();
    PlaceIndex(Selecteur::sign, bandes.chiffres[0]);
    PlaceIndex(Selecteur::sign2, bandes.chiffres[1]);
    if (nbBandes_ >= 5) PlaceIndex(Selecteur::sign3, bandes.chiffres[2]);
    PlaceIndex(Selecteur::mult, static_cast<int>(std::clamp(bandes.exposant + 2, 0LL, 8LL)));
    if (nbBandes_ == 6) PlaceIndex(Selecteur::temp, Index(Selecteur::nbtemp));
    PeintBandes();
    NoteBandesLues(false);
}

void Panneau::ActualiseAvecCouleurs() {
    if (!pret_) return;
    pret_ = false;
    RemetPret remetPret(pret_);

    const int s1 = Index(Selecteur::sign);
    const int s2 = Index(Selecteur::sign2);
    const int s3 = Index(Selecteur::sign3);
    const int m = Index(Selecteur::mult);
    const Etendu v = PuissanceDix(m - 2) * (nbBandes_ == 4 ? 10 * s1 + s2 : 100 * s1 + 10 * s2 + s3);
    if (nbBandes_ == 6) PlaceIndex(Selecteur::nbtemp, Index(Selecteur::temp));
    PeintBandes();

    // The field gets the final text in one write; its change event finds
    // Pret false and starts nothing.
    const UniteAffichage affichage = ChoisitUnite(v);
    valeurOhms_ = affichage.valeur;
    nomUnite_ = affichage.nom;
    EcritValeur(FormateNombre(valeurOhms_));
    PlaceIndex(Selecteur::unite, affichage.index);
    PlaceIndex(Selecteur::nbtole, Index(Selecteur::tole));
    valeurAffichee_ = valeurOhms_;
    CalculeEncadrement();
    NoteBandesLues(true);
}

}  // namespace zelmot
