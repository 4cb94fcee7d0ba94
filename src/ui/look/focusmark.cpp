#include "ui/look/focusmark.h"

#include <QPainter>
#include <QPen>

namespace zelmora {

void drawFocusMark(QPainter& painter, const QRect& rect, const QColor& textColor) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(textColor, 1, Qt::DotLine));
    painter.drawRect(rect);
    painter.restore();
}

}  // namespace zelmora
