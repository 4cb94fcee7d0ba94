#include "ui/behaviour/windowdrag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "ui/behaviour/snap.h"
#include "ui/platform/pointer.h"
#include "ui/platform/screenarea.h"

namespace zelmora {
namespace {

constexpr int kSystemMovePollMs = 20;
constexpr int kSettleMs = 100;

}  // namespace

WindowDrag::WindowDrag(QWidget* window) : QObject(window), m_window(window) {
    m_systemMovePoll.setInterval(kSystemMovePollMs);
    connect(&m_systemMovePoll, &QTimer::timeout, this, &WindowDrag::pollSystemMove);
    m_settle.setInterval(kSettleMs);
    m_settle.setSingleShot(true);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        m_move = Move::None;
        snapToEdges();
    });
    window->installEventFilter(this);  // its moves, while a system move settles
}

void WindowDrag::addHandle(QWidget* handle) {
    handle->setMouseTracking(true);
    handle->installEventFilter(this);
}

void WindowDrag::press(Qt::MouseButton button, QPointF globalPress) {
    m_settle.stop();
    if (button == Qt::LeftButton) {
        // The system's own move where the platform has one; the snap follows
        // when the button is let go.
        if (QWindow* window = m_window->windowHandle(); window && window->startSystemMove()) {
            m_move = Move::System;
            if (!m_windowHandleWatched) {
                window->installEventFilter(this);
                m_windowHandleWatched = true;
            }
            m_systemMovePoll.start();
            return;
        }
        // Without it (an X server without a window manager) the window
        // follows the pointer until the release.
        m_move = Move::FollowPointer;
        m_dragOffset = globalPress - QPointF(m_window->pos());
        return;
    }
    snapToEdges();
}

void WindowDrag::snapToEdges() {
    const QRect window = m_window->geometry();
    const QScreen* current = QGuiApplication::screenAt(window.center());
    if (!current) current = m_window->screen();
    if (!current) return;
    m_window->move(snapToScreen(window, platform::snapArea(*current)));
}

// The window manager may report the window's new place only after the
// button is up, so the snap waits until the place has stopped changing.
void WindowDrag::endSystemMove() {
    m_systemMovePoll.stop();
    m_move = Move::Settling;
    m_settle.start();
}

void WindowDrag::pollSystemMove() {
    if (m_move != Move::System) {
        m_systemMovePoll.stop();
        return;
    }
    // The system's move swallows the release; the button's state tells.
    const std::optional<bool> held = platform::leftButtonHeld();
    if (!held) {
        m_systemMovePoll.stop();  // the next pointer event will tell
    } else if (!*held) {
        endSystemMove();
    }
}

bool WindowDrag::follow(QEvent* event) {
    if (m_move != Move::FollowPointer) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const bool release =
        event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton;
    if (event->type() != QEvent::MouseMove && !release) return false;
    m_window->move((mouse->globalPosition() - m_dragOffset).toPoint());
    if (release) {
        m_move = Move::None;
        snapToEdges();
    }
    return true;
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == m_window) {
        if (type == QEvent::Move && m_move == Move::Settling) m_settle.start();
        return false;
    }
    if (watched == m_window->windowHandle()) {
        // While the system moves the window it owns the pointer; the first
        // pointer event after it lets go means the move is over.
        if (m_move == Move::System &&
            (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
             type == QEvent::Enter ||
             (type == QEvent::MouseMove &&
              static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)))
            endSystemMove();
        return false;
    }
    // A handle: its presses move the window, and the pointer events of a
    // move that follows the pointer are the move's.
    if (type == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        press(mouse->button(), mouse->globalPosition());
        return true;
    }
    if (type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) return follow(event);
    return false;
}

}  // namespace zelmora
