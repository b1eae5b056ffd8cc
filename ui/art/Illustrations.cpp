#include "Illustrations.h"

#include <QDirIterator>
#include <QHash>
#include <QImageReader>

#include <utility>

// Outside any namespace: the macro declares the resource's init function.
// Calling it also makes the linker keep the resource object of this
// static library in every program that uses the pictures.
static void ChargeRessources() { Q_INIT_RESOURCE(illustrations); }

namespace zelmot::art {

namespace {

const QString Dossier = QStringLiteral(":/zelmot/illustrations");

// Lower-case name -> resource path.
const QHash<QString, QString>& Index() {
    static const QHash<QString, QString> index = [] {
        ChargeRessources();
        QHash<QString, QString> h;
        QDirIterator it(Dossier, QDir::Files);
        while (it.hasNext()) {
            it.next();
            h.insert(it.fileName().toLower(), it.filePath());
        }
        return h;
    }();
    return index;
}

QImage SansCouleur(const QImage& img, QRgb transparente) {
    QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    const QRgb cle = transparente | 0xff000000u;
    for (int y = 0; y < argb.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (ligne[x] == cle) ligne[x] = 0;
    }
    return argb;
}

}  // namespace

QImage ImageBrute(const QString& nom) {
    const auto& index = Index();
    const auto it = index.constFind(nom.toLower());
    if (it == index.cend()) return {};
    // Every picture is a PNG: with the format given and detection off, Qt
    // asks no other image plugin to look at the data (each would be loaded
    // to do so).
    QImageReader lecteur(*it, "png");
    lecteur.setAutoDetectImageFormat(false);
    return lecteur.read();
}

QPixmap PixmapTransparente(const QString& nom) {
    const QImage img = ImageBrute(nom);
    if (img.isNull()) return {};
    const QString n = nom.toLower();
    if (n.startsWith(QLatin1String("zelmotpic"))) return QPixmap::fromImage(SansCouleur(img, qRgb(255, 255, 255)));
    if (n.startsWith(QLatin1String("glyphe")))
        return QPixmap::fromImage(SansCouleur(img, img.pixel(0, img.height() - 1)));
    return QPixmap::fromImage(img);
}

QIcon IconeProgramme(int tailleMax) {
    QIcon icone;
    const std::pair<const char*, int> tailles[] = {
        {"MAINICON", 32}, {"zelmot-48", 48}, {"zelmot-64", 64}, {"zelmot-128", 128}, {"zelmot-256", 256}};
    for (const auto& [nom, taille] : tailles) {
        if (taille > tailleMax) break;
        const QImage img = ImageBrute(QLatin1String(nom));
        if (!img.isNull()) icone.addPixmap(QPixmap::fromImage(img));
    }
    return icone;
}

QStringList NomsIllustrations() {
    return {QStringLiteral("ZelmotPIC4"),    QStringLiteral("ZelmotPIC5"),    QStringLiteral("ZelmotPIC6"),
            QStringLiteral("FondResistance"), QStringLiteral("MAINICON"),      QStringLiteral("GlypheOptions"),
            QStringLiteral("GlypheAPropos"),  QStringLiteral("GlypheQuitter"), QStringLiteral("FondAPropos")};
}

}  // namespace zelmot::art
