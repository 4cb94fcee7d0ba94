#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include "messageanswerer.h"
#include "ui/widgets/answerlabel.h"
#include "ui/widgets/qxbutton.h"
#include "ui/windows/form1.h"
#include "ui/windows/form2.h"
#include "windowtesting.h"

using zelmora::Form1;
using zelmora::Form2;
using zelmora::qxbutton;
namespace windowtesting = zelmora::windowtesting;
using namespace zelmora::windowtesting;

namespace {

const QString kRule(40, QLatin1Char('-'));

}  // namespace

class tst_Form1 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void computeEndToEnd_data();
    void computeEndToEnd();
    void failureEndings_data();
    void failureEndings();
    void failureWhileLeaving_data();
    void failureWhileLeaving();
    void copyMessage_data();
    void copyMessage();
    void keyboardOnly();
    void copyShortcut_data();
    void copyShortcut();
    void enterHeldInBox_data();
    void enterHeldInBox();
    void heldEnterKeepsMessageOpen();
    void hiddenCopyIgnoresPress();
    void answerClearsCopyButton();
    void noIdleTimerDuringSlide();
    void helpTooltip();
    void decimalsBesideAnswer_data();
    void decimalsBesideAnswer();
    void tooltipFollowsAnswer();
    void tooltipClearOfLines();
    void boxShowsStart_data();
    void boxShowsStart();
    void focusMark_data();
    void focusMark();
    void exitLabel();
    void shape();
    void dragFrom_data();
    void dragFrom();
    void snapAfterRelease_data();
    void snapAfterRelease();

private:
    QLineEdit* box(const char* name) const { return m_form->findChild<QLineEdit*>(name); }
    QLabel* label(const char* name) const { return m_form->findChild<QLabel*>(name); }
    qxbutton* button(const char* name) const { return m_form->findChild<qxbutton*>(name); }
    void fill(const QString& a, const QString& b, const QString& c);
    void tickUntilIdle();
    // What the pointer resting on widget's centre asks for: its tooltip.
    static void restPointerOn(QWidget* widget, QPoint at = QPoint(-1, -1));
    // The tooltip Qt shows, or null.
    static QWidget* tooltip();

    Form1* m_form = nullptr;
};

void tst_Form1::init() {
    m_form = new Form1;
    QVERIFY(windowtesting::showActive(m_form));
}

void tst_Form1::cleanup() {
    delete m_form;
    m_form = nullptr;
}

void tst_Form1::fill(const QString& a, const QString& b, const QString& c) {
    windowtesting::fillBoxes(m_form, a, b, c);
}

void tst_Form1::tickUntilIdle() { QVERIFY(windowtesting::slideToRest(m_form)); }

QWidget* tst_Form1::tooltip() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) return w;
    return nullptr;
}

void tst_Form1::restPointerOn(QWidget* widget, QPoint at) {
    if (at == QPoint(-1, -1)) at = widget->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

// A new user's Compute: keys into the boxes, the Compute button by mouse or
// keyboard, the slide on the real clock, Copy, the clipboard.
void tst_Form1::computeEndToEnd_data() {
    QTest::addColumn<QString>("trigger");
    QTest::newRow("mouse on Compute") << "mouse";
    QTest::newRow("Space on Compute") << "space";
    QTest::newRow("Enter on Compute") << "enter";
    QTest::newRow("Enter in the last box") << "box-enter";
}

void tst_Form1::computeEndToEnd() {
    QFETCH(QString, trigger);
    qxbutton* compute = button("qxbutton1");
    qxbutton* copy = button("copy");
    QCOMPARE(QApplication::focusWidget(), box("Text1"));
    QVERIFY(!copy->isVisible());

    QTest::keyClicks(box("Text1"), "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box("Text2"));
    QTest::keyClicks(box("Text2"), "-3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box("Text3"));
    QTest::keyClicks(box("Text3"), "2");
    if (trigger == "box-enter") {
        QTest::keyClick(box("Text3"), Qt::Key_Return);
    } else if (trigger == "mouse") {
        QTest::mouseClick(compute, Qt::LeftButton, {}, compute->rect().center());
    } else {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), compute);
        if (trigger == "space")
            QTest::keyClick(compute, Qt::Key_Space);
        else
            QTest::keyClick(compute, Qt::Key_Enter);
    }
    QCOMPARE(slide(m_form)->answerText(), kAnswer132);
    QCOMPARE(compute->text(), QStringLiteral("计算"));

    QTRY_COMPARE(caption(m_form), kAnswer132);
    QCOMPARE(label("Label8")->text(), shown(kAnswer132));
    QTRY_VERIFY(!slide(m_form)->state().timer2On);
    QCOMPARE(slide(m_form)->state().left, 240.0f);
    QCOMPARE(label("Label8")->pos(), QPoint(16, 136));
    QTRY_VERIFY(copy->isVisible());
    QVERIFY(!slide(m_form)->state().timer1On);

    // Once shown, the Copy button is in the focus chain after Compute.
    compute->setFocus();
    QTest::keyClick(compute, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), copy);

    QApplication::clipboard()->clear();
    MessageAnswerer answerer;
    QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen()[0].title, QStringLiteral("提示"));
    QCOMPARE(answerer.seen()[0].icon, QMessageBox::Information);
    QCOMPARE(answerer.seen()[0].buttons, QList{QMessageBox::Ok});
    QCOMPARE(QApplication::clipboard()->text(), kAnswer132);
}

// The three endings without an answer: one message box, the caption back to
// "计算", answerText "答案", and the label and the Copy button untouched.
void tst_Form1::failureEndings_data() {
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("captionDuringMessage");

    const QString failure =
        QStringLiteral("程序出现错误！请更正您的输入，有可能是您的输入过大导致的！");
    QTest::newRow("empty box") << QStringList{"1", "", "2"} << QStringLiteral("请不要输入空值！")
                               << int(QMessageBox::NoIcon) << QStringLiteral("计算");
    QTest::newRow("no real roots")
        << QStringList{"1", "0", "1"} << QStringLiteral("此方程没有实数根！")
        << int(QMessageBox::NoIcon) << QStringLiteral("计算中...");
    QTest::newRow("a = 0") << QStringList{"0", "2", "1"} << failure << int(QMessageBox::Information)
                           << QStringLiteral("计算中...");
    QTest::newRow("zero denominator")
        << QStringList{"1", "1", "3/0"} << failure << int(QMessageBox::Information)
        << QStringLiteral("计算中...");
}

void tst_Form1::failureEndings() {
    QFETCH(QStringList, boxes);
    QFETCH(QString, text);
    QFETCH(int, icon);
    QFETCH(QString, captionDuringMessage);
    slide(m_form)->setManualClock(true);
    qxbutton* compute = button("qxbutton1");
    auto failOnce = [&] {
        MessageAnswerer answerer([compute] { return compute->text(); });
        fill(boxes[0], boxes[1], boxes[2]);
        m_form->compute();
        QCOMPARE(answerer.seen().size(), 1);
        const MessageAnswerer::Seen& seen = answerer.seen().last();
        QCOMPARE(seen.title, QStringLiteral("提示"));
        QCOMPARE(seen.text, text);
        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(seen.buttons, QList{QMessageBox::Ok});
        QCOMPARE(seen.extra, captionDuringMessage);
        QCOMPARE(compute->text(), QStringLiteral("计算"));
        QCOMPARE(slide(m_form)->answerText(), kNoAnswer);
    };

    // Before any answer: the label stays "答案" and Copy stays hidden.
    failOnce();
    if (QTest::currentTestFailed()) return;
    QVERIFY(!slide(m_form)->state().timer2On);
    QCOMPARE(slide(m_form)->state().left, 240.0f);
    slide(m_form)->timer1Tick();
    QCOMPARE(caption(m_form), kNoAnswer);
    QVERIFY(!button("copy")->isVisible());

    // After an answer: the answer stays where it rests, Copy stays visible.
    fill("1", "-3", "2");
    m_form->compute();
    tickUntilIdle();
    slide(m_form)->timer1Tick();
    QVERIFY(button("copy")->isVisible());
    const QPoint home = label("Label8")->pos();
    failOnce();
    QCOMPARE(caption(m_form), kAnswer132);
    QCOMPARE(label("Label8")->pos(), home);
    QVERIFY(button("copy")->isVisible());

    // While an answer is still leaving: the failure stored "答案", and that
    // is what the wrap swaps in.
    fill("2", "3", "1");
    m_form->compute();
    slide(m_form)->tick();
    failOnce();
    tickUntilIdle();
    QCOMPARE(caption(m_form), kNoAnswer);
}

// A Compute that fails while the previous answer is still leaving, on the
// real clock, with the message left open while the slide runs on: the wrap
// swaps in "答案", never an answer from before, and a hidden Copy button
// stays hidden, so Copy can never pair the failed equation with old roots.
void tst_Form1::failureWhileLeaving_data() {
    QTest::addColumn<bool>("answerAtRest");
    QTest::addColumn<QStringList>("failing");
    QTest::newRow("spoiled box, answer at rest") << true << QStringList{"1", "x", "2"};
    QTest::newRow("no real roots, answer at rest") << true << QStringList{"1", "0", "1"};
    QTest::newRow("empty box, answer at rest") << true << QStringList{"1", "", "2"};
    QTest::newRow("spoiled box, first answer") << false << QStringList{"1", "x", "2"};
    QTest::newRow("empty box, first answer") << false << QStringList{"", "3", "1"};
}

void tst_Form1::failureWhileLeaving() {
    QFETCH(bool, answerAtRest);
    QFETCH(QStringList, failing);
    qxbutton* copy = button("copy");
    if (answerAtRest) {
        fill("1", "-3", "2");
        m_form->compute();
        QTRY_VERIFY(copy->isVisible() && !slide(m_form)->state().timer2On);
    }
    fill("2", "3", "1");
    m_form->compute();  // the old caption starts leaving
    {
        // Held open long enough for the label to wrap and for Timer1 to tick.
        MessageAnswerer answerer([this] { return caption(m_form); }, 400);
        fill(failing[0], failing[1], failing[2]);
        m_form->compute();
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen()[0].extra, kNoAnswer);
    }
    QTRY_VERIFY(!slide(m_form)->state().timer2On);
    QCOMPARE(caption(m_form), kNoAnswer);
    QCOMPARE(copy->isVisible(), answerAtRest);
}

// Copy takes the caption and names the equation that caption was computed
// from, as the boxes read then: not a later Compute that failed, not one
// whose answer is still on its way in, and not what the boxes hold now.
void tst_Form1::copyMessage_data() {
    QTest::addColumn<QStringList>("lastBoxes");
    QTest::addColumn<QStringList>("editedTo");
    QTest::addColumn<int>("beats");  // of the slide clock after the last Compute; -1: to rest
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("equation");

    const QString first = QStringLiteral("1倍X的平方 + -3倍X + 2");
    QTest::newRow("the answered boxes, edited since")
        << QStringList{"1", "-3", "2"} << QStringList{"9", "9", "9"} << -1 << kAnswer132 << first;
    QTest::newRow("a new answer at rest") << QStringList{"2", "3", "1"} << QStringList{} << -1
                                          << kAnswer231 << QStringLiteral("2倍X的平方 + 3倍X + 1");
    QTest::newRow("a new answer still leaving")
        << QStringList{"2", "3", "1"} << QStringList{} << 1 << kAnswer132 << first;
    QTest::newRow("empty boxes of a failed Compute")
        << QStringList{"", " 5", ""} << QStringList{"7", "7", "7"} << -1 << kAnswer132 << first;
    QTest::newRow("no real roots")
        << QStringList{"1", "0", "1"} << QStringList{} << -1 << kAnswer132 << first;
    QTest::newRow("unreadable texts")
        << QStringList{"1/0", "x", "2.5"} << QStringList{} << -1 << kAnswer132 << first;
}

void tst_Form1::copyMessage() {
    QFETCH(QStringList, lastBoxes);
    QFETCH(QStringList, editedTo);
    QFETCH(int, beats);
    QFETCH(QString, answer);
    QFETCH(QString, equation);
    slide(m_form)->setManualClock(true);
    fill("1", "-3", "2");
    m_form->compute();
    tickUntilIdle();
    slide(m_form)->timer1Tick();

    MessageAnswerer answerer;
    fill(lastBoxes[0], lastBoxes[1], lastBoxes[2]);
    m_form->compute();
    if (beats < 0)
        tickUntilIdle();
    else
        for (int i = 0; i < beats; ++i) slide(m_form)->tick();
    if (!editedTo.isEmpty()) fill(editedTo[0], editedTo[1], editedTo[2]);

    QApplication::clipboard()->clear();
    const int before = answerer.seen().size();
    qxbutton* copy = button("copy");
    QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
    QCOMPARE(answerer.seen().size(), before + 1);
    const QString expected = QStringLiteral("一元二次方程： ") + equation +
                             QStringLiteral("\r\n的计算结果为：\r\n") + kRule + "\r\n" + answer +
                             "\r\n" + kRule + QStringLiteral("\r\n已经复制到剪贴板。");
    QCOMPARE(answerer.seen().last().text, shown(expected));
    QCOMPARE(answerer.seen().last().icon, QMessageBox::Information);
    QCOMPARE(answerer.seen().last().title, QStringLiteral("提示"));
    QCOMPARE(QApplication::clipboard()->text(), answer);
}

// The whole flow without a mouse: Tab runs through the boxes and Compute,
// and Copy once it is shown, then around to Text1 (Shift+Tab back the same
// way), never through a label; Enter in any box computes; Enter on Copy
// copies.
void tst_Form1::keyboardOnly() {
    auto tabs = [](int count, bool back) {
        QStringList visited;
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
            visited << QApplication::focusWidget()->objectName();
        }
        return visited;
    };
    QCOMPARE(QApplication::focusWidget(), box("Text1"));
    QCOMPARE(tabs(4, false), (QStringList{"Text2", "Text3", "qxbutton1", "Text1"}));
    QCOMPARE(tabs(2, true), (QStringList{"qxbutton1", "Text3"}));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), box("Text1"));
    QTest::keyClicks(box("Text1"), "2");
    QTest::keyClick(box("Text1"), Qt::Key_Tab);
    QTest::keyClicks(box("Text2"), "3");
    QTest::keyClick(box("Text2"), Qt::Key_Tab);
    QTest::keyClicks(box("Text3"), "1");
    QTest::keyClick(box("Text3"), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(box("Text2"), Qt::Key_Enter);  // Enter in a middle box
    QCOMPARE(slide(m_form)->answerText(), kAnswer231);
    QTRY_VERIFY(button("copy")->isVisible());

    box("Text1")->setFocus();
    QCOMPARE(tabs(5, false), (QStringList{"Text2", "Text3", "qxbutton1", "copy", "Text1"}));
    QCOMPARE(tabs(2, true), (QStringList{"copy", "qxbutton1"}));

    QTRY_COMPARE(caption(m_form), kAnswer231);
    QApplication::clipboard()->clear();
    MessageAnswerer answerer;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button("copy"));
    QTest::keyClick(button("copy"), Qt::Key_Return);
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(QApplication::clipboard()->text(), kAnswer231);
}

// Ctrl+C: a box with a selection copies it; with nothing selected, or on a
// button, it is the Copy command once Copy is shown (one message), and
// nothing at all before that.
void tst_Form1::copyShortcut_data() {
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("select");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("messages");

    const QString untouched = QStringLiteral("untouched");
    QTest::newRow("selection, Copy shown") << true << "Text2" << true << "-3" << 0;
    QTest::newRow("no selection, Copy shown") << true << "Text2" << false << kAnswer132 << 1;
    QTest::newRow("Compute focused, Copy shown") << true << "qxbutton1" << false << kAnswer132 << 1;
    QTest::newRow("Copy focused") << true << "copy" << false << kAnswer132 << 1;
    QTest::newRow("selection, before an answer") << false << "Text2" << true << "-3" << 0;
    QTest::newRow("no selection, before an answer") << false << "Text2" << false << untouched << 0;
    QTest::newRow("Compute focused, before an answer")
        << false << "qxbutton1" << false << untouched << 0;
}

void tst_Form1::copyShortcut() {
    QFETCH(bool, answered);
    QFETCH(QString, focus);
    QFETCH(bool, select);
    QFETCH(QString, clipboard);
    QFETCH(int, messages);
    slide(m_form)->setManualClock(true);
    fill("1", "-3", "2");
    if (answered) {
        m_form->compute();
        tickUntilIdle();
        slide(m_form)->timer1Tick();
        QVERIFY(button("copy")->isVisible());
    }
    auto* target = m_form->findChild<QWidget*>(focus);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    if (select) box("Text2")->selectAll();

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

// Enter held down in a box: the press computes once, its auto-repeats do
// nothing, so the slide is not restarted and no message flashes again.
void tst_Form1::enterHeldInBox_data() {
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("messages");
    QTest::newRow("an answer") << QStringList{"1", "-3", "2"} << 0;
    QTest::newRow("an empty box") << QStringList{"1", "", "2"} << 1;
}

void tst_Form1::enterHeldInBox() {
    QFETCH(QStringList, boxes);
    QFETCH(int, messages);
    slide(m_form)->setManualClock(true);
    fill(boxes[0], boxes[1], boxes[2]);
    QLineEdit* text3 = box("Text3");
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

// The hidden Copy button pressed through assistive technology before any
// answer: nothing is copied and nothing is confirmed.
// The Enter that opened a message, still held, repeats into the box: the
// message stays up until a fresh press or a click answers it.
void tst_Form1::heldEnterKeepsMessageOpen() {
    fill("1", "", "2");
    QLineEdit* text3 = box("Text3");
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

void tst_Form1::hiddenCopyIgnoresPress() {
    qxbutton* copy = button("copy");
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

// The longest answer, six lines, ends above the Copy button and inside the
// window, lines apart as they are.
void tst_Form1::answerClearsCopyButton() {
    slide(m_form)->setManualClock(true);
    fill("2", "-4", "-1");
    m_form->compute();
    tickUntilIdle();
    slide(m_form)->timer1Tick();
    QCOMPARE(caption(m_form), kIrrational);
    const QRect answer = label("Label8")->geometry();
    QVERIFY2(answer.bottom() < button("copy")->geometry().top(),
             qPrintable(QString("answer ends at %1").arg(answer.bottom())));
    QVERIFY(m_form->rect().contains(answer));
}

// Whether anything is connected to a timer's timeout.
struct TimeoutProbe : QObject {
    static bool connected(const QTimer* timer) {
        const auto isConnected = &TimeoutProbe::isSignalConnected;
        return (timer->*isConnected)(QMetaMethod::fromSignal(&QTimer::timeout));
    }
};

// Records every QTimer that ticks while it lives.
class TickWatch : public QObject {
public:
    TickWatch() { qApp->installEventFilter(this); }
    ~TickWatch() override { qApp->removeEventFilter(this); }
    QList<QPointer<QTimer>> ticked;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* timer = qobject_cast<QTimer*>(watched);
        if (event->type() == QEvent::Timer && timer && !ticked.contains(timer))
            ticked.append(timer);
        return false;
    }
};

// A slide on the real clock wakes the program only for timers that have
// something to do.
void tst_Form1::noIdleTimerDuringSlide() {
    TickWatch watch;
    fill("1", "-3", "2");
    m_form->compute();
    QTRY_VERIFY(!slide(m_form)->state().timer2On);
    QVERIFY(!watch.ticked.isEmpty());
    for (const QPointer<QTimer>& timer : watch.ticked)
        if (timer)
            QVERIFY2(TimeoutProbe::connected(timer),
                     qPrintable(QString("a %1 ms timer ticks for nothing").arg(timer->interval())));
}

// The help text shows as a tooltip no wider than the window, its text whole.
void tst_Form1::helpTooltip() {
    QLabel* help = label("Label7");
    QString whole = help->toolTip();
    QCOMPARE(whole.remove(QLatin1Char('\n')),
             QStringLiteral("注意，如果a、b、c的值为小数，需要用“/”符号转换为分数，如：1.11请用/"
                            "符号转换为111/100分数形式输入，才能准确计算，小数暂不支持"));
    restPointerOn(help);
    auto tip = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) return w;
        return static_cast<QWidget*>(nullptr);
    };
    QTRY_VERIFY(tip());
    const int width = tip()->width();
    QToolTip::hideText();
    QVERIFY2(width <= m_form->width(), qPrintable(QString("%1 px wide").arg(width)));
    QVERIFY2(width > m_form->width() / 2, qPrintable(QString("%1 px wide").arg(width)));
}

// The answer label offers the roots as decimals (tooltip and description)
// once its answer is in, and none for "答案"; the caption and what Copy
// takes stay the exact answer.
void tst_Form1::decimalsBesideAnswer_data() {
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("decimals");
    QTest::newRow("rational") << QStringList{"1", "-3", "2"} << kAnswer132
                              << QStringLiteral("近似值：X1 ≈ 2，X2 ≈ 1");
    QTest::newRow("irrational") << QStringList{"2", "-4", "-1"} << kIrrational
                                << QStringLiteral("近似值：X1 ≈ 2.224744871，X2 ≈ -0.2247448714");
}

void tst_Form1::decimalsBesideAnswer() {
    QFETCH(QStringList, boxes);
    QFETCH(QString, answer);
    QFETCH(QString, decimals);
    QLabel* answerLabel = label("Label8");
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(answerLabel);
    const QString idle = reader->text(QAccessible::Description);
    QVERIFY(answerLabel->toolTip().isEmpty());
    QVERIFY(!idle.contains(QStringLiteral("近似值")));

    fill(boxes[0], boxes[1], boxes[2]);
    m_form->compute();
    QTRY_VERIFY(caption(m_form) == answer && !slide(m_form)->state().timer2On);
    QCOMPARE(answerLabel->toolTip(), decimals);
    QCOMPARE(reader->text(QAccessible::Description), decimals);
    QApplication::clipboard()->clear();
    {
        MessageAnswerer answerer;
        QTRY_VERIFY(button("copy")->isVisible());
        button("copy")->click();
    }
    QCOMPARE(QApplication::clipboard()->text(), answer);

    // The pointer resting on the answer shows them.
    restPointerOn(answerLabel);
    QTRY_COMPARE(QToolTip::text(), decimals);
    QToolTip::hideText();

    // A failure leaves the label, and what it offers, as it was; "答案"
    // swapped in by a failure during a slide offers nothing.
    {
        MessageAnswerer answerer;
        fill("1", "0", "1");
        m_form->compute();
    }
    QCOMPARE(answerLabel->toolTip(), decimals);
    fill("2", "3", "1");
    m_form->compute();
    {
        MessageAnswerer answerer;
        fill("1", "x", "2");
        m_form->compute();
    }
    QTRY_VERIFY(!slide(m_form)->state().timer2On);
    QCOMPARE(caption(m_form), kNoAnswer);
    QVERIFY(answerLabel->toolTip().isEmpty());
    QCOMPARE(reader->text(QAccessible::Description), idle);
}

// The pointer resting on the answer while a new one comes in: the decimals
// of the old answer never stand beside the new one.
void tst_Form1::tooltipFollowsAnswer() {
    QLabel* answer = label("Label8");
    fill("1", "1", "-1");
    m_form->compute();
    QTRY_VERIFY(caption(m_form).contains(QStringLiteral("根号5")) &&
                !slide(m_form)->state().timer2On);
    const QString first = answer->toolTip();
    restPointerOn(answer);
    QTRY_COMPARE(QToolTip::text(), first);

    fill("1", "1", "-2");
    m_form->compute();
    QTRY_VERIFY(caption(m_form).contains(QStringLiteral("X1 = 1")));
    QVERIFY(answer->toolTip() != first);
    // Gone within the tooltip's own fade.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible() || QToolTip::text() == answer->toolTip(), 1000);
    QToolTip::hideText();
}

// Wherever the pointer rests on the answer, on any of its lines, the
// decimals open clear of every line; near the screen's bottom, above them.
void tst_Form1::tooltipClearOfLines() {
    slide(m_form)->setManualClock(true);
    fill("2", "-4", "-1");
    m_form->compute();
    tickUntilIdle();
    auto* answer = m_form->findChild<zelmora::AnswerLabel*>("Label8");
    const int lines = int(shown(kIrrational).count(QLatin1Char('\n'))) + 1;
    const QRect screen = m_form->screen()->geometry();
    for (int bottom : {0, 1}) {
        if (bottom) m_form->move(m_form->x(), screen.bottom() - m_form->height() + 1);
        QTRY_VERIFY(m_form->geometry().bottom() == screen.bottom() || !bottom);
        for (int line = 0; line < lines; ++line) {
            const QPoint at(30, line * answer->lineHeight() + answer->lineHeight() / 2);
            restPointerOn(answer, at);
            QTRY_VERIFY(tooltip());
            const QRect tip = tooltip()->geometry();
            const QRect shownLines(answer->mapToGlobal(QPoint(0, 0)), answer->size());
            QToolTip::hideText();
            QTRY_VERIFY(!tooltip());
            QVERIFY2(!tip.intersects(shownLines),
                     qPrintable(QString("line %1%2: tooltip at y %3..%4, lines at y %5..%6")
                                    .arg(line)
                                    .arg(bottom ? " near the bottom" : "")
                                    .arg(tip.top())
                                    .arg(tip.bottom())
                                    .arg(shownLines.top())
                                    .arg(shownLines.bottom())));
        }
    }
}

// A box that has lost the focus shows its text from the start, its sign
// included, however it lost it and however long the text.
void tst_Form1::boxShowsStart_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("leave");
    QTest::newRow("a long fraction, Tab") << QStringLiteral("-100/37") << "tab";
    QTest::newRow("full-width, Tab") << QStringLiteral("－１／３") << "tab";
    QTest::newRow("a long fraction, click on Text1") << QStringLiteral("-12345/6789") << "click";
    QTest::newRow("put in from outside") << QStringLiteral("-100/37") << "outside";
}

void tst_Form1::boxShowsStart() {
    QFETCH(QString, text);
    QFETCH(QString, leave);
    QLineEdit* c = box("Text3");
    // The same text in a box of the same size that never scrolled.
    QLineEdit reference(m_form);
    reference.setGeometry(c->geometry());
    reference.setTextMargins(c->textMargins());
    reference.setFont(c->font());
    reference.setText(text);
    reference.setCursorPosition(0);
    reference.hide();

    if (leave == "outside") {
        box("Text1")->setFocus();
        c->setText(text);
    } else {
        c->setFocus();
        // Full-width characters come as an input method would give them.
        if (text.toLatin1() == text.toUtf8())
            QTest::keyClicks(c, text);
        else
            c->insert(text);
        QCOMPARE(c->text(), text);
        if (leave == "tab")
            QTest::keyClick(c, Qt::Key_Tab);
        else
            QTest::mouseClick(box("Text1"), Qt::LeftButton);
        QTRY_VERIFY(!c->hasFocus());
    }
    QCOMPARE(c->grab().toImage(), reference.grab().toImage());

    // Back in the box, the caret goes where the user puts it, as ever.
    c->setFocus();
    c->end(false);
    QTest::keyClicks(c, "1");
    QCOMPARE(c->text(), text + "1");
}

// Every control that takes the keyboard focus shows where it is: a dotted
// rectangle inside it, in its text colour, only while it has the focus.
void tst_Form1::focusMark_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("inset");
    QTest::newRow("Compute") << "qxbutton1" << 3;
    QTest::newRow("Copy") << "copy" << 3;
    QTest::newRow("About label") << "Label3" << 0;
    QTest::newRow("Exit label") << "Label4" << 0;
}

void tst_Form1::focusMark() {
    QFETCH(QString, control);
    QFETCH(int, inset);
    auto* widget = m_form->findChild<QWidget*>(control);
    QVERIFY(widget);
    widget->show();
    // Labels take the focus only when made to; the mark is theirs anyway.
    if (widget->focusPolicy() == Qt::NoFocus) widget->setFocusPolicy(Qt::StrongFocus);
    box("Text1")->setFocus();
    QTRY_VERIFY(box("Text1")->hasFocus());
    const QImage without = widget->grab().toImage();
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
    const QImage with = widget->grab().toImage();
    QCOMPARE(with.size(), without.size());

    // Dots and gaps all along the rectangle.
    const qreal ratio = with.devicePixelRatio();
    const QRect mark = QRect(QPoint(0, 0), widget->size()).adjusted(inset, inset, -inset, -inset);
    const int perimeter = 2 * (mark.width() + mark.height());
    auto changedOnMark = [&](const QImage& before, const QImage& after) {
        int changed = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                const QPoint p(int(x / ratio), int(y / ratio));
                const bool onMark = (p.x() == mark.left() || p.x() == mark.right() ||
                                     p.y() == mark.top() || p.y() == mark.bottom()) &&
                                    mark.contains(p);
                if (onMark && before.pixel(x, y) != after.pixel(x, y)) ++changed;
            }
        return changed;
    };
    const int shown = changedOnMark(without, with);
    QVERIFY2(
        shown * 4 >= perimeter,
        qPrintable(QString("%1 of %2 pixels of the rectangle changed").arg(shown).arg(perimeter)));

    // Gone with the focus.
    box("Text1")->setFocus();
    QTRY_VERIFY(!widget->hasFocus());
    QVERIFY(changedOnMark(with, widget->grab().toImage()) * 4 >= perimeter);
}

// The Exit label: red under the pointer, black again over the rest of its
// box or the window, and a click ends the program.
void tst_Form1::exitLabel() {
    QLabel* exit = label("Label4");
    const QColor initial = exit->palette().color(QPalette::WindowText);
    QCOMPARE(initial, m_form->palette().color(QPalette::WindowText));

    QTest::mouseMove(exit, exit->rect().center());
    QTRY_COMPARE(exit->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QTest::mouseMove(m_form, QPoint(362, 2));  // inside the box, outside "退出"
    QTRY_COMPARE(exit->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QTest::mouseMove(exit, exit->rect().center());
    QTRY_COMPARE(exit->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QTest::mouseMove(m_form, QPoint(300, 200));  // bare surface
    QTRY_COMPARE(exit->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QTest::mouseMove(exit, exit->rect().center());
    QTRY_COMPARE(exit->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QTest::mouseMove(label("Label8"), QPoint(2, 2));  // over another label: unchanged
    QTRY_VERIFY(label("Label8")->underMouse());
    QCOMPARE(exit->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    QSignalSpy exitSpy(m_form, &Form1::exitRequested);
    QTest::mouseClick(exit, Qt::RightButton, {}, exit->rect().center());
    QTest::mouseClick(label("Label3"), Qt::LeftButton);
    m_form->findChild<Form2*>()->hide();
    QCOMPARE(exitSpy.count(), 0);
    QTest::mouseClick(exit, Qt::LeftButton, {}, exit->rect().center());
    QCOMPARE(exitSpy.count(), 1);
}

// Borderless, 401 x 281, cut to a rounded rectangle, named "Zelmora".
void tst_Form1::shape() {
    QCOMPARE(m_form->size(), QSize(401, 281));
    QVERIFY(m_form->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Zelmora"));
    QVERIFY(!m_form->windowIcon().isNull());
    const QRegion mask = m_form->mask();
    for (QPoint corner : {QPoint(0, 0), QPoint(400, 0), QPoint(0, 280), QPoint(400, 280)})
        QVERIFY2(!mask.contains(corner),
                 qPrintable(QString("%1,%2").arg(corner.x()).arg(corner.y())));
    for (QPoint inside : {QPoint(200, 0), QPoint(0, 140), QPoint(400, 140), QPoint(200, 280),
                          QPoint(3, 3), QPoint(200, 140)})
        QVERIFY2(mask.contains(inside),
                 qPrintable(QString("%1,%2").arg(inside.x()).arg(inside.y())));
    // Places from the design: twips / 15, rounded.
    QCOMPARE(box("Text1")->geometry(), QRect(16, 88, 89, 18));
    QCOMPARE(button("qxbutton1")->geometry(), QRect(320, 85, 57, 25));
    QCOMPARE(button("copy")->geometry(), QRect(8, 232, 73, 25));
    QCOMPARE(label("Label4")->pos(), QPoint(365, 8));
    QCOMPARE(label("Label1")->geometry(), QRect(360, 0, 33, 25));
}

// Where a left-button drag starts decides whether the window moves.
void tst_Form1::dragFrom_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("moves");
    QTest::newRow("bare surface") << "" << true;
    QTest::newRow("Exit box outside its caption") << "Label1" << true;
    QTest::newRow("Label2") << "Label2" << true;
    QTest::newRow("Label6") << "Label6" << true;
    QTest::newRow("Label7") << "Label7" << true;
    QTest::newRow("answer label") << "Label8" << true;
    QTest::newRow("Exit label") << "Label4" << false;
    QTest::newRow("About label") << "Label3" << false;
    QTest::newRow("X") << "Label9" << false;
    QTest::newRow("2") << "Label5" << false;
    QTest::newRow("+") << "Label11" << false;
    QTest::newRow("x+") << "Label10" << false;
    QTest::newRow("= 0") << "Label12" << false;
    QTest::newRow("text box") << "Text2" << false;
    QTest::newRow("Compute button") << "qxbutton1" << false;
}

void tst_Form1::dragFrom() {
    QFETCH(QString, where);
    QFETCH(bool, moves);
    MessageAnswerer answerer;  // a click on Compute with empty boxes
    QWidget* target = m_form;
    QPoint at(300, 200);
    if (!where.isEmpty()) {
        target = m_form->findChild<QWidget*>(where);
        QVERIFY(target);
        at = where == "Label1" ? QPoint(1, 1) : target->rect().center();
    }
    m_form->move(300, 300);
    QTRY_COMPARE(m_form->pos(), QPoint(300, 300));
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    QTest::mouseMove(target, at + QPoint(40, 30));
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    QTRY_COMPARE(m_form->pos(), moves ? QPoint(340, 330) : QPoint(300, 300));
}

// The snap after the press ends, for every button, on all four edges.
void tst_Form1::snapAfterRelease_data() {
    QTest::addColumn<QPoint>("dropped");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("expected");

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int right = screen.width() - 401;    // flush right
    const int bottom = screen.height() - 281;  // flush bottom
    // Thresholds: a tenth of 401 px is 40.1 px, of 281 px 28.1 px.
    QTest::newRow("left button, right edge")
        << QPoint(right + 41, 300) << int(Qt::LeftButton) << QPoint(right, 300);
    QTest::newRow("left button, short of right")
        << QPoint(right + 40, 300) << int(Qt::LeftButton) << QPoint(right + 40, 300);
    QTest::newRow("left button, left edge")
        << QPoint(-41, 300) << int(Qt::LeftButton) << QPoint(0, 300);
    QTest::newRow("left button, short of left")
        << QPoint(-40, 300) << int(Qt::LeftButton) << QPoint(-40, 300);
    QTest::newRow("left button, bottom edge")
        << QPoint(300, bottom + 29) << int(Qt::LeftButton) << QPoint(300, bottom);
    QTest::newRow("left button, top edge")
        << QPoint(300, -29) << int(Qt::LeftButton) << QPoint(300, 0);
    QTest::newRow("left button, short of top")
        << QPoint(300, -28) << int(Qt::LeftButton) << QPoint(300, -28);
    QTest::newRow("right button snaps at once")
        << QPoint(-100, -100) << int(Qt::RightButton) << QPoint(0, 0);
    QTest::newRow("middle button snaps at once")
        << QPoint(right + 100, bottom + 100) << int(Qt::MiddleButton) << QPoint(right, bottom);
}

void tst_Form1::snapAfterRelease() {
    QFETCH(QPoint, dropped);
    QFETCH(int, button);
    QFETCH(QPoint, expected);
    m_form->move(dropped);
    QTRY_COMPARE(m_form->pos(), dropped);
    // A point of the bare surface that is on the screen wherever the window is.
    const QPoint at(dropped.x() < 0 ? 300 : 60, dropped.y() < 0 ? 200 : 60);
    const auto mouseButton = Qt::MouseButton(button);
    QTest::mousePress(m_form, mouseButton, {}, at);
    if (mouseButton == Qt::LeftButton) QCOMPARE(m_form->pos(), dropped);  // not before the release
    QTest::mouseRelease(m_form, mouseButton, {}, at);
    QTRY_COMPARE(m_form->pos(), expected);
}

QTEST_MAIN(tst_Form1)
#include "tst_form1.moc"
