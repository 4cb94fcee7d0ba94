#include <QSignalSpy>
#include <QtTest>

#include "ui/behaviour/slide.h"
#include "ui/widgets/answerlabel.h"

using zelmora::AnswerLabel;
using zelmora::Slide;

namespace {

const QString kNoAnswer = QStringLiteral("答案");
const QString kFirst = QStringLiteral("X1 = 2\r\nX2 = 1");
const QString kSecond = QStringLiteral("X1 = -1/2\r\nX2 = -1");

}  // namespace

// The answer slide on a stepped clock, in a window as wide as the main one
// (401 px, 6015 twips), its label starting with "答案" (420 twips wide).
class tst_Slide : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tickByTick();
    void gundongWhileLeaving();
    void gundongWhileReturning();
    void firstAnswerShownOnce();

private:
    // Beats the clock until Timer2 is off, at most 200 times, noting each
    // caption the label takes.
    QStringList beatToRest();

    QWidget* m_window = nullptr;
    AnswerLabel* m_label = nullptr;
    Slide* m_slide = nullptr;
};

void tst_Slide::init() {
    m_window = new QWidget;
    m_window->resize(401, 281);
    m_label = new AnswerLabel(m_window);
    m_label->setCaption(kNoAnswer);
    m_label->resize(28, 14);  // the design size of "答案", whatever the font
    m_slide = new Slide(m_label, QPoint(240, 2040), m_window);
    m_slide->setManualClock(true);
}

void tst_Slide::cleanup() {
    delete m_window;
    m_window = nullptr;
}

QStringList tst_Slide::beatToRest() {
    QStringList captions{m_label->caption()};
    for (int i = 0; i < 200 && m_slide->state().timer2On; ++i) {
        m_slide->tick();
        if (captions.last() != m_label->caption()) captions << m_label->caption();
    }
    return captions;
}

// The design's numbers: out in two beats, in from the window's width in 58.
void tst_Slide::tickByTick() {
    QCOMPARE(m_label->pos(), QPoint(16, 136));
    QCOMPARE(m_slide->state().scrollStep, 100);
    m_slide->setAnswerText(kFirst);
    m_slide->gundong();
    Slide::State s = m_slide->state();
    QCOMPARE(s.left, 240.0f);
    QCOMPARE(s.scrollStep, 500);
    QVERIFY(s.timer2On && s.timer4On && !s.wrapped && !s.returning);

    m_slide->tick();
    QCOMPARE(m_slide->state().left, -260.0f);
    m_slide->tick();  // -760 is beyond its width: it wraps
    s = m_slide->state();
    QCOMPARE(s.left, 6015.0f);
    QCOMPARE(s.scrollStep, 100);
    QVERIFY(s.wrapped && s.returning);
    QCOMPARE(m_label->caption(), kNoAnswer);  // Timer4 ticked before the wrap

    // The next beat swaps the text in and moves it 100 twips; 58 Timer2
    // ticks after the wrap it rests at 240 (6015 - 5800 = 215, set to 240).
    for (int i = 1; i <= 57; ++i) m_slide->tick();
    s = m_slide->state();
    QCOMPARE(m_label->caption(), kFirst);
    QVERIFY(!s.timer4On && s.timer2On && s.returning);
    QCOMPARE(s.left, 315.0f);
    m_slide->tick();
    s = m_slide->state();
    QCOMPARE(s.left, 240.0f);
    QVERIFY(!s.timer2On && !s.timer4On && !s.wrapped && !s.returning);
    QCOMPARE(s.scrollStep, 100);
    QCOMPARE(m_label->x(), 16);
}

// gundong again while the old caption leaves: back to 240, leaving again,
// one swap with the newest text.
void tst_Slide::gundongWhileLeaving() {
    m_slide->setAnswerText(kFirst);
    m_slide->gundong();
    m_slide->tick();
    QCOMPARE(m_slide->state().left, -260.0f);
    m_slide->setAnswerText(kSecond);
    m_slide->gundong();
    QCOMPARE(m_slide->state().left, 240.0f);
    QCOMPARE(m_slide->state().scrollStep, 500);
    QCOMPARE(beatToRest(), (QStringList{kNoAnswer, kSecond}));
    QCOMPARE(m_slide->state().left, 240.0f);
}

// gundong again while the new text comes in: Timer4 ticks first, so the
// newest text shows at once and the label settles at home.
void tst_Slide::gundongWhileReturning() {
    m_slide->setAnswerText(kFirst);
    m_slide->gundong();
    for (int i = 0; i < 10; ++i) m_slide->tick();
    QVERIFY(m_slide->state().returning);
    QCOMPARE(m_label->caption(), kFirst);

    m_slide->setAnswerText(kSecond);
    m_slide->gundong();
    Slide::State s = m_slide->state();
    QVERIFY(s.wrapped && s.returning && s.timer4On);
    QCOMPARE(s.left, 240.0f);
    m_slide->tick();
    s = m_slide->state();
    QCOMPARE(m_label->caption(), kSecond);
    QCOMPARE(s.left, 240.0f);
    QVERIFY(!s.timer2On && !s.timer4On && !s.wrapped && !s.returning);
}

// Timer1 waits while the caption is "答案", then reports the first one that
// differs, even in a single code unit, and stops.
void tst_Slide::firstAnswerShownOnce() {
    QSignalSpy shown(m_slide, &Slide::firstAnswerShown);
    m_slide->timer1Tick();
    QCOMPARE(shown.count(), 0);
    QVERIFY(m_slide->state().timer1On);
    m_label->setCaption(kNoAnswer + QLatin1Char(' '));
    m_slide->timer1Tick();
    QCOMPARE(shown.count(), 1);
    QVERIFY(!m_slide->state().timer1On);
}

QTEST_MAIN(tst_Slide)
#include "tst_slide.moc"
