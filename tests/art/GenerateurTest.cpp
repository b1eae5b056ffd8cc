// The checked-in pictures are what the generator draws today, pixel for
// pixel: a change to either without the other fails here.
#include <QFile>
#include <gtest/gtest.h>

#include "Illustrations.h"
#include "Images.h"

using namespace zelmot::art;

namespace {

QImage Argb(const QImage& img) {
    return img.convertToFormat(QImage::Format_ARGB32);
}

TEST(Generateur, WindowPicturesAtEveryScaleAreTheCheckedInOnes) {
    for (const auto& [nom, dessin] : artgen::DessinsFenetres())
        for (int k = 1; k <= artgen::EchelleMax; ++k) {
            SCOPED_TRACE(std::string(nom) + " scale " + std::to_string(k));
            const QImage stockee = ImageBrute(nom, k);
            ASSERT_FALSE(stockee.isNull());
            EXPECT_TRUE(Argb(stockee) == Argb(dessin(k)));
        }
}

TEST(Generateur, DesktopIconsAreTheCheckedInOnes) {
    const QString dossier = ZELMOT_DOSSIER_ICONES;
    EXPECT_TRUE(Argb(QImage(dossier + "/zelmot-32.png")) == Argb(artgen::IconePixels32()));
    for (int t : {48, 64, 128, 256}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(Argb(QImage(dossier + QString("/zelmot-%1.png").arg(t))) ==
                    Argb(artgen::IconeVectorielle(t)));
    }
    QFile svg(dossier + "/zelmot.svg");
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(svg.readAll()).toStdString(), artgen::IconeSvg().toStdString());
}

}  // namespace
