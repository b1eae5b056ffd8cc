// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures whose every pixel is placed by hand or by an exact rule.
#include <QColor>
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "DessinBandes.h"
#include "Images.h"

namespace artgen {

// Drawn from the same geometry as the program draws them for fractional
// pixel ratios.
QImage DessinBandes(int nbBandes, int k) {
    return zelmot::art::DessinBandes(nbBandes, k);
}

QImage FondResistance(int k) {
    QImage img(153 * k, 33 * k, QImage::Format_RGB32);
    img.fill(Qt::black);
    // Orange on row 1 to pale yellow on row 30, one flat colour a row.
    for (int y = 1; y <= 31; ++y) {
        const int pas = std::min(y, 30) - 1;
        const int g = 153 + static_cast<int>(std::lround(102.0 * pas / 29.0));
        const int b = 11 + static_cast<int>(std::lround(91.0 * pas / 29.0));
        for (int j = 0; j < k; ++j)
            for (int x = k; x < 152 * k; ++x)
                img.setPixel(x, y * k + j, qRgb(255, g, b));
    }
    return img;
}

QImage FondAPropos(int k) {
    QImage img(281 * k, 189 * k, QImage::Format_RGB32);
    // Lines of equal colour lean 20 columns left every 47 rows. Along a row,
    // flat orange up to u = 50, flat pale yellow from u = 271, and between
    // them every step strictly inside the two, so that both flat parts end
    // exactly there. At scale k each device pixel takes the colour of its
    // centre in scale-1 pixels.
    const QRgb orange = qRgb(255, 148, 7), jaune = qRgb(255, 255, 102);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const double u = (x + 0.5) / k - 0.5 + 20.0 * ((y + 0.5) / k - 0.5) / 47.0;
            QRgb c;
            if (u <= 50) {
                c = orange;
            } else if (u >= 271) {
                c = jaune;
            } else {
                const double t = std::clamp((u - 51.0) / 219.0, 0.0, 1.0);
                const int g = 149 + static_cast<int>(std::lround((253 - 148) * t));
                const int b = 8 + static_cast<int>(std::lround((100 - 7) * t));
                c = qRgb(255, g, b);
            }
            img.setPixel(x, y, c);
        }
    }
    return img;
}

// The logo is pixel art at scale 1; at the larger scales it is the program
// icon drawn for that many pixels, the same name above the same resistor.
QImage Logo(int k) {
    return k == 1 ? IconePixels32() : IconeVectorielle(32 * k);
}

QImage IconePixels32() {
    // The name, rows 3 to 12: x-height 6, ascenders 10, one pixel between
    // letters except before the t, whose bar tucks under the o's corner.
    struct Lettre {
        int colonne;
        std::array<std::string_view, 10> lignes;
    };
    static constexpr std::array<Lettre, 6> Nom{{
        {3, {"#####", "....#", "...#.", "...#.", "..#..", "..#..", ".#...", ".#...", "#....", "#####"}},
        {9, {"....", "....", "....", "....", ".##.", "#..#", "####", "#...", "#...", ".###"}},
        {14, {"#", "#", "#", "#", "#", "#", "#", "#", "#", "#"}},
        {16, {".....", ".....", ".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#", "#.#.#"}},
        {22, {"....", "....", "....", "....", ".##.", "#..#", "#..#", "#..#", "#..#", ".##."}},
        {26, {"...", ".#.", ".#.", ".#.", "###", ".#.", ".#.", ".#.", ".#.", "..#"}},
    }};
    // The resistor, rows 18 to 28; one character a pixel: # black,
    // S silver, R red, B blue, W white, Y yellow, G grey, '.' transparent.
    static constexpr std::array<std::string_view, 11> Resistance{{
        ".......##################.......",  // 18
        ".......#SRRBBWWSSSSYYSS#W#......", "......#SSRRBBWWSSSSYYSS#WW#.....",
        "...GGG#SSRRBBWWSSSSYYSS#WW#GG...",  // 21: the leads leave
        "...G..#SSRRBBWWSSSSYYSS#WW#.G...", "...G...#SRRBBWWSSSSYYSS#W#..G...",
        "...G...##################...G...",  // 24
        "...G........................G...", "...G........................G...",
        "...G........................G...",
        "...G........................G...",  // 28
    }};
    static_assert(std::ranges::all_of(Resistance, [](std::string_view l) { return l.size() == 32; }));

    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(qRgba(0, 0, 0, 0));
    for (const Lettre& lettre : Nom)
        for (int j = 0; j < 10; ++j)
            for (std::size_t i = 0; i < lettre.lignes[static_cast<std::size_t>(j)].size(); ++i)
                if (lettre.lignes[static_cast<std::size_t>(j)][i] == '#')
                    img.setPixel(lettre.colonne + static_cast<int>(i), 3 + j, qRgb(0, 0, 0));
    for (int j = 0; j < 11; ++j) {
        for (int x = 0; x < 32; ++x) {
            QRgb c;
            switch (Resistance[static_cast<std::size_t>(j)][static_cast<std::size_t>(x)]) {
                case '#':
                    c = qRgb(0, 0, 0);
                    break;
                case 'S':
                    c = qRgb(192, 192, 192);
                    break;
                case 'G':
                    c = qRgb(128, 128, 128);
                    break;
                case 'R':
                    c = qRgb(255, 0, 0);
                    break;
                case 'B':
                    c = qRgb(0, 0, 255);
                    break;
                case 'W':
                    c = qRgb(255, 255, 255);
                    break;
                case 'Y':
                    c = qRgb(255, 255, 0);
                    break;
                default:
                    continue;
            }
            img.setPixel(x, 18 + j, c);
        }
    }
    return img;
}

std::span<const DessinFenetre> DessinsFenetres() {
    static constexpr DessinFenetre dessins[] = {
        {"ZelmotPIC4", [](int k) { return DessinBandes(4, k); }},
        {"ZelmotPIC5", [](int k) { return DessinBandes(5, k); }},
        {"ZelmotPIC6", [](int k) { return DessinBandes(6, k); }},
        {"FondResistance", FondResistance},
        {"MAINICON", Logo},
        {"GlypheOptions", GlypheOptions},
        {"GlypheAPropos", GlypheAPropos},
        {"GlypheQuitter", GlypheQuitter},
        {"FondAPropos", FondAPropos},
    };
    return dessins;
}

}  // namespace artgen
