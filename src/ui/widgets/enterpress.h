#pragma once

#include <QKeyEvent>

// Enter as a press: the one rule for every control that Enter presses, and
// for the boxes, where it computes.
namespace zelmora {

// Enter or Return, from the main keys or the keypad.
inline bool isEnterKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// A key going down on a control that Enter presses: true when it is Enter
// without modifiers (the keypad's is one), which presses the control as it
// goes down and not again while it repeats, however long it is held.
template <typename Press>
bool pressOnEnter(const QKeyEvent* key, Press press) {
    if (!isEnterKey(key) || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (!key->isAutoRepeat()) press();
    return true;
}

}  // namespace zelmora
