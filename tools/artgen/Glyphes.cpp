// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The three button glyphs: drawn eight times too large with anti-aliasing,
// reduced, then laid on their ground colour, which is also their
// transparent colour.
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <cmath>
#include <numbers>

#include "Images.h"
#include "Trace.h"

namespace artgen {

namespace {

constexpr int F = 8;  // supersampling factor

QColor Gris(int v) {
    return QColor(v, v, v);
}

void Bloc(QImage& img, int x, int y, int k, QRgb c) {
    for (int j = 0; j < k; ++j)
        for (int i = 0; i < k; ++i)
            img.setPixel(x * k + i, y * k + j, c);
}

// A cog of seven teeth around the origin, outer radius 1, with its hub hole.
QPainterPath Rouage() {
    constexpr int dents = 7;
    constexpr double pi = std::numbers::pi;
    const double pas = 2 * pi / dents;
    QPolygonF contour;
    auto point = [&](double r, double a) { contour << QPointF(r * std::cos(a), r * std::sin(a)); };
    for (int i = 0; i < dents; ++i) {
        const double a = i * pas + pas / 4;
        for (int k = 0; k <= 3; ++k)
            point(0.70, a - 0.5 * pas + k * 0.08 * pas);
        point(1.0, a - 0.17 * pas);
        point(1.0, a + 0.17 * pas);
        for (int k = 0; k <= 3; ++k)
            point(0.70, a + 0.26 * pas + k * 0.08 * pas);
    }
    QPainterPath chemin;
    chemin.addPolygon(contour);
    chemin.closeSubpath();
    QPainterPath trou;
    trou.addEllipse(QPointF(0, 0), 0.30, 0.30);
    return chemin.subtracted(trou);
}

}  // namespace

QImage GlypheOptions(int k) {
    QImage grand = Toile(22 * k * F, 22 * k * F);
    QPainter p(&grand);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(k * F, k * F);

    // The wheel leans back: its face looks towards the lower left, so the
    // flanks of its teeth show on the upper right.
    QTransform vue;
    vue.translate(10.2, 11.8);
    vue.rotate(-45);
    vue.scale(9.4, 9.4 * 0.78);
    vue.rotate(45);
    const QPainterPath face = vue.map(Rouage());
    const QPointF epaisseur(1.4, -1.4);

    // The flanks: the face swept backwards, darker with depth.
    const int tranches = 16;
    for (int i = tranches; i >= 1; --i) {
        const double t = double(i) / tranches;
        p.fillPath(face.translated(epaisseur * t), Gris(int(120 - 40 * t)));
    }
    p.strokePath(face.translated(epaisseur), QPen(Gris(60), 0.9));

    QLinearGradient lumiere(QPointF(4, 18), QPointF(16, 6));
    lumiere.setColorAt(0.0, Gris(246));
    lumiere.setColorAt(0.5, Gris(212));
    lumiere.setColorAt(1.0, Gris(158));
    p.fillPath(face, lumiere);
    p.strokePath(face, QPen(Gris(78), 0.9));

    // The hub: a dark hole with its far wall lit a little.
    QPainterPath trou;
    trou.addEllipse(QPointF(0, 0), 0.30, 0.30);
    p.fillPath(vue.map(trou), Gris(52));
    QPainterPath paroi;
    paroi.addEllipse(QPointF(-0.07, 0.07), 0.22, 0.22);
    p.fillPath(vue.map(trou).intersected(vue.map(paroi).translated(epaisseur * 0.6)), Gris(92));
    p.end();
    return SurFond(Reduit(grand, F), QColor(249, 249, 249));
}

QImage GlypheAPropos(int k) {
    QImage grand = Toile(15 * k * F, 16 * k * F);
    QPainter p(&grand);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(k * F, k * F);
    // Shadow on the two bottom rows.
    QRadialGradient ombre(QPointF(7.5, 14.6), 5.2);
    ombre.setColorAt(0.0, Gris(117));
    ombre.setColorAt(0.6, Gris(147));
    ombre.setColorAt(1.0, QColor(147, 147, 147, 0));
    p.save();
    p.translate(7.5, 14.6);
    p.scale(1.0, 0.3);
    p.translate(-7.5, -14.6);
    p.setBrush(ombre);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(7.5, 14.6), 5.2, 5.2);
    p.restore();
    // White rim, blue disc.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(7.5, 7.0), 7.0, 7.0);
    p.setBrush(QColor(52, 104, 205));
    p.drawEllipse(QPointF(7.5, 7.0), 5.9, 5.9);
    p.end();
    QImage img = SurFond(Reduit(grand, F), QColor(236, 233, 216));
    // The question mark, pixel by pixel, so that it stays sharp: a k × k
    // block a pixel.
    static constexpr const char* Point[] = {
        ".####.", "##..##", "....##", "...##.", "..##..", "......", "..##..",
    };
    for (int j = 0; j < 7; ++j)
        for (int i = 0; i < 6; ++i)
            if (Point[j][i] == '#') Bloc(img, 5 + i, 3 + j, k, qRgb(255, 255, 255));
    return img;
}

QImage GlypheQuitter(int k) {
    QImage grand = Toile(15 * k * F, 15 * k * F);
    QPainter p(&grand);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(k * F, k * F);
    QLinearGradient relief(QPointF(2.5, 2.5), QPointF(12.5, 12.5));
    relief.setColorAt(0.0, QColor(254, 80, 38));
    relief.setColorAt(0.45, QColor(255, 52, 1));
    relief.setColorAt(1.0, QColor(210, 43, 1));
    p.setPen(Qt::NoPen);
    p.setBrush(relief);
    p.drawEllipse(QPointF(7.5, 7.5), 7.4, 7.4);
    if (k > 1) {
        // Enough pixels for a drawn cross: a white stroke as wide as the
        // core and the two half-white sides of the one below.
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(4.1, 4.1), QPointF(10.9, 10.9));
        p.drawLine(QPointF(10.9, 4.1), QPointF(4.1, 10.9));
    }
    p.end();
    QImage img = SurFond(Reduit(grand, F), QColor(238, 242, 251));
    if (k > 1) return img;
    // At scale 1 the cross lies on the pixel diagonals through the centre
    // pixel: a white core and half-white sides, sharp at this size.
    auto melange = [&](int x, int y, double a) {
        const QRgb c = img.pixel(x, y);
        auto m = [a](int v) { return int(std::lround(v + (255 - v) * a)); };
        img.setPixel(x, y, qRgb(m(qRed(c)), m(qGreen(c)), m(qBlue(c))));
    };
    for (int i = 4; i <= 10; ++i) {
        for (int cote : {-1, 1}) {
            if (i + cote >= 4 && i + cote <= 10) {
                melange(i + cote, i, 0.45);
                melange(14 - i - cote, i, 0.45);
            }
        }
    }
    for (int i = 4; i <= 10; ++i) {
        img.setPixel(i, i, qRgb(255, 255, 255));
        img.setPixel(14 - i, i, qRgb(255, 255, 255));
    }
    return img;
}

}  // namespace artgen
