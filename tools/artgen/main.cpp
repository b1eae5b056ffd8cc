// zelmot-artgen: draws every picture of the program into ui/art.
//   zelmot-artgen <ui/art directory>
// The files it writes are checked in; the program's build only reads them.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <cstdio>

#include "Dessins.h"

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
    for (int n = 4; n <= 6; ++n) ok &= Ecrit(artgen::DessinBandes(n), images + QString("ZelmotPIC%1.png").arg(n));
    ok &= Ecrit(artgen::FondResistance(), images + "FondResistance.png");
    ok &= Ecrit(artgen::IconePixels32(), images + "MAINICON.png");
    ok &= Ecrit(artgen::GlypheOptions(), images + "GlypheOptions.png");
    ok &= Ecrit(artgen::GlypheAPropos(), images + "GlypheAPropos.png");
    ok &= Ecrit(artgen::GlypheQuitter(), images + "GlypheQuitter.png");
    ok &= Ecrit(artgen::FondAPropos(), images + "FondAPropos.png");

    ok &= Ecrit(artgen::IconePixels32(), icones + "zelmot-32.png");
    for (int t : {48, 64, 128, 256}) ok &= Ecrit(artgen::IconeVectorielle(t), icones + QString("zelmot-%1.png").arg(t));
    QFile svg(icones + "zelmot.svg");
    if (svg.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        svg.write(artgen::IconeSvg().toUtf8());
        std::printf("%s\n", qPrintable(svg.fileName()));
    } else {
        ok = false;
    }
    return ok ? 0 : 1;
}
