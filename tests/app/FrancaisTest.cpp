// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts come in French once the program has loaded Qt's catalogue,
// under any locale (the test runs with LC_ALL=C): the value field's editing
// menu and the buttons of the boxes Qt builds.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include "Boites.h"
#include "ChampValeur.h"
#include "FichePrincipale.h"
#include "TraductionsQt.h"

using zelmot::ui::TForm1;
using zelmot::ui::TForm2;

namespace {

// "Co&uper\tCtrl+X" -> "Couper": what the eye reads.
QString Lu(const QString& texte) {
    return texte.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

}  // namespace

class FrancaisTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(zelmot::app::ChargeTraductionsQt(*qApp)); }

    void menuDuChampDeValeur() {
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QGuiApplication::clipboard()->setText(QStringLiteral("1234567"));
        f.valeur->setText(QString());

        QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(3, 3), f.valeur->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(f.valeur, &clic);
        QMenu* menu = MenuVisible();
        QVERIFY(menu && menu != f.Popup);
        QStringList lus;
        for (const QAction* a : menu->actions())
            if (!a->isSeparator()) lus << Lu(a->text());
        for (const char* attendu :
             {"Annuler", "Couper", "Copier", "Coller", "Supprimer", "Tout sélectionner"})
            QVERIFY2(lus.contains(QString::fromUtf8(attendu)), qPrintable(lus.join(QLatin1String(" | "))));

        // The French "Coller" is still the paste that keeps to the typing limit.
        QAction* coller = nullptr;
        for (QAction* a : menu->actions())
            if (Lu(a->text()) == QLatin1String("Coller")) coller = a;
        QVERIFY(coller);
        coller->trigger();
        menu->close();
        QCOMPARE(f.valeur->text().size(), zelmot::ui::ChampValeur::LongueurSaisie);
    }

    void boutonsDesBoitesDeQt() {
        const struct {
            QMessageBox::StandardButton bouton;
            const char* texte;
        } cas[] = {
            {QMessageBox::Cancel, "Annuler"}, {QMessageBox::Yes, "Oui"},          {QMessageBox::No, "Non"},
            {QMessageBox::Close, "Fermer"},   {QMessageBox::Save, "Enregistrer"},
        };
        QMessageBox boite;
        QMessageBox::StandardButtons tous;
        for (const auto& c : cas)
            tous |= c.bouton;
        boite.setStandardButtons(tous);
        for (const auto& c : cas) {
            QCOMPARE(Lu(boite.button(c.bouton)->text()), QString::fromUtf8(c.texte));
        }
    }
};

QTEST_MAIN(FrancaisTest)
#include "FrancaisTest.moc"
