#include "CommandesMarquages.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include "LecteurMarquage.h"
#include "MarquagesFenetre.h"
#include "Plateforme.h"
#include "PressePapiers.h"

namespace zelmot::ui {

namespace {
const QString TitreColler = QStringLiteral("Coller une valeur");
constexpr int AttenteLecteur = 100;  // ms after the popup menu opens

// The panel keeps its tolerance when the marking has none or one the
// window's table lacks (±20 %): one line says so, with both.
QString ToleranceGardee(const marquages::Lecture& lecture, const Saisie& saisie, const Panneau& panneau) {
    if (saisie.tolerance) return {};
    const QString marquee = lecture.tolerance
                                ? QStringLiteral("tolérance ") +
                                      QString::fromStdString(marquages::TexteTolerance(*lecture.tolerance))
                                : QStringLiteral("tolérance non marquée");
    const std::string_view gardee = panneau.TexteItem(Selecteur::nbtole);
    return marquee + QStringLiteral(" : Zelmot garde ") +
           QString::fromUtf8(gardee.data(), static_cast<qsizetype>(gardee.size()));
}

// A box about the pasted text says where that text came from.
QString DuPressePapiers(const QString& raison) {
    return QStringLiteral("Texte collé depuis le presse-papiers : ") + raison + QLatin1Char('.');
}
}  // namespace

CommandesMarquages::CommandesMarquages(const zelmot::Panneau& panneau, QWidget* fenetre, QMenu* popup)
    : QObject(popup), panneau_(panneau), fenetre_(fenetre) {
    popup->addSeparator();
    lire_ = popup->addAction(QStringLiteral("Lire un marquage…"));
    lire_->setObjectName(QStringLiteral("LireMarquage"));
    coller_ = popup->addAction(TitreColler);
    coller_->setObjectName(QStringLiteral("CollerValeur"));
    copier_ = popup->addMenu(QStringLiteral("Copier sous une autre forme"));
    copier_->setObjectName(QStringLiteral("CopierAutreForme"));
    copier_->setToolTipsVisible(true);
    connect(lire_, &QAction::triggered, this, &CommandesMarquages::OuvreLecteur);
    connect(coller_, &QAction::triggered, this, &CommandesMarquages::Colle);
    connect(copier_, &QMenu::aboutToShow, this, [this] {
        RemplitCopies();
        AttribueTouchesAcces(copier_);
    });
    // The reader is made while the user reads the menu, after its first
    // frame: the command then only shows it (3.6 M instructions to its
    // painted window, against 7.1 M when made on the command).
    connect(popup, &QMenu::aboutToShow, this, [this] {
        if (!lecteur_)
            QTimer::singleShot(AttenteLecteur, this, [this] {
                if (!lecteur_) FaitLecteur()->Prepare();  // unless the command made it
            });
    });
}

LecteurMarquage* CommandesMarquages::FaitLecteur() {
    if (!lecteur_) {
        lecteur_ = new LecteurMarquage(fenetre_);
        connect(lecteur_, &LecteurMarquage::Affiche, this, [this](const marquages::Lecture& l) {
            lecteur_->Signale(Ecrit(l, lecteur_->windowTitle()));
            fenetre_->raise();
            fenetre_->activateWindow();
        });
    }
    return lecteur_;
}

void CommandesMarquages::OuvreLecteur() {
    FaitLecteur()->Montre();
}

void CommandesMarquages::Colle() {
    const auto texte = TextePressePapiers();
    if (!texte) {
        BoiteErreur(fenetre_, QStringLiteral("le presse-papiers n'a pas répondu"), TitreColler);
        return;
    }
    const QString ligne = texte->section(QLatin1Char('\n'), 0, 0).trimmed();
    if (ligne.size() > LongueurCollee) {
        BoiteErreur(fenetre_,
                    DuPressePapiers(
                        QStringLiteral("trop long, une valeur a au plus %1 caractères").arg(LongueurCollee)),
                    TitreColler);
        return;
    }
    const auto lecture = marquages::LitValeur(ligne.toStdString());
    if (!lecture) {
        BoiteErreur(fenetre_, DuPressePapiers(QString::fromStdString(lecture.erreur())), TitreColler);
        return;
    }
    Ecrit(*lecture, TitreColler);
}

QString CommandesMarquages::Ecrit(const marquages::Lecture& lecture, const QString& titre) {
    const auto saisie = marquages::SaisieDe(lecture.ohms, lecture.tolerance, panneau_.NbBandes());
    if (!saisie) {
        BoiteErreur(fenetre_, QString::fromStdString(saisie.erreur()), titre);
        return {};
    }
    const QString remarque = ToleranceGardee(lecture, *saisie, panneau_);
    emit Entree(*saisie, remarque);
    return remarque;
}

void CommandesMarquages::RemplitCopies() {
    copier_->clear();
    for (const marquages::FormeEcrite& f : marquages::FormesACopier(panneau_)) {
        const QString texte = QString::fromStdString(f.texte);
        const QString raison = QString::fromStdString(f.raison);
        // A disabled item's tooltip is out of reach of the keyboard and of a
        // screen reader, which skip the item: its text gives the reason, as
        // the reader's status line does.
        QAction* a = copier_->addAction(QString::fromStdString(f.nom) + QStringLiteral(" : ") +
                                        (f.possible ? texte : QStringLiteral("impossible, ") + raison));
        a->setEnabled(f.possible);
        a->setToolTip(raison);
        connect(a, &QAction::triggered, this, [this, texte] { emit Copie(texte); });
    }
}

}  // namespace zelmot::ui
