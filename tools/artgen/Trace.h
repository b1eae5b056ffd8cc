#pragma once
// Small exact drawing helpers shared by the pictures.
#include <QColor>
#include <QImage>
#include <cstdlib>

namespace artgen {

// Bresenham's line from (x0, y0) to (x1, y1), both end points included, so
// every pixel of a one-pixel line is known in advance.
template <class Point>
void Bresenham(int x0, int y0, int x1, int y1, Point point) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        point(x0, y0);
        if (x0 == x1 && y0 == y1) return;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

// Averages f × f blocks of a premultiplied ARGB picture drawn f times too
// large: the anti-aliasing of the small glyphs and icons.
QImage Reduit(const QImage& grand, int f);

// Lays a picture with alpha over a flat ground and drops the alpha.
QImage SurFond(const QImage& argb, QColor fond);

// A transparent premultiplied canvas.
QImage Toile(int largeur, int hauteur);

}  // namespace artgen
