/*
 * Presents a window to assistive technology as a flat list of its direct child widgets and of
 * texts that stand for several of them, in a chosen order. The setup functions keep role, order
 * and readings in one object held by the window, and the factory answers only for widgets that
 * have one. The window's interface works out the list anew on each query, so an index holds only
 * until the controls or the setup change. Readings are known by their index in the setup; their
 * interfaces are made on first use and deleted with the window's.
 */
#include "ui/accessibility/windowaccessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include "ui/look/windowhelper.h"

namespace zelmora::accessibility {
namespace {

// Set on a widget that a screen reader must not find.
constexpr char kHidden[] = "zelmoraAccessibleHidden";

// The text goes just before one control and takes its place on screen from the pieces. The guarded
// pointers turn null when a widget is deleted, so a reading can outlive the widgets it refers to.
struct Reading {
    QString text;
    QPointer<QWidget> before;
    QList<QPointer<QWidget>> pieces;
};

// What exposeWindow, setReadingOrder and addReading said of a window, kept
// on a child object of the window, so it lives and dies with it.
class WindowSetup : public QObject, public WindowHelper<WindowSetup> {
public:
    explicit WindowSetup(QWidget* window) : QObject(window), WindowHelper(window) {}

    QAccessible::Role role = QAccessible::Window;
    QList<QPointer<QWidget>> order;
    QList<Reading> readings;
};

// Null when nothing was set up for the window; callers test for that.
WindowSetup* setupOf(const QWidget* window) { return WindowSetup::find(window); }

WindowSetup& setupFor(QWidget* window) { return WindowSetup::of(window); }

// A child that is a window itself, such as a dialog, is left out, being top-level in its own
// right. The name is asked of the interface, so one that Qt derives, such as a label's text,
// counts too.
bool readable(QWidget* widget) {
    if (widget->isWindow() || widget->property(kHidden).toBool()) return false;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface && !iface->text(QAccessible::Name).isEmpty();
}

// A reading that stands for several pieces on screen; it has no widget of
// its own, so its window's interface owns it.
class ReadingAccessible : public QAccessibleInterface {
public:
    ReadingAccessible(QWidget* window, qsizetype index) : m_window(window), m_index(index) {}

    // Turns false once the window or its setup is gone, so a client still holding the interface
    // can tell.
    bool isValid() const override { return reading() != nullptr; }
    // With no object behind it, Qt cannot drop this interface along with a widget;
    // ~WindowAccessible() deletes it instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_window ? m_window->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return m_window ? QAccessible::queryAccessibleInterface(m_window) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        const Reading* r = reading();
        return r && kind == QAccessible::Name ? r->text : QString();
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        if (!m_window || !m_window->isVisible()) s.invisible = true;
        return s;
    }

    QRect rect() const override {
        const Reading* r = reading();
        if (!r) return {};
        // Starts empty, so deleted pieces add nothing. Pieces side by side at x 10 to 60 and 70 to
        // 100 give one area from 10 to 100, the gap included.
        QRect area;
        for (const QPointer<QWidget>& piece : r->pieces)
            if (piece) area |= QRect(piece->mapToGlobal(QPoint(0, 0)), piece->size());
        return area;
    }

private:
    const Reading* reading() const {
        if (!m_window) return nullptr;
        const WindowSetup* setup = setupOf(m_window);
        // Looked up on each call, since appending to the list may move its entries. The index
        // stays right as long as readings are only appended.
        return setup && m_index < setup->readings.size() ? &setup->readings[m_index] : nullptr;
    }

    QPointer<QWidget> m_window;
    qsizetype m_index;
};

// The window as a frame or dialog whose children are its readable controls
// and readings, in reading order.
class WindowAccessible : public QAccessibleWidget {
public:
    WindowAccessible(QWidget* window, QAccessible::Role role) : QAccessibleWidget(window, role) {}

    // uniqueId() registers an interface that has no id yet, so this also frees readings that were
    // made but not given an id before.
    ~WindowAccessible() override {
        for (ReadingAccessible* reading : std::as_const(m_readings))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(reading));
    }

    int childCount() const override { return int(items().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<Item> all = items();
        return index >= 0 && index < all.size() ? interfaceOf(all[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const QList<Item> all = items();
        // Comparing pointers works because interfaceOf() returns the same interface for an item
        // each time.
        for (qsizetype i = 0; i < all.size(); ++i)
            if (interfaceOf(all[i]) == child) return int(i);
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint global(x, y);
        const QList<Item> all = items();
        // The topmost control under the point, if it is read at all.
        if (QWidget* hit = widget()->childAt(widget()->mapFromGlobal(global))) {
            while (hit->parentWidget() != widget()) hit = hit->parentWidget();
            // A control that is not in the list falls through to the readings. Hidden pieces do so
            // too, which is how pointing at a piece finds its reading.
            for (const Item& item : all)
                if (item.widget == hit) return interfaceOf(item);
        }
        for (const Item& item : all)
            if (!item.widget && interfaceOf(item)->rect().contains(global))
                return interfaceOf(item);
        return nullptr;
    }

private:
    struct Item {
        QWidget* widget = nullptr;  // a control, or
        qsizetype reading = -1;     // a reading of the window's setup
    };

    // With children A, B and C, all readable, the order C, A and one reading before A, the list is
    // C, the reading, A, B.
    QList<Item> items() const {
        QList<Item> list;
        const WindowSetup* setup = setupOf(widget());
        if (!setup) return list;
        QList<bool> placed(setup->readings.size(), false);
        auto add = [&](QWidget* control) {
            // Readings are placed before the control itself is tested, so they keep their place
            // even if it is hidden or has no name. Several for one control stay in the order they
            // were added.
            for (qsizetype r = 0; r < setup->readings.size(); ++r) {
                if (!placed[r] && setup->readings[r].before == control) {
                    placed[r] = true;
                    list.append({nullptr, r});
                }
            }
            if (readable(control)) list.append({control, -1});
        };

        QList<QWidget*> rest;
        for (QObject* object : widget()->children())
            if (object->isWidgetType()) rest.append(static_cast<QWidget*>(object));
        for (const QPointer<QWidget>& control : setup->order) {
            // removeOne() fails for a widget that is not a direct child or was placed already, so
            // no control is listed twice.
            if (control && rest.removeOne(control)) add(control);
        }
        for (QWidget* control : std::as_const(rest)) add(control);
        // Readings without a control to go before, or whose control is gone or not a direct child,
        // come last instead of being lost.
        for (qsizetype r = 0; r < setup->readings.size(); ++r)
            if (!placed[r]) list.append({nullptr, r});
        return list;
    }

    QAccessibleInterface* interfaceOf(const Item& item) const {
        if (item.widget) return QAccessible::queryAccessibleInterface(item.widget);
        ReadingAccessible*& reading = m_readings[item.reading];
        if (!reading) reading = new ReadingAccessible(widget(), item.reading);
        return reading;
    }

    // Keyed by index in the setup's readings; mutable because const queries fill it on first use.
    mutable QHash<qsizetype, ReadingAccessible*> m_readings;
};

}  // namespace

// The class name is ignored: the setup on the object decides, whatever the window's class.
QAccessibleInterface* windowFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    const WindowSetup* setup = setupOf(static_cast<QWidget*>(object));
    return setup ? new WindowAccessible(static_cast<QWidget*>(object), setup->role) : nullptr;
}

void exposeWindow(QWidget* window, QAccessible::Role role) {
    // The role is written only while the window has no setup, so a second call does not change it.
    if (!setupOf(window)) setupFor(window).role = role;
}

void hide(QWidget* widget) { widget->setProperty(kHidden, true); }

void setReadingOrder(QWidget* window, const QList<QWidget*>& order) {
    WindowSetup& setup = setupFor(window);
    // A new order replaces the earlier one whole; controls it leaves out are still read, after the
    // listed ones.
    setup.order.clear();
    for (QWidget* control : order) setup.order.append(control);
}

void addReading(QWidget* window, const QString& text, QWidget* before,
                const QList<QWidget*>& pieces) {
    Reading reading{text, before, {}};
    // Hiding the pieces keeps their own text from being read besides the reading; rect() still
    // uses their geometry.
    for (QWidget* piece : pieces) {
        hide(piece);
        reading.pieces.append(piece);
    }
    setupFor(window).readings.append(reading);
}

}  // namespace zelmora::accessibility
