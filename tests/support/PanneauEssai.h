// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every test of the panel shares, whether it runs under GoogleTest, the
// fuzzer or a benchmark: a view that records what the panel reports, the
// error boxes the panel can show, a panel ready with a given band count, and
// the user's gestures that the tests replay. The panel is only ever driven
// through its public events, as the window drives it.
#include <functional>
#include <string>
#include <vector>

#include "Panneau.h"

namespace zelmot::test {

struct Message {
    std::string texte;
    std::string titre;
    bool operator==(const Message&) const = default;
};

inline const std::string TitreLimite = "Dépassement de valeur limite";
inline const Message MessageNumerique{"Entrez une valeur numérique dans le champ 'valeur' !", "Erreur"};
inline const Message MessageMinimum{
    "ATTENTION :\rLa valeur de la résistance ne doit pas être inférieure à 0,1 Ohm !", TitreLimite};
inline const Message Message99{
    "ATTENTION :\rLa valeur d'une résistance de 4 bandes ne\rpeut pas dépasser 99 MegaOhm !", TitreLimite};
Message Message999(int nbBandes);

class VueEnregistreuse : public VuePanneau {
public:
    std::vector<Message> messages;
    std::vector<std::string> valeursEcrites;
    std::vector<std::string> encadrementsEcrits;
    int changementsNbBandes = 0;
    // Run inside the notification, as a window's handler would.
    std::function<void()> pendantEcritureValeur;
    std::function<void(const Message&)> pendantMessage;

    // Forgets what was recorded; the hooks stay.
    void Efface();

    void AfficheErreur(const std::string& texte, const std::string& titre) override;
    void ValeurChange(const std::string& texte) override;
    void EncadrementChange(const std::string& texte) override;
    void NbBandesChange(int) override { ++changementsNbBandes; }
};

// A panel after the window's creation sequence, switched to nbBandes, with
// nothing recorded yet.
struct PanneauPret {
    explicit PanneauPret(int nbBandes = 4);
    PanneauPret(const PanneauPret&) = delete;
    PanneauPret& operator=(const PanneauPret&) = delete;

    VueEnregistreuse vue;
    Panneau panneau{&vue};
};

// Types texte into the value field with the unit `unite`, and forgets what
// came before the typing. Another unit is chosen first over the text "1",
// valid in every unit, so that only texte can bring a message. A text the
// field already holds is run again by the band-count command, the one event
// that converts without a change.
void Saisit(Panneau& p, VueEnregistreuse& vue, const std::string& texte, int unite);

// One position of the colour selectors (sign3 used from 5 bands, temp with 6).
struct Bandes {
    int nb = 4;
    int s1 = 0, s2 = 0, s3 = 0, mult = 0, tole = 0, temp = 0;
};
std::string Decrit(const Bandes& b);
// The colours the selectors show now.
Bandes BandesAffichees(const Panneau& p);
// The field of b that selector s stands for (sign .. temp).
int& IndexDans(Bandes& b, Selecteur s);

// Calls f for every position of the colour selectors with nb bands.
template <class F>
void PourToutesLesBandes(int nb, F&& f) {
    Bandes b;
    b.nb = nb;
    const int n3 = nb >= 5 ? 10 : 1;
    const int nTemp = nb == 6 ? 7 : 1;
    for (b.s1 = 0; b.s1 < 10; ++b.s1)
        for (b.s2 = 0; b.s2 < 10; ++b.s2)
            for (b.s3 = 0; b.s3 < n3; ++b.s3)
                for (b.mult = 0; b.mult < 9; ++b.mult)
                    for (b.tole = 0; b.tole < 8; ++b.tole)
                        for (b.temp = 0; b.temp < nTemp; ++b.temp)
                            f(static_cast<const Bandes&>(b));
}

// Chooses the colours of b in the selectors, each one the user moves. When
// none moves, a detour through another tolerance colour makes the last
// choice a real one: the colours-to-value conversion always runs on b.
void ChoisitCouleurs(Panneau& p, const Bandes& b);

}  // namespace zelmot::test
