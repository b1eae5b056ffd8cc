// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether two pictures are the same drawing, whatever CPU drew them.
//
// Qt's raster engine takes the SIMD path of the CPU it runs on, and two
// paths may round a pixel differently: the blending of an antialiased edge,
// or the conversion of a semi-transparent pixel to the unpremultiplied form
// a PNG file stores. The pictures the generator drew on another CPU
// (tests/art/autre-cpu/) differ from ours on 4 to 19 edge pixels by one
// level, in that stored form only. A bit-for-bit comparison fails there
// although nothing changed. This one allows that noise and nothing more:
// - the same size;
// - compared premultiplied, as they are composited (alpha included), each
//   channel within Tolerance levels: one rounding for each of two
//   antialiased layers on a pixel;
// - a pixel may differ only where the reference has a drawn edge (a pixel of
//   its 3×3 neighbourhood more than Tolerance levels away): flat areas and
//   gradients fill alike on every path, only coverage rounds;
// - at most one edge pixel in PartBords differs: the noise touches a few
//   (19 of 13,452 on the 256-pixel icon, unpremultiplied), a shape moved by
//   a fraction of a pixel touches most.
// A moved line, a wrong colour, a missing shape or a shifted gradient breaks
// one of these (tests/art/ComparaisonImagesTest.cpp shows each).
#include <QImage>
#include <string>

namespace zelmot::test {

constexpr int Tolerance = 2;
constexpr int PartBords = 8;

// "" when `vu` is `reference`'s drawing; otherwise why not, naming a pixel.
std::string EcartDessin(const QImage& vu, const QImage& reference);

}  // namespace zelmot::test
