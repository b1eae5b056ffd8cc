// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every picture of the program, drawn from scratch. The pictures of the
// windows are drawn at scales 1, 2 and 3, for screens of one, two and three
// device pixels per layout pixel: what is one pixel at scale 1 is an
// `echelle` × `echelle` block, so lines stay whole pixels thick and on pixel
// boundaries. Sizes below are at scale 1.
#include <QImage>
#include <QString>

#include <span>

namespace artgen {

constexpr int EchelleMax = 3;

QImage DessinBandes(int nbBandes, int echelle);  // 226 × 97, black on white
QImage FondResistance(int echelle);              // 153 × 33
QImage Logo(int echelle);                        // 32 × 32 with alpha
QImage FondAPropos(int echelle);                 // 281 × 189
QImage GlypheOptions(int echelle);               // 22 × 22
QImage GlypheAPropos(int echelle);               // 15 × 16
QImage GlypheQuitter(int echelle);               // 15 × 15

// The pictures of the windows by resource name, each with its drawing.
struct DessinFenetre {
    const char* nom;
    QImage (*dessine)(int echelle);
};
std::span<const DessinFenetre> DessinsFenetres();

QImage IconePixels32();               // the logo at scale 1: 16 colours, binary alpha
QImage IconeVectorielle(int taille);  // 48, 64, 96, 128, 256: drawn for the size
QString IconeSvg();                   // the same drawing, scalable

}  // namespace artgen
