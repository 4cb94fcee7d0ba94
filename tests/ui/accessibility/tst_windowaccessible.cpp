#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#ifdef ZELMORA_HAVE_QPA_ACCESSIBILITY
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

#include "ui/accessibility/windowaccessible.h"

namespace accessibility = zelmora::accessibility;

namespace {

QList<QObject*> g_describedAnew;  // objects that sent DescriptionChanged

void listen(QAccessibleEvent* event) {
    if (event->type() == QAccessible::DescriptionChanged) g_describedAnew.append(event->object());
}

// A small dialog: a formula drawn as two pieces, a box, a button, a label
// that is read, and two things with nothing to read.
struct Window {
    QWidget window;
    QLabel* first;
    QLabel* empty;
    QWidget* blank;
    QLabel* x;
    QLabel* plus;
    QLineEdit* box;
    QPushButton* ok;
    QLabel* later;

    Window() {
        accessibility::exposeWindow(&window, QAccessible::Dialog);
        window.setWindowTitle(QStringLiteral("fixture"));
        window.resize(300, 120);
        first = new QLabel(QStringLiteral("first"), &window);
        empty = new QLabel(&window);
        empty->setGeometry(200, 0, 40, 20);
        blank = new QWidget(&window);
        x = new QLabel(QStringLiteral("X"), &window);
        x->setGeometry(10, 40, 20, 20);
        plus = new QLabel(QStringLiteral("+"), &window);
        plus->setGeometry(40, 40, 20, 20);
        box = new QLineEdit(&window);
        box->setGeometry(70, 40, 60, 20);
        box->setAccessibleName(QStringLiteral("box"));
        ok = new QPushButton(QStringLiteral("ok"), &window);
        ok->setGeometry(140, 40, 60, 20);
        ok->setAccessibleDescription(QStringLiteral("closes"));
        later = new QLabel(QStringLiteral("later"), &window);
        later->setGeometry(0, 90, 60, 20);
        accessibility::addReading(&window, QStringLiteral("X plus"), box, {x, plus});
        accessibility::setReadingOrder(&window, {box, ok, first});
    }

    QAccessibleInterface* iface() { return QAccessible::queryAccessibleInterface(&window); }
    QStringList childNames() {
        QStringList names;
        for (int i = 0; i < iface()->childCount(); ++i)
            names << iface()->child(i)->text(QAccessible::Name);
        return names;
    }
};

}  // namespace

class tst_WindowAccessible : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void roleIsTheWindowsOwn();
    void childrenInReadingOrder();
    void readingStandsWherePiecesAre();
    void readingGoesWithItsWindow();
    void announceThroughFocusedControl();
};

// A plain window is a "filler" to AT-SPI; ours are a frame and a dialog.
void tst_WindowAccessible::initTestCase() {
    QAccessible::installFactory(accessibility::windowFactory);
}

void tst_WindowAccessible::roleIsTheWindowsOwn() {
    Window dialog;
    QCOMPARE(dialog.iface()->role(), QAccessible::Dialog);
    QCOMPARE(dialog.iface()->text(QAccessible::Name), QStringLiteral("fixture"));
    QWidget frame;
    accessibility::exposeWindow(&frame, QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(&frame)->role(), QAccessible::Window);
}

// Ordered controls first, the reading just before the control it precedes,
// then the rest in stacking order; the pieces and everything without a name
// left out. Each child knows its place, as screen readers ask both ways.
void tst_WindowAccessible::childrenInReadingOrder() {
    Window w;
    QCOMPARE(w.childNames(), (QStringList{"X plus", "box", "ok", "first", "later"}));
    QAccessibleInterface* window = w.iface();
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        QCOMPARE(window->indexOfChild(child), i);
        QCOMPARE(child->parent(), window);
    }
    QCOMPARE(window->indexOfChild(QAccessible::queryAccessibleInterface(w.x)), -1);
    QCOMPARE(window->indexOfChild(QAccessible::queryAccessibleInterface(w.empty)), -1);
    QCOMPARE(window->indexOfChild(QAccessible::queryAccessibleInterface(w.blank)), -1);
    QVERIFY(!window->child(window->childCount()));
    QVERIFY(!window->child(-1));

    // A control that gains a name later is read from then on.
    w.empty->setText(QStringLiteral("now"));
    QCOMPARE(w.childNames(), (QStringList{"X plus", "box", "ok", "first", "now", "later"}));
}

// The reading covers its pieces on screen, so pointing at a piece finds it;
// pointing at a control finds that control.
void tst_WindowAccessible::readingStandsWherePiecesAre() {
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QAccessibleInterface* window = w.iface();
    QAccessibleInterface* reading = window->child(0);
    QCOMPARE(reading->role(), QAccessible::StaticText);
    QVERIFY(reading->state().readOnly);
    QVERIFY(!reading->state().invisible);
    const QPoint origin = w.window.mapToGlobal(QPoint(0, 0));
    QCOMPARE(reading->rect(), QRect(origin + QPoint(10, 40), QSize(50, 20)));

    const QPoint onPlus = w.plus->mapToGlobal(w.plus->rect().center());
    QCOMPARE(window->childAt(onPlus.x(), onPlus.y()), reading);
    const QPoint onBox = w.box->mapToGlobal(w.box->rect().center());
    QCOMPARE(window->childAt(onBox.x(), onBox.y()), QAccessible::queryAccessibleInterface(w.box));
    const QPoint onEmpty = w.empty->mapToGlobal(w.empty->rect().center());
    QVERIFY(!window->childAt(onEmpty.x(), onEmpty.y()));
}

// The reading has no widget; it is gone when its window is.
void tst_WindowAccessible::readingGoesWithItsWindow() {
    QAccessible::Id id = 0;
    {
        Window w;
        id = QAccessible::uniqueId(w.iface()->child(0));
        QVERIFY(QAccessible::accessibleInterface(id));
        QVERIFY(QAccessible::accessibleInterface(id)->isValid());
    }
    QVERIFY(!QAccessible::accessibleInterface(id));
}

// The focused control says the news as its description, every time, and has
// its own description back once the focus moves on.
void tst_WindowAccessible::announceThroughFocusedControl() {
    Window w;
    w.window.show();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.ok->setFocus();
    QTRY_VERIFY(w.ok->hasFocus());

#ifdef ZELMORA_HAVE_QPA_ACCESSIBILITY
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (platform) platform->setActive(true);
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(listen);
    auto restore = qScopeGuard([platform, previous] {
        QAccessible::installUpdateHandler(previous);
        if (platform) platform->setActive(false);
    });
    const bool hearing = platform && QAccessible::isActive();
#else
    const bool hearing = false;
#endif
    g_describedAnew.clear();

    accessibility::announceToFocus(w.later, QStringLiteral("news"));
    QCOMPARE(w.ok->accessibleDescription(), QStringLiteral("news"));
    accessibility::announceToFocus(w.later, QStringLiteral("news"));
    if (hearing) QCOMPARE(g_describedAnew, (QList<QObject*>{w.ok, w.ok}));

    // Nothing is said through the source itself.
    w.box->setFocus();
    QTRY_VERIFY(w.box->hasFocus());
    QCOMPARE(w.ok->accessibleDescription(), QStringLiteral("closes"));
    accessibility::announceToFocus(w.box, QStringLiteral("more"));
    QCOMPARE(w.box->accessibleDescription(), QString());

    accessibility::announceToFocus(w.later, QStringLiteral("more"));
    QCOMPARE(w.box->accessibleDescription(), QStringLiteral("more"));
    w.ok->setFocus();
    QTRY_VERIFY(w.ok->hasFocus());
    QCOMPARE(w.box->accessibleDescription(), QString());
    QCOMPARE(w.ok->accessibleDescription(), QStringLiteral("closes"));
}

QTEST_MAIN(tst_WindowAccessible)
#include "tst_windowaccessible.moc"
