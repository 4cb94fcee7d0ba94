#pragma once

class QColor;
class QPainter;
class QRect;

namespace zelmora {

// The one mark every control that has the keyboard focus shows: a 1 px
// dotted rectangle along `rect` (inside the control), in the control's text
// colour.
void drawFocusMark(QPainter& painter, const QRect& rect, const QColor& textColor);

}  // namespace zelmora
