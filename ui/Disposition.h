// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the layout tables of both windows share: the font a row gives its
// control, and the creation of a row's control in its member of the window.
// A table is an array of rows with named fields (designated initialisers),
// in creation order; each row names only what it sets.
class QWidget;

namespace zelmot::ui {

enum class Police {
    Herite,       // the window's font
    Texte,        // PoliceTexte()
    Titre,        // PoliceTitre()
    TextePetite,  // PoliceTexte() at 9 px: the About box's button
};
void DonnePolice(QWidget* controle, Police police);

template <class>
struct Membre;
template <class Fenetre, class Type>
struct Membre<Type * Fenetre::*> {
    using Fiche = Fenetre;
    using Controle = Type;
};

// Creates the control of member M, of the member's class or of a subclass
// Type, on `parent`; the signature of a row's `cree`.
template <auto M, class Type = typename Membre<decltype(M)>::Controle>
QWidget* Cree(typename Membre<decltype(M)>::Fiche& fenetre, QWidget* parent) {
    auto* controle = new Type(parent);
    fenetre.*M = controle;
    return controle;
}

}  // namespace zelmot::ui
