#pragma once
// Colours of the line art against the window's ground. Line art (leader
// lines, leads, frames, the logo's outline) is drawn black; on a dark ground
// black reads at 1.6:1 to 2.1:1, under the 3:1 that graphics need, so there
// it takes the palette's text colour. Contrast is the WCAG ratio of relative
// luminances.
#include <QColor>
#include <QPalette>

namespace zelmot::art {

double Luminance(QColor c);            // relative luminance, 0 to 1
double Contraste(QColor a, QColor b);  // 1 to 21

// A ground on which light text reads better than black.
bool EstSombre(QColor fond);

// Black on a light window; on a dark one the window text colour, or white
// if that colour does not reach 3:1 against the window.
QColor EncrePour(const QPalette& palette);

// Pure red on a light ground; on a dark one pure red where it reaches 3:1,
// otherwise the least lightened red that does.
QColor RougeLisible(QColor fond);

}  // namespace zelmot::art
