#include "DessinBandes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>

namespace zelmot::art {

namespace {

struct Segment {
    int x0, y0, x1, y1;
};

// Leader lines 1 to 6, each from the middle of a selector's near edge to
// the body's edge over the middle of the swatch it paints. The drawing for
// n bands carries the first n lines.
constexpr std::array<Segment, 6> Renvois{{
    {32, 0, 51, 31},     // sign        -> Couleur1
    {113, 0, 84, 31},    // mult/sign3  -> Couleur3
    {193, 0, 148, 31},   // tole        -> Couleur5
    {67, 65, 32, 96},    // Couleur2    -> sign2
    {100, 65, 113, 96},  // Couleur4    -> mult (5, 6 bands)
    {164, 65, 193, 96},  // Couleur6    -> temp (6 bands)
}};

// Straight lines of the frame and the leads, in layout pixels.
constexpr std::array<Segment, 6> Droites{{
    {32, 32, 184, 32},
    {32, 64, 184, 64},
    {32, 32, 32, 64},
    {184, 32, 184, 64},  // body frame
    {0, 48, 32, 48},
    {184, 48, 225, 48},  // leads
}};

// Bresenham's line, both end points included.
template <class Point>
void Bresenham(const Segment& s, Point point) {
    int x0 = s.x0, y0 = s.y0;
    const int dx = std::abs(s.x1 - x0), sx = x0 < s.x1 ? 1 : -1;
    const int dy = -std::abs(s.y1 - y0), sy = y0 < s.y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        point(x0, y0);
        if (x0 == s.x1 && y0 == s.y1) return;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Device pixels on one axis whose centres fall in [debut, fin) layout pixels.
struct Plage {
    int premier, dernier;
};
Plage Pixels(double debut, double fin, double echelle, double fraction) {
    return {static_cast<int>(std::ceil(debut * echelle + fraction - 0.5)),
            static_cast<int>(std::ceil(fin * echelle + fraction - 0.5)) - 1};
}

}  // namespace

QImage DessinBandes(int nbBandes, qreal echelle, QPointF fraction) {
    QImage img(static_cast<int>(std::ceil(226 * echelle + fraction.x())),
               static_cast<int>(std::ceil(97 * echelle + fraction.y())), QImage::Format_Mono);
    img.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    img.fill(1);
    auto noir = [&](int x, int y) {
        if (img.rect().contains(x, y)) img.setPixel(x, y, 0);
    };
    const double fx = fraction.x(), fy = fraction.y();
    auto bloc = [&](int x, int y) {
        const Plage px = Pixels(x, x + 1, echelle, fx), py = Pixels(y, y + 1, echelle, fy);
        for (int j = py.premier; j <= py.dernier; ++j)
            for (int i = px.premier; i <= px.dernier; ++i)
                noir(i, j);
    };
    for (const Segment& d : Droites)
        Bresenham(d, bloc);

    const auto renvois = std::span(Renvois).first(static_cast<std::size_t>(std::clamp(nbBandes, 0, 6)));
    if (echelle == 1 && fraction.isNull()) {
        for (const Segment& s : renvois)
            Bresenham(s, noir);
        return img;
    }
    // Along the longer axis, each device row (or column) whose centre lies
    // in the line's extent holds the pixels within half a layout pixel of
    // the line through the centres of its end pixels.
    for (const Segment& s : renvois) {
        const bool raide = std::abs(s.y1 - s.y0) >= std::abs(s.x1 - s.x0);
        const double a0 = raide ? s.y0 : s.x0, a1 = raide ? s.y1 : s.x1;  // along
        const double b0 = raide ? s.x0 : s.y0, b1 = raide ? s.x1 : s.y1;  // across
        const double fa = raide ? fy : fx, fb = raide ? fx : fy;
        const Plage le = Pixels(std::min(a0, a1), std::max(a0, a1) + 1, echelle, fa);
        for (int m = le.premier; m <= le.dernier; ++m) {
            const double a = (m + 0.5 - fa) / echelle;  // layout position of the row's centre
            const double b = b0 + 0.5 + (a - (a0 + 0.5)) * (b1 - b0) / (a1 - a0);
            const Plage travers = Pixels(b - 0.5, b + 0.5, echelle, fb);
            for (int n = travers.premier; n <= travers.dernier; ++n)
                raide ? noir(n, m) : noir(m, n);
        }
    }
    return img;
}

}  // namespace zelmot::art
