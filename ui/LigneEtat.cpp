// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LigneEtat.h"

#include <QAccessibleWidget>

#include "FabriqueAccessible.h"

namespace zelmot::ui {

namespace {

QAccessibleInterface* FabriqueAccessible(const QString& classe, QObject* objet) {
    if (objet && objet->isWidgetType() && classe == QLatin1String(LigneEtat::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(objet), QAccessible::StatusBar);
    return nullptr;
}

}  // namespace

LigneEtat::LigneEtat(QWidget* parent) : QLabel(parent) {
    InstalleFabrique<FabriqueAccessible>();
}

void LigneEtat::Annonce() {
    // setAccessibleName raises the name change itself.
    if (accessibleName() != text()) setAccessibleName(text());
}

}  // namespace zelmot::ui
