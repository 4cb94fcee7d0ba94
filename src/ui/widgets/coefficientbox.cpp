#include "ui/widgets/coefficientbox.h"

#include <QFocusEvent>
#include <utility>

namespace zelmora {

CoefficientBox::CoefficientBox(QWidget* parent) : QLineEdit(parent) {}

void CoefficientBox::showStart() {
    // The view follows the caret: with the caret at the start, the start
    // shows.
    if (cursorPosition() != 0 || hasSelectedText()) setCursorPosition(0);
}

void CoefficientBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason) return;  // its own context menu
    m_restorePending = false;
    m_keptCursor = -1;
    if (event->reason() == Qt::ActiveWindowFocusReason) {
        m_keptCursor = cursorPosition();
        m_keptSelectionStart = selectionStart();
        m_keptSelectionLength = int(selectedText().size());
    }
    showStart();
}

void CoefficientBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason || m_keptCursor < 0) return;
    // Put back once Qt has reported the focus: Qt 6.4 reports the focus only
    // after this handler, and Orca 43, told first of a caret moving in a
    // box it does not know has the focus, takes the box for the focus
    // without naming it.
    m_restorePending = true;
    QMetaObject::invokeMethod(this, &CoefficientBox::restoreKept, Qt::QueuedConnection);
}

bool CoefficientBox::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
            restoreKept();  // what is typed at once goes where the caret was
            break;
        case QEvent::MouseButtonPress:
            m_restorePending = false;  // the click places the caret
            break;
        default:
            break;
    }
    return QLineEdit::event(event);
}

void CoefficientBox::restoreKept() {
    if (!std::exchange(m_restorePending, false) || !hasFocus() || m_keptCursor < 0) return;
    if (m_keptSelectionLength > 0 && m_keptSelectionStart >= 0) {
        // The caret ends where it was: at the selection's start or its end.
        if (m_keptCursor == m_keptSelectionStart)
            setSelection(m_keptSelectionStart + m_keptSelectionLength, -m_keptSelectionLength);
        else
            setSelection(m_keptSelectionStart, m_keptSelectionLength);
    } else {
        setCursorPosition(m_keptCursor);
    }
    m_keptCursor = -1;
}

}  // namespace zelmora
