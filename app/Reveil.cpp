// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Reveil.h"

#include <QApplication>
#include <QWidget>

#include "ActivationX11.h"

namespace zelmot::app {

namespace {

void Restaure(QWidget* w, const QString& jeton, const QString& idDemarrage) {
    if (w->windowState() & Qt::WindowMinimized) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    if (!jeton.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", jeton.toUtf8());
    w->activateWindow();
    // Spent or unused (not on Wayland): never left for a later activation.
    qunsetenv("XDG_ACTIVATION_TOKEN");
    ActiveSousX11(w, idDemarrage);
}

}  // namespace

void RameneAuPremierPlan(QWidget* principale, const QString& jeton, const QString& idDemarrage) {
    // The desktop's data serve one activation: the window that ends up in front.
    QWidget* modale = QApplication::activeModalWidget();
    if (principale && (!modale || principale->isVisible()))
        Restaure(principale, modale ? QString() : jeton, modale ? QString() : idDemarrage);
    if (modale) Restaure(modale, jeton, idDemarrage);
}

}  // namespace zelmot::app
