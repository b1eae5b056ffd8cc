#include "Teintes.h"

#include <algorithm>
#include <cmath>

namespace zelmot::art {

namespace {

constexpr double ContrasteMin = 3.0;

double Lineaire(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

}  // namespace

double Luminance(QColor c) {
    return 0.2126 * Lineaire(c.redF()) + 0.7152 * Lineaire(c.greenF()) + 0.0722 * Lineaire(c.blueF());
}

double Contraste(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool EstSombre(QColor fond) {
    return Contraste(fond, Qt::white) > Contraste(fond, Qt::black);
}

QColor EncrePour(const QPalette& palette) {
    const QColor fond = palette.color(QPalette::Window);
    if (!EstSombre(fond)) return Qt::black;
    const QColor texte = palette.color(QPalette::WindowText);
    return Contraste(texte, fond) >= ContrasteMin ? texte : QColor(Qt::white);
}

QColor RougeLisible(QColor fond) {
    if (!EstSombre(fond)) return QColor(255, 0, 0);
    for (int v = 0; v < 255; ++v) {
        const QColor rouge(255, v, v);
        if (Contraste(rouge, fond) >= ContrasteMin) return rouge;
    }
    return Qt::white;
}

}  // namespace zelmot::art
