// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComparaisonImages.h"

#include <algorithm>
#include <cstdlib>

namespace zelmot::test {

namespace {

// Largest difference between two premultiplied pixels over the four channels.
int Ecart(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

bool SurUnBord(const QImage& img, int x, int y) {
    const QRgb centre = img.pixel(x, y);
    for (int j = std::max(0, y - 1); j <= std::min(img.height() - 1, y + 1); ++j)
        for (int i = std::max(0, x - 1); i <= std::min(img.width() - 1, x + 1); ++i)
            if (Ecart(img.pixel(i, j), centre) > Tolerance) return true;
    return false;
}

std::string Pixel(int x, int y) {
    return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string Taille(QSize s) {
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

}  // namespace

std::string EcartDessin(const QImage& vu, const QImage& reference) {
    if (vu.isNull() || reference.isNull()) return "no picture";
    if (vu.size() != reference.size())
        return "size " + Taille(vu.size()) + ", expected " + Taille(reference.size());
    const QImage a = vu.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = reference.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int bords = 0, differents = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const bool bord = SurUnBord(b, x, y);
            bords += bord;
            const int e = Ecart(a.pixel(x, y), b.pixel(x, y));
            if (e == 0) continue;
            if (e > Tolerance) return Pixel(x, y) + " " + std::to_string(e) + " levels off";
            if (!bord) return Pixel(x, y) + " off, away from any edge";
            ++differents;
        }
    if (differents * PartBords > bords)
        return std::to_string(differents) + " of " + std::to_string(bords) + " edge pixels off";
    return "";
}

}  // namespace zelmot::test
