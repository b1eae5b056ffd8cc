// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: layout, start-up picture, update cycle, band count,
// commands, clipboard line, pixels and accessible names.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "Boites.h"
#include "FicheEssai.h"
#include "BoutonPlat.h"
#include "ChampValeur.h"
#include "Couleurs.h"
#include "Dessins.h"
#include "APropos.h"
#include "FichePrincipale.h"
#include "Identite.h"
#include "LigneEtat.h"
#include "ListeDeroulante.h"
#include "Plateforme.h"

using zelmot::Selecteur;
using zelmot::ui::ListeDeroulante;
using zelmot::ui::TForm1;

namespace {

// Replaces the whole text of the field with one paste.
void Colle(TForm1& f, const QString& texte) {
    QGuiApplication::clipboard()->setText(texte);
    f.valeur->setFocus();
    f.valeur->selectAll();
    QTest::keyClick(f.valeur, Qt::Key_V, Qt::ControlModifier);
}

void Tape(TForm1& f, const QString& texte) {
    f.valeur->setFocus();
    f.valeur->selectAll();
    QTest::keyClicks(f.valeur, texte);
}

QColor Rvb(int r, int g, int b) {
    return QColor(r, g, b);
}

QList<int> Indexes(const TForm1& f) {
    QList<int> l;
    for (Selecteur s : zelmot::TousLesSelecteurs)
        l << f.LePanneau().Index(s);
    return l;
}

const QString Debut = QStringLiteral("Résistance comprise entre \n");

}  // namespace

class TestFiche : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TaisLesNotesDuPilote(); }
    void cleanup() { FermeMenus(); }

    void demarrage();
    void fenetre();
    void disposition();
    void polices();
    void listes();
    void ordreDeTabulation();
    void centrageAuPremierAffichage();

    void saisieQuatreSept();
    void couleurSansSecondeConversion();
    void uniteToleranceCoefficient();
    void effacementRepare();
    void saisiesRepareesParLeMoteur_data();
    void saisiesRepareesParLeMoteur();
    void zeroPuisUnite();
    void bandes464();
    void cinqCentsMegaVersQuatreBandes();
    void boiteErreur();

    void menuStructure();
    void clicDroit();
    void touchesMenuContextuel();
    void options();
    void toujoursAuPremierPlan();
    void aPropos();
    void quitter();

    void pressePapiers_data();
    void pressePapiers();
    void pressePapiersEchec();

    void pixels_data();
    void pixels();
    void nomsAccessibles();
};

// ---------------------------------------------------------------------------

void TestFiche::demarrage() {
    FicheEssai f;
    const auto& p = f.LePanneau();
    QCOMPARE(p.NbBandes(), 4);
    QVERIFY(p.Pret());
    QCOMPARE(f.valeur->text(), QStringLiteral("1"));
    QCOMPARE(f.sign->currentText(), QStringLiteral("marron"));
    QCOMPARE(f.sign2->currentText(), QStringLiteral("noir"));
    QCOMPARE(f.mult->currentText(), QStringLiteral("or"));
    QCOMPARE(f.tole->currentText(), QStringLiteral("argent"));
    QCOMPARE(f.unite->currentText(), QStringLiteral("Ω"));
    QCOMPARE(f.nbtole->currentText(), QStringLiteral("10 %"));
    QCOMPARE(f.nbtemp->currentText(), QStringLiteral("100 ppm/°C"));
    QVERIFY(f.nbtemp->isHidden());
    QCOMPARE(f.Couleur1->Couleur(), Rvb(128, 0, 0));
    QCOMPARE(f.Couleur2->Couleur(), Rvb(0, 0, 0));
    QCOMPARE(f.Couleur3->Couleur(), Rvb(207, 209, 137));
    QCOMPARE(f.Couleur5->Couleur(), Rvb(192, 192, 192));
    QCOMPARE(f.Encadrement->text(), Debut + QStringLiteral("0,9 Ohm et 1,1 Ohm"));
    QCOMPARE(f.Image1->Image().size(), QSize(226, 97));
    QVERIFY(f.N4->isChecked());
    QVERIFY(!f.N5->isChecked() && !f.N6->isChecked());
    QVERIFY(!f.ontop->isChecked());
    // Every control's state mirrors the panel.
    for (Selecteur s : zelmot::TousLesSelecteurs)
        QCOMPARE(f.ListeDe(s)->currentIndex(), p.Index(s));
    for (int n = 1; n <= 6; ++n) {
        const auto c = p.PastilleN(n).couleur;
        QCOMPARE(f.Bande(n)->Couleur(), Rvb(c.r, c.g, c.b));
        QCOMPARE(!f.Bande(n)->isHidden(), p.PastilleN(n).visible);
    }
}

void TestFiche::fenetre() {
    FicheEssai f;
    QCOMPARE(f.objectName(), QStringLiteral("Form1"));
    QCOMPARE(f.windowType(), Qt::Tool);
    const Qt::WindowFlags d = f.windowFlags();
    QVERIFY(d.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(d.testFlag(Qt::WindowTitleHint));
    QVERIFY(!d.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!d.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!d.testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(f.size(), QSize(251, 278));
    QCOMPARE(f.minimumSize(), QSize(251, 278));
    QCOMPARE(f.maximumSize(), QSize(251, 278));
    QCOMPARE(f.windowTitle(), QStringLiteral("Zelmot par ") + QString::fromUtf8(ZELMOT_AUTEUR));
    QVERIFY(f.testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(f.contextMenuPolicy(), Qt::DefaultContextMenu);
}

void TestFiche::disposition() {
    FicheEssai f;
    struct Place {
        QWidget* w;
        QWidget* parent;
        QRect r;
        bool visible;
    };
    QWidget* fen = &f;
    QWidget* g = f.EnsembleValeurs;
    // After the 4-band layout of the creation sequence, in creation order.
    const QList<Place> surFenetre{
        {f.Image1, fen, {13, 64, 225, 98}, true},    {f.FondResistance, fen, {45, 96, 153, 33}, true},
        {f.titre, fen, {50, 7, 185, 27}, true},      {f.logo, fen, {2, 4, 33, 33}, true},
        {f.Couleur6, fen, {173, 97, 9, 32}, false},  {f.Couleur5, fen, {157, 97, 9, 32}, true},
        {f.Couleur4, fen, {109, 97, 9, 32}, false},  {f.Couleur3, fen, {93, 97, 9, 32}, true},
        {f.Couleur2, fen, {77, 97, 9, 32}, true},    {f.Couleur1, fen, {61, 97, 9, 32}, true},
        {f.ButOptions, fen, {2, 251, 76, 25}, true}, {f.ButAPropos, fen, {87, 251, 76, 25}, true},
        {f.ButQuit, fen, {173, 251, 76, 25}, true},  {f.EnsembleValeurs, fen, {2, 182, 248, 68}, true},
        {f.mult, fen, {94, 46, 65, 19}, true},       {f.sign, fen, {13, 46, 65, 19}, true},
        {f.sign2, fen, {13, 161, 65, 19}, true},     {f.sign3, fen, {94, 46, 65, 19}, false},
        {f.tole, fen, {174, 46, 65, 19}, true},      {f.temp, fen, {174, 161, 65, 19}, false},
    };
    const QList<Place> dansCadre{
        {f.Label7, g, {5, 6, 54, 14}, true},     {f.Label8, g, {96, 6, 53, 14}, true},
        {f.Label9, g, {163, 6, 62, 14}, false},  {f.Encadrement, g, {6, 38, 235, 28}, true},
        {f.nbtemp, g, {163, 20, 80, 19}, false}, {f.valeur, g, {5, 20, 39, 19}, true},
        {f.unite, g, {43, 20, 49, 19}, true},    {f.nbtole, g, {95, 20, 148, 19}, true},
    };
    for (const QList<Place>* liste : {&surFenetre, &dansCadre}) {
        QList<QWidget*> attendus, reels;
        for (const Place& p : *liste) {
            QVERIFY2(p.w->parentWidget() == p.parent, qPrintable(p.w->objectName()));
            QCOMPARE(p.w->geometry(), p.r);
            QVERIFY2(p.w->isHidden() != p.visible, qPrintable(p.w->objectName()));
            attendus << p.w;
        }
        // Stacking follows creation: the first child lies at the bottom.
        for (QObject* o : liste->front().parent->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) reels << w;
        QCOMPARE(reels, attendus);
    }

    const QList<QPair<QWidget*, QString>> bulles{
        {f.ButOptions, "Options du programme"},
        {f.ButAPropos, "Consulter la boîte de dialogue A Propos"},
        {f.ButQuit, "Fermer le programme"},
        {f.mult, "Nombre multiplicateur"},
        {f.sign, "Nombre significatif 1"},
        {f.sign2, "Nombre significatif 2"},
        {f.sign3, "Nombre significatif 3"},
        {f.tole, "Tolérance"},
        {f.temp, "Coefficient de température"},
        {f.Encadrement, "Encadrement de la valeur selon la tolérance"},
        {f.valeur, ""},
        {f.unite, ""},
        {f.nbtole, ""},
        {f.nbtemp, ""},
        {&f, ""},
    };
    // The range label's hint goes on with the standard-value lines.
    for (const auto& [w, bulle] : bulles)
        QCOMPARE(w->toolTip().section(QLatin1Char('\n'), 0, 0), bulle);

    QCOMPARE(f.titre->text(), QStringLiteral("Calcul de résistance"));
    QCOMPARE(f.titre->palette().color(QPalette::WindowText), Rvb(255, 0, 0));
    QVERIFY(!f.titre->autoFillBackground());
    QCOMPARE(f.Label7->text(), QStringLiteral("Résistance :"));
    QCOMPARE(f.Label8->text(), QStringLiteral("Tolérance :"));
    QCOMPARE(f.Label9->text(), QStringLiteral("Coef. Temp :"));
    for (QLabel* l : {f.Label7, f.Label8, f.Label9})
        QVERIFY(l->autoFillBackground());
    QCOMPARE(f.ButOptions->text(), QStringLiteral("&Options"));
    QCOMPARE(f.ButAPropos->text(), QStringLiteral("&A Propos"));
    QCOMPARE(f.ButQuit->text(), QStringLiteral("&Quitter"));
    for (auto* b : {f.ButOptions, f.ButAPropos, f.ButQuit}) {
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        QVERIFY(!b->Glyphe().isNull());
    }
    QCOMPARE(f.Encadrement->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QVERIFY(!f.Encadrement->wordWrap());
}

void TestFiche::polices() {
    FicheEssai f;
    const auto verifie = [](QWidget* w, const QStringList& familles, int pixels, bool gras) {
        const QFontInfo info(w->font());
        QVERIFY2(familles.contains(info.family()), qPrintable(w->objectName() + ": " + info.family()));
        QCOMPARE(info.pixelSize(), pixels);
        QCOMPARE(info.bold(), gras);
    };
    const QStringList times{"Times New Roman", "Liberation Serif"};
    verifie(&f, {"MS Sans Serif", "Liberation Sans"}, 11, false);
    verifie(f.ButQuit, {"MS Sans Serif", "Liberation Sans"}, 11, false);
    verifie(f.titre, {"Comic Sans MS", "Comic Neue"}, 19, true);
    for (QWidget* w : std::initializer_list<QWidget*>{f.Label7, f.Label8, f.Label9, f.Encadrement, f.valeur,
                                                      f.sign, f.sign2, f.sign3, f.mult, f.tole, f.temp,
                                                      f.nbtole, f.nbtemp, f.unite})
        verifie(w, times, 11, false);

    // The texts fit the fixed layout.
    const QFontMetrics titre(f.titre->font());
    QVERIFY(titre.horizontalAdvance(f.titre->text()) <= f.titre->width());
    for (QLabel* l : {f.Label7, f.Label8, f.Label9})
        QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
    const QFontMetrics texte(f.Encadrement->font());
    QVERIFY(2 * texte.lineSpacing() <= f.Encadrement->height() + 1);
    QVERIFY(texte.horizontalAdvance(QStringLiteral("998,5005 MegaOhm et 999,4995 MegaOhm")) <=
            f.Encadrement->width());
    // The unit selector shows the omega sign itself.
    QVERIFY(QFontMetrics(f.unite->font()).inFont(QChar(0x03A9)));
}

void TestFiche::listes() {
    FicheEssai f;
    const QStringList chiffres{"noir", "marron", "rouge",  "orange", "jaune",
                               "vert", "bleu",   "violet", "gris",   "blanc"};
    struct Liste {
        ListeDeroulante* liste;
        const char* nom;
        QStringList items;
        int lignes;
    };
    const Liste listes[] = {
        {f.sign, "sign", chiffres, 10},
        {f.sign2, "sign2", chiffres, 10},
        {f.sign3, "sign3", chiffres, 10},
        {f.mult, "mult", {"argent", "or", "noir", "marron", "rouge", "orange", "jaune", "vert", "bleu"}, 9},
        {f.tole, "tole", {"argent", "or", "marron", "rouge", "vert", "bleu", "violet", "gris"}, 8},
        {f.temp, "temp", {"marron", "rouge", "orange", "jaune", "bleu", "violet", "blanc"}, 7},
        {f.unite, "unite", {"Ω", "KΩ", "MΩ"}, 8},
        {f.nbtole, "nbtole", {"10 %", "5 %", "1 %", "2 %", "0,5 %", "0,25 %", "0,1 %", "0,05 %"}, 8},
        {f.nbtemp,
         "nbtemp",
         {"100 ppm/°C", "50 ppm/°C", "15 ppm/°C", "25 ppm/°C", "10 ppm/°C", "5 ppm/°C", "1 ppm/°C"},
         8},
    };
    for (const Liste& l : listes) {
        QCOMPARE(l.liste->objectName(), QString::fromLatin1(l.nom));
        QStringList items;
        for (int i = 0; i < l.liste->count(); ++i)
            items << l.liste->itemText(i);
        QCOMPARE(items, l.items);
        QCOMPARE(l.liste->maxVisibleItems(), l.lignes);
        QVERIFY(!l.liste->isEditable());
    }
}

void TestFiche::ordreDeTabulation() {
    FicheEssai f;
    QVERIFY(Montree(f));
    QCOMPARE(QApplication::focusWidget(), f.valeur);
    QCOMPARE(f.valeur->selectedText(), QStringLiteral("1"));  // selected at first activation

    const auto parcours = [&f] {
        QList<QWidget*> vus;
        f.valeur->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 12; ++i) {
            vus << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return vus.mid(0, vus.indexOf(f.valeur, 1));
    };
    QCOMPARE(parcours(), (QList<QWidget*>{f.valeur, f.unite, f.nbtole, f.sign, f.sign2, f.mult, f.tole}));
    f.N6->trigger();
    QCOMPARE(parcours(), (QList<QWidget*>{f.valeur, f.unite, f.nbtole, f.nbtemp, f.sign, f.sign2, f.sign3,
                                          f.mult, f.tole, f.temp}));
}

void TestFiche::centrageAuPremierAffichage() {
    FicheEssai f;
    QVERIFY(Montree(f));
    const QRect bureau = f.screen()->virtualGeometry();
    const QRect cadre = f.frameGeometry();
    QCOMPARE(cadre.left(), bureau.left() + (bureau.width() - cadre.width()) / 2);
    QCOMPARE(cadre.top(), bureau.top() + (bureau.height() - cadre.height()) / 2);
}

// ---------------------------------------------------------------------------
// Update cycle

void TestFiche::saisieQuatreSept() {
    FicheEssai f;
    QVERIFY(Montree(f));
    FermeBoites boites(&f);
    f.valeur->selectAll();
    QTest::keyClick(f.valeur, Qt::Key_4);
    QCOMPARE(f.encadrements, 1);
    QCOMPARE(Indexes(f).mid(0, 5), (QList<int>{4, 0, 0, 1, 0}));  // 4 ohm: jaune, noir, or
    QTest::keyClick(f.valeur, Qt::Key_7);
    QCOMPARE(f.encadrements, 2);
    QCOMPARE(f.valeur->text(), QStringLiteral("47"));
    QCOMPARE(Indexes(f).mid(0, 5), (QList<int>{4, 7, 0, 2, 0}));  // 47 ohm: jaune, violet, noir
    QCOMPARE(f.Couleur2->Couleur(), Rvb(255, 0, 255));
    QVERIFY(boites.boites.isEmpty());
}

void TestFiche::couleurSansSecondeConversion() {
    FicheEssai f;
    QVERIFY(Montree(f));
    FermeBoites boites(&f);
    Choisit(f.tole, 1);  // or
    f.encadrements = 0;
    Choisit(f.mult, 4);  // rouge: 1000 ohms
    QCOMPARE(f.encadrements, 1);
    QCOMPARE(f.valeur->text(), QStringLiteral("1"));
    QCOMPARE(f.unite->currentIndex(), 1);
    QCOMPARE(f.nbtole->currentText(), QStringLiteral("5 %"));
    QCOMPARE(f.mult->currentIndex(), 4);
    QCOMPARE(f.Couleur3->Couleur(), Rvb(255, 0, 0));
    QCOMPARE(f.Encadrement->text(), Debut + QStringLiteral("0,95 KiloOhm et 1,05 KiloOhm"));

    // Black, black writes "0": a value conversion would reject it.
    Choisit(f.sign, 0);
    QCOMPARE(f.valeur->text(), QStringLiteral("0"));
    QCOMPARE(f.sign->currentIndex(), 0);
    QCOMPARE(f.unite->currentIndex(), 0);
    QVERIFY(boites.boites.isEmpty());
    QVERIFY(f.LePanneau().Pret());
}

void TestFiche::uniteToleranceCoefficient() {
    FicheEssai f;
    QVERIFY(Montree(f));
    FermeBoites boites(&f);
    Tape(f, QStringLiteral("4,7"));
    QCOMPARE(Indexes(f).mid(0, 5), (QList<int>{4, 7, 0, 1, 0}));

    Choisit(f.unite, 1);  // 4,7 kilo-ohms
    QCOMPARE(f.valeur->text(), QStringLiteral("4,7"));
    QCOMPARE(Indexes(f).mid(0, 5), (QList<int>{4, 7, 0, 4, 0}));
    QCOMPARE(f.Encadrement->text(), Debut + QStringLiteral("4,23 KiloOhm et 5,17 KiloOhm"));

    Choisit(f.nbtole, 1);  // 5 %
    QCOMPARE(f.tole->currentText(), QStringLiteral("or"));
    QCOMPARE(f.Couleur5->Couleur(), Rvb(207, 209, 137));
    QCOMPARE(f.Encadrement->text(), Debut + QStringLiteral("4,465 KiloOhm et 4,935 KiloOhm"));

    f.N6->trigger();
    QCOMPARE(f.temp->currentText(), QStringLiteral("marron"));
    Choisit(f.nbtemp, 2);  // 15 ppm/°C pairs with orange
    QCOMPARE(f.temp->currentText(), QStringLiteral("orange"));
    QCOMPARE(f.Couleur6->Couleur(), Rvb(255, 128, 0));
    QCOMPARE(f.valeur->text(), QStringLiteral("4,7"));
    QVERIFY(boites.boites.isEmpty());
}

void TestFiche::effacementRepare() {
    FicheEssai f;
    QVERIFY(Montree(f));
    FermeBoites boites(&f);
    Choisit(f.unite, 2);
    QCOMPARE(f.mult->currentText(), QStringLiteral("vert"));  // 1 MOhm
    f.valeur->setFocus();
    f.valeur->end(false);
    QTest::keyClick(f.valeur, Qt::Key_Backspace);
    QCOMPARE(f.valeur->text(), QStringLiteral("1"));
    QCOMPARE(f.unite->currentIndex(), 0);
    QCOMPARE(f.mult->currentText(), QStringLiteral("or"));
    QVERIFY(boites.boites.isEmpty());
    QVERIFY(f.LePanneau().Pret());
}

void TestFiche::saisiesRepareesParLeMoteur_data() {
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<int>("unite");
    QTest::newRow("texte") << "abc"
                           << "Erreur"
                           << "1" << 0;
    QTest::newRow("négatif") << "-5"
                             << "Dépassement de valeur limite"
                             << "0,1" << 0;
    QTest::newRow("point") << "1.5"
                           << ""
                           << "1.5" << 0;
    QTest::newRow("cinq chiffres") << "12345"
                                   << ""
                                   << "12345" << 0;
}

void TestFiche::saisiesRepareesParLeMoteur() {
    QFETCH(QString, saisie);
    QFETCH(QString, titre);
    QFETCH(QString, valeur);
    QFETCH(int, unite);
    FicheEssai f;
    QVERIFY(Montree(f));
    FermeBoites boites(&f);
    Colle(f, saisie);
    QCOMPARE(boites.boites.size(), titre.isEmpty() ? 0 : 1);
    if (!titre.isEmpty()) QCOMPARE(boites.boites.front().titre, titre);
    QCOMPARE(f.valeur->text(), valeur);
    QCOMPARE(f.unite->currentIndex(), unite);
    QVERIFY(f.LePanneau().Pret());
    QVERIFY(f.isEnabled());
}

void TestFiche::zeroPuisUnite() {
    FicheEssai f;
    QVERIFY(Montree(f));
    FermeBoites boites(&f);
    Choisit(f.sign, 0);
    QCOMPARE(f.valeur->text(), QStringLiteral("0"));
    Choisit(f.nbtole, 3);
    QCOMPARE(boites.boites.size(), 1);
    QCOMPARE(boites.boites[0].titre, QStringLiteral("Dépassement de valeur limite"));
    QCOMPARE(
        boites.boites[0].texte,
        QStringLiteral("ATTENTION :\nLa valeur de la résistance ne doit pas être inférieure à 0,1 Ohm !"));
    QCOMPARE(f.valeur->text(), QStringLiteral("0,1"));
    QCOMPARE(f.unite->currentIndex(), 0);
    QCOMPARE(f.tole->currentText(), QStringLiteral("rouge"));
}

void TestFiche::bandes464() {
    FicheEssai f;
    const auto verifie = [&f](int nb) {
        QCOMPARE(f.LePanneau().NbBandes(), nb);
        QCOMPARE(f.mult->pos(), nb == 4 ? QPoint(94, 46) : QPoint(94, 161));
        QCOMPARE(f.nbtole->width(), nb == 6 ? 65 : 148);
        QCOMPARE(f.nbtole->x(), 95);
        QCOMPARE(!f.sign3->isHidden(), nb >= 5);
        QCOMPARE(!f.Couleur4->isHidden(), nb >= 5);
        for (QWidget* w : std::initializer_list<QWidget*>{f.temp, f.Couleur6, f.Label9, f.nbtemp})
            QCOMPARE(!w->isHidden(), nb == 6);
        if (nb >= 5) QCOMPARE(f.sign3->pos(), QPoint(94, 46));
    };
    const QImage dessin4 = f.Image1->Image().toImage();
    f.N6->trigger();
    verifie(6);
    QVERIFY(f.Image1->Image().toImage() != dessin4);
    QCOMPARE(f.Image1->Image().size(), QSize(226, 97));
    f.N4->trigger();
    verifie(4);
    QCOMPARE(f.Image1->Image().toImage(), dessin4);
    f.N5->trigger();
    verifie(5);
    // The same count again applies the layout once more.
    f.N5->trigger();
    verifie(5);
    QCOMPARE(f.valeur->text(), QStringLiteral("1"));
}

void TestFiche::cinqCentsMegaVersQuatreBandes() {
    FicheEssai f;
    QVERIFY(Montree(f));
    FermeBoites boites(&f);
    f.N5->trigger();
    Tape(f, QStringLiteral("500"));
    Choisit(f.unite, 2);
    QCOMPARE(f.mult->currentText(), QStringLiteral("bleu"));
    QVERIFY(boites.boites.isEmpty());

    f.N4->trigger();
    QCOMPARE(boites.boites.size(), 1);
    const FermeBoites::Boite& b = boites.boites.front();
    QCOMPARE(b.titre, QStringLiteral("Dépassement de valeur limite"));
    QCOMPARE(b.texte, QStringLiteral("ATTENTION :\nLa valeur d'une résistance de 4 bandes ne\n"
                                     "peut pas dépasser 99 MegaOhm !"));
    QCOMPARE(f.valeur->text(), QStringLiteral("99"));
    QCOMPARE(f.unite->currentIndex(), 2);
    QCOMPARE(Indexes(f).mid(0, 5), (QList<int>{9, 9, 0, 8, 0}));
    QVERIFY(f.isEnabled());
}

void TestFiche::boiteErreur() {
    FicheEssai f;
    QVERIFY(Montree(f));
    f.valeur->setFocus();
    FermeBoites boites(&f);
    f.AfficheErreur("ATTENTION :\rdeux lignes", "Titre");
    QCOMPARE(boites.boites.size(), 1);
    const FermeBoites::Boite& b = boites.boites.front();
    QCOMPARE(b.texte, QStringLiteral("ATTENTION :\ndeux lignes"));
    QCOMPARE(b.titre, QStringLiteral("Titre"));
    QCOMPARE(b.icone, QMessageBox::Critical);
    QVERIFY(b.okSeul);
    QVERIFY(b.modale);
    QVERIFY(!b.fenetreActivee);  // disabled while the box is up
    QVERIFY(f.isEnabled());
    QCOMPARE(f.focusWidget(), f.valeur);
}

// ---------------------------------------------------------------------------
// Commands

void TestFiche::menuStructure() {
    FicheEssai f;
    const QList<QAction*> actions = f.Popup->actions();
    // The standard values' submenu follows (TestValeursNormalisees).
    QCOMPARE(actions.mid(0, 5),
             (QList<QAction*>{f.CopyVal, f.N1, f.NbCouleurs->menuAction(), f.N2, f.ontop}));
    QVERIFY(f.N1->isSeparator() && f.N2->isSeparator());
    QCOMPARE(f.NbCouleurs->actions(), (QList<QAction*>{f.N4, f.N5, f.N6}));
    QVERIFY(f.N4->actionGroup() && f.N4->actionGroup() == f.N6->actionGroup());
    QCOMPARE(f.N4->actionGroup()->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    QVERIFY(f.ontop->isCheckable() && !f.ontop->actionGroup());
    // The markings follow (TestMarquages), then the combinations' window, last.
    QCOMPARE(actions.last(), f.Combiner);

    // Access keys are given when the menus open.
    QCOMPARE(f.CopyVal->text(), QStringLiteral("Copier la valeur dans le presse-papiers"));
    f.Popup->popup(QPoint(10, 10));
    QTRY_VERIFY(f.Popup->isVisible());
    f.NbCouleurs->popup(QPoint(30, 30));
    QTRY_VERIFY(f.NbCouleurs->isVisible());
    QCOMPARE(f.CopyVal->text(), QStringLiteral("&Copier la valeur dans le presse-papiers"));
    QCOMPARE(f.NbCouleurs->title(), QStringLiteral("&Nombre de couleurs"));
    QCOMPARE(f.ontop->text(), QStringLiteral("&Toujours au premier plan"));
    QCOMPARE(f.Combiner->text(), QStringLiteral("Co&mbiner des résistances…"));
    QCOMPARE(f.N4->text(), QStringLiteral("&4"));
    QCOMPARE(f.N6->text(), QStringLiteral("&6"));

    // Radio items: the mark moves; choosing the marked one keeps it.
    f.N6->trigger();
    QVERIFY(f.N6->isChecked() && !f.N4->isChecked());
    f.N6->trigger();
    QVERIFY(f.N6->isChecked());
}

void TestFiche::clicDroit() {
    FicheEssai f;
    QVERIFY(Montree(f));
    // Through the window system: a right click on the picture opens the menu at the pointer.
    const QPoint ici(120, 80);
    QTest::mouseClick(f.windowHandle(), Qt::RightButton, {}, ici);
    QTRY_VERIFY(f.Popup->isVisible());
    QCOMPARE(f.Popup->pos(), f.mapToGlobal(ici));
    f.Popup->close();
    QVERIFY(Montree(f));

    const std::initializer_list<QWidget*> cibles{
        f.sign,           f.Couleur1, f.Label7, f.EnsembleValeurs, f.Image1,
        f.FondResistance, f.ButQuit,  f.titre,  f.Encadrement,     f.nbtole};
    for (QWidget* w : cibles) {
        const QPoint global = w->mapToGlobal(QPoint(3, 3));
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 3), global);
        QApplication::sendEvent(w, &e);
        QVERIFY2(f.Popup->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(f.Popup->pos(), global);
        f.Popup->close();
    }
    // The value field keeps the desktop's editing menu.
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 3), f.valeur->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(f.valeur, &e);
    QVERIFY(!f.Popup->isVisible());
    QMenu* edition = MenuVisible();
    QVERIFY(edition && edition != f.Popup);
    edition->close();
    QVERIFY(Montree(f));  // the offscreen platform does not give the activation back itself
}

void TestFiche::touchesMenuContextuel() {
    FicheEssai f;
    QVERIFY(Montree(f));
    f.sign->setFocus();
    QContextMenuEvent clavier(QContextMenuEvent::Keyboard, QPoint(0, 0), f.sign->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(f.sign, &clavier);
    QVERIFY(f.Popup->isVisible());
    QCOMPARE(f.Popup->pos(), f.mapToGlobal(QPoint(0, 0)));
    f.Popup->close();

    f.valeur->setFocus();
    QContextMenuEvent dansChamp(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                f.valeur->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(f.valeur, &dansChamp);
    QVERIFY(!f.Popup->isVisible());
}

void TestFiche::options() {
    FicheEssai f;
    QVERIFY(Montree(f));
    const QPoint attendu = f.frameGeometry().topLeft() + QPoint(39, 286);
    for (const QPoint souris : {QPoint(5, 5), QPoint(70, 20)}) {
        QTest::mouseMove(f.ButOptions, souris);
        QTest::mouseClick(f.ButOptions, Qt::LeftButton, {}, souris);
        QTRY_VERIFY(f.Popup->isVisible());
        QCOMPARE(f.Popup->pos(), attendu);
        f.Popup->close();
    }
    // Alt+O from another control does the same.
    FermeBoites boites(&f);
    QVERIFY(Montree(f));
    f.valeur->setFocus();
    QTest::keyClick(f.valeur, Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(f.Popup->isVisible());
    QCOMPARE(f.Popup->pos(), attendu);
}

void TestFiche::toujoursAuPremierPlan() {
    FicheEssai f;
    QVERIFY(Montree(f));
    FermeBoites boites(&f);
    Tape(f, QStringLiteral("4,7"));
    f.N6->trigger();
    const QRect place = f.frameGeometry();
    const QList<int> indexes = Indexes(f);
    f.encadrements = 0;

    f.ontop->trigger();
    QVERIFY(f.ontop->isChecked());
    QVERIFY(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(f.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(f.isVisible());
    QCOMPARE(f.frameGeometry(), place);

    f.ontop->trigger();
    QVERIFY(!f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!f.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(f.windowType(), Qt::Tool);
    QVERIFY(f.isVisible());
    QCOMPARE(f.frameGeometry(), place);
    QCOMPARE(Indexes(f), indexes);
    QCOMPARE(f.valeur->text(), QStringLiteral("4,7"));
    QCOMPARE(f.encadrements, 0);  // no conversion ran
    QVERIFY(boites.boites.isEmpty());
}

void TestFiche::aPropos() {
    FicheEssai f;
    QVERIFY(Montree(f));
    f.move(100, 120);
    QTRY_COMPARE(f.pos(), QPoint(100, 120));
    const auto nombreDeDialogues = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<zelmot::ui::TForm2*>(w) ? 1 : 0;
        return n;
    };
    QCOMPARE(nombreDeDialogues(), 0);  // not built before it is asked for
    QList<QDialog*> dialogues;
    bool fenetreCachee = false;
    // Closes the dialog once it is the modal window (the access key clicks
    // the button a moment after the key).
    QTimer attente;
    QObject::connect(&attente, &QTimer::timeout, &f, [&] {
        auto* d = qobject_cast<zelmot::ui::TForm2*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        attente.stop();
        fenetreCachee = !f.isVisible();
        dialogues << d;
        d->reject();
    });
    const auto fermeLeDialogue = [&attente] { attente.start(10); };
    fermeLeDialogue();
    QTest::mouseClick(f.ButAPropos, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(fenetreCachee);
    QVERIFY(f.isVisible());
    QCOMPARE(f.pos(), QPoint(100, 120));  // where it was, not centred again
    QCOMPARE(f.valeur->text(), QStringLiteral("1"));

    // Alt+A shows it again: the same dialog, kept hidden in between.
    QVERIFY(Montree(f));
    fermeLeDialogue();
    QTest::keyClick(f.valeur, Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(dialogues.size(), 2);
    QVERIFY(dialogues[0]);
    QCOMPARE(dialogues[1], dialogues[0]);
    QVERIFY(!dialogues[0]->isVisible());
    QCOMPARE(nombreDeDialogues(), 1);
}

void TestFiche::quitter() {
    // Each way out ends the event loop.
    FicheEssai f;
    const auto sortAvec = [&f](const std::function<void()>& geste) {
        f.show();
        QTimer::singleShot(0, &f, geste);
        QTimer garde;
        garde.setSingleShot(true);
        bool finiParLaGarde = false;
        QObject::connect(&garde, &QTimer::timeout, [&] {
            finiParLaGarde = true;
            QCoreApplication::exit(1);
        });
        garde.start(10000);
        const int code = QApplication::exec();
        return !finiParLaGarde && code == 0 && !f.isVisible();
    };
    QVERIFY(sortAvec([&f] { QTest::mouseClick(f.ButQuit, Qt::LeftButton, {}, QPoint(10, 10)); }));
    QVERIFY(sortAvec([&f] { f.windowHandle()->close(); }));  // the caption's close box
    QVERIFY(sortAvec([&f] {
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(f.sign, Qt::Key_Q, Qt::AltModifier);
    }));
}

// ---------------------------------------------------------------------------
// Clipboard

void TestFiche::pressePapiers_data() {
    using Geste = std::function<void(TForm1&)>;
    QTest::addColumn<Geste>("panneau");
    QTest::addColumn<QString>("ligne");
    QTest::newRow("4 bandes, couleurs") << Geste([](TForm1& f) {
        Choisit(f.tole, 1);  // or
        Choisit(f.mult, 4);  // rouge
    }) << "Résistance : 1 KiloOhm | Tolérance : 5 % (Résistance comprise entre 0,95 KiloOhm et 1,05 KiloOhm)";
    QTest::newRow("6 bandes, couleurs") << Geste([](TForm1& f) {
        f.N6->trigger();
        Choisit(f.sign, 4);   // jaune
        Choisit(f.sign2, 7);  // violet
        Choisit(f.sign3, 0);  // noir
        Choisit(f.mult, 3);   // marron
        Choisit(f.tole, 2);   // marron
        Choisit(f.temp, 1);   // rouge
    })
                                        << "Résistance : 4,7 KiloOhm | Tolérance : 1 % (Résistance comprise "
                                           "entre 4,653 KiloOhm et 4,747 KiloOhm)"
                                           " | Coefficient de température : 50 ppm/°C";
    QTest::newRow("4 bandes, saisie") << Geste([](TForm1& f) {
        Choisit(f.nbtole, 1);  // 5 %
        Tape(f, QStringLiteral("1500"));
    })
                                      << "Résistance : 1500 Ohm | Tolérance : 5 % (Résistance comprise entre "
                                         "1,425 KiloOhm et 1,575 KiloOhm)";
}

void TestFiche::pressePapiers() {
    QFETCH(std::function<void(TForm1&)>, panneau);
    QFETCH(QString, ligne);
    FicheEssai f;
    QVERIFY(Montree(f));
    FermeBoites boites(&f);
    panneau(f);
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    f.CopyVal->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), ligne);
    QVERIFY(boites.boites.isEmpty());
}

void TestFiche::pressePapiersEchec() {
    FicheEssai f;
    QVERIFY(Montree(f));
    FermeBoites boites(&f);
    QCoreApplication::setApplicationName(QStringLiteral("Zelmot"));
    QString ecrit;
    f.pressePapiers = [&](const QString& t) {
        ecrit = t;
        return false;  // another program took the clipboard back at once
    };
    const QList<int> indexes = Indexes(f);
    f.CopyVal->trigger();
    QVERIFY(ecrit.startsWith(QStringLiteral("Résistance : 1 Ohm")));
    QCOMPARE(boites.boites.size(), 1);
    QCOMPARE(boites.boites[0].texte, QStringLiteral("Impossible d'ouvrir le Presse-papiers."));
    QCOMPARE(boites.boites[0].titre, QStringLiteral("Zelmot"));
    QCOMPARE(boites.boites[0].icone, QMessageBox::Critical);
    QCOMPARE(Indexes(f), indexes);
}

// ---------------------------------------------------------------------------
// Pixels

void TestFiche::pixels_data() {
    QTest::addColumn<int>("nb");
    QTest::newRow("4") << 4;
    QTest::newRow("5") << 5;
    QTest::newRow("6") << 6;
}

void TestFiche::pixels() {
    QFETCH(int, nb);
    FicheEssai f;
    if (nb == 5) f.N5->trigger();
    if (nb == 6) f.N6->trigger();
    const QImage image = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(251, 278));
    const auto noir = [&image](QPoint p, int rayon) {
        for (int dy = -rayon; dy <= rayon; ++dy)
            for (int dx = -rayon; dx <= rayon; ++dx)
                if (QColor(image.pixel(p + QPoint(dx, dy))).value() < 64) return true;
        return false;
    };

    // Swatches: the colour of each visible band, the body where a band is hidden.
    for (int n = 1; n <= 6; ++n) {
        zelmot::ui::Forme* s = f.Bande(n);
        const QColor vu = image.pixelColor(s->geometry().center());
        if (!s->isHidden()) {
            QCOMPARE(vu, s->Couleur());
        } else {
            QCOMPARE(vu.red(), 255);
            QVERIFY(vu.blue() < 120);
        }
    }
    // The body between the swatches: its gradient from orange to pale yellow.
    const QColor haut = image.pixelColor(73, 97), bas = image.pixelColor(73, 127);
    QCOMPARE(haut.red(), 255);
    QVERIFY(haut.green() >= 140 && haut.green() <= 170 && haut.blue() < 40);
    QCOMPARE(bas.red(), 255);
    QVERIFY(bas.green() >= 245 && bas.blue() >= 90);
    // Its frame and the two leads, in black.
    for (const QPoint p : {QPoint(45, 112), QPoint(197, 112), QPoint(73, 96), QPoint(73, 128),
                           QPoint(25, 112), QPoint(225, 112)})
        QVERIFY2(noir(p, 0), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));

    // One leader line per visible selector, joining it to its band.
    struct Ligne {
        QPoint de, a;
        int depuis;  // band count from which the line shows
    };
    const Ligne lignes[] = {{{45, 64}, {64, 95}, 4},     {{126, 64}, {97, 95}, 4},
                            {{206, 64}, {161, 95}, 4},   {{80, 129}, {45, 160}, 4},
                            {{113, 129}, {126, 160}, 5}, {{177, 129}, {206, 160}, 6}};
    for (const Ligne& l : lignes) {
        const QPoint milieu = (l.de + l.a) / 2;
        QVERIFY2(noir(milieu, 1) == (nb >= l.depuis),
                 qPrintable(QStringLiteral("line at %1,%2").arg(milieu.x()).arg(milieu.y())));
    }
    // The drawing's white lets the window's ground through.
    QCOMPARE(image.pixelColor(30, 90), f.palette().color(QPalette::Window));
    // The red title.
    bool rouge = false;
    for (int x = 50; x < 150 && !rouge; ++x)
        for (int y = 7; y < 34 && !rouge; ++y)
            rouge = image.pixelColor(x, y) == QColor(255, 0, 0);
    QVERIFY(rouge);
}

void TestFiche::nomsAccessibles() {
    FicheEssai f;
    // Every control of the layout, that is each child of the window or of the group.
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (w->parentWidget() != &f && w->parentWidget() != f.EnsembleValeurs) continue;
        if (w->isWindow()) continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY(a);
        QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
    }
    const auto nom = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    QCOMPARE(nom(f.sign), QStringLiteral("Premier chiffre"));
    QCOMPARE(nom(f.mult), QStringLiteral("Multiplicateur"));
    QCOMPARE(nom(f.valeur), QStringLiteral("Valeur de la résistance"));
    QCOMPARE(nom(f.Couleur1), QStringLiteral("Bande 1 : marron"));
    QCOMPARE(nom(f.Couleur3), QStringLiteral("Bande 3 : or"));
    QCOMPARE(nom(f.Couleur5), QStringLiteral("Bande 4 : argent"));
    f.N5->trigger();
    QCOMPARE(nom(f.Couleur3), QStringLiteral("Bande 3 : noir"));
    QCOMPARE(nom(f.Couleur4), QStringLiteral("Bande 4 : argent"));
    QCOMPARE(nom(f.Couleur5), QStringLiteral("Bande 5 : argent"));
}

QTEST_MAIN(TestFiche)
#include "TestFiche.moc"
