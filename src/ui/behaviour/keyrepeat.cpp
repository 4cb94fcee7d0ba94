#include "ui/behaviour/keyrepeat.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QSet>
#include <QWindow>

#include "ui/platform/keyboard.h"

namespace zelmora::keyrepeat {
namespace {

// Watches key events where the window system delivers them, at a window,
// before any widget sees them.
class RepeatMarker : public QObject {
public:
    explicit RepeatMarker(QObject* parent) : QObject(parent) {
        // The release of a key let go while another window had the keyboard
        // (a message box that has just closed, say) goes elsewhere; when a
        // window takes the keyboard, only keys still held stay down.
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                [this] { m_down.removeIf([](quint32 id) { return !platform::isKeyDown(id); }); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                return watched->isWindowType() &&
                       markRepeat(watched, static_cast<QKeyEvent*>(event));
            case QEvent::KeyRelease:
                if (watched->isWindowType()) noteRelease(static_cast<QKeyEvent*>(event));
                return false;
            default:
                return false;
        }
    }

private:
    // The key's physical identity (its native scan code: the X keycode, the
    // Windows scan code) where the window system gives one.
    static quint32 keyOf(const QKeyEvent* key) {
        return key->nativeScanCode() != 0 ? key->nativeScanCode() : quint32(key->key());
    }

    // Swallows a press of a key that is still down and sends it on marked as
    // the repeat it is; true when it did.
    bool markRepeat(QObject* window, QKeyEvent* key) {
        if (key->isAutoRepeat()) return false;
        const quint32 id = keyOf(key);
        if (!m_down.contains(id)) {
            m_down.insert(id);
            return false;
        }
        QKeyEvent repeat(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                         key->nativeVirtualKey(), key->nativeModifiers(), key->text(), true,
                         key->count(), key->device());
        repeat.setTimestamp(key->timestamp());
        QCoreApplication::sendEvent(window, &repeat);
        return true;
    }

    void noteRelease(const QKeyEvent* key) {
        if (key->isAutoRepeat()) return;  // Qt saw the pair itself; the key is still down
        m_down.remove(keyOf(key));
    }

    QSet<quint32> m_down;  // keys pressed and not yet let go
};

}  // namespace

void install() {
    static RepeatMarker* marker = nullptr;
    if (marker) return;
    platform::requestPressOnlyRepeats();
    marker = new RepeatMarker(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(marker);
}

}  // namespace zelmora::keyrepeat
