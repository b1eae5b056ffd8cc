// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the windows first appear: the outer frame centred on the desktop,
// or on one monitor when the desktop's centre would cut it in two.
//
// PositionCentree by a table of desktops; then the two windows on two
// offscreen monitors side by side (deux_ecrans.json), which Qt frames with
// a 2 px border.
#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTest>

#include "APropos.h"
#include "Boites.h"
#include "FichePrincipale.h"
#include "Placement.h"

using zelmot::ui::PositionCentree;

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TaisLesNotesDuPilote(); }

    void position_data();
    void position();
    void deuxEcrans_data();
    void deuxEcrans();
};

using zelmot::ui::TForm1;
using zelmot::ui::TForm2;

namespace {

const QSize Fiche(253, 299);  // the main window in a 1-px frame under a 20-px caption
const QRect Ecran(0, 0, 1024, 768);
const QRect ADroite(1024, 0, 1024, 768);

}  // namespace

void TestPlacement::position_data() {
    QTest::addColumn<QList<QRect>>("moniteurs");
    QTest::addColumn<qsizetype>("primaire");
    QTest::addColumn<QSize>("exterieur");
    QTest::addColumn<QPoint>("pointeur");
    QTest::addColumn<QPoint>("attendu");

    QTest::newRow("one monitor: the frame, not the client, is centred")
        << QList<QRect>{Ecran} << qsizetype(0) << Fiche << QPoint(900, 700) << QPoint(385, 234);
    QTest::newRow("odd free room is rounded down") << QList<QRect>{QRect(0, 0, 1025, 769)} << qsizetype(0)
                                                   << QSize(252, 298) << QPoint() << QPoint(386, 235);
    QTest::newRow("one monitor away from the origin")
        << QList<QRect>{QRect(-800, 200, 1024, 768)} << qsizetype(0) << Fiche << QPoint()
        << QPoint(-415, 434);
    QTest::newRow("a monitor smaller than the window: its corner, never beyond")
        << QList<QRect>{QRect(10, 20, 200, 100)} << qsizetype(0) << Fiche << QPoint(50, 50) << QPoint(10, 20);
    QTest::newRow("side by side, pointer on the right one")
        << QList<QRect>{Ecran, ADroite} << qsizetype(0) << Fiche << QPoint(1500, 10)
        << QPoint(1024 + 385, 234);
    QTest::newRow("side by side, pointer on the left one")
        << QList<QRect>{Ecran, ADroite} << qsizetype(1) << Fiche << QPoint(0, 767) << QPoint(385, 234);
    QTest::newRow("side by side, pointer on neither: the primary one")
        << QList<QRect>{Ecran, ADroite} << qsizetype(1) << Fiche << QPoint(-5, -5) << QPoint(1024 + 385, 234);
    QTest::newRow("stacked, pointer on the lower one")
        << QList<QRect>{Ecran, QRect(0, 768, 1024, 768)} << qsizetype(0) << Fiche << QPoint(10, 800)
        << QPoint(385, 768 + 234);
    QTest::newRow("the desktop's centre lies whole on the wider monitor: kept")
        << QList<QRect>{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)} << qsizetype(1) << Fiche
        << QPoint(2500, 10) << QPoint(1473, 390);
    QTest::newRow("no monitor") << QList<QRect>{} << qsizetype(0) << Fiche << QPoint() << QPoint(0, 0);
}

void TestPlacement::position() {
    QFETCH(QList<QRect>, moniteurs);
    QFETCH(qsizetype, primaire);
    QFETCH(QSize, exterieur);
    QFETCH(QPoint, pointeur);
    QFETCH(QPoint, attendu);
    QCOMPARE(PositionCentree(moniteurs, primaire, exterieur, pointeur), attendu);
}

void TestPlacement::deuxEcrans_data() {
    QTest::addColumn<bool>("apropos");
    QTest::addColumn<QPoint>("pointeur");
    QTest::newRow("main window, pointer on the left monitor") << false << QPoint(100, 100);
    QTest::newRow("main window, pointer on the right monitor") << false << QPoint(2000, 700);
    QTest::newRow("About dialog, pointer on the right monitor") << true << QPoint(1100, 5);
    QTest::newRow("About dialog, pointer on neither") << true << QPoint(-50, 5000);
}

void TestPlacement::deuxEcrans() {
    QFETCH(bool, apropos);
    QFETCH(QPoint, pointeur);
    const QList<QScreen*> ecrans = QGuiApplication::screens();
    QCOMPARE(ecrans.size(), 2);
    QCursor::setPos(pointeur);
    const QScreen* sous = QGuiApplication::screenAt(pointeur);
    const QRect moniteur = (sous ? sous : QGuiApplication::primaryScreen())->geometry();

    TForm1 fiche;
    TForm2 dialogue;
    QWidget* fenetre = apropos ? static_cast<QWidget*>(&dialogue) : &fiche;
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    const QRect cadre = fenetre->frameGeometry();
    QVERIFY(cadre != fenetre->geometry());  // the frame is there to be centred
    QCOMPARE(cadre.topLeft(), QPoint(moniteur.left() + (moniteur.width() - cadre.width()) / 2,
                                     moniteur.top() + (moniteur.height() - cadre.height()) / 2));
}

QTEST_MAIN(TestPlacement)
#include "TestPlacement.moc"
