// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "APropos.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "Bureau.h"
#include "Disposition.h"
#include "FabriqueAccessible.h"
#include "Identite.h"
#include "Placement.h"
#include "Plateforme.h"
#include "art/Illustrations.h"

namespace zelmot::ui {

namespace {

// The address label; a class of its own only so that assistive technology
// sees a link (LienAccessible).
class LienCourriel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

class LienAccessible : public QAccessibleWidget {
public:
    explicit LienAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Link) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<TForm2*>(widget()->window())->Label3Click(widget());
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* FabriqueAccessible(const QString& classe, QObject* objet) {
    if (objet && objet->isWidgetType() && classe == QLatin1String(LienCourriel::staticMetaObject.className()))
        return new LienAccessible(static_cast<QWidget*>(objet));
    return nullptr;
}

// Routes the pointer and keyboard events of the address label to the
// dialog's handlers. A click is a left press and a left release both on the
// label; Enter, Return or Space is one too. The focus wears the hover look.
class EvenementsLien : public QObject {
public:
    explicit EvenementsLien(TForm2* fiche) : QObject(fiche), fiche_(fiche) {}

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Enter:
            case QEvent::FocusIn:
                fiche_->Label3MouseEnter(objet);
                break;
            case QEvent::Leave:
            case QEvent::FocusOut:
                if (!fiche_->Label3->hasFocus() && !fiche_->Label3->underMouse())
                    fiche_->Label3MouseLeave(objet);
                break;
            case QEvent::KeyPress: {
                const int touche = static_cast<QKeyEvent*>(e)->key();
                if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Space) {
                    fiche_->Label3Click(objet);
                    return true;
                }
                break;
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                    appui_ = true;
                    return true;
                }
                break;
            case QEvent::MouseButtonRelease: {
                auto* m = static_cast<QMouseEvent*>(e);
                if (m->button() != Qt::LeftButton) break;
                const bool dessus = fiche_->Label3->rect().contains(m->position().toPoint());
                const bool clic = appui_ && dessus;
                appui_ = false;
                if (clic) fiche_->Label3Click(objet);
                return true;
            }
            default:
                break;
        }
        return false;
    }

private:
    TForm2* fiche_;
    bool appui_ = false;
};

}  // namespace

// One control of the About box, as Controle is one of the main window.
// Rows in creation order: each control is drawn over the ones before it.
struct ControleAPropos {
    QWidget* (*cree)(TForm2&, QWidget* parent);  // creates it in its member
    const char* nom;
    QRect geometrie;  // a label's size is its text's: only its place is read
    Police police = Police::Herite;
    const char* texte = nullptr;          // caption, plain text (UTF-8)
    Qt::GlobalColor couleur = Qt::black;  // of a caption
    const char* bulle = nullptr;          // tooltip (UTF-8); null: none
    const char* image = nullptr;          // picture of a picture label, from art/Illustrations.h
};

namespace {

const ControleAPropos Disposition[] = {
    {.cree = Cree<&TForm2::Image2>, .nom = "Image2", .geometrie = {0, 0, 240, 145}, .image = "FondAPropos"},
    {.cree = Cree<&TForm2::Label1>,
     .nom = "Label1",
     .geometrie = {42, 75, 0, 0},
     .texte = "Auteur : " ZELMOT_AUTEUR},
    {.cree = Cree<&TForm2::Label2>,
     .nom = "Label2",
     .geometrie = {42, 48, 0, 0},
     .texte = "Version : " ZELMOT_VERSION},
    {.cree = Cree<&TForm2::Label3, LienCourriel>,
     .nom = "Label3",
     .geometrie = {42, 89, 0, 0},
     .texte = ZELMOT_ADRESSE,
     .bulle = "M'écrire"},
    {.cree = Cree<&TForm2::Image1>, .nom = "Image1", .geometrie = {4, 4, 33, 33}, .image = "MAINICON"},
    {.cree = Cree<&TForm2::Label4>,
     .nom = "Label4",
     .geometrie = {40, 6, 0, 0},
     .police = Police::Titre,
     .texte = "Calcul de résistance",
     .couleur = Qt::red},
    {.cree = Cree<&TForm2::Button1>,
     .nom = "Button1",
     .geometrie = {88, 113, 57, 22},
     .police = Police::TextePetite,
     .texte = "&OK"},
};

}  // namespace

TForm2::TForm2(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    InstalleFabrique<FabriqueAccessible>();
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("A Propos de Zelmot"));
    setFixedSize(233, 141);
    // Closing it, even with the main window hidden behind it, never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(PoliceFenetre());
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::white);
    setPalette(fond);
    setAutoFillBackground(true);

    for (const ControleAPropos& c : Disposition)
        Place(c);
    Image2->setScaledContents(true);  // stretched; the client area clips the overhang
    AjusteAuTexte(Label4, width());   // the title's font shrinks rather than the title being cut
    Label4->adjustSize();
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->setFocusPolicy(Qt::TabFocus);
    Label3->installEventFilter(new EvenementsLien(this));
    Button1->setDefault(true);  // Enter presses OK wherever the focus is
    Button1->setFocus();
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });

    // Centred once; as an explicit position it is kept, so later showings
    // reopen where the user left the dialog.
    CentreAuPremierAffichage(this);
}

void TForm2::Place(const ControleAPropos& c) {
    QWidget* w = c.cree(*this, this);
    w->setObjectName(QLatin1String(c.nom));
    DonnePolice(w, c.police);
    if (c.bulle) w->setToolTip(QString::fromUtf8(c.bulle));
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        b->setText(QString::fromUtf8(c.texte));
        b->setGeometry(c.geometrie);
    }
    auto* l = qobject_cast<QLabel*>(w);
    if (!l) return;
    if (c.image) {
        l->setGeometry(c.geometrie);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setPixmap(art::PixmapTransparente(QString::fromLatin1(c.image), devicePixelRatioF()));
        return;
    }
    l->setTextFormat(Qt::PlainText);  // an address or a name is never markup
    l->setText(QString::fromUtf8(c.texte));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c.couleur);
    l->setPalette(p);
    l->move(c.geometrie.topLeft());
    l->adjustSize();  // a label is as large as its text
}

void TForm2::Label3MouseEnter(QObject* /*Sender*/) {
    QPalette p = Label3->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label3->setPalette(p);
    QFont f = Label3->font();
    f.setUnderline(true);
    Label3->setFont(f);
}

void TForm2::Label3MouseLeave(QObject* /*Sender*/) {
    QPalette p = Label3->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    Label3->setPalette(p);
    QFont f = Label3->font();
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    Label3->setFont(f);
}

void TForm2::Label3Click(QObject* /*Sender*/) {
    // The same text as the label shows.
    OuvreLien(QStringLiteral("mailto:") + Label3->text());
}

void TForm2::Button1Click(QObject* /*Sender*/) {
    reject();  // every way out gives the result cancel
}

}  // namespace zelmot::ui

#include "APropos.moc"
