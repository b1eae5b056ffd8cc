// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's type-ahead interval: on a selector, a key less than 500 ms
// after the one before adds to the search, a later one starts a new search,
// and so in the opened list. The keys carry their window-system stamps, so
// the verdict is the same on a loaded machine.
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "FichePrincipale.h"
#include "ListeDeroulante.h"

using zelmot::ui::ListeDeroulante;
using zelmot::ui::TForm1;

namespace {

// Sends `texte`'s key as the window system would, stamped `instant` ms.
void Frappe(QWidget* cible, char texte, quint64 instant) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_A + (texte - 'a'), Qt::NoModifier, QString(QLatin1Char(texte)));
    e.setTimestamp(instant);
    QApplication::sendEvent(cible, &e);
}

}  // namespace

class TestFrappe : public QObject {
    Q_OBJECT
private slots:
    void intervalle_data() {
        QTest::addColumn<quint64>("ecart");
        QTest::addColumn<QString>("attendu");
        // "v" finds "vert"; "vi" finds "violet"; "i" alone finds nothing.
        QTest::newRow("same instant") << quint64(0) << "violet";
        QTest::newRow("a quick key, 120 ms") << quint64(120) << "violet";
        QTest::newRow("the last millisecond, 499 ms") << quint64(499) << "violet";
        QTest::newRow("500 ms: a new search") << quint64(500) << "vert";
        QTest::newRow("a pause, 3 s") << quint64(3000) << "vert";
    }

    void intervalle() {
        QFETCH(quint64, ecart);
        QFETCH(QString, attendu);
        TForm1 f;
        QCOMPARE(QApplication::keyboardInputInterval(), 500);
        ListeDeroulante* liste = f.sign;
        const quint64 debut = 1'000'000;  // any stamp: only the interval counts
        Frappe(liste, 'v', debut);
        QCOMPARE(liste->currentText(), QString("vert"));
        Frappe(liste, 'i', debut + ecart);
        QCOMPARE(liste->currentText(), attendu);

        // The same rule in the opened list, on its highlighted row.
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        liste->PlaceIndex(0);
        liste->showPopup();
        QAbstractItemView* vue = liste->Liste();
        QTRY_VERIFY(vue->isVisible());
        Frappe(vue, 'v', debut + 10'000);
        Frappe(vue, 'i', debut + 10'000 + ecart);
        QCOMPARE(vue->currentIndex().data().toString(), attendu);
        liste->hidePopup();
    }
};

QTEST_MAIN(TestFrappe)
#include "TestFrappe.moc"
