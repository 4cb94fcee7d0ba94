#pragma once

#include <QList>
#include <QWidget>
#include <array>
#include <cstddef>

#include "ui/windows/designrow.h"

class QScreen;

// What the main window and the About window build alike.
namespace zelmora::formparts {

// A new control of window as its row designs it: its object name, face,
// caption and colour, its place, and what it tells screen readers. A label
// takes every pointer event over it, so nothing reaches the window beneath.
QWidget* buildControl(QWidget* window, const ControlDesign& design);

// Every control of a window's table, built from the bottom of the stacking
// order up so that later siblings lie above earlier ones; the controls come
// back in the table's order.
template <typename Key, std::size_t N>
std::array<QWidget*, N> buildControls(QWidget* window, const std::array<DesignRow<Key>, N>& table) {
    std::array<QWidget*, N> controls{};
    for (std::size_t layer = 0; layer < N; ++layer)
        for (std::size_t i = 0; i < N; ++i)
            if (table[i].design.layer == static_cast<int>(layer))
                controls[i] = buildControl(window, table[i].design);
    return controls;
}

// Tab goes through the table's rows that take the focus, in its order; a
// control that does not take it yet is left out.
template <typename Row, std::size_t N>
void setTabOrder(const std::array<Row, N>& table, const std::array<QWidget*, N>& controls) {
    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < N; ++i) {
        if (!table[i].design.takesFocus || !(controls[i]->focusPolicy() & Qt::TabFocus)) continue;
        if (previous) QWidget::setTabOrder(previous, controls[i]);
        previous = controls[i];
    }
}

// Moves window to the middle of screen; nothing without a screen.
void centreOn(QWidget* window, const QScreen* screen);

}  // namespace zelmora::formparts
