#include "LecteurMarquage.h"

#include <utility>

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "Annonces.h"
#include "ChampTexte.h"
#include "FabriqueAccessible.h"
#include "MarquagesFenetre.h"
#include "Notifications.h"
#include "Placement.h"
#include "Plateforme.h"
#include "ResultatLecture.h"

namespace zelmot::ui {

namespace {
constexpr const char* Invite =
    "Tapez un marquage : des couleurs, un code CMS ou EIA-96, un code RKM ou une valeur.";

// `ligne` after the readings, before the table of forms.
QString ApresLesLectures(QString texte, const QString& ligne) {
    const qsizetype fin = texte.indexOf(QStringLiteral("\n\n"));
    return texte.insert(fin < 0 ? texte.size() : fin, QLatin1Char('\n') + ligne);
}

// Orca 43 says a dialog's title and every ancestor's name (the status
// line's: the whole table of forms) before each message from inside it;
// inside a window, the message alone. So the reader is a window to
// assistive technology, its prompt its description, read as it opens.
QAccessibleInterface* FabriqueAccessible(const QString& classe, QObject* objet) {
    if (objet && objet->isWidgetType() &&
        classe == QLatin1String(LecteurMarquage::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(objet), QAccessible::Window);
    return nullptr;
}

}  // namespace

LecteurMarquage::LecteurMarquage(QWidget* principale) : QDialog(principale), principale_(principale) {
    InstalleFabrique<FabriqueAccessible>();
    setObjectName(QStringLiteral("LecteurMarquage"));
    setWindowTitle(QStringLiteral("Lire un marquage"));
    setAccessibleDescription(QString::fromUtf8(Invite));
    setFont(PoliceFenetre());  // the main window's, not the application's larger one
    setModal(false);

    auto* etiquette = new QLabel(QStringLiteral("&Marquage :"), this);
    champ_ = new ChampTexte(this);
    champ_->setObjectName(QStringLiteral("marquage"));
    champ_->setAccessibleName(QStringLiteral("Marquage"));
    etiquette->setBuddy(champ_);

    resultat_ = new ResultatLecture(this);
    resultat_->setObjectName(QStringLiteral("lecture"));
    resultat_->setAccessibleDescription(QStringLiteral("Lecture du marquage"));
    // Wide enough for the longest colour row, high enough for a reading and
    // its forms; remarks wrap, and what does not fit scrolls.
    const QFontMetrics mesure(font());
    resultat_->setMinimumSize(mesure.horizontalAdvance(QStringLiteral(
                                  "Couleurs 5 bandes : marron violet jaune rouge marron      ")),
                              mesure.lineSpacing() * 14);
    notifications_ = new Notifications(resultat_);
    pause_.setSingleShot(true);
    pause_.setInterval(Annonces::Pause);
    connect(&pause_, &QTimer::timeout, this, [this] { notifications_->Montre(dit_); });

    afficher_ = new QPushButton(QStringLiteral("&Afficher dans Zelmot"), this);
    afficher_->setObjectName(QStringLiteral("afficher"));
    afficher_->setDefault(true);
    auto* fermer = new QPushButton(QStringLiteral("&Fermer"), this);
    fermer->setObjectName(QStringLiteral("fermer"));
    fermer->setAutoDefault(false);

    auto* saisie = new QHBoxLayout;
    saisie->addWidget(etiquette);
    saisie->addWidget(champ_, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(afficher_);
    boutons->addWidget(fermer);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(saisie);
    colonne->addWidget(resultat_, 1);
    colonne->addLayout(boutons);

    connect(champ_, &QLineEdit::textChanged, this, &LecteurMarquage::Lit);
    connect(afficher_, &QPushButton::clicked, this, [this] {
        if (lecture_) emit Affiche(*lecture_);
    });
    connect(fermer, &QPushButton::clicked, this, &QDialog::reject);
    MenuAuClavier(this);
    champ_->installEventFilter(this);
    Lit();
}

bool LecteurMarquage::eventFilter(QObject* objet, QEvent* evenement) {
    // An Alt key that is none of the window's: QLineEdit would type its
    // letter (Alt+Q a « q »), where the user meant a key of the window.
    if (objet == champ_ && evenement->type() == QEvent::KeyPress &&
        (static_cast<QKeyEvent*>(evenement)->modifiers() & Qt::AltModifier))
        return true;
    return QDialog::eventFilter(objet, evenement);
}

void LecteurMarquage::Lit() {
    // A longer text (a paste) is cut to a marking's length, and the status
    // line says so: QLineEdit would cut it without a word.
    QString texte = champ_->text();
    const bool coupe = texte.size() > LongueurMaximale;
    if (coupe) {
        texte.truncate(LongueurMaximale);
        const QSignalBlocker bloque(champ_);
        champ_->setText(texte);
    }
    const QByteArray saisie = texte.trimmed().toUtf8();
    lecture_.reset();
    QString raison;
    pause_.stop();
    if (saisie.isEmpty()) {
        // The prompt until a marking is typed: the status line's name is
        // never empty.
        resultat_->Ecrit(QString::fromUtf8(Invite));
    } else {
        const marquages::TexteLecteur t = marquages::LitPourLeLecteur(saisie.toStdString());
        QString affiche = QString::fromStdString(t.texte);
        dit_ = PourLaVoix(QString::fromStdString(t.dit));
        if (t.lecture) {
            if (auto r = marquages::RaisonHorsPanneau(t.lecture->ohms)) {
                raison = QString::fromStdString(*r);
                // On the status line too: a disabled button's tooltip is out
                // of reach of the keyboard and of a screen reader.
                const QString ligne = QStringLiteral("Afficher dans Zelmot : impossible, ") + raison;
                affiche = ApresLesLectures(affiche, ligne);
                dit_ += QStringLiteral(". ") + PourLaVoix(ligne);
            } else {
                lecture_ = t.lecture;
            }
        } else {
            raison = affiche;
        }
        if (coupe) {
            const QString avis = QStringLiteral("Texte coupé à %1 caractères.").arg(LongueurMaximale);
            affiche = avis + QLatin1Char('\n') + affiche;
            dit_ = avis + QLatin1Char(' ') + dit_;
        }
        resultat_->Ecrit(affiche);
        pause_.start();
    }
    afficher_->setEnabled(lecture_.has_value());
    afficher_->setToolTip(raison);
    resultat_->Annonce();
}

void LecteurMarquage::Signale(const QString& ligne) {
    if (ligne.isEmpty()) return;
    resultat_->Ajoute(ligne);
    resultat_->Annonce();
}

void LecteurMarquage::Dimensionne() {
    if (dimensionnee_) return;
    dimensionnee_ = true;
    adjustSize();
    // Bounded as a tool beside a fixed window: no smaller than its content
    // as first laid out, at most twice as large.
    setMinimumSize(size());
    setMaximumSize(size() * 2);
}

void LecteurMarquage::Prepare() {
    Dimensionne();
    QImage image(size(), QImage::Format_RGB32);
    render(&image);
}

void LecteurMarquage::Montre() {
    if (!placee_) {
        placee_ = true;
        Dimensionne();
        PlaceACote(this, principale_);
    }
    show();
    raise();
    activateWindow();
    champ_->setFocus(Qt::OtherFocusReason);
}

}  // namespace zelmot::ui
