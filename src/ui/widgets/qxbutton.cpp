/*
 * Paints a push button by hand and adjusts how it takes keys and mouse presses, leaving the press
 * and click logic to QAbstractButton. Painting reads its state afresh each time: isDown() and the
 * focus from Qt, m_hovered from the enter and leave handlers, which request a repaint after
 * changing it. The handlers pass events on to the base class, except for a key press that
 * pressOnEnter has already dealt with.
 */
#include "ui/widgets/qxbutton.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/look/designfonts.h"
#include "ui/look/focusmark.h"
#include "ui/widgets/enterpress.h"

namespace zelmora {
namespace {

// The corners are cut by a 3 x 3 pixel ellipse.
constexpr qreal kCornerRadius = 1.5;

// The face's colour, a warm light grey, between light at the top and a
// little darker at the bottom.
const QColor kBackColor(236, 235, 231);
const QColor kEdge(0x70, 0x70, 0x70);
const QColor kHoverEdge(0xf0, 0x96, 0x28);
const QColor kHoverInnerEdge(0xff, 0xcc, 0x66);

// Moves each channel from a towards b by the share t, and the result is opaque. With kBackColor's
// red of 236, white and t = 0.75 it gives 236 + 19 × 0.75, about 250.
QColor mix(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

}  // namespace

qxbutton::qxbutton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    setText(caption);
    setFont(fonts::tahoma(8.25));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_NoMousePropagation);
}

void qxbutton::setShowFocusRect(bool on) {
    m_showFocusRect = on;
    update();
}

QSize qxbutton::sizeHint() const {
    const QFontMetrics metrics(font());
    // The caption is drawn centred, so this leaves about 8 pixels at each side and 5 above and
    // below.
    return {metrics.horizontalAdvance(text()) + 16, metrics.height() + 10};
}

void qxbutton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, a one-pixel pen runs along pixel centres; on whole coordinates
    // antialiasing would smear the edge over two pixels.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);

    // Light at the top, the back colour a little below the middle, slightly
    // darker at the bottom; held down, the whole face goes darker.
    const bool down = isDown();
    const QColor base = down ? kBackColor.darker(112) : kBackColor;
    QLinearGradient face(0, 0, 0, height());
    face.setColorAt(0.0, down ? base : mix(base, Qt::white, 0.75));
    face.setColorAt(0.55, base);
    face.setColorAt(1.0, down ? mix(base, Qt::white, 0.2) : base.darker(106));

    QPainterPath shape;
    shape.addRoundedRect(outer, kCornerRadius, kCornerRadius);
    painter.fillPath(shape, face);

    if (m_hovered && isEnabled()) {
        // The inner ring is drawn at once, but the outer edge only gets its pen here: drawPath
        // below strokes it in either case.
        painter.setPen(QPen(kHoverInnerEdge, 1));
        painter.drawRoundedRect(outer.adjusted(1, 1, -1, -1), kCornerRadius, kCornerRadius);
        painter.setPen(QPen(kHoverEdge, 1));
    } else {
        painter.setPen(QPen(kEdge, 1));
    }
    painter.drawPath(shape);

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(font());
    painter.setPen(isEnabled() ? palette().color(QPalette::ButtonText)
                               : palette().color(QPalette::Disabled, QPalette::ButtonText));
    // The caption moves one pixel right and down with the press.
    const QRect textRect = rect().translated(down ? 1 : 0, down ? 1 : 0);
    painter.drawText(textRect, Qt::AlignCenter, text());

    if (m_showFocusRect && hasFocus())
        drawFocusMark(painter, rect().adjusted(3, 3, -3, -3),
                      palette().color(QPalette::ButtonText));
}

void qxbutton::keyPressEvent(QKeyEvent* event) {
    if (pressOnEnter(event, [this] { click(); })) return;
    QAbstractButton::keyPressEvent(event);
}

void qxbutton::mousePressEvent(QMouseEvent* event) {
    // The base class ignores buttons other than the left one, so accept() has to come after it to
    // have the last word.
    QAbstractButton::mousePressEvent(event);
    event->accept();  // other buttons too: nothing falls through to the window
}

void qxbutton::mouseReleaseEvent(QMouseEvent* event) {
    QAbstractButton::mouseReleaseEvent(event);
    event->accept();
}

void qxbutton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void qxbutton::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

}  // namespace zelmora
