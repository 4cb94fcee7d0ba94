#include <QClipboard>
#include <QtTest>

#include "form1testcase.h"
#include "messageanswerer.h"
#include "ui/windows/form1.h"
#include "ui/windows/form2.h"
#include "windowtesting.h"

using zelmora::Form1;
using zelmora::Form2;
using zelmora::qxbutton;
using namespace zelmora::windowtesting;

// The main window without a mouse: Tab, Enter, held keys.
class tst_Form1Keys : public Form1TestCase {
    Q_OBJECT
private slots:
    void keyboardOnly();
    void enterHeldInBox_data();
    void enterHeldInBox();
    void heldEnterKeepsMessageOpen();
};

// The whole flow without a mouse: Tab runs through the boxes and Compute,
// the answer and Copy once they are shown, About and Exit, then around to
// Text1 (Shift+Tab back the same way), never through another label; Enter
// in any box computes; Enter on Copy copies.
void tst_Form1Keys::keyboardOnly() {
    auto tabs = [](int count, bool back) {
        QStringList visited;
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
            visited << QApplication::focusWidget()->objectName();
        }
        return visited;
    };
    // The controls' object names, as tabs() lists them.
    auto names = [](std::initializer_list<Form1Control> keys) {
        QStringList list;
        for (Form1Control key : keys) list << QLatin1String(design(key).name);
        return list;
    };
    QCOMPARE(QApplication::focusWidget(), box(m_form, Form1Control::BoxA));
    using enum Form1Control;
    QCOMPARE(tabs(6, false), names({BoxB, BoxC, Compute, About, Exit, BoxA}));
    QCOMPARE(tabs(3, true), names({Exit, About, Compute}));
    QCOMPARE(tabs(3, false), names({About, Exit, BoxA}));
    QTest::keyClicks(box(m_form, Form1Control::BoxA), "2");
    QTest::keyClick(box(m_form, Form1Control::BoxA), Qt::Key_Tab);
    QTest::keyClicks(box(m_form, Form1Control::BoxB), "3");
    QTest::keyClick(box(m_form, Form1Control::BoxB), Qt::Key_Tab);
    QTest::keyClicks(box(m_form, Form1Control::BoxC), "1");
    QTest::keyClick(box(m_form, Form1Control::BoxC), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(box(m_form, Form1Control::BoxB), Qt::Key_Enter);  // Enter in a middle box
    QCOMPARE(slide(m_form)->answerText(), kAnswer231);
    QTRY_VERIFY(button(m_form, Form1Control::Copy)->isVisible());

    box(m_form, Form1Control::BoxA)->setFocus();
    QCOMPARE(tabs(8, false), names({BoxB, BoxC, Compute, Answer, Copy, About, Exit, BoxA}));
    QCOMPARE(tabs(3, true), names({Exit, About, Copy}));

    QTRY_COMPARE(caption(m_form), kAnswer231);
    QApplication::clipboard()->clear();
    MessageAnswerer answerer;
    QTest::keyClick(button(m_form, Form1Control::Copy), Qt::Key_Return);
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(QApplication::clipboard()->text(), copied(kAnswer231));
}

// Enter held down in a box: the press computes once, its auto-repeats do
// nothing, so the slide is not restarted and no message flashes again.
void tst_Form1Keys::enterHeldInBox_data() {
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("messages");
    QTest::newRow("an answer") << QStringList{"1", "-3", "2"} << 0;
    QTest::newRow("an empty box") << QStringList{"1", "", "2"} << 1;
}

void tst_Form1Keys::enterHeldInBox() {
    QFETCH(QStringList, boxes);
    QFETCH(int, messages);
    slide(m_form)->setManualClock(true);
    fillBoxes(m_form, boxes[0], boxes[1], boxes[2]);
    QLineEdit* text3 = box(m_form, Form1Control::BoxC);
    text3->setFocus();
    MessageAnswerer answerer;
    auto press = [text3](bool autoRepeat) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                        autoRepeat);
        QApplication::sendEvent(text3, &event);
    };
    press(false);
    for (int i = 0; i < 3; ++i) {
        slide(m_form)->tick();
        press(true);
    }
    QCOMPARE(answerer.seen().size(), messages);
    if (messages == 0) {
        // Three beats of one slide: out in two, then 100 twips in from the right.
        QVERIFY(slide(m_form)->state().wrapped);
        QCOMPARE(slide(m_form)->state().left, 5915.0f);
    }
}

// The Enter that opened a message, still held, repeats into the box: the
// message stays up until a fresh press or a click answers it.
void tst_Form1Keys::heldEnterKeepsMessageOpen() {
    fillBoxes(m_form, "1", "", "2");
    QLineEdit* text3 = box(m_form, Form1Control::BoxC);
    text3->setFocus();
    QTimer::singleShot(50, [] {
        for (int i = 0; i < 3 && QApplication::activeModalWidget(); ++i) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                             true);
            QApplication::sendEvent(QApplication::focusWidget(), &repeat);
        }
    });
    // Answered by the test only after 300 ms: had a repeat answered it
    // first, the answerer would have seen no box.
    MessageAnswerer answerer({}, 300);
    QTest::keyClick(text3, Qt::Key_Return);
    QCOMPARE(answerer.seen().size(), 1);
}

QTEST_MAIN(tst_Form1Keys)
#include "tst_form1_keys.moc"
