#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace zelmora::look {

// The answer's brown, which the parabola's curve shares.
inline constexpr QRgb kAnswerBrown = qRgb(128, 64, 0);

// Gives widget's caption (its palette's window text) the colour.
inline void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

}  // namespace zelmora::look
