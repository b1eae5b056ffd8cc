// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// « Combiner des résistances… »: the window driven as a user would, from
// the popup menu to the main window, with the keyboard alone where it
// matters, and what a screen reader is told (its tree: TestAccessibilite).
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "Annonces.h"
#include "Boites.h"
#include "ChampValeur.h"
#include "CombinerResistances.h"
#include "CommandesMarquages.h"
#include "FicheEssai.h"
#include "LecteurMarquage.h"
#include "LigneEtat.h"
#include "ListeDeroulante.h"

using zelmot::ui::CombinerResistances;

namespace {

using Mode = CombinerResistances::Mode;

CombinerResistances* Ouvre(FicheEssai& f) {
    f.Combiner->trigger();
    return f.Combinaisons();
}

// The columns of each result line, one string each, separated by « | ».
QStringList Lignes(const CombinerResistances& c) {
    QStringList lignes;
    for (int i = 0; i < c.resultats->topLevelItemCount(); ++i) {
        QStringList colonnes;
        for (int k = 0; k < c.resultats->columnCount(); ++k)
            colonnes << c.resultats->topLevelItem(i)->text(k);
        lignes << colonnes.join(QStringLiteral(" | "));
    }
    return lignes;
}

// The best line, the one in bold.
QString Meilleure(const CombinerResistances& c) {
    for (int i = 0; i < c.resultats->topLevelItemCount(); ++i)
        if (c.resultats->topLevelItem(i)->font(0).bold()) return c.resultats->topLevelItem(i)->text(1);
    return {};
}

// What the user reads of the main window: value, unit, tolerance.
QStringList EtatDe(const FicheEssai& f) {
    return {f.valeur->text(), f.unite->currentText(), f.nbtole->currentText()};
}

}  // namespace

class TestCombinaisons : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TaisLesNotesDuPilote(); }

    void menu();
    void neufKiloDeE12();
    void resultats_data();
    void resultats();
    void pieceDansZelmot();
    void clavier();
    void ditLeMeilleur();
    void collage();
};

// The item comes after every other one, with the first letter left free.
void TestCombinaisons::menu() {
    FicheEssai f;
    QVERIFY(Montree(f));
    f.move(0, 0);  // room on the right on the 800-pixel offscreen screen
    QCOMPARE(f.Popup->actions().last(), f.Combiner);
    f.Popup->popup(QPoint(10, 10));
    QTRY_VERIFY(f.Popup->isVisible());
    QCOMPARE(f.Combiner->text(), QStringLiteral("Co&mbiner des résistances…"));
    f.Popup->close();
    QVERIFY(!f.Combinaisons());  // built on first use
    CombinerResistances* c = Ouvre(f);
    QVERIFY(c);
    QTRY_VERIFY(c->isVisible());
    QVERIFY(!c->isModal());
    QVERIFY(c->x() > f.frameGeometry().right());  // beside the main window
    QCOMPARE(c->windowTitle(), QStringLiteral("Combiner des résistances"));
    // Escape closes it; the command brings the same window back.
    QTest::keyClick(c->cible, Qt::Key_Escape);
    QVERIFY(!c->isVisible());
    QCOMPARE(Ouvre(f), c);
    QTRY_VERIFY(c->isVisible());
    QCOMPARE(f.findChildren<CombinerResistances*>().size(), 1);
}

// The example of the command line, typed: the best line is selected, and
// its part listed with its colours and codes.
void TestCombinaisons::neufKiloDeE12() {
    FicheEssai f;
    CombinerResistances* c = Ouvre(f);
    c->pieces->setCurrentIndex(2);
    QCOMPARE(c->pieces->currentText(), QStringLiteral("E12"));
    QTest::keyClicks(c->cible, QStringLiteral("9k"));
    QCOMPARE(Lignes(*c), (QStringList{"1 | 8,2 kΩ | 8,2 kΩ | -8,89 % | 7,38 kΩ à 9,02 kΩ",
                                      "2 | 18 kΩ ‖ 18 kΩ | 9 kΩ | 0 % | 8,1 kΩ à 9,9 kΩ"}));
    QCOMPARE(Meilleure(*c), QStringLiteral("18 kΩ ‖ 18 kΩ"));
    QCOMPARE(c->resultats->currentItem(), nullptr);  // the program moves no list's current item
    QCOMPARE(c->etat->text(), QStringLiteral("Meilleur résultat : 2 pièces, 18 kΩ ‖ 18 kΩ, 9 kΩ, écart 0 %"));
    QCOMPARE(c->etat->accessibleName(), c->etat->text());
    // One part, twice: listed once, with every written form.
    QCOMPARE(c->piecesDuResultat->count(), 1);
    QCOMPARE(c->piecesDuResultat->item(0)->text(), QStringLiteral("18 kΩ ±10 %"));
    QVERIFY2(c->details->text().contains(QStringLiteral("RKM : 18K")), qPrintable(c->details->text()));
    QVERIFY(c->details->text().contains(QStringLiteral("CMS 3 chiffres : 183")));
    QVERIFY(c->details->text().contains(QStringLiteral("Couleurs 4 bandes : marron gris orange argent")));
    QCOMPARE(c->piecesDuResultat->item(0)->toolTip(), c->details->text());
    // Another line chosen: its parts.
    c->resultats->setCurrentItem(c->resultats->topLevelItem(0));
    QCOMPARE(c->piecesDuResultat->item(0)->text(), QStringLiteral("8,2 kΩ ±10 %"));
}

void TestCombinaisons::resultats_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("pieces");  // a series, or « Stock » and its text
    QTest::addColumn<QString>("plage");   // "min:max", empty for the default
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QString>("cible");
    QTest::addColumn<QString>("meilleure");  // the selected line, or empty
    QTest::addColumn<QString>("etat");       // the status line starts so

    const auto ligne = [](const char* nom, Mode m, const char* pieces, const char* plage, int n,
                          const char* cible, const char* meilleure, const char* etat) {
        QTest::newRow(nom) << static_cast<int>(m) << QString::fromUtf8(pieces) << QString::fromUtf8(plage)
                           << n << QString::fromUtf8(cible) << QString::fromUtf8(meilleure)
                           << QString::fromUtf8(etat);
    };
    // Published examples, as the command line gives them.
    ligne("24,5 kΩ de E6 en 2 pièces", Mode::Valeur, "E6", "", 2, "24,5k",
          "2 | 2,2 kΩ + 22 kΩ | 24,2 kΩ | -1,22 %", "Meilleur résultat : 2 pièces");
    ligne("24,5 kΩ de E6 en 3 pièces", Mode::Valeur, "E6", "", 3, "24,5k",
          "3 | 1 kΩ + (47 kΩ ‖ 47 kΩ) | 24,5 kΩ | 0 %", "Meilleur résultat : 3 pièces");
    ligne("the target as colours", Mode::Valeur, "E12", "", 4, "marron gris orange",
          "1 | 18 kΩ | 18 kΩ | 0 %", "Meilleur résultat : 1 pièce,");
    ligne("regulator from a stock", Mode::Regulateur, "Stock:240R;720R", "", 2, "1,25:5",
          "2 | haut 720 Ω, bas 240 Ω | 5 V | 0 %", "Meilleur résultat");
    ligne("divider in volts, a double leg", Mode::Pont, "E96", "1k:1M", 4, "12V:3,3V",
          "3 | haut 1,74 kΩ, bas 1,02 kΩ ‖ 1,87 kΩ | 3,3 V | 0 %", "Meilleur résultat");
    ligne("divider as a ratio", Mode::Pont, "Stock:1k\n3k", "", 2, "0,25",
          "2 | haut 3 kΩ, bas 1 kΩ | 0,25 | 0 %", "Meilleur résultat");
    // Nothing to show, and why.
    ligne("nothing typed", Mode::Valeur, "E24", "", 4, "", "", "Tapez la valeur cherchée");
    ligne("zero", Mode::Valeur, "E24", "", 4, "0", "", "Valeur cherchée illisible : il faut plus que 0");
    ligne("unreadable target", Mode::Valeur, "E24", "", 4, "4X7", "", "Valeur cherchée illisible : ");
    ligne("ratio of 1 or more", Mode::Pont, "E24", "", 2, "2", "",
          "Le rapport d'un pont est plus petit que 1.");
    ligne("regulator's output below its reference", Mode::Regulateur, "E24", "", 2, "5:1,25", "",
          "La sortie d'un régulateur dépasse sa référence.");
    ligne("three voltages", Mode::Pont, "E24", "", 2, "12:3,3:1", "", "Tensions illisibles : deux tensions");
    ligne("regulator without voltages", Mode::Regulateur, "E24", "", 2, "0,2", "",
          "Tapez la tension de référence");
    ligne("unreadable stock line", Mode::Valeur, "Stock:4K7\nxyz", "", 4, "9k", "", "Stock : ligne 2 : ");
    ligne("empty stock", Mode::Valeur, "Stock:", "", 4, "9k", "", "Stock : stock vide");
    ligne("range without parts", Mode::Valeur, "E3", "11:12", 4, "9k", "", "Pièces : ");
    ligne("unreadable range", Mode::Valeur, "E3", "1:1X", 4, "9k", "", "Plage illisible : ");
}

void TestCombinaisons::resultats() {
    QFETCH(int, mode);
    QFETCH(QString, pieces);
    QFETCH(QString, plage);
    QFETCH(int, nombre);
    QFETCH(QString, cible);
    QFETCH(QString, meilleure);
    QFETCH(QString, etat);
    FicheEssai f;
    CombinerResistances* c = Ouvre(f);
    c->mode->setCurrentIndex(mode);
    c->nombre->setCurrentIndex(nombre - 1);
    if (pieces.startsWith(QStringLiteral("Stock:"))) {
        c->pieces->setCurrentIndex(CombinerResistances::IndexStock);
        c->stock->setPlainText(pieces.mid(6));
    } else {
        c->pieces->setCurrentText(pieces);
    }
    if (!plage.isEmpty()) {
        c->de->setText(plage.section(QLatin1Char(':'), 0, 0));
        c->jusqua->setText(plage.section(QLatin1Char(':'), 1));
    }
    // The parts are read once the keys pause in the range or the stock.
    QTest::qWait(CombinerResistances::DelaiPieces + 100);
    QTest::keyClicks(c->cible, cible);
    const QStringList lignes = Lignes(*c);
    if (meilleure.isEmpty()) {
        QCOMPARE(lignes, QStringList());
        QVERIFY(!c->afficher->isEnabled());
    } else {
        QVERIFY2(!lignes.isEmpty() && lignes.last().startsWith(meilleure), qPrintable(lignes.join('\n')));
        QCOMPARE(Meilleure(*c), lignes.last().section(QStringLiteral(" | "), 1, 1));
        QCOMPARE(c->resultats->currentItem(), nullptr);
        QVERIFY(c->afficher->isEnabled());
    }
    QVERIFY2(c->etat->text().startsWith(etat), qPrintable(c->etat->text()));
}

// A part chosen goes into the main window as « Afficher dans Zelmot » of the
// reader puts the same value and tolerance: the witness is the reader.
void TestCombinaisons::pieceDansZelmot() {
    FicheEssai temoin;
    Enfant<QAction>(temoin, "LireMarquage")->trigger();
    auto* lecteur = temoin.findChild<zelmot::ui::LecteurMarquage*>(QStringLiteral("LecteurMarquage"));
    QTest::keyClicks(Enfant<QLineEdit>(*lecteur, "marquage"), QStringLiteral("marron gris orange argent"));
    Enfant<QPushButton>(*lecteur, "afficher")->click();
    FicheEssai f;
    FermeBoites boites(&f);
    CombinerResistances* c = Ouvre(f);
    c->pieces->setCurrentIndex(2);
    QTest::keyClicks(c->cible, QStringLiteral("9k"));
    // Enter in the field: the default button, the selected line's part.
    QTest::keyClick(c->cible, Qt::Key_Return);
    QCOMPARE(boites.boites.size(), 0);
    QCOMPARE(EtatDe(f), EtatDe(temoin));
    QCOMPARE(EtatDe(f), (QStringList{"18", "KΩ", "10 %"}));
    QVERIFY(c->isVisible());

    // A part the panel cannot show: the reader's box, with this window's title.
    c->pieces->setCurrentIndex(CombinerResistances::IndexStock);
    c->stock->setPlainText(QStringLiteral("0,01"));
    QTest::qWait(CombinerResistances::DelaiPieces + 100);
    QCOMPARE(c->piecesDuResultat->count(), 1);
    c->afficher->click();
    QCOMPARE(boites.boites.size(), 1);
    QCOMPARE(boites.boites[0].titre, QStringLiteral("Combiner des résistances"));
    QCOMPARE(EtatDe(f).first(), QStringLiteral("18"));
}

// Every control is reached with Tab, in the order of the window, and by
// its label's access key; Enter on a part shows it.
void TestCombinaisons::clavier() {
    FicheEssai f;
    QVERIFY(Montree(f));
    CombinerResistances* c = Ouvre(f);
    QTRY_VERIFY(c->isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), c->cible);
    c->pieces->setCurrentIndex(CombinerResistances::IndexStock);  // the stock takes the focus too
    c->stock->setPlainText(QStringLiteral("18k x2"));
    QTest::qWait(CombinerResistances::DelaiPieces + 100);
    QTest::keyClicks(c->cible, QStringLiteral("9k"));  // a result: its parts and their forms
    const QList<QWidget*> ordre{
        c->cible,   c->mode,     c->pieces, c->stock, c->nombre, c->resultats, c->piecesDuResultat,
        c->details, c->afficher, c->fermer, c->cible};
    for (qsizetype i = 1; i < ordre.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ordre[i]);
    }
    c->pieces->setCurrentIndex(3);
    const std::pair<char, QWidget*> touches[] = {
        {'v', c->cible},  {'c', c->mode},   {'p', c->pieces},    {'d', c->de},
        {'j', c->jusqua}, {'n', c->nombre}, {'t', c->resultats}, {'r', c->piecesDuResultat},
    };
    for (const auto& [touche, controle] : touches) {
        QTest::keyClick(QApplication::focusWidget(), touche, Qt::AltModifier);
        QVERIFY2(QApplication::focusWidget() == controle, qPrintable(controle->objectName()));
    }
    // An Alt key of no control types nothing.
    QTest::keyClick(c->cible, Qt::Key_Q, Qt::AltModifier);
    QTest::keyClick(c->cible, Qt::Key_Z, Qt::AltModifier);
    QCOMPARE(c->cible->text(), QStringLiteral("9k"));

    c->cible->clear();
    QTest::keyClicks(c->cible, QStringLiteral("24,5k"));
    QTest::keyClick(QApplication::focusWidget(), 'r', Qt::AltModifier);
    QVERIFY(c->piecesDuResultat->count() >= 2);
    QTest::keyClick(c->piecesDuResultat, Qt::Key_Down);
    const QString choisie = c->piecesDuResultat->currentItem()->text();
    QTest::keyClick(c->piecesDuResultat, Qt::Key_Return);
    QCOMPARE(EtatDe(f).first() + QLatin1Char(' ') + EtatDe(f)[1],
             choisie.section(QLatin1Char(' '), 0, 1).replace(QStringLiteral("kΩ"), QStringLiteral("KΩ")));
}

// Once typing pauses, the best result is said once, with the units and
// the parallel sign as words.
void TestCombinaisons::ditLeMeilleur() {
    FicheEssai f;
    QVERIFY(Montree(f));
    CombinerResistances* c = Ouvre(f);
    QTRY_VERIFY(c->isVisible());
    c->pieces->setCurrentIndex(2);
    EcouteNotifications ecoute(c->etat);
    QTest::keyClicks(c->cible, QStringLiteral("9k"));
    QCOMPARE(ecoute.dites, QStringList());  // nothing while the keys come
    QTRY_COMPARE(ecoute.dites, QStringList{"Meilleur résultat : 2 pièces, 18 KiloOhm parallèle 18 KiloOhm, "
                                           "9 KiloOhm, écart 0 %"});
    QTest::qWait(zelmot::ui::Annonces::Pause + 200);  // time for a second one
    QCOMPARE(ecoute.dites.size(), 1);
}

// The fields paste through the bounded read (CollageBorne.h): the keys,
// and the editing menu, which asks the clipboard nothing else.
void TestCombinaisons::collage() {
    FicheEssai f;
    QVERIFY(Montree(f));
    CombinerResistances* c = Ouvre(f);
    QTRY_VERIFY(c->isActiveWindow());
    QGuiApplication::clipboard()->setText(QStringLiteral("24,5k"));
    QTest::keyClick(c->cible, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(c->cible->text(), QStringLiteral("24,5k"));
    c->pieces->setCurrentIndex(CombinerResistances::IndexStock);
    QGuiApplication::clipboard()->setText(QStringLiteral("4K7 x2\n10k"));
    c->stock->setFocus();
    QTest::keyClick(c->stock, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(c->stock->toPlainText(), QStringLiteral("4K7 x2\n10k"));  // every line

    c->cible->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("10k"));
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(2, 2), c->cible->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(c->cible, &menu);
    QMenu* edition = MenuVisible();
    QVERIFY(edition);
    QCOMPARE(edition->objectName(), QStringLiteral("qt_edit_menu"));
    QAction* coller = edition->findChild<QAction*>(QStringLiteral("edit-paste"));
    QVERIFY(coller && coller->isEnabled());
    coller->trigger();
    QCOMPARE(c->cible->text(), QStringLiteral("10k"));
    FermeMenus();
}

QTEST_MAIN(TestCombinaisons)
#include "TestCombinaisons.moc"
