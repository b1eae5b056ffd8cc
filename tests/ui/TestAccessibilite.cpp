// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology reads from the main window (and the tree of the
// combinations' window) and what it is told:
// roles, names and values of the controls, the events of one action of the
// user, and where the keyboard focus and the selection are afterwards.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "Annonces.h"
#include "Boites.h"
#include "FicheEssai.h"
#include "ChampValeur.h"
#include "CombinerResistances.h"
#include "Dessins.h"
#include "FichePrincipale.h"
#include "Identite.h"
#include "LigneEtat.h"
#include "ListeDeroulante.h"

using zelmot::ui::CombinerResistances;
using zelmot::ui::ListeDeroulante;
using zelmot::ui::TForm1;

namespace {

QAccessibleInterface* Interface(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

const QString Debut = QStringLiteral("Résistance comprise entre \n");

}  // namespace

class TestAccessibilite : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TaisLesNotesDuPilote(); }

    // Roles, names and values, as the tree shows them at start.
    void arbre() {
        TForm1 f;
        QAccessibleInterface* fenetre = Interface(&f);
        QCOMPARE(fenetre->role(), QAccessible::Window);
        QCOMPARE(fenetre->text(QAccessible::Name),
                 QStringLiteral("Zelmot par ") + QString::fromUtf8(ZELMOT_AUTEUR));

        struct Selecteur {
            ListeDeroulante* liste;
            QString nom, valeur;
            int items;
        };
        const Selecteur selecteurs[] = {
            {f.sign, "Premier chiffre", "marron", 10},
            {f.sign2, "Deuxième chiffre", "noir", 10},
            {f.sign3, "Troisième chiffre", "noir", 10},
            {f.mult, "Multiplicateur", "or", 9},
            {f.tole, "Couleur de la tolérance", "argent", 8},
            {f.temp, "Couleur du coefficient de température", "marron", 7},
            {f.unite, "Unité", "Ω", 3},
            {f.nbtole, "Tolérance", "10 %", 8},
            {f.nbtemp, "Coefficient de température", "100 ppm/°C", 7},
        };
        for (const Selecteur& s : selecteurs) {
            QAccessibleInterface* a = Interface(s.liste);
            QCOMPARE(a->role(), QAccessible::ComboBox);
            QCOMPARE(a->text(QAccessible::Name), s.nom);
            QCOMPARE(a->text(QAccessible::Value), s.valeur);
            QVERIFY(a->textInterface());
            QCOMPARE(a->textInterface()->text(0, a->textInterface()->characterCount()), s.valeur);
            // Its items, as a list.
            QCOMPARE(a->childCount(), 1);
            QAccessibleInterface* liste = a->child(0);
            QCOMPARE(liste->role(), QAccessible::List);
            QCOMPARE(liste->childCount(), s.items);
            QCOMPARE(a->indexOfChild(liste), 0);
            QVERIFY(
                a->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        }

        for (QWidget* image :
             std::initializer_list<QWidget*>{f.Image1, f.FondResistance, f.logo, f.Couleur1, f.Couleur6})
            QCOMPARE(Interface(image)->role(), QAccessible::Graphic);
        QCOMPARE(Interface(f.Image1)->text(QAccessible::Name), QStringLiteral("Schéma des 4 bandes"));

        QAccessibleInterface* valeur = Interface(f.valeur);
        QCOMPARE(valeur->role(), QAccessible::EditableText);
        QCOMPARE(valeur->text(QAccessible::Name), QStringLiteral("Valeur de la résistance"));
        QCOMPARE(valeur->textInterface()->text(0, valeur->textInterface()->characterCount()),
                 QStringLiteral("1"));

        QAccessibleInterface* encadrement = Interface(f.Encadrement);
        QCOMPARE(encadrement->role(), QAccessible::StatusBar);
        QCOMPARE(encadrement->text(QAccessible::Name), Debut + QStringLiteral("0,9 Ohm et 1,1 Ohm"));
        // The hint, then what it says of the value's series.
        QCOMPARE(encadrement->text(QAccessible::Description).section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("Encadrement de la valeur selon la tolérance"));
    }

    // Each selector's value is its current item, whether the user or a
    // conversion moved it (QComboBox announces each change of item).
    void valeurDesSelecteurs() {
        TForm1 f;
        QVERIFY(Montree(f));
        FermeBoites boites(&f);
        const auto valeur = [](QWidget* w) { return Interface(w)->text(QAccessible::Value); };
        Choisit(f.mult, 4);  // rouge: 1 kOhm
        QCOMPARE(valeur(f.mult), QStringLiteral("rouge"));
        QCOMPARE(valeur(f.unite), QStringLiteral("KΩ"));
        f.valeur->setFocus();
        f.valeur->selectAll();
        QTest::keyClicks(f.valeur, QStringLiteral("47"));  // 47 kOhm: jaune, violet, orange
        QCOMPARE(valeur(f.sign), QStringLiteral("jaune"));
        QCOMPARE(valeur(f.sign2), QStringLiteral("violet"));
        QCOMPARE(valeur(f.mult), QStringLiteral("orange"));
        QAccessibleTextInterface* texte = Interface(f.mult)->textInterface();
        QCOMPARE(texte->text(0, texte->characterCount()), QStringLiteral("orange"));
        QVERIFY(boites.boites.isEmpty());
    }

    // The range label's name, which is what is announced, changes once per
    // action, to the text the action leaves, however often the action wrote
    // the label; an action that leaves the label as it was changes nothing.
    void encadrementUneFoisParAction_data() {
        using Geste = std::function<void(TForm1&)>;
        QTest::addColumn<Geste>("avant");  // an action of its own, before
        QTest::addColumn<Geste>("action");
        QTest::addColumn<int>("ecritures");
        const Geste rien = [](TForm1&) {};
        const Geste megohms = [](TForm1& f) {
            f.valeur->setFocus();
            f.valeur->selectAll();
            QTest::keyClicks(f.valeur, QStringLiteral("47"));
            Choisit(f.unite, 2);
        };
        QTest::newRow("a colour") << rien << Geste([](TForm1& f) { Choisit(f.mult, 4); }) << 1;
        QTest::newRow("a typed digit") << rien << Geste([](TForm1& f) {
            f.valeur->setFocus();
            f.valeur->end(false);
            QTest::keyClick(f.valeur, Qt::Key_0);
        }) << 1;
        QTest::newRow("always on top") << rien << Geste([](TForm1& f) { f.ontop->trigger(); }) << 0;
        // Deleting "47" in megohms: the repair writes "1" in megohms, then
        // in ohms, so the label passes through "0,9 MegaOhm...".
        QTest::newRow("a repair") << megohms << Geste([](TForm1& f) {
            f.valeur->setFocus();
            f.valeur->selectAll();
            QTest::keyClick(f.valeur, Qt::Key_Delete);
        }) << 2;
    }

    void encadrementUneFoisParAction() {
        using Geste = std::function<void(TForm1&)>;
        QFETCH(Geste, avant);
        QFETCH(Geste, action);
        QFETCH(int, ecritures);
        FicheEssai f;
        // At each write of the range label, the name assistive technology
        // has been given so far: the name changes, and is announced, only
        // once the whole action is done.
        QStringList nomsPendantLesEcritures;
        f.avantEncadrement = [&] {
            nomsPendantLesEcritures << Interface(f.Encadrement)->text(QAccessible::Name);
        };
        QVERIFY(Montree(f));
        FermeBoites boites(&f);
        QCOMPARE(Interface(f.Encadrement)->text(QAccessible::Name), f.Encadrement->text());
        avant(f);
        QCOMPARE(Interface(f.Encadrement)->text(QAccessible::Name), f.Encadrement->text());
        nomsPendantLesEcritures.clear();
        const QString nomAvant = Interface(f.Encadrement)->text(QAccessible::Name);
        action(f);
        QCOMPARE(nomsPendantLesEcritures, QStringList(ecritures, nomAvant));
        QCOMPARE(Interface(f.Encadrement)->text(QAccessible::Name), f.Encadrement->text());
        QVERIFY(boites.boites.isEmpty());
    }

    // One action, one message: the item chosen first, then the result;
    // typing, the result alone once the keys pause.
    void annonces_data() {
        using Geste = std::function<void(TForm1&)>;
        QTest::addColumn<Geste>("action");
        QTest::addColumn<QString>("message");
        QTest::newRow("Down on a colour") << Geste([](TForm1& f) {
            f.sign->setFocus();
            QTest::keyClick(f.sign, Qt::Key_Down);
        }) << QStringLiteral("rouge. 2 Ohm. Résistance comprise entre 1,8 Ohm et 2,2 Ohm");
        QTest::newRow("type-ahead") << Geste([](TForm1& f) {
            f.mult->setFocus();
            QTest::keyClick(f.mult, Qt::Key_R);
        }) << QStringLiteral("rouge. 1 KiloOhm. Résistance comprise entre 0,9 KiloOhm et 1,1 KiloOhm");
        QTest::newRow("typing") << Geste([](TForm1& f) {
            f.valeur->setFocus();
            f.valeur->selectAll();
            QTest::keyClicks(f.valeur, QStringLiteral("47"));
        }) << QStringLiteral("Résistance comprise entre 42,3 Ohm et 51,7 Ohm");
        QTest::newRow("band count") << Geste([](TForm1& f) {
            f.N5->trigger();
        }) << QStringLiteral("5 bandes. Résistance comprise entre 0,9 Ohm et 1,1 Ohm");
        QTest::newRow("copy") << Geste([](TForm1& f) { f.CopyVal->trigger(); })
                              << QStringLiteral("Valeur copiée dans le presse-papiers");
    }

    void annonces() {
        using Geste = std::function<void(TForm1&)>;
        QFETCH(Geste, action);
        QFETCH(QString, message);
        TForm1 f;
        QVERIFY(Montree(f));
        FermeBoites boites(&f);
        EcouteNotifications ecoute(f.Encadrement);
        action(f);
        QTRY_VERIFY(!ecoute.dites.isEmpty());
        QTest::qWait(zelmot::ui::Annonces::Pause + 200);  // time for a second one
        QCOMPARE(ecoute.dites.size(), 1);
        QVERIFY2(ecoute.dites.first().startsWith(message), qPrintable(ecoute.dites.first()));
        QVERIFY(boites.boites.isEmpty());
    }

    // Once a user action repaired the value field, it shows the repaired text
    // to assistive technology, its whole text is selected and the next keys
    // replace it.
    void champRepare() {
        TForm1 f;
        QVERIFY(Montree(f));
        FermeBoites boites(&f);
        f.valeur->setFocus();
        f.valeur->selectAll();
        QTest::keyClick(f.valeur, Qt::Key_Delete);  // empty: "1" is written back
        QCOMPARE(f.valeur->text(), QStringLiteral("1"));
        QAccessibleTextInterface* texte = Interface(f.valeur)->textInterface();
        QCOMPARE(texte->text(0, texte->characterCount()), QStringLiteral("1"));
        QCOMPARE(f.valeur->selectedText(), QStringLiteral("1"));
        QTest::keyClicks(f.valeur, QStringLiteral("47"));
        QCOMPARE(f.valeur->text(), QStringLiteral("47"));

        // After an error box, the same: "abc" is reported, then "1" replaces it.
        QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
        f.valeur->selectAll();
        QTest::keyClick(f.valeur, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(boites.boites.size(), 1);
        QCOMPARE(f.focusWidget(), f.valeur);
        QVERIFY(Montree(f));  // the offscreen platform does not give the activation back itself
        QCOMPARE(QApplication::focusWidget(), f.valeur);
        QCOMPARE(f.valeur->selectedText(), QStringLiteral("1"));
        QTest::keyClicks(f.valeur, QStringLiteral("22"));
        QCOMPARE(f.valeur->text(), QStringLiteral("22"));
    }

    // After a message box, the focus is back on the control that had it.
    void focusApresUneBoite() {
        TForm1 f;
        QVERIFY(Montree(f));
        FermeBoites boites(&f);
        Choisit(f.sign, 0);  // black, black: the value field shows "0"
        f.nbtole->setFocus();
        QTest::keyClick(f.nbtole, Qt::Key_Down);  // 5 %: "0" is below the limit
        QCOMPARE(boites.boites.size(), 1);
        QCOMPARE(f.valeur->text(), QStringLiteral("0,1"));
        QCOMPARE(f.focusWidget(), f.nbtole);
        QVERIFY(Montree(f));
        QCOMPARE(QApplication::focusWidget(), f.nbtole);
    }

    // What a screen reader finds: a window, each control named by its label
    // (Qt names a combo box by its item and gives the label as a relation, on
    // Linux; the lists by their names alone), the status line by the best result.
    void arbreDesCombinaisons() {
        TForm1 f;
        f.Combiner->trigger();
        CombinerResistances* c = f.Combinaisons();
        QTest::keyClicks(c->cible, QStringLiteral("9k"));
        QAccessibleInterface* fenetre = Interface(c);
        QCOMPARE(fenetre->role(), QAccessible::Window);
        QCOMPARE(fenetre->text(QAccessible::Name), QStringLiteral("Combiner des résistances"));
        QCOMPARE(c->cible->font(), f.font());
        QStringList vus;
        for (int i = 0; i < fenetre->childCount(); ++i) {
            QAccessibleInterface* e = fenetre->child(i);
            if (e->role() == QAccessible::StaticText && e->object() != c->details) continue;  // the labels
            QStringList etiquettes;
            for (const auto& [etiquette, relation] : e->relations(QAccessible::Label))
                etiquettes << etiquette->text(QAccessible::Name);
            vus << e->text(QAccessible::Name) + QStringLiteral(" | ") + etiquettes.join(QLatin1Char(','));
        }
        QCOMPARE(vus, (QStringList{"Valeur cherchée | Valeur cherchée :", "Valeur | Calcul :",
                                   "E24 | Pièces :", "De | de", "Jusqu'à | jusqu'à",
                                   "Stock | Stock :", "4 | Nombre de pièces :", "Résultats | ",
                                   "Pièces du résultat | ", "Formes de la pièce | ", c->etat->text() + " | ",
                                   "Afficher dans Zelmot | ", "Fermer | "}));
        QCOMPARE(Interface(c->etat)->role(), QAccessible::StatusBar);
    }
};

QTEST_MAIN(TestAccessibilite)
#include "TestAccessibilite.moc"
