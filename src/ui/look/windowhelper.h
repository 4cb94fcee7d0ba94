#pragma once

#include <QHash>
#include <QWidget>

namespace zelmora {

// One helper object of class T per window, made on first use as a child of
// the window, so it lives and dies with it. The helper is reached through the
// typed pointer kept here, never looked for among the window's children.
// T derives from QObject and from WindowHelper<T>, and is made from the
// window alone: class T : public QObject, public WindowHelper<T>.
template <typename T>
class WindowHelper {
public:
    // window's helper, or null while it has none.
    static T* find(const QWidget* window) { return helpers().value(window); }

    // window's helper, made now if it has none.
    static T& of(QWidget* window) {
        T* helper = find(window);
        return helper ? *helper : *new T(window);
    }

protected:
    explicit WindowHelper(const QWidget* window) : m_window(window) {
        helpers().insert(window, static_cast<T*>(this));
    }
    ~WindowHelper() { helpers().remove(m_window); }

    WindowHelper(const WindowHelper&) = delete;
    WindowHelper& operator=(const WindowHelper&) = delete;

private:
    static QHash<const QWidget*, T*>& helpers() {
        static QHash<const QWidget*, T*> all;
        return all;
    }

    const QWidget* m_window;
};

}  // namespace zelmora
