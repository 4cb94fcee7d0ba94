#pragma once

class QLineEdit;

namespace zelmora::accessibility {

// Makes box tell assistive technology that it has the focus before it says
// anything about its caret or selection. Qt's QLineEdit selects its text
// (or, the first time, places its caret) as the keyboard focus arrives by
// Tab, and reports that to assistive technology before the focus change
// itself; Orca 43 then takes the box for the focus already and never reads
// it: the first Tab into an empty box is silent, and a box holding text is
// read in pieces. Seen on Qt 6.4.2.
void reportFocusFirst(QLineEdit* box);

}  // namespace zelmora::accessibility
