// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture comparison lets the rasteriser's noise through (art.Generateur)
// and nothing a person would call another drawing: each altered picture
// below fails it, for the reason its row names.
#include <functional>
#include <gtest/gtest.h>

#include "ComparaisonImages.h"
#include "Illustrations.h"

using namespace zelmot::art;
using zelmot::test::EcartDessin;

namespace {

QImage Argb(const QImage& img) {
    return img.convertToFormat(QImage::Format_ARGB32);
}

// The picture drawn `dx` pixels further right, its first column repeated.
QImage Decalee(const QImage& img, int dx) {
    QImage d = Argb(img);
    for (int y = 0; y < d.height(); ++y)
        for (int x = d.width() - 1; x >= 0; --x)
            d.setPixel(x, y, d.pixel(std::max(0, x - dx), y));
    return d;
}

// Each pixel for which `garde(pixel)` holds becomes `nouveau(pixel)`.
QImage Retouchee(const QImage& img, const std::function<bool(QRgb)>& garde,
                 const std::function<QRgb(QRgb)>& nouveau) {
    QImage d = Argb(img);
    for (int y = 0; y < d.height(); ++y)
        for (int x = 0; x < d.width(); ++x)
            if (garde(d.pixel(x, y))) d.setPixel(x, y, nouveau(d.pixel(x, y)));
    return d;
}

// ZelmotPIC6's left lead is its row 48 up to column 32, black on white.
QImage LeadGauche(int ligne) {
    QImage d = Argb(ImageBrute("ZelmotPIC6"));
    for (int x = 0; x <= 32; ++x) {
        d.setPixel(x, 48, qRgb(255, 255, 255));
        if (ligne >= 0) d.setPixel(x, ligne, qRgb(0, 0, 0));
    }
    return d;
}

// Each pixel whose alpha steps by more than 16 levels to its right
// neighbour, one level more transparent.
QImage ContourAttenue(const QImage& img) {
    const QImage a = Argb(img);
    QImage d = a;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x + 1 < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            if (qAlpha(p) > 0 && std::abs(qAlpha(p) - qAlpha(a.pixel(x + 1, y))) > 16)
                d.setPixel(x, y, qRgba(qRed(p), qGreen(p), qBlue(p), qAlpha(p) - 1));
        }
    return d;
}

bool Rouge(QRgb p) {
    return qAlpha(p) == 255 && qRed(p) > 2 * qGreen(p) + 40 && qRed(p) > 2 * qBlue(p) + 40;
}

TEST(ComparaisonImages, AlteredPicturesAreOtherDrawings) {
    struct Cas {
        const char* quoi;
        QImage reference;
        std::function<QImage(const QImage&)> altere;
        const char* raison;  // part of the reported reason
    };
    const QImage icone = ImageBrute("zelmot-256");
    const Cas cas[] = {
        {"a lead of the line art one pixel lower", ImageBrute("ZelmotPIC6"),
         [](const QImage&) { return LeadGauche(49); }, "levels off"},
        {"a lead of the line art missing", ImageBrute("ZelmotPIC6"),
         [](const QImage&) { return LeadGauche(-1); }, "levels off"},
        {"the antialiased icon one pixel further right", icone, [](const QImage& i) { return Decalee(i, 1); },
         "levels off"},
        {"the icon's red band painted blue", icone,
         [](const QImage& i) {
             return Retouchee(i, Rouge, [](QRgb p) { return qRgb(qBlue(p), qGreen(p), qRed(p)); });
         },
         "levels off"},
        {"the About background's gradient one pixel further right", ImageBrute("FondAPropos"),
         [](const QImage& i) { return Decalee(i, 1); }, "away from any edge"},
        {"one pixel of a flat ground a level off", ImageBrute("ZelmotPIC6"),
         [](const QImage& i) {
             QImage d = Argb(i);
             d.setPixel(100, 10, qRgb(254, 255, 255));
             return d;
         },
         "away from any edge"},
        {"the icon's outline a level fainter everywhere (a shape moved a fraction of a pixel)", icone,
         [](const QImage& i) { return ContourAttenue(i); }, "edge pixels off"},
        {"another size: a column short", icone, [](const QImage& i) { return i.copy(0, 0, 255, 256); },
         "size"},
        {"another size's drawing reduced to this one", ImageBrute("zelmot-64"),
         [](const QImage&) {
             return ImageBrute("zelmot-128").scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
         },
         "levels off"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ASSERT_FALSE(c.reference.isNull());
        const QImage alteree = c.altere(c.reference);
        ASSERT_NE(Argb(alteree), Argb(c.reference)) << "the alteration changed nothing";
        EXPECT_EQ(EcartDessin(c.reference, c.reference), "");
        EXPECT_NE(EcartDessin(alteree, c.reference).find(c.raison), std::string::npos)
            << EcartDessin(alteree, c.reference);
    }
}

}  // namespace
