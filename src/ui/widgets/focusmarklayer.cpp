/*
 * Draws the focus mark of one control at a time on a transparent child widget that covers the
 * window. follow() chooses the control, and an event filter on both the window and the control
 * leads changes of place, focus, font or palette to place(). That measures the control's glyphs by
 * rendering it off screen and keeps the mark in device pixels; paintEvent() only draws what was
 * kept. The layer must cover the window exactly, since its own coordinates are used as the
 * window's.
 */
#include "ui/widgets/focusmarklayer.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "ui/look/focusmark.h"

namespace zelmora {

FocusMarkLayer::FocusMarkLayer(QWidget* window) : QWidget(window), WindowHelper(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(window->rect());
    window->installEventFilter(this);
    show();
}

// The control must not be null. The filter comes off the control followed before, so its events no
// longer move the mark; one already destroyed has cleared m_control by itself.
void FocusMarkLayer::follow(QWidget* control) {
    if (m_control == control) return place();
    if (m_control) m_control->removeEventFilter(this);
    m_control = control;
    control->installEventFilter(this);
    place();
}

void FocusMarkLayer::setBounds(std::function<QRect(double ratio)> bounds) {
    m_bounds = std::move(bounds);
    place();
}

bool FocusMarkLayer::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::PaletteChange:
        case QEvent::FontChange:
        case QEvent::ScreenChangeInternal:
            if (watched == parentWidget()) setGeometry(parentWidget()->rect());
            place();
            break;
        default:
            break;
    }
    // Only watches: the window and the control still handle the event themselves.
    return false;
}

// Shown over whatever the window stacked last, around the glyphs grown by
// a clear gap and the line, each one line's width, within the bounds.
void FocusMarkLayer::place() {
    // Stays empty without a visible control that has the focus, which is how the mark goes away.
    QRect mark;
    if (m_control && m_control->hasFocus() && m_control->isVisible()) {
        const int line = focusMarkLine(devicePixelRatioF());
        // One line's width for the gap and one for the mark: with a line of 1, glyphs on pixels 10
        // to 29 get a mark from 8 to 31.
        const int out = 2 * line;
        mark = inkOf(m_control).adjusted(-out, -out, out, out);
        const QRect bounds = m_bounds ? m_bounds(devicePixelRatioF())
                                      : QRect(QPoint(0, 0), size() * devicePixelRatioF());
        mark = mark.intersected(bounds);
        raise();
    }
    // Called before and after the change, so that the old mark is erased as well as the new one
    // drawn.
    updateDevice(m_mark);
    m_mark = mark;
    updateDevice(m_mark);
}

// The device pixels the control's glyphs cover in the window: the control
// drawn alone, where it stands, onto a clear picture of the window. The
// whole control where it draws nothing.
QRect FocusMarkLayer::inkOf(QWidget* control) const {
    const double ratio = devicePixelRatioF();
    QImage picture(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    const QPoint at = control->mapTo(parentWidget(), QPoint(0, 0));
    // The flags leave out the window background, so a pixel that is not transparent was drawn by
    // the control.
    control->render(&picture, at, QRegion(), QWidget::DrawChildren);
    const QRect place(at, control->size());
    // Rounded outwards, so that no partly covered pixel is missed: at a ratio of 1.5, columns 10
    // to 30 become device columns 14 to 47. Cutting to the picture keeps row[x] below within its
    // scan line.
    const QRect area = QRect(QPoint(int(std::floor(place.left() * ratio)) - 1,
                                    int(std::floor(place.top() * ratio)) - 1),
                             QPoint(int(std::ceil((place.right() + 1) * ratio)),
                                    int(std::ceil((place.bottom() + 1) * ratio))))
                           .intersected(picture.rect());
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(row[x]) != 0) ink |= QRect(x, y, 1, 1);
    }
    if (ink.isEmpty())
        return QRect(
            QPoint(int(std::lround(place.left() * ratio)), int(std::lround(place.top() * ratio))),
            QSize(control->size() * ratio));
    return ink;
}

// Asks for the window's pixels under a mark in device pixels to be drawn again.
void FocusMarkLayer::updateDevice(const QRect& deviceRect) {
    if (deviceRect.isEmpty()) return;
    const double ratio = devicePixelRatioF();
    // Rounded outwards to whole logical pixels: at a ratio of 1.5, device columns 14 to 46 ask for
    // columns 9 to 32. Rounding inwards could leave slivers of an old mark.
    update(QRect(QPoint(int(std::floor(deviceRect.left() / ratio)),
                        int(std::floor(deviceRect.top() / ratio))),
                 QPoint(int(std::ceil((deviceRect.right() + 1) / ratio)),
                        int(std::ceil((deviceRect.bottom() + 1) / ratio)))));
}

void FocusMarkLayer::paintEvent(QPaintEvent*) {
    if (m_mark.isEmpty() || !m_control) return;
    QPainter painter(this);
    drawFocusMarkOnDevicePixels(painter, m_mark,
                                m_control->palette().color(m_control->foregroundRole()));
}

}  // namespace zelmora
