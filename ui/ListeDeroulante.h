// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A drop-down list of fixed items, drawn in 13-pixel rows, that tells the
// window only about the user's choices.
//
// QComboBox does the rest: arrows Up/Down, Home/End and the wheel step the
// current item and raise `activated` for the user only, and every change of
// the current item, the program's included, is announced to assistive
// technology as a value change. What this class adds is what QComboBox does
// otherwise:
// - choixUtilisateur(index) is raised once each time the user makes
//   *another* item current; `activated` also repeats an item picked again.
//   PlaceIndex() from the program raises nothing.
// - Type-ahead selects the *first* item whose text begins with the keys
//   typed so far (case ignored); QComboBox starts after the current item and
//   cycles on a repeated key, so "b" on "bleu" would move to "blanc".
//   A key later than QApplication::keyboardInputInterval() starts a new
//   search, measured between the window system's stamps of the key presses:
//   QComboBox measures between their handling, which a busy moment of the
//   program stretches or squeezes. The same rule holds in the opened list.
// - Left/Right step like Up/Down, PageUp/PageDown go to the first/last item
//   (QComboBox ignores the first two and steps one item with the others).
// - Rows are 13 px high, opened or closed, with the text at the row's top;
//   the opened list drops below the selector instead of over it.
// - A right click or the menu key opens the window's menu: QComboBox would
//   keep the event.
// - To assistive technology its name is the role the window gives it
//   ("Unité"); the current item's text is its value and its text, and the
//   opened list its one child. QComboBox's own interface names the control
//   after its current item on Linux, expecting a label to tell its role, and
//   these selectors have none. Besides QComboBox's value change, which Qt's
//   AT-SPI bridge turns into a name change (carrying the role's name), each
//   change of item is told as a change of the text, old item out, new in.
//   The text's characters have their place on screen, for a screen reader's
//   review of the window.
#include <QComboBox>
#include <QElapsedTimer>
#include <QString>

namespace zelmot::ui {

class ListeDeroulante : public QComboBox {
    Q_OBJECT
public:
    static constexpr int HauteurLigne = 13;

    explicit ListeDeroulante(QWidget* parent = nullptr);

    // Sets the items and the number of rows the opened list shows. Where the
    // font is too wide for the closed face at its present width (a fallback
    // font), it shrinks rather than cut an item.
    void ChargeItems(const QStringList& items, int lignesVisibles);
    // Room for an item's text on the closed face.
    int LargeurTexte() const;
    // The row of the closed face where the current item is written.
    QRect LigneTexte() const;
    // Program write: no signal.
    void PlaceIndex(int index);
    // The opened list. It is built and set up on first use, not with the
    // selector: QComboBox builds its list on the first call to view(), and
    // building the window's nine at start took 5.5 M instructions, 6 % of
    // the work to the first frame.
    QAbstractItemView* Liste();
    void showPopup() override;
    // True while choixUtilisateur is raised for an item found by type-ahead,
    // which a later key may replace.
    bool ChoixTape() const { return choixTape_; }

signals:
    void choixUtilisateur(int index);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;
    void changeEvent(QEvent*) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void SurActivation(int index);
    void AnnonceTexte(const QString& texte);
    // First item whose text starts with the keys typed so far, `frappe`
    // included; -1 if none.
    int ChercheFrappe(const QKeyEvent* frappe);

    QAbstractItemView* liste_ = nullptr;  // set up by Liste()
    int dernierIndex_ = 0;
    bool choixTape_ = false;
    QString texteAnnonce_;  // the text assistive technology was last told
    QString tampon_;
    quint64 instantFrappe_ = 0;   // the window system's stamp of the last key, 0 if it had none
    QElapsedTimer depuisFrappe_;  // for keys without a stamp
};

}  // namespace zelmot::ui
