#pragma once

namespace zelmora::keyrepeat {

// One physical press is one press for every widget, however the window
// system reports a held key: every further press of a key that is still down
// reaches the widgets marked as an auto-repeat, which buttons, the boxes'
// Enter and the message boxes ignore.
//
// Works around Qt's X11 backend (Qt 6 up to at least 6.4), which at random
// reports a held key as fresh presses (ui/platform/x11/keyboard.cpp says
// why), so a held Enter computes again and again. install() asks the window
// system to report a held key as repeated presses without releases
// (platform::requestPressOnlyRepeats) and marks each press of a key that is
// still down.
//
// Applies to the whole application; called again, it does nothing.
void install();

}  // namespace zelmora::keyrepeat
