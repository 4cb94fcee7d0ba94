#pragma once

#include <QRect>
#include <QSize>

namespace zelmora {

// Where a window of `size` opens beside `opener` on `screen` (all in
// device-independent pixels, screen coordinates): below, right of, above or
// left of it, `gap` pixels away and centred on it, moved onto the screen,
// the first place that covers none of the opener; else the first that
// covers none of `keepClear` (the opener's part that must stay in view,
// such as its boxes and answer); else the window lower than `size`, down
// to `minHeight`, above or below keepClear wherever there is more room;
// else the place covering the least of keepClear, then of the opener.
// Returns the window's place and size.
QRect besidePlace(const QRect& opener, const QRect& keepClear, const QRect& screen, QSize size,
                  int gap, int minHeight);

}  // namespace zelmora
