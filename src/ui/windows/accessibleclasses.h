#pragma once

namespace zelmora {

// Installs Qt's accessibility factories for the program's own classes: the
// windows (a frame or a dialog read in reading order), the answer label, the
// labels that work as buttons and the coefficient boxes. Called once from
// main(), before the first window is made; without it screen readers see
// plain Qt widgets.
void installAccessibleClasses();

}  // namespace zelmora
