#include <QLabel>
#include <QScreen>
#include <QtTest>

#include "systemdrag.h"
#include "ui/behaviour/windowdrag.h"

using zelmora::WindowDrag;

// Dragging a bare borderless window by a handle on a screen without a window
// manager, where the window follows the pointer events itself.
class tst_WindowDrag : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void followsThenSnaps_data();
    void followsThenSnaps();
    void otherButtonsOnlySnap();
    void handleWithoutDragIsLeftAlone();

private:
    QWidget* m_window = nullptr;
    QLabel* m_handle = nullptr;
    WindowDrag* m_drag = nullptr;
};

void tst_WindowDrag::init() {
    m_window = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    m_window->setFixedSize(401, 281);
    m_handle = new QLabel(QStringLiteral("handle"), m_window);
    m_handle->setGeometry(100, 100, 100, 40);
    m_drag = new WindowDrag(m_window);
    m_drag->addHandle(m_handle);
    m_window->move(300, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QTRY_COMPARE(m_window->pos(), QPoint(300, 300));
}

void tst_WindowDrag::cleanup() {
    delete m_window;
    m_window = nullptr;
}

// The window moves with the pointer from the press on, and snaps where the
// button is let go (the snap's thresholds are tst_snap's).
void tst_WindowDrag::followsThenSnaps_data() {
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("inside the screen") << QPoint(40, 30) << QPoint(340, 330);
    QTest::newRow("a tenth beyond the left") << QPoint(-341, 0) << QPoint(0, 300);
}

void tst_WindowDrag::followsThenSnaps() {
    QFETCH(QPoint, by);
    QFETCH(QPoint, expected);
    const QPoint start = m_handle->mapToGlobal(m_handle->rect().center());
#ifdef Q_OS_WIN
    // The system moves the window (no events of its own reach the handle).
    QList<QPoint> seen;
    QVERIFY(zelmora::windowtesting::systemDrag(start, {start + by / 2, start + by},
                                               [&](qsizetype) { seen.append(m_window->pos()); }));
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0], QPoint(300, 300) + by / 2);
    QTRY_COMPARE(m_window->pos(), expected);
#else
    // Pointer places on the screen, given to the handle where it is now.
    auto local = [this](QPoint global) { return m_handle->mapFromGlobal(global); };
    QTest::mousePress(m_handle, Qt::LeftButton, {}, local(start));
    QTest::mouseMove(m_handle, local(start + by / 2));
    QTRY_COMPARE(m_window->pos(), QPoint(300, 300) + by / 2);
    QTest::mouseMove(m_handle, local(start + by));
    QTRY_COMPARE(m_window->pos(), QPoint(300, 300) + by);
    QTest::mouseRelease(m_handle, Qt::LeftButton, {}, local(start + by));
    QTRY_COMPARE(m_window->pos(), expected);
#endif
}

// A right or middle press moves nothing but snaps a window that lies
// beyond an edge at once.
void tst_WindowDrag::otherButtonsOnlySnap() {
    const QRect screen = m_window->screen()->geometry();
    m_window->move(-100, screen.height() - 200);
    QTRY_COMPARE(m_window->pos(), QPoint(-100, screen.height() - 200));
    m_drag->press(Qt::RightButton, QPointF(0, 0));
    QTRY_COMPARE(m_window->pos(), QPoint(0, screen.height() - 281));
}

// Without a press the handle's pointer events are its own.
void tst_WindowDrag::handleWithoutDragIsLeftAlone() {
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), m_handle->mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QVERIFY(!m_drag->follow(&move));
    QCOMPARE(m_window->pos(), QPoint(300, 300));
}

QTEST_MAIN(tst_WindowDrag)
#include "tst_windowdrag.moc"
