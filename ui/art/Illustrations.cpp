#include "Illustrations.h"

#include <QDirIterator>
#include <QHash>
#include <QImageReader>

#include "DessinBandes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

// Outside any namespace: the macro declares the resource's init function.
// Calling it also makes the linker keep the resource object of this
// static library in every program that uses the pictures.
static void ChargeRessources() {
    Q_INIT_RESOURCE(illustrations);
}

namespace zelmot::art {

namespace {

const QString Dossier = QStringLiteral(":/zelmot/illustrations");
constexpr int EchelleMax = 3;

// Lower-case name, with "@2x" or "@3x" above scale 1 -> resource path.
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

// Black takes the ink's colour. The larger logos draw a faint white halo
// round their black letters, which would blur letters in a light ink: each
// grey, partly transparent pixel is split into its black and its white
// share, and keeps only the black one, in the ink. Opaque colours stay.
QImage Encre(const QImage& img, QColor encre) {
    QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    const QRgb teinte = encre.rgb() & 0xffffffu;
    for (int y = 0; y < argb.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = ligne[x];
            const int alpha = qAlpha(p);
            const bool gris = qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
            if (alpha == 255) {
                if ((p & 0xffffffu) == 0) ligne[x] = teinte | 0xff000000u;
            } else if (alpha != 0 && gris) {
                const int noir = alpha - (qRed(p) * alpha + 127) / 255;  // the black share of the coverage
                ligne[x] = noir > 0 ? teinte | (static_cast<QRgb>(noir) << 24) : 0;
            }
        }
    }
    return argb;
}

// Every picture is a PNG: with the format given and detection off, Qt asks
// no other image plugin to look at the data (each would be loaded to do so).
// A reader without a file for an unknown name or scale.
std::unique_ptr<QImageReader> Lecteur(const QString& nom, int echelle) {
    auto lecteur = std::make_unique<QImageReader>();
    if (echelle < 1 || echelle > EchelleMax || nom.contains(QLatin1Char('@'))) return lecteur;
    const QString cle = echelle == 1 ? nom.toLower() : nom.toLower() + QStringLiteral("@%1x").arg(echelle);
    const auto& index = Index();
    const auto it = index.constFind(cle);
    if (it == index.cend()) return lecteur;
    lecteur->setFileName(*it);
    lecteur->setFormat("png");
    lecteur->setAutoDetectImageFormat(false);
    return lecteur;
}

}  // namespace

QImage ImageBrute(const QString& nom, int echelle) {
    const auto lecteur = Lecteur(nom, echelle);
    return lecteur->fileName().isEmpty() ? QImage() : lecteur->read();
}

QSize TailleImage(const QString& nom) {
    const auto lecteur = Lecteur(nom, 1);
    return lecteur->fileName().isEmpty() ? QSize() : lecteur->size();
}

int EchellePour(qreal ratio) {
    return std::clamp(static_cast<int>(std::ceil(ratio - 1e-6)), 1, EchelleMax);
}

QPixmap PixmapTransparente(const QString& nom, qreal ratio, QColor encre, QPointF fraction) {
    int echelle = EchellePour(ratio);
    const QString n = nom.toLower();
    const bool bandes = n.startsWith(QLatin1String("zelmotpic"));
    const bool auDessin = bandes && ratio > 1 && ratio != echelle && Index().contains(n);
    QImage img = auDessin ? DessinBandes(n.mid(9).toInt(), ratio, fraction) : ImageBrute(nom, echelle);
    if (img.isNull() && echelle > 1) img = ImageBrute(nom, echelle = 1);  // the desktop icons: one scale
    if (img.isNull()) return {};
    if (bandes) img = SansCouleur(img, qRgb(255, 255, 255));
    if (n.startsWith(QLatin1String("glyphe"))) img = SansCouleur(img, img.pixel(0, img.height() - 1));
    if (encre.rgb() != qRgb(0, 0, 0)) img = Encre(img, encre);
    if (auDessin) {
        img.setDevicePixelRatio(ratio);
    } else if (!bandes && n != QLatin1String("fondresistance") && ratio > 1 && ratio < echelle) {
        const QSize taille = (QSizeF(img.size()) * ratio / echelle).toSize();
        img = img.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        img.setDevicePixelRatio(ratio);
    } else {
        img.setDevicePixelRatio(echelle);
    }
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

}  // namespace zelmot::art
