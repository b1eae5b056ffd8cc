// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Annonces.h"

#include <utility>

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

#include "ChampValeur.h"
#include "LigneEtat.h"
#include "Notifications.h"
#include "Prefixes.h"
#include "Unites.h"

namespace zelmot::ui {

namespace {

// The units as the range label writes them: "KΩ" would be read "K oméga".
QString NomUnite(int index) {
    const std::string_view nom = zelmot::NomUnite(index);
    return QString::fromLatin1(nom.data(), static_cast<qsizetype>(nom.size()));
}

QString UneLigne(QString texte) {
    return texte.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

}  // namespace

QString PourLaVoix(QString texte) {
    for (const Prefixe& p : Prefixes)
        if (!p.nomFenetre.empty())
            texte.replace(QString::fromUtf8(p.unite.data(), static_cast<qsizetype>(p.unite.size())),
                          QLatin1Char(' ') + QLatin1String(p.nomFenetre.data(),
                                                           static_cast<qsizetype>(p.nomFenetre.size())));
    return texte.replace(QStringLiteral(" ‖ "), QStringLiteral(" parallèle "));
}

Annonces::Annonces(const zelmot::Panneau& panneau, ChampValeur* champ, LigneEtat* encadrement)
    : QObject(encadrement),
      panneau_(panneau),
      champ_(champ),
      encadrement_(encadrement),
      notifications_(new Notifications(encadrement)) {
    valeurDite_ = ValeurDite();
    attente_.setSingleShot(true);
    attente_.setInterval(AttenteActivation);
    connect(&attente_, &QTimer::timeout, this, &Annonces::Montre);
    encadrement->window()->installEventFilter(this);
    pause_.setSingleShot(true);
    pause_.setInterval(Pause);
    connect(&pause_, &QTimer::timeout, this, [this] {
        // A repair rewrote what was typed: say the value and unit it left.
        if (auto quoi = std::exchange(recherche_, std::nullopt))
            Apres(*quoi);
        else
            Dit(Bilan(champ_->text() != tape_));
    });
}

QString Annonces::ValeurDite() const {
    return champ_->text() + QLatin1Char(' ') + NomUnite(panneau_.Index(zelmot::Selecteur::unite));
}

QString Annonces::Bilan(bool avecValeur) {
    QStringList morceaux;
    const QString valeur = ValeurDite();
    if (avecValeur && valeur != valeurDite_) morceaux << valeur;
    valeurDite_ = valeur;
    morceaux << UneLigne(encadrement_->text());
    // The hint's first line names the label; the standard-value lines follow.
    const QStringList lignes = encadrement_->accessibleDescription().split(QLatin1Char('\n'));
    for (qsizetype i = 1; i < lignes.size(); ++i)
        morceaux << lignes[i];
    return morceaux.join(QStringLiteral(". "));
}

void Annonces::Apres(const QString& quoi) {
    const QString resultat = Bilan(true);
    Dit(quoi.isEmpty() ? resultat : quoi + QStringLiteral(". ") + resultat);
}

void Annonces::ApresRecherche(const QString& quoi) {
    recherche_ = quoi;
    pause_.start();
}

void Annonces::ApresFrappe(const QString& tape) {
    recherche_.reset();
    tape_ = tape;
    pause_.start();
}

void Annonces::Dit(const QString& message) {
    pause_.stop();
    enAttente_ = message;
    QWidget* fenetre = encadrement_->window();
    if (!fenetre->isActiveWindow() && !QApplication::activePopupWidget()) {
        // A box or a menu just closed: the window's activation is still to
        // come, and what Orca says of it would cut the message off.
        attente_.start();
        return;
    }
    Montre();
}

void Annonces::Montre() {
    attente_.stop();
    if (enAttente_.isEmpty()) return;
    notifications_->Montre(std::exchange(enAttente_, QString()));
}

void Annonces::FinDeMenu() {
    if (QWidget* focus = encadrement_->window()->focusWidget()) {
        QAccessibleEvent evenement(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&evenement);
    }
}

bool Annonces::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::WindowActivate && attente_.isActive())
        QTimer::singleShot(0, this, &Annonces::Montre);  // after the activation's own events
    return QObject::eventFilter(objet, evenement);
}

}  // namespace zelmot::ui
