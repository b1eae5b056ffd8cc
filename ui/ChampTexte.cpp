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

#include "CollageBorne.h"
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
    // The line edit's own menu, built without asking QClipboard (CollageBorne.h).
    MenuEdition(this, [this] { Colle(); })->popup(e->globalPos());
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
