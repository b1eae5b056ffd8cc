#pragma once
// The markings in the main window's popup menu, below the standard values
// and a separator: « Lire un marquage… » (the reader window, one of it),
// « Coller une valeur » and the submenu « Copier sous une autre forme »,
// built as it opens from the panel's selectors.
//
// Kept apart from the window's layout like the standard values: the window
// hands each entry to the panel as one action of the user, and puts each
// copied text on the clipboard through its own copy.
#include <QObject>
#include <QPointer>

#include "Marquages.h"
#include "Panneau.h"

class QAction;
class QMenu;

namespace zelmot::ui {

class LecteurMarquage;

class CommandesMarquages : public QObject {
    Q_OBJECT
public:
    static constexpr int LongueurCollee = 40;  // characters of the clipboard's first line

    // Adds the items at the end of `popup` (which owns this object);
    // `fenetre` is the main window, the reader's and the boxes' owner.
    CommandesMarquages(const zelmot::Panneau& panneau, QWidget* fenetre, QMenu* popup);

    // « Coller une valeur »: the clipboard's first line as a value.
    void Colle();
    // « Lire un marquage… »: opens the reader or brings it forward.
    void OuvreLecteur();
    // The submenu's items, from the selectors as they are now.
    void RemplitCopies();
    // The entry for a read value (Entree), or a box titled `titre` with the
    // reason: « Afficher dans Zelmot » of the reader and of the combinations.
    // Returns the line said of a tolerance the panel keeps, or nothing.
    QString Ecrit(const zelmot::marquages::Lecture& lecture, const QString& titre);

signals:
    // A value to write into the panel (Panneau::Saisit), as one user action;
    // `remarque`, when not empty, is the one line that says what the panel
    // could not take (the marking's tolerance), told with the result.
    void Entree(const zelmot::Saisie& saisie, const QString& remarque);
    // A text the user chose to copy.
    void Copie(const QString& texte);

private:
    // The reader, made the first time.
    LecteurMarquage* FaitLecteur();

    const zelmot::Panneau& panneau_;
    QWidget* fenetre_;
    QAction* lire_;
    QAction* coller_;
    QMenu* copier_;
    QPointer<LecteurMarquage> lecteur_;
};

}  // namespace zelmot::ui
