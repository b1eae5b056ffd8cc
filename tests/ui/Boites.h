// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The UI tests' support library: the windows a test must close on its own
// (message boxes, menus), the user's pick in a selector's list, what a screen
// reader is told, and quiet offscreen notes. The recording main window is in FicheEssai.h.
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QMenu;

namespace zelmot::ui {
class ListeDeroulante;
}

// A control by the object name the window gives it, as a user's tool finds it.
template <class T>
T* Enfant(const QObject& parent, const char* nom) {
    T* enfant = parent.findChild<T*>(QString::fromLatin1(nom));
    if (!enfant) qFatal("no child named %s", nom);
    return enfant;
}

// Drops the offscreen platform's notes that it cannot raise a window or grab
// the keyboard, which would drown the test output.
void TaisLesNotesDuPilote();

// The user picks item `index` in the selector's opened list with the mouse.
void Choisit(zelmot::ui::ListeDeroulante* liste, int index);

// A menu shown on its own (the popup, a submenu, the field's editing menu),
// or null when none is.
QMenu* MenuVisible();
// Closes every menu shown.
void FermeMenus();

// Shows and activates the window; false when it does not become active.
bool Montree(QWidget& fenetre);

// Closes every message box as soon as it is shown, as a user would with OK,
// and keeps what each one showed.
class FermeBoites : public QObject {
public:
    struct Boite {
        QString titre;
        QString texte;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        QList<QAbstractButton*>::size_type nbBoutons = 0;
        bool okSeul = false;
        bool modale = false;
        bool fenetreActivee = true;  // the watched window's state while the box is up
    };

    explicit FermeBoites(QWidget* fenetre = nullptr);
    ~FermeBoites() override;

    QList<Boite> boites;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QPointer<QWidget> fenetre_;
};

// The notifications under a status line shown, by name, in order: what a
// screen reader says of a change it does not follow.
class EcouteNotifications : public QObject {
public:
    explicit EcouteNotifications(QWidget* ligne);
    QStringList dites;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
};
