#pragma once
// Invariants of the two conversions, checked over whole input spaces by the
// sweeps, the fuzzer and the sweep benchmark. No test framework here: every
// check returns an empty text when it holds, or what went wrong.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Panneau.h"

namespace zelmot::preuve {

struct Message {
    std::string texte;
    std::string titre;
    bool operator==(const Message&) const = default;
};

// Records the error boxes; the rest of the view is not needed here.
class VueComptable : public VuePanneau {
public:
    std::vector<Message> messages;
    void AfficheErreur(const std::string& texte, const std::string& titre) override {
        messages.push_back({texte, titre});
    }
};

// Reads a typed value (points already turned into commas) by the field's
// number grammar, written independently of the engine's reader. Nothing when
// the text is no number.
std::optional<Etendu> LectureReference(std::string_view texte);

// What the value-to-colours conversion must do with a typed text.
struct Issue {
    bool accepte = false;
    std::optional<Message> message;  // the error box the input calls for, if any
    std::string texteFinal;          // the field afterwards
    int uniteFinale = 0;             // the unit selector afterwards
};
Issue IssueAttendue(std::string_view texte, int unite, int nbBandes);

// Runs the value-to-colours conversion on a typed text with the given unit,
// as the field's edit would.
void Saisit(Panneau& p, VueComptable& vue, const std::string& texte, int unite);

// After Saisit: Pret, every index within its list, exactly the error box and
// the repaired field that the input calls for, and colours that code the cut
// value.
std::string VerifieSaisie(const Panneau& p, const VueComptable& vue, std::string_view texte, int unite);

// One input of the value-text fuzzer, also replayed by the tests: byte 0
// picks the band count (mod 3) and the unit (/3 mod 3), byte 1 the tolerance
// (mod 8) and the coefficient (/8 mod 7); the rest is the text of the field.
std::string EssaieOctets(const unsigned char* octets, std::size_t taille);

// One position of the colour selectors (sign3 used from 5 bands, temp with 6).
struct Bandes {
    int nb = 4;
    int s1 = 0, s2 = 0, s3 = 0, mult = 0, tole = 0, temp = 0;
};
std::string Decrit(const Bandes& b);

// Colours to value, then the value text and unit back to colours.
std::string VerifieAllerRetour(Panneau& p, VueComptable& vue, const Bandes& b);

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
                        for (b.temp = 0; b.temp < nTemp; ++b.temp) f(static_cast<const Bandes&>(b));
}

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

}  // namespace zelmot::preuve
