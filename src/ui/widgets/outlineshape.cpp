#include "ui/widgets/outlineshape.h"

#include <QPainter>

namespace zelmora {

OutlineShape::OutlineShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void OutlineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn in device pixels: a line round(ratio) device pixels wide on whole
    // device pixels, so at a ratio of 1.5 all four sides are equally sharp and
    // equally wide. At ratio 1 it is the one-pixel line along the inside of
    // the rectangle.
    const qreal ratio = devicePixelRatioF();
    const int line = qMax(1, qRound(ratio));
    const QSize outer = size() * ratio;
    painter.scale(1 / ratio, 1 / ratio);
    const QColor color = palette().color(QPalette::WindowText);
    painter.fillRect(0, 0, outer.width(), line, color);
    painter.fillRect(0, outer.height() - line, outer.width(), line, color);
    painter.fillRect(0, 0, line, outer.height(), color);
    painter.fillRect(outer.width() - line, 0, line, outer.height(), color);
}

}  // namespace zelmora
