// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// « Combiner des résistances » (Combinaisons.h in a window): the value one
// needs from the parts one has. A target value, a divider's ratio or
// voltages, or a regulator's reference and output; the parts of a series
// over a range, or a stock typed in; at most 1 to 4 parts. The results are
// recomputed at each key, one line each (parts, network, value, error, the
// range the tolerances allow), the best one in bold; the parts of the
// chosen line (the best until the user moves in the list) are listed with their colours and codes, and «
// Afficher dans Zelmot » puts the chosen part into the main window by the marking reader's route
// (CommandesMarquages).
//
// The parts' lists are kept (Combineur): with 4 parts from E192 over
// 1 Ω–10 MΩ a new target takes 30 ms of wall time (zelmot_bench_combinaisons,
// BM_QuatrePiecesE192NouvelleCible, RelWithDebInfo, shared 2-core machine),
// under the 100 ms a key may take, so the results follow each key. A range
// or a stock typed is read once the keys pause (DelaiPieces): half typed,
// it is other parts (« 1 » on the way to « 1k »), and each reading builds
// the lists again (32 ms with the search, BM_QuatrePiecesE192).
//
// Like the reader: a QDialog for its keys (Enter shows the chosen part,
// Escape closes), never modal, a window to assistive technology, and the
// best result said as a notification of the status line once typing
// pauses (Notifications.h).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QDialog>
#include <QTimer>

#include "Combinaisons.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace zelmot::ui {

class LigneEtat;
class Notifications;

class CombinerResistances : public QDialog {
    Q_OBJECT
public:
    static constexpr int LongueurMaximale = 100;   // characters of the target and of the range's ends
    static constexpr int DelaiPieces = 300;        // ms: range or stock typing pauses, the lists are rebuilt
    enum class Mode { Valeur, Pont, Regulateur };  // the items of `mode`, in order
    static constexpr int IndexStock = 7;           // the item of `pieces` after E3 … E192
    // A divider as typed: the engine's request, and the volts of the output
    // when the target was given in volts.
    struct DemandeDePont {
        combinaisons::DemandePont demande;
        std::optional<Rationnel> volts;
    };

    explicit CombinerResistances(QWidget* principale);
    ~CombinerResistances() override;

    // Shows the window beside the main one the first time, then brings it
    // forward where the user left it.
    void Montre();
    // Adds a line (what the main window could not take of the part) to the
    // status line, until the next change.
    void Signale(const QString& ligne);

    // Controls, in keyboard order.
    QLineEdit* cible = nullptr;
    QComboBox* mode = nullptr;
    QComboBox* pieces = nullptr;
    QLineEdit* de = nullptr;
    QLineEdit* jusqua = nullptr;
    QPlainTextEdit* stock = nullptr;
    QComboBox* nombre = nullptr;  // 1 to 4
    QTreeWidget* resultats = nullptr;
    QListWidget* piecesDuResultat = nullptr;
    QLabel* details = nullptr;  // the chosen part in every written form
    LigneEtat* etat = nullptr;  // the best result, or why there is none
    QPushButton* afficher = nullptr;
    QPushButton* fermer = nullptr;

signals:
    // « Afficher dans Zelmot »: the chosen part, as a reading of its value
    // and tolerance.
    void Affiche(const zelmot::marquages::Lecture& lecture);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    struct Ligne {
        QStringList colonnes;
        std::vector<std::uint16_t> pieces;  // indices in the parts list, ascending, distinct
    };

    void Construit();
    void CreeSaisies();
    void CreeResultats();
    void Dispose();  // the layouts, each control with its label
    void Relie();
    int NombreDePieces() const;
    void LitPieces();  // the parts from the series or the stock, their lists built
    void Calcule();    // the results for the target
    struct Reponse {
        std::vector<Ligne> lignes;  // the best last
        QString raison;             // when there are none: why, or what to type
    };
    Reponse Reponds() const;  // for the target as typed
    Reponse Reseaux(const QString& cible) const;
    Reponse Pont(const DemandeDePont& demande) const;
    void MontreLignes(const std::vector<Ligne>& lignes);
    // The line and the part the user moved to; until then, the best line
    // and its first part. The program never moves the lists' current item:
    // Orca reads a list whose current item changes as if the focus were in
    // it, and the user is typing in a field.
    int LigneChoisie() const;  // -1 without lines
    QListWidgetItem* PieceCourante() const;
    void MontrePieces();  // the parts of the chosen line
    void MontreDetails();
    void DonneEtat(const QString& texte);
    std::optional<marquages::Lecture> PieceChoisie() const;

    QWidget* principale_;
    std::unique_ptr<combinaisons::Combineur> combineur_;
    QString erreurPieces_;  // why there are no parts
    std::vector<Ligne> lignes_;
    Notifications* notifications_ = nullptr;  // owned by the status line
    QTimer saisiePieces_;                     // range or stock typing pauses
    QTimer pause_;                            // typing pauses: the best result is said
    bool placee_ = false;
};

}  // namespace zelmot::ui
