#pragma once

namespace zelmora {

// Installs Qt's accessibility factories for the program's own classes: the
// windows (a frame or a dialog read in reading order), the answer label, the
// labels that work as buttons, the coefficient boxes and the worked
// solution's lines. Called once from main(), before the first window is
// made; without it screen readers see plain Qt widgets.
void installAccessibleClasses();

}  // namespace zelmora
