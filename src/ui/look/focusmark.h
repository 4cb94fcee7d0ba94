#pragma once

#include <QProxyStyle>

class QColor;
class QPainter;
class QRect;

namespace zelmora {

// The one mark every control that has the keyboard focus shows: a dotted
// rectangle in the control's text colour, dots and gaps alternating, each as
// long as the line is wide. It is drawn on whole device pixels, so it stays
// sharp at any display scale: the line is one device pixel wide up to a
// ratio of 2, then as many as the ratio's whole part.

// The mark's line width in device pixels at a device pixel ratio.
int focusMarkLine(double ratio);

// The mark with its outer edge along `rect`, in the painter's
// device-independent pixels, rounded to device pixels: rect() marks a
// widget's outermost pixels.
void drawFocusMark(QPainter& painter, const QRect& rect, const QColor& textColor);

// The same with its outer edge along `deviceRect`, in the device pixels of a
// painter that draws at the device's own ratio and is translated by whole
// device pixels (a window's own painter).
void drawFocusMarkOnDevicePixels(QPainter& painter, const QRect& deviceRect,
                                 const QColor& textColor);

// A tab bar's style as it is, but the focused tab marked with this mark in
// the tab's text colour, inside the tab where Qt's own styles place their
// mark, in place of the platform's (Fusion's is a faint tint). Set it on
// the tab bar: bar->setStyle(new FocusMarkStyle(bar)).
class FocusMarkStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit FocusMarkStyle(QObject* parent);
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace zelmora
