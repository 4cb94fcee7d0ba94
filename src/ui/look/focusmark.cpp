/*
 * Paints a dotted frame from small squares on whole device pixels and shows it on focused tab
 * labels. drawFocusMark() converts a logical rectangle to device pixels for
 * drawFocusMarkOnDevicePixels(), which cancels the painter's ratio and lets dots() lay the four
 * sides in the pen's colour. FocusMarkStyle has the base style draw the label first, then adds the
 * frame on top.
 */
#include "ui/look/focusmark.h"

#include <QPaintDevice>
#include <QPainter>
#include <QStyleOption>
#include <cmath>

namespace zelmora {
namespace {

double ratioOf(const QPainter& painter) {
    return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}

// Every other square of side `line` from `from` to `to` (device pixels,
// inclusive) along a row (horizontal) or a column at `at`.
void dots(QPainter& painter, int from, int to, int at, int line, bool horizontal) {
    for (int i = from, n = 0; i + line - 1 <= to; i += line, ++n) {
        if (n % 2 != 0) continue;
        painter.fillRect(horizontal ? QRect(i, at, line, line) : QRect(at, i, line, line),
                         painter.pen().color());
    }
}

}  // namespace

int focusMarkLine(double ratio) { return std::max(1, int(std::floor(ratio))); }

void drawFocusMark(QPainter& painter, const QRect& rect, const QColor& textColor) {
    const double ratio = ratioOf(painter);
    auto device = [ratio](int logical) { return int(std::lround(logical * ratio)); };
    // The far edges are scaled, not the last pixels: at ratio 2 a width of 10 ends at 20 - 1 = 19,
    // where scaling right() itself would stop at 18.
    const QRect deviceRect(QPoint(device(rect.left()), device(rect.top())),
                           QPoint(device(rect.right() + 1) - 1, device(rect.bottom() + 1) - 1));
    drawFocusMarkOnDevicePixels(painter, deviceRect, textColor);
}

void drawFocusMarkOnDevicePixels(QPainter& painter, const QRect& deviceRect,
                                 const QColor& textColor) {
    const double ratio = ratioOf(painter);
    const int line = focusMarkLine(ratio);
    const QRect r = deviceRect;
    painter.save();
    // One painter unit is now one device pixel; restore() gives the caller its scale back.
    painter.scale(1 / ratio, 1 / ratio);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(textColor);
    dots(painter, r.left(), r.right(), r.top(), line, true);
    dots(painter, r.left(), r.right(), r.bottom() - line + 1, line, true);
    // The columns leave out the top and bottom lines, so the rows alone paint the corners.
    dots(painter, r.top() + line, r.bottom() - line, r.left(), line, false);
    dots(painter, r.top() + line, r.bottom() - line, r.right() - line + 1, line, false);
    painter.restore();
}

FocusMarkStyle::FocusMarkStyle(QObject* parent) { setParent(parent); }

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    if (element != CE_TabBarTabLabel || !(option->state & State_HasFocus))
        return QProxyStyle::drawControl(element, option, painter, widget);
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (!tab) return QProxyStyle::drawControl(element, option, painter, widget);
    // The option is const, so a copy loses the focus state and the base style draws no mark of its
    // own.
    QStyleOptionTab unfocused(*tab);
    unfocused.state &= ~State_HasFocus;
    QProxyStyle::drawControl(element, &unfocused, painter, widget);
    const int inset = 1 + pixelMetric(PM_DefaultFrameWidth, option, widget);
    drawFocusMark(*painter, tab->rect.adjusted(inset, inset, -inset, -inset),
                  tab->palette.color(QPalette::WindowText));
}

}  // namespace zelmora
