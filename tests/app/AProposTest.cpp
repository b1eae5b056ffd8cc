// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The About dialog: its layout, the mail link, the ways to close it, where
// it reopens, and how the main window gives way to it.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

#include "APropos.h"
#include "BoutonPlat.h"
#include "FichePrincipale.h"
#include "Identite.h"
#include "art/Illustrations.h"

using zelmot::ui::TForm1;
using zelmot::ui::TForm2;

namespace {

// Receives the links handed to the desktop.

// Every way the user closes the About box.
struct Fermeture {
    const char* nom;
    void (*geste)(TForm2*);
};
const Fermeture Fermetures[] = {
    {"click OK", [](TForm2* f) { QTest::mouseClick(f->Button1, Qt::LeftButton); }},
    {"Alt+O", [](TForm2* f) { QTest::keyClick(f, Qt::Key_O, Qt::AltModifier); }},
    {"Enter", [](TForm2* f) { QTest::keyClick(f->Button1, Qt::Key_Enter); }},
    {"Return", [](TForm2* f) { QTest::keyClick(f->Button1, Qt::Key_Return); }},
    {"Space", [](TForm2* f) { QTest::keyClick(f->Button1, Qt::Key_Space); }},
    {"Escape", [](TForm2* f) { QTest::keyClick(f->Button1, Qt::Key_Escape); }},
    {"close box", [](TForm2* f) { f->close(); }},
};

class Bureau : public QObject {
    Q_OBJECT
public:
    QList<QUrl> liens;
public slots:
    void ouvre(const QUrl& lien) { liens.append(lien); }
};

// Runs `action` once `fenetre` is the modal window of a running exec();
// closes it anyway after a while so that a failing test cannot hang.
void PendantModal(QDialog* fenetre, std::function<void()> action) {
    auto* minuteur = new QTimer(fenetre);
    auto debut = std::make_shared<QElapsedTimer>();
    debut->start();
    QObject::connect(minuteur, &QTimer::timeout, fenetre, [=] {
        if (QApplication::activeModalWidget() == fenetre && fenetre->isVisible()) {
            minuteur->deleteLater();
            action();
        } else if (debut->elapsed() > 10000) {
            minuteur->deleteLater();
            fenetre->reject();
        }
    });
    minuteur->start(10);
}

QColor Couleur(const QLabel* l) {
    return l->palette().color(QPalette::WindowText);
}

}  // namespace

class AProposTest : public QObject {
    Q_OBJECT

private slots:
    void disposition() {
        TForm2 f;
        QCOMPARE(f.objectName(), QStringLiteral("Form2"));
        QCOMPARE(f.windowTitle(), QStringLiteral("A Propos de Zelmot"));
        QCOMPARE(f.size(), QSize(233, 141));
        QCOMPARE(f.minimumSize(), f.maximumSize());  // not resizable
        const Qt::WindowFlags drapeaux = f.windowFlags();
        QVERIFY(drapeaux & Qt::WindowCloseButtonHint);
        QVERIFY(!(drapeaux & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!f.isVisible());

        QCOMPARE(f.Label1->text(), QStringLiteral("Auteur : ") + QString::fromUtf8(ZELMOT_AUTEUR));
        QCOMPARE(f.Label2->text(), QStringLiteral("Version : 2.0"));
        QCOMPARE(f.Label3->text(), QString::fromUtf8(ZELMOT_ADRESSE));
        QCOMPARE(f.Label4->text(), QStringLiteral("Calcul de résistance"));
        QCOMPARE(f.Button1->text(), QStringLiteral("&OK"));
        QCOMPARE(f.Label3->toolTip(), QStringLiteral("M'écrire"));
        QCOMPARE(f.Label3->cursor().shape(), Qt::PointingHandCursor);

        // Top-left corners, and the drawing order from the bottom up.
        const QList<QWidget*> ordre{f.Image2, f.Label1, f.Label2, f.Label3, f.Image1, f.Label4, f.Button1};
        const QList<QPoint> coins{{0, 0}, {42, 75}, {42, 48}, {42, 89}, {4, 4}, {40, 6}, {88, 113}};
        QList<QWidget*> enfants;
        for (QObject* o : f.children())
            if (auto* w = qobject_cast<QWidget*>(o)) enfants.append(w);
        QCOMPARE(enfants, ordre);
        for (int i = 0; i < ordre.size(); ++i)
            QCOMPARE(ordre[i]->pos(), coins[i]);
        QCOMPARE(f.Image2->size(), QSize(240, 145));
        QCOMPARE(f.Image1->size(), QSize(33, 33));
        QCOMPARE(f.Button1->size(), QSize(57, 22));

        // Colours and fonts.
        for (QLabel* l : {f.Label1, f.Label2, f.Label3})
            QCOMPARE(Couleur(l), QColor(Qt::black));
        QCOMPARE(Couleur(f.Label4), QColor(Qt::red));
        QCOMPARE(f.Label1->font().pixelSize(), 11);
        QCOMPARE(f.Label4->font().pixelSize(), 19);
        QVERIFY(f.Label4->font().bold());
        QCOMPARE(f.Button1->font().pixelSize(), 9);
        for (QLabel* l : {f.Label1, f.Label2, f.Label3, f.Label4}) {
            QVERIFY(!l->autoFillBackground());   // the background shows around the letters
            QCOMPARE(l->size(), l->sizeHint());  // as large as its text
        }

        // OK takes the focus first and is the default button; the mail link
        // comes next by Tab alone (a click does not move the focus there).
        for (QWidget* w : enfants)
            QCOMPARE(w->focusPolicy() != Qt::NoFocus, w == f.Button1 || w == f.Label3);
        QCOMPARE(f.Label3->focusPolicy(), Qt::TabFocus);
        QVERIFY(f.Button1->isDefault());
    }

    // The background covers the whole client area, stretched; the icon lets
    // it show through its transparent parts.
    void images() {
        TForm2 f;
        const QImage fond = zelmot::art::ImageBrute(QStringLiteral("FondAPropos"));
        QVERIFY(!fond.isNull());
        const QImage vu = f.grab().toImage();
        QCOMPARE(vu.size() / vu.devicePixelRatio(), QSize(233, 141));
        const QImage etire = fond.scaled(240, 145, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        auto proche = [](QRgb a, QRgb b) {
            return qAbs(qRed(a) - qRed(b)) <= 12 && qAbs(qGreen(a) - qGreen(b)) <= 12 &&
                   qAbs(qBlue(a) - qBlue(b)) <= 12;
        };
        for (const QPoint p : {QPoint(0, 140), QPoint(232, 0), QPoint(232, 140), QPoint(200, 60)})
            QVERIFY2(proche(vu.pixel(p), etire.pixel(p)),
                     qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));

        const QImage icone = zelmot::art::ImageBrute(QStringLiteral("MAINICON"));
        QCOMPARE(f.Image1->pixmap().size(), QSize(32, 32));
        // Top-left pixel of the icon is transparent: the background is seen there.
        QCOMPARE(qAlpha(icone.pixel(0, 0)), 0);
        QVERIFY(proche(vu.pixel(4, 4), etire.pixel(4, 4)));
    }

    // Under the pointer the address turns blue and underlined; off it, black
    // and plain again.
    void survol() {
        TForm2 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTest::mouseMove(&f, QPoint(200, 130));
        QTest::mouseMove(f.Label3, f.Label3->rect().center());
        QTRY_COMPARE(Couleur(f.Label3), QColor(0, 0, 255));
        QVERIFY(f.Label3->font().underline());
        QCOMPARE(Couleur(f.Label1), QColor(Qt::black));

        QTest::mouseMove(&f, QPoint(200, 130));
        QTRY_COMPARE(Couleur(f.Label3), QColor(Qt::black));
        const QFont plat = f.Label3->font();
        QVERIFY(!plat.underline() && !plat.bold() && !plat.italic() && !plat.strikeOut());
        f.hide();
    }

    // A click on the address hands "mailto:" + the address to the desktop;
    // the dialog stays open. A press that ends off the label is no click.
    void lienCourriel() {
        Bureau bureau;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &bureau, "ouvre");
        TForm2 f;
        bool resteOuvert = false;
        QList<QUrl> avantAnnulation;
        PendantModal(&f, [&] {
            QTest::mouseClick(f.Label3, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::qWait(50);
            resteOuvert = f.isVisible() && QApplication::activeModalWidget() == &f;
            avantAnnulation = bureau.liens;
            QTest::mousePress(f.Label3, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseRelease(f.Label3, Qt::LeftButton, {}, QPoint(5, 40));
            QTest::mouseClick(f.Label3, Qt::RightButton, {}, QPoint(5, 5));
            f.reject();
        });
        f.exec();
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QVERIFY(resteOuvert);
        QCOMPARE(avantAnnulation,
                 QList<QUrl>{QUrl(QStringLiteral("mailto:") + QString::fromUtf8(ZELMOT_ADRESSE))});
        QCOMPARE(bureau.liens, avantAnnulation);
        QCOMPARE(bureau.liens.value(0).path(), f.Label3->text());
    }

    // From the keyboard: Tab reaches the address, which then wears its hover
    // look; Enter, Return and Space open it and the dialog stays open; Tab
    // back to OK gives the plain look back. To assistive technology it is a
    // link whose press action opens it, in a dialog named by its caption.
    void lienAuClavier() {
        Bureau bureau;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &bureau, "ouvre");
        TForm2 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(QApplication::focusWidget(), f.Button1);
        QTest::keyClick(f.Button1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.Label3);
        QCOMPARE(Couleur(f.Label3), QColor(0, 0, 255));
        QVERIFY(f.Label3->font().underline());
        for (const Qt::Key touche : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
            QTest::keyClick(f.Label3, touche);
        QVERIFY(f.isVisible());

        QAccessibleInterface* lien = QAccessible::queryAccessibleInterface(f.Label3);
        QCOMPARE(lien->role(), QAccessible::Link);
        QCOMPARE(lien->text(QAccessible::Name), QString::fromUtf8(ZELMOT_ADRESSE));
        QVERIFY(lien->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        lien->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QAccessibleInterface* dialogue = QAccessible::queryAccessibleInterface(&f);
        QCOMPARE(dialogue->role(), QAccessible::Dialog);
        QCOMPARE(dialogue->text(QAccessible::Name), QStringLiteral("A Propos de Zelmot"));

        QTest::keyClick(f.Label3, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.Button1);
        QCOMPARE(Couleur(f.Label3), QColor(Qt::black));
        QVERIFY(!f.Label3->font().underline());
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        const QUrl adresse(QStringLiteral("mailto:") + QString::fromUtf8(ZELMOT_ADRESSE));
        QCOMPARE(bureau.liens, QList<QUrl>(4, adresse));
        f.hide();
    }

    // Every way out ends the modal run with "cancel" and only hides the
    // dialog, which can be shown again.
    void fermeture_data() {
        QTest::addColumn<int>("rang");  // the row of Fermetures
        for (int i = 0; i < int(std::size(Fermetures)); ++i)
            QTest::newRow(Fermetures[i].nom) << i;
    }

    void fermeture() {
        QFETCH(int, rang);
        QPointer<TForm2> f = new TForm2;
        for (int fois = 0; fois < 2; ++fois) {
            PendantModal(f, [&] {
                QVERIFY(f->Button1->hasFocus());
                Fermetures[rang].geste(f);
            });
            QElapsedTimer t;
            t.start();
            QCOMPARE(f->exec(), int(QDialog::Rejected));
            QVERIFY2(t.elapsed() < 10000, "the dialog did not close");
            QVERIFY(f);
            QVERIFY(!f->isVisible());
        }
        delete f;
    }

    // The outer frame centred on the desktop the first time; afterwards
    // where it was left.
    void placement() {
        TForm2 f;
        const QRect bureau = QGuiApplication::primaryScreen()->virtualGeometry();
        QPoint centre, premiere, seconde;
        PendantModal(&f, [&] {
            const QSize exterieur = f.frameGeometry().size();
            centre = QPoint(bureau.x() + (bureau.width() - exterieur.width()) / 2,
                            bureau.y() + (bureau.height() - exterieur.height()) / 2);
            premiere = f.pos();
            f.move(37, 59);
            f.reject();
        });
        f.exec();
        PendantModal(&f, [&] {
            seconde = f.pos();
            f.reject();
        });
        f.exec();
        QCOMPARE(premiere, centre);
        QCOMPARE(seconde, QPoint(37, 59));
    }

    // The About button: the main window is hidden while the dialog is open
    // and comes back in place after; closing the dialog, even with its close
    // box, never ends the program. Qt applies the last-window rule only
    // inside QApplication::exec() (lastWindowClosed, then a quit), so the
    // whole gesture runs there; the test ends the loop itself once the
    // window is back, and a loop that ended before is the fault. The dialog
    // takes no part in the rule, and while it is up, with the main window
    // hidden, the rule is off for any other window that closes.
    void depuisLaFenetrePrincipale_data() {
        QTest::addColumn<bool>("caseFermeture");
        QTest::newRow("OK") << false;
        QTest::newRow("close box") << true;
    }

    void depuisLaFenetrePrincipale() {
        QFETCH(bool, caseFermeture);
        TForm1 form1;
        QVERIFY(form1.windowTitle().contains(QString::fromUtf8(ZELMOT_AUTEUR)));
        form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form1));
        form1.move(150, 100);
        const QPoint place = form1.pos();
        QSignalSpy derniere(qApp, &QGuiApplication::lastWindowClosed);
        QSignalSpy fin(qApp, &QCoreApplication::aboutToQuit);

        // The main window builds the dialog when the button is pressed; the
        // dialog is closed as soon as it shows.
        bool principaleCachee = false, regleSuspendue = false, finParLeTest = false;
        QPointer<TForm2> form2;
        auto* attente = new QTimer(&form1);
        QObject::connect(attente, &QTimer::timeout, &form1, [&] {
            auto* d = qobject_cast<TForm2*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            attente->stop();
            form2 = d;
            principaleCachee = !form1.isVisible();
            regleSuspendue = !QGuiApplication::quitOnLastWindowClosed();
            if (caseFermeture)
                d->close();
            else
                QTest::mouseClick(d->Button1, Qt::LeftButton);
        });
        attente->start(10);
        QTimer::singleShot(0, &form1, [&] {
            QTest::mouseClick(form1.ButAPropos, Qt::LeftButton);  // returns once the dialog is closed
            // A quit the closing asked for is queued by now: the loop meets
            // it before this.
            QTimer::singleShot(50, &form1, [&] {
                finParLeTest = true;
                QApplication::exit(0);
            });
        });
        QTimer::singleShot(10000, &form1, [] { QApplication::exit(1); });  // the dialog never showed
        const int code = QApplication::exec();

        QVERIFY2(finParLeTest, "the program quit when the dialog closed");
        QCOMPARE(code, 0);
        QCOMPARE(derniere.count(), 0);
        QCOMPARE(fin.count(), 1);  // the test's own exit
        QVERIFY(principaleCachee);
        QVERIFY(regleSuspendue);
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        QVERIFY(form1.isVisible());
        QVERIFY(form2);
        QVERIFY(!form2->isVisible());
        QCOMPARE(form1.pos(), place);
    }
};

QTEST_MAIN(AProposTest)
#include "AProposTest.moc"
