// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one-line value field.
//
// QLineEdit raises textChanged synchronously on every change of its text:
// each character typed or deleted, a paste, a cut, an undo. Ecrit() is the
// program's write: a text that differs from the one shown raises textChanged
// once, with EcritureEnCours() true meanwhile, and is left selected whole, so
// that the next key replaces a repaired "1" instead of extending it; writing
// the text already shown raises nothing and keeps the cursor where it is.
// Without the focus (an error box up, a selector changed), the text is
// selected when the focus comes back: Orca reads out every new selection,
// « 2 sélectionné » from a field the user is not in.
// A write made while a key press is handled is selected once the line edit
// is done with the key: on X11 the line edit hands whatever is selected
// after a key to the primary selection, which holds what the user selected
// (the program's "1" would take the place of the user's text elsewhere, and
// claiming it costs a round trip to the X server on that key).
//
// The user can bring the text to at most LongueurSaisie characters by typing
// or pasting; a paste is cut to what fits. Text written by the program is
// shown whole, whatever its length. QLineEdit::setMaxLength would cut the
// program's text too, hence the limit lives here.
#include "ChampTexte.h"

namespace zelmot::ui {

class ChampValeur : public ChampTexte {
    Q_OBJECT
public:
    static constexpr int LongueurSaisie = 5;

    explicit ChampValeur(QWidget* parent = nullptr);

    // Program write.
    void Ecrit(const QString& texte);
    // True while a program write is being delivered.
    bool EcritureEnCours() const { return ecriture_ > 0; }

protected:
    void keyPressEvent(QKeyEvent*) override;
    void inputMethodEvent(QInputMethodEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    // A paste brings the clipboard's first line, cut to what the typing
    // limit allows.
    void InserePresse(const QString& texte) override { InsereLimite(texte); }

private:
    int Place() const;  // characters that may still be typed in place of the selection
    // Inserts at the cursor (replacing the selection) as much of `texte`
    // (its first line) as the typing limit allows.
    void InsereLimite(const QString& texte);

    int ecriture_ = 0;
    bool dansTouche_ = false;        // a key press is being handled
    bool selectionAFaire_ = false;   // a write during it is still to be selected
    bool selectionAuFocus_ = false;  // a write without the focus is to be selected with it
    bool dejaActive_ = false;
};

}  // namespace zelmot::ui
