#pragma once

#include <QLineEdit>

namespace zelmora {

// A coefficient box: a one-line text box that shows its text from the start
// whenever it does not have the focus, so the sign of an entry too long for
// the box is never scrolled out of sight. With the focus it behaves as any
// text box. When only the window lost the keyboard for a while (a message
// box, another program), the caret and selection come back where they were:
// right after the focus has been reported to assistive technology, or at
// once when a key comes first; a click places the caret itself.
class CoefficientBox : public QLineEdit {
    Q_OBJECT
public:
    explicit CoefficientBox(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showStart();
    void restoreKept();

    // Kept while the window is away: the caret, and the selection's start
    // and length (length 0: none).
    int m_keptCursor = -1;
    int m_keptSelectionStart = -1;
    int m_keptSelectionLength = 0;
    bool m_restorePending = false;  // the window is back; the caret not yet
};

}  // namespace zelmora
