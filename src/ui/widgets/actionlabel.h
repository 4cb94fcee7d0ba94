#pragma once

#include <QLabel>

namespace zelmora {

// A label that works like a button when clicked (the Exit and About labels).
// Tab reaches it (a click does not give it the focus), and with the focus
// it is pressed like a button: Enter or Return as it goes down (not again
// while the key repeats), Space as it is let go. While it has the focus a
// 1 px dotted rectangle in its text colour runs just inside its edges.
// Assistive technology sees a push button named by its caption (or
// accessibleName()) with a press action.
class ActionLabel : public QLabel {
    Q_OBJECT
public:
    explicit ActionLabel(const QString& caption, QWidget* parent = nullptr);

    // Runs the label's command: emits activated(). A left click released
    // over the label calls it, and so does the press action.
    void activate();

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;       // the left button went down on the label
    bool m_spacePressed = false;  // Space went down while it had the focus
};

}  // namespace zelmora
