#pragma once

#include <QAccessibleInterface>

class QLineEdit;

namespace zelmora::accessibility {

// Makes a text box read whole by screen readers each time Tab brings the
// focus to it: its name, its role and its value, the value once. Works
// around two faults of Qt's own line edit (seen on Qt 6.4.2 with Orca 43):
//
// - As the focus arrives by Tab, QLineEdit selects its text (or, the first
//   time, places its caret) and reports that before the focus change
//   itself; Orca then takes the box for the focus already and never reads
//   it, so the first Tab into an empty box is silent. Here the box takes
//   the focus plainly and selects its text once the focus change is out.
// - Its text attributes come in empty runs («-3» has a run 0-0 at 0), and
//   Orca, which reads a line run by run, reads «-3» as «-» and «2» as
//   nothing. Here the whole text is one run.
//
// Everything else a screen reader sees of the box is as Qt gives it for a
// line edit: an editable text named by accessibleName(), with its text as
// value, caret and selections. Takes effect once boxFactory is installed.
void exposeBox(QLineEdit* box);

// Qt's accessibility factory: the interface for a box given to exposeBox(),
// null for anything else.
QAccessibleInterface* boxFactory(const QString& className, QObject* object);

}  // namespace zelmora::accessibility
