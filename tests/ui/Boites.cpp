// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Boites.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "ListeDeroulante.h"
#include "Notifications.h"

namespace {
QtMessageHandler gestionnairePrecedent = nullptr;
void Filtre(QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (gestionnairePrecedent) gestionnairePrecedent(type, contexte, message);
}
}  // namespace

void Choisit(zelmot::ui::ListeDeroulante* liste, int index) {
    liste->showPopup();
    QAbstractItemView* vue = liste->view();
    QTRY_VERIFY(vue->isVisible());
    const QRect r = vue->visualRect(liste->model()->index(index, 0));
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, r.center());
    QTRY_VERIFY(!vue->isVisible());
}

QMenu* MenuVisible() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) return m;
    return nullptr;
}

void FermeMenus() {
    while (QMenu* m = MenuVisible())
        m->close();
}

bool Montree(QWidget& fenetre) {
    fenetre.show();
    fenetre.activateWindow();
    return QTest::qWaitForWindowActive(&fenetre);
}

void TaisLesNotesDuPilote() {
    QtMessageHandler avant = qInstallMessageHandler(Filtre);
    if (avant != Filtre) gestionnairePrecedent = avant;
}

FermeBoites::FermeBoites(QWidget* fenetre) : fenetre_(fenetre) {
    qApp->installEventFilter(this);
}

FermeBoites::~FermeBoites() {
    qApp->removeEventFilter(this);
}

bool FermeBoites::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::Show) {
        if (auto* boite = qobject_cast<QMessageBox*>(objet)) {
            Boite b;
            b.titre = boite->windowTitle();
            b.texte = boite->text();
            b.icone = boite->icon();
            b.nbBoutons = boite->buttons().size();
            b.okSeul = b.nbBoutons == 1 && boite->button(QMessageBox::Ok) != nullptr;
            b.modale = boite->isModal() || boite->windowModality() != Qt::NonModal;
            b.fenetreActivee = !fenetre_ || fenetre_->isEnabled();
            boites << b;
            QPointer<QMessageBox> p = boite;
            QTimer::singleShot(0, boite, [p] {
                if (!p) return;
                if (QAbstractButton* ok = p->button(QMessageBox::Ok))
                    ok->click();
                else
                    p->reject();
            });
        }
    }
    return QObject::eventFilter(objet, evenement);
}

EcouteNotifications::EcouteNotifications(QWidget* ligne) {
    for (QWidget* n : ligne->findChildren<QWidget*>(QLatin1String(zelmot::ui::Notifications::Nom)))
        if (QAccessible::queryAccessibleInterface(n)->role() == QAccessible::Notification)
            n->installEventFilter(this);
}

bool EcouteNotifications::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::Show) dites << static_cast<QWidget*>(objet)->accessibleName();
    return false;
}
