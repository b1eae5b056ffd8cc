#include "Dessins.h"

#include <QPainter>

namespace zelmot::ui {

BoiteImage::BoiteImage(Placement placement, QWidget* parent) : QWidget(parent), placement_(placement) {}

void BoiteImage::setImage(const QPixmap& image) {
    image_ = image;
    update();
}

QPoint BoiteImage::decalage() const {
    if (placement_ == Placement::HautGauche || image_.isNull()) return {};
    const QSize taille = image_.deviceIndependentSize().toSize();
    return {(width() - taille.width()) / 2, (height() - taille.height()) / 2};
}

void BoiteImage::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter p(this);
    p.drawPixmap(decalage(), image_);
}

Forme::Forme(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void Forme::setCouleur(const QColor& couleur) {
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
    QPainter p(this);
    const int l = width() - 2;
    const int h = height() - LigneHaute - 2;
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(1, LigneHaute + 1, l, h);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(0, LigneHaute, l, h);
}

}  // namespace zelmot::ui
