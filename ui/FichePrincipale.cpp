#include "FichePrincipale.h"

#include <algorithm>
#include <type_traits>

#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QThread>
#include <QWindow>

#include "APropos.h"
#include "Annonces.h"
#include "BoutonPlat.h"
#include "ChampValeur.h"
#include "Couleurs.h"
#include "Dessins.h"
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

Selecteur SelecteurNomme(const QString& nom) {
    for (Selecteur s : TousLesSelecteurs)
        if (nom == QLatin1String(NomSelecteur(s).data(), static_cast<qsizetype>(NomSelecteur(s).size())))
            return s;
    Q_UNREACHABLE();
}

QString NomDeCouleur(const Couleur& c) {
    for (const auto& ligne : LignesCouleursInitiales())
        if (CouleurDuCode(ligne.Code) == c) return QString::fromStdString(ligne.Nom);
    return QColor(c.r, c.g, c.b).name();
}

QPixmap Glyphe(const QWidget* fenetre, const char* nom) {
    return art::PixmapTransparente(QString::fromLatin1(nom), fenetre->devicePixelRatioF());
}

// Creates the control of member M on `parent`; a picture box takes its placement.
template <auto M>
QWidget* Cree(TForm1& f, QWidget* parent) {
    using Type = std::remove_pointer_t<std::remove_reference_t<decltype(f.*M)>>;
    return f.*M = new Type(parent);
}
template <auto M, BoiteImage::Placement P>
QWidget* CreeImage(TForm1& f, QWidget* parent) {
    return f.*M = new BoiteImage(P, parent);
}

}  // namespace

enum class Parent { Fenetre, Cadre };
enum class Police { Herite, Texte, Titre };  // Herite: the window's font

// One control of the layout. The rows are in creation order, which is the
// stacking order on each parent, the first at the bottom: pictures under the
// swatches, every selector and the value field above them.
struct Controle {
    QWidget* (*cree)(TForm1&, QWidget* parent);  // creates it in its member
    Parent parent;
    const char* nom;
    QRect geometrie;
    Police police;
    const char* texte;          // caption of a label or button (UTF-8)
    const char* nomAccessible;  // UTF-8; null: the control's own (its text)
    const char* bulle;          // tooltip; null: none
    int lignes;                 // rows of a selector's opened list
};

namespace {

using P = BoiteImage::Placement;
using F = TForm1;
constexpr Parent Fen = Parent::Fenetre;
constexpr Parent Cad = Parent::Cadre;

const Controle Disposition[] = {
    {CreeImage<&F::Image1, P::Centre>,
     Fen,
     "Image1",
     {13, 64, 225, 98},
     Police::Herite,
     nullptr,
     nullptr,
     nullptr,
     0},
    {CreeImage<&F::FondResistance, P::HautGauche>,
     Fen,
     "FondResistance",
     {45, 96, 153, 33},
     Police::Herite,
     nullptr,
     "Corps de la résistance",
     nullptr,
     0},
    {Cree<&F::titre>,
     Fen,
     "titre",
     {50, 7, 185, 27},
     Police::Titre,
     "Calcul de résistance",
     nullptr,
     nullptr,
     0},
    {CreeImage<&F::logo, P::HautGauche>,
     Fen,
     "logo",
     {2, 4, 33, 33},
     Police::Herite,
     nullptr,
     "Logo de Zelmot",
     nullptr,
     0},
    {Cree<&F::Couleur6>, Fen, "Couleur6", {173, 97, 9, 32}, Police::Herite, nullptr, nullptr, nullptr, 0},
    {Cree<&F::Couleur5>, Fen, "Couleur5", {157, 97, 9, 32}, Police::Herite, nullptr, nullptr, nullptr, 0},
    {Cree<&F::Couleur4>, Fen, "Couleur4", {109, 97, 9, 32}, Police::Herite, nullptr, nullptr, nullptr, 0},
    {Cree<&F::Couleur3>, Fen, "Couleur3", {93, 97, 9, 32}, Police::Herite, nullptr, nullptr, nullptr, 0},
    {Cree<&F::Couleur2>, Fen, "Couleur2", {77, 97, 9, 32}, Police::Herite, nullptr, nullptr, nullptr, 0},
    {Cree<&F::Couleur1>, Fen, "Couleur1", {61, 97, 9, 32}, Police::Herite, nullptr, nullptr, nullptr, 0},
    {Cree<&F::ButOptions>,
     Fen,
     "ButOptions",
     {2, 251, 76, 25},
     Police::Herite,
     "&Options",
     "Options",
     "Options du programme",
     0},
    {Cree<&F::ButAPropos>,
     Fen,
     "ButAPropos",
     {87, 251, 76, 25},
     Police::Herite,
     "&A Propos",
     "A Propos",
     "Consulter la boîte de dialogue A Propos",
     0},
    {Cree<&F::ButQuit>,
     Fen,
     "ButQuit",
     {173, 251, 76, 25},
     Police::Herite,
     "&Quitter",
     "Quitter",
     "Fermer le programme",
     0},
    // The frame's own font shows nowhere; giving it the font of its controls
    // spares building them with another one first.
    {Cree<&F::EnsembleValeurs>,
     Fen,
     "EnsembleValeurs",
     {2, 182, 248, 68},
     Police::Texte,
     nullptr,
     "Valeur, tolérance et coefficient",
     nullptr,
     0},
    {Cree<&F::Label7>, Cad, "Label7", {5, 6, 54, 14}, Police::Texte, "Résistance :", nullptr, nullptr, 0},
    {Cree<&F::Label8>, Cad, "Label8", {96, 6, 53, 14}, Police::Texte, "Tolérance :", nullptr, nullptr, 0},
    {Cree<&F::Label9>, Cad, "Label9", {163, 6, 62, 14}, Police::Texte, "Coef. Temp :", nullptr, nullptr, 0},
    {Cree<&F::Encadrement>,
     Cad,
     "Encadrement",
     {6, 38, 235, 28},
     Police::Texte,
     nullptr,
     nullptr,
     "Encadrement de la valeur selon la tolérance",
     0},
    {Cree<&F::nbtemp>,
     Cad,
     "nbtemp",
     {163, 20, 80, 19},
     Police::Texte,
     nullptr,
     "Coefficient de température",
     nullptr,
     8},
    {Cree<&F::valeur>,
     Cad,
     "valeur",
     {5, 20, 39, 19},
     Police::Texte,
     nullptr,
     "Valeur de la résistance",
     nullptr,
     0},
    {Cree<&F::unite>, Cad, "unite", {43, 20, 49, 19}, Police::Texte, nullptr, "Unité", nullptr, 8},
    {Cree<&F::nbtole>, Cad, "nbtole", {95, 20, 66, 19}, Police::Texte, nullptr, "Tolérance", nullptr, 8},
    {Cree<&F::mult>,
     Fen,
     "mult",
     {94, 161, 65, 19},
     Police::Texte,
     nullptr,
     "Multiplicateur",
     "Nombre multiplicateur",
     9},
    {Cree<&F::sign>,
     Fen,
     "sign",
     {13, 46, 65, 19},
     Police::Texte,
     nullptr,
     "Premier chiffre",
     "Nombre significatif 1",
     10},
    {Cree<&F::sign2>,
     Fen,
     "sign2",
     {13, 161, 65, 19},
     Police::Texte,
     nullptr,
     "Deuxième chiffre",
     "Nombre significatif 2",
     10},
    {Cree<&F::sign3>,
     Fen,
     "sign3",
     {94, 46, 65, 19},
     Police::Texte,
     nullptr,
     "Troisième chiffre",
     "Nombre significatif 3",
     10},
    {Cree<&F::tole>,
     Fen,
     "tole",
     {174, 46, 65, 19},
     Police::Texte,
     nullptr,
     "Couleur de la tolérance",
     "Tolérance",
     8},
    {Cree<&F::temp>,
     Fen,
     "temp",
     {174, 161, 65, 19},
     Police::Texte,
     nullptr,
     "Couleur du coefficient de température",
     "Coefficient de température",
     7},
};

void DonnePolice(QWidget* w, Police p) {
    switch (p) {
        case Police::Herite:
            return;
        case Police::Texte:
            w->setFont(PoliceTexte());
            return;
        case Police::Titre:
            w->setFont(PoliceTitre());
            return;
    }
}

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
    static const bool fabrique = [] {
        QAccessible::installFactory(FabriqueAccessible);
        return true;
    }();
    Q_UNUSED(fabrique);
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
        Place(c);
    Habille();

    // Keyboard order: the group's children first, then the colour selectors.
    const std::array<QWidget*, 10> ordre{valeur, unite, nbtole, nbtemp, sign, sign2, sign3, mult, tole, temp};
    for (std::size_t i = 0; i + 1 < ordre.size(); ++i)
        setTabOrder(ordre[i], ordre[i + 1]);
    valeur->setFocus(Qt::OtherFocusReason);

    ConstruitMenu();
    for (int n = 1; n <= NombrePastilles; ++n)
        NommeBande(n);
}

void TForm1::Place(const Controle& c) {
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
    if (auto* l = qobject_cast<ListeDeroulante*>(w)) {
        const Selecteur s = SelecteurNomme(l->objectName());
        l->ChargeItems(Items(s), c.lignes);
        selecteurs_[static_cast<std::size_t>(s)] = l;
    }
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

    Encadrement->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The widest range it can show: 999 megohms at 0,05 %.
    Encadrement->setFont(PoliceQuiTient(
        Encadrement->font(), QStringLiteral("998,5005 MegaOhm et 999,4995 MegaOhm"), Encadrement->width()));
    Encadrement->setText(TexteAffiche(panneau_.Encadrement()));
    valeur->setText(QString::fromStdString(panneau_.Valeur()));
    sign3->hide();
    temp->hide();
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
}

void TForm1::Relie() {
    for (Selecteur s : TousLesSelecteurs)
        connect(ListeDe(s), &ListeDeroulante::choixUtilisateur, this, [this, s](int index) {
            Agit([&] { panneau_.ChoisitItem(s, index); }, ListeDe(s)->itemText(index));
        });
    connect(valeur, &QLineEdit::textChanged, this, [this] { valChange(valeur); });
    connect(ButOptions, &QAbstractButton::clicked, this, [this] { ButOptionsClick(ButOptions); });
    connect(ButAPropos, &QAbstractButton::clicked, this, [this] { ButAProposClick(ButAPropos); });
    connect(ButQuit, &QAbstractButton::clicked, this, [this] { ButQuitClick(ButQuit); });
    connect(CopyVal, &QAction::triggered, this, [this] { CopyValClick(CopyVal); });
    connect(ontop, &QAction::triggered, this, [this] { ontopClick(ontop); });
    for (QAction* n : {N4, N5, N6})
        connect(n, &QAction::triggered, this, [this, n] { ChangeNbCouleurs(n); });
    // Shift+F10 is the desktop's other context-menu key; Qt maps only the
    // Menu key. It asks the focused control for its menu, as that key does,
    // so the value field shows its editing menu and the rest the popup.
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this), &QShortcut::activated, this, [this] {
        QWidget* cible = focusWidget() ? focusWidget() : this;
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, cible->rect().center(),
                               cible->mapToGlobal(cible->rect().center()));
        QCoreApplication::sendEvent(cible, &menu);
    });
}

template <class Action>
void TForm1::Agit(Action&& action, const QString& quoi) {
    action();
    Encadrement->Annonce();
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
    if (PlaceDansPressePapiers(QString::fromStdString(panneau_.LigneResume())))
        annonces_->Dit(QStringLiteral("Valeur copiée dans le presse-papiers"));
    else
        BoiteErreur(this, QStringLiteral("Impossible d'ouvrir le Presse-papiers."),
                    QGuiApplication::applicationDisplayName());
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
    sign3->setVisible(nb >= 5);
    temp->setVisible(nb == 6);
    // Swatches 4 and 6 follow the panel's own visibility (PastilleChange).
    Label9->setVisible(nb == 6);
    nbtemp->setVisible(nb == 6);
    mult->move(94, nb == 4 ? 46 : 161);
    if (nb >= 5) sign3->move(94, 46);
    nbtole->resize(nb == 6 ? 65 : 148, nbtole->height());
    Image1->ChargeImage(QStringLiteral("ZelmotPIC%1").arg(nb));
    Image1->setAccessibleName(QStringLiteral("Schéma des %1 bandes").arg(nb));
}

void TForm1::NormalisationChange() {
    valeursNormalisees->Actualise();
}

// ---------------------------------------------------------------------------
// Window events

void TForm1::CentreSurLeBureau() {
    ui::CentreSurLeBureau(this);
}

void TForm1::showEvent(QShowEvent* e) {
    if (!dejaPlacee_) {
        dejaPlacee_ = true;
        CentreSurLeBureau();
    }
    QWidget::showEvent(e);
}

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
