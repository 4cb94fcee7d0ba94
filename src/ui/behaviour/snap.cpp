#include "ui/behaviour/snap.h"

#include "ui/look/twips.h"

namespace zelmora {

float snapAxis(float pos, float size, float screenSize) {
    // The thresholds are worked out in extended precision from the double
    // factors and only then narrowed, so a position exactly on the threshold
    // compares equal.
    const float farThreshold = static_cast<float>(static_cast<long double>(screenSize) -
                                                  static_cast<long double>(0.9) * size);
    const float nearThreshold = static_cast<float>(-(static_cast<long double>(0.1) * size));
    if (pos >= farThreshold) return screenSize - size;
    if (pos <= nearThreshold) return 0.0f;
    return pos;
}

QPoint snapToScreen(const QRect& window, const QRect& screen) {
    const float left =
        snapAxis(twips::fromPixels(window.x() - screen.x()), twips::fromPixels(window.width()),
                 twips::fromPixels(screen.width()));
    const float top =
        snapAxis(twips::fromPixels(window.y() - screen.y()), twips::fromPixels(window.height()),
                 twips::fromPixels(screen.height()));
    return {screen.x() + twips::toPixels(left), screen.y() + twips::toPixels(top)};
}

}  // namespace zelmora
