#pragma once

#include <QLabel>

namespace zelmora {

// A label that works like a button when clicked (the Exit and About labels).
// It stays out of the keyboard focus chain like every label, but assistive
// technology sees a push button named by its caption (or accessibleName())
// with a press action, so a screen reader can still use it. Whenever it has
// the keyboard focus it shows the focus mark along its edge.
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
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;  // the left button went down on the label
};

}  // namespace zelmora
