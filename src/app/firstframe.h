#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace zelmora {

// The start-up benchmark's stopwatch. With ZELMORA_EXIT_AFTER_FIRST_FRAME=1
// in the environment the program quits as soon as its window has been
// painted once, so the time from launch to exit is the time from launch to
// the first frame. Without the variable it does nothing. The calculator and
// the benchmark's one-label program use it alike, so both are timed the same
// way.
class FirstFrameExit : public QObject {
public:
    static void watch(QWidget* window) {
        if (qEnvironmentVariableIntValue("ZELMORA_EXIT_AFTER_FIRST_FRAME") != 1) return;
        window->installEventFilter(new FirstFrameExit(window));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // The painted frame is handed to the display when this paint pass
            // returns; the queued quit runs only after that.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    explicit FirstFrameExit(QObject* parent) : QObject(parent) {}
    bool m_painted = false;
};

}  // namespace zelmora
