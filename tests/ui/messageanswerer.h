#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>

// Answers the modal message boxes a test provokes: each box that comes up is
// recorded, then closed with its OK button, so a test can run code that
// waits inside QMessageBox::exec(). With holdMs, each box stays open that
// long first, as a user reading it would keep it, while the program's timers
// go on ticking; the probe reads just before the box is closed.
class MessageAnswerer {
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<QMessageBox::StandardButton> buttons;
        QString extra;  // whatever the test's probe read while the box was up
    };

    explicit MessageAnswerer(std::function<QString()> probe = {}, int holdMs = 0)
        : m_probe(std::move(probe)), m_holdMs(holdMs) {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { answer(); });
        m_poll.start();
    }

    const QList<Seen>& seen() const { return m_seen; }

private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        if (box != m_holding) {
            m_holding = box;
            m_held.start();
        }
        if (m_held.elapsed() < m_holdMs) return;
        m_holding = nullptr;
        Seen seen{
            box->windowTitle(), box->text(), box->icon(), {}, m_probe ? m_probe() : QString()};
        for (QAbstractButton* button : box->buttons())
            seen.buttons.append(box->standardButton(button));
        m_seen.append(seen);
        box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
    }

    std::function<QString()> m_probe;
    int m_holdMs = 0;
    QPointer<QMessageBox> m_holding;  // the box being held open
    QElapsedTimer m_held;
    QTimer m_poll;
    QList<Seen> m_seen;
};
