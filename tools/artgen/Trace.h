// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small exact drawing helpers shared by the pictures.
#include <QColor>
#include <QImage>

namespace artgen {

// Averages f × f blocks of a premultiplied ARGB picture drawn f times too
// large: the anti-aliasing of the small glyphs and icons.
QImage Reduit(const QImage& grand, int f);

// Lays a picture with alpha over a flat ground and drops the alpha.
QImage SurFond(const QImage& argb, QColor fond);

// A transparent premultiplied canvas.
QImage Toile(int largeur, int hauteur);

}  // namespace artgen
