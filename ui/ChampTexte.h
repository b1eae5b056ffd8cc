// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line text field that reads the clipboard through the bounded read
// (PressePapiers.h), never through QClipboard: the paste key (Ctrl+V,
// Shift+Insert), the menu's « Coller » and the middle click. QLineEdit's
// own paths ask QClipboard, which waits up to 15 s on an owner that does not
// answer with the whole program frozen: the marking reader's field, a plain
// QLineEdit, froze 15.2 s on Ctrl+V, 15.0 s on its menu and on a middle
// click. Every one-line text field of the program is one of these (a test
// walks the windows to check it); a multi-line one gets CollageBorne.h, whose
// editing menu this one shares.
#include <QClipboard>
#include <QLineEdit>

namespace zelmot::ui {

class ChampTexte : public QLineEdit {
    Q_OBJECT
public:
    explicit ChampTexte(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

    // Pastes the clipboard at the cursor, in place of the selection.
    void Colle();
    // Inserts a pasted text; the line edit's maximum length applies. A
    // field with limits of its own cuts it here.
    virtual void InserePresse(const QString& texte);

private:
    void ColleDepuis(QClipboard::Mode mode);
};

}  // namespace zelmot::ui
