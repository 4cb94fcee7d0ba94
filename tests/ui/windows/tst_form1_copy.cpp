#include <QAccessible>
#include <QClipboard>
#include <QSignalSpy>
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

namespace {

const QString kRule(40, QLatin1Char('-'));

// The first line of what Copy takes while the answer of 1, -3, 2 is stale.
const QString kStaleHeading = QStringLiteral("上一个方程 x² − 3x + 2 = 0 的答案：\r\n");

}  // namespace

// The main window's Copy: what it puts on the clipboard (the answer with the
// platform's line breaks, LF or Windows' CR LF) and confirms, by button and
// by Ctrl+C.
class tst_Form1Copy : public Form1TestCase {
    Q_OBJECT
private slots:
    void copyMessage_data();
    void copyMessage();
    void copyShortcut_data();
    void copyShortcut();
    void hiddenCopyIgnoresPress();
};

// Copy takes the caption and names the equation that caption was computed
// from, as the boxes read then: not a later Compute that failed, not one
// whose answer is still on its way in, and not what the boxes hold now.
// Left there by a Compute that ended without an answer, the answer is
// copied below a line naming its equation, and the message shows it so; a
// fresh answer is copied as it stands.
void tst_Form1Copy::copyMessage_data() {
    QTest::addColumn<QStringList>("lastBoxes");
    QTest::addColumn<QStringList>("editedTo");
    QTest::addColumn<int>("beats");  // of the slide clock after the last Compute; -1: to rest
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("heading");  // above the answer copied

    const QString first = QStringLiteral("1倍X的平方 + -3倍X + 2");
    QTest::newRow("the answered boxes, edited since")
        << QStringList{"1", "-3", "2"} << QStringList{"9", "9", "9"} << -1 << kAnswer132 << first
        << QString();
    QTest::newRow("a new answer at rest")
        << QStringList{"2", "3", "1"} << QStringList{} << -1 << kAnswer231
        << QStringLiteral("2倍X的平方 + 3倍X + 1") << QString();
    QTest::newRow("a new answer still leaving")
        << QStringList{"2", "3", "1"} << QStringList{} << 1 << kAnswer132 << first << QString();
    QTest::newRow("empty boxes of a failed Compute")
        << QStringList{"", " 5", ""} << QStringList{"7", "7", "7"} << -1 << kAnswer132 << first
        << kStaleHeading;
    QTest::newRow("no real roots") << QStringList{"1", "0", "1"} << QStringList{} << -1
                                   << kAnswer132 << first << kStaleHeading;
    QTest::newRow("unreadable texts") << QStringList{"1/0", "x", "2.5"} << QStringList{} << -1
                                      << kAnswer132 << first << kStaleHeading;
}

void tst_Form1Copy::copyMessage() {
    QFETCH(QStringList, lastBoxes);
    QFETCH(QStringList, editedTo);
    QFETCH(int, beats);
    QFETCH(QString, answer);
    QFETCH(QString, equation);
    QFETCH(QString, heading);
    slide(m_form)->setManualClock(true);
    fillBoxes(m_form, "1", "-3", "2");
    m_form->compute();
    QVERIFY(slideToRest(m_form));
    slide(m_form)->timer1Tick();

    MessageAnswerer answerer;
    fillBoxes(m_form, lastBoxes[0], lastBoxes[1], lastBoxes[2]);
    m_form->compute();
    if (beats < 0)
        QVERIFY(slideToRest(m_form));
    else
        for (int i = 0; i < beats; ++i) slide(m_form)->tick();
    if (!editedTo.isEmpty()) fillBoxes(m_form, editedTo[0], editedTo[1], editedTo[2]);

    QApplication::clipboard()->clear();
    const int before = answerer.seen().size();
    qxbutton* copy = button(m_form, Form1Control::Copy);
    QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
    QCOMPARE(answerer.seen().size(), before + 1);
    const QString expected = QStringLiteral("一元二次方程： ") + equation +
                             QStringLiteral("\r\n的计算结果为：\r\n") + kRule + "\r\n" + heading +
                             answer + "\r\n" + kRule + QStringLiteral("\r\n已经复制到剪贴板。");
    QCOMPARE(answerer.seen().last().text, shown(expected));
    QCOMPARE(answerer.seen().last().icon, QMessageBox::Information);
    QCOMPARE(answerer.seen().last().title, QStringLiteral("提示"));
    QCOMPARE(QApplication::clipboard()->text(), copied(heading + answer));
}

// Ctrl+C is the Copy command, with its message, from a box and from a
// button (the key filter sits on both); what it does in each case is
// tst_keyfilters' table.
void tst_Form1Copy::copyShortcut_data() {
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("failedSince");  // a Compute without an answer after it
    QTest::addColumn<Form1Control>("focus");
    QTest::addColumn<bool>("select");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("messages");

    QTest::newRow("no selection, Copy shown")
        << true << false << Form1Control::BoxB << false << kAnswer132 << 1;
    QTest::newRow("Compute focused, Copy shown")
        << true << false << Form1Control::Compute << false << kAnswer132 << 1;
    QTest::newRow("the answer focused")
        << true << false << Form1Control::Answer << false << kAnswer132 << 1;
    QTest::newRow("the stale answer focused")
        << true << true << Form1Control::Answer << false << kStaleHeading + kAnswer132 << 1;
}

void tst_Form1Copy::copyShortcut() {
    QFETCH(bool, answered);
    QFETCH(bool, failedSince);
    QFETCH(Form1Control, focus);
    QFETCH(bool, select);
    QFETCH(QString, clipboard);
    QFETCH(int, messages);
    slide(m_form)->setManualClock(true);
    fillBoxes(m_form, "1", "-3", "2");
    if (answered) {
        m_form->compute();
        QVERIFY(slideToRest(m_form));
        slide(m_form)->timer1Tick();
        QVERIFY(button(m_form, Form1Control::Copy)->isVisible());
    }
    if (failedSince) {
        MessageAnswerer answerer;
        fillBoxes(m_form, "1", "0", "1");
        m_form->compute();
        QVERIFY(m_form->answerIsStale());
        // The window is active again once the X server says so, a moment
        // after the box has gone.
        QVERIFY(QTest::qWaitForWindowActive(m_form));
    }
    auto* target = m_form->control(focus);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    if (select) box(m_form, Form1Control::BoxB)->selectAll();

    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    MessageAnswerer answerer;
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(answerer.seen().size(), messages);
    if (messages)
        QVERIFY(answerer.seen()[0].text.startsWith(
            QStringLiteral("一元二次方程： 1倍X的平方 + -3倍X + 2\n")));
    QCOMPARE(QApplication::clipboard()->text(), copied(clipboard));
    QTRY_COMPARE(QApplication::focusWidget(), target);
}

// The hidden Copy button pressed through assistive technology before any
// answer: nothing is copied and nothing is confirmed.
void tst_Form1Copy::hiddenCopyIgnoresPress() {
    qxbutton* copy = button(m_form, Form1Control::Copy);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(copy);
    QVERIFY(accessible && accessible->actionInterface());
    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    MessageAnswerer answerer;
    QSignalSpy clicks(copy, &qxbutton::clicked);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(clicks.count(), 1);
    QCOMPARE(answerer.seen().size(), 0);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("untouched"));
    QVERIFY(!copy->isVisible());
}

QTEST_MAIN(tst_Form1Copy)
#include "tst_form1_copy.moc"
