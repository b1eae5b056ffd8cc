#pragma once
// What a screen reader says of a change the user did not move the focus to:
// the item a selector took, the result it gives (value, range, standard-value
// lines), the outcome of a menu command.
//
// Orca 43 (Debian 12) reads aloud only what happens to the object it follows:
// it drops name and text changes of every other object, and of a combo box
// even when it has the focus; Qt 6.4 has no announcement event (Qt 6.8 adds
// one). What it does say at once, whatever has the focus, is a notification
// that shows up; inside a status bar, its name alone, without the role's.
// So each message is the name of a zero-sized notification, a child of the
// range label (a status line), shown anew for each message.
//
// One action of the user gives one message, item first, then the result, as
// one utterance: a second message would cut the first off mid-word. Typing
// gives its result once the keys pause (the characters are echoed already).
#include <QObject>
#include <QString>
#include <QTimer>

#include "Panneau.h"

class QWidget;

namespace zelmot::ui {

class ChampValeur;
class LigneEtat;

class Annonces : public QObject {
    Q_OBJECT
public:
    static constexpr int Pause = 700;  // ms without a key before the result of typing is said

    Annonces(const zelmot::Panneau& panneau, ChampValeur* champ, LigneEtat* encadrement);

    // After an action of the user: `quoi` (the item chosen, may be empty),
    // then the result. The value and its unit are said when they changed.
    void Apres(const QString& quoi);
    // After a change typed in the value field (`tape`: the text the key
    // left): the result once typing pauses; the value and its unit only if
    // the program repaired what was typed.
    void ApresFrappe(const QString& tape);
    // A message on its own (a command's outcome).
    void Dit(const QString& message);

private:
    QString Resultat(bool avecValeur);
    QString ValeurDite() const;  // "4,7 KiloOhm"

    const zelmot::Panneau& panneau_;
    ChampValeur* champ_;
    LigneEtat* encadrement_;
    QWidget* notification_;
    QTimer pause_;
    QString tape_;        // what the last key left in the field
    QString valeurDite_;  // the value and unit as last told
};

}  // namespace zelmot::ui
