#pragma once

#include <QColor>
#include <QPointF>

#include "math/typeset.h"

class QPainter;

namespace zelmora::typeset {

class FontMetrics;

// Draws a layout made with metrics, its top left corner at `at`, in color.
// Bars and strokes lie on whole device pixels and are at least one device
// pixel thick, so they stay crisp at any display scale.
void paint(QPainter& painter, const math::typeset::Layout& layout, QPointF at,
           const FontMetrics& metrics, const QColor& color);

}  // namespace zelmora::typeset
