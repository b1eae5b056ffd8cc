// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChampValeur.h"

#include <algorithm>
#include <utility>

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QRegularExpression>

namespace zelmot::ui {

ChampValeur::ChampValeur(QWidget* parent) : ChampTexte(parent) {
    // Dropped text would bypass the typing limit; a plain edit takes no drops.
    setAcceptDrops(false);
    setDragEnabled(false);
}

void ChampValeur::Ecrit(const QString& texte) {
    if (texte == text()) return;
    ++ecriture_;
    setText(texte);
    --ecriture_;
    if (dansTouche_)
        selectionAFaire_ = true;
    else if (hasFocus())
        selectAll();
    else
        selectionAuFocus_ = true;  // a screen reader reads out any selection, focused or not
}

int ChampValeur::Place() const {
    return LongueurSaisie - static_cast<int>(text().size() - selectedText().size());
}

void ChampValeur::InsereLimite(const QString& texte) {
    QString morceau = texte;
    const qsizetype fin = morceau.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (fin >= 0) morceau.truncate(fin);
    morceau.truncate(std::max(0, Place()));
    if (!morceau.isEmpty()) insert(morceau);
}

void ChampValeur::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Paste)) {
        Colle();
        e->accept();
        return;
    }
    const QString texte = e->text();
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    if ((mods & (Qt::AltModifier | Qt::MetaModifier)) && !texte.isEmpty() && texte.at(0).isPrint()) {
        // Alt + a letter is an access key, never typed text.
        e->ignore();
        return;
    }
    // Same test as the line edit's own for a key that inserts its text.
    const bool commande = mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier);
    if (!commande && !texte.isEmpty() && texte.at(0).isPrint() && texte.size() > Place()) {
        // The line edit would insert this text: let in only what fits.
        InsereLimite(texte);
        e->accept();
        return;
    }
    dansTouche_ = true;
    ChampTexte::keyPressEvent(e);
    dansTouche_ = false;
    if (std::exchange(selectionAFaire_, false)) selectAll();
}

void ChampValeur::inputMethodEvent(QInputMethodEvent* e) {
    const int reste = std::max(0, Place());
    if (e->commitString().size() <= reste) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    QInputMethodEvent coupe(e->preeditString(), e->attributes());
    coupe.setCommitString(e->commitString().left(reste), e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&coupe);
    e->accept();
}

void ChampValeur::focusInEvent(QFocusEvent* e) {
    const Qt::FocusReason raison = e->reason();
    QLineEdit::focusInEvent(e);
    // The whole text is selected when the focus comes from another control
    // or at the first activation of the window, not on a click and not when
    // the window gets the focus back.
    bool toutSelectionner = raison == Qt::TabFocusReason || raison == Qt::BacktabFocusReason ||
                            raison == Qt::ShortcutFocusReason || raison == Qt::OtherFocusReason;
    if (raison == Qt::ActiveWindowFocusReason) {
        toutSelectionner = !dejaActive_;
        dejaActive_ = true;
    }
    if (std::exchange(selectionAuFocus_, false) || toutSelectionner) selectAll();
}

}  // namespace zelmot::ui
