/*
 * Draws a one-pixel unfilled frame that lets the mouse through and takes no focus.
 */
#include "outlineshape.h"

#include <QPainter>

namespace zelmora {

OutlineShape::OutlineShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void OutlineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(Qt::NoBrush);
    // The pen adds a pixel at the right and bottom; without the -1 those lines would fall outside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace zelmora
