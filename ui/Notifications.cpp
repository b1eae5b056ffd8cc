// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Notifications.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QWidget>

#include "FabriqueAccessible.h"

namespace zelmot::ui {

namespace {

QAccessibleInterface* FabriqueAccessible(const QString& classe, QObject* objet) {
    if (objet && objet->isWidgetType() && classe == QLatin1String("QWidget") &&
        objet->objectName() == QLatin1String(Notifications::Nom))
        return new QAccessibleWidget(static_cast<QWidget*>(objet), QAccessible::Notification);
    return nullptr;
}

}  // namespace

Notifications::Notifications(QWidget* ligne) : QObject(ligne) {
    InstalleFabrique<FabriqueAccessible>();
    for (QWidget*& n : anneau_) {
        n = new QWidget(ligne);
        n->setObjectName(QLatin1String(Nom));
        n->setFocusPolicy(Qt::NoFocus);
        n->setGeometry(0, 0, 0, 0);
        n->hide();
    }
    ligne->window()->installEventFilter(this);
}

bool Notifications::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::Hide && objet->isWidgetType() &&
        static_cast<QWidget*>(objet)->isWindow())
        anneau_[suivante_]->hide();
    return QObject::eventFilter(objet, evenement);
}

void Notifications::Montre(const QString& message) {
    anneau_[suivante_]->hide();  // one notification is up at a time
    suivante_ = (suivante_ + 1) % anneau_.size();
    QWidget* n = anneau_[suivante_];
    n->setAccessibleName(message);
    n->show();
}

}  // namespace zelmot::ui
