/*
 * Answers the layout's questions about text from Qt's font metrics. font() turns a style into a
 * face, metricsOf() keeps the metrics made from it, and the measuring methods read those. Painting
 * takes its faces from the same font(), so a run is drawn in the face it was measured in.
 */
#include "ui/typeset/fontmetrics.h"

#include <QString>
#include <algorithm>

namespace zelmora::typeset {

using math::typeset::Extent;
using math::typeset::Face;
using math::typeset::Style;

FontMetrics::FontMetrics(const QFont& font, QPaintDevice* device)
    : m_font(font), m_device(device) {}

QFont FontMetrics::font(Style style) const {
    QFont font(m_font);
    if (style.face == Face::Italic) font.setItalic(true);
    if (style.size != 1.0) {
        // pixelSize() is -1 for a font set in points, so the size is scaled in the font's own
        // unit. Pixel sizes are whole: 15 at 0.75 gives 11.
        if (m_font.pixelSize() > 0) {
            font.setPixelSize(std::max(1, qRound(m_font.pixelSize() * style.size)));
        } else {
            font.setPointSizeF(m_font.pointSizeF() * style.size);
        }
    }
    return font;
}

const QFontMetricsF& FontMetrics::metricsOf(Style style) const {
    const auto key = std::pair(int(style.face), style.size);
    auto found = m_metrics.find(key);
    if (found == m_metrics.end())
        found = m_metrics
                    .emplace(key, m_device ? QFontMetricsF(font(style), m_device)
                                           : QFontMetricsF(font(style)))
                    .first;
    return found->second;
}

Extent FontMetrics::measure(std::u16string_view text, Style style) const {
    const QFontMetricsF& fm = metricsOf(style);
    const QString run = QString::fromUtf16(text.data(), qsizetype(text.size()));
    const QRectF ink = fm.tightBoundingRect(run);
    // y grows downwards from the baseline: ink from -9 to 2 reaches 9 above and 2 below. A run
    // wholly above the baseline gets 0 below, not a negative depth.
    return {fm.horizontalAdvance(run), std::max(0.0, -ink.top()), std::max(0.0, ink.bottom())};
}

// The middle of a plus sign, where a minus sign's bar lies.
double FontMetrics::axis(Style style) const {
    const QRectF plus = metricsOf(style).tightBoundingRect(QStringLiteral("+"));
    if (plus.isEmpty()) return metricsOf(style).xHeight() / 2;
    return -(plus.top() + plus.bottom()) / 2;
}

double FontMetrics::rule(Style style) const { return std::max(0.5, metricsOf(style).lineWidth()); }

}  // namespace zelmora::typeset
