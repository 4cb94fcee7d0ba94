#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace zelmora {

class ActionLabel;
class AnswerLabel;
class Form2;
class OutlineShape;
class qxbutton;

// Form1: the calculator's main window. A borderless 401 x 281 window cut to
// a rounded shape, with the equation row (Text1, Text2, Text3 and the
// Compute button), the answer label Label8 that slides a new answer in, the
// Copy button shown from the first answer on, an Exit label, an About label,
// and dragging by its surface with a snap back to the screen edges.
//
// The controls carry their design names as object names ("Text1", "Label8",
// "qxbutton1", "copy", ...). Places are designed in twips; one pixel is 15
// twips of Qt's device-independent pixels.
//
// Keyboard: Tab runs through Text1, Text2, Text3, Compute and, once shown,
// Copy; Enter in a box or on Compute computes, Space on a focused button
// presses it. Ctrl+C copies the selection of a box as usual; with nothing
// selected, or on a button, it presses Copy once Copy is shown. Every box,
// button and the answer label carries a Chinese accessible name, and a new
// answer is announced to assistive technology once it has come to rest.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The Solve command, run by a click of the Compute button or by Enter in
    // a coefficient box: solves the equation in the three boxes and either
    // slides the answer in (gundong) or shows one message box and waits for
    // it to be closed.
    void compute();

    // gundong ("scroll"): starts the slide that takes the old caption of
    // Label8 out to the left and brings answerText in from the right.
    void gundong();

    // The tick handlers, called by the timers; tests may call them directly
    // after setManualClock(true).
    void timer1Tick();  // reveals the Copy button once Label8 shows an answer
    void timer2Tick();  // moves Label8 one step of the slide
    void timer4Tick();  // puts answerText into Label8 once it has wrapped
    // One beat of the clock that Timer2 and Timer4 share: Timer4's tick
    // first, then Timer2's, each only while that timer is on.
    void slideTick();

    // The Copy button's click: puts Label8's caption on the clipboard and
    // confirms with copyMessage() in a message box.
    void copyAnswer();
    // The confirmation text: the equation as last computed and Label8's
    // caption, lines joined by CR LF.
    QString copyMessage() const;

    // DragAndSnap: moves the window with the left button, then snaps it back
    // to the edges of its screen; other buttons only snap.
    void dragAndSnap(Qt::MouseButton button, QPointF globalPress);
    void snapToEdges();

    // Shows the About window, created on first use.
    void showAbout();
    Form2* aboutWindow() const { return m_form2; }

    // With the manual clock on, no timer runs by itself: tests tick the
    // slide and the Copy reveal themselves, step by step.
    void setManualClock(bool manual);

    struct SlideState {
        float left;  // Label8's Left in twips
        int scrollStep;
        bool wrapped;
        bool returning;
        bool timer1On;
        bool timer2On;
        bool timer3On;
        bool timer4On;
    };
    SlideState slideState() const;
    // Label8's caption with its CR LF line breaks, as Copy takes it.
    QString label8Caption() const;
    QString answerText() const { return m_answerText; }

signals:
    // The Exit label was clicked: the program ends.
    void exitRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* makeLabel(const char* name, const QString& caption, int left, int top, int width,
                      int height, const QFont& font = QFont());
    void placeLabel(QLabel* label, const char* name, int left, int top, int width, int height);
    void buildDesign();
    void setRoundRegion(int cornerWidth, int cornerHeight);
    void setLabel8Caption(const QString& caption);
    void setLabel8Left(float left);
    void setExitLabelColor(const QColor& color);
    void message(const QString& text, bool informationIcon);
    void syncClocks();
    bool followPointer(QEvent* event);
    bool copyShortcut(QKeyEvent* event);
    void endSystemMove();
    void pollSystemMove();

    // Form-level state
    QString m_entryA, m_entryB, m_entryC;  // entryA/B/C: the boxes as the last Compute read them
    QString m_answerText;                  // answerText: what the next swap puts into Label8
    int m_scrollStep = 0;                  // scrollStep: twips per Timer2 tick
    bool m_wrapped = false;                // wrapped: Label8 has gone out left and jumped right
    bool m_returning = false;              // returning: Label8 is coming back in
    float m_label8Left = 240;              // Label8's Left in twips; may lie outside the window
    // A caption was swapped in during the running slide; it is announced to
    // assistive technology when the slide ends and the text can be read.
    bool m_announcePending = false;

    bool m_timer1On = true;   // Timer1: waits for the first answer
    bool m_timer2On = false;  // Timer2: moves Label8
    bool m_timer3On = false;  // Timer3: switched with the slide, has no handler
    bool m_timer4On = false;  // Timer4: swaps answerText in
    bool m_manualClock = false;
    QTimer m_timer1Clock;
    QTimer m_timer3Clock;
    // Timer2 and Timer4 share one clock so that, when both are due, Timer4
    // always ticks first: a Compute landing while the previous answer is
    // still coming in then shows its own answer at once.
    QTimer m_slideClock;

    enum class Move { None, FollowPointer, System, Settling };
    Move m_move = Move::None;
    QPointF m_dragOffset;
    QTimer m_systemMovePoll;
    QTimer m_settle;
    bool m_windowFilterInstalled = false;

    // An image rather than a pixmap: the ready-made pixels are drawn where
    // they lie, without the copy a pixmap would make of them.
    QImage m_background;
    qreal m_backgroundRatio = 0;      // the display scale m_background was made for
    QLineEdit* m_text1 = nullptr;     // Text1: coefficient a
    QLineEdit* m_text2 = nullptr;     // Text2: coefficient b
    QLineEdit* m_text3 = nullptr;     // Text3: coefficient c
    qxbutton* m_compute = nullptr;    // qxbutton1: the Compute button
    qxbutton* m_copy = nullptr;       // copy: the Copy button
    QLabel* m_label1 = nullptr;       // Label1: invisible handle over the Exit box
    QLabel* m_label2 = nullptr;       // Label2: "（负数需要带符号）"
    ActionLabel* m_label3 = nullptr;  // Label3: the About label
    ActionLabel* m_label4 = nullptr;  // Label4: the Exit label
    QLabel* m_label6 = nullptr;       // Label6: the three-step hint
    QLabel* m_label7 = nullptr;       // Label7: the help label with the tooltip
    AnswerLabel* m_label8 = nullptr;  // Label8: the answer label
    QLabel* m_pressedLabel = nullptr;
    Form2* m_form2 = nullptr;  // Form2: the About window
};

}  // namespace zelmora
