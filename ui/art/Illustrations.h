#pragma once
// The pictures built into the program, looked up by name.
//
// Names: "ZelmotPIC4", "ZelmotPIC5", "ZelmotPIC6" (band layouts, 226 × 97),
// "FondResistance" (153 × 33), "MAINICON" (32 × 32, with alpha),
// "GlypheOptions" (22 × 22), "GlypheAPropos" (15 × 16),
// "GlypheQuitter" (15 × 15), "FondAPropos" (281 × 189), and the larger
// program icons "zelmot-48", "zelmot-64", "zelmot-128", "zelmot-256".
// Letter case does not matter.
//
// The pictures of the windows are also stored at scales 2 and 3 (twice and
// three times as many pixels each way, lines whole pixels thick): a screen
// with a device pixel ratio above 1 gets the smallest scale that reaches
// its ratio, so a picture is only ever reduced, never enlarged.
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QString>

namespace zelmot::art {

// The stored picture at scale 1, 2 or 3, colours as drawn; a null image for
// an unknown name or scale.
QImage ImageBrute(const QString& nom, int echelle = 1);

// The picture's size at scale 1, read from its header without decoding
// it; empty for an unknown name.
QSize TailleImage(const QString& nom);

// The scale stored for a device pixel ratio: 1 up to 1, 2 up to 2, else 3.
int EchellePour(qreal ratio);

// The picture ready to draw on a screen of device pixel ratio `ratio`: the
// band layouts lose their white, the glyphs their ground colour (that of
// their bottom-left pixel); the icons keep their own alpha and the other
// pictures are opaque. Black, the colour of line art, becomes `encre`.
// At a fractional ratio the band layouts are drawn for the screen's pixel
// grid, `fraction` being where their top-left corner falls inside a device
// pixel (see DessinBandes.h); the body comes at its stored scale, for the
// painter to reduce without blending; the shaded pictures are reduced
// smoothly here. Needs a QGuiApplication. A null pixmap for an unknown name.
QPixmap PixmapTransparente(const QString& nom, qreal ratio = 1, QColor encre = Qt::black,
                           QPointF fraction = {});

// The program icon at 32, 48, 64, 128 and 256 pixels, up to `tailleMax`.
// The window system receives every size a window icon holds, decoded, at
// start-up; the desktop entry's icon files serve the larger sizes.
QIcon IconeProgramme(int tailleMax = 256);

}  // namespace zelmot::art
