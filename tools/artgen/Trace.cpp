// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Trace.h"

#include <QPainter>

namespace artgen {

QImage Reduit(const QImage& grand, int f) {
    const QImage src = grand.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage dst(src.width() / f, src.height() / f, QImage::Format_ARGB32_Premultiplied);
    const int n = f * f;
    for (int y = 0; y < dst.height(); ++y) {
        for (int x = 0; x < dst.width(); ++x) {
            int a = 0, r = 0, g = 0, b = 0;
            for (int j = 0; j < f; ++j) {
                const auto* ligne = reinterpret_cast<const QRgb*>(src.constScanLine(y * f + j));
                for (int i = 0; i < f; ++i) {
                    const QRgb p = ligne[x * f + i];
                    a += qAlpha(p);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            }
            // Rounded averages keep flat areas exactly their colour.
            dst.setPixel(x, y, qRgba((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n, (a + n / 2) / n));
        }
    }
    return dst;
}

QImage SurFond(const QImage& argb, QColor fond) {
    QImage dst(argb.size(), QImage::Format_RGB32);
    dst.fill(fond);
    QPainter p(&dst);
    p.drawImage(0, 0, argb);
    p.end();
    return dst;
}

QImage Toile(int largeur, int hauteur) {
    QImage img(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

}  // namespace artgen
