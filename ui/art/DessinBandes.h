#pragma once
// The band-layout line drawings, drawn from their geometry. The generator
// stores them at scales 1, 2 and 3; the program draws them here for a
// fractional device pixel ratio, where no stored scale fits the screen's
// pixel grid: reducing the 2x drawing to 1.5 drops one device row in three
// and leaves two-pixel stairs in the leader lines.
#include <QImage>
#include <QPointF>

namespace zelmot::art {

// Black lines on white, 226 × 97 layout pixels at `echelle` device pixels
// each. `fraction` (0 to 1 each way) is where the drawing's top-left corner
// falls inside the first device pixel, so that the pixels are those of the
// screen's grid. A device pixel is black when its centre lies in a layout
// pixel of the frame or the leads, or within half a layout pixel across a
// leader line; at scale 1 the leader lines are Bresenham's.
QImage DessinBandes(int nbBandes, qreal echelle, QPointF fraction = {});

}  // namespace zelmot::art
