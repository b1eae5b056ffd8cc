#pragma once
// « Lire un marquage »: a small tool window beside the main one that reads
// what the user types as any resistor marking, at every keystroke, and can
// show the value in the main window.
//
// The result is a ResultatLecture, the forms in two columns: a status line
// to assistive technology, read once per change as the range label, rather
// than at each of the several texts a QLabel would announce. Orca does not read a status line it does not
// follow, and the focus stays in the field: once typing pauses, the reading
// is also said as a notification (Notifications.h), without the table of
// written forms, which Tab to the result reads. To assistive technology
// the window is a window, not a dialog: Orca 43 says a dialog's title and
// the names of a message's ancestors (the whole table) before it. The window is a QDialog for its keys (Enter
// clicks the default button, Escape closes) but is never modal: the main window stays usable beside it. It is
// a dialog of the main window, not a tool window: Qt keeps a parent's shortcuts live in its tool windows, and
// the main window's Alt+A, Alt+Q or Shift+F10 would act from here.
#include <optional>

#include <QDialog>
#include <QTimer>

#include "Marquages.h"
#include "ResultatLecture.h"

class QLineEdit;
class QPushButton;

namespace zelmot::ui {

class Notifications;

class LecteurMarquage : public QDialog {
    Q_OBJECT
public:
    // Characters of a marking: six colour words take up to 41 (« marron »
    // six times), with room to spare for commas and spaces.
    static constexpr int LongueurMaximale = 100;

    explicit LecteurMarquage(QWidget* principale);

    // Shows the window beside the main one the first time, then brings it
    // forward where the user left it.
    void Montre();
    // Lays the window out and draws it once, unseen, ahead of its first
    // showing: most of that showing's cost, glyphs that FreeType renders
    // the first time (the main window never shows most of its texts).
    void Prepare();

    // Adds a line (what the main window could not take of the reading) to
    // the status line, until the next key; nothing for an empty one.
    void Signale(const QString& ligne);

signals:
    // « Afficher dans Zelmot »: the first reading of the marking, one the
    // panel can show.
    void Affiche(const zelmot::marquages::Lecture& lecture);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Lit();
    void Dimensionne();

    QWidget* principale_;
    QLineEdit* champ_;
    ResultatLecture* resultat_;
    QPushButton* afficher_;
    std::optional<zelmot::marquages::Lecture> lecture_;
    Notifications* notifications_;  // owned by the result line
    QTimer pause_;                  // typing pauses: the reading is said
    QString dit_;                   // what it is to say
    bool dimensionnee_ = false;
    bool placee_ = false;
};

}  // namespace zelmot::ui
