// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// With none of the layout's fonts installed (fontconfig is given only the
// DejaVu families), every text still fits its label or selector and every
// label its window: nothing is cut.
#include <QFontDatabase>
#include <QLabel>
#include <QTest>

#include "APropos.h"
#include "Boites.h"
#include "FichePrincipale.h"
#include "LigneEtat.h"
#include "ListeDeroulante.h"

using zelmot::ui::ListeDeroulante;
using zelmot::ui::TForm1;
using zelmot::ui::TForm2;

namespace {

// The widest line of the label's text, in its font.
int LargeurTexte(const QLabel* l) {
    const QFontMetrics fm(l->font());
    int largeur = 0;
    for (const QString& ligne : l->text().split(QLatin1Char('\n')))
        largeur = std::max(largeur, fm.horizontalAdvance(QString(ligne).remove(QLatin1Char('&'))));
    return largeur;
}

void VerifieEtiquettes(QWidget* fenetre) {
    for (QLabel* l : fenetre->findChildren<QLabel*>()) {
        if (l->text().isEmpty() || l->isHidden()) continue;
        const QString nom = l->objectName() + QStringLiteral(": ") + l->text();
        QVERIFY2(LargeurTexte(l) <= l->width(), qPrintable(nom));
        QVERIFY2(QFontMetrics(l->font()).height() <= l->height(), qPrintable(nom));
        QVERIFY2(l->parentWidget()->rect().contains(l->geometry()), qPrintable(nom));
    }
}

}  // namespace

class TestPolicesSecours : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        TaisLesNotesDuPilote();
        const QStringList familles = QFontDatabase::families();
        QVERIFY2(!familles.contains(QStringLiteral("Comic Neue")), qPrintable(familles.join(", ")));
        QVERIFY2(!familles.contains(QStringLiteral("Liberation Sans")), qPrintable(familles.join(", ")));
        QVERIFY2(familles.contains(QStringLiteral("DejaVu Sans")), qPrintable(familles.join(", ")));
    }

    void fenetrePrincipale_data() {
        QTest::addColumn<int>("bandes");
        QTest::newRow("4") << 4;
        QTest::newRow("6") << 6;
    }

    void fenetrePrincipale() {
        QFETCH(int, bandes);
        TForm1 f;
        if (bandes == 6) f.N6->trigger();
        VerifieEtiquettes(&f);
        // The widest range the label can show.
        f.Encadrement->setText(
            QStringLiteral("Résistance comprise entre \n998,5005 MegaOhm et 999,4995 MegaOhm"));
        QVERIFY(LargeurTexte(f.Encadrement) <= f.Encadrement->width());
        QVERIFY(2 * QFontMetrics(f.Encadrement->font()).lineSpacing() <= f.Encadrement->height() + 1);
        // Every item of every selector fits its closed face.
        for (zelmot::Selecteur s : zelmot::TousLesSelecteurs) {
            const ListeDeroulante* l = f.ListeDe(s);
            for (int i = 0; i < l->count(); ++i)
                QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->itemText(i)) <= l->LargeurTexte(),
                         qPrintable(l->objectName() + QStringLiteral(": ") + l->itemText(i)));
        }
    }

    void aPropos() {
        TForm2 f;
        VerifieEtiquettes(&f);
    }
};

QTEST_MAIN(TestPolicesSecours)
#include "TestPolicesSecours.moc"
