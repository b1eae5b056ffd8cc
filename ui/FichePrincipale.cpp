#include "FichePrincipale.h"

#include <algorithm>
#include <memory>

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "BoutonPlat.h"
#include "ChampValeur.h"
#include "Couleurs.h"
#include "Dessins.h"
#include "Identite.h"
#include "ListeDeroulante.h"
#include "Plateforme.h"
#include "ValeursNormalisees.h"
#include "art/Illustrations.h"

using zelmot::Selecteur;
using namespace zelmot::ui;

namespace {

QStringList Items(Selecteur s) {
    QStringList items;
    for (const std::string_view item : zelmot::ItemsSelecteur(s))
        items << QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
    return items;
}

QString NomDeCouleur(const zelmot::Couleur& c) {
    for (const auto& ligne : zelmot::LignesCouleursInitiales())
        if (zelmot::CouleurDuCode(ligne.Code) == c) return QString::fromStdString(ligne.Nom);
    return QColor(c.r, c.g, c.b).name();
}

QPixmap Opaque(const char* nom) { return QPixmap::fromImage(zelmot::art::ImageBrute(QString::fromLatin1(nom))); }
QPixmap Transparente(const QString& nom) { return zelmot::art::PixmapTransparente(nom); }

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), panneau_(this) {
    construit();
    relie();
    FormCreate(this);
}

TForm1::~TForm1() {
    // The controls outlive the panel by a moment: nothing they raise while
    // they go may reach it.
    for (QObject* enfant : findChildren<QObject*>()) disconnect(enfant, nullptr, this, nullptr);
    panneau_.AttacheVue(nullptr);
}

// ---------------------------------------------------------------------------
// Layout

void TForm1::construit() {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // A tool window does not count for quitting by default; this one is the
    // program, and a message box closing while it is up must not end it.
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedSize(LargeurClient, HauteurClient);
    setWindowTitle(QStringLiteral("Zelmot par ") + QString::fromUtf8(ZELMOT_AUTEUR));
    setFont(PoliceFenetre());
    {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, pal.color(QPalette::Button));
        setPalette(pal);
    }
    setAccessibleName(windowTitle());

    const QFont texte = PoliceTexte();
    const auto place = [](QWidget* w, const char* nom, int x, int y, int l, int h) {
        w->setObjectName(QString::fromLatin1(nom));
        w->setGeometry(x, y, l, h);
    };
    const auto liste = [&](QWidget* parent, Selecteur s, int x, int y, int l, int lignes,
                           const QString& nomAccessible) {
        auto* w = new ListeDeroulante(parent);
        place(w, std::string(zelmot::NomSelecteur(s)).c_str(), x, y, l, 19);
        w->setFont(texte);
        w->chargeItems(Items(s), lignes);
        w->setAccessibleName(nomAccessible);
        selecteurs_[static_cast<std::size_t>(s)] = w;
        return w;
    };
    const auto forme = [&](const char* nom, int x) {
        auto* f = new Forme(this);
        place(f, nom, x, 97, 9, 32);
        return f;
    };
    const auto bouton = [&](const char* nom, int x, const QString& legende, const QString& bulle,
                            const QPixmap& glyphe, const QString& nomAccessible) {
        auto* b = new BoutonPlat(this);
        place(b, nom, x, 251, 76, 25);
        b->setText(legende);
        b->setToolTip(bulle);
        b->setGlyphe(glyphe);
        b->setAccessibleName(nomAccessible);
        b->setAccessibleDescription(bulle);
        return b;
    };
    const auto etiquette = [&](QWidget* parent, const char* nom, int x, int y, int l, int h,
                               const QString& legende) {
        auto* e = new QLabel(legende, parent);
        place(e, nom, x, y, l, h);
        e->setFont(texte);
        e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        e->setAutoFillBackground(true);  // opaque on the frame's line, in the window's button face
        return e;
    };

    // Directly on the window, in creation (stacking) order.
    Image1 = new BoiteImage(BoiteImage::Placement::Centre, this);
    place(Image1, "Image1", 13, 64, 225, 98);
    FondResistance = new BoiteImage(BoiteImage::Placement::HautGauche, this);
    place(FondResistance, "FondResistance", 45, 96, 153, 33);
    FondResistance->setImage(Opaque("FondResistance"));
    FondResistance->setAccessibleName(QStringLiteral("Corps de la résistance"));

    titre = new QLabel(QStringLiteral("Calcul de résistance"), this);
    place(titre, "titre", 50, 7, 185, 27);
    titre->setFont(PoliceTitre());
    titre->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    {
        QPalette pal = titre->palette();
        pal.setColor(QPalette::WindowText, QColor(255, 0, 0));
        titre->setPalette(pal);
    }

    logo = new BoiteImage(BoiteImage::Placement::HautGauche, this);
    place(logo, "logo", 2, 4, 33, 33);
    logo->setImage(Transparente(QStringLiteral("MAINICON")));
    logo->setAccessibleName(QStringLiteral("Logo de Zelmot"));

    Couleur6 = forme("Couleur6", 173);
    Couleur5 = forme("Couleur5", 157);
    Couleur4 = forme("Couleur4", 109);
    Couleur3 = forme("Couleur3", 93);
    Couleur2 = forme("Couleur2", 77);
    Couleur1 = forme("Couleur1", 61);

    ButOptions = bouton("ButOptions", 2, QStringLiteral("&Options"), QStringLiteral("Options du programme"),
                        Transparente(QStringLiteral("GlypheOptions")), QStringLiteral("Options"));
    ButAPropos = bouton("ButAPropos", 87, QStringLiteral("&A Propos"),
                        QStringLiteral("Consulter la boîte de dialogue A Propos"),
                        Transparente(QStringLiteral("GlypheAPropos")), QStringLiteral("A Propos"));
    ButQuit = bouton("ButQuit", 173, QStringLiteral("&Quitter"), QStringLiteral("Fermer le programme"),
                     Transparente(QStringLiteral("GlypheQuitter")), QStringLiteral("Quitter"));

    EnsembleValeurs = new CadreGroupe(this);
    place(EnsembleValeurs, "EnsembleValeurs", 2, 182, 248, 68);
    // The frame's own font shows nowhere; giving it the font of its controls
    // spares building them with another one first.
    EnsembleValeurs->setFont(texte);
    EnsembleValeurs->setAccessibleName(QStringLiteral("Valeur, tolérance et coefficient"));

    // Inside the group frame.
    Label7 = etiquette(EnsembleValeurs, "Label7", 5, 6, 54, 14, QStringLiteral("Résistance :"));
    Label8 = etiquette(EnsembleValeurs, "Label8", 96, 6, 53, 14, QStringLiteral("Tolérance :"));
    Label9 = etiquette(EnsembleValeurs, "Label9", 163, 6, 62, 14, QStringLiteral("Coef. Temp :"));
    Encadrement = new QLabel(EnsembleValeurs);
    place(Encadrement, "Encadrement", 6, 38, 235, 28);
    Encadrement->setFont(texte);
    Encadrement->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Encadrement->setWordWrap(false);
    Encadrement->setToolTip(QStringLiteral("Encadrement de la valeur selon la tolérance"));
    Encadrement->setAccessibleDescription(Encadrement->toolTip());
    Encadrement->setText(TexteAffiche(panneau_.Encadrement()));
    nbtemp = liste(EnsembleValeurs, Selecteur::nbtemp, 163, 20, 80, 8, QStringLiteral("Coefficient de température"));
    valeur = new ChampValeur(EnsembleValeurs);
    place(valeur, "valeur", 5, 20, 39, 19);
    valeur->setFont(texte);
    valeur->setText(QString::fromStdString(panneau_.Valeur()));
    valeur->setAccessibleName(QStringLiteral("Valeur de la résistance"));
    unite = liste(EnsembleValeurs, Selecteur::unite, 43, 20, 49, 8, QStringLiteral("Unité"));
    nbtole = liste(EnsembleValeurs, Selecteur::nbtole, 95, 20, 66, 8, QStringLiteral("Tolérance"));

    // Back on the window: the colour selectors, above every picture.
    mult = liste(this, Selecteur::mult, 94, 161, 65, 9, QStringLiteral("Multiplicateur"));
    mult->setToolTip(QStringLiteral("Nombre multiplicateur"));
    sign = liste(this, Selecteur::sign, 13, 46, 65, 10, QStringLiteral("Premier chiffre"));
    sign->setToolTip(QStringLiteral("Nombre significatif 1"));
    sign2 = liste(this, Selecteur::sign2, 13, 161, 65, 10, QStringLiteral("Deuxième chiffre"));
    sign2->setToolTip(QStringLiteral("Nombre significatif 2"));
    sign3 = liste(this, Selecteur::sign3, 94, 46, 65, 10, QStringLiteral("Troisième chiffre"));
    sign3->setToolTip(QStringLiteral("Nombre significatif 3"));
    sign3->hide();
    tole = liste(this, Selecteur::tole, 174, 46, 65, 8, QStringLiteral("Couleur de la tolérance"));
    tole->setToolTip(QStringLiteral("Tolérance"));
    temp = liste(this, Selecteur::temp, 174, 161, 65, 7,
                 QStringLiteral("Couleur du coefficient de température"));
    temp->setToolTip(QStringLiteral("Coefficient de température"));
    temp->hide();

    // Keyboard order: the group's children first, then the colour selectors.
    const std::array<QWidget*, 10> ordre{valeur, unite, nbtole, nbtemp, sign, sign2, sign3, mult, tole, temp};
    for (std::size_t i = 0; i + 1 < ordre.size(); ++i) setTabOrder(ordre[i], ordre[i + 1]);
    valeur->setFocus(Qt::OtherFocusReason);

    // Popup menu.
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
    for (QAction** item : {&N4, &N5, &N6}) {
        const int n = item == &N4 ? 4 : item == &N5 ? 5 : 6;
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
    connect(Popup, &QMenu::aboutToShow, this, [this] { AttribueTouchesAcces(Popup); });
    connect(NbCouleurs, &QMenu::aboutToShow, this, [this] { AttribueTouchesAcces(NbCouleurs); });
    valeursNormalisees = new ValeursNormalisees(panneau_, Encadrement, Popup);

    nommeBandes();
}

void TForm1::relie() {
    for (ListeDeroulante* l : selecteurs_) {
        connect(l, &ListeDeroulante::choixUtilisateur, this, [this, l] {
            const auto s = static_cast<Selecteur>(std::find(selecteurs_.begin(), selecteurs_.end(), l) -
                                                  selecteurs_.begin());
            if (zelmot::EstSelecteurCouleur(s))
                coulChange(l);
            else
                valChange(l);
        });
    }
    connect(valeur, &ChampValeur::texteChange, this, [this] { valChange(valeur); });
    connect(ButOptions, &QAbstractButton::clicked, this, [this] { ButOptionsClick(ButOptions); });
    connect(ButAPropos, &QAbstractButton::clicked, this, [this] { ButAProposClick(ButAPropos); });
    connect(ButQuit, &QAbstractButton::clicked, this, [this] { ButQuitClick(ButQuit); });
    connect(CopyVal, &QAction::triggered, this, [this] { CopyValClick(CopyVal); });
    connect(ontop, &QAction::triggered, this, [this] { ontopClick(ontop); });
    for (QAction* n : {N4, N5, N6})
        connect(n, &QAction::triggered, this, [this, n] { ChangeNbCouleurs(n); });
}

ListeDeroulante* TForm1::selecteur(Selecteur s) const { return selecteurs_[static_cast<std::size_t>(s)]; }

Forme* TForm1::pastille(int numero) const {
    const std::array<Forme*, 6> formes{Couleur1, Couleur2, Couleur3, Couleur4, Couleur5, Couleur6};
    return (numero >= 1 && numero <= 6) ? formes[static_cast<std::size_t>(numero - 1)] : nullptr;
}

void TForm1::nommeBandes() {
    int position = 0;
    for (int n = 1; n <= 6; ++n) {
        Forme* f = pastille(n);
        const zelmot::Pastille& p = panneau_.PastilleN(n);
        const QString couleur = NomDeCouleur(p.couleur);
        if (f->isHidden())
            f->setAccessibleName(QStringLiteral("Bande masquée : %1").arg(couleur));
        else
            f->setAccessibleName(QStringLiteral("Bande %1 : %2").arg(++position).arg(couleur));
    }
}

// ---------------------------------------------------------------------------
// Handlers

void TForm1::FormCreate(QObject*) { panneau_.FormCreate(); }

void TForm1::choixSelecteur(QObject* Sender) {
    const auto it = std::find(selecteurs_.begin(), selecteurs_.end(), Sender);
    if (it == selecteurs_.end()) return;
    const auto s = static_cast<Selecteur>(it - selecteurs_.begin());
    const int index = (*it)->currentIndex();
    if (index != panneau_.Index(s)) panneau_.ChoisitItem(s, index);
}

void TForm1::coulChange(QObject* Sender) { choixSelecteur(Sender); }

void TForm1::valChange(QObject* Sender) {
    if (Sender == valeur) {
        // The program's own writes were already handled by the panel.
        if (!valeur->ecritureEnCours()) panneau_.EditeValeur(valeur->text().toStdString());
        return;
    }
    choixSelecteur(Sender);
}

void TForm1::ChangeNbCouleurs(QObject* Sender) {
    const int nb = Sender == N6 ? 6 : Sender == N5 ? 5 : 4;
    panneau_.ChangeNbCouleurs(nb);
}

void TForm1::CopyValClick(QObject*) {
    if (!PlaceDansPressePapiers(QString::fromStdString(panneau_.LigneResume())))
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
}

void TForm1::DefinitAPropos(QDialog* form2) { form2_ = form2; }

void TForm1::ButAProposClick(QObject*) {
    const QPoint place = pos();
    const bool etaitVisible = isVisible();
    hide();
    std::unique_ptr<QDialog> provisoire;
    QDialog* dialogue = form2_;
    if (!dialogue) {
        auto* boite = new QMessageBox(QMessageBox::Information, QStringLiteral("A Propos"),
                                      QStringLiteral("Zelmot\nVersion " ZELMOT_VERSION "\n") +
                                          QString::fromUtf8(ZELMOT_AUTEUR),
                                      QMessageBox::Ok);
        provisoire.reset(boite);
        dialogue = boite;
    }
    // The main window is hidden meanwhile: closing the dialog must not count
    // as closing the last window.
    const bool quitte = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    dialogue->exec();
    QGuiApplication::setQuitOnLastWindowClosed(quitte);
    move(place);
    if (etaitVisible) show();
}

void TForm1::ButQuitClick(QObject*) { close(); }

// ---------------------------------------------------------------------------
// Mirrors of the panel

void TForm1::AfficheErreur(const std::string& texte, const std::string& titre) {
    BoiteErreur(this, TexteAffiche(texte), QString::fromStdString(titre));
}

void TForm1::IndexChange(Selecteur s, int index) { selecteur(s)->placeIndex(index); }

void TForm1::ValeurChange(const std::string& texte) { valeur->ecrit(QString::fromStdString(texte)); }

void TForm1::EncadrementChange(const std::string& texte) { Encadrement->setText(TexteAffiche(texte)); }

void TForm1::PastilleChange(int numero, const zelmot::Pastille& p) {
    Forme* f = pastille(numero);
    if (!f) return;
    f->setCouleur(QColor(p.couleur.r, p.couleur.g, p.couleur.b));
    f->setVisible(p.visible);
    nommeBandes();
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
    Image1->setImage(Transparente(QStringLiteral("ZelmotPIC%1").arg(nb)));
    Image1->setAccessibleName(QStringLiteral("Schéma des %1 bandes").arg(nb));
    nommeBandes();
}

void TForm1::NormalisationChange() { valeursNormalisees->Actualise(); }

// ---------------------------------------------------------------------------
// Window events

void TForm1::centreSurLeBureau() {
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ecran) return;
    const QRect bureau = ecran->virtualGeometry();
    const QSize exterieur = frameGeometry().size();
    move(bureau.left() + std::max(0, (bureau.width() - exterieur.width()) / 2),
         bureau.top() + std::max(0, (bureau.height() - exterieur.height()) / 2));
}

void TForm1::showEvent(QShowEvent* e) {
    if (!dejaPlacee_) {
        dejaPlacee_ = true;
        centreSurLeBureau();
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
