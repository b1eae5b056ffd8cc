// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The checked-in pictures are what the generator draws today, within the
// rasteriser's noise (ComparaisonImages.h): a change to either without the
// other fails here, on any CPU.
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

#include "ComparaisonImages.h"
#include "Illustrations.h"
#include "Images.h"

using namespace zelmot::art;
using zelmot::test::EcartDessin;

namespace {

TEST(Generateur, WindowPicturesAtEveryScaleAreTheCheckedInOnes) {
    for (const auto& [nom, dessin] : artgen::DessinsFenetres())
        for (int k = 1; k <= artgen::EchelleMax; ++k) {
            SCOPED_TRACE(std::string(nom) + " scale " + std::to_string(k));
            const QImage stockee = ImageBrute(nom, k);
            ASSERT_FALSE(stockee.isNull());
            EXPECT_EQ(EcartDessin(dessin(k), stockee), "");
        }
}

TEST(Generateur, DesktopIconsAreTheCheckedInOnes) {
    const QString dossier = ZELMOT_DOSSIER_ART "/icones";
    EXPECT_EQ(EcartDessin(artgen::IconePixels32(), QImage(dossier + "/zelmot-32.png")), "");
    for (int t : {48, 64, 128, 256}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(
            EcartDessin(artgen::IconeVectorielle(t), QImage(dossier + QString("/zelmot-%1.png").arg(t))), "");
    }
    QFile svg(dossier + "/zelmot.svg");
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(svg.readAll()).toStdString(), artgen::IconeSvg().toStdString());
}

// Pictures the generator drew on a CPU whose raster engine rounds some edge
// pixels otherwise: the same drawings as the checked-in ones, which they do
// not match bit for bit.
TEST(Generateur, PicturesDrawnOnAnotherCpuAreTheSameDrawings) {
    const QString autre = ZELMOT_DOSSIER_AUTRE_CPU;
    int vues = 0;
    for (QDirIterator it(autre, {"*.png"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString fichier = it.next();
        const QString chemin = fichier.mid(autre.size());
        SCOPED_TRACE(chemin.toStdString());
        const QImage ailleurs(fichier), ici(ZELMOT_DOSSIER_ART + chemin);
        ASSERT_FALSE(ici.isNull());
        EXPECT_NE(ailleurs.convertToFormat(QImage::Format_ARGB32), ici.convertToFormat(QImage::Format_ARGB32))
            << "not a picture from another CPU";
        EXPECT_EQ(EcartDessin(ailleurs, ici), "");
        ++vues;
    }
    EXPECT_EQ(vues, 5);
}

}  // namespace
