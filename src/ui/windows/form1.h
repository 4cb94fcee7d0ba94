#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>

#include "solver/graph.h"
#include "ui/behaviour/slide.h"
#include "ui/look/artwork.h"
#include "ui/windows/form1design.h"
#include "ui/windows/stepswindow.h"

class QLabel;
class QLineEdit;

namespace zelmora {
struct SolveResult;
}

namespace zelmora {

class ActionLabel;
class AnswerLabel;
class Form2;
class Slide;
class StepsAccess;
class StepsWindow;
class qxbutton;
class WindowDrag;

// Form1: the calculator's main window. A borderless 401 x 281 window cut to
// a rounded shape, with the equation row (Text1, Text2, Text3 and the
// Compute button), the answer label Label8 that slides a new answer in, the
// Copy button shown from the first answer on, an Exit label, an About label,
// and dragging by its surface with a snap back to the screen edges.
//
// The window builds the design, reads the boxes, calls the solver and shows
// the result; the slide (Slide, a child object, found by tests with
// findChild), the dragging (WindowDrag) and the keys (keyfilters.h) are units
// of their own. The controls are built from the design's table
// (form1design.h), a row per control, and found by their keys (control());
// they carry their design names as object names ("Text1", "Label8",
// "qxbutton1", "copy", ...). Places are designed in twips; one pixel is 15
// twips of Qt's device-independent pixels.
//
// Keyboard: Tab runs through Text1, Text2, Text3, Compute, from the first
// answer on the answer label and Copy, then About and Exit; Enter in a box
// or on Compute computes, once per press however long the key is held,
// Space or Enter on a focused button, About or Exit presses it. Ctrl+C
// copies the selection of a box as usual; with nothing selected, or on a
// button, it presses Copy once Copy is shown. Every box, button and the
// answer label carries a Chinese accessible name, and a new answer is
// announced to assistive technology once it has come to rest, its math in
// words.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The control the design's row `key` built.
    QWidget* control(Form1Control key) const { return m_controls[static_cast<std::size_t>(key)]; }

    // The Solve command, run by a click of the Compute button or by Enter in
    // a coefficient box: solves the equation in the three boxes and either
    // slides the answer in (gundong) or shows one message box and waits for
    // it to be closed.
    void compute();

    // Shows the About window, created on first use.
    void showAbout();

    // The worked solution of the last Compute by each method (an answer or
    // no real roots), or why it failed: showSteps() opens the 解题过程 window
    // with it, created on first use; copySteps() puts the method the window
    // shows (公式法 while it is closed) on the clipboard as plain text with
    // the platform's line breaks, its name first, and tells assistive
    // technology so. Both do nothing when that Compute left nothing to show
    // (an empty box). While the window is open each Compute shows its own
    // there, and one that leaves nothing hides it.
    void showSteps();
    void copySteps();

    // Whether the answer shown belongs to an earlier equation than the last
    // Compute's: that Compute left no answer (a failure, no real roots, an
    // empty box) and Label8 still shows the one before, until the slide
    // swaps a caption in. Meanwhile the answer is grey, Label13 above it
    // names its equation («上一个方程 x² − 5x + 6 = 0 的答案：»), which its
    // accessible name, read before the answer, says too; its tooltip and
    // description say so at length; and Copy copies it below that heading.
    bool answerIsStale() const { return m_answerStale; }

signals:
    // The Exit label was clicked: the program ends.
    void exitRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // gundong ("scroll"): starts the slide that takes the old caption of
    // Label8 out to the left and brings answerText in from the right.
    void gundong();

    // The Copy button's click: puts Label8's caption on the clipboard with
    // the platform's line breaks (platform::clipboardText), below a line
    // naming its equation while it is stale, and confirms it in a message
    // box (windowtexts::copyMessage) that names the equation that caption was
    // computed from. Does nothing while the button is hidden.
    void copyAnswer();

    void buildDesign();
    // What a screen reader finds: the controls in the table's order, and
    // the equation row as one text, «方程 a·x² + b·x + c = 0» in words, in
    // place of its scattered pieces.
    void describeReading();
    // The worked solution of a Compute, or why it failed, kept for the
    // 解题过程 window; whether there is any; and the window filled with it.
    void keepSteps(const SolveResult& result, const Entries& entries);
    bool hasSteps() const;
    void fillStepsWindow();
    void message(const QString& text, bool informationIcon);
    // A typed equation's general form into the three boxes, as edits that
    // Ctrl+Z takes back.
    void writeBoxes(const std::array<std::u16string, 3>& texts);
    // An equation that could not be read: the place reading stopped is
    // selected in its box.
    void markUnread(const SolveResult& result);

    // Form-level state: the slide of Label8 (gundong) with Timer1, Timer2
    // and Timer4, and answerText, what its next swap puts into Label8, with
    // entryA/B/C, the boxes as the Compute that stored it read them.
    Slide* m_slide = nullptr;

    // DragAndSnap: the window and the labels Label1, Label2, Label6, Label7
    // and Label8 move it with the left button and snap it to the screen.
    WindowDrag* m_drag = nullptr;

    // An image rather than a pixmap: the ready-made pixels are drawn where
    // they lie, without the copy a pixmap would make of them.
    artwork::Background m_background{QStringLiteral("background")};
    // Every control of the design, in the table's order; the ones the
    // window works with, typed.
    std::array<QWidget*, kForm1Design.size()> m_controls{};
    QLineEdit* m_text1 = nullptr;     // Text1: coefficient a
    QLineEdit* m_text2 = nullptr;     // Text2: coefficient b
    QLineEdit* m_text3 = nullptr;     // Text3: coefficient c
    qxbutton* m_compute = nullptr;    // qxbutton1: the Compute button
    qxbutton* m_copy = nullptr;       // copy: the Copy button
    AnswerLabel* m_label8 = nullptr;  // Label8: the answer label
    Form2* m_form2 = nullptr;         // Form2: the About window

    // The worked solution of the last Compute, a page per method; or why it
    // failed (m_failure); or neither.
    QList<StepsWindow::Page> m_pages;
    QStringList m_failure;
    QString m_equation;  // the equation the steps solve, as the printed page's title names it
    std::optional<Graph> m_graph;  // the parabola of the last Compute, beside its steps

    // Whether Label8's answer is stale (answerIsStale()); set by a Compute
    // that leaves no answer, cleared by the next caption swapped in.
    bool m_answerStale = false;
    // Label8's look, caption (Label13), tooltip, description and accessible
    // name for the answer it shows now, stale or not.
    void describeAnswer();
    // Label13's text: the stale answer's heading, its equation shortened to
    // fit.
    QString staleNoteText(const QString& equation) const;
    StepsAccess* m_stepsAccess = nullptr;  // the menus, double-click and shortcuts to it
    StepsWindow* m_stepsWindow = nullptr;  // the 解题过程 window
};

}  // namespace zelmora
