// Markings in the main window: the popup's items, « Coller une valeur »,
// « Copier sous une autre forme », the marking reader and the reverse-reading
// line of the range label's hint, driven as a user would.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "Boites.h"
#include "ChampValeur.h"
#include "CommandesMarquages.h"
#include "FicheEssai.h"
#include "LecteurMarquage.h"
#include "Annonces.h"
#include "LigneEtat.h"
#include "ResultatLecture.h"
#include "ListeDeroulante.h"

using zelmot::Selecteur;
using zelmot::ui::LecteurMarquage;
using zelmot::ui::LigneEtat;

namespace {

// Captions of a menu as it shows them, separators as "-".
QStringList Legendes(QMenu* menu) {
    QStringList l;
    for (const QAction* a : menu->actions())
        l << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return l;
}

// What the user reads of the panel: the field, the unit, the tolerance and
// the visible bands' colours.
struct Etat {
    QString valeur, unite, tolerance, bandes;
    bool operator==(const Etat&) const = default;
};
Etat EtatDe(const FicheEssai& f) {
    QStringList bandes;
    for (Selecteur s : {Selecteur::sign, Selecteur::sign2, Selecteur::sign3, Selecteur::mult, Selecteur::tole,
                        Selecteur::temp})
        if (f.ListeDe(s)->isVisibleTo(const_cast<FicheEssai*>(&f))) bandes << f.ListeDe(s)->currentText();
    return {f.valeur->text(), f.unite->currentText(), f.nbtole->currentText(), bandes.join(QLatin1Char(' '))};
}

int Index(Selecteur s, std::string_view item) {
    const auto items = zelmot::ItemsSelecteur(s);
    return static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin());
}

}  // namespace

Q_DECLARE_METATYPE(Etat)

namespace QTest {
template <>
char* toString(const Etat& e) {
    return qstrdup(qPrintable(e.valeur + QLatin1Char(' ') + e.unite + QStringLiteral(", ") + e.tolerance +
                              QStringLiteral(", ") + e.bandes));
}
}  // namespace QTest

class TestMarquages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TaisLesNotesDuPilote(); }
    void cleanup() { FermeMenus(); }
    void menuEtTouchesDAcces();
    void collerUneValeur_data();
    void collerUneValeur();
    void copierSousUneAutreForme();
    void lecteur();
    void lecteurPrepare();
    void lecteurAccessible();
    void lecteurDit();
    void lecteurEnColonnes();
    void lectureInverseDansLaBulle();
};

void TestMarquages::menuEtTouchesDAcces() {
    FicheEssai f;
    f.Popup->popup(QPoint(10, 10));
    QTRY_VERIFY(f.Popup->isVisible());
    // The window's own items first, unchanged; the markings after a separator,
    // with the first letters left free above them.
    QCOMPARE(
        Legendes(f.Popup),
        (QStringList{"&Copier la valeur dans le presse-papiers", "-", "&Nombre de couleurs", "-",
                     "&Toujours au premier plan", "-", "&Valeurs normalisées", "-", "&Lire un marquage…",
                     "C&oller une valeur", "Co&pier sous une autre forme", "Co&mbiner des résistances…"}));
    f.NbCouleurs->popup(QPoint(30, 30));
    QTRY_VERIFY(f.NbCouleurs->isVisible());
    QCOMPARE(Legendes(f.NbCouleurs), (QStringList{"&4", "&5", "&6"}));
    QCOMPARE(f.Popup->actions().mid(0, 5),
             (QList<QAction*>{f.CopyVal, f.N1, f.NbCouleurs->menuAction(), f.N2, f.ontop}));
}

void TestMarquages::collerUneValeur_data() {
    QTest::addColumn<QString>("pressePapiers");
    QTest::addColumn<int>("nbBandes");     // before
    QTest::addColumn<QString>("message");  // the box's text; empty: no box
    QTest::addColumn<Etat>("apres");
    QTest::addColumn<int>("nbBandesApres");
    const Etat depart{"1", "Ω", "10 %", "marron noir or argent"};
    QTest::newRow("unreadable text: the box, nothing changes")
        << "sans valeur" << 4 << "Texte collé depuis le presse-papiers : valeur illisible : « sans valeur »."
        << depart << 4;
    QTest::newRow("0 ohm is a single black band")
        << "0" << 4 << "résistance de 0 Ω : une seule bande noire" << depart << 4;
    QTest::newRow("too many digits for the bands")
        << "2,215k" << 4 << "2,215 kΩ a 4 chiffres significatifs : 5 bandes n'en portent que 3" << depart
        << 4;
    QTest::newRow("more than 40 characters")
        << QString(41, QLatin1Char('1')) << 4
        << "Texte collé depuis le presse-papiers : trop long, une valeur a au plus 40 caractères." << depart
        << 4;
    QTest::newRow("digits alone are ohms; the first line only")
        << " 470 \nsecond line" << 4 << "" << Etat{"470", "Ω", "10 %", "jaune violet marron argent"} << 4;
    QTest::newRow("an RKM code with its tolerance")
        << "4K7J" << 4 << "" << Etat{"4,7", "KΩ", "5 %", "jaune violet rouge or"} << 4;
    QTest::newRow("150 megohms from 4 bands: 5 bands, no box")
        << "150M" << 4 << "" << Etat{"150", "MΩ", "10 %", "marron vert noir bleu argent"} << 5;
    QTest::newRow("6 bands stay 6") << "1,5 kΩ" << 6 << ""
                                    << Etat{"1,5", "KΩ", "10 %", "marron vert noir marron argent marron"}
                                    << 6;
}

void TestMarquages::collerUneValeur() {
    QFETCH(QString, pressePapiers);
    QFETCH(int, nbBandes);
    QFETCH(QString, message);
    QFETCH(Etat, apres);
    QFETCH(int, nbBandesApres);
    FicheEssai f;
    (nbBandes == 6 ? f.N6 : f.N4)->trigger();
    QGuiApplication::clipboard()->setText(pressePapiers);
    FermeBoites boites(&f);
    Enfant<QAction>(f, "CollerValeur")->trigger();
    if (message.isEmpty()) {
        QCOMPARE(boites.boites.size(), 0);
    } else {
        QCOMPARE(boites.boites.size(), 1);
        QCOMPARE(boites.boites[0].titre, QStringLiteral("Coller une valeur"));
        QCOMPARE(boites.boites[0].texte, message);
        QCOMPARE(boites.boites[0].icone, QMessageBox::Critical);
    }
    QCOMPARE(EtatDe(f), apres);
    QCOMPARE(f.LePanneau().NbBandes(), nbBandesApres);
    QVERIFY((nbBandesApres == 5 ? f.N5 : nbBandesApres == 6 ? f.N6 : f.N4)->isChecked());
}

void TestMarquages::copierSousUneAutreForme() {
    FicheEssai f;
    QStringList copies;
    f.pressePapiers = [&](const QString& t) {
        copies << t;
        return true;
    };
    f.nbtole->setFocus();
    Choisit(f.nbtole, Index(Selecteur::nbtole, "5 %"));
    f.valeur->setText(QStringLiteral("2,2"));
    Choisit(f.unite, 1);
    QMenu* menu = Enfant<QMenu>(f, "CopierAutreForme");
    menu->popup(QPoint(10, 10));  // built as it opens
    QTRY_VERIFY(menu->isVisible());
    QStringList legendes;
    for (const QAction* a : menu->actions())
        legendes << a->text().remove(QLatin1Char('&')) +
                        (a->isEnabled() ? QString() : QStringLiteral(" (grisé)"));
    QCOMPARE(legendes, (QStringList{"RKM : 2K2", "RKM 4 caractères : 2K20", "CMS 3 chiffres : 222",
                                    "CMS 4 chiffres : 2201",
                                    "EIA-96 : impossible, 2,2 kΩ ne s'écrit pas en code EIA-96 : 220 "
                                    "n'est pas dans la série E96 (grisé)",
                                    "Couleurs : rouge rouge rouge or", "Ohms : 2200"}));
    // A disabled form gives its reason in its text, which a screen reader
    // reads, and in its tooltip.
    QCOMPARE(menu->actions().at(4)->toolTip(),
             QStringLiteral("2,2 kΩ ne s'écrit pas en code EIA-96 : 220 n'est pas dans la série E96"));
    QVERIFY(menu->toolTipsVisible());
    for (QAction* a : menu->actions())
        a->trigger();
    // The disabled item copies nothing; every other one the text after « : ».
    QCOMPARE(copies, (QStringList{"2K2", "2K20", "222", "2201", "rouge rouge rouge or", "2200"}));
    menu->close();

    // Remade at the next opening, from the selectors as they are then.
    Choisit(f.sign, 4);
    menu->popup(QPoint(10, 10));
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->actions().last()->text().remove(QLatin1Char('&')), QStringLiteral("Ohms : 4200"));
}

void TestMarquages::lecteur() {
    FicheEssai f;
    QVERIFY(Montree(f));
    f.move(0, 0);  // room on the right on the 800-pixel offscreen screen
    FermeBoites boites(&f);
    Enfant<QAction>(f, "LireMarquage")->trigger();
    LecteurMarquage* l = f.findChild<LecteurMarquage*>(QStringLiteral("LecteurMarquage"));
    QVERIFY(l);
    QTRY_VERIFY(l->isVisible());
    QCOMPARE(l->windowTitle(), QStringLiteral("Lire un marquage"));
    QVERIFY(!l->isModal());
    QVERIFY(l->x() > f.frameGeometry().right());  // beside the main window
    // A marking holds 100 characters: a longer insert is cut, and that is said.
    Enfant<QLineEdit>(*l, "marquage")->insert(QString(120, QLatin1Char('1')));
    QCOMPARE(Enfant<QLineEdit>(*l, "marquage")->text(), QString(100, QLatin1Char('1')));
    QVERIFY(Enfant<zelmot::ui::ResultatLecture>(*l, "lecture")
                ->Texte()
                .startsWith(QStringLiteral("Texte coupé à 100 caractères.\n")));
    Enfant<QLineEdit>(*l, "marquage")->clear();
    QVERIFY(!Enfant<QPushButton>(*l, "afficher")->isEnabled());

    // Read at every keystroke; the status line is announced with each text.
    QTest::keyClicks(Enfant<QLineEdit>(*l, "marquage"), QStringLiteral("24"));
    QCOMPARE(Enfant<zelmot::ui::ResultatLecture>(*l, "lecture")->Texte().section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("24 Ω (valeur décimale)"));
    QTest::keyClicks(Enfant<QLineEdit>(*l, "marquage"), QStringLiteral("C"));
    QVERIFY(Enfant<zelmot::ui::ResultatLecture>(*l, "lecture")
                ->Texte()
                .startsWith(QStringLiteral("17,4 kΩ (code EIA-96)\n\nRKM : 17K4\n")));
    QCOMPARE(Enfant<zelmot::ui::ResultatLecture>(*l, "lecture")->accessibleName(),
             Enfant<zelmot::ui::ResultatLecture>(*l, "lecture")->Texte());
    QVERIFY(Enfant<QPushButton>(*l, "afficher")->isEnabled());
    QCOMPARE(Enfant<QPushButton>(*l, "afficher")->toolTip(), QString());

    // Enter: the default button. 5 bands, 17,4 KΩ, the tolerance as it was, no box.
    QTest::keyClick(Enfant<QLineEdit>(*l, "marquage"), Qt::Key_Return);
    QCOMPARE(boites.boites.size(), 0);
    QCOMPARE(EtatDe(f), (Etat{"17,4", "KΩ", "10 %", "marron violet jaune rouge argent"}));
    QVERIFY(f.N5->isChecked());
    QVERIFY(l->isVisible());

    // Values the panel cannot show: disabled, the reason as its tooltip.
    const std::pair<const char*, const char*> refus[] = {
        {"000", "résistance de 0 Ω : une seule bande noire"},
        {"1L5", "0,0015 Ω est en dessous de 0,1 Ω, la plus petite valeur codée en couleurs"},
        {"4X7", "marquage illisible : « 4X7 »"},
    };
    for (const auto& [saisie, raison] : refus) {
        Enfant<QLineEdit>(*l, "marquage")->clear();
        QTest::keyClicks(Enfant<QLineEdit>(*l, "marquage"), QString::fromUtf8(saisie));
        QVERIFY2(!Enfant<QPushButton>(*l, "afficher")->isEnabled(), saisie);
        QCOMPARE(Enfant<QPushButton>(*l, "afficher")->toolTip(), QString::fromUtf8(raison));
    }
    QCOMPARE(Enfant<zelmot::ui::ResultatLecture>(*l, "lecture")->Texte(),
             QStringLiteral("marquage illisible : « 4X7 »"));
    QTest::keyClick(Enfant<QLineEdit>(*l, "marquage"), Qt::Key_Return);  // does nothing
    QCOMPARE(boites.boites.size(), 0);
    QCOMPARE(f.valeur->text(), QStringLiteral("17,4"));

    // Escape closes it; the command brings the same window back.
    QTest::keyClick(Enfant<QLineEdit>(*l, "marquage"), Qt::Key_Escape);
    QVERIFY(!l->isVisible());
    Enfant<QAction>(f, "LireMarquage")->trigger();
    QCOMPARE(f.findChild<LecteurMarquage*>(QStringLiteral("LecteurMarquage")), l);
    QTRY_VERIFY(l->isVisible());
    QCOMPARE(f.findChildren<LecteurMarquage*>().size(), 1);
}

// Made unseen while the popup menu is up; the command shows that one,
// sized and placed as one made on the command.
void TestMarquages::lecteurPrepare() {
    FicheEssai f;
    QVERIFY(Montree(f));
    f.move(0, 0);
    f.Popup->popup(QPoint(10, 10));
    QTRY_VERIFY(f.findChild<LecteurMarquage*>(QStringLiteral("LecteurMarquage")));
    LecteurMarquage* l = f.findChild<LecteurMarquage*>(QStringLiteral("LecteurMarquage"));
    QVERIFY(!l->isVisible());
    f.Popup->close();
    Enfant<QAction>(f, "LireMarquage")->trigger();
    QCOMPARE(f.findChild<LecteurMarquage*>(QStringLiteral("LecteurMarquage")), l);
    QTRY_VERIFY(l->isVisible());
    QVERIFY(l->x() > f.frameGeometry().right());
    QCOMPARE(l->minimumSize(), l->size());
    QVERIFY(Enfant<zelmot::ui::ResultatLecture>(*l, "lecture")
                ->Texte()
                .startsWith(QStringLiteral("Tapez un marquage")));
    QTRY_VERIFY(Enfant<QLineEdit>(*l, "marquage")->hasFocus());
}

// What a screen reader finds in the reader: the named field, the status
// line with the reading, the two buttons.
void TestMarquages::lecteurAccessible() {
    FicheEssai f;
    Enfant<QAction>(f, "LireMarquage")->trigger();
    LecteurMarquage* l = f.findChild<LecteurMarquage*>(QStringLiteral("LecteurMarquage"));
    QTest::keyClicks(Enfant<QLineEdit>(*l, "marquage"), QStringLiteral("2K2"));
    QAccessibleInterface* fenetre = QAccessible::queryAccessibleInterface(l);
    QCOMPARE(fenetre->text(QAccessible::Name), QStringLiteral("Lire un marquage"));
    // A window whose description is its prompt: Orca reads a dialog's title
    // and ancestors before each message from inside it.
    QCOMPARE(fenetre->role(), QAccessible::Window);
    QVERIFY(fenetre->text(QAccessible::Description).startsWith(QStringLiteral("Tapez un marquage")));
    // The main window's fonts, not the application's.
    QCOMPARE(Enfant<QLineEdit>(*l, "marquage")->font(), f.font());
    QCOMPARE(Enfant<zelmot::ui::ResultatLecture>(*l, "lecture")->font(), f.font());
    QStringList vus;
    for (int i = 0; i < fenetre->childCount(); ++i) {
        QAccessibleInterface* e = fenetre->child(i);
        if (e->role() == QAccessible::StaticText) continue;  // the field's label
        vus << QString::number(e->role()) + QLatin1Char(' ') + e->text(QAccessible::Name).section('\n', 0, 0);
    }
    QCOMPARE(vus, (QStringList{QString::number(QAccessible::EditableText) + " Marquage",
                               QString::number(QAccessible::StatusBar) + " 2,2 kΩ (code RKM)",
                               QString::number(QAccessible::Button) + " Afficher dans Zelmot",
                               QString::number(QAccessible::Button) + " Fermer"}));
}

// The focus stays in the field: once typing pauses, a screen reader says
// the reading, once, with the units as words and without the forms' table.
void TestMarquages::lecteurDit() {
    FicheEssai f;
    QVERIFY(Montree(f));
    Enfant<QAction>(f, "LireMarquage")->trigger();
    LecteurMarquage* l = f.findChild<LecteurMarquage*>(QStringLiteral("LecteurMarquage"));
    QTRY_VERIFY(l->isVisible());
    EcouteNotifications ecoute(Enfant<zelmot::ui::ResultatLecture>(*l, "lecture"));
    const std::pair<const char*, const char*> cas[] = {
        {"4K7", "4,7 KiloOhm (code RKM)"},
        {"marron noir rouge rouge",
         "1 KiloOhm ±2 % (couleurs, 4 bandes). Remarque : lu dans l'autre sens : 22 Ohm ±1 %, valeur "
         "normalisée (E24) aussi : mesurez la résistance"},
        {"4X7", "marquage illisible : « 4X7 »"},
    };
    for (const auto& [saisie, dit] : cas) {
        Enfant<QLineEdit>(*l, "marquage")->clear();
        ecoute.dites.clear();
        QTest::keyClicks(Enfant<QLineEdit>(*l, "marquage"), QString::fromUtf8(saisie));
        QCOMPARE(ecoute.dites, QStringList());  // nothing while the keys come
        QTRY_COMPARE(ecoute.dites, QStringList{QString::fromUtf8(dit)});
        QTest::qWait(zelmot::ui::Annonces::Pause + 200);  // time for a second one
        QCOMPARE(ecoute.dites.size(), 1);
    }
}

// The written forms in two aligned columns, a remark wrapped below them;
// a copy gives the lines as a screen reader reads them.
void TestMarquages::lecteurEnColonnes() {
    FicheEssai f;
    QVERIFY(Montree(f));
    Enfant<QAction>(f, "LireMarquage")->trigger();
    LecteurMarquage* l = f.findChild<LecteurMarquage*>(QStringLiteral("LecteurMarquage"));
    QTRY_VERIFY(l->isVisible());
    QTest::keyClicks(Enfant<QLineEdit>(*l, "marquage"), QStringLiteral("marron noir rouge rouge"));
    zelmot::ui::ResultatLecture* r = Enfant<zelmot::ui::ResultatLecture>(*l, "lecture");
    QTextDocument* document = r->document();
    document->size();     // laid out
    QList<qreal> formes;  // where each form starts
    QStringList lignes;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* mise = b.layout();
        const int tab = static_cast<int>(b.text().indexOf(QLatin1Char('\t')));
        if (tab >= 0) {
            formes << mise->lineForTextPosition(tab + 1).cursorToX(tab + 1);
            QVERIFY2(mise->lineForTextPosition(tab).cursorToX(tab) < formes.last(), qPrintable(b.text()));
        }
        for (int i = 0; i < mise->lineCount(); ++i)
            QVERIFY2(mise->lineAt(i).naturalTextWidth() <= r->viewport()->width(), qPrintable(b.text()));
        lignes << b.text().section(QLatin1Char('\t'), 0, 0);
    }
    QCOMPARE(formes.size(), 7);  // RKM to « Couleurs 5 bandes »
    QCOMPARE(formes.count(formes.first()), formes.size());
    QCOMPARE(lignes.at(2), QStringLiteral("RKM :"));
    // The remark is no row: it wraps under the table, from the margin.
    QVERIFY(lignes.last().startsWith(QStringLiteral("Remarque : lu dans l'autre sens")));
    QVERIFY(document->lastBlock().layout()->lineCount() > 1);

    // Reached with Tab; Ctrl+A, Ctrl+C copy the text read out, one form
    // selected alone its line.
    QTest::keyClick(Enfant<QLineEdit>(*l, "marquage"), Qt::Key_Tab);
    QTRY_VERIFY(r->hasFocus());
    QTest::keyClick(r, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(r, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), r->Texte());
    QTextCursor rangee(document->findBlockByNumber(2));
    rangee.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    r->setTextCursor(rangee);
    r->copy();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("RKM : 1K"));
}

void TestMarquages::lectureInverseDansLaBulle() {
    FicheEssai f;
    const QString ligne = QStringLiteral(
        "Lu dans l'autre sens : 22 Ohm ±1 %, valeur normalisée (E24) aussi : mesurez la résistance.");
    Choisit(f.mult, Index(Selecteur::mult, "rouge"));
    Choisit(f.tole, Index(Selecteur::tole, "rouge"));
    QCOMPARE(EtatDe(f).bandes, QStringLiteral("marron noir rouge rouge"));
    QVERIFY2(f.Encadrement->toolTip().endsWith(QLatin1Char('\n') + ligne),
             qPrintable(f.Encadrement->toolTip()));
    QCOMPARE(f.Encadrement->accessibleDescription(), f.Encadrement->toolTip());
    // The same bands from a typed value: no line.
    Choisit(f.unite, 0);
    f.valeur->setText(QStringLiteral("1000"));
    QCOMPARE(EtatDe(f).bandes, QStringLiteral("marron noir rouge rouge"));
    QVERIFY(!f.Encadrement->toolTip().contains(QStringLiteral("autre sens")));
}

QTEST_MAIN(TestMarquages)
#include "TestMarquages.moc"
