#include <QScreen>
#include <QtTest>
#include <optional>

#include "form1testcase.h"
#include "messageanswerer.h"
#include "systemdrag.h"
#include "ui/windows/form1.h"
#include "ui/windows/form2.h"
#include "windowtesting.h"

using zelmora::Form1;
using zelmora::Form2;
using zelmora::qxbutton;
using namespace zelmora::windowtesting;

// Dragging the main window: where a drag may start, and the snap that ends
// it (the snap's thresholds are tst_snap's).
class tst_Form1Drag : public Form1TestCase {
    Q_OBJECT
private slots:
    void dragFrom_data();
    void dragFrom();
    void snapAfterRelease_data();
    void snapAfterRelease();
};

// Where a left-button drag starts decides whether the window moves.
void tst_Form1Drag::dragFrom_data() {
    // The control a drag starts on; none: the bare surface.
    using Where = std::optional<Form1Control>;
    QTest::addColumn<Where>("where");
    QTest::addColumn<bool>("moves");
    QTest::newRow("bare surface") << Where() << true;
    QTest::newRow("Exit box outside its caption") << Where(Form1Control::ExitHandle) << true;
    QTest::newRow("Label2") << Where(Form1Control::SignHint) << true;
    QTest::newRow("Label6") << Where(Form1Control::Hint) << true;
    QTest::newRow("Label7") << Where(Form1Control::Help) << true;
    QTest::newRow("answer label") << Where(Form1Control::Answer) << true;
    QTest::newRow("Exit label") << Where(Form1Control::Exit) << false;
    QTest::newRow("About label") << Where(Form1Control::About) << false;
    QTest::newRow("X") << Where(Form1Control::EquationX) << false;
    QTest::newRow("2") << Where(Form1Control::EquationSquare) << false;
    QTest::newRow("+") << Where(Form1Control::EquationPlus) << false;
    QTest::newRow("x+") << Where(Form1Control::EquationXPlus) << false;
    QTest::newRow("= 0") << Where(Form1Control::EquationEquals) << false;
    QTest::newRow("text box") << Where(Form1Control::BoxB) << false;
    QTest::newRow("Compute button") << Where(Form1Control::Compute) << false;
}

void tst_Form1Drag::dragFrom() {
    QFETCH(std::optional<Form1Control>, where);
    QFETCH(bool, moves);
    MessageAnswerer answerer;  // a click on Compute with empty boxes
    QWidget* target = m_form;
    QPoint at(300, 200);
    if (where) {
        target = m_form->control(*where);
        QVERIFY(target);
        at = where == Form1Control::ExitHandle ? QPoint(1, 1) : target->rect().center();
    }
    m_form->move(300, 300);
    QTRY_COMPARE(m_form->pos(), QPoint(300, 300));
#ifdef Q_OS_WIN
    if (moves) {  // the system's move, which only the system's input drives
        const QPoint from = target->mapToGlobal(at);
        QVERIFY(systemDrag(from, {from + QPoint(40, 30)}, [](qsizetype) {}));
        QTRY_COMPARE(m_form->pos(), QPoint(340, 330));
        return;
    }
#endif
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    QTest::mouseMove(target, at + QPoint(40, 30));
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    QTRY_COMPARE(m_form->pos(), moves ? QPoint(340, 330) : QPoint(300, 300));
}

// The snap after a left-button drag ends, and at once for the other
// buttons; the thresholds on all four edges are tst_snap's.
void tst_Form1Drag::snapAfterRelease_data() {
    QTest::addColumn<QPoint>("dropped");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("expected");

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int right = screen.width() - 401;    // flush right
    const int bottom = screen.height() - 281;  // flush bottom
    // A tenth of 401 px is 40.1 px: 41 px beyond the right edge snaps.
    QTest::newRow("left button, right edge")
        << QPoint(right + 41, 300) << int(Qt::LeftButton) << QPoint(right, 300);
    QTest::newRow("right button snaps at once")
        << QPoint(-100, -100) << int(Qt::RightButton) << QPoint(0, 0);
    QTest::newRow("middle button snaps at once")
        << QPoint(right + 100, bottom + 100) << int(Qt::MiddleButton) << QPoint(right, bottom);
}

void tst_Form1Drag::snapAfterRelease() {
    QFETCH(QPoint, dropped);
    QFETCH(int, button);
    QFETCH(QPoint, expected);
    m_form->move(dropped);
    QTRY_COMPARE(m_form->pos(), dropped);
    // A point of the bare surface that is on the screen wherever the window is.
    const QPoint at(dropped.x() < 0 ? 300 : 60, dropped.y() < 0 ? 200 : 60);
    const auto mouseButton = Qt::MouseButton(button);
#ifdef Q_OS_WIN
    if (mouseButton == Qt::LeftButton) {  // the system's move, as above
        const QPoint from = m_form->mapToGlobal(at);
        QList<QPoint> seen;
        QVERIFY(systemDrag(from, {from, from}, [&](qsizetype) { seen.append(m_form->pos()); }));
        QCOMPARE(seen.value(0), dropped);  // not before the release
        QTRY_COMPARE(m_form->pos(), expected);
        return;
    }
#endif
    QTest::mousePress(m_form, mouseButton, {}, at);
    if (mouseButton == Qt::LeftButton) QCOMPARE(m_form->pos(), dropped);  // not before the release
    QTest::mouseRelease(m_form, mouseButton, {}, at);
    QTRY_COMPARE(m_form->pos(), expected);
}

QTEST_MAIN(tst_Form1Drag)
#include "tst_form1_drag.moc"
