#include "ui/behaviour/keyrepeatx11.h"

#include <QGuiApplication>

// Xlib's headers define KeyPress, Bool and more as macros; they come after
// every Qt header and stay in this file.
#ifdef ZELMORA_HAVE_X11
#include <X11/XKBlib.h>
#endif

namespace zelmora::keyrepeat {

bool requestPressOnlyRepeats() {
#ifdef ZELMORA_HAVE_X11
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display()) return false;
    Bool supported = False;
    XkbSetDetectableAutoRepeat(x11->display(), True, &supported);
    return supported;
#else
    return false;
#endif
}

bool isKeyDown(quint32 keycode) {
#ifdef ZELMORA_HAVE_X11
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display() || keycode > 255) return false;
    char keys[32] = {};
    XQueryKeymap(x11->display(), keys);
    return (keys[keycode / 8] >> (keycode % 8)) & 1;
#else
    Q_UNUSED(keycode);
    return false;
#endif
}

}  // namespace zelmora::keyrepeat
