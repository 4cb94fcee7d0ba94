#pragma once

#include <QObject>
#include <QPointF>
#include <QTimer>

class QWidget;

namespace zelmora {

// Dragging a borderless window by its surface: a left-button press moves the
// window until the button is let go, then snaps it back onto its screen
// (snapToScreen; on Windows its work area, platform::snapArea); a press of another button only
// snaps. The system's own move is used where the platform has one; without it (an X server without
// a window manager) the window follows the pointer events it receives.
//
// The window asks it to follow a press (press()); handles are widgets over
// the window (labels) whose presses move the window as its bare surface
// does. Presses on the window itself are the window's to pass on, since
// only its bare surface moves it.
class WindowDrag : public QObject {
    Q_OBJECT
public:
    explicit WindowDrag(QWidget* window);

    // DragAndSnap: a press of button at globalPress (screen coordinates) on
    // the window's surface or on a handle.
    void press(Qt::MouseButton button, QPointF globalPress);

    // A pointer event on the window or a handle: moves the window with it
    // while the window follows the pointer; true when it was part of such a
    // move (the release ends it with the snap).
    bool follow(QEvent* event);

    // Presses on handle move the window; its pointer events are taken.
    void addHandle(QWidget* handle);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Pulls the window back flush against the edges of the screen it is on.
    void snapToEdges();
    void endSystemMove();
    void pollSystemMove();

    enum class Move { None, FollowPointer, System, Settling };
    QWidget* m_window;
    Move m_move = Move::None;
    QPointF m_dragOffset;
    QTimer m_systemMovePoll;
    QTimer m_settle;
    bool m_windowHandleWatched = false;
};

}  // namespace zelmora
