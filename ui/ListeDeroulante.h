#pragma once
// A drop-down list of fixed items, drawn in 13-pixel rows, that tells the
// window only about the user's choices.
//
// QComboBox signals every change of the current item, the program's own
// included, and re-announces an item the user picks again. This selector
// raises choixUtilisateur(index) exactly once each time the user makes
// another item current (opened list, arrow keys, wheel, type-ahead), after
// the item became current; placeIndex() from the program raises nothing.
#include <QComboBox>
#include <QElapsedTimer>
#include <QString>

namespace zelmot::ui {

class ListeDeroulante : public QComboBox {
    Q_OBJECT
public:
    static constexpr int HauteurLigne = 13;
    static constexpr int DelaiFrappe = 500;  // ms: a later key starts a new search

    explicit ListeDeroulante(QWidget* parent = nullptr);

    // Sets the items and the number of rows the opened list shows.
    void chargeItems(const QStringList& items, int lignesVisibles);
    // Program write: no signal.
    void placeIndex(int index);

    // First item whose text starts with `debut`, case ignored; -1 if none.
    int chercheDebut(const QString& debut) const;

    void showPopup() override;

signals:
    void choixUtilisateur(int index);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void choisit(int index);
    void surActivation(int index);
    // Extends the type-ahead buffer with `texte`, honouring the delay.
    QString tamponFrappe(const QString& texte);

    int dernierIndex_ = 0;
    QString tampon_;
    QElapsedTimer depuisFrappe_;
};

}  // namespace zelmot::ui
