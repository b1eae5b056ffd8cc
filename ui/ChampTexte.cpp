// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChampTexte.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStyleHints>

#include "PressePapiers.h"

namespace zelmot::ui {

ChampTexte::ChampTexte(QWidget* parent) : QLineEdit(parent) {}

void ChampTexte::InserePresse(const QString& texte) {
    insert(texte);
}

void ChampTexte::ColleDepuis(QClipboard::Mode mode) {
    if (isReadOnly()) return;
    if (const auto texte = TextePressePapiers(mode))
        InserePresse(*texte);
    else
        QApplication::beep();  // the owner did not answer: nothing to paste
}

void ChampTexte::Colle() {
    ColleDepuis(QClipboard::Clipboard);
}

void ChampTexte::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Paste)) {
        Colle();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void ChampTexte::contextMenuEvent(QContextMenuEvent* e) {
    // The line edit's own menu, built here: QLineEdit's asks QClipboard
    // whether there is anything to paste. Same texts (Qt's, translated),
    // same order, same enabled states.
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
        ajoute("&Paste", QKeySequence::Paste, "edit-paste", PressePapiersNonVide(), &ChampTexte::Colle);
        ajoute("Delete", QKeySequence::UnknownKey, "edit-delete", hasSelectedText(), [this] { del(); });
    }
    menu->addSeparator();
    ajoute("Select All", QKeySequence::SelectAll, "select-all", !text().isEmpty() && selectedText() != text(),
           &QLineEdit::selectAll);
    menu->popup(e->globalPos());
    e->accept();
}

void ChampTexte::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        ColleDepuis(QClipboard::Selection);
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

}  // namespace zelmot::ui
