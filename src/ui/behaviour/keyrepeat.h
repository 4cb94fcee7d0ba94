#pragma once

namespace zelmora::keyrepeat {

// One physical press is one press for every widget, however the window
// system reports a held key: every further press of a key that is still down
// reaches the widgets marked as an auto-repeat, which buttons, the boxes'
// Enter and the message boxes ignore.
//
// Works around Qt's X11 backend (Qt 6 up to at least 6.4): X reports a held
// key as release/press pairs with one timestamp, and Qt marks a pair as a
// repeat only when the press is already queued behind the release. Read
// apart, which happens at random and more often the less busy the machine
// is, the pair arrives as a fresh release and a fresh press, and a held Enter
// computes again and again. install() asks the X server to report a held key
// as repeated presses without releases (XKB detectable auto-repeat; every
// X.Org server can) and marks each press of a key that is still down.
//
// Applies to the whole application; called again, it does nothing.
void install();

}  // namespace zelmora::keyrepeat
