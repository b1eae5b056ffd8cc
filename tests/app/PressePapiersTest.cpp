// The value field and the copy against another program's clipboard on a
// real X display (ctest runs this under xvfb-run): an owner that never
// answers holds no action longer than the clipboard's deadline, and one that
// answers is read as before. The times are printed; the ceiling checked is
// ten times the deadline, so that a loaded machine does not fail the test.
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QProcess>
#include <QTest>

#include <functional>
#include <memory>

#include "ChampValeur.h"
#include "Plateforme.h"
#include "PressePapiers.h"

using zelmot::ui::ChampValeur;
using zelmot::ui::DelaiPressePapiers;

namespace {

using Action = std::function<void(ChampValeur*)>;

QMenu* MenuDuChamp(ChampValeur* champ) {
    return champ->findChild<QMenu*>(QStringLiteral("qt_edit_menu"));
}

}  // namespace

Q_DECLARE_METATYPE(Action)

class PressePapiersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QProcess> proprietaire_;
    std::unique_ptr<QWidget> fenetre_;
    ChampValeur* champ_ = nullptr;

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
    void proprietaireMuet_data() {
        QTest::addColumn<Action>("action");
        QTest::newRow("Ctrl+V pastes nothing")
            << Action([](ChampValeur* c) { QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier); });
        QTest::newRow("a middle click pastes nothing")
            << Action([](ChampValeur* c) { QTest::mouseClick(c, Qt::MiddleButton, {}, QPoint(30, 10)); });
        QTest::newRow("the field's menu opens with Paste off") << Action([](ChampValeur* c) {
            QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5), c->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(c, &clic);
        });
    }

    void proprietaireMuet() {
        QFETCH(Action, action);
        Proprietaire({QStringLiteral("muet")});
        QElapsedTimer t;
        t.start();
        action(champ_);
        const qint64 ms = t.elapsed();
        qInfo("%s: %lld ms (deadline %d ms)", QTest::currentDataTag(), static_cast<long long>(ms),
              DelaiPressePapiers);
        QVERIFY2(ms < 10 * DelaiPressePapiers, qPrintable(QString::number(ms)));
        QCOMPARE(champ_->text(), QStringLiteral("12"));
        if (QMenu* menu = MenuDuChamp(champ_)) {
            QAction* coller = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
            QVERIFY(coller);
            QVERIFY(!coller->isEnabled());
            menu->close();
        }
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
    }
};

QTEST_MAIN(PressePapiersTest)
#include "PressePapiersTest.moc"
