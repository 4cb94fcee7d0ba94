#pragma once

#include <QRect>
#include <QSize>

class QColor;
class QPainter;
class QWidget;

// The main window's rounded shape and its outline, cut and drawn at the
// display's own resolution: at a device pixel ratio of 2 the corner ellipse
// is twice as many device pixels across and just as smooth, and the outline
// is two device pixels wide and runs along the cut edge.
namespace zelmora::roundshape {

// The corner ellipse of the main window, which the 解题过程 window shares.
constexpr QSize kCorner(5, 5);

// Cuts window to the rounded shape. The widget's own mask (what mask()
// reports, and what Qt hands the window system) is the shape in
// device-independent pixels, which above ratio 1 would cut the corners in
// blocks of ratio x ratio device pixels; so whenever the window is shown or
// moves to a screen of another ratio, its native window gets the same shape
// in device pixels instead (where the build has Qt's platform headers).
void apply(QWidget* window, QSize corner);

// The outline along the shape of a window of size device-independent pixels,
// as the design places it at ratio 1: a one-pixel line from (0, 0) to
// (width - 2, height - 2), corners rounded by the corner ellipse, leaving the
// last column and row to the picture. Above ratio 1 the line is
// round(ratio) device pixels wide and lies on whole device pixels, so it
// stays sharp.
void drawOutline(QPainter& painter, QSize size, QSize corner, const QColor& color);

// The device pixels inside that outline, at a device pixel ratio, in a window
// of size device-independent pixels (the rounded corners aside).
QRect insideOutline(QSize size, qreal ratio);

}  // namespace zelmora::roundshape
