// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Invariants of the two conversions, checked over whole input spaces by the
// sweeps, the fuzzer and the sweep benchmark. No test framework here: every
// check returns an empty text when it holds, or what went wrong.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PanneauEssai.h"

namespace zelmot::test {

// Reads a typed value (points already turned into commas) by the field's
// number grammar, written independently of the engine's reader. Nothing when
// the text is no number.
std::optional<Etendu> LectureReference(std::string_view texte);

// What the value-to-colours conversion must do with a typed text.
struct Attente {
    bool accepte = false;
    std::optional<Message> message;  // the error box the input calls for, if any
    std::string texteFinal;          // the field afterwards
    int uniteFinale = 0;             // the unit selector afterwards
};
Attente AttenteDe(std::string_view texte, int unite, int nbBandes);

// After Saisit: Pret, every index within its list, exactly the error box and
// the repaired field that the input calls for, and colours that code the cut
// value.
std::string VerifieSaisie(const Panneau& p, const VueEnregistreuse& vue, std::string_view texte, int unite);

// One input of the value-text fuzzer, also replayed by the tests: byte 0
// picks the band count (mod 3) and the unit (/3 mod 3), byte 1 the tolerance
// (mod 8) and the coefficient (/8 mod 7); the rest is the text of the field.
std::string EssaieOctets(const unsigned char* octets, std::size_t taille);

// Colours to value (with where the value stands among the standard values),
// then the value text and unit back to colours.
std::string VerifieAllerRetour(Panneau& p, VueEnregistreuse& vue, const Bandes& b);

// Every text of 1 to longueurMax characters over the typing alphabet, in
// order of length; f gets each one.
inline constexpr std::string_view AlphabetSaisie = "0123456789,.eE+- ";
template <class F>
void PourTousLesTextes(int longueurMax, F&& f) {
    const int base = static_cast<int>(AlphabetSaisie.size());
    for (int longueur = 1; longueur <= longueurMax; ++longueur) {
        std::vector<int> rang(longueur, 0);
        std::string texte(longueur, AlphabetSaisie[0]);
        for (;;) {
            f(static_cast<const std::string&>(texte));
            int i = longueur - 1;
            while (i >= 0 && rang[i] == base - 1) {
                rang[i] = 0;
                texte[i] = AlphabetSaisie[0];
                --i;
            }
            if (i < 0) break;
            texte[i] = AlphabetSaisie[++rang[i]];
        }
    }
}

}  // namespace zelmot::test
