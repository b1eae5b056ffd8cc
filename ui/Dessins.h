// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The passive pieces of the main window: picture boxes, filled swatches and
// the captionless group frame, and the window's colours that follow the
// application palette.
//
// Line art (the band drawing's leader lines and leads, the body's frame,
// the logo's outline, the group frame) is black on a light palette, as
// drawn; on a dark one it takes the ink of art/Teintes.h, so that it keeps
// 3:1 against the ground. Everything is drawn without blending at any
// device pixel ratio: pictures come at the stored scale that reaches the
// ratio and the painter reduces them pixel for pixel, or, made for the
// ratio itself, are laid on the screen's pixel grid.
#include <QColor>
#include <QGroupBox>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;

namespace zelmot::ui {

// Draws a built-in picture at its natural size, clipped to the box, either
// from the top-left corner or centred (offsets truncated toward zero).
// Pixels the picture leaves transparent show the parent's background.
class BoiteImage : public QWidget {
    Q_OBJECT
public:
    enum class Placement { HautGauche, Centre };
    explicit BoiteImage(Placement placement, QWidget* parent = nullptr);

    // The picture of that name in art/Illustrations.h; replaces the one shown.
    void ChargeImage(const QString& nom);
    // The picture as it is drawn now: at the box's pixel ratio, in its ink.
    const QPixmap& Image() const;
    QColor Encre() const;
    QPoint Decalage() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Placement placement_;
    QString nom_;
    QSize taille_;  // in layout pixels
    // Where the box's top-left corner falls inside a device pixel.
    QPointF Fraction() const;

    // The picture for the ratio, ink and grid it was made for, made again
    // when one changes (another screen, another palette, another place).
    mutable QPixmap image_;
    mutable qreal ratio_ = 0;
    mutable QColor encre_;
    mutable QPointF fraction_;
};

// A filled rectangle without outline.
class Forme : public QWidget {
    Q_OBJECT
public:
    explicit Forme(QWidget* parent = nullptr);
    void ChangeCouleur(const QColor& couleur);
    QColor Couleur() const { return couleur_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor couleur_ = Qt::black;
};

// A group frame without caption: only the etched frame, its top line
// LigneHaute px below the top edge, so that labels can sit on it.
class CadreGroupe : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int LigneHaute = 5;
    explicit CadreGroupe(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

// Keeps the window's ground on the application palette's button face and
// its red title readable on that ground, now and whenever the application
// palette changes.
void SuitPalette(QWidget* fenetre, QLabel* titre);

}  // namespace zelmot::ui
