#pragma once

#include <QtGlobal>

namespace zelmora::platform {

// Asks the window system to report a held key to this program as repeated
// presses only, each marked as a repeat or at least without the release
// before it; true where it does so. On X11 this is XKB detectable
// auto-repeat; Windows does so of itself.
bool requestPressOnlyRepeats();

// Whether the key with this native scan code (QKeyEvent::nativeScanCode())
// is held down right now; false where the platform cannot tell.
bool isKeyDown(quint32 nativeScanCode);

}  // namespace zelmora::platform
