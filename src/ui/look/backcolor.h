#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace zelmora::look {

// The back colour of the About and 解题过程 windows: the system's
// highlight-text colour, the same whether the window has the keyboard or
// not. Qt's windows platform (6.4) gives inactive windows the text colour
// for that role, so a window repainted while another one was active came
// out black.
inline QColor highlightTextBack(const QWidget& window) {
    return window.palette().color(QPalette::Active, QPalette::HighlightedText);
}

}  // namespace zelmora::look
