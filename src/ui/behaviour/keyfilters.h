#pragma once

#include <QObject>

class QAbstractButton;

namespace zelmora {

// Ctrl+C as the Copy command: installed on a window and on its text boxes,
// it presses the Copy button once that is shown, when the key reaches the
// window (from a button, say) or a box with nothing selected. A box with a
// selection copies it as usual, and before Copy is shown the key does what
// it always does. A held Ctrl+C presses Copy once.
class CopyShortcut : public QObject {
    Q_OBJECT
public:
    CopyShortcut(QAbstractButton* copy, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* m_copy;
};

// Enter held down: installed on a text box, it lets the press through and
// takes the auto-repeats, so one press runs one command, as a button's Enter
// does. Installed on a message box and its buttons, it keeps the Enter that
// opened the box, still held, from closing it at once.
class SingleEnter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zelmora
