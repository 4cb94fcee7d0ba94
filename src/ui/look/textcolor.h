#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace zelmora::look {

// Gives widget's caption (its palette's window text) the colour.
inline void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

}  // namespace zelmora::look
