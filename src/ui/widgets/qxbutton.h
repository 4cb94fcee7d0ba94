#pragma once

#include <QAbstractButton>

namespace zelmora {

// qxbutton: the calculator's push button, drawn in the one look the windows
// use: a light gradient face made from a warm light grey, corners rounded by a
// 3 x 3 pixel ellipse, an orange edge while the pointer is over it, a darker
// face while it is held down, and a dotted focus rectangle when
// showFocusRect is on. Caption in Tahoma 8.25 pt.
//
// clicked() is raised when the left button pressed on it is let go over it,
// when Enter or Return goes down while it has the focus (not again while the
// key repeats), and when Space pressed on it is let go. It takes every mouse
// press over its rectangle, so a press on a button never reaches the window
// beneath.
//
// Assistive technology sees a push button named by its caption, with a
// press action that clicks it (Qt's own interface for QAbstractButton).
class qxbutton : public QAbstractButton {
    Q_OBJECT
public:
    explicit qxbutton(const QString& caption, QWidget* parent = nullptr);

    bool showFocusRect() const { return m_showFocusRect; }
    void setShowFocusRect(bool on);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_showFocusRect = false;
    bool m_hovered = false;
};

}  // namespace zelmora
