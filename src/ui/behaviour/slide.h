#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

namespace zelmora {

class AnswerLabel;

// The three box texts an answer was computed from (entryA, entryB, entryC),
// and what the window says of that answer once a later Compute has left
// none: its equation in general form and its roots as decimals (empty for
// "答案").
struct Entries {
    QString a, b, c;
    QString equation = {};
    QString decimals = {};
};

// The answer slide: a new answer does not simply replace the old one. The
// answer label leaves to the left at 500 twips a beat, jumps beyond the
// window's right edge, takes answerText while it is out of sight, and comes
// back in at 100 twips a beat until it rests at its home (slide.cpp states
// the beat and the slide's length).
// Timer1 watches for the first caption other than "答案" and then reports
// it once (firstAnswerShown) and stops.
//
// The timers are the design's: Timer2 moves the label, Timer4 swaps the text
// in, Timer1 waits for the first answer. Their ticks are plain methods; the
// clocks only call them. With the manual clock on, nothing ticks by itself
// and a test steps the slide beat by beat.
class Slide : public QObject {
    Q_OBJECT
public:
    // The label slides inside its parent widget, whose width is the far
    // edge it comes in from; home is its resting place in twips, where it is
    // placed at once.
    Slide(AnswerLabel* label, QPoint home, QObject* parent = nullptr);

    // answerText: what the next swap puts into the label, with the decimals
    // it offers beside it (none for "答案") and the box texts it was computed
    // from. All three are swapped in together.
    QString answerText() const { return m_answerText; }
    void setAnswerText(const QString& text, const QString& approximation = QString(),
                       const Entries& entries = Entries()) {
        m_answerText = text;
        m_approximation = approximation;
        m_entries = entries;
    }
    // The box texts of the caption the label shows now, swapped in with it;
    // empty while it shows its first caption.
    const Entries& shownEntries() const { return m_shownEntries; }

    // gundong ("scroll"): starts the slide that takes the label's caption
    // out to the left and brings answerText in from the right. Called again
    // while a slide runs, it starts over from the home position.
    void gundong();

    void timer1Tick();  // reports the first answer once the label shows one
    // One beat of the clock that Timer2 and Timer4 share: Timer4's tick
    // first, then Timer2's, each only while that timer is on.
    void tick();

    // With the manual clock on, no timer runs by itself.
    void setManualClock(bool manual);

    struct State {
        float left;  // the label's Left in twips
        int scrollStep;
        bool wrapped;
        bool returning;
        bool timer1On;
        bool timer2On;
        bool timer4On;
    };
    State state() const;

signals:
    // Timer1 saw a caption other than "答案" for the first time.
    void firstAnswerShown();
    // Timer4 put answerText into the label, out of sight beyond an edge:
    // the label shows the last stored answerText, and shownEntries() its
    // equation.
    void captionSwapped();

private:
    void timer2Tick();  // moves the label one step of the slide
    void timer4Tick();  // puts answerText into the label once it has wrapped
    float homeLeft() const { return static_cast<float>(m_home.x()); }
    void setLeft(float left);
    void syncClocks();

    AnswerLabel* m_label;
    QPoint m_home;             // the label's resting place, in twips
    QString m_answerText;      // answerText: what the next swap puts into the label
    QString m_approximation;   // answerText's roots as decimals, swapped in with it
    Entries m_entries;         // entryA/B/C: the equation answerText answers
    Entries m_shownEntries;    // the equation the label's caption answers
    int m_scrollStep = 0;      // scrollStep: twips per Timer2 tick
    bool m_wrapped = false;    // wrapped: the label has gone out left and jumped right
    bool m_returning = false;  // returning: the label is coming back in
    float m_left = 0;          // the label's Left in twips; may lie outside the window
    // A caption was swapped in during the running slide; it is announced to
    // assistive technology when the slide ends and the text can be read.
    bool m_announcePending = false;

    bool m_timer1On = true;   // Timer1: waits for the first answer
    bool m_timer2On = false;  // Timer2: moves the label
    bool m_timer4On = false;  // Timer4: swaps answerText in
    bool m_manualClock = false;
    QTimer m_timer1Clock;
    // Timer2 and Timer4 share one clock so that, when both are due, Timer4
    // always ticks first: a Compute landing while the previous answer is
    // still coming in then shows its own answer at once.
    QTimer m_slideClock;
};

}  // namespace zelmora
