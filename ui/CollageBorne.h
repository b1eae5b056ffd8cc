// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text fields that read the clipboard through the bounded read of
// PressePapiers.h. QLineEdit's and QPlainTextEdit's own paste (Ctrl+V,
// Shift+Insert), their editing menu (which asks QClipboard whether there is
// anything to paste, before it shows) and the middle click's paste of the
// selection wait for QClipboard: up to 15 s with the whole window frozen
// when another program owns the clipboard and does not answer. A one-line
// field is a ChampTexte (ChampTexte.h), whose menu is MenuEdition; a
// multi-line one gets BorneLeCollage.
#include <functional>

class QMenu;
class QPlainTextEdit;
class QWidget;

namespace zelmot::ui {

// Pastes, the menu and the middle click of `champ` go through the bounded
// read; a paste that gets nothing in time beeps.
void BorneLeCollage(QPlainTextEdit* champ);

// The editing menu of a QLineEdit or a QPlainTextEdit, built without asking
// QClipboard anything but through the bounded read: Qt's own texts
// (translated), order and enabled states; `colle` pastes. Deleted on close.
QMenu* MenuEdition(QWidget* champ, const std::function<void()>& colle);

}  // namespace zelmot::ui
