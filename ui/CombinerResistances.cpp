// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CombinerResistances.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include <QAccessibleWidget>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "Annonces.h"
#include "ChampTexte.h"
#include "CollageBorne.h"
#include "Combinaisons.h"
#include "FabriqueAccessible.h"
#include "LigneEtat.h"
#include "MarquagesFenetre.h"
#include "Notifications.h"
#include "Placement.h"
#include "Plateforme.h"

namespace zelmot::ui {

namespace {

namespace c = zelmot::combinaisons;
namespace m = zelmot::marquages;
using DemandeDePont = CombinerResistances::DemandeDePont;

constexpr const char* Invite = "Tapez la valeur cherchée : 9k, 4K7 ou des couleurs (marron noir rouge).";
constexpr const char* InvitePont = "Tapez le rapport (0,25) ou les tensions d'entrée et de sortie (12:3,3).";
constexpr const char* InviteRegulateur = "Tapez la tension de référence et la tension de sortie (1,25:5).";
constexpr Serie Series[] = {Serie::E3,  Serie::E6,  Serie::E12, Serie::E24,
                            Serie::E48, Serie::E96, Serie::E192};

QString Q(const std::string& texte) {
    return QString::fromStdString(texte);
}

// Orca 43 says a dialog's title and its ancestors' names before each
// message from inside it (LecteurMarquage.h): to it, this is a window.
QAccessibleInterface* FabriqueAccessible(const QString& classe, QObject* objet) {
    if (objet && objet->isWidgetType() &&
        classe == QLatin1String(CombinerResistances::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(objet), QAccessible::Window);
    return nullptr;
}

// A value as typed (« 9k », « 4K7 », « 12 ») or, failing that, as any
// marking (colours, an SMD or EIA-96 code), more than 0.
m::Resultat<Rationnel> Positif(const QString& texte) {
    const std::string t = texte.trimmed().toStdString();
    auto lu = m::LitValeur(t);
    if (!lu) {
        const auto marquage = m::LitMarquage(t);
        if (!marquage) return m::Resultat<Rationnel>::Erreur(lu.erreur());
        lu = marquage->front();
    }
    if (lu->ohms.mantisse <= 0) return m::Resultat<Rationnel>::Erreur("il faut plus que 0");
    return RationnelDe(lu->ohms);
}

// « 12V:3,3V », « 12:3,3 »: two voltages.
m::Resultat<std::pair<Rationnel, Rationnel>> Tensions(const QString& texte) {
    std::pair<Rationnel, Rationnel> v;
    const QStringList deux = texte.split(QLatin1Char(':'));
    if (deux.size() != 2)
        return m::Resultat<std::pair<Rationnel, Rationnel>>::Erreur("deux tensions s'écrivent A:B");
    for (int k = 0; k < 2; ++k) {
        QString t = deux[k].trimmed();
        if (t.endsWith(QLatin1Char('V'), Qt::CaseInsensitive)) t.chop(1);
        const auto lu = Positif(t);
        if (!lu) return m::Resultat<std::pair<Rationnel, Rationnel>>::Erreur(lu.erreur());
        (k == 0 ? v.first : v.second) = *lu;
    }
    return v;
}

// A divider's line: "haut 720 Ω, bas 240 Ω".
QString TextePont(const c::Pont& p, std::span<const c::Piece> pieces) {
    return QStringLiteral("haut ") + Q(c::TexteReseau(p.haut, pieces)) + QStringLiteral(", bas ") +
           Q(c::TexteReseau(p.bas, pieces));
}

std::vector<std::uint16_t> Distinctes(std::vector<std::uint16_t> indices) {
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

std::vector<std::uint16_t> PiecesDe(const c::Reseau& r) {
    const auto n = static_cast<std::size_t>(c::NombrePieces(r.forme));
    return {r.pieces.begin(), r.pieces.begin() + static_cast<std::ptrdiff_t>(n)};
}

// A divider's target: a ratio (« 0,25 »), or voltages, the input and the
// output (« 12V:3,3V ») or a regulator's reference and output (« 1,25:5 »).
std::variant<DemandeDePont, QString> LitPont(c::ModePont mode, const QString& texte) {
    DemandeDePont d;
    d.demande.mode = mode;
    if (texte.contains(QLatin1Char(':'))) {
        const auto t = Tensions(texte);
        if (!t) return QStringLiteral("Tensions illisibles : ") + Q(t.erreur());
        const c::CibleEnTensions ct = c::CibleDeTensions(mode, t->first, t->second);
        d.demande.rapport = ct.rapport;
        d.volts = ct.sortie;
    } else if (mode == c::ModePont::Rapport) {
        const auto k = Positif(texte);
        if (!k) return QStringLiteral("Rapport illisible : ") + Q(k.erreur());
        d.demande.rapport = *k;
    } else {
        return QString::fromUtf8(InviteRegulateur);
    }
    if (d.demande.rapport >= 1)
        return mode == c::ModePont::Rapport
                   ? QStringLiteral("Le rapport d'un pont est plus petit que 1.")
                   : QStringLiteral("La sortie d'un régulateur dépasse sa référence.");
    return d;
}

}  // namespace

CombinerResistances::CombinerResistances(QWidget* principale) : QDialog(principale), principale_(principale) {
    InstalleFabrique<FabriqueAccessible>();
    setObjectName(QStringLiteral("CombinerResistances"));
    setWindowTitle(QStringLiteral("Combiner des résistances"));
    setAccessibleDescription(QString::fromUtf8(Invite));
    setFont(PoliceFenetre());  // the main window's, not the application's larger one
    setModal(false);
    Construit();
    Relie();
    LitPieces();
    Calcule();
}

CombinerResistances::~CombinerResistances() = default;

void CombinerResistances::Construit() {
    CreeSaisies();
    CreeResultats();
    Dispose();
    MenuAuClavier(this);
}

// What the user gives, in keyboard order.
void CombinerResistances::CreeSaisies() {
    const auto ligneDeTexte = [this](const char* nom, const char* nomAccessible) {
        auto* champ = new ChampTexte(this);
        champ->setObjectName(QLatin1String(nom));
        champ->setAccessibleName(QString::fromUtf8(nomAccessible));
        champ->setMaxLength(LongueurMaximale);
        champ->installEventFilter(this);
        return champ;
    };
    cible = ligneDeTexte("cible", "Valeur cherchée");
    mode = new QComboBox(this);
    mode->setObjectName(QStringLiteral("mode"));
    mode->setAccessibleName(QStringLiteral("Calcul"));
    mode->addItems({QStringLiteral("Valeur"), QStringLiteral("Pont diviseur"), QStringLiteral("Régulateur")});
    pieces = new QComboBox(this);
    pieces->setObjectName(QStringLiteral("pieces"));
    pieces->setAccessibleName(QStringLiteral("Pièces"));
    for (Serie s : Series)
        pieces->addItem(QLatin1String(NomSerie(s).data(), static_cast<qsizetype>(NomSerie(s).size())));
    pieces->addItem(QStringLiteral("Stock"));
    pieces->setCurrentIndex(3);  // E24, as the command line
    de = ligneDeTexte("de", "De");
    de->setText(QStringLiteral("1"));
    jusqua = ligneDeTexte("jusqua", "Jusqu'à");
    jusqua->setText(QStringLiteral("10M"));
    stock = new QPlainTextEdit(this);
    stock->setObjectName(QStringLiteral("stock"));
    stock->setAccessibleName(QStringLiteral("Stock"));
    stock->setAccessibleDescription(QStringLiteral(
        "Une valeur par ligne ou séparées par des points-virgules, avec un nombre facultatif : 4K7 x3"));
    stock->setToolTip(stock->accessibleDescription());
    stock->setPlaceholderText(QStringLiteral("4K7 x3; 10k; 103"));
    stock->setTabChangesFocus(true);
    stock->setMaximumHeight(stock->fontMetrics().lineSpacing() * 4);
    stock->installEventFilter(this);
    BorneLeCollage(stock);
    // A list, not a spin box: a spin box's text field pastes through
    // QClipboard, which waits 15 s on an owner that does not answer.
    nombre = new QComboBox(this);
    nombre->setObjectName(QStringLiteral("nombre"));
    nombre->setAccessibleName(QStringLiteral("Nombre de pièces au plus"));
    nombre->setToolTip(QStringLiteral("Pont diviseur : 3 ou 4 permettent une jambe de deux pièces"));
    nombre->setAccessibleDescription(nombre->toolTip());
    nombre->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    nombre->setCurrentIndex(3);
}

// What the window answers, then its buttons.
void CombinerResistances::CreeResultats() {
    resultats = new QTreeWidget(this);
    resultats->setObjectName(QStringLiteral("resultats"));
    resultats->setAccessibleName(QStringLiteral("Résultats"));
    resultats->setRootIsDecorated(false);
    resultats->setHeaderLabels({QStringLiteral("Pièces"), QStringLiteral("Réseau"), QStringLiteral("Valeur"),
                                QStringLiteral("Écart"), QStringLiteral("Selon les tolérances")});
    resultats->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    resultats->setMinimumWidth(resultats->fontMetrics().horizontalAdvance(
        QStringLiteral("Pièces  1 kΩ + (47 kΩ ‖ 47 kΩ)  24,5 kΩ  -1,22 %  19,36 kΩ à 29,04 kΩ    ")));
    piecesDuResultat = new QListWidget(this);
    piecesDuResultat->setObjectName(QStringLiteral("piecesDuResultat"));
    piecesDuResultat->setAccessibleName(QStringLiteral("Pièces du résultat"));
    piecesDuResultat->setMaximumHeight(piecesDuResultat->fontMetrics().lineSpacing() * 5);
    details = new QLabel(this);
    details->setObjectName(QStringLiteral("details"));
    details->setTextFormat(Qt::PlainText);
    details->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    details->setFocusPolicy(Qt::StrongFocus);  // reached with Tab, read and copied with the keys
    details->setAccessibleName(QStringLiteral("Formes de la pièce"));
    details->setWordWrap(true);
    etat = new LigneEtat(this);
    etat->setObjectName(QStringLiteral("etat"));
    etat->setTextFormat(Qt::PlainText);
    etat->setWordWrap(true);
    etat->setAccessibleDescription(QStringLiteral("Meilleur résultat"));
    notifications_ = new Notifications(etat);
    afficher = new QPushButton(QStringLiteral("&Afficher dans Zelmot"), this);
    afficher->setObjectName(QStringLiteral("afficher"));
    afficher->setDefault(true);
    fermer = new QPushButton(QStringLiteral("&Fermer"), this);
    fermer->setObjectName(QStringLiteral("fermer"));
    fermer->setAutoDefault(false);
}

void CombinerResistances::Dispose() {
    // Each label names its control to assistive technology and gives its key.
    const auto etiquette = [this](const char* texte, QWidget* controle) {
        auto* e = new QLabel(QString::fromUtf8(texte), this);
        e->setBuddy(controle);
        return e;
    };
    auto* formulaire = new QFormLayout;
    formulaire->addRow(etiquette("&Valeur cherchée :", cible), cible);
    formulaire->addRow(etiquette("&Calcul :", mode), mode);
    auto* plage = new QHBoxLayout;
    plage->addWidget(pieces);
    plage->addWidget(etiquette("&de", de));
    plage->addWidget(de, 1);
    plage->addWidget(etiquette("&jusqu'à", jusqua));
    plage->addWidget(jusqua, 1);
    formulaire->addRow(etiquette("&Pièces :", pieces), plage);
    formulaire->addRow(etiquette("&Stock :", stock), stock);
    formulaire->addRow(etiquette("&Nombre de pièces :", nombre), nombre);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(afficher);
    boutons->addWidget(fermer);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(formulaire);
    colonne->addWidget(etiquette("Résul&tats :", resultats));
    colonne->addWidget(resultats, 1);
    colonne->addWidget(etiquette("Pièces du &résultat :", piecesDuResultat));
    colonne->addWidget(piecesDuResultat);
    colonne->addWidget(details);
    colonne->addWidget(etat);
    colonne->addLayout(boutons);
}

void CombinerResistances::Relie() {
    saisiePieces_.setSingleShot(true);
    saisiePieces_.setInterval(DelaiPieces);
    connect(&saisiePieces_, &QTimer::timeout, this, [this] {
        LitPieces();
        Calcule();
    });
    pause_.setSingleShot(true);
    pause_.setInterval(Annonces::Pause);
    connect(&pause_, &QTimer::timeout, this, [this] { notifications_->Montre(PourLaVoix(etat->text())); });

    connect(cible, &QLineEdit::textChanged, this, &CombinerResistances::Calcule);
    connect(mode, &QComboBox::currentIndexChanged, this, &CombinerResistances::Calcule);
    connect(nombre, &QComboBox::currentIndexChanged, this, &CombinerResistances::Calcule);
    connect(pieces, &QComboBox::currentIndexChanged, this, [this] {
        saisiePieces_.stop();
        LitPieces();
        Calcule();
    });
    for (QLineEdit* borne : {de, jusqua})
        connect(borne, &QLineEdit::textChanged, &saisiePieces_, qOverload<>(&QTimer::start));
    connect(stock, &QPlainTextEdit::textChanged, &saisiePieces_, qOverload<>(&QTimer::start));
    connect(resultats, &QTreeWidget::currentItemChanged, this, &CombinerResistances::MontrePieces);
    connect(piecesDuResultat, &QListWidget::currentRowChanged, this, &CombinerResistances::MontreDetails);
    // Enter reaches the default button through the dialog; a double click does it here.
    connect(piecesDuResultat, &QListWidget::itemDoubleClicked, afficher, &QPushButton::click);
    connect(afficher, &QPushButton::clicked, this, [this] {
        if (const auto l = PieceChoisie()) emit Affiche(*l);
    });
    connect(fermer, &QPushButton::clicked, this, &QDialog::reject);
}

int CombinerResistances::NombreDePieces() const {
    return nombre->currentIndex() + 1;
}

void CombinerResistances::LitPieces() {
    const bool enStock = pieces->currentIndex() == IndexStock;
    stock->setEnabled(enStock);
    de->setEnabled(!enStock);
    jusqua->setEnabled(!enStock);
    combineur_.reset();
    erreurPieces_.clear();
    m::Resultat<std::vector<c::Piece>> lues = m::Resultat<std::vector<c::Piece>>::Erreur({});
    if (enStock) {
        // Semicolons separate values as newlines do: each counts as a line.
        std::vector<std::string> textes;
        for (const QString& ligne : stock->toPlainText().split(QRegularExpression(QStringLiteral("[;\n]"))))
            textes.push_back(ligne.toStdString());
        const std::vector<std::string_view> lignes(textes.begin(), textes.end());
        lues = c::PiecesDeStock(lignes, {});
    } else {
        const auto min = m::LitValeur(de->text().trimmed().toStdString());
        const auto max = m::LitValeur(jusqua->text().trimmed().toStdString());
        if (!min || !max) {
            erreurPieces_ = QStringLiteral("Plage illisible : ") + Q(!min ? min.erreur() : max.erreur());
            return;
        }
        lues = c::PiecesDeSerie(Series[pieces->currentIndex()], min->ohms, max->ohms, {});
    }
    if (!lues) {
        erreurPieces_ =
            (enStock ? QStringLiteral("Stock : ") : QStringLiteral("Pièces : ")) + Q(lues.erreur());
        return;
    }
    combineur_ = std::make_unique<c::Combineur>(*lues);
}

CombinerResistances::Reponse CombinerResistances::Reponds() const {
    const QString texte = cible->text().trimmed();
    const auto quel = static_cast<Mode>(mode->currentIndex());
    if (texte.isEmpty())
        return {{},
                QString::fromUtf8(quel == Mode::Valeur ? Invite
                                  : quel == Mode::Pont ? InvitePont
                                                       : InviteRegulateur)};
    if (!combineur_) return {{}, erreurPieces_};
    if (quel == Mode::Valeur) return Reseaux(texte);
    const auto d = LitPont(quel == Mode::Pont ? c::ModePont::Rapport : c::ModePont::Regulateur, texte);
    if (const QString* raison = std::get_if<QString>(&d)) return {{}, *raison};
    return Pont(std::get<DemandeDePont>(d));
}

CombinerResistances::Reponse CombinerResistances::Reseaux(const QString& texte) const {
    const auto valeur = Positif(texte);
    if (!valeur) return {{}, QStringLiteral("Valeur cherchée illisible : ") + Q(valeur.erreur())};
    const std::vector<c::Piece>& p = combineur_->Pieces();
    Reponse r;
    for (const c::Solution& s : combineur_->Combine(*valeur, NombreDePieces()))
        r.lignes.push_back(
            {{QString::number(c::NombrePieces(s.reseau.forme)), Q(c::TexteReseau(s.reseau, p)),
              Q(TexteOhmsApproche(s.valeur)), Q(c::TexteEcart(s.ecart)),
              Q(TexteOhmsApproche(s.min)) + QStringLiteral(" à ") + Q(TexteOhmsApproche(s.max))},
             Distinctes(PiecesDe(s.reseau))});
    return r;
}

CombinerResistances::Reponse CombinerResistances::Pont(const DemandeDePont& demande) const {
    c::DemandePont d = demande.demande;
    d.jambeDouble = NombreDePieces() >= 3;
    const auto pont = combineur_->MeilleurPont(d);
    if (!pont) return {{}, QStringLiteral("Aucun pont de ces pièces.")};
    const std::string_view unite = demande.volts ? " V" : "";
    const c::SortiePont s = c::SortieDe(*pont, d, demande.volts ? *demande.volts : d.rapport);
    std::vector<std::uint16_t> indices = PiecesDe(pont->haut);
    const std::vector<std::uint16_t> bas = PiecesDe(pont->bas);
    indices.insert(indices.end(), bas.begin(), bas.end());
    return {{{{QString::number(c::NombrePieces(pont->haut.forme) + c::NombrePieces(pont->bas.forme)),
               TextePont(*pont, combineur_->Pieces()), Q(c::TexteApproche(s.obtenue, unite)),
               Q(c::TexteEcart(pont->ecart)),
               Q(c::TexteApproche(s.min, unite)) + QStringLiteral(" à ") + Q(c::TexteApproche(s.max, unite))},
              Distinctes(indices)}},
            {}};
}

void CombinerResistances::Calcule() {
    Reponse r = Reponds();
    lignes_ = std::move(r.lignes);
    MontreLignes(lignes_);
    if (lignes_.empty()) {
        DonneEtat(r.raison);
        return;
    }
    const QStringList& meilleure = lignes_.back().colonnes;
    DonneEtat(
        QStringLiteral("Meilleur résultat : %1 %2, %3, %4, écart %5")
            .arg(meilleure[0],
                 meilleure[0] == QLatin1String("1") ? QStringLiteral("pièce") : QStringLiteral("pièces"),
                 meilleure[1], meilleure[2], meilleure[3]));
}

void CombinerResistances::MontreLignes(const std::vector<Ligne>& lignes) {
    resultats->clear();
    for (const Ligne& l : lignes)
        resultats->addTopLevelItem(new QTreeWidgetItem(l.colonnes));
    // The best one, the last (fewer parts come first), in bold.
    if (QTreeWidgetItem* meilleure = resultats->topLevelItem(resultats->topLevelItemCount() - 1)) {
        QFont gras = meilleure->font(0);
        gras.setBold(true);
        for (int k = 0; k < resultats->columnCount(); ++k)
            meilleure->setFont(k, gras);
    }
    MontrePieces();
}

int CombinerResistances::LigneChoisie() const {
    QTreeWidgetItem* courante = resultats->currentItem();
    return courante ? resultats->indexOfTopLevelItem(courante) : resultats->topLevelItemCount() - 1;
}

QListWidgetItem* CombinerResistances::PieceCourante() const {
    return piecesDuResultat->currentItem() ? piecesDuResultat->currentItem() : piecesDuResultat->item(0);
}

void CombinerResistances::MontrePieces() {
    piecesDuResultat->clear();
    // Also called while the tree empties, the new lines already in lignes_.
    const int ligne = LigneChoisie();
    if (ligne >= 0 && static_cast<std::size_t>(ligne) < lignes_.size() && combineur_) {
        for (std::uint16_t i : lignes_[static_cast<std::size_t>(ligne)].pieces) {
            const m::Lecture l = c::LectureDe(combineur_->Pieces()[i]);
            auto* item = new QListWidgetItem(Q(m::TexteLecture(l)), piecesDuResultat);
            item->setData(Qt::UserRole, i);
        }
    }
    MontreDetails();
}

void CombinerResistances::MontreDetails() {
    const auto l = PieceChoisie();
    afficher->setEnabled(l.has_value());
    QStringList formes;
    if (l)
        for (const m::FormeEcrite& f : m::FormesDeLaValeur(l->ohms, l->tolerance))
            formes << Q(f.nom) + QStringLiteral(" : ") + Q(f.texte);
    details->setText(formes.join(QLatin1Char('\n')));
    if (QListWidgetItem* item = PieceCourante()) item->setToolTip(details->text());
}

std::optional<marquages::Lecture> CombinerResistances::PieceChoisie() const {
    const QListWidgetItem* item = PieceCourante();
    if (!item || !combineur_) return std::nullopt;
    return c::LectureDe(combineur_->Pieces()[item->data(Qt::UserRole).toUInt()]);
}

void CombinerResistances::DonneEtat(const QString& texte) {
    etat->setText(texte);
    etat->Annonce();
    // The prompt is the window's description, read as it opens.
    if (cible->text().trimmed().isEmpty())
        pause_.stop();
    else
        pause_.start();
}

void CombinerResistances::Signale(const QString& ligne) {
    if (ligne.isEmpty()) return;
    etat->setText(etat->text() + QLatin1Char('\n') + ligne);
    etat->Annonce();
}

bool CombinerResistances::eventFilter(QObject* objet, QEvent* evenement) {
    // An Alt key that is none of the window's: a text field would type its
    // letter, where the user meant a key of the window.
    if (evenement->type() == QEvent::KeyPress && objet != this &&
        (static_cast<QKeyEvent*>(evenement)->modifiers() & Qt::AltModifier))
        return true;
    return QDialog::eventFilter(objet, evenement);
}

void CombinerResistances::Montre() {
    if (!placee_) {
        placee_ = true;
        adjustSize();
        setMinimumSize(size());
        PlaceACote(this, principale_);
    }
    show();
    raise();
    activateWindow();
    cible->setFocus(Qt::OtherFocusReason);
}

}  // namespace zelmot::ui
