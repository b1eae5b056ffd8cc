// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The standard values in the main window: the range label's hint, its
// accessible description, and the popup's submenu, driven with the mouse and
// the keyboard as a user would.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "Boites.h"
#include "ChampValeur.h"
#include "FichePrincipale.h"
#include "LigneEtat.h"
#include "ListeDeroulante.h"
#include "ValeursNormalisees.h"

using zelmot::Selecteur;
using zelmot::ui::ListeDeroulante;

using zelmot::ui::TForm1;

namespace {

struct Item {
    QString texte;
    bool coche;
    bool operator==(const Item&) const = default;
};

// The submenu's items as it opens, access-key marks left out.
QList<Item> Items(const TForm1& f) {
    f.valeursNormalisees->RemplitMenu();
    QList<Item> items;
    for (const QAction* a : f.valeursNormalisees->SousMenu()->actions())
        items.append({a->text().remove(QLatin1Char('&')), a->isChecked()});
    return items;
}

const QString Bulle = QStringLiteral("Encadrement de la valeur selon la tolérance\n");
const QString Conseil =
    QStringLiteral("\nVérifiez le sens de lecture : la bande de tolérance se lit à droite.");

}  // namespace

namespace QTest {
template <>
char* toString(const Item& i) {
    return qstrdup(qPrintable(i.texte + (i.coche ? QStringLiteral(" (coché)") : QString())));
}
}  // namespace QTest

class TestValeursNormalisees : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TaisLesNotesDuPilote(); }
    void lectureDesCouleursPuisChoixDUnVoisin();
    void sousMenuApresLesCommandes();
};

void TestValeursNormalisees::lectureDesCouleursPuisChoixDUnVoisin() {
    TForm1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));

    // Yellow, violet, red, silver: 4,7 kOhm at 10 %, a member of E12.
    Choisit(f.sign, 4);
    Choisit(f.sign2, 7);
    Choisit(f.mult, 4);
    Choisit(f.tole, 0);
    QCOMPARE(f.valeur->text(), QStringLiteral("4,7"));
    const QString membre = Bulle + QStringLiteral("4,7 KiloOhm : valeur normalisée de la série E12 (10 %)");
    QCOMPARE(f.Encadrement->toolTip(), membre);
    QCOMPARE(f.Encadrement->accessibleDescription(), membre);
    QCOMPARE(Items(f), (QList<Item>{{"3,9 KiloOhm", false}, {"4,7 KiloOhm", true}, {"5,6 KiloOhm", false}}));

    // Yellow, grey, red, gold: 4,8 kOhm at 5 %, outside E24, read from colours.
    Choisit(f.sign2, 8);
    Choisit(f.tole, 1);
    const QString hors = Bulle +
                         QStringLiteral(
                             "4,8 KiloOhm : hors série E24 (5 %). Valeurs normalisées voisines : "
                             "4,7 KiloOhm et 5,1 KiloOhm") +
                         Conseil;
    QCOMPARE(f.Encadrement->toolTip(), hors);
    QCOMPARE(f.Encadrement->accessibleDescription(), hors);
    QCOMPARE(Items(f), (QList<Item>{{"4,7 KiloOhm", false}, {"5,1 KiloOhm", false}}));
    QVERIFY(f.valeur->toolTip().isEmpty());

    // Popup menu, V for the submenu, 5 for 5,1 kOhm.
    f.Popup->popup(f.mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(f.Popup->isVisible());
    QTest::keyClick(f.Popup, Qt::Key_V);
    QMenu* sousMenu = f.valeursNormalisees->SousMenu();
    QTRY_VERIFY(sousMenu->isVisible());
    QTest::keyClick(sousMenu, Qt::Key_5);
    QTRY_VERIFY(!f.Popup->isVisible());

    // The value went the typed way: field, unit, then the bands.
    QCOMPARE(f.valeur->text(), QStringLiteral("5,1"));
    QCOMPARE(f.unite->currentIndex(), 1);
    QCOMPARE(f.sign->currentIndex(), 5);
    QCOMPARE(f.sign2->currentIndex(), 1);
    QCOMPARE(f.mult->currentIndex(), 4);
    QCOMPARE(f.tole->currentIndex(), 1);
    QCOMPARE(f.Encadrement->toolTip(),
             Bulle + QStringLiteral("5,1 KiloOhm : valeur normalisée de la série E24 (5 %)"));
    QCOMPARE(Items(f), (QList<Item>{{"4,7 KiloOhm", false}, {"5,1 KiloOhm", true}, {"5,6 KiloOhm", false}}));
}

void TestValeursNormalisees::sousMenuApresLesCommandes() {
    TForm1 f;
    const QList<QAction*> actions = f.Popup->actions();
    QVERIFY(actions.size() >= 7);  // the markings follow (TestMarquages)
    QCOMPARE(actions[4], f.ontop);
    QVERIFY(actions[5]->isSeparator());
    QCOMPARE(actions[6], f.valeursNormalisees->SousMenu()->menuAction());
    // C, N and T are taken above it: V is the first free letter.
    f.Popup->popup(QPoint(10, 10));
    QTRY_VERIFY(f.Popup->isVisible());
    QCOMPARE(f.valeursNormalisees->SousMenu()->title(), QStringLiteral("&Valeurs normalisées"));
    f.Popup->close();
}

QTEST_MAIN(TestValeursNormalisees)
#include "TestValeursNormalisees.moc"
