#pragma once

#include <QObject>

class QWidget;

namespace zelmora {

// How a window the main window opens (About, 解题过程) is closed, by its
// button or by Esc: it hides, and the window that opened it gets the
// keyboard back, which without a window manager nothing else would hand it.
// Made on the window, it takes an Esc without modifiers that no control of
// the window has used.
class Dismissal : public QObject {
    Q_OBJECT
public:
    explicit Dismissal(QWidget* window);

    // Hides the window, tells dismissed(), then activates its opener.
    void dismiss();

signals:
    void dismissed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
};

}  // namespace zelmora
