#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

#include "ui/look/windowhelper.h"

namespace zelmora {

// The focus mark of controls sized to their text (ActionLabel, AnswerLabel),
// which have no room for it inside: drawn around the glyphs the control
// shows, one clear line's width off them, by a see-through layer over the
// whole of the control's window that the pointer passes through and screen
// readers leave out (it has no name). It follows the control as it moves or
// changes size, and goes when the control loses the focus or is hidden.
// Drawn in the window's own device pixels, the mark is as sharp at any
// display scale as the window's outline.
class FocusMarkLayer : public QWidget, public WindowHelper<FocusMarkLayer> {
    Q_OBJECT
public:
    explicit FocusMarkLayer(QWidget* window);

    // Marks control, a widget of this window, while it has the focus; the
    // control calls it as it takes the focus.
    void follow(QWidget* control);

    // Where the mark may go, in the window's device pixels at a device pixel
    // ratio (inside the window's outline); the whole window by default.
    void setBounds(std::function<QRect(double ratio)> bounds);

    // The mark's outer edge in the window's device pixels; empty while
    // there is none.
    QRect markRect() const { return m_mark; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
    QRect inkOf(QWidget* control) const;
    void updateDevice(const QRect& deviceRect);

    QPointer<QWidget> m_control;
    std::function<QRect(double)> m_bounds;
    QRect m_mark;
};

}  // namespace zelmora
