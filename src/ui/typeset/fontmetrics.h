#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <map>

#include "math/typeset.h"

namespace zelmora::typeset {

// A line's measures in a Qt face: scripts in the face at their smaller
// size, the letters in its italics. Each run reaches as far above and below
// its baseline as its glyphs' ink, so a fraction's sides sit close to their
// bar and nothing drawn is cut.
class FontMetrics : public math::typeset::Metrics {
public:
    // Measured for device (a PDF writer, a printer), or for the screen.
    explicit FontMetrics(const QFont& font, QPaintDevice* device = nullptr);

    math::typeset::Extent measure(std::u16string_view text,
                                  math::typeset::Style style) const override;
    double axis(math::typeset::Style style) const override;
    double rule(math::typeset::Style style) const override;

    // The face a run in style is drawn with.
    QFont font(math::typeset::Style style) const;
    const QFont& baseFont() const { return m_font; }
    QPaintDevice* device() const { return m_device; }

private:
    const QFontMetricsF& metricsOf(math::typeset::Style style) const;

    QFont m_font;
    QPaintDevice* m_device = nullptr;
    // One for each style asked for: a line asks for the same few again and
    // again.
    mutable std::map<std::pair<int, double>, QFontMetricsF> m_metrics;
};

}  // namespace zelmora::typeset
