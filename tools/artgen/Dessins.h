#pragma once
// Every picture of the program, drawn from scratch.
#include <QImage>
#include <QString>

namespace artgen {

QImage DessinBandes(int nbBandes);   // 226 × 97, black on white, 1 bit
QImage FondResistance();             // 153 × 33
QImage IconePixels32();              // 32 × 32, the 16 standard colours, binary alpha
QImage FondAPropos();                // 281 × 189
QImage GlypheOptions();              // 22 × 22
QImage GlypheAPropos();              // 15 × 16
QImage GlypheQuitter();              // 15 × 15

QImage IconeVectorielle(int taille);  // 48, 64, 128, 256: drawn for the size
QString IconeSvg();                   // the same drawing, scalable

}  // namespace artgen
