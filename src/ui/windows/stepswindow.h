#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "math/mathtree.h"

#include "solver/graph.h"
#include "solver/steps.h"
#include "ui/look/artwork.h"
#include "ui/print/solutionpage.h"
#include "ui/windows/stepsdesign.h"

class QAction;
class QLabel;
class QMenu;
class QTabBar;
class QTextEdit;
class QTimer;

namespace zelmora {

class ParabolaView;
class StepsView;
class qxbutton;
class WindowDrag;

// The 解题过程 window: the worked solution of the last Compute, one step a
// line, in the About window's look (its background picture on the system's
// highlight-text colour) with the main window's rounded shape. The steps are
// selectable text in the platform's UI face (with the system's CJK
// fallback), drawn typeset where the page has their rows (StepsView); a
// line too long for the window wraps, indented under its first part, and
// more lines than fit scroll. 复制 (or Ctrl+Shift+C, the main
// window's own key, which it lends this window) puts them on the
// clipboard, 关闭 and Esc hide the window (Dismissal), and it is dragged by
// its surface like the main window. Beside the steps, the parabola of the
// equation (ParabolaView), read after them.
//
// Each time it opens it is placed beside the main window, never over it: cut
// down (to 640 x 240 at the least, the parabola narrower) where the screen
// has no room for the whole of it, and where it has not even that, the main
// window moves aside to make room (besidePlace). Once the user has moved it,
// it stays where they put it, unless it lies over the main window or off the
// screen.
//
// An equation's solution comes as one page per method, chosen on a tab bar
// above the one steps view, in textbook order with 公式法 first selected;
// Ctrl+Tab and Ctrl+Shift+Tab step through them, and the tab bar is in the
// Tab order before the text. The window remembers the method last chosen
// while it stays open: a new equation shows that method where it applies,
// else 公式法. A page without a method (why a Compute failed) shows alone,
// without tabs.
//
// Assistive technology finds a dialog titled «解题过程» with a tab list of
// the methods and a read-only text read line by line, each line in words as
// students read it aloud («德尔塔等于b的平方减4ac»); the text holds the focus
// when the window opens. Ctrl+Tab and Ctrl+Shift+Tab say the method they
// bring and its first line («配方法：解：…»).
class StepsWindow : public QWidget {
    Q_OBJECT
public:
    // One method's lines; `applies` is false where the method cannot solve
    // this equation and its page only says why. With `rows`, one for each
    // line, the lines are drawn typeset from them (stacked fractions, the
    // radical's bar over its radicand, raised exponents) on screen and on
    // the printed page; `lines` stays their text, as copied.
    struct Page {
        Method method = Method::Formula;
        QStringList lines;
        bool applies = true;
        std::vector<math::Row> rows = {};
    };

    explicit StepsWindow(QWidget* parent = nullptr);

    // The control the design's row `key` names (stepsdesign.h).
    QWidget* control(StepsControl key) const { return m_controls[static_cast<std::size_t>(key)]; }

    // Shows an equation's pages, replacing what was shown: the remembered
    // method where it applies, else 公式法, else the first page.
    void setPages(const QList<Page>& pages);

    // Shows lines that belong to no method (why a Compute failed), without
    // tabs. A math sign that no face of the window's font can draw is
    // written in ASCII instead (plainMath), on every page.
    void setSteps(const QStringList& lines);

    // The shown lines, and the shown method's name ("" for setSteps()).
    QStringList steps() const { return m_steps; }
    QString shownName() const;

    // Shows the parabola of this graph beside the steps, or none.
    void setGraph(const std::optional<Graph>& graph);

    // The equation the pages solve, as the printed page's title names it
    // («2x² − 4x − 1 = 0»); empty for none.
    void setEquation(const QString& equation) { m_equation = equation; }

    // What the printed page shows: the equation, the shown method and its
    // lines, and the parabola.
    print::Solution shownSolution() const;

    // 导出 PDF… (Ctrl+S): asks for a file, offering one named after the
    // equation, and exports to it.
    void askExportPdf();
    // Writes the shown page as a one-page PDF to file and shows
    // «已导出 PDF» beside 复制 for a moment, heard once, as a copy does.
    // A file that cannot be written gets a message naming it and why, and
    // any file there before stays as it was. False when not written.
    bool exportPdf(const QString& file);
    // 打印… (Ctrl+P): the system's print dialog, then the same page on the
    // printer chosen.
    void askPrint();

    // The steps as the clipboard takes them: plain text, the method's name
    // (when there is one) and the lines, joined by the platform's line break
    // (CR LF on Windows, LF elsewhere), none after the last.
    static QString clipboardText(const QString& name, const QStringList& lines);

    // Puts clipboardText() of the shown page on the clipboard, shows
    // «已复制解题过程» beside 复制 for a moment, and tells assistive
    // technology so once (windowtexts::kStepsCopied).
    void copySteps();

    // The shown method's lines as LaTeX or as MathML, one line each, on the
    // clipboard as text, said and shown beside 复制 as copySteps() does.
    // Lines without math (why a Compute failed) are copied as they are.
    void copyLatex();
    void copyMathML();

    // Shows the window in front with the keyboard, placed again beside its
    // opener unless the user has moved it since, and in any case when it
    // lies over its opener or off the screen.
    void showBeside();

    // The smallest the window is made on a small screen: lower, the picture
    // would not be legible; narrower, the steps would wrap at every sign.
    static constexpr QSize kSmallest{640, 240};

    // How long the copy's confirmation stays, in milliseconds.
    static constexpr int kCopiedShownFor = 2500;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPage(int index);
    void showLines();
    // The text's own menu with printing, from the keyboard under the caret.
    void showTextMenu(QPoint global, bool fromKeyboard);
    void stepPage(int by);
    // The print and export items, under the items of menu.
    void addPrintItems(QMenu& menu);
    void copyMarked(const QStringList& lines, std::u16string_view copied);
    void showParabolaMenu(QPoint global, bool fromKeyboard);
    void showWarning(const QString& text);
    // Places (and where the screen is small, sizes) the window beside its
    // opener, moving the opener where it must make room (besidePlace).
    void placeBeside();

    QList<Page> m_pages;
    QString m_equation;
    std::optional<Graph> m_graph;
    QAction* m_print = nullptr;
    QAction* m_export = nullptr;
    QAction* m_copyLatex = nullptr;
    QAction* m_copyMathML = nullptr;
    QString m_pdfFolder;            // where the last PDF was exported
    QStringList m_steps;            // the shown page's lines
    std::vector<math::Row> m_rows;  // and its rows, where it has them
    // The method last chosen on the tab bar while the window is open.
    Method m_chosen = Method::Formula;
    QTabBar* m_methods = nullptr;
    artwork::Background m_background{QStringLiteral("about")};  // the About window's
    QLabel* m_title = nullptr;
    StepsView* m_text = nullptr;
    ParabolaView* m_parabola = nullptr;
    std::optional<QPoint> m_placedAt;  // where placeBeside last put it
    QLabel* m_copied = nullptr;
    QTimer* m_copiedTimer = nullptr;
    qxbutton* m_copy = nullptr;
    qxbutton* m_close = nullptr;
    WindowDrag* m_drag = nullptr;
    std::array<QWidget*, kStepsDesign.size()> m_controls{};  // in the table's order
};

}  // namespace zelmora
