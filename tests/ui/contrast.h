#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

// WCAG 2's measure of how well text stands out from what is behind it.
namespace zelmora::contrast {

// The relative luminance of an sRGB colour.
inline double luminance(const QColor& color) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) +
           0.0722 * linear(color.blue());
}

// The contrast ratio, from 1 (the same) to 21 (black on white); 4.5 is
// enough for text of the answer's size.
inline double ratio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace zelmora::contrast
