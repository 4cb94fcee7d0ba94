#pragma once

#include <QAccessibleInterface>

// What a screen reader is given for a tooltip shown with QToolTip: the
// tooltip's text with its math in words (spokenText), so that a tooltip of
// decimals or coordinates is read as the rest of the window is
// («X1 ≈ 2.224744871» as «X 1约等于2点2 2 4 7 4 4 8 7 1»).
namespace zelmora::accessibility {

// Qt's accessibility factory: the interface for Qt's tooltip label, null
// for anything else.
QAccessibleInterface* toolTipFactory(const QString& className, QObject* object);

}  // namespace zelmora::accessibility
