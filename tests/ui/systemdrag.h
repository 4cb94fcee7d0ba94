#pragma once

#include <QList>
#include <QPoint>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

// Dragging with the left button as a user does, through the system's own
// input. On Windows a left press on a dragged window hands the move to the
// system's move loop (startSystemMove), which only input from the system
// drives and only a real release ends: QTest's events never reach it, and
// the loop would wait for a release forever. X11 has no such loop without
// a window manager, so there QTest's events are enough (and these
// functions are not built).
namespace zelmora::windowtesting {

#ifdef Q_OS_WIN
namespace systemdrag_detail {

// One pointer event at a point of the primary screen, in device pixels.
inline void sendPointer(QPoint at, DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(at.x(), 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(at.y(), 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
    SendInput(1, &input, sizeof(INPUT));
}

}  // namespace systemdrag_detail

// Presses the left button at from, moves through path and lets go at its
// last point (screen coordinates, display scale 1). Each step comes a
// while after the last, from a timer, as the move loop runs inside the
// event loop; seen(i) is called just before step i + 1 (and after the
// release for the last), to look at the window mid-drag. Returns once the
// button is up and the loop has ended: false if it never did.
inline bool systemDrag(QPoint from, const QList<QPoint>& path,
                       const std::function<void(qsizetype)>& seen) {
    using systemdrag_detail::sendPointer;
    constexpr int kStepMs = 150;
    sendPointer(from, 0);
    QTest::qWait(kStepMs);
    sendPointer(from, MOUSEEVENTF_LEFTDOWN);
    // Shared with the timers, which may outlive a drag that never ends.
    const auto done = std::make_shared<bool>(false);
    const auto look = std::make_shared<std::function<void(qsizetype)>>(seen);
    int delay = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QPoint to = path[i];
        QTimer::singleShot(delay += kStepMs, [to] { sendPointer(to, 0); });
        if (i + 1 < path.size()) {
            QTimer::singleShot(delay += kStepMs, [i, look] { (*look)(i); });
            continue;
        }
        QTimer::singleShot(delay += kStepMs, [to] { sendPointer(to, MOUSEEVENTF_LEFTUP); });
        QTimer::singleShot(delay += kStepMs, [i, look, done] {
            (*look)(i);
            *done = true;
        });
    }
    return QTest::qWaitFor([done] { return *done; }, delay + 20 * kStepMs);
}

// A left double-click at (screen coordinates), each press and release a
// timer's step after the last, well within the double-click time: the first
// press starts the system's move, which its release ends. Returns once the
// second release is handled: false if it never was.
inline bool systemDoubleClick(QPoint at) {
    using systemdrag_detail::sendPointer;
    constexpr int kStepMs = 40;
    sendPointer(at, 0);
    QTest::qWait(150);
    const auto done = std::make_shared<bool>(false);
    int delay = 0;
    for (const DWORD button :
         {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP})
        QTimer::singleShot(delay += kStepMs, [at, button] { sendPointer(at, button); });
    QTimer::singleShot(delay += 3 * kStepMs, [done] { *done = true; });
    return QTest::qWaitFor([done] { return *done; }, 5000);
}
#endif

}  // namespace zelmora::windowtesting
