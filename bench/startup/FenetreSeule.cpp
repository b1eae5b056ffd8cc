// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window alone, without the program around it (single instance,
// icons, About dialog): tells the window's share of the start-up cost.
#include <QApplication>

#include "FichePrincipale.h"

int main(int argc, char* argv[]) {
    QGuiApplication::setDesktopSettingsAware(false);  // as the program starts
    QApplication app(argc, argv);
    zelmot::ui::TForm1 fenetre;
    fenetre.show();
    return app.exec();
}
