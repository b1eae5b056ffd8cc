// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference for the start-up and event benchmarks: a plain Qt tool
// window of the same size with as many controls as the main window, in stock
// widgets, without pictures or fonts of its own. Like the main window, it
// starts with the keyboard in its line edit, echoes what is typed there and
// the selectors' choices into a label, and opens a popup menu with the same
// shape on a right click.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget fenetre(nullptr,
                    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    fenetre.setAttribute(Qt::WA_QuitOnClose);
    fenetre.setFixedSize(251, 278);
    fenetre.setWindowTitle(QStringLiteral("Fenêtre nue"));

    for (int i = 0; i < 3; ++i)
        new QLabel(&fenetre);  // pictures: band drawing, body, logo
    new QLabel(QStringLiteral("Calcul de résistance"), &fenetre);
    for (int i = 0; i < 6; ++i) {
        auto* f = new QFrame(&fenetre);
        f->setGeometry(61 + 16 * i, 97, 9, 32);
    }
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(&fenetre);
        b->setText(QStringLiteral("&Bouton"));
        b->setGeometry(2 + 86 * i, 251, 76, 25);
    }
    auto* groupe = new QGroupBox(&fenetre);
    groupe->setGeometry(2, 182, 248, 68);
    for (int i = 0; i < 4; ++i)
        new QLabel(QStringLiteral("Étiquette"), groupe);
    const QStringList items{"noir", "marron", "rouge",  "orange", "jaune",
                            "vert", "bleu",   "violet", "gris",   "blanc"};
    for (int i = 0; i < 9; ++i) {
        auto* c = new QComboBox(i < 6 ? &fenetre : groupe);
        c->addItems(items);
        c->setGeometry(13 + 80 * (i % 3), i < 6 ? 46 + 115 * (i / 3) : 20, 65, 19);
        c->setFocusPolicy(Qt::StrongFocus);  // as the main window's: the wheel does not take the focus
    }
    auto* champ = new QLineEdit(QStringLiteral("1"), groupe);
    champ->setGeometry(5, 20, 39, 19);
    champ->setFocus();
    auto* echo = new QLabel(groupe);
    echo->setGeometry(6, 38, 235, 28);
    QObject::connect(champ, &QLineEdit::textChanged, echo, &QLabel::setText);
    for (auto* c : fenetre.findChildren<QComboBox*>())
        QObject::connect(c, &QComboBox::currentTextChanged, echo, &QLabel::setText);

    auto* menu = new QMenu(&fenetre);
    menu->addAction(QStringLiteral("&Copier"));
    menu->addSeparator();
    QMenu* sous = menu->addMenu(QStringLiteral("&Nombre"));
    for (const char* n : {"4", "5", "6"})
        sous->addAction(QString::fromLatin1(n))->setCheckable(true);
    menu->addSeparator();
    menu->addAction(QStringLiteral("&Au premier plan"))->setCheckable(true);
    fenetre.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&fenetre, &QWidget::customContextMenuRequested, menu,
                     [&fenetre, menu](const QPoint& p) { menu->popup(fenetre.mapToGlobal(p)); });

    fenetre.show();
    return app.exec();
}
