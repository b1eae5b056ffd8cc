#include "CommandesMarquages.h"

#include <QAction>
#include <QMenu>

#include "LecteurMarquage.h"
#include "MarquagesFenetre.h"
#include "Plateforme.h"
#include "PressePapiers.h"

namespace zelmot::ui {

namespace {
const QString TitreColler = QStringLiteral("Coller une valeur");
}

CommandesMarquages::CommandesMarquages(const zelmot::Panneau& panneau, QWidget* fenetre, QMenu* popup)
    : QObject(popup), panneau_(panneau), fenetre_(fenetre) {
    popup->addSeparator();
    lire_ = popup->addAction(QStringLiteral("Lire un marquage…"));
    lire_->setObjectName(QStringLiteral("LireMarquage"));
    coller_ = popup->addAction(TitreColler);
    coller_->setObjectName(QStringLiteral("CollerValeur"));
    copier_ = popup->addMenu(QStringLiteral("Copier sous une autre forme"));
    copier_->setObjectName(QStringLiteral("CopierAutreForme"));
    connect(lire_, &QAction::triggered, this, &CommandesMarquages::OuvreLecteur);
    connect(coller_, &QAction::triggered, this, &CommandesMarquages::Colle);
    connect(copier_, &QMenu::aboutToShow, this, [this] {
        RemplitCopies();
        AttribueTouchesAcces(copier_);
    });
}

void CommandesMarquages::OuvreLecteur() {
    if (!lecteur_) {
        lecteur_ = new LecteurMarquage(fenetre_);
        connect(lecteur_, &LecteurMarquage::Affiche, this, [this](const marquages::Lecture& l) {
            Ecrit(l, lecteur_->windowTitle());
            fenetre_->raise();
            fenetre_->activateWindow();
        });
    }
    lecteur_->Montre();
}

void CommandesMarquages::Colle() {
    const auto texte = TextePressePapiers();
    if (!texte) {
        BoiteErreur(fenetre_, QStringLiteral("le presse-papiers n'a pas répondu"), TitreColler);
        return;
    }
    const QString ligne = texte->section(QLatin1Char('\n'), 0, 0).trimmed();
    if (ligne.size() > LongueurCollee) {
        BoiteErreur(
            fenetre_,
            QStringLiteral("texte trop long : une valeur a au plus %1 caractères").arg(LongueurCollee),
            TitreColler);
        return;
    }
    const auto lecture = marquages::LitValeur(ligne.toStdString());
    if (!lecture) {
        BoiteErreur(fenetre_, QString::fromStdString(lecture.erreur()), TitreColler);
        return;
    }
    Ecrit(*lecture, TitreColler);
}

void CommandesMarquages::Ecrit(const marquages::Lecture& lecture, const QString& titre) {
    const auto saisie = marquages::SaisieDe(lecture.ohms, lecture.tolerance, panneau_.NbBandes());
    if (!saisie) {
        BoiteErreur(fenetre_, QString::fromStdString(saisie.erreur()), titre);
        return;
    }
    emit Entree(*saisie);
}

void CommandesMarquages::RemplitCopies() {
    copier_->clear();
    for (const marquages::FormeEcrite& f : marquages::FormesACopier(panneau_)) {
        const QString texte = QString::fromStdString(f.texte);
        QAction* a = copier_->addAction(QString::fromStdString(f.nom) + QStringLiteral(" : ") + texte);
        a->setEnabled(f.possible);
        connect(a, &QAction::triggered, this, [this, texte] { emit Copie(texte); });
    }
}

}  // namespace zelmot::ui
