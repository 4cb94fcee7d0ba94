#pragma once

#include <QRect>
#include <cmath>

// The window is designed in twips; on screen one pixel is 15 twips, and the
// pixels are Qt's device-independent pixels, so the design keeps its
// proportions at every display scale.
namespace zelmora::twips {

inline constexpr int kPerPixel = 15;

// Rounds to the nearest pixel, halves to the even neighbour (5470 twips,
// 364.67 px, gives 365; 22.5 px would give 22).
inline int toPixels(double twips) { return static_cast<int>(std::nearbyint(twips / kPerPixel)); }

// A control's place and size from the design, in pixels.
inline QRect designRect(int left, int top, int width, int height) {
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

inline float fromPixels(int pixels) { return static_cast<float>(pixels) * kPerPixel; }

// Font sizes are given in points at 96 dots per inch: 10.5 pt is 14 px.
inline int pointsToPixels(double points) {
    return static_cast<int>(std::nearbyint(points * 96.0 / 72.0));
}

}  // namespace zelmora::twips
