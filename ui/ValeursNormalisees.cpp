// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ValeursNormalisees.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "MarquagesFenetre.h"
#include "Plateforme.h"

namespace zelmot::ui {

ValeursNormalisees::ValeursNormalisees(const zelmot::Panneau& panneau, QLabel* encadrement, QMenu* popup)
    : QObject(popup), panneau_(panneau), encadrement_(encadrement), premiereLigne_(encadrement->toolTip()) {
    popup->addSeparator();
    menu_ = popup->addMenu(QStringLiteral("Valeurs normalisées"));
    menu_->setObjectName(QStringLiteral("ValeursNormalisees"));
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        RemplitMenu();
        AttribueTouchesAcces(menu_);
    });
    Actualise();
}

void ValeursNormalisees::Actualise() {
    const zelmot::Normalisation& n = panneau_.NormalisationCourante();
    QString bulle = premiereLigne_;
    for (const std::string& ligne : zelmot::LignesNormalisation(n))
        bulle += QLatin1Char('\n') + QString::fromStdString(ligne);
    if (const auto inverse = zelmot::marquages::LigneLectureInverse(panneau_))
        bulle += QLatin1Char('\n') + QString::fromStdString(*inverse);
    encadrement_->setToolTip(bulle);
    encadrement_->setAccessibleDescription(bulle);
    const zelmot::Voisinage& voisins = n.voisinage;
    menu_->setEnabled(voisins.dessous || voisins.membre || voisins.dessus);
}

void ValeursNormalisees::RemplitMenu() {
    const zelmot::Normalisation& n = panneau_.NormalisationCourante();
    menu_->clear();
    const auto ajoute = [this](const zelmot::ValeurNormalisee& v, bool cochee) {
        QAction* a = menu_->addAction(QString::fromStdString(zelmot::TexteValeur(v)));
        a->setCheckable(cochee);
        a->setChecked(cochee);
        connect(a, &QAction::triggered, this, [this, v] { emit Choisie(v); });
    };
    const zelmot::Voisinage& voisins = n.voisinage;
    if (voisins.dessous) ajoute(*voisins.dessous, false);
    if (voisins.membre) ajoute(n.valeur, true);
    if (voisins.dessus) ajoute(*voisins.dessus, false);
}

}  // namespace zelmot::ui
