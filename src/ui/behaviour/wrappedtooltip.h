#pragma once

#include <QString>

class QWidget;

namespace zelmora {

// Gives widget the tooltip text, broken into lines no wider than its window
// (less the tooltip's frame) where the text allows a break. The lines are
// broken when the tooltip is first asked for, not here: laying the text out
// loads the tooltip's font, which the window's first frame does not need.
// Until then toolTip() is the text as given.
void setWrappedToolTip(QWidget* widget, const QString& text);

}  // namespace zelmora
