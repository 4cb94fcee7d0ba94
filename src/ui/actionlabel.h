#pragma once

#include <QLabel>

namespace zelmora {

// A label that works like a button when clicked (the Exit and About labels).
// It stays out of the keyboard focus chain like every label, but assistive
// technology sees a push button named by its caption (or accessibleName())
// with a press action, so a screen reader can still use it.
class ActionLabel : public QLabel {
    Q_OBJECT
public:
    explicit ActionLabel(const QString& caption, QWidget* parent = nullptr);

    // Runs the label's command: emits activated(). The window calls it for a
    // left click released over the label; the press action calls it too.
    void activate();

signals:
    void activated();
};

}  // namespace zelmora
