#pragma once

#include <QtGlobal>

namespace zelmora::keyrepeat {

// On X11, asks the server to report a held key to this program as repeated
// presses only, without the release before each (XKB detectable
// auto-repeat). False where the platform is not X11 or the server cannot.
bool requestPressOnlyRepeats();

// Whether the X server holds the key with this keycode down right now; false
// where the platform is not X11.
bool isKeyDown(quint32 keycode);

}  // namespace zelmora::keyrepeat
