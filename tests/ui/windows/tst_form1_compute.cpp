#include <QAccessible>
#include <QClipboard>
#include <QMetaMethod>
#include <QPointer>
#include <QToolTip>
#include <QtTest>

#include "form1testcase.h"
#include "messageanswerer.h"
#include "ui/accessibility/announcement.h"
#include "ui/windows/form1.h"
#include "ui/windows/form1design.h"
#include "ui/windows/form2.h"
#include "windowtesting.h"

using zelmora::Form1;
using zelmora::Form2;
using zelmora::qxbutton;
using namespace zelmora::windowtesting;

// The main window's Compute: the boxes read, the answer slid in or one
// message shown, what the answer label offers beside it.
class tst_Form1Compute : public Form1TestCase {
    Q_OBJECT
private slots:
    void computeEndToEnd_data();
    void computeEndToEnd();
    void failureEndings_data();
    void failureEndings();
    void failureWhileLeaving_data();
    void failureWhileLeaving();
    void answerClearsCopyButton();
    void noIdleTimerDuringSlide();
    void decimalsBesideAnswer_data();
    void decimalsBesideAnswer();
    void staleAnswerMarked_data();
    void staleAnswerMarked();
    void staleMarkDuringSlide_data();
    void staleMarkDuringSlide();
    void staleMarkFollowsWhatIsShown();
};

namespace {

// How the window marks its answer: "stale", the answer grey and Label13
// shown above it; "fresh", neither; "grey" or "caption" for half a mark.
QString mark(Form1* form) {
    const bool grey =
        label(form, Form1Control::Answer)->palette().color(QPalette::WindowText).rgb() ==
        zelmora::kStaleAnswerColor;
    const bool caption = label(form, Form1Control::StaleNote)->isVisible();
    if (grey && caption) return QStringLiteral("stale");
    if (!grey && !caption) return QStringLiteral("fresh");
    return grey ? QStringLiteral("grey") : QStringLiteral("caption");
}

// The name screen readers give a stale answer, and Label13's heading.
QString staleName(const QString& equation) {
    return QStringLiteral("上一个方程 ") + equation + QStringLiteral(" 的答案");
}
QString staleHeading(const QString& equation) { return staleName(equation) + QStringLiteral("："); }

// A Compute that ends in a message, answered at once.
void failingCompute(Form1* form, const QStringList& boxes = {"1", "0", "1"}) {
    MessageAnswerer answerer;
    fillBoxes(form, boxes[0], boxes[1], boxes[2]);
    form->compute();
}

}  // namespace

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

// A new user's Compute: keys into the boxes, the Compute button by mouse or
// keyboard, the slide on the real clock, Copy, the clipboard.
void tst_Form1Compute::computeEndToEnd_data() {
    QTest::addColumn<QString>("trigger");
    QTest::newRow("mouse on Compute") << "mouse";
    QTest::newRow("Space on Compute") << "space";
    QTest::newRow("Enter on Compute") << "enter";
    QTest::newRow("Enter in the last box") << "box-enter";
}

void tst_Form1Compute::computeEndToEnd() {
    QFETCH(QString, trigger);
    qxbutton* compute = button(m_form, Form1Control::Compute);
    qxbutton* copy = button(m_form, Form1Control::Copy);
    QCOMPARE(QApplication::focusWidget(), box(m_form, Form1Control::BoxA));
    QVERIFY(!copy->isVisible());

    QTest::keyClicks(box(m_form, Form1Control::BoxA), "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box(m_form, Form1Control::BoxB));
    QTest::keyClicks(box(m_form, Form1Control::BoxB), "-3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box(m_form, Form1Control::BoxC));
    QTest::keyClicks(box(m_form, Form1Control::BoxC), "2");
    if (trigger == "box-enter") {
        QTest::keyClick(box(m_form, Form1Control::BoxC), Qt::Key_Return);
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
    QCOMPARE(label(m_form, Form1Control::Answer)->text(), shown(kAnswer132));
    QTRY_VERIFY(!slide(m_form)->state().timer2On);
    QCOMPARE(slide(m_form)->state().left, 240.0f);
    QCOMPARE(label(m_form, Form1Control::Answer)->pos(), QPoint(16, 136));
    QTRY_VERIFY(copy->isVisible());
    QVERIFY(!slide(m_form)->state().timer1On);

    // Once shown, the answer and the Copy button are in the focus chain
    // after Compute.
    compute->setFocus();
    QTest::keyClick(compute, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), label(m_form, Form1Control::Answer));
    QTest::keyClick(label(m_form, Form1Control::Answer), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), copy);

    QApplication::clipboard()->clear();
    MessageAnswerer answerer;
    QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen()[0].title, QStringLiteral("提示"));
    QCOMPARE(answerer.seen()[0].icon, QMessageBox::Information);
    QCOMPARE(answerer.seen()[0].buttons, QList{QMessageBox::Ok});
    QCOMPARE(QApplication::clipboard()->text(), copied(kAnswer132));
}

// The three endings without an answer: one message box, the caption back to
// "计算", answerText "答案", and the label and the Copy button untouched.
void tst_Form1Compute::failureEndings_data() {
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

void tst_Form1Compute::failureEndings() {
    QFETCH(QStringList, boxes);
    QFETCH(QString, text);
    QFETCH(int, icon);
    QFETCH(QString, captionDuringMessage);
    slide(m_form)->setManualClock(true);
    qxbutton* compute = button(m_form, Form1Control::Compute);
    auto failOnce = [&] {
        MessageAnswerer answerer([compute] { return compute->text(); });
        fillBoxes(m_form, boxes[0], boxes[1], boxes[2]);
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
    QVERIFY(!button(m_form, Form1Control::Copy)->isVisible());

    // After an answer: the answer stays where it rests, Copy stays visible.
    fillBoxes(m_form, "1", "-3", "2");
    m_form->compute();
    QVERIFY(slideToRest(m_form));
    slide(m_form)->timer1Tick();
    QVERIFY(button(m_form, Form1Control::Copy)->isVisible());
    const QPoint home = label(m_form, Form1Control::Answer)->pos();
    failOnce();
    QCOMPARE(caption(m_form), kAnswer132);
    QCOMPARE(label(m_form, Form1Control::Answer)->pos(), home);
    QVERIFY(button(m_form, Form1Control::Copy)->isVisible());

    // While an answer is still leaving: the failure stored "答案", and that
    // is what the wrap swaps in.
    fillBoxes(m_form, "2", "3", "1");
    m_form->compute();
    slide(m_form)->tick();
    failOnce();
    QVERIFY(slideToRest(m_form));
    QCOMPARE(caption(m_form), kNoAnswer);
}

// A Compute that fails while the previous answer is still leaving, on the
// real clock, with the message left open while the slide runs on: the wrap
// swaps in "答案", never an answer from before, and a hidden Copy button
// stays hidden, so Copy can never pair the failed equation with old roots.
void tst_Form1Compute::failureWhileLeaving_data() {
    QTest::addColumn<bool>("answerAtRest");
    QTest::addColumn<QStringList>("failing");
    QTest::newRow("spoiled box, answer at rest") << true << QStringList{"1", "x", "2"};
    QTest::newRow("no real roots, answer at rest") << true << QStringList{"1", "0", "1"};
    QTest::newRow("empty box, answer at rest") << true << QStringList{"1", "", "2"};
    QTest::newRow("spoiled box, first answer") << false << QStringList{"1", "x", "2"};
    QTest::newRow("empty box, first answer") << false << QStringList{"", "3", "1"};
}

void tst_Form1Compute::failureWhileLeaving() {
    QFETCH(bool, answerAtRest);
    QFETCH(QStringList, failing);
    qxbutton* copy = button(m_form, Form1Control::Copy);
    if (answerAtRest) {
        fillBoxes(m_form, "1", "-3", "2");
        m_form->compute();
        QTRY_VERIFY(copy->isVisible() && !slide(m_form)->state().timer2On);
    }
    fillBoxes(m_form, "2", "3", "1");
    m_form->compute();  // the old caption starts leaving
    {
        // Held open long enough for the label to wrap and for Timer1 to tick.
        MessageAnswerer answerer([this] { return caption(m_form); }, 400);
        fillBoxes(m_form, failing[0], failing[1], failing[2]);
        m_form->compute();
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen()[0].extra, kNoAnswer);
    }
    QTRY_VERIFY(!slide(m_form)->state().timer2On);
    QCOMPARE(caption(m_form), kNoAnswer);
    QCOMPARE(copy->isVisible(), answerAtRest);
}

// The longest answer, six lines, ends above the Copy button and inside the
// window, lines apart as they are.
void tst_Form1Compute::answerClearsCopyButton() {
    slide(m_form)->setManualClock(true);
    fillBoxes(m_form, "2", "-4", "-1");
    m_form->compute();
    QVERIFY(slideToRest(m_form));
    slide(m_form)->timer1Tick();
    QCOMPARE(caption(m_form), kIrrational);
    const QRect answer = label(m_form, Form1Control::Answer)->geometry();
    QVERIFY2(answer.bottom() < button(m_form, Form1Control::Copy)->geometry().top(),
             qPrintable(QString("answer ends at %1").arg(answer.bottom())));
    QVERIFY(m_form->rect().contains(answer));
}

// A slide on the real clock wakes the program only for timers that have
// something to do.
void tst_Form1Compute::noIdleTimerDuringSlide() {
    TickWatch watch;
    fillBoxes(m_form, "1", "-3", "2");
    m_form->compute();
    QTRY_VERIFY(!slide(m_form)->state().timer2On);
    QVERIFY(!watch.ticked.isEmpty());
    for (const QPointer<QTimer>& timer : watch.ticked)
        if (timer)
            QVERIFY2(TimeoutProbe::connected(timer),
                     qPrintable(QString("a %1 ms timer ticks for nothing").arg(timer->interval())));
}

// The answer label offers the roots as decimals (tooltip and description,
// the latter in words) once its answer is in, and none for "答案"; the
// caption and what Copy takes stay the exact answer.
void tst_Form1Compute::decimalsBesideAnswer_data() {
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("decimals");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<QString>("equation");  // named while the answer is stale
    QTest::newRow("exact") << QStringList{"1", "-3", "2"} << kAnswer132
                           << QStringLiteral("化成小数：X1 = 2，X2 = 1")
                           << QStringLiteral("化成小数：X 1等于2，X 2等于1")
                           << QStringLiteral("x² − 3x + 2 = 0");
    QTest::newRow("irrational")
        << QStringList{"2", "-4", "-1"} << kIrrational
        << QStringLiteral("化成小数：X1 ≈ 2.224744871，X2 ≈ -0.2247448714")
        << QStringLiteral(
               "化成小数：X 1约等于2点2 2 4 7 4 4 8 7 1，X 2约等于负0点2 2 4 7 4 4 8 7 1 4")
        << QStringLiteral("2x² − 4x − 1 = 0");
    QTest::newRow("tiny, on a midpoint")
        << QStringList{"32768", "-1", "0"}
        << QStringLiteral(
               "计算完成，计算结果如下：\r\nX1 = 1/32768\r\nX2 = 0\r\n"
               "----------\r\nb的平方减4ac = 1")
        << QStringLiteral("化成小数：X1 ≈ 3.051757813×10⁻⁵，X2 = 0")
        << QStringLiteral("化成小数：X 1约等于3点0 5 1 7 5 7 8 1 3乘10的负5次方，X 2等于0")
        << QStringLiteral("32768x² − x = 0");
}

void tst_Form1Compute::decimalsBesideAnswer() {
    QFETCH(QStringList, boxes);
    QFETCH(QString, answer);
    QFETCH(QString, decimals);
    QFETCH(QString, heard);
    QFETCH(QString, equation);
    // Under the decimals, the way to the worked solution.
    const QString offered = decimals + QLatin1Char('\n') + kStepsHint;
    const QString described = heard + QStringLiteral("\n双击、右键或按Ctrl加I查看解题过程");
    QLabel* answerLabel = label(m_form, Form1Control::Answer);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(answerLabel);
    const QString idle = reader->text(QAccessible::Description);
    QVERIFY(answerLabel->toolTip().isEmpty());
    QVERIFY(!idle.contains(QStringLiteral("化成小数")));

    fillBoxes(m_form, boxes[0], boxes[1], boxes[2]);
    m_form->compute();
    QTRY_VERIFY(caption(m_form) == answer && !slide(m_form)->state().timer2On);
    QCOMPARE(answerLabel->toolTip(), offered);
    QCOMPARE(reader->text(QAccessible::Description), described);
    QApplication::clipboard()->clear();
    {
        MessageAnswerer answerer;
        QTRY_VERIFY(button(m_form, Form1Control::Copy)->isVisible());
        button(m_form, Form1Control::Copy)->click();
    }
    QCOMPARE(QApplication::clipboard()->text(), copied(answer));

    // The pointer resting on the answer shows them.
    restPointerOn(answerLabel);
    QTRY_COMPARE(QToolTip::text(), offered);
    QToolTip::hideText();

    // A Compute without an answer leaves the label as it was, and what it
    // offers then says whose answer it is; "答案" swapped in by a failure
    // during a slide offers nothing.
    {
        MessageAnswerer answerer;
        fillBoxes(m_form, "1", "0", "1");
        m_form->compute();
    }
    QCOMPARE(caption(m_form), answer);
    const QString stale =
        QStringLiteral("这是之前的方程 %1 的答案，刚才计算的方程没有得出答案\n").arg(equation) +
        decimals + QStringLiteral("\n双击、右键或按 Ctrl+I 查看刚才计算的方程的解题过程");
    QCOMPARE(answerLabel->toolTip(), stale);
    QCOMPARE(reader->text(QAccessible::Description), zelmora::accessibility::spokenText(stale));
    fillBoxes(m_form, "2", "3", "1");
    m_form->compute();
    {
        MessageAnswerer answerer;
        fillBoxes(m_form, "1", "x", "2");
        m_form->compute();
    }
    QTRY_VERIFY(!slide(m_form)->state().timer2On);
    QCOMPARE(caption(m_form), kNoAnswer);
    QVERIFY(answerLabel->toolTip().isEmpty());
    QCOMPARE(reader->text(QAccessible::Description), idle);
}

// After an answer, a Compute that leaves none marks it as stale: grey, and
// Label13 above it naming its equation in general form, shortened to fit
// its line where it is long; screen readers hear the whole name before the
// answer. The mark stays while that answer leaves for the next and goes
// when the next is swapped in.
void tst_Form1Compute::staleAnswerMarked_data() {
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<bool>("whole");  // Label13 shows it whole
    QTest::newRow("whole numbers")
        << QStringList{"1", "-3", "2"} << QStringLiteral("x² − 3x + 2 = 0") << true;
    QTest::newRow("fractions") << QStringList{"3/4", "-3", "2"}
                               << QStringLiteral("(3/4)x² − 3x + 2 = 0") << true;
    QTest::newRow("a typed equation")
        << QStringList{"(x+3)²=2", "", ""} << QStringLiteral("x² + 6x + 7 = 0") << true;
    QTest::newRow("too long for its line")
        << QStringList{"-1/32767", "-32766/32767", "1"}
        << QStringLiteral("−(1/32767)x² − (32766/32767)x + 1 = 0") << false;
}

void tst_Form1Compute::staleAnswerMarked() {
    QFETCH(QStringList, boxes);
    QFETCH(QString, equation);
    QFETCH(bool, whole);
    slide(m_form)->setManualClock(true);
    QLabel* note = label(m_form, Form1Control::StaleNote);
    QLabel* answer = label(m_form, Form1Control::Answer);
    fillBoxes(m_form, boxes[0], boxes[1], boxes[2]);
    m_form->compute();
    QVERIFY(slideToRest(m_form));
    const QString shown = caption(m_form);
    QCOMPARE(mark(m_form), QStringLiteral("fresh"));

    for (const QStringList& failing : {QStringList{"1", "0", "1"}, QStringList{"1", "", "2"}}) {
        failingCompute(m_form, failing);
        QCOMPARE(caption(m_form), shown);
        QVERIFY(m_form->answerIsStale());
        QCOMPARE(mark(m_form), QStringLiteral("stale"));
        QCOMPARE(answer->accessibleName(), staleName(equation));
        QVERIFY2(QFontMetrics(note->font()).horizontalAdvance(note->text()) <= note->width(),
                 qPrintable(note->text()));
        if (whole) {
            QCOMPARE(note->text(), staleHeading(equation));
            QVERIFY(note->toolTip().isEmpty());
        } else {
            // Shortened in the equation alone, the whole heading in its tooltip.
            QVERIFY2(note->text().startsWith(QStringLiteral("上一个方程 ")) &&
                         note->text().endsWith(QStringLiteral(" 的答案：")) &&
                         note->text().contains(QStringLiteral("…")),
                     qPrintable(note->text()));
            QCOMPARE(note->toolTip(), staleHeading(equation));
        }
    }

    fillBoxes(m_form, "2", "3", "1");
    m_form->compute();
    slide(m_form)->tick();
    QCOMPARE(caption(m_form), shown);
    QCOMPARE(mark(m_form), QStringLiteral("stale"));
    QVERIFY(slideToRest(m_form));
    QCOMPARE(caption(m_form), kAnswer231);
    QVERIFY(!m_form->answerIsStale());
    QCOMPARE(mark(m_form), QStringLiteral("fresh"));
    QCOMPARE(answer->accessibleName(), QStringLiteral("答案"));
}

// A failure while an answer slides marks what is shown then: the answer
// still leaving until "答案" is swapped in at the wrap, or the new answer
// already swapped in, which stays marked.
void tst_Form1Compute::staleMarkDuringSlide_data() {
    QTest::addColumn<bool>("afterSwap");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("atRest");
    QTest::addColumn<QString>("markAtRest");
    QTest::newRow("before the wrap")
        << false << QStringLiteral("x² − 3x + 2 = 0") << kNoAnswer << QStringLiteral("fresh");
    QTest::newRow("after the swap")
        << true << QStringLiteral("2x² + 3x + 1 = 0") << kAnswer231 << QStringLiteral("stale");
}

void tst_Form1Compute::staleMarkDuringSlide() {
    QFETCH(bool, afterSwap);
    QFETCH(QString, named);
    QFETCH(QString, atRest);
    QFETCH(QString, markAtRest);
    slide(m_form)->setManualClock(true);
    fillBoxes(m_form, "1", "-3", "2");
    m_form->compute();
    QVERIFY(slideToRest(m_form));
    fillBoxes(m_form, "2", "3", "1");
    m_form->compute();
    slide(m_form)->tick();
    for (int i = 0; afterSwap && i < 200 && caption(m_form) != kAnswer231; ++i)
        slide(m_form)->tick();
    failingCompute(m_form);
    QCOMPARE(mark(m_form), QStringLiteral("stale"));
    QCOMPARE(label(m_form, Form1Control::Answer)->accessibleName(), staleName(named));
    QCOMPARE(label(m_form, Form1Control::StaleNote)->text(), staleHeading(named));
    QVERIFY(slideToRest(m_form));
    QCOMPARE(caption(m_form), atRest);
    QCOMPARE(mark(m_form), markAtRest);
}

// On the real clock, the mark changes only with the caption shown: it stays
// on the stale answer while it leaves and goes as the next answer is swapped
// in; a failure while an answer leaves marks it until "答案" comes in at
// the wrap, which happens while the failure's message is still open.
void tst_Form1Compute::staleMarkFollowsWhatIsShown() {
    fillBoxes(m_form, "1", "-3", "2");
    m_form->compute();
    QTRY_VERIFY(caption(m_form) == kAnswer132 && !slide(m_form)->state().timer2On);

    // Every change of what the window shows, as "caption: mark".
    QStringList seen;
    const auto look = [&] {
        const QString now =
            caption(m_form).section(QLatin1Char('\r'), 1, 1) + QStringLiteral(": ") + mark(m_form);
        if (seen.isEmpty() || seen.last() != now) seen << now;
    };
    look();
    QTimer watch;
    watch.setInterval(1);
    connect(&watch, &QTimer::timeout, look);
    watch.start();
    failingCompute(m_form);
    fillBoxes(m_form, "2", "3", "1");
    m_form->compute();
    QTRY_VERIFY(caption(m_form) == kAnswer231 && !slide(m_form)->state().timer2On);
    fillBoxes(m_form, "1", "-3", "2");
    m_form->compute();
    {
        // Held open long enough for the label to wrap.
        MessageAnswerer answerer({}, 400);
        fillBoxes(m_form, "1", "x", "2");
        m_form->compute();
    }
    QTRY_VERIFY(!slide(m_form)->state().timer2On);
    watch.stop();
    const QStringList expected{"\nX1 = 2: fresh", "\nX1 = 2: stale", "\nX1 = -1/2: fresh",
                               "\nX1 = -1/2: stale", ": fresh"};
    QCOMPARE(seen, expected);
}

QTEST_MAIN(tst_Form1Compute)
#include "tst_form1_compute.moc"
