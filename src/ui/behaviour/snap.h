#pragma once

#include <QPoint>
#include <QRect>

namespace zelmora {

// One axis of the edge snap, in twips as single-precision reals: a window
// with a tenth or more of its size beyond the far edge (pos >= screen - 0.9 *
// size) ends flush against it, else one with a tenth or more beyond the near
// edge (pos <= -0.1 * size) ends at 0; otherwise pos comes back unchanged.
// Both thresholds count as beyond, and the far edge is tested first, so a
// window larger than the screen goes flush with the far edge.
float snapAxis(float pos, float size, float screenSize);

// The snap for a window and the screen it is on, both in device-independent
// pixels: returns the window's new top-left corner. The screen need not
// start at (0, 0): on a second monitor the edges are that monitor's.
QPoint snapToScreen(const QRect& window, const QRect& screen);

}  // namespace zelmora
