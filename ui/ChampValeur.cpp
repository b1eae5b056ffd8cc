#include "ChampValeur.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QStyleHints>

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
    else
        selectAll();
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
    if (toutSelectionner) selectAll();
}

void ChampValeur::contextMenuEvent(QContextMenuEvent* e) {
    // The line edit's own menu, built here: QLineEdit's asks QClipboard
    // whether there is anything to paste (PressePapiers.h), and its paste
    // would bypass the typing limit. Same texts (Qt's, translated), same
    // order, same enabled states.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto ajoute = [&](const char* texte, QKeySequence::StandardKey touche, const char* nom, bool actif,
                            auto faire) {
        const QString raccourci = QKeySequence(touche).toString(QKeySequence::NativeText);
        const bool montre = QGuiApplication::styleHints()->showShortcutsInContextMenus() &&
                            !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus) &&
                            touche != QKeySequence::UnknownKey && !raccourci.isEmpty();
        QAction* action = menu->addAction(QLineEdit::tr(texte) + (montre ? u'\t' + raccourci : QString()));
        action->setObjectName(QLatin1String(nom));
        action->setEnabled(actif);
        connect(action, &QAction::triggered, this, faire);
    };
    const bool modifiable = !isReadOnly();
    const bool choisi = hasSelectedText() && echoMode() == QLineEdit::Normal;
    if (modifiable) {
        ajoute("&Undo", QKeySequence::Undo, "edit-undo", isUndoAvailable(), &QLineEdit::undo);
        ajoute("&Redo", QKeySequence::Redo, "edit-redo", isRedoAvailable(), &QLineEdit::redo);
        menu->addSeparator();
        ajoute("Cu&t", QKeySequence::Cut, "edit-cut", choisi, &QLineEdit::cut);
    }
    ajoute("&Copy", QKeySequence::Copy, "edit-copy", choisi, &QLineEdit::copy);
    if (modifiable) {
        const auto presse = TextePressePapiers();
        ajoute("&Paste", QKeySequence::Paste, "edit-paste", presse && !presse->isEmpty(),
               &ChampValeur::Colle);
        ajoute("Delete", QKeySequence::UnknownKey, "edit-delete", hasSelectedText(), [this] { del(); });
    }
    menu->addSeparator();
    ajoute("Select All", QKeySequence::SelectAll, "select-all", !text().isEmpty() && selectedText() != text(),
           &QLineEdit::selectAll);
    menu->popup(e->globalPos());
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
