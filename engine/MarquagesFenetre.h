// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Markings in the resistor window: what the marking reader shows, how a read
// value goes into the panel, the "copy in another form" texts, and the
// reading of the panel's bands from the other end.
//
// Everything here works on exact values (Marquages.h) and on the panel's
// selectors, never on the panel's floats: a value copied or shown is the one
// the bands carry, digit for digit.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Marquages.h"
#include "Panneau.h"

namespace zelmot::marquages {

// Why the panel cannot show this value (0 ohm, below 0,1 ohm, above
// 999 megohms, more than 3 significant digits, 3 significant digits below
// 1 ohm), in the engine's words; nothing when it can.
std::optional<std::string> RaisonHorsPanneau(Exact ohms);

// The panel entry that shows a value: the band count it needs from
// `nbBandes` (4 stays 4 unless the value needs 3 digits or exceeds
// 99 megohms), the unit by magnitude, the tolerance item when one of the
// panel's carries `tolerance`, and the text in that unit. An error with the
// reason when the panel cannot show it.
Resultat<Saisie> SaisieDe(Exact ohms, std::optional<Exact> tolerance, int nbBandes);

// One written form of a value: "RKM", "2K2"; texte is "—" when the form
// cannot carry the value (possible is then false).
struct FormeEcrite {
    std::string nom;
    std::string texte;
    bool possible = false;
    std::string raison;  // why the form cannot carry the value; empty when it can
};
inline constexpr std::string_view SansForme = "—";

// The value in every written form, for the reader: RKM, RKM 4 caractères,
// CMS 3 chiffres, CMS 4 chiffres, EIA-96, then Couleurs 4 bandes and
// Couleurs 5 bandes with `tolerance` when a colour carries it, else 5 % and
// 1 %; 0 ohm has one colour row, "noir (une seule bande)".
std::vector<FormeEcrite> FormesDeLaValeur(Exact ohms, std::optional<Exact> tolerance);

// The reader's text for what the user typed: the reading lines, a blank
// line, one line per written form of the first reading, then one
// "Remarque : ..." line per remark. For an unreadable text, the engine's
// message, and no value. What a screen reader says of it leaves out the
// written forms, which the user reads on demand: the readings and the remarks,
// one sentence each, or the message.
struct TexteLecteur {
    std::string texte;
    std::optional<Lecture> lecture;  // the first reading
    std::string dit;
};
TexteLecteur LitPourLeLecteur(std::string_view saisie);

// The value the panel's digit and multiplier selectors carry, exactly.
Exact ValeurDesSelecteurs(const Panneau& p);
// The visible bands' colours, in order.
std::vector<std::string> CouleursVisibles(const Panneau& p);
// The "copy in another form" items, from the selectors: RKM, RKM
// 4 caractères, CMS 3 chiffres, CMS 4 chiffres, EIA-96, Couleurs (the visible
// bands), Ohms.
std::vector<FormeEcrite> FormesACopier(const Panneau& p);

// The range label's line about the bands read from the other end, after a
// colours-to-value conversion: when that reading is a valid code under the
// window's tables, differs, and is a standard value. Nothing otherwise.
std::optional<std::string> LigneLectureInverse(const Panneau& p);

}  // namespace zelmot::marquages
