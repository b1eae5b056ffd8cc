// The text fields and the copy against another program's clipboard on a
// real X display (ctest runs this on a virtual display of its own): an owner that never
// answers holds no action longer than the clipboard's deadline, and one that
// answers is read as before. The times are printed; the ceiling checked is
// ten times the deadline, so that a loaded machine does not fail the test.
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>

#include <functional>
#include <memory>

#include "ChampValeur.h"
#include "CollageBorne.h"
#include "Plateforme.h"
#include "PressePapiers.h"

using zelmot::ui::ChampValeur;
using zelmot::ui::DelaiPressePapiers;

namespace {

using Action = std::function<void(QWidget*)>;

QMenu* MenuDuChamp(QWidget* champ) {
    return champ->findChild<QMenu*>(QStringLiteral("qt_edit_menu"));
}

// Where a field takes the mouse: a text edit's viewport.
QWidget* SousLaSouris(QWidget* champ) {
    auto* zone = qobject_cast<QPlainTextEdit*>(champ);
    return zone ? zone->viewport() : champ;
}

QString TexteDe(QWidget* champ) {
    auto* zone = qobject_cast<QPlainTextEdit*>(champ);
    return zone ? zone->toPlainText() : static_cast<QLineEdit*>(champ)->text();
}

}  // namespace

Q_DECLARE_METATYPE(Action)

class PressePapiersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QProcess> proprietaire_;
    std::unique_ptr<QWidget> fenetre_;
    ChampValeur* champ_ = nullptr;
    QLineEdit* ligne_ = nullptr;  // the other windows' fields (CollageBorne.h)
    QPlainTextEdit* zone_ = nullptr;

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
        champ_ = new ChampValeur(fenetre_.get());
        champ_->setGeometry(5, 5, 60, 20);
        champ_->setText(QStringLiteral("12"));
        champ_->end(false);
        ligne_ = new QLineEdit(QStringLiteral("12"), fenetre_.get());
        ligne_->setGeometry(5, 30, 60, 20);
        zone_ = new QPlainTextEdit(QStringLiteral("12"), fenetre_.get());
        zone_->setGeometry(5, 55, 60, 40);
        zelmot::ui::BorneLeCollage(ligne_);
        zelmot::ui::BorneLeCollage(zone_);
        fenetre_->resize(120, 100);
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
        QTest::addColumn<int>("champ");  // the value field, a line edit, a text edit
        QTest::addColumn<Action>("action");
        const std::pair<const char*, Action> actions[] = {
            {"Ctrl+V pastes nothing", [](QWidget* c) { QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier); }},
            {"a middle click pastes nothing",
             [](QWidget* c) { QTest::mouseClick(SousLaSouris(c), Qt::MiddleButton, {}, QPoint(30, 10)); }},
            {"the field's menu opens with Paste off",
             [](QWidget* c) {
                 QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5), c->mapToGlobal(QPoint(5, 5)));
                 QApplication::sendEvent(SousLaSouris(c), &clic);
             }},
        };
        const char* champs[] = {"the value field", "a line edit", "a text edit"};
        for (int champ = 0; champ < 3; ++champ)
            for (const auto& [nom, action] : actions)
                QTest::addRow("%s, %s", nom, champs[champ]) << champ << action;
    }

    void proprietaireMuet() {
        QFETCH(int, champ);
        QFETCH(Action, action);
        QWidget* const champs[] = {champ_, ligne_, zone_};
        QWidget* c = champs[champ];
        Proprietaire({QStringLiteral("muet")});
        QElapsedTimer t;
        t.start();
        action(c);
        const qint64 ms = t.elapsed();
        qInfo("%s: %lld ms (deadline %d ms)", QTest::currentDataTag(), static_cast<long long>(ms),
              DelaiPressePapiers);
        QVERIFY2(ms < 10 * DelaiPressePapiers, qPrintable(QString::number(ms)));
        QCOMPARE(TexteDe(c), QStringLiteral("12"));
        if (QMenu* menu = MenuDuChamp(c)) {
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
