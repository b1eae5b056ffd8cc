#pragma once
// The main window: a view over the panel of the engine. It forwards the
// user's events to zelmot::Panneau and mirrors what the panel reports.
#include <array>
#include <string>

#include <QWidget>

#include "Panneau.h"

class QAction;
class QDialog;
class QLabel;
class QMenu;

namespace zelmot::ui {
class BoiteImage;
class BoutonPlat;
class CadreGroupe;
class ChampValeur;
class Forme;
class ListeDeroulante;
class ValeursNormalisees;
}  // namespace zelmot::ui

class TForm1 : public QWidget, public zelmot::VuePanneau {
    Q_OBJECT
public:
    static constexpr int LargeurClient = 251;
    static constexpr int HauteurClient = 278;

    // Builds every control, then runs the creation sequence; not shown yet.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The About dialog shown by the About button (not owned).
    void DefinitAPropos(QDialog* form2);

    const zelmot::Panneau& panneau() const { return panneau_; }
    zelmot::ui::ListeDeroulante* selecteur(zelmot::Selecteur s) const;
    zelmot::ui::Forme* pastille(int numero) const;  // Couleur1 .. Couleur6

    // Controls, owned by the window.
    zelmot::ui::ListeDeroulante* sign = nullptr;
    zelmot::ui::ListeDeroulante* sign2 = nullptr;
    zelmot::ui::ListeDeroulante* sign3 = nullptr;
    zelmot::ui::ListeDeroulante* mult = nullptr;
    zelmot::ui::ListeDeroulante* tole = nullptr;
    zelmot::ui::ChampValeur* valeur = nullptr;
    zelmot::ui::ListeDeroulante* unite = nullptr;
    zelmot::ui::ListeDeroulante* nbtole = nullptr;
    zelmot::ui::ListeDeroulante* nbtemp = nullptr;
    zelmot::ui::ListeDeroulante* temp = nullptr;
    zelmot::ui::CadreGroupe* EnsembleValeurs = nullptr;
    QLabel* titre = nullptr;
    zelmot::ui::BoiteImage* logo = nullptr;
    zelmot::ui::Forme* Couleur6 = nullptr;
    zelmot::ui::Forme* Couleur5 = nullptr;
    zelmot::ui::Forme* Couleur4 = nullptr;
    zelmot::ui::Forme* Couleur3 = nullptr;
    zelmot::ui::Forme* Couleur2 = nullptr;
    zelmot::ui::Forme* Couleur1 = nullptr;
    zelmot::ui::BoiteImage* Image1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QMenu* Popup = nullptr;
    QAction* CopyVal = nullptr;
    QMenu* NbCouleurs = nullptr;
    QAction* ontop = nullptr;
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;
    QAction* N6 = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    zelmot::ui::BoiteImage* FondResistance = nullptr;
    zelmot::ui::BoutonPlat* ButOptions = nullptr;
    zelmot::ui::BoutonPlat* ButAPropos = nullptr;
    zelmot::ui::BoutonPlat* ButQuit = nullptr;
    QLabel* Encadrement = nullptr;
    zelmot::ui::ValeursNormalisees* valeursNormalisees = nullptr;  // hint and submenu of the standard values

    // Event handlers.
    void ButAProposClick(QObject* Sender);
    void ButQuitClick(QObject* Sender);
    void FormCreate(QObject* Sender);
    void coulChange(QObject* Sender);
    void ButOptionsClick(QObject* Sender);
    void ontopClick(QObject* Sender);
    void valChange(QObject* Sender);
    void CopyValClick(QObject* Sender);
    void ChangeNbCouleurs(QObject* Sender);

    // zelmot::VuePanneau
    void AfficheErreur(const std::string& texte, const std::string& titre) override;
    void IndexChange(zelmot::Selecteur s, int index) override;
    void ValeurChange(const std::string& texte) override;
    void EncadrementChange(const std::string& texte) override;
    void PastilleChange(int numero, const zelmot::Pastille& pastille) override;
    void NbBandesChange(int nb) override;
    void NormalisationChange() override;

protected:
    void showEvent(QShowEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;

private:
    void construit();
    void relie();
    void choixSelecteur(QObject* Sender);
    void nommeBandes();
    void centreSurLeBureau();

    zelmot::Panneau panneau_;
    std::array<zelmot::ui::ListeDeroulante*, zelmot::NombreSelecteurs> selecteurs_{};
    QDialog* form2_ = nullptr;
    bool dejaPlacee_ = false;
};
