#include <QAccessible>
#include <QClipboard>
#include <QSignalSpy>
#include <QtTest>

#include "messageanswerer.h"
#include "ui/windows/accessibleclasses.h"
#include "ui/windows/form1.h"
#include "ui/windows/form2.h"
#include "windowtesting.h"

using zelmora::Form1;
using zelmora::Form2;
using zelmora::qxbutton;
using namespace zelmora::windowtesting;

namespace {

const QString kRule(40, QLatin1Char('-'));

}  // namespace

// The main window's Copy: what it puts on the clipboard and confirms, by
// button and by Ctrl+C.
class tst_Form1Copy : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void copyMessage_data();
    void copyMessage();
    void copyShortcut_data();
    void copyShortcut();
    void hiddenCopyIgnoresPress();

private:
    Form1* m_form = nullptr;
};

void tst_Form1Copy::initTestCase() { zelmora::installAccessibleClasses(); }

void tst_Form1Copy::init() {
    m_form = new Form1;
    QVERIFY(showActive(m_form));
}

void tst_Form1Copy::cleanup() {
    delete m_form;
    m_form = nullptr;
}

// The confirmation repeats the boxes as the last Compute read them, even
// when that Compute failed or the boxes were edited since, and the caption
// at the moment of the click.
void tst_Form1Copy::copyMessage_data() {
    QTest::addColumn<QStringList>("lastBoxes");
    QTest::addColumn<QStringList>("editedTo");
    QTest::addColumn<QString>("expected");

    const QString tail = QStringLiteral("\r\n的计算结果为：\r\n") + kRule + "\r\n" + kAnswer132 +
                         "\r\n" + kRule + QStringLiteral("\r\n已经复制到剪贴板。");
    QTest::newRow("the answered boxes")
        << QStringList{"1", "-3", "2"} << QStringList{"9", "9", "9"}
        << QStringLiteral("一元二次方程： 1倍X的平方 + -3倍X + 2") + tail;
    QTest::newRow("empty boxes of a failed Compute")
        << QStringList{"", " 5", ""} << QStringList{"7", "7", "7"}
        << QStringLiteral("一元二次方程： 倍X的平方 +  5倍X + ") + tail;
    QTest::newRow("a failed Compute's texts")
        << QStringList{"1/0", "x", "2.5"} << QStringList{}
        << QStringLiteral("一元二次方程： 1/0倍X的平方 + x倍X + 2.5") + tail;
}

void tst_Form1Copy::copyMessage() {
    QFETCH(QStringList, lastBoxes);
    QFETCH(QStringList, editedTo);
    QFETCH(QString, expected);
    slide(m_form)->setManualClock(true);
    fillBoxes(m_form, "1", "-3", "2");
    m_form->compute();
    QVERIFY(slideToRest(m_form));
    slide(m_form)->timer1Tick();

    MessageAnswerer answerer;
    fillBoxes(m_form, lastBoxes[0], lastBoxes[1], lastBoxes[2]);
    m_form->compute();
    QVERIFY(slideToRest(m_form));
    if (!editedTo.isEmpty()) fillBoxes(m_form, editedTo[0], editedTo[1], editedTo[2]);

    QApplication::clipboard()->clear();
    const int before = answerer.seen().size();
    qxbutton* copy = button(m_form, "copy");
    QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
    QCOMPARE(answerer.seen().size(), before + 1);
    QCOMPARE(answerer.seen().last().text, shown(expected));
    QCOMPARE(answerer.seen().last().icon, QMessageBox::Information);
    QCOMPARE(answerer.seen().last().title, QStringLiteral("提示"));
    QCOMPARE(QApplication::clipboard()->text(), kAnswer132);
}

// Ctrl+C is the Copy command, with its message, from a box and from a
// button (the key filter sits on both); what it does in each case is
// tst_keyfilters' table.
void tst_Form1Copy::copyShortcut_data() {
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("select");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("messages");

    QTest::newRow("no selection, Copy shown") << true << "Text2" << false << kAnswer132 << 1;
    QTest::newRow("Compute focused, Copy shown") << true << "qxbutton1" << false << kAnswer132 << 1;
}

void tst_Form1Copy::copyShortcut() {
    QFETCH(bool, answered);
    QFETCH(QString, focus);
    QFETCH(bool, select);
    QFETCH(QString, clipboard);
    QFETCH(int, messages);
    slide(m_form)->setManualClock(true);
    fillBoxes(m_form, "1", "-3", "2");
    if (answered) {
        m_form->compute();
        QVERIFY(slideToRest(m_form));
        slide(m_form)->timer1Tick();
        QVERIFY(button(m_form, "copy")->isVisible());
    }
    auto* target = m_form->findChild<QWidget*>(focus);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    if (select) box(m_form, "Text2")->selectAll();

    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    MessageAnswerer answerer;
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(answerer.seen().size(), messages);
    if (messages)
        QVERIFY(answerer.seen()[0].text.startsWith(
            QStringLiteral("一元二次方程： 1倍X的平方 + -3倍X + 2\n")));
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
    QTRY_COMPARE(QApplication::focusWidget(), target);
}

// The hidden Copy button pressed through assistive technology before any
// answer: nothing is copied and nothing is confirmed.
void tst_Form1Copy::hiddenCopyIgnoresPress() {
    qxbutton* copy = button(m_form, "copy");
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
