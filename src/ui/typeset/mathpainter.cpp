#include "ui/typeset/mathpainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <cmath>

#include "ui/typeset/fontmetrics.h"

namespace zelmora::typeset {
namespace {

using math::typeset::Layout;
using math::typeset::Run;
using math::typeset::Stroke;

// A stroke's thickness in whole device pixels, one at the least.
int devicePixels(double width, double scale) {
    return std::max(1, int(std::lround(width * scale)));
}

// A coordinate in device pixels on the middle of a pixel for a line an odd
// number of pixels thick, on a pixel's edge for an even one, so the line
// covers whole pixels.
double snap(double device, int thickness) {
    if (thickness % 2 == 1) return std::floor(device) + 0.5;
    return std::round(device);
}

void drawStroke(QPainter& painter, const Stroke& stroke, QPointF at, const QColor& color) {
    const QTransform toDevice = painter.deviceTransform();
    const double scale = std::hypot(toDevice.m11(), toDevice.m12());
    const int thickness = devicePixels(stroke.width, scale);
    const QTransform toLogical = toDevice.inverted();
    QPolygonF points;
    for (const math::typeset::Point& p : stroke.points) {
        const QPointF device = toDevice.map(at + QPointF(p.x, p.y));
        points << toLogical.map(QPointF(snap(device.x(), thickness), snap(device.y(), thickness)));
    }
    QPen pen(color, thickness / scale);
    // Round ends and joins reach no further than half the stroke past its
    // points, as the layout leaves room for; a mitred foot of a radical
    // sign would reach down into what lies below.
    pen.setCapStyle(stroke.bar ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    // A bar is a row of whole pixels; slopes and curves are smoothed.
    painter.setRenderHint(QPainter::Antialiasing, !stroke.bar);
    painter.drawPolyline(points);
}

}  // namespace

void paint(QPainter& painter, const Layout& layout, QPointF at, const FontMetrics& metrics,
           const QColor& color) {
    painter.save();
    painter.setPen(color);
    for (const Run& run : layout.runs) {
        painter.setFont(metrics.font(run.style));
        painter.drawText(at + QPointF(run.x, run.baseline),
                         QString::fromUtf16(run.text.data(), qsizetype(run.text.size())));
    }
    for (const Stroke& stroke : layout.strokes) drawStroke(painter, stroke, at, color);
    painter.restore();
}

}  // namespace zelmora::typeset
