#pragma once
// A view that records what the panel reports, for tests without a window.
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

class VueEnregistreuse : public VuePanneau {
public:
    std::vector<Message> messages;
    std::vector<std::string> valeursEcrites;
    int changementsNbBandes = 0;
    // Runs inside the change notification of the value field, like a
    // window's handler would.
    std::function<void()> pendantEcritureValeur;
    std::function<void(const Message&)> pendantMessage;

    void AfficheErreur(const std::string& texte, const std::string& titre) override {
        messages.push_back({texte, titre});
        if (pendantMessage) pendantMessage(messages.back());
    }
    void ValeurChange(const std::string& texte) override {
        valeursEcrites.push_back(texte);
        if (pendantEcritureValeur) pendantEcritureValeur();
    }
    void NbBandesChange(int) override { ++changementsNbBandes; }
};

inline const std::string TitreLimite = "Dépassement de valeur limite";
inline const Message MessageNumerique{"Entrez une valeur numérique dans le champ 'valeur' !", "Erreur"};
inline const Message MessageMinimum{
    "ATTENTION :\rLa valeur de la résistance ne doit pas être inférieure à 0,1 Ohm !", TitreLimite};
inline const Message Message99{
    "ATTENTION :\rLa valeur d'une résistance de 4 bandes ne\rpeut pas dépasser 99 MegaOhm !", TitreLimite};
inline Message Message999(int bandes) {
    return {"ATTENTION :\rLa valeur d'une résistance de " + std::to_string(bandes) +
                " bandes ne\rpeut pas dépasser 999 MegaOhm !",
            TitreLimite};
}

}  // namespace zelmot::test
