// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader says of a change the user did not move the focus to:
// the item a selector took, the result it gives (value, range, standard-value
// lines), the outcome of a menu command; as notifications of the range label
// (Notifications.h).
//
// One action of the user gives one message, item first, then the result, as
// one utterance: a second message would cut the first off mid-word. Typing
// gives its result once the keys pause (the characters are echoed already),
// and so does type-ahead in a selector.
#include <optional>

#include <QObject>
#include <QString>
#include <QTimer>

#include "Panneau.h"

class QWidget;

namespace zelmot::ui {

class ChampValeur;
class LigneEtat;
class Notifications;

// A text as a screen reader is to say it: the units as the range label
// writes them ("kΩ" would be read "k oméga"), ‖ as « parallèle ».
QString PourLaVoix(QString texte);

class Annonces : public QObject {
    Q_OBJECT
public:
    static constexpr int Pause = 700;  // ms without a key before the result of typing is said
    // ms a message waits at most for the window to be active again
    static constexpr int AttenteActivation = 1000;

    Annonces(const zelmot::Panneau& panneau, ChampValeur* champ, LigneEtat* encadrement);

    // After an action of the user: `quoi` (the item chosen, may be empty),
    // then the result. The value and its unit are said when they changed.
    void Apres(const QString& quoi);
    // The same for an item found by type-ahead, once the keys pause: a
    // later key may find another (« or » on the way to « orange »), and
    // only the last is said.
    void ApresRecherche(const QString& quoi);
    // After a change typed in the value field (`tape`: the text the key
    // left): the result once typing pauses; the value and its unit only if
    // the program repaired what was typed.
    void ApresFrappe(const QString& tape);
    // A message on its own (a command's outcome, a menu opening). Said once
    // the window is active again when a menu or a box has just closed.
    void Dit(const QString& message);

    // A menu of the window closed: the focus is back on the window's control.
    // Said before the window's activation that follows, Orca reads out that
    // control and not the window's title again (it takes the menu for
    // another window).
    void FinDeMenu();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Montre();  // shows the message waiting
    QString Bilan(bool avecValeur);
    QString ValeurDite() const;  // "4,7 KiloOhm"

    const zelmot::Panneau& panneau_;
    ChampValeur* champ_;
    LigneEtat* encadrement_;
    Notifications* notifications_;  // owned by the range label
    QTimer pause_;
    QTimer attente_;                    // waiting for the window to be active again
    QString enAttente_;                 // the message to show
    QString tape_;                      // what the last key left in the field
    std::optional<QString> recherche_;  // the item type-ahead found, while the keys come
    QString valeurDite_;                // the value and unit as last told
};

}  // namespace zelmot::ui
