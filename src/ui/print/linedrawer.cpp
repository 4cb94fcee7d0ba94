/*
 * Lays out one line of mathematics for paper, either as wrapped plain text through QTextLayout or
 * typeset through math::typeset and the math painter. Each way has one helper that builds its
 * layout, and both size() and draw() go through it, so a line takes the room it was measured at as
 * long as row, font, width and device are the same in both calls. Nothing is kept in between:
 * drawing builds the layout again.
 */
#include "ui/print/linedrawer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <memory>

#include "math/linear.h"
#include "math/typeset.h"
#include "ui/look/coretext.h"
#include "ui/typeset/fontmetrics.h"
#include "ui/typeset/mathpainter.h"

namespace zelmora::print {
namespace {

// The text laid out in lines of width; the lines after the first start
// under the line's first part, as in the window.
std::unique_ptr<QTextLayout> layOut(const math::Row& row, const QFont& font, qreal width,
                                    QPaintDevice* device) {
    auto layout = std::make_unique<QTextLayout>(qs(math::linear(row)), font, device);
    QTextOption option;
    // Long numbers have no blank to break at.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    // The cap leaves continued lines at least three quarters of the width: at a width of 40 the
    // indent is 10 at most.
    const qreal indent =
        std::min(QFontMetricsF(font, device).horizontalAdvance(QStringLiteral("解：")), width / 4);
    qreal y = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        // y stays 0 until the first line's height is added, so it also tells the first line from
        // the rest. The line's width shrinks by the same x, which keeps the right edge at width.
        const qreal x = y > 0 ? indent : 0;
        line.setLineWidth(width - x);
        line.setPosition(QPointF(x, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

}  // namespace

QSizeF LinearTextDrawer::size(const math::Row& row, const QFont& font, qreal width,
                              QPaintDevice* device) const {
    const auto layout = layOut(row, font, width, device);
    return layout->boundingRect().size();
}

void LinearTextDrawer::draw(QPainter& painter, const math::Row& row, const QFont& font, QPointF at,
                            qreal width) const {
    layOut(row, font, width, painter.device())->draw(&painter, at);
}

namespace {

math::typeset::Layout typesetLayout(const math::Row& row, const typeset::FontMetrics& metrics,
                                    qreal width) {
    const qreal indent = std::min(QFontMetricsF(metrics.baseFont(), metrics.device())
                                      .horizontalAdvance(QStringLiteral("解：")),
                                  width / 4);
    return math::typeset::layout(row, metrics, {width, indent, 2});
}

}  // namespace

QSizeF TypesetDrawer::size(const math::Row& row, const QFont& font, qreal width,
                           QPaintDevice* device) const {
    const typeset::FontMetrics metrics(font, device);
    const math::typeset::Layout layout = typesetLayout(row, metrics, width);
    return {layout.width, layout.height};
}

void TypesetDrawer::draw(QPainter& painter, const math::Row& row, const QFont& font, QPointF at,
                         qreal width) const {
    const typeset::FontMetrics metrics(font, painter.device());
    // The colour is that of the painter's pen, so the caller sets the pen before drawing.
    typeset::paint(painter, typesetLayout(row, metrics, width), at, metrics, painter.pen().color());
}

const LineDrawer& pageDrawer() {
    static const TypesetDrawer drawer;
    return drawer;
}

}  // namespace zelmora::print
