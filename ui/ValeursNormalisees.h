// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The standard values in the main window, kept apart from its layout.
//
// The range label's hint keeps its first line and gains the panel's lines
// about the value's series (with the reading advice when colours gave a
// value outside it); the label's accessible description carries the same
// text. The popup menu gains the submenu "Valeurs normalisées": the nearest
// standard values below and above, or the value itself, checked, between
// its two neighbours. Choosing an item is the user's action: the window
// hands it to the panel like any other, so the bands follow.
#include <QObject>
#include <QString>

#include "Panneau.h"

class QLabel;
class QMenu;

namespace zelmot::ui {

class ValeursNormalisees : public QObject {
    Q_OBJECT
public:
    // Adds the submenu at the end of `popup` (which owns this object). The
    // hint's first line is the label's tooltip as the layout gave it.
    ValeursNormalisees(const zelmot::Panneau& panneau, QLabel* encadrement, QMenu* popup);

    // The panel's standard-value state changed: the hint follows, and the
    // submenu is enabled when it has items.
    void Actualise();
    // The submenu's items, made as it opens: remade at every conversion
    // they were 6 % of the work of a wheel step on a selector.
    void RemplitMenu();

    QMenu* SousMenu() const { return menu_; }

signals:
    // The user chose this standard value in the submenu.
    void Choisie(zelmot::ValeurNormalisee valeur);

private:
    const zelmot::Panneau& panneau_;
    QLabel* encadrement_;
    const QString premiereLigne_;  // of the hint
    QMenu* menu_;
};

}  // namespace zelmot::ui
