// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FichePrincipale.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "APropos.h"
#include "Annonces.h"
#include "BoutonPlat.h"
#include "ChampValeur.h"
#include "CombinerResistances.h"
#include "CommandesMarquages.h"
#include "Couleurs.h"
#include "Dessins.h"
#include "Disposition.h"
#include "FabriqueAccessible.h"
#include "Identite.h"
#include "LigneEtat.h"
#include "ListeDeroulante.h"
#include "Placement.h"
#include "Plateforme.h"
#include "ValeursNormalisees.h"
#include "art/Illustrations.h"

namespace zelmot::ui {

namespace {

QStringList Items(Selecteur s) {
    QStringList items;
    for (const std::string_view item : ItemsSelecteur(s))
        items << QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
    return items;
}

QString NomDeCouleur(const Couleur& c) {
    for (const auto& ligne : LignesCouleursInitiales())
        if (CouleurDuCode(ligne.Code) == c) return QString::fromStdString(ligne.Nom);
    return QColor(c.r, c.g, c.b).name();
}

QPixmap Glyphe(const QWidget* fenetre, const char* nom) {
    return art::PixmapTransparente(QString::fromLatin1(nom), fenetre->devicePixelRatioF());
}

// A picture box of member M, drawn from `placement`.
template <auto M, BoiteImage::Placement placement>
QWidget* CreeImage(TForm1& fenetre, QWidget* parent) {
    return fenetre.*M = new BoiteImage(placement, parent);
}

}  // namespace

enum class Parent { Fenetre, Cadre };

// A geometry that changes with the band count.
struct SelonBandes {
    QRect quatre, cinq, six;
    const QRect& Avec(int nb) const { return nb == 4 ? quatre : nb == 5 ? cinq : six; }
};

// One control of the main window: everything the window gives it, by name.
// The rows are in creation order, which is the stacking order on each
// parent, the first at the bottom: pictures under the swatches, every
// selector and the value field above them.
struct Controle {
    QWidget* (*cree)(TForm1&, QWidget* parent);  // creates it in its member
    const char* nom;
    QRect geometrie;  // at creation; a selector fits its items' font to this width
    Parent parent = Parent::Fenetre;
    Police police = Police::Herite;
    const char* texte = nullptr;               // caption of a label or button (UTF-8)
    const char* nomAccessible = nullptr;       // UTF-8; null: the control's own (its text)
    const char* bulle = nullptr;               // tooltip (UTF-8); null: none
    std::optional<Selecteur> selecteur{};      // the panel's selector this list shows
    int lignes = 0;                            // rows of a selector's opened list
    int visibleDes = 4;                        // shown from this band count on
    std::optional<SelonBandes> selonBandes{};  // its geometry once the band count is set
};

namespace {

using Placement = BoiteImage::Placement;

const Controle Disposition[] = {
    // Its picture and accessible name follow the band count (NbBandesChange).
    {.cree = CreeImage<&TForm1::Image1, Placement::Centre>, .nom = "Image1", .geometrie = {13, 64, 225, 98}},
    {.cree = CreeImage<&TForm1::FondResistance, Placement::HautGauche>,
     .nom = "FondResistance",
     .geometrie = {45, 96, 153, 33},
     .nomAccessible = "Corps de la résistance"},
    {.cree = Cree<&TForm1::titre>,
     .nom = "titre",
     .geometrie = {50, 7, 185, 27},
     .police = Police::Titre,
     .texte = "Calcul de résistance"},
    {.cree = CreeImage<&TForm1::logo, Placement::HautGauche>,
     .nom = "logo",
     .geometrie = {2, 4, 33, 33},
     .nomAccessible = "Logo de Zelmot"},
    {.cree = Cree<&TForm1::Couleur6>, .nom = "Couleur6", .geometrie = {173, 97, 9, 32}},
    {.cree = Cree<&TForm1::Couleur5>, .nom = "Couleur5", .geometrie = {157, 97, 9, 32}},
    {.cree = Cree<&TForm1::Couleur4>, .nom = "Couleur4", .geometrie = {109, 97, 9, 32}},
    {.cree = Cree<&TForm1::Couleur3>, .nom = "Couleur3", .geometrie = {93, 97, 9, 32}},
    {.cree = Cree<&TForm1::Couleur2>, .nom = "Couleur2", .geometrie = {77, 97, 9, 32}},
    {.cree = Cree<&TForm1::Couleur1>, .nom = "Couleur1", .geometrie = {61, 97, 9, 32}},
    {.cree = Cree<&TForm1::ButOptions>,
     .nom = "ButOptions",
     .geometrie = {2, 251, 76, 25},
     .texte = "&Options",
     .nomAccessible = "Options",
     .bulle = "Options du programme"},
    {.cree = Cree<&TForm1::ButAPropos>,
     .nom = "ButAPropos",
     .geometrie = {87, 251, 76, 25},
     .texte = "&A Propos",
     .nomAccessible = "A Propos",
     .bulle = "Consulter la boîte de dialogue A Propos"},
    {.cree = Cree<&TForm1::ButQuit>,
     .nom = "ButQuit",
     .geometrie = {173, 251, 76, 25},
     .texte = "&Quitter",
     .nomAccessible = "Quitter",
     .bulle = "Fermer le programme"},
    // The frame's own font shows nowhere; giving it the font of its controls
    // spares building them with another one first.
    {.cree = Cree<&TForm1::EnsembleValeurs>,
     .nom = "EnsembleValeurs",
     .geometrie = {2, 182, 248, 68},
     .police = Police::Texte,
     .nomAccessible = "Valeur, tolérance et coefficient"},
    {.cree = Cree<&TForm1::Label7>,
     .nom = "Label7",
     .geometrie = {5, 6, 54, 14},
     .parent = Parent::Cadre,
     .police = Police::Texte,
     .texte = "Résistance :"},
    {.cree = Cree<&TForm1::Label8>,
     .nom = "Label8",
     .geometrie = {96, 6, 53, 14},
     .parent = Parent::Cadre,
     .police = Police::Texte,
     .texte = "Tolérance :"},
    {.cree = Cree<&TForm1::Label9>,
     .nom = "Label9",
     .geometrie = {163, 6, 62, 14},
     .parent = Parent::Cadre,
     .police = Police::Texte,
     .texte = "Coef. Temp :",
     .visibleDes = 6},
    // The first line of the hint; ValeursNormalisees adds the series' lines.
    {.cree = Cree<&TForm1::Encadrement>,
     .nom = "Encadrement",
     .geometrie = {6, 38, 235, 28},
     .parent = Parent::Cadre,
     .police = Police::Texte,
     .bulle = "Encadrement de la valeur selon la tolérance"},
    {.cree = Cree<&TForm1::nbtemp>,
     .nom = "nbtemp",
     .geometrie = {163, 20, 80, 19},
     .parent = Parent::Cadre,
     .police = Police::Texte,
     .nomAccessible = "Coefficient de température",
     .selecteur = Selecteur::nbtemp,
     .lignes = 8,
     .visibleDes = 6},
    {.cree = Cree<&TForm1::valeur>,
     .nom = "valeur",
     .geometrie = {5, 20, 39, 19},
     .parent = Parent::Cadre,
     .police = Police::Texte,
     .nomAccessible = "Valeur de la résistance"},
    {.cree = Cree<&TForm1::unite>,
     .nom = "unite",
     .geometrie = {43, 20, 49, 19},
     .parent = Parent::Cadre,
     .police = Police::Texte,
     .nomAccessible = "Unité",
     .selecteur = Selecteur::unite,
     .lignes = 8},
    // As wide as the group allows until the coefficient takes its right end.
    {.cree = Cree<&TForm1::nbtole>,
     .nom = "nbtole",
     .geometrie = {95, 20, 66, 19},
     .parent = Parent::Cadre,
     .police = Police::Texte,
     .nomAccessible = "Tolérance",
     .selecteur = Selecteur::nbtole,
     .lignes = 8,
     .selonBandes =
         SelonBandes{.quatre = {95, 20, 148, 19}, .cinq = {95, 20, 148, 19}, .six = {95, 20, 65, 19}}},
    // On the top row with 4 bands, below the picture once the third digit takes its place.
    {.cree = Cree<&TForm1::mult>,
     .nom = "mult",
     .geometrie = {94, 161, 65, 19},
     .police = Police::Texte,
     .nomAccessible = "Multiplicateur",
     .bulle = "Nombre multiplicateur",
     .selecteur = Selecteur::mult,
     .lignes = 9,
     .selonBandes =
         SelonBandes{.quatre = {94, 46, 65, 19}, .cinq = {94, 161, 65, 19}, .six = {94, 161, 65, 19}}},
    {.cree = Cree<&TForm1::sign>,
     .nom = "sign",
     .geometrie = {13, 46, 65, 19},
     .police = Police::Texte,
     .nomAccessible = "Premier chiffre",
     .bulle = "Nombre significatif 1",
     .selecteur = Selecteur::sign,
     .lignes = 10},
    {.cree = Cree<&TForm1::sign2>,
     .nom = "sign2",
     .geometrie = {13, 161, 65, 19},
     .police = Police::Texte,
     .nomAccessible = "Deuxième chiffre",
     .bulle = "Nombre significatif 2",
     .selecteur = Selecteur::sign2,
     .lignes = 10},
    {.cree = Cree<&TForm1::sign3>,
     .nom = "sign3",
     .geometrie = {94, 46, 65, 19},
     .police = Police::Texte,
     .nomAccessible = "Troisième chiffre",
     .bulle = "Nombre significatif 3",
     .selecteur = Selecteur::sign3,
     .lignes = 10,
     .visibleDes = 5},
    {.cree = Cree<&TForm1::tole>,
     .nom = "tole",
     .geometrie = {174, 46, 65, 19},
     .police = Police::Texte,
     .nomAccessible = "Couleur de la tolérance",
     .bulle = "Tolérance",
     .selecteur = Selecteur::tole,
     .lignes = 8},
    {.cree = Cree<&TForm1::temp>,
     .nom = "temp",
     .geometrie = {174, 161, 65, 19},
     .police = Police::Texte,
     .nomAccessible = "Couleur du coefficient de température",
     .bulle = "Coefficient de température",
     .selecteur = Selecteur::temp,
     .lignes = 7,
     .visibleDes = 6},
};

// Qt names a plain widget's role "client" (a filler to assistive
// technology): this window is the program's window, named by its caption,
// and its pictures and swatches are images, named by what they show.
QAccessibleInterface* FabriqueAccessible(const QString& classe, QObject* objet) {
    if (!objet || !objet->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(objet);
    if (classe == QLatin1String(TForm1::staticMetaObject.className()))
        return new QAccessibleWidget(w, QAccessible::Window);
    if (classe == QLatin1String(BoiteImage::staticMetaObject.className()) ||
        classe == QLatin1String(Forme::staticMetaObject.className()))
        return new QAccessibleWidget(w, QAccessible::Graphic);
    return nullptr;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), panneau_(this) {
    InstalleFabrique<FabriqueAccessible>();
    // The selectors' type-ahead and Qt's item views share this interval.
    QApplication::setKeyboardInputInterval(DelaiFrappe);
    Construit();
    Relie();
    FormCreate(this);
    Encadrement->Annonce();
    annonces_ = new Annonces(panneau_, valeur, Encadrement);
}

TForm1::~TForm1() {
    // The controls outlive the panel by a moment: nothing they raise while
    // they go may reach it.
    for (QObject* enfant : findChildren<QObject*>())
        disconnect(enfant, nullptr, this, nullptr);
    panneau_.AttacheVue(nullptr);
}

// ---------------------------------------------------------------------------
// Layout

void TForm1::Construit() {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // A tool window does not count for quitting by default; this one is the
    // program, and a message box closing while it is up must not end it.
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedSize(LargeurClient, HauteurClient);
    setWindowTitle(QStringLiteral("Zelmot par ") + QString::fromUtf8(ZELMOT_AUTEUR));
    setFont(PoliceFenetre());

    for (const Controle& c : Disposition)
        places_.push_back(Place(c));
    Habille();

    // Keyboard order: the group's children first, then the colour selectors.
    const std::array<QWidget*, 10> ordre{valeur, unite, nbtole, nbtemp, sign, sign2, sign3, mult, tole, temp};
    for (std::size_t i = 0; i + 1 < ordre.size(); ++i)
        setTabOrder(ordre[i], ordre[i + 1]);
    valeur->setFocus(Qt::OtherFocusReason);

    ConstruitMenu();
    for (int n = 1; n <= NombrePastilles; ++n)
        NommeBande(n);
    CentreAuPremierAffichage(this);
}

QWidget* TForm1::Place(const Controle& c) {
    QWidget* w = c.cree(*this, c.parent == Parent::Fenetre ? static_cast<QWidget*>(this) : EnsembleValeurs);
    w->setObjectName(QString::fromLatin1(c.nom));
    w->setGeometry(c.geometrie);
    DonnePolice(w, c.police);
    if (c.nomAccessible) w->setAccessibleName(QString::fromUtf8(c.nomAccessible));
    if (c.bulle) w->setToolTip(QString::fromUtf8(c.bulle));
    if (auto* e = qobject_cast<QLabel*>(w)) {
        e->setText(QString::fromUtf8(c.texte));
        e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    if (auto* b = qobject_cast<BoutonPlat*>(w)) b->setText(QString::fromUtf8(c.texte));
    if (c.selecteur) {
        auto* l = static_cast<ListeDeroulante*>(w);
        l->ChargeItems(Items(*c.selecteur), c.lignes);
        selecteurs_[static_cast<std::size_t>(*c.selecteur)] = l;
    }
    return w;
}

// What the table does not say: pictures, colours, the labels' fit and the
// starting texts.
void TForm1::Habille() {
    FondResistance->ChargeImage(QStringLiteral("FondResistance"));
    logo->ChargeImage(QStringLiteral("MAINICON"));
    ButOptions->DonneGlyphe(Glyphe(this, "GlypheOptions"));
    ButAPropos->DonneGlyphe(Glyphe(this, "GlypheAPropos"));
    ButQuit->DonneGlyphe(Glyphe(this, "GlypheQuitter"));
    // The buttons take no focus (so Tab keeps its order): Orca reads their
    // keys with the window, after its title.
    setAccessibleDescription(
        QStringList{ButOptions->TexteRaccourci(), ButAPropos->TexteRaccourci(), ButQuit->TexteRaccourci()}
            .join(QStringLiteral(", ")));

    SuitPalette(this, titre);  // the window's ground, and a red title that reads on it
    AjusteAuTexte(titre, LargeurClient);
    // Opaque on the frame's line, in the window's button face.
    const std::array<std::pair<QLabel*, int>, 3> etiquettes{
        {{Label7, Label8->x()}, {Label8, Label9->x()}, {Label9, EnsembleValeurs->width()}}};
    for (const auto& [e, droite] : etiquettes) {
        e->setAutoFillBackground(true);
        AjusteAuTexte(e, droite);
    }
    // Each label names the control under it to assistive technology (labelled-by).
    Label7->setBuddy(valeur);
    Label8->setBuddy(nbtole);
    Label9->setBuddy(nbtemp);
    // Orca names a control after its label: the short caption would stand
    // for the coefficient's full name, which the label gives as « Résistance : »
    // and « Tolérance : » give theirs.
    Label9->setAccessibleName(nbtemp->accessibleName() + QStringLiteral(" :"));

    Encadrement->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The widest range it can show: 999 megohms at 0,05 %.
    Encadrement->setFont(PoliceQuiTient(
        Encadrement->font(), QStringLiteral("998,5005 MegaOhm et 999,4995 MegaOhm"), Encadrement->width()));
    Encadrement->setText(TexteAffiche(panneau_.Encadrement()));
    valeur->setText(QString::fromStdString(panneau_.Valeur()));
}

void TForm1::ConstruitMenu() {
    Popup = new QMenu(this);
    Popup->setObjectName(QStringLiteral("Popup"));
    CopyVal = Popup->addAction(QStringLiteral("Copier la valeur dans le presse-papiers"));
    CopyVal->setObjectName(QStringLiteral("CopyVal"));
    N1 = Popup->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    NbCouleurs = Popup->addMenu(QStringLiteral("Nombre de couleurs"));
    NbCouleurs->setObjectName(QStringLiteral("NbCouleurs"));
    auto* groupe = new QActionGroup(NbCouleurs);
    groupe->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    const std::array<std::pair<QAction**, int>, 3> items{{{&N4, 4}, {&N5, 5}, {&N6, 6}}};
    for (const auto& [item, n] : items) {
        *item = NbCouleurs->addAction(QString::number(n));
        (*item)->setObjectName(QStringLiteral("N%1").arg(n));
        (*item)->setCheckable(true);
        groupe->addAction(*item);
    }
    N4->setChecked(true);
    N2 = Popup->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    ontop = Popup->addAction(QStringLiteral("Toujours au premier plan"));
    ontop->setObjectName(QStringLiteral("ontop"));
    ontop->setCheckable(true);
    connect(Popup, &QMenu::aboutToShow, this, [this] {
        AttribueTouchesAcces(Popup);
        annonces_->Dit(QStringLiteral("Menu"));  // Orca is silent until an item is highlighted
    });
    connect(Popup, &QMenu::aboutToHide, this, [this] { annonces_->FinDeMenu(); });
    connect(NbCouleurs, &QMenu::aboutToShow, this, [this] { AttribueTouchesAcces(NbCouleurs); });
    valeursNormalisees = new ValeursNormalisees(panneau_, Encadrement, Popup);
    connect(valeursNormalisees, &ValeursNormalisees::Choisie, this,
            [this](ValeurNormalisee v) { Agit([&] { panneau_.ChoisitValeurNormalisee(v); }, {}); });
    commandesMarquages = new CommandesMarquages(panneau_, this, Popup);
    connect(
        commandesMarquages, &CommandesMarquages::Entree, this,
        [this](const Saisie& s, const QString& remarque) { Agit([&] { panneau_.Saisit(s); }, remarque); });
    connect(commandesMarquages, &CommandesMarquages::Copie, this, &TForm1::Copie);
    Combiner = Popup->addAction(QStringLiteral("Combiner des résistances…"));
    Combiner->setObjectName(QStringLiteral("Combiner"));
}

void TForm1::Relie() {
    for (Selecteur s : TousLesSelecteurs)
        connect(ListeDe(s), &ListeDeroulante::choixUtilisateur, this, [this, s](int index) {
            QString quoi = ListeDe(s)->itemText(index);
            Agit(
                [&] {
                    panneau_.ChoisitItem(s, index);
                    // The coefficient's colour is said with the coefficient it gives.
                    if (s == Selecteur::temp) quoi += QStringLiteral(". ") + nbtemp->currentText();
                },
                quoi, ListeDe(s)->ChoixTape());
        });
    connect(valeur, &QLineEdit::textChanged, this, [this] { valChange(valeur); });
    connect(ButOptions, &QAbstractButton::clicked, this, [this] { ButOptionsClick(ButOptions); });
    connect(ButAPropos, &QAbstractButton::clicked, this, [this] { ButAProposClick(ButAPropos); });
    connect(ButQuit, &QAbstractButton::clicked, this, [this] { ButQuitClick(ButQuit); });
    connect(CopyVal, &QAction::triggered, this, [this] { CopyValClick(CopyVal); });
    connect(ontop, &QAction::triggered, this, [this] { ontopClick(ontop); });
    connect(Combiner, &QAction::triggered, this, [this] { CombinerClick(Combiner); });
    for (QAction* n : {N4, N5, N6})
        connect(n, &QAction::triggered, this, [this, n] { ChangeNbCouleurs(n); });
    // The value field shows its editing menu, the rest the popup.
    MenuAuClavier(this);
}

template <class Action>
void TForm1::Agit(Action&& action, const QString& quoi, bool recherche) {
    action();
    Encadrement->Annonce();
    if (recherche)
        annonces_->ApresRecherche(quoi);
    else
        annonces_->Apres(quoi);
}

ListeDeroulante* TForm1::ListeDe(Selecteur s) const {
    return selecteurs_[static_cast<std::size_t>(s)];
}

Forme* TForm1::Bande(int numero) const {
    const std::array<Forme*, NombrePastilles> formes{Couleur1, Couleur2, Couleur3,
                                                     Couleur4, Couleur5, Couleur6};
    return (numero >= 1 && numero <= NombrePastilles) ? formes[static_cast<std::size_t>(numero - 1)]
                                                      : nullptr;
}

// "Bande 2 : noir", numbered among the visible swatches; set only when it
// changes, since each setting is announced to assistive technology.
void TForm1::NommeBande(int numero) {
    Forme* f = Bande(numero);
    const QString couleur = NomDeCouleur(panneau_.PastilleN(numero).couleur);
    int position = 0;
    for (int n = 1; n <= numero; ++n)
        position += panneau_.PastilleN(n).visible ? 1 : 0;
    const QString nom = panneau_.PastilleN(numero).visible
                            ? QStringLiteral("Bande %1 : %2").arg(position).arg(couleur)
                            : QStringLiteral("Bande masquée : %1").arg(couleur);
    if (f->accessibleName() != nom) f->setAccessibleName(nom);
}

// ---------------------------------------------------------------------------
// Handlers

void TForm1::FormCreate(QObject*) {
    panneau_.FormCreate();
}

void TForm1::valChange(QObject*) {
    // The program's own writes were already handled by the panel.
    if (valeur->EcritureEnCours()) return;
    const QString tape = valeur->text();
    panneau_.EditeValeur(tape.toStdString());
    Encadrement->Annonce();
    annonces_->ApresFrappe(tape);
}

void TForm1::ChangeNbCouleurs(QObject* Sender) {
    const int nb = Sender == N6 ? 6 : Sender == N5 ? 5 : 4;
    Agit([this, nb] { panneau_.ChangeNbCouleurs(nb); }, QStringLiteral("%1 bandes").arg(nb));
}

void TForm1::CopyValClick(QObject*) {
    Copie(QString::fromStdString(panneau_.LigneResume()));
}

void TForm1::Copie(const QString& texte) {
    if (CopieDansPressePapiers(texte))
        annonces_->Dit(QStringLiteral("Valeur copiée dans le presse-papiers"));
    else
        BoiteErreur(this, QStringLiteral("Impossible d'ouvrir le Presse-papiers."),
                    QGuiApplication::applicationDisplayName());
}

bool TForm1::CopieDansPressePapiers(const QString& texte) {
    return PlaceDansPressePapiers(texte);
}

void TForm1::ButOptionsClick(QObject*) {
    // A fixed point relative to the window's outer frame, wherever the mouse is.
    const QRect cadre = frameGeometry();
    Popup->popup(QPoint(cadre.left() + ButOptions->x() + 37, cadre.top() + ButOptions->y() + 35));
}

void TForm1::ontopClick(QObject*) {
    // Only the window system is told: the widget is not re-created, so the
    // window keeps its place, its size and every control's state.
    Qt::WindowFlags drapeaux = windowFlags();
    drapeaux.setFlag(Qt::WindowStaysOnTopHint, ontop->isChecked());
    overrideWindowFlags(drapeaux);
    if (QWindow* fenetre = windowHandle()) fenetre->setFlags(drapeaux);
    annonces_->Dit(ontop->isChecked() ? QStringLiteral("Toujours au premier plan")
                                      : QStringLiteral("Plus au premier plan"));
}

CombinerResistances* TForm1::Combinaisons() const {
    return combinaisons_;
}

void TForm1::CombinerClick(QObject*) {
    if (!combinaisons_) {
        combinaisons_ = new CombinerResistances(this);
        // The reader's route: « Afficher dans Zelmot » is one entry of the user.
        connect(combinaisons_, &CombinerResistances::Affiche, this, [this](const marquages::Lecture& l) {
            combinaisons_->Signale(commandesMarquages->Ecrit(l, combinaisons_->windowTitle()));
            raise();
            activateWindow();
        });
    }
    combinaisons_->Montre();
}

void TForm1::ButAProposClick(QObject*) {
    // Built on first use: most sessions never open it.
    if (!form2_) form2_ = std::make_unique<TForm2>();
    const QPoint place = pos();
    const bool etaitVisible = isVisible();
    hide();
    // The main window is hidden meanwhile: closing the dialog must not count
    // as closing the last window.
    const bool quitte = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    form2_->exec();
    QGuiApplication::setQuitOnLastWindowClosed(quitte);
    move(place);
    if (etaitVisible) show();
}

void TForm1::ButQuitClick(QObject*) {
    close();
}

// ---------------------------------------------------------------------------
// Mirrors of the panel

void TForm1::AfficheErreur(const std::string& texte, const std::string& titre) {
    BoiteErreur(this, TexteAffiche(texte), QString::fromStdString(titre));
}

void TForm1::IndexChange(Selecteur s, int index) {
    ListeDe(s)->PlaceIndex(index);
}

void TForm1::ValeurChange(const std::string& texte) {
    valeur->Ecrit(QString::fromStdString(texte));
}

void TForm1::EncadrementChange(const std::string& texte) {
    Encadrement->setText(TexteAffiche(texte));
}

void TForm1::PastilleChange(int numero, const Pastille& p) {
    Forme* f = Bande(numero);
    f->ChangeCouleur(QColor(p.couleur.r, p.couleur.g, p.couleur.b));
    if (f->isHidden() == p.visible) {
        // The numbers of the swatches to its right move too.
        f->setVisible(p.visible);
        for (int n = numero; n <= NombrePastilles; ++n)
            NommeBande(n);
    } else {
        NommeBande(numero);
    }
}

void TForm1::NbBandesChange(int nb) {
    // Swatches 4 and 6 follow the panel's own visibility (PastilleChange).
    for (std::size_t i = 0; i < std::size(Disposition); ++i) {
        const Controle& c = Disposition[i];
        if (c.visibleDes > 4) places_[i]->setVisible(nb >= c.visibleDes);
        if (c.selonBandes) places_[i]->setGeometry(c.selonBandes->Avec(nb));
    }
    // The menu's mark follows a count set by the program (a value entered
    // from a marking); a count the user chose is marked already.
    if (QAction* marque = nb == 4 ? N4 : nb == 5 ? N5 : N6) marque->setChecked(true);
    Image1->ChargeImage(QStringLiteral("ZelmotPIC%1").arg(nb));
    Image1->setAccessibleName(QStringLiteral("Schéma des %1 bandes").arg(nb));
}

void TForm1::NormalisationChange() {
    valeursNormalisees->Actualise();
}

// ---------------------------------------------------------------------------
// Window events

void TForm1::closeEvent(QCloseEvent* e) {
    e->accept();
    // Closing the main window ends the program.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::quit();
}

void TForm1::contextMenuEvent(QContextMenuEvent* e) {
    // Reaches the window from every control but the value field, which
    // shows its own editing menu.
    if (e->reason() == QContextMenuEvent::Mouse)
        Popup->popup(e->globalPos());
    else
        Popup->popup(mapToGlobal(QPoint(0, 0)));
    e->accept();
}

}  // namespace zelmot::ui
