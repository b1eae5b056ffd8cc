#pragma once
// The pictures built into the program, looked up by name.
//
// Names: "ZelmotPIC4", "ZelmotPIC5", "ZelmotPIC6" (band layouts, 226 × 97),
// "FondResistance" (153 × 33), "MAINICON" (32 × 32, with alpha),
// "GlypheOptions" (22 × 22), "GlypheAPropos" (15 × 16),
// "GlypheQuitter" (15 × 15), "FondAPropos" (281 × 189), and the larger
// program icons "zelmot-48", "zelmot-64", "zelmot-128", "zelmot-256".
// Letter case does not matter.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace zelmot::art {

// The stored picture, colours as drawn; a null image for an unknown name.
QImage ImageBrute(const QString& nom);

// The picture ready to draw: the band layouts lose their white, the glyphs
// their ground colour (that of their bottom-left pixel); the icons keep
// their own alpha and the other pictures are opaque. Needs a
// QGuiApplication. A null pixmap for an unknown name.
QPixmap PixmapTransparente(const QString& nom);

// The program icon at 32, 48, 64, 128 and 256 pixels, up to `tailleMax`.
// The window system receives every size a window icon holds, decoded, at
// start-up; the desktop entry's icon files serve the larger sizes.
QIcon IconeProgramme(int tailleMax = 256);

// The nine pictures that the windows show, in the order listed above.
QStringList NomsIllustrations();

}  // namespace zelmot::art
