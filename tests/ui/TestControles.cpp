// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The change-event guarantees of the value field and of the selectors, and
// their typing rules.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "Boites.h"
#include "ChampValeur.h"
#include "ListeDeroulante.h"

using zelmot::ui::ChampValeur;
using zelmot::ui::ListeDeroulante;

namespace {

const QStringList Mult{"argent", "or", "noir", "marron", "rouge", "orange", "jaune", "vert", "bleu"};

// Records each change with the text the field held at that moment.
struct Journal {
    QStringList textes;
    QList<bool> parUtilisateur;
    explicit Journal(ChampValeur& champ) {
        QObject::connect(&champ, &QLineEdit::textChanged, [this, &champ](const QString& t) {
            QCOMPARE(champ.text(), t);  // delivered after the change, before the call returns
            textes << t;
            parUtilisateur << !champ.EcritureEnCours();
        });
    }
};

// A selector placed in `fenetre` as the window places them, with these items.
ListeDeroulante* ListeDans(QWidget& fenetre, const QStringList& items, int lignesVisibles) {
    fenetre.resize(200, 60);
    auto* liste = new ListeDeroulante(&fenetre);
    liste->setGeometry(10, 10, 65, 19);
    liste->ChargeItems(items, lignesVisibles);
    return liste;
}

}  // namespace

class TestControles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TaisLesNotesDuPilote(); }
    void champ_saisieEtEcritures();
    void champ_limiteDeSaisie();
    void champ_collerEstLimite();
    void champ_menuContextuelColleAvecLimite();
    void champ_ecritureSansFocus();
    void champ_selectionAuFocus();

    void liste_programmeSansEvenement();
    void liste_flechesEtDebut();
    void liste_frappeRapide();
    void liste_listeOuverte();
    void liste_molette();
    void liste_lignesDeTreizePixels_data();
    void liste_lignesDeTreizePixels();
    void liste_policeDeLaListeOuverte();
};

void TestControles::champ_saisieEtEcritures() {
    QWidget fenetre;
    ChampValeur champ(&fenetre);
    champ.setText(QStringLiteral("1"));
    Journal journal(champ);

    // Each typed or deleted character is one change, raised by the user.
    champ.selectAll();
    QTest::keyClicks(&champ, QStringLiteral("47"));
    QTest::keyClick(&champ, Qt::Key_Backspace);
    QCOMPARE(journal.textes, (QStringList{"4", "47", "4"}));
    QCOMPARE(journal.parUtilisateur, (QList<bool>{true, true, true}));

    // A different text from the program is one change, not the user's;
    // the same text again is none and leaves the cursor alone.
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));
    champ.setFocus();
    champ.Ecrit(QStringLiteral("0,1"));
    QCOMPARE(journal.textes.size(), 4);
    QCOMPARE(journal.parUtilisateur.last(), false);
    QVERIFY(!champ.EcritureEnCours());
    QCOMPARE(champ.selectedText(), QStringLiteral("0,1"));  // the next key replaces it
    champ.setCursorPosition(1);
    champ.Ecrit(QStringLiteral("0,1"));
    QCOMPARE(journal.textes.size(), 4);
    QCOMPARE(champ.cursorPosition(), 1);

    // A write made while a user change is being delivered nests inside it.
    QStringList ordre;
    QObject::connect(&champ, &QLineEdit::textChanged, [&](const QString& t) {
        ordre << t;
        if (!champ.EcritureEnCours() && t.isEmpty()) champ.Ecrit(QStringLiteral("1"));
    });
    champ.selectAll();
    QTest::keyClick(&champ, Qt::Key_Delete);
    QCOMPARE(ordre, (QStringList{"", "1"}));
    QCOMPARE(champ.text(), QStringLiteral("1"));
}

void TestControles::champ_limiteDeSaisie() {
    ChampValeur champ;
    champ.setText(QString());
    QTest::keyClicks(&champ, QStringLiteral("1234567"));
    QCOMPARE(champ.text(), QStringLiteral("12345"));

    // Replacing a selection stays within the limit.
    champ.setSelection(1, 2);
    QTest::keyClicks(&champ, QStringLiteral("xyz"));
    QCOMPARE(champ.text(), QStringLiteral("1xy45"));

    // The program's text is shown whole; the user may shorten it but not lengthen it.
    champ.Ecrit(QStringLiteral("0,000123"));
    QCOMPARE(champ.text(), QStringLiteral("0,000123"));
    champ.end(false);
    QTest::keyClick(&champ, Qt::Key_9);
    QCOMPARE(champ.text(), QStringLiteral("0,000123"));
    QTest::keyClick(&champ, Qt::Key_Backspace);
    QCOMPARE(champ.text(), QStringLiteral("0,00012"));
    champ.selectAll();
    QTest::keyClicks(&champ, QStringLiteral("47"));
    QCOMPARE(champ.text(), QStringLiteral("47"));
}

void TestControles::champ_collerEstLimite() {
    ChampValeur champ;
    champ.setText(QStringLiteral("12"));
    champ.end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("987654321"));
    QTest::keyClick(&champ, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(champ.text(), QStringLiteral("12987"));

    // Only the first line of a pasted text is taken.
    champ.selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("4,7\n12"));
    QTest::keyClick(&champ, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(champ.text(), QStringLiteral("4,7"));
}

void TestControles::champ_menuContextuelColleAvecLimite() {
    QWidget fenetre;
    fenetre.resize(100, 40);
    auto* champ = new ChampValeur(&fenetre);
    champ->setGeometry(5, 5, 39, 19);
    champ->setText(QString());
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QGuiApplication::clipboard()->setText(QStringLiteral("1234567"));

    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5), champ->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(champ, &clic);
    QVERIFY(clic.isAccepted());  // the window behind does not get it
    QMenu* menu = MenuVisible();
    QVERIFY(menu);
    auto* coller = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    QVERIFY(coller);
    coller->trigger();
    menu->close();
    QCOMPARE(champ->text(), QStringLiteral("12345"));
}

void TestControles::champ_ecritureSansFocus() {
    QWidget fenetre;
    auto* autre = new QLineEdit(&fenetre);
    auto* champ = new ChampValeur(&fenetre);
    champ->move(0, 30);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));
    autre->setFocus();

    // Nothing is selected where the user is not (a screen reader would read
    // it out); the text is selected once the focus comes, whatever brings it.
    champ->Ecrit(QStringLiteral("2"));
    QVERIFY(!champ->hasSelectedText());
    champ->setFocus(Qt::ActiveWindowFocusReason);
    QCOMPARE(champ->selectedText(), QStringLiteral("2"));
    QTest::keyClick(champ, Qt::Key_5);
    QCOMPARE(champ->text(), QStringLiteral("5"));
}

void TestControles::champ_selectionAuFocus() {
    QWidget fenetre;
    auto* autre = new QLineEdit(&fenetre);
    auto* champ = new ChampValeur(&fenetre);
    champ->move(0, 30);
    champ->setText(QStringLiteral("4,7"));
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));

    autre->setFocus();
    QTest::keyClick(autre, Qt::Key_Tab);
    QVERIFY(champ->hasFocus());
    QCOMPARE(champ->selectedText(), QStringLiteral("4,7"));

    autre->setFocus();
    QTest::mouseClick(champ, Qt::LeftButton, {}, QPoint(3, 5));
    QVERIFY(champ->hasFocus());
    QVERIFY(!champ->hasSelectedText());
}

void TestControles::liste_programmeSansEvenement() {
    ListeDeroulante liste;
    liste.ChargeItems(Mult, 9);
    QSignalSpy spy(&liste, &ListeDeroulante::choixUtilisateur);
    liste.PlaceIndex(4);
    liste.PlaceIndex(4);
    liste.PlaceIndex(0);
    QCOMPARE(liste.currentIndex(), 0);
    QCOMPARE(spy.count(), 0);
}

void TestControles::liste_flechesEtDebut() {
    ListeDeroulante liste;
    liste.ChargeItems(Mult, 9);
    QSignalSpy spy(&liste, &ListeDeroulante::choixUtilisateur);

    QTest::keyClick(&liste, Qt::Key_Up);  // already the first item
    QCOMPARE(spy.count(), 0);
    QTest::keyClick(&liste, Qt::Key_Down);
    QCOMPARE(spy.count(), 1);  // raised synchronously, after the item became current
    QCOMPARE(spy.last().at(0).toInt(), 1);
    QTest::keyClick(&liste, Qt::Key_Right);
    QTest::keyClick(&liste, Qt::Key_Left);
    QTest::keyClick(&liste, Qt::Key_End);
    QTest::keyClick(&liste, Qt::Key_Down);  // already the last item
    QTest::keyClick(&liste, Qt::Key_Home);
    QList<int> indexes;
    for (const auto& appel : spy)
        indexes << appel.at(0).toInt();
    QCOMPARE(indexes, (QList<int>{1, 2, 1, 8, 0}));
}

void TestControles::liste_frappeRapide() {
    ListeDeroulante liste;
    liste.ChargeItems(Mult, 9);
    QSignalSpy spy(&liste, &ListeDeroulante::choixUtilisateur);

    // Within 500 ms the keys add up: "o" finds "or", "or" stays, "ora" finds "orange".
    QTest::keyClick(&liste, Qt::Key_O);
    QCOMPARE(liste.currentIndex(), 1);
    QTest::keyClick(&liste, Qt::Key_R);
    QCOMPARE(liste.currentIndex(), 1);
    QTest::keyClick(&liste, Qt::Key_A);
    QCOMPARE(liste.currentIndex(), 5);
    QCOMPARE(spy.count(), 2);

    // After Qt's keyboard-input interval a key starts a new search; case does
    // not matter. The first match counts, not the next after the current item.
    QTest::qWait(QApplication::keyboardInputInterval());
    QTest::keyClick(&liste, Qt::Key_N, Qt::ShiftModifier);
    QCOMPARE(liste.currentIndex(), 2);  // "noir"
    QTest::qWait(QApplication::keyboardInputInterval());
    QTest::keyClick(&liste, Qt::Key_Z);  // no item: nothing changes
    QCOMPARE(liste.currentIndex(), 2);
    QCOMPARE(spy.count(), 3);

    // A fresh "o" on "or" stays there: the first match, not the one after.
    liste.PlaceIndex(1);
    QTest::qWait(QApplication::keyboardInputInterval());
    QTest::keyClick(&liste, Qt::Key_O);
    QCOMPARE(liste.currentIndex(), 1);
    QCOMPARE(spy.count(), 3);
}

void TestControles::liste_listeOuverte() {
    QWidget fenetre;
    ListeDeroulante* liste = ListeDans(fenetre, Mult, 9);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));
    QSignalSpy spy(liste, &ListeDeroulante::choixUtilisateur);

    const auto clique = [liste](int ligne) {
        liste->showPopup();
        QAbstractItemView* vue = liste->view();
        QTRY_VERIFY(vue->isVisible());
        const QRect r = vue->visualRect(liste->model()->index(ligne, 0));
        QTest::mouseMove(vue->viewport(), r.center());
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, r.center());
        QTRY_VERIFY(!vue->isVisible());
    };
    clique(4);
    QCOMPARE(liste->currentIndex(), 4);
    QCOMPARE(spy.count(), 1);
    clique(4);  // the current item again: no change
    QCOMPARE(spy.count(), 1);

    // Type-ahead in the opened list moves its highlight; Return takes it.
    liste->showPopup();
    QTRY_VERIFY(liste->view()->isVisible());
    QTest::keyClick(liste->view(), Qt::Key_J);
    QCOMPARE(liste->view()->currentIndex().row(), 6);
    QTest::keyClick(liste->view(), Qt::Key_Return);
    QTRY_VERIFY(!liste->view()->isVisible());
    QCOMPARE(liste->currentIndex(), 6);
    QCOMPARE(spy.count(), 2);
}

void TestControles::liste_molette() {
    ListeDeroulante liste;
    liste.ChargeItems(Mult, 9);
    liste.resize(65, 19);
    QSignalSpy spy(&liste, &ListeDeroulante::choixUtilisateur);
    const QPointF p(10, 10);
    QWheelEvent bas(p, liste.mapToGlobal(p), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(&liste, &bas);
    QCOMPARE(liste.currentIndex(), 1);
    QCOMPARE(spy.count(), 1);
}

// The opened list is built when first opened: it takes the font the
// selector was given before, and follows the selector's later changes.
void TestControles::liste_policeDeLaListeOuverte() {
    QWidget fenetre;
    ListeDeroulante* liste = ListeDans(fenetre, Mult, 9);
    QFont police = liste->font();
    police.setPixelSize(15);
    liste->setFont(police);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

    liste->showPopup();
    QAbstractItemView* vue = liste->view();
    QTRY_VERIFY(vue->isVisible());
    QCOMPARE(vue->font().pixelSize(), 15);
    QCOMPARE(vue->visualRect(liste->model()->index(0, 0)).height(), ListeDeroulante::HauteurLigne);
    liste->hidePopup();

    police.setPixelSize(12);
    liste->setFont(police);
    QCOMPARE(vue->font().pixelSize(), 12);
}

void TestControles::liste_lignesDeTreizePixels_data() {
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("lignes");
    QTest::newRow("unite") << 3 << 8;
    QTest::newRow("temp") << 7 << 7;
    QTest::newRow("nbtemp") << 7 << 8;
    QTest::newRow("tole") << 8 << 8;
    QTest::newRow("mult") << 9 << 9;
    QTest::newRow("sign") << 10 << 10;
}

void TestControles::liste_lignesDeTreizePixels() {
    QFETCH(int, items);
    QFETCH(int, lignes);
    QStringList textes;
    for (int i = 0; i < items; ++i)
        textes << QStringLiteral("item %1").arg(i);
    QWidget fenetre;
    ListeDeroulante* liste = ListeDans(fenetre, textes, lignes);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

    liste->showPopup();
    QAbstractItemView* vue = liste->view();
    QTRY_VERIFY(vue->isVisible());
    for (int i = 0; i < items; ++i) {
        const QRect r = vue->visualRect(liste->model()->index(i, 0));
        QCOMPARE(r.height(), ListeDeroulante::HauteurLigne);
        QVERIFY2(vue->viewport()->rect().contains(r), qPrintable(QStringLiteral("row %1 hidden").arg(i)));
    }
    QCOMPARE(vue->verticalScrollBar()->maximum(), 0);
    // The list drops below the selector.
    QVERIFY(vue->window()->geometry().top() >= liste->mapToGlobal(QPoint(0, liste->height() - 1)).y());
    liste->hidePopup();
}

QTEST_MAIN(TestControles)
#include "TestControles.moc"
