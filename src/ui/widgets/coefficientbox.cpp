#include "ui/widgets/coefficientbox.h"

#include <QFocusEvent>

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
