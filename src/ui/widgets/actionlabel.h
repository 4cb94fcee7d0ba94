#pragma once

#include <QColor>
#include <QLabel>
#include <QList>

namespace zelmora {

// A label that works like a button when clicked (the Exit and About labels).
// Tab reaches it (a click does not give it the focus), and with the focus
// it is pressed like a button: Enter or Return as it goes down (not again
// while the key repeats), Space as it is let go. While it has the focus a
// 1 px dotted rectangle in its text colour runs just inside its edges.
// Screen readers see a push button (ActionLabelAccessible).
class ActionLabel : public QLabel {
    Q_OBJECT
public:
    explicit ActionLabel(const QString& caption, QWidget* parent = nullptr);

    // Runs the label's command: emits activated(). A left click released
    // over the label calls it, and so does the press action.
    void activate();

    // The caption turns `color` while the pointer moves over the label, and
    // takes its present colour back once the pointer moves over its window's
    // bare surface or over one of `restAreas` (the rest of a box drawn around
    // it). Over any other control it stays as it is.
    void setHoverColor(const QColor& color, const QList<QWidget*>& restAreas);

signals:
    void activated();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void setTextColor(const QColor& color);

    bool m_pressed = false;       // the left button went down on the label
    bool m_spacePressed = false;  // Space went down while it had the focus
    QColor m_hoverColor;          // invalid: the caption keeps its colour
    QColor m_restColor;
};

}  // namespace zelmora
