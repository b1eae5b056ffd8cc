// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The text fields and the copy against another program's clipboard on a
// real X display (ctest runs this on a virtual display of its own): an owner that never
// answers holds no action longer than the clipboard's deadline, in the value
// field or the marking reader's, and one that answers is read as before,
// a large text sent in pieces too. Every text field of the program reads
// the clipboard that way. The times are printed; the ceiling checked is
// ten times the deadline, so that a loaded machine does not fail the test.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>

#include <functional>
#include <memory>

#include "ChampValeur.h"
#include "CollageBorne.h"
#include "CommandesMarquages.h"
#include "FicheEssai.h"
#include "LecteurMarquage.h"
#include "Plateforme.h"
#include "PressePapiers.h"

using zelmot::ui::ChampTexte;
using zelmot::ui::ChampValeur;
using zelmot::ui::DelaiPressePapiers;
using zelmot::ui::LecteurMarquage;

namespace {

using Action = std::function<void(QLineEdit*)>;

QMenu* MenuDuChamp(QLineEdit* champ) {
    return champ->findChild<QMenu*>(QStringLiteral("qt_edit_menu"));
}

void OuvreMenu(QLineEdit* c) {
    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5), c->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(c, &clic);
}

// The ways of reading the clipboard into a field.
void AjouteActions(const char* champ) {
    const std::pair<const char*, Action> actions[] = {
        {"Ctrl+V", [](QLineEdit* c) { QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [](QLineEdit* c) { QTest::keyClick(c, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"a middle click", [](QLineEdit* c) { QTest::mouseClick(c, Qt::MiddleButton, {}, QPoint(30, 10)); }},
        {"the menu", OuvreMenu},
    };
    for (const auto& [nom, action] : actions)
        QTest::addRow("%s in the %s field", nom, champ) << QString::fromLatin1(champ) << action;
}

}  // namespace

Q_DECLARE_METATYPE(Action)

class PressePapiersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QProcess> proprietaire_;
    std::unique_ptr<QWidget> fenetre_;
    ChampValeur* champ_ = nullptr;
    LecteurMarquage* lecteur_ = nullptr;

    QLineEdit* ChampDuLecteur() { return lecteur_->findChild<QLineEdit*>(QStringLiteral("marquage")); }
    QLineEdit* Champ(const QString& nom) { return nom == u"value" ? champ_ : ChampDuLecteur(); }

    // Another program takes the clipboard and the primary selection.
    void Proprietaire(const QStringList& arguments) {
        proprietaire_ = std::make_unique<QProcess>();
        proprietaire_->start(QStringLiteral(PROPRIETAIRE), arguments);
        QVERIFY(proprietaire_->waitForReadyRead(10000));
        QCOMPARE(proprietaire_->readLine(), QByteArray("pret\n"));
    }

private slots:
    void initTestCase() {
        if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            QSKIP("needs an X display (QT_QPA_PLATFORM=xcb)");
    }

    void init() {
        fenetre_ = std::make_unique<QWidget>();
        fenetre_->resize(120, 40);
        champ_ = new ChampValeur(fenetre_.get());
        champ_->setGeometry(5, 5, 60, 20);
        champ_->setText(QStringLiteral("12"));
        champ_->end(false);
        fenetre_->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre_.get()));
        lecteur_ = new LecteurMarquage(fenetre_.get());
        ChampDuLecteur()->setText(QStringLiteral("12"));
        lecteur_->Montre();
        QVERIFY(QTest::qWaitForWindowExposed(lecteur_));
        ChampDuLecteur()->end(false);
    }

    void cleanup() {
        fenetre_.reset();
        if (proprietaire_) {
            proprietaire_->kill();
            proprietaire_->waitForFinished();
            proprietaire_.reset();
        }
    }

    // An owner that never answers: each way of reading the clipboard gives
    // up after the deadline and leaves the field as it was.
    // A large text whose owner stops sending its pieces is the same.
    void proprietaireMuet_data() {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<Action>("action");
        for (const char* champ : {"value", "reader"})
            AjouteActions(champ);
        for (const char* champ : {"value", "reader"}) {
            QTest::addRow("Ctrl+V in the %s field, a large text stalled", champ)
                << QString::fromLatin1(champ)
                << Action([](QLineEdit* c) { QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier); });
        }
    }

    void proprietaireMuet() {
        QFETCH(QString, champ);
        QFETCH(Action, action);
        Proprietaire(QString::fromLatin1(QTest::currentDataTag()).endsWith(u"stalled")
                         ? QStringList{QStringLiteral("grand-muet"), QStringLiteral("3000000")}
                         : QStringList{QStringLiteral("muet")});
        QLineEdit* c = Champ(champ);
        QElapsedTimer t;
        t.start();
        action(c);
        const qint64 ms = t.elapsed();
        qInfo("%s: %lld ms (deadline %d ms)", QTest::currentDataTag(), static_cast<long long>(ms),
              DelaiPressePapiers);
        QVERIFY2(ms < 10 * DelaiPressePapiers, qPrintable(QString::number(ms)));
        QCOMPARE(c->text(), QStringLiteral("12"));
        if (QMenu* menu = MenuDuChamp(c)) {
            QAction* coller = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
            QVERIFY(coller);
            QVERIFY(!coller->isEnabled());
            menu->close();
        }
    }

    // The combinations' stock list, a multi-line field (CollageBorne.h):
    // the key, the middle click and the menu give up after the deadline.
    void listeMuette() {
        auto* liste = new QPlainTextEdit(QStringLiteral("12"), fenetre_.get());
        liste->setGeometry(5, 30, 100, 40);
        zelmot::ui::BorneLeCollage(liste);
        liste->show();
        Proprietaire({QStringLiteral("muet")});
        const std::pair<const char*, std::function<void()>> actions[] = {
            {"Ctrl+V", [liste] { QTest::keyClick(liste, Qt::Key_V, Qt::ControlModifier); }},
            {"a middle click",
             [liste] { QTest::mouseClick(liste->viewport(), Qt::MiddleButton, {}, QPoint(30, 10)); }},
            {"the menu",
             [liste] {
                 QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5),
                                        liste->mapToGlobal(QPoint(5, 5)));
                 QApplication::sendEvent(liste->viewport(), &clic);
             }},
        };
        for (const auto& [nom, action] : actions) {
            QElapsedTimer t;
            t.start();
            action();
            const qint64 ms = t.elapsed();
            qInfo("%s in the stock list: %lld ms", nom, static_cast<long long>(ms));
            QVERIFY2(ms < 10 * DelaiPressePapiers, nom);
            QCOMPARE(liste->toPlainText(), QStringLiteral("12"));
        }
        QMenu* menu = liste->findChild<QMenu*>(QStringLiteral("qt_edit_menu"));
        QVERIFY(menu);
        QVERIFY(!menu->findChild<QAction*>(QStringLiteral("edit-paste"))->isEnabled());
        menu->close();
    }

    // The copy's read-back, with the clipboard taken by an owner that never
    // answers: the answer (copied or not) comes within the deadline.
    void copieFaceAUnProprietaireMuet() {
        Proprietaire({QStringLiteral("muet")});
        QElapsedTimer t;
        t.start();
        const bool copie = zelmot::ui::PlaceDansPressePapiers(QStringLiteral("Résistance : 1 Ohm"));
        const qint64 ms = t.elapsed();
        qInfo("copy: %s in %lld ms", copie ? "copied" : "refused", static_cast<long long>(ms));
        QVERIFY2(ms < 10 * DelaiPressePapiers, qPrintable(QString::number(ms)));
    }

    // An owner that answers: its text is read, first line and typing limit
    // applied, by the key, the middle click and the menu.
    void proprietaireVivant() {
        Proprietaire({QStringLiteral("texte"), QStringLiteral("4,7\n12")});
        QCOMPARE(zelmot::ui::TextePressePapiers(QClipboard::Clipboard),
                 std::optional(QStringLiteral("4,7\n12")));
        QTest::keyClick(champ_, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(champ_->text(), QStringLiteral("124,7"));

        champ_->setText(QString());
        QTest::mouseClick(champ_, Qt::MiddleButton, {}, QPoint(30, 10));
        QCOMPARE(champ_->text(), QStringLiteral("4,7"));

        champ_->setText(QStringLiteral("1"));
        QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5), champ_->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(champ_, &clic);
        QMenu* menu = MenuDuChamp(champ_);
        QVERIFY(menu);
        QAction* coller = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
        QVERIFY(coller && coller->isEnabled());
        coller->trigger();
        menu->close();
        QCOMPARE(champ_->text(), QStringLiteral("14,7"));

        // The reader's field.
        QLineEdit* lecteur = ChampDuLecteur();
        QTest::keyClick(lecteur, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(lecteur->text(), QStringLiteral("124,7\n12"));
        lecteur->clear();
        QTest::mouseClick(lecteur, Qt::MiddleButton, {}, QPoint(30, 10));
        QCOMPARE(lecteur->text(), QStringLiteral("4,7\n12"));
    }

    // A text of megabytes comes in pieces (INCR): the fields get its start,
    // « Coller une valeur » reads enough of it to say it is too long.
    void grandTexte() {
        Proprietaire({QStringLiteral("grand"), QStringLiteral("3000000")});
        QElapsedTimer t;
        t.start();
        const auto texte = zelmot::ui::TextePressePapiers(QClipboard::Clipboard);
        qInfo("3 MB in pieces: %lld ms", static_cast<long long>(t.elapsed()));
        QVERIFY(texte);
        QCOMPARE(texte->size(), zelmot::ui::TaillePressePapiers);
        QVERIFY(texte->startsWith(QStringLiteral("4,7\nxxx")));
        QTest::keyClick(champ_, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(champ_->text(), QStringLiteral("124,7"));
        QLineEdit* lecteur = ChampDuLecteur();
        QTest::keyClick(lecteur, Qt::Key_V, Qt::ControlModifier);
        constexpr int longueur = LecteurMarquage::LongueurMaximale;  // the reader cuts a longer text
        QCOMPARE(lecteur->text(), (QStringLiteral("124,7\n") + QString(longueur, u'x')).left(longueur));
        OuvreMenu(lecteur);
        QMenu* menu = MenuDuChamp(lecteur);
        QVERIFY(menu);
        QVERIFY(menu->findChild<QAction*>(QStringLiteral("edit-paste"))->isEnabled());
        menu->close();
    }

    // Every text field of the program's windows reads the clipboard through
    // the bounded read.
    void chaqueChampBorne() {
        FicheEssai f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.findChild<QAction*>(QStringLiteral("LireMarquage"))->trigger();
        f.Combiner->trigger();
        for (const char* nom : {"LecteurMarquage", "CombinerResistances"}) {
            const QWidget* fenetre = f.findChild<QWidget*>(QLatin1String(nom));
            QTRY_VERIFY(fenetre && fenetre->isVisible());
        }
        int champs = 0;
        for (QWidget* w : QApplication::allWidgets()) {
            if (!w->window()->isVisible() || !qobject_cast<QLineEdit*>(w)) continue;
            ++champs;
            QVERIFY2(qobject_cast<ChampTexte*>(w), qPrintable(w->objectName()));
        }
        QVERIFY(champs >= 5);
    }
};

QTEST_MAIN(PressePapiersTest)
#include "PressePapiersTest.moc"
