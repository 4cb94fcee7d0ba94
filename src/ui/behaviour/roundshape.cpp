#include "ui/behaviour/roundshape.h"

#if defined(ZELMORA_HAVE_QPA_WINDOW)
#include <qpa/qplatformwindow.h>
#endif
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>
#include <QWindow>

#include "ui/look/windowhelper.h"

namespace zelmora::roundshape {
namespace {

QSize scaled(QSize size, qreal ratio) { return size * ratio; }  // rounds like Qt's own scaling

int lineWidth(qreal ratio) { return qMax(1, qRound(ratio)); }

// A rectangle of deviceSize device pixels whose corners are cut by an ellipse
// of corner (device-independent) pixels, scaled by ratio. At ratio 1 it is
// the design's region, (0, 0)-(401, 281) with 5 x 5 corners for the main
// window.
QRegion region(QSize deviceSize, QSize corner, qreal ratio) {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(deviceSize)), corner.width() * ratio / 2.0,
                        corner.height() * ratio / 2.0);
    return QRegion(path.toFillPolygon().toPolygon());
}

// Gives the native window the shape at its device resolution each time Qt
// may have handed it the device-independent one.
class NativeShape : public QObject, public WindowHelper<NativeShape> {
public:
    NativeShape(QWidget* window, QSize corner)
        : QObject(window), WindowHelper(window), m_corner(corner) {
        window->installEventFilter(this);
    }

    void setCorner(QSize corner) { m_corner = corner; }

    void update() {
#if defined(ZELMORA_HAVE_QPA_WINDOW)
        auto* widget = static_cast<QWidget*>(parent());
        QWindow* window = widget->windowHandle();
        QPlatformWindow* native = window ? window->handle() : nullptr;
        if (!native) return;
        const qreal ratio = window->devicePixelRatio();
        // At ratio 1 the widget's own mask is already exact.
        if (qFuzzyCompare(ratio, 1.0) && qFuzzyCompare(m_nativeRatio, 1.0)) return;
        native->setMask(region(scaled(widget->size(), ratio), m_corner, ratio));
        m_nativeRatio = ratio;
#endif
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal)
            update();
        return false;
    }

private:
    QSize m_corner;
    [[maybe_unused]] qreal m_nativeRatio = 1.0;
};

}  // namespace

void apply(QWidget* window, QSize corner) {
    window->setMask(region(window->size(), corner, 1.0));
    NativeShape* native = NativeShape::find(window);
    if (native)
        native->setCorner(corner);
    else
        native = new NativeShape(window, corner);
    native->update();
}

void drawOutline(QPainter& painter, QSize size, QSize corner, const QColor& color) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const int line = lineWidth(ratio);
    // The line's outer edge runs from (0, 0) to (width - 1, height - 1)
    // design pixels, on whole device pixels.
    const QSize outer = scaled(size - QSize(1, 1), ratio);
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, line));
    painter.setBrush(Qt::NoBrush);
    const qreal inset = line / 2.0;
    painter.drawRoundedRect(QRectF(inset, inset, outer.width() - line, outer.height() - line),
                            corner.width() * ratio / 2.0 - (line - 1) / 2.0,
                            corner.height() * ratio / 2.0 - (line - 1) / 2.0);
    painter.restore();
}

QRect insideOutline(QSize size, qreal ratio) {
    const int line = lineWidth(ratio);
    const QSize outer = scaled(size - QSize(1, 1), ratio);
    return QRect(line, line, outer.width() - 2 * line, outer.height() - 2 * line);
}

}  // namespace zelmora::roundshape
