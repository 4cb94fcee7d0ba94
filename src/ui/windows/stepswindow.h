#pragma once

#include <QStringList>
#include <QWidget>
#include <optional>

#include "solver/graph.h"

#include "ui/look/artwork.h"

class QLabel;
class QTextEdit;

namespace zelmora {

class ParabolaView;
class qxbutton;
class WindowDrag;

// The 解题过程 window: the worked solution of the last Compute, one step a
// line, in the About window's look (its background picture on the system's
// highlight-text colour) with the main window's rounded shape. The steps are
// selectable text in the platform's UI face (with the system's CJK
// fallback); a line too long for the window wraps, indented under its first
// part, and more lines than fit scroll. 复制 (or Ctrl+Shift+C, as in the main
// window) puts them on the clipboard, 关闭 and Esc hide the window, and it is
// dragged by its surface like the main window. Beside the steps, the
// parabola of the equation (ParabolaView), read after them.
//
// Each time it opens it is placed beside the main window where the screen
// has room, else where it covers the least of it and never its boxes or its
// answer where it can; once the user has moved it, it stays where they put it.
//
// Assistive technology finds a dialog titled «解题过程» whose read-only text
// is read line by line; the text holds the focus when the window opens.
class StepsWindow : public QWidget {
    Q_OBJECT
public:
    explicit StepsWindow(QWidget* parent = nullptr);

    // Shows these lines (replacing the ones before). A math sign that no face
    // of the window's font can draw is written in ASCII instead (plainMath).
    void setSteps(const QStringList& lines);
    QStringList steps() const { return m_steps; }

    // Shows the parabola of this graph beside the steps, or none.
    void setGraph(const std::optional<Graph>& graph);

    // The steps as the clipboard takes them: plain text, lines joined by
    // CR LF, none after the last.
    static QString clipboardText(const QStringList& lines);

    // Puts clipboardText() of the shown steps on the clipboard.
    void copySteps();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void dismiss();
    // Places (and where the screen is low, sizes) the window beside opener
    // (besidePlace).
    void placeBeside(const QRect& opener, const QRect& keepClear, const QRect& screen);
    // The main window's boxes and answer, on the screen.
    QRect openerKeepClear() const;

    QStringList m_steps;
    artwork::Background m_background{QStringLiteral("about")};  // the About window's
    QLabel* m_title = nullptr;
    QTextEdit* m_text = nullptr;
    ParabolaView* m_parabola = nullptr;
    std::optional<QPoint> m_placedAt;  // where placeBeside last put it
    qxbutton* m_copy = nullptr;
    qxbutton* m_close = nullptr;
    WindowDrag* m_drag = nullptr;
};

}  // namespace zelmora
