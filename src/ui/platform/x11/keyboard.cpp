#include "ui/platform/keyboard.h"

#include <QGuiApplication>

// Xlib's headers define KeyPress, Bool and more as macros; they come after
// every Qt header and stay in this file.
#include <X11/XKBlib.h>

namespace zelmora::platform {

// Works around Qt's xcb backend (Qt 6 up to at least 6.4.2): X reports a
// held key as release/press pairs with one timestamp, and Qt marks a pair as
// a repeat only when the press is already queued behind the release. Read
// apart, which happens at random and more often the less busy the machine
// is, a held key arrives as fresh presses. With detectable auto-repeat
// (every X.Org server has it) the server sends the presses alone.
bool requestPressOnlyRepeats() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display()) return false;
    Bool supported = False;
    XkbSetDetectableAutoRepeat(x11->display(), True, &supported);
    return supported;
}

// Qt's nativeScanCode() on X11 is the X keycode.
bool isKeyDown(quint32 nativeScanCode) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display() || nativeScanCode > 255) return false;
    char keys[32] = {};
    XQueryKeymap(x11->display(), keys);
    return (keys[nativeScanCode / 8] >> (nativeScanCode % 8)) & 1;
}

}  // namespace zelmora::platform
