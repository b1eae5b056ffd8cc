// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The panel state of the resistor window and the two conversions between
// colours and value. The window is a view: it forwards the user's events to
// Panneau and mirrors what Panneau reports through VuePanneau.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Couleurs.h"
#include "Etendu.h"
#include "SeriesNormalisees.h"

namespace zelmot {

struct Pastille {
    Couleur couleur{};  // black at start
    bool visible = true;
    bool operator==(const Pastille&) const = default;
};
inline constexpr int NombrePastilles = 6;  // Couleur1 .. Couleur6

// What the window implements. Every call is synchronous and made on the
// thread that drives Panneau.
class VuePanneau {
public:
    // Shows a modal error box (error icon, one OK button) with the main window
    // disabled meanwhile; returns when the user has closed it. Line breaks in
    // texte are a CR alone.
    virtual void AfficheErreur(const std::string& texte, const std::string& titre) = 0;

    // Mirrors of the panel state; each is called after the state changed.
    virtual void IndexChange(Selecteur, int /*index*/) {}
    virtual void ValeurChange(const std::string& /*texte*/) {}
    virtual void EncadrementChange(const std::string& /*texte*/) {}
    virtual void PastilleChange(int /*numero 1..6*/, const Pastille&) {}
    // The band count has been set; the window applies its layout and band
    // drawing now, before the conversion that follows runs.
    virtual void NbBandesChange(int /*nb*/) {}
    // The bands or the tolerance behind NormalisationCourante have changed.
    virtual void NormalisationChange() {}

protected:
    ~VuePanneau() = default;
};

// A value entered from outside the panel (a marking, a pasted value): what
// a user would choose, then type, to show it.
struct Saisie {
    int nbBandes = 4;
    int unite = 0;                 // item of `unite`
    std::optional<int> tolerance;  // item of `nbtole`; nothing: left as it is
    std::string texte;             // the value field's text, in that unit
    bool operator==(const Saisie&) const = default;
};

class Panneau {
public:
    explicit Panneau(VuePanneau* vue = nullptr);
    void AttacheVue(VuePanneau* vue) { vue_ = vue; }

    // Creation sequence: fills the colour table, 4 bands, Pret, then the
    // 4-band switch with its conversion.
    void FormCreate();

    // --- Events of the user --------------------------------------------
    // The user made item `index` current in a selector. Only a change of
    // item raises the selector's change event.
    void ChoisitItem(Selecteur s, int index);
    // The user edited the value field (typing, deleting, pasting, cutting).
    void EditeValeur(const std::string& texte);
    // Band-count command (4, 5 or 6); runs also when the count is in force.
    void ChangeNbCouleurs(int nb);
    // The user chose a standard value: the field and the unit take it, as
    // one edit, and the value-to-colours conversion runs on it.
    void ChoisitValeurNormalisee(ValeurNormalisee v);
    // Ends as if the user had chosen the band count, the unit and the
    // tolerance, then typed the text, but runs one conversion, at the end:
    // the steps on the way would convert the old text under the new band
    // count or unit, which may lie outside the limits and bring up a box.
    // The entry must be one the panel can show (SaisieDe).
    void Saisit(const Saisie& s);

    // The one-line summary put on the clipboard.
    std::string LigneResume() const;

    // --- Reading the state -------------------------------------------------
    int Index(Selecteur s) const { return index_[static_cast<int>(s)]; }
    std::string_view TexteItem(Selecteur s) const;
    const std::string& Valeur() const { return valeur_; }
    const std::string& Encadrement() const { return encadrement_; }
    const Pastille& PastilleN(int numero) const { return pastilles_[numero - 1]; }

    int NbBandes() const { return nbBandes_; }
    bool Pret() const { return pret_; }
    Etendu ValeurOhms() const { return valeurOhms_; }
    Etendu ValeurAffichee() const { return valeurAffichee_; }
    const std::string& NomUnite() const { return nomUnite_; }
    const std::string& TexteTolerance() const { return texteTolerance_; }
    // Where the value the bands show stands in its tolerance's series,
    // worked out on the first call after a change: the conversions only
    // note what it depends on.
    const Normalisation& NormalisationCourante() const;

private:
    void valChange();
    void coulChange();

    // The two conversions, each behind the guard Pret.
    void ActualiseAvecValeurs();
    void ActualiseAvecCouleurs();
    // The typed value in ohms, or nothing when the text was refused, after
    // its message and repair.
    std::optional<Etendu> ValeurTapeeEnOhms();
    void Repare(const std::string& remplacement, int positionUnite);
    // The layout of a band count, without the conversion that follows it.
    void AppliqueNbBandes(int nb);

    // Writes the value text; a different text raises the field's change
    // event at once (which runs ActualiseAvecValeurs), an equal one nothing.
    void EcritValeur(const std::string& texte);
    // Sets a selector's item from the program: raises no change event.
    // True when the item changed (an index outside the list is ignored).
    bool PlaceIndex(Selecteur s, int index);
    // Paints the swatches of the current band count from their selectors.
    void PeintBandes();
    // Paints a swatch (1..6) with the colour of the table row whose name is
    // the selector's current item, compared exactly; no match, no change.
    void PeintBande(Selecteur s, int numeroPastille);
    void CalculeEncadrement();
    // Notes what the standard-value state now depends on.
    void NoteBandesLues(bool luSurLesCouleurs);
    void Erreur(const std::string& texte, const std::string& titre);
    void EcritEncadrement(const std::string& texte);
    void PeintPastille(int numero, Couleur c);
    void MontrePastille(int numero, bool visible);

    VuePanneau* vue_ = nullptr;

    // Panel state.
    std::array<int, NombreSelecteurs> index_{};
    std::string valeur_ = "1";
    std::string encadrement_ = "Résistance comprise entre\r\nx Ohm et x Ohm";
    std::array<Pastille, NombrePastilles> pastilles_{};

    // State shared by the conversions and the summary.
    std::uint8_t nbBandes_ = 0;
    TableDesCouleurs tableCouleurs_{};
    Etendu valeurOhms_ = 0;
    bool pret_ = false;
    Etendu valeurAffichee_ = 0;
    Etendu borneBasse_ = 0;
    Etendu borneHaute_ = 0;
    std::string nomUnite_;
    std::string texteTolerance_;
    BandesLues bandesLues_;
    mutable std::optional<Normalisation> normalisation_;  // from bandesLues_, when asked
};

}  // namespace zelmot
