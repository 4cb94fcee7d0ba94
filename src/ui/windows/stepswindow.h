#pragma once

#include <QStringList>
#include <QWidget>

#include "ui/look/artwork.h"

class QLabel;
class QTextEdit;

namespace zelmora {

class qxbutton;
class WindowDrag;

// The 解题过程 window: the worked solution of the last Compute, one step a
// line, in the About window's look (its background picture on the system's
// highlight-text colour) with the main window's rounded shape. The steps are
// selectable text in the platform's UI face (with the system's CJK
// fallback); a line too long for the window wraps, indented under its first
// part, and more lines than fit scroll. 复制 (or Ctrl+Shift+C, as in the main
// window) puts them on the clipboard, 关闭 and Esc hide the window, and it is
// dragged by its surface like the main window. It opens below the main
// window, or beside or above it where the screen has no room below.
//
// Assistive technology finds a dialog titled «解题过程» whose read-only text
// is read line by line, each line in words as students read it aloud
// («德尔塔等于b的平方减4ac»); the text holds the focus when the window opens.
class StepsWindow : public QWidget {
    Q_OBJECT
public:
    explicit StepsWindow(QWidget* parent = nullptr);

    // Shows these lines (replacing the ones before). A math sign that no face
    // of the window's font can draw is written in ASCII instead (plainMath).
    void setSteps(const QStringList& lines);
    QStringList steps() const { return m_steps; }

    // The steps as the clipboard takes them: plain text, lines joined by
    // CR LF, none after the last.
    static QString clipboardText(const QStringList& lines);

    // Puts clipboardText() of the shown steps on the clipboard, and tells
    // assistive technology so once (windowtexts::kStepsCopied).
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
    // Places the window next to opener, on screen: below, right, above or
    // left, the first that leaves opener uncovered.
    void placeBeside(const QRect& opener, const QRect& screen);

    QStringList m_steps;
    artwork::Background m_background{QStringLiteral("about")};  // the About window's
    QLabel* m_title = nullptr;
    QTextEdit* m_text = nullptr;
    qxbutton* m_copy = nullptr;
    qxbutton* m_close = nullptr;
    WindowDrag* m_drag = nullptr;
};

}  // namespace zelmora
