#pragma once

#include <QRect>

class QScreen;

namespace zelmora::platform {

// The part of screen a dragged window snaps back into: on Windows its work
// area, the taskbar left out, as Windows' own windows keep clear of it;
// elsewhere the whole screen, as the design has it.
QRect snapArea(const QScreen& screen);

}  // namespace zelmora::platform
