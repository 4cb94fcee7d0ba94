#pragma once

namespace zelmora::look {

// Gives every tooltip black text on a light yellow (20.6 : 1), whatever
// the system's tooltip colours (Wine's grey on white reads at 2.4 : 1).
// Called once at start-up, after the QApplication is made. A change of the
// system's theme makes Qt take the system's tooltip colours again; ours are
// set anew each time.
void installToolTipPalette();

}  // namespace zelmora::look
