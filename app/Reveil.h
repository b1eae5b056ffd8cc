// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the running instance does when a later start asks for its window.
#include <QString>

class QWidget;

namespace zelmot::app {

// Brings the program back to the user: out of the minimised state, on top
// and active. While a modal window is up (the About dialog, an error box) it
// is that window that comes forward, and a main window hidden behind the
// About dialog stays hidden. `jeton` is the desktop's xdg-activation token,
// which lets a Wayland compositor give the focus (Qt takes it from the
// environment when it activates a window, once); `idDemarrage` the X11
// startup id, which does the same for an X11 window manager.
void RameneAuPremierPlan(QWidget* principale, const QString& jeton = {}, const QString& idDemarrage = {});

}  // namespace zelmot::app
