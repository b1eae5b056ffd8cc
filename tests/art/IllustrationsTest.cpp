// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The built-in pictures, loaded by name the way the windows load them.
#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "Illustrations.h"

using namespace zelmot::art;

namespace {

QRgb Rgb(const QImage& img, int x, int y) {
    return img.pixel(x, y) & 0xffffffu;
}
bool EstNoir(const QImage& img, int x, int y) {
    return Rgb(img, x, y) == 0x000000u;
}
std::string Texte(QRgb c) {
    // Appended in place: GCC 12 at -O3 raises a false -Wrestrict on a chain
    // of std::string operator+ (its bug 105329).
    std::string t = "(";
    for (int v : {qRed(c), qGreen(c), qBlue(c)})
        t.append(t.size() > 1 ? ", " : "").append(std::to_string(v));
    return t + ")";
}

// ---------------------------------------------------------------------------
// Lookup

TEST(Illustrations, EveryPictureHasItsSize) {
    struct Cas {
        const char* nom;
        int l, h;
    };
    const Cas cas[] = {
        {"ZelmotPIC4", 226, 97},     {"ZelmotPIC5", 226, 97},   {"ZelmotPIC6", 226, 97},
        {"FondResistance", 153, 33}, {"MAINICON", 32, 32},      {"GlypheOptions", 22, 22},
        {"GlypheAPropos", 15, 16},   {"GlypheQuitter", 15, 15}, {"FondAPropos", 281, 189},
        {"zelmot-48", 48, 48},       {"zelmot-64", 64, 64},     {"zelmot-128", 128, 128},
        {"zelmot-256", 256, 256},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QImage img = ImageBrute(c.nom);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(c.l, c.h));
        EXPECT_EQ(PixmapTransparente(c.nom).size(), QSize(c.l, c.h));
        EXPECT_EQ(TailleImage(c.nom), QSize(c.l, c.h));
    }
}

TEST(Illustrations, NamesIgnoreLetterCase) {
    for (int n = 4; n <= 6; ++n) {
        const QString nom = QString("ZelmotPIC%1").arg(n);
        const QImage ref = ImageBrute(nom);
        EXPECT_EQ(ImageBrute(nom.toLower()), ref);
        EXPECT_EQ(ImageBrute(nom.toUpper()), ref);
        EXPECT_EQ(ImageBrute(QString("zElMoTpIc%1").arg(n)), ref);
    }
    EXPECT_EQ(ImageBrute("mainicon"), ImageBrute("MAINICON"));
    EXPECT_EQ(PixmapTransparente("glypheQUITTER").toImage(), PixmapTransparente("GlypheQuitter").toImage());
}

TEST(Illustrations, UnknownNamesGiveNothing) {
    for (const char* nom : {"", "ZelmotPIC", "ZelmotPIC3", "ZelmotPIC7", "ZelmotPIC4.png", " ZelmotPIC4",
                            "images/ZelmotPIC4", ":/zelmot/illustrations/ZelmotPIC4"}) {
        EXPECT_TRUE(ImageBrute(nom).isNull()) << nom;
        EXPECT_TRUE(PixmapTransparente(nom).isNull()) << nom;
        EXPECT_TRUE(TailleImage(nom).isEmpty()) << nom;
    }
}

// Every picture is a PNG, which Qt reads without a plugin: loading them all
// maps none of the image-format plugins (each test runs in a process of
// its own).
TEST(Illustrations, LoadingMapsNoImageFormatPlugin) {
    for (const char* nom : {"ZelmotPIC4", "FondResistance", "MAINICON", "GlypheQuitter", "FondAPropos"})
        for (int k = 1; k <= 3; ++k)
            EXPECT_FALSE(PixmapTransparente(nom, k).isNull());
    EXPECT_FALSE(IconeProgramme(64).isNull());
    QFile maps("/proc/self/maps");
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    for (const QByteArray& ligne : maps.readAll().split('\n'))
        EXPECT_FALSE(ligne.contains("/imageformats/")) << ligne.data();
}

// ---------------------------------------------------------------------------
// Scales and pixel ratios

constexpr const char* Fenetres[] = {"ZelmotPIC4",     "ZelmotPIC5",    "ZelmotPIC6",
                                    "FondResistance", "MAINICON",      "GlypheOptions",
                                    "GlypheAPropos",  "GlypheQuitter", "FondAPropos"};

TEST(Echelles, WindowPicturesAreStoredTwiceAndThreeTimesAsLarge) {
    for (const char* nom : Fenetres) {
        SCOPED_TRACE(nom);
        const QSize taille = ImageBrute(nom).size();
        for (int k : {2, 3})
            EXPECT_EQ(ImageBrute(nom, k).size(), taille * k) << k;
        for (int k : {0, 4, -1})
            EXPECT_TRUE(ImageBrute(nom, k).isNull()) << k;
        EXPECT_TRUE(ImageBrute(QString(nom) + "@2x").isNull()) << "the scale is not part of the name";
    }
}

TEST(Echelles, RatioTakesTheSmallestScaleThatReachesIt) {
    const std::pair<qreal, int> cas[] = {{0.5, 1}, {1.0, 1},  {1.25, 2}, {1.5, 2}, {1.75, 2},
                                         {2.0, 2}, {2.25, 3}, {3.0, 3},  {4.0, 3}};
    for (const auto& [ratio, echelle] : cas)
        EXPECT_EQ(EchellePour(ratio), echelle) << ratio;
}

// The straight lines and flat rows of the line art are the scale-1 pixels as
// k × k blocks: whole pixels thick, on pixel boundaries.
TEST(Echelles, StraightLinesAndRowsAreWholeBlocks) {
    for (const char* nom : {"FondResistance", "ZelmotPIC6"}) {
        const QImage un = ImageBrute(nom);
        for (int k : {2, 3}) {
            SCOPED_TRACE(std::string(nom) + " @" + std::to_string(k));
            const QImage grand = ImageBrute(nom, k);
            for (int y = 0; y < grand.height(); ++y)
                for (int x = 0; x < grand.width(); ++x) {
                    const int x1 = x / k, y1 = y / k;
                    const bool droit = std::string(nom) == "FondResistance" || (y1 >= 32 && y1 <= 64);
                    if (droit) {
                        ASSERT_EQ(Rgb(grand, x, y), Rgb(un, x1, y1)) << x << "," << y;
                    }
                }
        }
    }
}

TEST(Echelles, PixmapsKeepTheirLayoutSizeAtEveryRatio) {
    for (const char* nom : Fenetres)
        for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            SCOPED_TRACE(std::string(nom) + " at " + std::to_string(ratio));
            const QPixmap pix = PixmapTransparente(nom, ratio);
            const QSizeF logique = pix.deviceIndependentSize();
            const QSize attendue = ImageBrute(nom).size();
            EXPECT_NEAR(logique.width(), attendue.width(), 1.0);
            EXPECT_NEAR(logique.height(), attendue.height(), 1.0);
            EXPECT_GE(pix.width(), attendue.width() * ratio - 0.5) << "never fewer pixels than the screen's";
        }
    // The band drawings are drawn for a fractional ratio, the body comes at
    // its stored scale for the painter to reduce pixel for pixel, shaded
    // pictures are reduced here.
    EXPECT_EQ(PixmapTransparente("ZelmotPIC4", 1.5).devicePixelRatio(), 1.5);
    EXPECT_EQ(PixmapTransparente("ZelmotPIC4", 2).devicePixelRatio(), 2.0);
    EXPECT_EQ(PixmapTransparente("FondResistance", 2.5).devicePixelRatio(), 3.0);
    EXPECT_EQ(PixmapTransparente("GlypheOptions", 1.5).size(), QSize(33, 33));
}

TEST(Echelles, BlackLineArtTakesTheInk) {
    const QColor encre(230, 230, 230);
    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        const QImage noir =
            PixmapTransparente("ZelmotPIC6", k).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage clair =
            PixmapTransparente("ZelmotPIC6", k, encre).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < noir.height(); ++y)
            for (int x = 0; x < noir.width(); ++x)
                ASSERT_EQ(clair.pixel(x, y), qAlpha(noir.pixel(x, y)) ? encre.rgb() : noir.pixel(x, y))
                    << x << "," << y;
        // The logo: its outline in the ink, and no light halo left to blur
        // light letters.
        const QImage logo =
            PixmapTransparente("MAINICON", k, encre).toImage().convertToFormat(QImage::Format_ARGB32);
        int enEncre = 0;
        for (int y = 0; y < logo.height(); ++y)
            for (int x = 0; x < logo.width(); ++x) {
                const QRgb p = logo.pixel(x, y);
                enEncre += (p & 0xffffffu) == (encre.rgb() & 0xffffffu);
                ASSERT_FALSE(qAlpha(p) >= 16 && qAlpha(p) < 255 && qGray(p) > 240)
                    << "halo at " << x << "," << y;
            }
        EXPECT_GT(enEncre, 60 * k * k);
        // The body: its frame in the ink, its rows as they are.
        const QImage corps = PixmapTransparente("FondResistance", k, encre).toImage();
        EXPECT_EQ(corps.pixel(0, 0), encre.rgb());
        EXPECT_EQ(Rgb(corps, 5 * k, 5 * k), Rgb(ImageBrute("FondResistance"), 5, 5));
    }
}

// ---------------------------------------------------------------------------
// Band drawings

struct Segment {
    int x0, y0, x1, y1;
};
// Leader lines 1 to 6 (picture coordinates, end points included).
constexpr Segment Renvois[6] = {{32, 0, 51, 31},  {113, 0, 84, 31},   {193, 0, 148, 31},
                                {67, 65, 32, 96}, {100, 65, 113, 96}, {164, 65, 193, 96}};

// On the one-pixel line of s: within its extent and at most half a pixel
// across from the exact line.
bool SurRenvoi(const Segment& s, int x, int y) {
    const int dx = s.x1 - s.x0, dy = s.y1 - s.y0;
    if (std::abs(dx) >= std::abs(dy)) {
        if (x < std::min(s.x0, s.x1) || x > std::max(s.x0, s.x1)) return false;
        return std::abs(y - (s.y0 + double(x - s.x0) * dy / dx)) <= 0.5;
    }
    if (y < std::min(s.y0, s.y1) || y > std::max(s.y0, s.y1)) return false;
    return std::abs(x - (s.x0 + double(y - s.y0) * dx / dy)) <= 0.5;
}
int Etendue(const Segment& s) {
    return std::max(std::abs(s.x1 - s.x0), std::abs(s.y1 - s.y0)) + 1;
}

bool SurCadre(int x, int y) {
    return ((x == 32 || x == 184) && y >= 32 && y <= 64) || ((y == 32 || y == 64) && x >= 32 && x <= 184);
}
bool SurPatte(int x, int y) {
    return y == 48 && (x <= 32 || x >= 184);
}

std::vector<int> NoirsDeLaLigne(const QImage& img, int y) {
    std::vector<int> xs;
    for (int x = 0; x < img.width(); ++x)
        if (EstNoir(img, x, y)) xs.push_back(x);
    return xs;
}

class DessinBandes : public ::testing::TestWithParam<int> {
protected:
    int n = GetParam();
    QImage img = ImageBrute(QString("ZelmotPIC%1").arg(GetParam()));
};

TEST_P(DessinBandes, OnlyBlackAndWhite) {
    ASSERT_FALSE(img.isNull());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = Rgb(img, x, y);
            ASSERT_TRUE(c == 0x000000u || c == 0xffffffu) << x << "," << y << " " << Texte(c);
        }
}

TEST_P(DessinBandes, FrameAndLeads) {
    for (int x = 32; x <= 184; ++x) {
        EXPECT_TRUE(EstNoir(img, x, 32)) << x;
        EXPECT_TRUE(EstNoir(img, x, 64)) << x;
    }
    for (int y = 32; y <= 64; ++y) {
        EXPECT_TRUE(EstNoir(img, 32, y)) << y;
        EXPECT_TRUE(EstNoir(img, 184, y)) << y;
    }
    for (int y = 33; y <= 63; ++y)
        for (int x = 33; x <= 183; ++x)
            ASSERT_FALSE(EstNoir(img, x, y)) << "inside the frame at " << x << "," << y;
    for (int x = 0; x <= 32; ++x)
        EXPECT_TRUE(EstNoir(img, x, 48)) << x;
    for (int x = 184; x <= 225; ++x)
        EXPECT_TRUE(EstNoir(img, x, 48)) << x;
    EXPECT_FALSE(EstNoir(img, 0, 47));
    EXPECT_FALSE(EstNoir(img, 225, 49));
}

TEST_P(DessinBandes, LeaderLinesOfTheBandCountOnly) {
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        const Segment& s = Renvois[i];
        int noirs = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (SurRenvoi(s, x, y) && EstNoir(img, x, y)) ++noirs;
        if (i < n) {
            EXPECT_TRUE(EstNoir(img, s.x0, s.y0));
            EXPECT_TRUE(EstNoir(img, s.x1, s.y1));
            EXPECT_EQ(noirs, Etendue(s)) << "one pixel for every step along the line";
        } else {
            EXPECT_EQ(noirs, 0);
        }
    }
    // Nothing else is drawn.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (!EstNoir(img, x, y) || SurCadre(x, y) || SurPatte(x, y)) continue;
            bool connu = false;
            for (int i = 0; i < n; ++i)
                connu = connu || SurRenvoi(Renvois[i], x, y);
            ASSERT_TRUE(connu) << "stray pixel at " << x << "," << y;
        }
}

TEST_P(DessinBandes, LinesMeetSelectorsAndSwatches) {
    // Selector middles (window columns 45, 126, 206 less the 13 of the
    // drawing's offset) on the outer rows; body columns of the swatches'
    // middles (swatch left edges 16, 32, 48, 64, 112, 128, 9 wide) on the
    // rows next to the frame.
    EXPECT_EQ(NoirsDeLaLigne(img, 0), (std::vector<int>{32, 113, 193}));
    const std::vector<int> bas{32, 113, 193};
    EXPECT_EQ(NoirsDeLaLigne(img, 96), std::vector<int>(bas.begin(), bas.begin() + (n - 3)));

    auto dansCouleur = [](int x, int gauche) { return x - 32 >= gauche && x - 32 <= gauche + 8; };
    const std::vector<int> haut = NoirsDeLaLigne(img, 31);
    ASSERT_EQ(haut.size(), 3u);
    EXPECT_TRUE(dansCouleur(haut[0], 16)) << haut[0];   // Couleur1
    EXPECT_TRUE(dansCouleur(haut[1], 48)) << haut[1];   // Couleur3
    EXPECT_TRUE(dansCouleur(haut[2], 112)) << haut[2];  // Couleur5
    const std::vector<int> dessous = NoirsDeLaLigne(img, 65);
    ASSERT_EQ(dessous.size(), std::size_t(n - 3));
    const int gauches[] = {32, 64, 128};  // Couleur2, Couleur4, Couleur6
    for (int i = 0; i < n - 3; ++i)
        EXPECT_TRUE(dansCouleur(dessous[i], gauches[i])) << dessous[i];
}

TEST_P(DessinBandes, WhiteIsTransparent) {
    const QImage t = PixmapTransparente(QString("zelmotpic%1").arg(n)).toImage();
    ASSERT_EQ(t.size(), img.size());
    ASSERT_TRUE(t.hasAlphaChannel());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = t.pixel(x, y);
            if (EstNoir(img, x, y))
                ASSERT_EQ(p, qRgba(0, 0, 0, 255)) << x << "," << y;
            else
                ASSERT_EQ(qAlpha(p), 0) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Bandes, DessinBandes, ::testing::Values(4, 5, 6));

// ---------------------------------------------------------------------------
// Resistor body

TEST(FondResistance, FrameAndRowGradient) {
    const QImage img = ImageBrute("FondResistance");
    ASSERT_EQ(img.size(), QSize(153, 33));
    EXPECT_FALSE(img.hasAlphaChannel());
    for (int x = 0; x < 153; ++x) {
        EXPECT_TRUE(EstNoir(img, x, 0)) << x;
        EXPECT_TRUE(EstNoir(img, x, 32)) << x;
    }
    for (int y = 0; y < 33; ++y) {
        EXPECT_TRUE(EstNoir(img, 0, y)) << y;
        EXPECT_TRUE(EstNoir(img, 152, y)) << y;
    }
    // Each row one flat colour, so the swatches sit on an even ground.
    for (int y = 1; y <= 31; ++y)
        for (int x = 1; x <= 151; ++x)
            ASSERT_EQ(Rgb(img, x, y), Rgb(img, 1, y)) << x << "," << y;

    EXPECT_EQ(Rgb(img, 1, 1), qRgb(255, 153, 11) & 0xffffffu) << Texte(Rgb(img, 1, 1));
    EXPECT_EQ(Rgb(img, 1, 30), qRgb(255, 255, 102) & 0xffffffu) << Texte(Rgb(img, 1, 30));
    EXPECT_EQ(Rgb(img, 1, 31), Rgb(img, 1, 30));
    for (int y = 2; y <= 30; ++y) {
        const QRgb a = img.pixel(1, y - 1), b = img.pixel(1, y);
        EXPECT_EQ(qRed(b), 255) << y;
        EXPECT_GE(qGreen(b) - qGreen(a), 3) << y;
        EXPECT_LE(qGreen(b) - qGreen(a), 4) << y;
        EXPECT_GE(qBlue(b) - qBlue(a), 3) << y;
        EXPECT_LE(qBlue(b) - qBlue(a), 4) << y;
    }
    // Opaque: drawn as stored.
    EXPECT_EQ(PixmapTransparente("FondResistance").toImage().convertToFormat(QImage::Format_RGB32),
              img.convertToFormat(QImage::Format_RGB32));
}

TEST(FondResistance, FrameLiesOnTheDrawingsFrame) {
    // The body is drawn at window 45, 96 and the band drawing at 13, 64: the
    // body's frame must cover the drawing's frame pixel for pixel.
    const QImage corps = ImageBrute("FondResistance");
    const QImage dessin = ImageBrute("ZelmotPIC6");
    for (int y = 0; y < 33; ++y)
        for (int x = 0; x < 153; ++x)
            if (EstNoir(dessin, x + 32, y + 32)) {
                ASSERT_TRUE(EstNoir(corps, x, y)) << x << "," << y;
            }
}

// ---------------------------------------------------------------------------
// Program icon

TEST(Icone, ThirtyTwoPixelsWithMaskInTheSixteenColours) {
    const QImage img = ImageBrute("MAINICON").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(img.size(), QSize(32, 32));
    const std::set<QRgb> palette{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                 0x008080, 0xc0c0c0, 0x808080, 0xff0000, 0x00ff00, 0xffff00,
                                 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = img.pixel(x, y);
            ASSERT_TRUE(qAlpha(p) == 0 || qAlpha(p) == 255) << x << "," << y;
            if (qAlpha(p) == 255) {
                ASSERT_TRUE(palette.count(p & 0xffffffu)) << x << "," << y << Texte(p);
            }
        }
    for (QPoint c : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(qAlpha(PixmapTransparente("MAINICON").toImage().pixel(c)), 0);
}

TEST(Icone, NameAboveResistor) {
    const QImage img = ImageBrute("MAINICON").convertToFormat(QImage::Format_ARGB32);
    auto opaque = [&](int x, int y) { return qAlpha(img.pixel(x, y)) == 255; };
    auto couleur = [&](int x, int y) { return img.pixel(x, y) & 0xffffffu; };
    // The name: black, rows 3 to 12, columns 3 to 28, nothing around it.
    int x0 = 99, x1 = -1, y0 = 99, y1 = -1;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 32; ++x) {
            if (!opaque(x, y)) continue;
            EXPECT_EQ(couleur(x, y), 0u) << x << "," << y;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    EXPECT_EQ(QRect(QPoint(x0, y0), QPoint(x1, y1)), QRect(QPoint(3, 3), QPoint(28, 12)));
    for (int y = 29; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            EXPECT_FALSE(opaque(x, y)) << x << "," << y;

    // The resistor's outline rows, and its grey leads bending down.
    for (int x = 7; x <= 24; ++x) {
        EXPECT_EQ(couleur(x, 18), 0u) << x;
        EXPECT_EQ(couleur(x, 24), 0u) << x;
    }
    for (int y = 21; y <= 28; ++y) {
        EXPECT_EQ(couleur(3, y), 0x808080u) << y;
        EXPECT_EQ(couleur(28, y), 0x808080u) << y;
    }
    // Along row 21: silver body, then red, blue, white and yellow bands.
    std::vector<QRgb> suite;
    for (int x = 7; x <= 22; ++x)
        if (suite.empty() || suite.back() != couleur(x, 21)) suite.push_back(couleur(x, 21));
    const std::vector<QRgb> attendu{0xc0c0c0, 0xff0000, 0x0000ff, 0xffffff, 0xc0c0c0, 0xffff00, 0xc0c0c0};
    EXPECT_EQ(suite, attendu);
}

// ---------------------------------------------------------------------------
// Button glyphs

struct Glyphe {
    const char* nom;
    int l, h;
    QRgb fond;
};
constexpr Glyphe Glyphes[] = {
    {"GlypheOptions", 22, 22, qRgb(249, 249, 249)},
    {"GlypheAPropos", 15, 16, qRgb(236, 233, 216)},
    {"GlypheQuitter", 15, 15, qRgb(238, 242, 251)},
};

TEST(Glyphes, GroundIsTheTransparentColour) {
    for (const Glyphe& g : Glyphes) {
        SCOPED_TRACE(g.nom);
        const QImage img = ImageBrute(g.nom);
        ASSERT_EQ(img.size(), QSize(g.l, g.h));
        EXPECT_FALSE(img.hasAlphaChannel());
        EXPECT_EQ(img.depth(), 32);
        for (QPoint c : {QPoint(0, g.h - 1), QPoint(0, 0), QPoint(g.l - 1, 0), QPoint(g.l - 1, g.h - 1)})
            EXPECT_EQ(Rgb(img, c.x(), c.y()), g.fond & 0xffffffu) << c.x() << "," << c.y();

        const QImage t = PixmapTransparente(g.nom).toImage().convertToFormat(QImage::Format_ARGB32);
        int visibles = 0;
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.l; ++x) {
                const bool fond = Rgb(img, x, y) == (g.fond & 0xffffffu);
                ASSERT_EQ(qAlpha(t.pixel(x, y)), fond ? 0 : 255) << x << "," << y;
                if (!fond) {
                    ++visibles;
                    ASSERT_EQ(t.pixel(x, y) & 0xffffffu, Rgb(img, x, y));
                }
            }
        EXPECT_GT(visibles, g.l * g.h / 3);
        EXPECT_EQ(qAlpha(t.pixel(g.l / 2, g.h / 2)), 255);
    }
}

double Luminance(const QImage& img, QRect zone, QRgb fond) {
    double s = 0;
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (Rgb(img, x, y) != (fond & 0xffffffu)) {
                s += qGray(img.pixel(x, y));
                ++n;
            }
    return n ? s / n : 0;
}

TEST(Glyphes, OptionsIsAGreyCogLitFromTheLowerLeft) {
    const QImage img = ImageBrute("GlypheOptions");
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 22; ++x) {
            const QRgb p = img.pixel(x, y);
            ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y << Texte(p);
        }
    const QRgb fond = qRgb(249, 249, 249);
    EXPECT_GT(Luminance(img, QRect(2, 12, 8, 8), fond), Luminance(img, QRect(12, 2, 8, 8), fond) + 20);
    EXPECT_LT(Luminance(img, QRect(9, 10, 3, 3), fond), 110) << "dark hub";
}

TEST(Glyphes, AboutIsABlueDiscWithAShadow) {
    const QImage img = ImageBrute("GlypheAPropos");
    int bleus = 0, blancs = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 15; ++x) {
            bleus += Rgb(img, x, y) == 0x3468cdu;
            blancs += Rgb(img, x, y) == 0xffffffu;
        }
    EXPECT_GT(bleus, 50);
    EXPECT_GE(blancs, 12);  // the question mark, the top of the rim
    int ombre = 0;
    for (int y = 14; y < 16; ++y)
        for (int x = 0; x < 15; ++x) {
            const QRgb p = img.pixel(x, y);
            if (qGray(p) >= 110 && qGray(p) <= 150 && std::abs(qRed(p) - qBlue(p)) <= 8) ++ombre;
        }
    EXPECT_GE(ombre, 4);
}

TEST(Glyphes, QuitIsARedDiscWithAWhiteCross) {
    const QImage img = ImageBrute("GlypheQuitter");
    EXPECT_EQ(Rgb(img, 7, 7), 0xffffffu);
    const QRgb hautGauche = img.pixel(4, 2), basDroit = img.pixel(11, 12), milieu = img.pixel(7, 2);
    EXPECT_GT(qGreen(hautGauche), qGreen(basDroit));
    EXPECT_GT(qRed(hautGauche), qRed(basDroit));
    for (QRgb p : {hautGauche, basDroit, milieu}) {
        EXPECT_GT(qRed(p), 200) << Texte(p);
        EXPECT_LT(qGreen(p), 90) << Texte(p);
        EXPECT_LT(qBlue(p), 45) << Texte(p);
    }
}

// ---------------------------------------------------------------------------
// About background

TEST(FondAPropos, DiagonalGradient) {
    const QImage img = ImageBrute("FondAPropos");
    ASSERT_EQ(img.size(), QSize(281, 189));
    EXPECT_FALSE(img.hasAlphaChannel());
    const QRgb orange = 0xff9407u, jaune = 0xffff66u;
    for (int x = 0; x <= 50; ++x)
        EXPECT_EQ(Rgb(img, x, 0), orange) << x;
    EXPECT_NE(Rgb(img, 51, 0), orange);
    EXPECT_NE(Rgb(img, 270, 0), jaune);
    for (int x = 271; x < 281; ++x)
        EXPECT_EQ(Rgb(img, x, 0), jaune) << x;
    EXPECT_NE(Rgb(img, 0, 188), orange);
    EXPECT_NE(Rgb(img, 190, 188), jaune);
    for (int x = 191; x < 281; ++x)
        EXPECT_EQ(Rgb(img, x, 188), jaune) << x;
    for (int y = 0; y < 189; ++y)
        for (int x = 0; x < 281; ++x) {
            const QRgb p = img.pixel(x, y);
            ASSERT_EQ(qRed(p), 255);
            if (x > 0) {  // evenly towards the yellow, never back
                const QRgb g = img.pixel(x - 1, y);
                ASSERT_GE(qGreen(p), qGreen(g));
                ASSERT_LE(qGreen(p) - qGreen(g), 1);
                ASSERT_GE(qBlue(p), qBlue(g));
            }
            // Equal colours 20 columns further left 47 rows down.
            if (y + 47 < 189 && x >= 20) {
                ASSERT_LE(std::abs(qGreen(p) - qGreen(img.pixel(x - 20, y + 47))), 1);
            }
        }
}

// ---------------------------------------------------------------------------
// Desktop icons

TEST(IconesBureau, EachSizeIsInTheRepositoryAndBuiltIn) {
    const QString dossier = ZELMOT_DOSSIER_ICONES;
    for (int t : {32, 48, 64, 128, 256}) {
        SCOPED_TRACE(t);
        const QImage fichier =
            QImage(dossier + QString("/zelmot-%1.png").arg(t)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(fichier.size(), QSize(t, t));
        const QImage interne = ImageBrute(t == 32 ? QString("MAINICON") : QString("zelmot-%1").arg(t))
                                   .convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(fichier, interne);
        for (QPoint c : {QPoint(0, 0), QPoint(t - 1, 0), QPoint(0, t / 2), QPoint(t - 1, t - 1)})
            EXPECT_EQ(qAlpha(fichier.pixel(c)), 0);
        // Dark letters in the upper half, the grey-bodied resistor below.
        int encre = 0, corps = 0;
        for (int y = 0; y < t; ++y)
            for (int x = 0; x < t; ++x) {
                const QRgb p = fichier.pixel(x, y);
                if (qAlpha(p) < 255) continue;
                if (y < t * 14 / 32 && qGray(p) < 40) ++encre;
                if (y > t * 17 / 32 && qRed(p) > 150 && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p))
                    ++corps;
            }
        EXPECT_GT(encre, t * t / 40);
        EXPECT_GT(corps, t * t / 80);
    }
    const QList<QSize> tailles = IconeProgramme().availableSizes();
    for (int t : {32, 48, 64, 128, 256})
        EXPECT_TRUE(tailles.contains(QSize(t, t))) << t;
}

TEST(IconesBureau, ScalableIconIsWellFormedSvg) {
    QFile f(QString(ZELMOT_DOSSIER_ICONES) + "/zelmot.svg");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    int chemins = 0;
    bool racine = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("svg")) {
            racine = true;
            EXPECT_EQ(xml.attributes().value("viewBox").toString(), "0 0 256 256");
        }
        if (xml.name() == QLatin1String("path")) ++chemins;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(racine);
    EXPECT_GE(chemins, 10);
}

}  // namespace
