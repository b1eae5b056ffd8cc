// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded monkey: random keys, typed and pasted texts, choices in the
// selectors and commands of the menu, with every message box closed as it
// appears. After each event the panel is ready, no modal box is left open,
// the field holds at most 5 characters, and every control mirrors the panel.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "APropos.h"
#include "Boites.h"
#include "BoutonPlat.h"
#include "ChampValeur.h"
#include "Dessins.h"
#include "FichePrincipale.h"
#include "ListeDeroulante.h"

using zelmot::Selecteur;
using zelmot::ui::ListeDeroulante;
using zelmot::ui::TForm1;

namespace {

constexpr int NombreEvenements = 10000;

class Singe {
public:
    Singe(TForm1& f, quint32 graine) : f_(f), hasard_(graine) {}

    // Makes one random user event and says what it was.
    QString joue() {
        const int tirage = borne(100);
        if (tirage < 30) return touche();
        if (tirage < 45) return tape();
        if (tirage < 52) return colle();
        if (tirage < 75) return choisitDansLaListe();
        if (tirage < 80) return molette();
        if (tirage < 90) return commande();
        if (tirage < 96) return menuAuClavier();
        if (tirage < 99) return clicDroit();
        return aPropos();
    }

    static void fermeLesPopups() {
        while (QWidget* p = QApplication::activePopupWidget())
            p->close();
        FermeMenus();
    }

private:
    int borne(int n) { return static_cast<int>(hasard_.bounded(n)); }

    QList<ListeDeroulante*> listesVisibles() const {
        QList<ListeDeroulante*> l;
        for (Selecteur s : zelmot::TousLesSelecteurs)
            if (f_.ListeDe(s)->isVisibleTo(&f_)) l << f_.ListeDe(s);
        return l;
    }

    QWidget* cibleClavier() {
        const auto listes = listesVisibles();
        const int i = borne(static_cast<int>(listes.size()) + 2);
        QWidget* w = i < listes.size() ? static_cast<QWidget*>(listes[i]) : f_.valeur;
        w->setFocus(Qt::OtherFocusReason);
        return w;
    }

    QString texteAuHasard() {
        static const QString alphabet = QStringLiteral("0123456789012345678901234567890,,..-eE+ a");
        QString t;
        const int n = 1 + borne(7);
        for (int i = 0; i < n; ++i)
            t += alphabet[borne(static_cast<int>(alphabet.size()))];
        return t;
    }

    QString touche() {
        struct Touche {
            Qt::Key cle;
            Qt::KeyboardModifiers mods;
            const char* nom;
        };
        static const Touche touches[] = {
            {Qt::Key_0, {}, "0"},
            {Qt::Key_1, {}, "1"},
            {Qt::Key_4, {}, "4"},
            {Qt::Key_7, {}, "7"},
            {Qt::Key_9, {}, "9"},
            {Qt::Key_Comma, {}, ","},
            {Qt::Key_Period, {}, "."},
            {Qt::Key_Minus, {}, "-"},
            {Qt::Key_E, {}, "e"},
            {Qt::Key_M, {}, "m"},
            {Qt::Key_R, {}, "r"},
            {Qt::Key_O, {}, "o"},
            {Qt::Key_Space, {}, "space"},
            {Qt::Key_Backspace, {}, "backspace"},
            {Qt::Key_Delete, {}, "delete"},
            {Qt::Key_Left, {}, "left"},
            {Qt::Key_Right, {}, "right"},
            {Qt::Key_Up, {}, "up"},
            {Qt::Key_Down, {}, "down"},
            {Qt::Key_Home, {}, "home"},
            {Qt::Key_End, {}, "end"},
            {Qt::Key_PageUp, {}, "pageup"},
            {Qt::Key_Tab, {}, "tab"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "backtab"},
            {Qt::Key_Escape, {}, "escape"},
            {Qt::Key_Return, {}, "return"},
            {Qt::Key_A, Qt::ControlModifier, "ctrl+a"},
            {Qt::Key_X, Qt::ControlModifier, "ctrl+x"},
            {Qt::Key_Z, Qt::ControlModifier, "ctrl+z"},
            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "ctrl+shift+z"},
            {Qt::Key_C, Qt::ControlModifier, "ctrl+c"},
        };
        const Touche& t = touches[borne(std::size(touches))];
        QWidget* w = cibleClavier();
        QTest::keyClick(w, t.cle, t.mods);
        return QStringLiteral("key %1 on %2").arg(QLatin1String(t.nom), w->objectName());
    }

    QString tape() {
        const QString t = texteAuHasard();
        f_.valeur->setFocus(Qt::OtherFocusReason);
        if (borne(2)) f_.valeur->selectAll();
        QTest::keyClicks(f_.valeur, t);
        return QStringLiteral("typed \"%1\"").arg(t);
    }

    QString colle() {
        const QString t = borne(4) ? texteAuHasard() : QStringLiteral("123456789");
        QGuiApplication::clipboard()->setText(t);
        f_.valeur->setFocus(Qt::OtherFocusReason);
        if (borne(2)) f_.valeur->selectAll();
        QTest::keyClick(f_.valeur, Qt::Key_V, Qt::ControlModifier);
        return QStringLiteral("pasted \"%1\"").arg(t);
    }

    QString choisitDansLaListe() {
        const auto listes = listesVisibles();
        ListeDeroulante* l = listes[borne(static_cast<int>(listes.size()))];
        const int ligne = borne(l->count());
        l->showPopup();
        QAbstractItemView* vue = l->view();
        const QPoint p = vue->visualRect(l->model()->index(ligne, 0)).center();
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, p);
        return QStringLiteral("picked row %1 of %2").arg(ligne).arg(l->objectName());
    }

    QString molette() {
        const auto listes = listesVisibles();
        ListeDeroulante* l = listes[borne(static_cast<int>(listes.size()))];
        const int sens = borne(2) ? 120 : -120;
        const QPointF p(10, 10);
        QWheelEvent e(p, l->mapToGlobal(p), {}, QPoint(0, sens), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(l, &e);
        return QStringLiteral("wheel %1 on %2").arg(sens).arg(l->objectName());
    }

    QString commande() {
        QAction* actions[] = {f_.CopyVal, f_.N4, f_.N5, f_.N6, f_.N4, f_.N5, f_.N6, f_.ontop};
        QAction* a = actions[borne(std::size(actions))];
        a->trigger();
        return QStringLiteral("menu item %1").arg(a->objectName());
    }

    QString menuAuClavier() {
        // The Options button, then an access key of the menu.
        QTest::mouseClick(f_.ButOptions, Qt::LeftButton, {}, QPoint(10, 10));
        static const char touches[] = {'c', 't', 'n', '4', '5', '6'};
        const char t = touches[borne(std::size(touches))];
        QString quoi = QStringLiteral("options, key %1").arg(QLatin1Char(t));
        if (f_.Popup->isVisible()) {
            if (t >= '4') {
                QTest::keyClick(f_.Popup, 'n');
                if (f_.NbCouleurs->isVisible()) QTest::keyClick(f_.NbCouleurs, t);
            } else {
                QTest::keyClick(f_.Popup, t);
            }
        }
        return quoi;
    }

    QString clicDroit() {
        const QList<QWidget*> cibles{f_.Image1, f_.Couleur1, f_.EnsembleValeurs,
                                     f_.titre,  f_.sign,     f_.valeur};
        QWidget* w = cibles[borne(static_cast<int>(cibles.size()))];
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(w, &e);
        return QStringLiteral("right click on %1").arg(w->objectName());
    }

    QString aPropos() {
        // Closed as soon as its modal run starts, as a user would with OK.
        QTimer::singleShot(0, [] {
            if (auto* d = qobject_cast<zelmot::ui::TForm2*>(QApplication::activeModalWidget())) d->reject();
        });
        QTest::mouseClick(f_.ButAPropos, Qt::LeftButton, {}, QPoint(10, 10));
        return QStringLiteral("about");
    }

    TForm1& f_;
    QRandomGenerator hasard_;
};

// What must hold after every event; an empty text when it does.
QString Defaut(const TForm1& f) {
    const auto& p = f.LePanneau();
    if (!p.Pret()) return QStringLiteral("the panel is not ready");
    if (QWidget* m = QApplication::activeModalWidget())
        return QStringLiteral("a modal box is open: %1").arg(m->windowTitle());
    if (!f.isEnabled()) return QStringLiteral("the window is disabled");
    if (f.valeur->text().size() > zelmot::ui::ChampValeur::LongueurSaisie)
        return QStringLiteral("the field holds \"%1\"").arg(f.valeur->text());
    if (f.valeur->text() != QString::fromStdString(p.Valeur()))
        return QStringLiteral("field \"%1\", panel \"%2\"")
            .arg(f.valeur->text(), QString::fromStdString(p.Valeur()));
    for (Selecteur s : zelmot::TousLesSelecteurs)
        if (f.ListeDe(s)->currentIndex() != p.Index(s))
            return QStringLiteral("%1 shows %2, panel %3")
                .arg(f.ListeDe(s)->objectName())
                .arg(f.ListeDe(s)->currentIndex())
                .arg(p.Index(s));
    for (int n = 1; n <= 6; ++n) {
        const auto& c = p.PastilleN(n);
        if (f.Bande(n)->Couleur() != QColor(c.couleur.r, c.couleur.g, c.couleur.b) ||
            f.Bande(n)->isHidden() == c.visible)
            return QStringLiteral("swatch %1 differs from the panel").arg(n);
    }
    return {};
}

}  // namespace

class TestSinge : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TaisLesNotesDuPilote(); }
    void graine_data() {
        QTest::addColumn<quint32>("graine");
        QTest::newRow("1") << 1u;
        QTest::newRow("2") << 2u;
        QTest::newRow("3") << 3u;
    }

    void graine() {
        QFETCH(quint32, graine);
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        FermeBoites boites(&f);
        Singe singe(f, graine);
        QStringList derniers;
        for (int i = 0; i < NombreEvenements; ++i) {
            const QString quoi = singe.joue();
            Singe::fermeLesPopups();
            derniers << quoi;
            if (derniers.size() > 8) derniers.removeFirst();
            const QString defaut = Defaut(f);
            QVERIFY2(defaut.isEmpty(), qPrintable(QStringLiteral("seed %1, event %2: %3\nlast events: %4")
                                                      .arg(graine)
                                                      .arg(i)
                                                      .arg(defaut, derniers.join(QStringLiteral("; ")))));
        }
        qInfo("seed %u: %lld message boxes closed", graine, static_cast<long long>(boites.boites.size()));
    }
};

QTEST_MAIN(TestSinge)
#include "TestSinge.moc"
