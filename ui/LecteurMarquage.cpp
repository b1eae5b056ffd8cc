#include "LecteurMarquage.h"

#include <algorithm>
#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "Annonces.h"
#include "LigneEtat.h"
#include "MarquagesFenetre.h"
#include "Notifications.h"
#include "Prefixes.h"

namespace zelmot::ui {

namespace {
constexpr int Ecart = 8;  // px between the two windows
constexpr const char* Invite =
    "Tapez un marquage : des couleurs, un code CMS ou EIA-96, un code RKM ou une valeur.";

// The units as the range label writes them, which the main window says too:
// "kΩ" would be read "k oméga".
QString PourLaVoix(QString texte) {
    for (const Prefixe& p : Prefixes)
        if (!p.nomFenetre.empty())
            texte.replace(QString::fromUtf8(p.unite.data(), static_cast<qsizetype>(p.unite.size())),
                          QLatin1Char(' ') + QLatin1String(p.nomFenetre.data(),
                                                           static_cast<qsizetype>(p.nomFenetre.size())));
    return texte;
}

}  // namespace

LecteurMarquage::LecteurMarquage(QWidget* principale)
    : QDialog(principale, Qt::Tool), principale_(principale) {
    setObjectName(QStringLiteral("LecteurMarquage"));
    setWindowTitle(QStringLiteral("Lire un marquage"));
    setModal(false);

    auto* etiquette = new QLabel(QStringLiteral("&Marquage :"), this);
    champ_ = new QLineEdit(this);
    champ_->setObjectName(QStringLiteral("marquage"));
    champ_->setMaxLength(LongueurMaximale);
    champ_->setAccessibleName(QStringLiteral("Marquage"));
    etiquette->setBuddy(champ_);

    resultat_ = new LigneEtat(this);
    resultat_->setObjectName(QStringLiteral("lecture"));
    resultat_->setTextFormat(Qt::PlainText);
    resultat_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    resultat_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    resultat_->setWordWrap(true);
    resultat_->setAccessibleDescription(QStringLiteral("Lecture du marquage"));
    // Wide enough for the longest colour row; remarks wrap.
    resultat_->setMinimumWidth(resultat_->fontMetrics().horizontalAdvance(
        QStringLiteral("Couleurs 5 bandes : marron violet jaune rouge marron   ")));
    resultat_->setMinimumHeight(resultat_->fontMetrics().lineSpacing() * 10);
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
    Lit();
}

void LecteurMarquage::Lit() {
    const QByteArray saisie = champ_->text().trimmed().toUtf8();
    lecture_.reset();
    QString raison;
    pause_.stop();
    if (saisie.isEmpty()) {
        // Never empty: with no accessible name QLabel would announce each
        // text itself, and the first reading would be spoken twice.
        resultat_->setText(QString::fromUtf8(Invite));
    } else {
        const marquages::TexteLecteur t = marquages::LitPourLeLecteur(saisie.toStdString());
        resultat_->setText(QString::fromStdString(t.texte));
        dit_ = PourLaVoix(QString::fromStdString(t.dit));
        pause_.start();
        if (t.lecture) {
            if (auto r = marquages::RaisonHorsPanneau(t.lecture->ohms))
                raison = QString::fromStdString(*r);
            else
                lecture_ = t.lecture;
        } else {
            raison = QString::fromStdString(t.texte);
        }
    }
    afficher_->setEnabled(lecture_.has_value());
    afficher_->setToolTip(raison);
    resultat_->Annonce();
}

void LecteurMarquage::Montre() {
    if (!placee_) {
        placee_ = true;
        adjustSize();
        // Beside the main window, on the side the screen has room for.
        const QRect principale = principale_->frameGeometry();
        const QScreen* ecran = principale_->screen();
        const QRect bureau = ecran ? ecran->availableGeometry() : QRect();
        QPoint place(principale.right() + 1 + Ecart, principale.top());
        if (!bureau.isNull() && place.x() + frameGeometry().width() > bureau.right() + 1)
            place.setX(std::max(bureau.left(), principale.left() - Ecart - frameGeometry().width()));
        move(place);
    }
    show();
    raise();
    activateWindow();
    champ_->setFocus(Qt::OtherFocusReason);
}

}  // namespace zelmot::ui
