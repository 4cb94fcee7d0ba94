/*
 * Sends synthetic mouse and key events to a real qxbutton and counts the clicks that come out,
 * then grabs its drawing to check the face in each state. Qt Test runs init() and cleanup() around
 * each data row, so a row starts with a fresh window, a focused button and a press count of zero.
 * click() takes its rows from click_data(): a short action word picks the event sequence, a number
 * gives the clicks expected.
 */
#include <QSignalSpy>
#include <QtTest>

#include "ui/widgets/qxbutton.h"
#include "windowtesting.h"

using zelmora::qxbutton;
namespace windowtesting = zelmora::windowtesting;

namespace {

// The window beneath the button: counts the mouse presses that reach it.
class Surface : public QWidget {
public:
    int presses = 0;

protected:
    // Qt hands a mouse press that a widget ignores on to its parent, so a button that let a right
    // or middle press through would raise this count.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

}  // namespace

class tst_qxbutton : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void click_data();
    void click();
    void look();

private:
    Surface* m_surface = nullptr;
    qxbutton* m_button = nullptr;
};

void tst_qxbutton::init() {
    // Parent of both widgets made below, so deleting it in cleanup() deletes them too.
    m_surface = new Surface;
    m_surface->resize(200, 100);
    m_button = new qxbutton(QStringLiteral("计算"), m_surface);
    m_button->setGeometry(20, 20, 57, 25);
    auto* other = new QWidget(m_surface);  // somewhere for the focus to go
    other->setFocusPolicy(Qt::StrongFocus);
    other->setGeometry(120, 20, 20, 20);
    QVERIFY(windowtesting::showActive(m_surface));
    m_button->setFocus();
}

void tst_qxbutton::cleanup() { delete m_surface; }

void tst_qxbutton::click_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left click") << "left" << 1;
    QTest::newRow("left press, release outside") << "left-out" << 0;
    QTest::newRow("right click") << "right" << 0;
    QTest::newRow("middle click") << "middle" << 0;
    QTest::newRow("Enter goes down") << "enter" << 1;
    QTest::newRow("Return goes down") << "return" << 1;
    QTest::newRow("keypad Enter") << "keypad-enter" << 1;
    QTest::newRow("Enter repeating") << "enter-repeat" << 1;
    QTest::newRow("Space let go") << "space" << 1;
    QTest::newRow("Space still held") << "space-held" << 0;
    QTest::newRow("Enter without focus") << "enter-unfocused" << 0;
}

void tst_qxbutton::click() {
    QFETCH(QString, action);
    QFETCH(int, clicks);

    QSignalSpy spy(m_button, &qxbutton::clicked);
    const QPoint centre = m_button->rect().center();
    if (action == "left") {
        QTest::mouseClick(m_button, Qt::LeftButton, {}, centre);
    } else if (action == "left-out") {
        QTest::mousePress(m_button, Qt::LeftButton, {}, centre);
        // (100, 60) lies past the 57 x 25 face; with the button at (20, 20) it is (120, 80) on the
        // surface, still inside its 200 x 100.
        QTest::mouseMove(m_button, QPoint(100, 60));
        QTest::mouseRelease(m_button, Qt::LeftButton, {}, QPoint(100, 60));
    } else if (action == "right") {
        QTest::mouseClick(m_button, Qt::RightButton, {}, centre);
    } else if (action == "middle") {
        QTest::mouseClick(m_button, Qt::MiddleButton, {}, centre);
    } else if (action == "enter") {
        QTest::keyPress(m_button, Qt::Key_Enter);
        QCOMPARE(spy.count(), 1);  // on the way down, not on release
        QTest::keyRelease(m_button, Qt::Key_Enter);
    } else if (action == "return") {
        QTest::keyClick(m_button, Qt::Key_Return);
    } else if (action == "keypad-enter") {
        QTest::keyClick(m_button, Qt::Key_Enter, Qt::KeypadModifier);
    } else if (action == "enter-repeat") {
        QTest::keyPress(m_button, Qt::Key_Return);
        // The last argument marks the event as an auto-repeat; the first press has already
        // clicked, so the count stays at 1 only if this one adds nothing.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(m_button, &repeat);
        QTest::keyRelease(m_button, Qt::Key_Return);
    } else if (action == "space") {
        QTest::keyPress(m_button, Qt::Key_Space);
        QCOMPARE(spy.count(), 0);  // only when let go
        QTest::keyRelease(m_button, Qt::Key_Space);
    } else if (action == "space-held") {
        QTest::keyPress(m_button, Qt::Key_Space);
        // Shows that the key reached the button, so the zero clicks do not come from a lost event.
        QVERIFY(m_button->isDown());
    } else if (action == "enter-unfocused") {
        // Children are listed in the order they were added, so last() is the plain widget init()
        // makes after the button.
        m_surface->findChildren<QWidget*>().last()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(spy.count(), clicks);
    // The button takes every press over it; none reaches the window beneath.
    QCOMPARE(m_surface->presses, 0);
}

// The face is drawn by the button itself: a light top, an orange edge while
// the pointer is over it, a darker face while held down.
void tst_qxbutton::look() {
    auto pixel = [this](QPoint at) { return m_button->grab().toImage().pixelColor(at); };
    const QPoint top(28, 3), bottom(28, 22), edge(28, 0);
    QVERIFY(pixel(top).lightness() > pixel(bottom).lightness());
    const QColor restingEdge = pixel(edge);

    QTest::mouseMove(m_button, m_button->rect().center());
    QTRY_VERIFY(m_button->underMouse());
    const QColor hoverEdge = pixel(edge);
    // A grey edge has equal red and blue and fails; a red of 230 needs a blue below 150.
    QVERIFY2(hoverEdge.red() > hoverEdge.blue() + 80, qPrintable(hoverEdge.name()));
    QVERIFY(hoverEdge != restingEdge);

    // Read with the pointer still over the button, so only the down state differs between the two
    // readings.
    const int restingFace = pixel(top).lightness();
    m_button->setDown(true);
    QVERIFY(pixel(top).lightness() < restingFace);
    m_button->setDown(false);
}

QTEST_MAIN(tst_qxbutton)
#include "tst_qxbutton.moc"
