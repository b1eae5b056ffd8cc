// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// X11's share of bringing the window forward. Qt asks the window manager to
// activate a window with the time of the last event this instance saw,
// which is older than the user's request that started the later start: a
// window manager that prevents focus stealing may refuse it. The desktop's
// startup id carries the time of that request ("..._TIME<n>"); Qt offers no
// public way to hand it over for a window already shown, so the request is
// sent here, on Qt's own connection to the X server.
#include <QString>

class QWidget;

namespace zelmot::app {

// With a startup id, asks the window manager to activate `fenetre` at the
// time the id carries, and ends the desktop's launch feedback for that id.
// Does nothing off X11 or without an id.
void ActiveSousX11(QWidget* fenetre, const QString& idDemarrage);

// The time of the user's request that a startup id carries, 0 if none.
unsigned InstantDeLaDemande(const QString& idDemarrage);

}  // namespace zelmot::app
