// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dessins.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <cmath>

#include "art/Illustrations.h"
#include "art/Teintes.h"

namespace zelmot::ui {

BoiteImage::BoiteImage(Placement placement, QWidget* parent) : QWidget(parent), placement_(placement) {}

void BoiteImage::ChargeImage(const QString& nom) {
    nom_ = nom;
    taille_ = art::TailleImage(nom);
    ratio_ = 0;
    update();
}

const QPixmap& BoiteImage::Image() const {
    const qreal ratio = devicePixelRatioF();
    const QColor encre = Encre();
    const QPointF fraction = Fraction();
    if (ratio != ratio_ || encre != encre_ || fraction != fraction_) {
        image_ = art::PixmapTransparente(nom_, ratio, encre, fraction);
        ratio_ = ratio;
        encre_ = encre;
        fraction_ = fraction;
    }
    return image_;
}

QPointF BoiteImage::Fraction() const {
    const QPointF ecran = QPointF(mapTo(window(), Decalage())) * devicePixelRatioF();
    return ecran - QPointF(std::floor(ecran.x()), std::floor(ecran.y()));
}

QColor BoiteImage::Encre() const {
    return art::EncrePour(palette());
}

QPoint BoiteImage::Decalage() const {
    if (placement_ == Placement::HautGauche || taille_.isEmpty()) return {};
    return {(width() - taille_.width()) / 2, (height() - taille_.height()) / 2};
}

void BoiteImage::paintEvent(QPaintEvent*) {
    const QPixmap& pixmap = Image();
    if (pixmap.isNull()) return;
    QPointF ou = Decalage();
    // A picture made for the ratio itself goes on the device pixel grid.
    if (pixmap.devicePixelRatio() == devicePixelRatioF()) ou -= fraction_ / devicePixelRatioF();
    QPainter p(this);
    p.drawPixmap(ou, pixmap);
}

Forme::Forme(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Forme::ChangeCouleur(const QColor& couleur) {
    if (couleur == couleur_) return;
    couleur_ = couleur;
    update();
}

void Forme::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), couleur_);
}

CadreGroupe::CadreGroupe(QWidget* parent) : QGroupBox(parent) {}

void CadreGroupe::paintEvent(QPaintEvent*) {
    // Etched: a shadow rectangle and, one pixel right and down, a light one.
    // On a dark ground the shadow is the ink, which reads there. Each line
    // is filled as a one-pixel band, which keeps it whole at a fractional
    // pixel ratio (a pen centred on the widget's edge lost the outer line
    // to the widget's clip at 1.25).
    QPainter p(this);
    const int l = width() - 2;
    const int h = height() - LigneHaute - 2;
    const bool sombre = art::EstSombre(palette().color(QPalette::Window));
    const auto rectangle = [&p](const QRect& r, const QColor& c) {
        p.fillRect(r.left(), r.top(), r.width(), 1, c);
        p.fillRect(r.left(), r.bottom(), r.width(), 1, c);
        p.fillRect(r.left(), r.top(), 1, r.height(), c);
        p.fillRect(r.right(), r.top(), 1, r.height(), c);
    };
    rectangle(QRect(1, LigneHaute + 1, l + 1, h + 1), palette().color(QPalette::Light));
    rectangle(QRect(0, LigneHaute, l + 1, h + 1),
              sombre ? art::EncrePour(palette()) : palette().color(QPalette::Dark));
}

namespace {

class TeintesFenetre : public QObject {
public:
    TeintesFenetre(QWidget* fenetre, QLabel* titre) : QObject(fenetre), fenetre_(fenetre), titre_(titre) {
        Applique();
        fenetre->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (objet == fenetre_ && e->type() == QEvent::ApplicationPaletteChange) Applique();
        return false;
    }

private:
    void Applique() {
        QPalette pal = QApplication::palette(fenetre_);
        pal.setColor(QPalette::Window, pal.color(QPalette::Button));
        fenetre_->setPalette(pal);
        QPalette rouge = titre_->palette();
        rouge.setColor(QPalette::WindowText, art::RougeLisible(pal.color(QPalette::Window)));
        titre_->setPalette(rouge);
    }

    QWidget* fenetre_;
    QLabel* titre_;
};

}  // namespace

void SuitPalette(QWidget* fenetre, QLabel* titre) {
    new TeintesFenetre(fenetre, titre);
}

}  // namespace zelmot::ui
