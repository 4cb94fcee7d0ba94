#include "ui/platform/pointer.h"

#include <xcb/xcb.h>
#include <QGuiApplication>

#include <cstdlib>

namespace zelmora::platform {

// The window manager grabs the pointer for a move Qt hands it
// (startSystemMove), and the program sees no button release (Qt 6.4.2's
// xcb backend, any window manager); the X server still knows the buttons.
std::optional<bool> leftButtonHeld() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen) return std::nullopt;
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
    if (!reply) return std::nullopt;
    const bool held = (reply->mask & XCB_BUTTON_MASK_1) != 0;
    std::free(reply);
    return held;
}

}  // namespace zelmora::platform
