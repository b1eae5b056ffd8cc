// SPDX-FileCopyrightText: 2026 Zelmot's authors
// SPDX-License-Identifier: GPL-3.0-or-later

// zelmot-artgen: draws every picture of the program into ui/art.
//   zelmot-artgen <ui/art directory>
// The files it writes are checked in; the program's build only reads them,
// and a test draws them again and compares.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <cstdio>

#include "Images.h"

namespace {

bool Ecrit(const QImage& img, const QString& chemin) {
    QImageWriter w(chemin, "png");
    w.setQuality(0);  // PNG: smallest file
    if (!w.write(img)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(chemin), qPrintable(w.errorString()));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(chemin), img.width(), img.height());
    return true;
}

// "Nom.png" at scale 1, "Nom@2x.png" and "Nom@3x.png" above it.
QString Fichier(const QString& nom, int echelle) {
    return echelle == 1 ? nom + ".png" : nom + QString("@%1x.png").arg(echelle);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <ui/art directory>\n", argv[0]);
        return 2;
    }
    const QDir art(QString::fromLocal8Bit(argv[1]));
    if (!art.mkpath("images") || !art.mkpath("icones")) {
        std::fprintf(stderr, "cannot create the folders in %s\n", argv[1]);
        return 1;
    }
    const QString images = art.filePath("images/"), icones = art.filePath("icones/");
    bool ok = true;
    for (const auto& [nom, dessin] : artgen::DessinsFenetres())
        for (int k = 1; k <= artgen::EchelleMax; ++k)
            ok &= Ecrit(dessin(k), images + Fichier(nom, k));

    ok &= Ecrit(artgen::IconePixels32(), icones + "zelmot-32.png");
    for (int t : {48, 64, 128, 256})
        ok &= Ecrit(artgen::IconeVectorielle(t), icones + QString("zelmot-%1.png").arg(t));
    QFile svg(icones + "zelmot.svg");
    if (svg.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        svg.write(artgen::IconeSvg().toUtf8());
        std::printf("%s\n", qPrintable(svg.fileName()));
    } else {
        ok = false;
    }
    return ok ? 0 : 1;
}
