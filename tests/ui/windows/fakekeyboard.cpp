/*
 * Opens its own X connection and turns keysym names into XTEST key events; a null m_display means
 * not ready and makes send() do nothing.
 */
#include "fakekeyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {
Display* display(void* d) { return static_cast<Display*>(d); }
}  // namespace

FakeKeyboard::FakeKeyboard() {
    Display* d = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (d && !XTestQueryExtension(d, &event, &error, &major, &minor)) {
        // Without XTEST the connection is of no use, so it ends up null like a failed open.
        XCloseDisplay(d);
        d = nullptr;
    }
    m_display = d;
}

FakeKeyboard::~FakeKeyboard() {
    if (m_display) XCloseDisplay(display(m_display));
}

bool FakeKeyboard::isReady() const { return m_display != nullptr; }

void FakeKeyboard::press(const char* key) { send(key, true); }

void FakeKeyboard::release(const char* key) { send(key, false); }

void FakeKeyboard::send(const char* key, bool down) {
    if (!m_display) return;
    Display* d = display(m_display);
    const KeyCode code = XKeysymToKeycode(d, XStringToKeysym(key));
    XTestFakeKeyEvent(d, code, down ? True : False, CurrentTime);
    // Xlib buffers requests; without the flush the key event could wait here unsent.
    XFlush(d);
}
