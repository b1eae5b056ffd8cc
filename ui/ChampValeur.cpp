#include "ChampValeur.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>

#include "CollageBorne.h"
#include "PressePapiers.h"

namespace zelmot::ui {

ChampValeur::ChampValeur(QWidget* parent) : QLineEdit(parent) {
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

void ChampValeur::ColleDepuis(QClipboard::Mode mode) {
    if (isReadOnly()) return;
    if (const auto texte = TextePressePapiers(mode))
        InsereLimite(*texte);
    else
        QApplication::beep();  // the owner did not answer: nothing to paste
}

void ChampValeur::Colle() {
    ColleDepuis(QClipboard::Clipboard);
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
    QLineEdit::keyPressEvent(e);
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

void ChampValeur::contextMenuEvent(QContextMenuEvent* e) {
    // The line edit's own menu, built without asking QClipboard
    // (CollageBorne.h); its paste keeps to the typing limit.
    MenuEdition(this, [this] { Colle(); })->popup(e->globalPos());
    e->accept();
}

void ChampValeur::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        ColleDepuis(QClipboard::Selection);
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

}  // namespace zelmot::ui
