// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The About dialog: title, version, author and the author's mail link.
// Built by the main window on first use and shown modally; it is hidden,
// never destroyed, between showings.
//
// The mail link takes the keyboard focus by Tab (the OK button keeps it
// first), Enter or Space opens it, and it shows its hover look while it has
// the focus, so that the focus can be seen. To assistive technology it is a
// link with a press action.
#include <QDialog>

class QLabel;
class QObject;
class QPushButton;

namespace zelmot::ui {

struct ControleAPropos;  // one row of the layout table, in APropos.cpp

class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    // Controls, in declaration order.
    QLabel* Label1 = nullptr;        // "Auteur : " + the author's name
    QLabel* Label2 = nullptr;        // version
    QLabel* Label3 = nullptr;        // contact address, the mail link
    QLabel* Image1 = nullptr;        // program icon
    QLabel* Image2 = nullptr;        // background picture
    QLabel* Label4 = nullptr;        // red title
    QPushButton* Button1 = nullptr;  // OK

    // Event handlers; Sender is the control that raised the event.
    void Label3MouseEnter(QObject* Sender);
    void Label3MouseLeave(QObject* Sender);
    void Label3Click(QObject* Sender);
    void Button1Click(QObject* Sender);

private:
    void Place(const ControleAPropos& c);
};

}  // namespace zelmot::ui
