#pragma once

#include <QFont>
#include <QPointF>
#include <QSizeF>

#include "math/mathtree.h"

class QPaintDevice;
class QPainter;

namespace zelmora::print {

// How a line of the worked solution is put on paper: the room it takes at a
// width, and drawing it there. The page asks for the size first, then draws
// each line at its own place.
class LineDrawer {
public:
    virtual ~LineDrawer() = default;

    // The room row takes in font on device, no wider than width.
    virtual QSizeF size(const math::Row& row, const QFont& font, qreal width,
                        QPaintDevice* device) const = 0;

    // Draws row with its top left corner at `at`, no wider than width.
    virtual void draw(QPainter& painter, const math::Row& row, const QFont& font, QPointF at,
                      qreal width) const = 0;
};

// The line's linear text as the window shows it («x = (−b ± √Δ) / (2a)»),
// as text: a line too long for the width wraps, at a blank where there is
// one, and goes on indented under its start.
class LinearTextDrawer : public LineDrawer {
public:
    QSizeF size(const math::Row& row, const QFont& font, qreal width,
                QPaintDevice* device) const override;
    void draw(QPainter& painter, const math::Row& row, const QFont& font, QPointF at,
              qreal width) const override;
};

// The line typeset as the window draws it: stacked fractions, the radical's
// bar over its radicand, raised exponents; a line too wide breaks after a
// relation sign or «，», and goes on indented.
class TypesetDrawer : public LineDrawer {
public:
    QSizeF size(const math::Row& row, const QFont& font, qreal width,
                QPaintDevice* device) const override;
    void draw(QPainter& painter, const math::Row& row, const QFont& font, QPointF at,
              qreal width) const override;
};

// The drawer the printed page uses.
const LineDrawer& pageDrawer();

}  // namespace zelmora::print
