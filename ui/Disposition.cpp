// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Disposition.h"

#include <QWidget>

#include "Plateforme.h"

namespace zelmot::ui {

void DonnePolice(QWidget* controle, Police police) {
    switch (police) {
        case Police::Herite:
            return;
        case Police::Texte:
            controle->setFont(PoliceTexte());
            return;
        case Police::Titre:
            controle->setFont(PoliceTitre());
            return;
        case Police::TextePetite: {
            QFont petite = PoliceTexte();
            petite.setPixelSize(9);
            controle->setFont(petite);
            return;
        }
    }
}

}  // namespace zelmot::ui
