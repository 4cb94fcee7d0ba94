#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zelmora {

// Where a window opens beside its opener, and where the opener then stands.
struct BesidePlace {
    QRect window;   // the window's place and size
    QPoint opener;  // the opener's top-left: where it was, unless it made room
};

// Where a window of `size` opens beside `opener` on `screen` (all in
// device-independent pixels, screen coordinates), `gap` pixels away and
// never over the opener: below, right of, above or left of it, centred on it
// and moved along that side onto the screen.
// - The first of those sides with room for the whole window;
// - else the side with room for the largest window cut down to the room
//   there, never below `minSize`;
// - else the opener is moved towards the far edge, as little as makes room
//   below, right of, above or left of it, for the largest window down to
//   minSize (the first side on a tie);
// - else (a screen too small even for that) the window cut down to the
//   screen, where it covers the least of the opener.
// The window is never larger than `size` and always lies on the screen.
BesidePlace besidePlace(const QRect& opener, const QRect& screen, QSize size, QSize minSize,
                        int gap);

}  // namespace zelmora
