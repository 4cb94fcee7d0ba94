#pragma once

// Keys pressed and let go through the X server's XTEST extension, as a
// physical keyboard would: the server's own auto-repeat runs while a key is
// held. Talks to the display in DISPLAY over a connection of its own.
class FakeKeyboard {
public:
    FakeKeyboard();
    ~FakeKeyboard();
    FakeKeyboard(const FakeKeyboard&) = delete;
    FakeKeyboard& operator=(const FakeKeyboard&) = delete;

    // False without a display or without XTEST on it.
    bool isReady() const;
    // key is an X keysym name: "Return", "space".
    void press(const char* key);
    void release(const char* key);

private:
    void send(const char* key, bool down);

    void* m_display = nullptr;  // Display*, kept out of the header with Xlib's macros
};
