// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: a view over the panel of the engine. It forwards the
// user's events to zelmot::Panneau and mirrors what the panel reports.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "Panneau.h"

class QAction;
class QLabel;
class QMenu;

namespace zelmot::ui {

class Annonces;
class BoiteImage;
class BoutonPlat;
class CadreGroupe;
class ChampValeur;
class CombinerResistances;
class CommandesMarquages;
class Forme;
class LigneEtat;
class ListeDeroulante;
class TForm2;
class ValeursNormalisees;

struct Controle;  // one row of the layout table, in FichePrincipale.cpp

class TForm1 : public QWidget, public VuePanneau {
    Q_OBJECT
public:
    static constexpr int LargeurClient = 251;
    static constexpr int HauteurClient = 278;
    static constexpr int DelaiFrappe = 500;  // ms: a later key starts a new type-ahead search

    // Builds every control, then runs the creation sequence; not shown yet.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    const Panneau& LePanneau() const { return panneau_; }
    ListeDeroulante* ListeDe(Selecteur s) const;
    Forme* Bande(int numero) const;  // Couleur1 .. Couleur6

    // Controls, owned by the window.
    ListeDeroulante* sign = nullptr;
    ListeDeroulante* sign2 = nullptr;
    ListeDeroulante* sign3 = nullptr;
    ListeDeroulante* mult = nullptr;
    ListeDeroulante* tole = nullptr;
    ChampValeur* valeur = nullptr;
    ListeDeroulante* unite = nullptr;
    ListeDeroulante* nbtole = nullptr;
    ListeDeroulante* nbtemp = nullptr;
    ListeDeroulante* temp = nullptr;
    CadreGroupe* EnsembleValeurs = nullptr;
    QLabel* titre = nullptr;
    BoiteImage* logo = nullptr;
    Forme* Couleur6 = nullptr;
    Forme* Couleur5 = nullptr;
    Forme* Couleur4 = nullptr;
    Forme* Couleur3 = nullptr;
    Forme* Couleur2 = nullptr;
    Forme* Couleur1 = nullptr;
    BoiteImage* Image1 = nullptr;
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
    BoiteImage* FondResistance = nullptr;
    BoutonPlat* ButOptions = nullptr;
    BoutonPlat* ButAPropos = nullptr;
    BoutonPlat* ButQuit = nullptr;
    LigneEtat* Encadrement = nullptr;
    ValeursNormalisees* valeursNormalisees = nullptr;  // hint and submenu of the standard values
    CommandesMarquages* commandesMarquages = nullptr;  // reader, paste and copy of markings
    QAction* Combiner = nullptr;                       // « Combiner des résistances… »

    // Event handlers.
    void ButAProposClick(QObject* Sender);
    void ButQuitClick(QObject* Sender);
    void FormCreate(QObject* Sender);
    void ButOptionsClick(QObject* Sender);
    void ontopClick(QObject* Sender);
    void valChange(QObject* Sender);
    void CopyValClick(QObject* Sender);
    void ChangeNbCouleurs(QObject* Sender);
    // Opens the combinations' window, built on first use, or brings it forward.
    void CombinerClick(QObject* Sender);
    CombinerResistances* Combinaisons() const;  // null until first opened

    // VuePanneau
    void AfficheErreur(const std::string& texte, const std::string& titre) override;
    void IndexChange(Selecteur s, int index) override;
    void ValeurChange(const std::string& texte) override;
    void EncadrementChange(const std::string& texte) override;
    void PastilleChange(int numero, const Pastille& pastille) override;
    void NbBandesChange(int nb) override;
    void NormalisationChange() override;

protected:
    // Puts a text (the summary line, a form of the value) on the desktop's
    // clipboard; false when the clipboard does not hold it afterwards.
    virtual bool CopieDansPressePapiers(const QString& texte);

    void closeEvent(QCloseEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;

private:
    void Construit();
    QWidget* Place(const Controle& c);
    void Habille();
    void ConstruitMenu();
    void Relie();
    // Runs one action of the user on the panel, then announces the range
    // label once, with its final text (a repair writes it up to three times),
    // and tells `quoi` (what the user chose) with the result; once the keys
    // pause for an item found by type-ahead (`recherche`).
    template <class Action>
    void Agit(Action&& action, const QString& quoi, bool recherche = false);
    void NommeBande(int numero);
    // Copies a text, or says the clipboard could not take it.
    void Copie(const QString& texte);

    Panneau panneau_;
    std::array<ListeDeroulante*, NombreSelecteurs> selecteurs_{};
    std::vector<QWidget*> places_;   // the control of each row of the layout table
    std::unique_ptr<TForm2> form2_;  // built on first use, then hidden between showings
    Annonces* annonces_ = nullptr;   // owned by the range label
    QPointer<CombinerResistances> combinaisons_;
};

}  // namespace zelmot::ui
