/*
 * Shows a solution's steps, one tab per method, beside a parabola, and copies, exports or prints
 * them. setPages keeps the pages and picks a tab, showPage takes that page's lines and rows into
 * m_steps and m_rows, and showLines turns these into what the text view draws and what screen
 * readers say. setSteps takes the same path for lines without a method. Copying reads m_steps and
 * m_rows, while PDF and print read the current page through shownSolution. m_chosen carries the
 * user's method from one setPages to the next until the window is dismissed.
 */
#include "ui/windows/stepswindow.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <utility>

#include "math/linear.h"
#include "math/markup.h"
#include "math/signs.h"
#include "math/spoken.h"
#include "solver/steps.h"
#include "ui/accessibility/announcement.h"
#include "ui/accessibility/keyboardmenu.h"
#include "ui/accessibility/spokenlines.h"
#include "ui/accessibility/windowaccessible.h"
#include "ui/behaviour/besideplace.h"
#include "ui/behaviour/dismissal.h"
#include "ui/behaviour/roundshape.h"
#include "ui/behaviour/windowdrag.h"
#include "ui/look/artwork.h"
#include "ui/look/backcolor.h"
#include "ui/look/coretext.h"
#include "ui/look/designfonts.h"
#include "ui/look/focusmark.h"
#include "ui/look/twips.h"
#include "ui/look/windowtexts.h"
#include "ui/platform/clipboard.h"
#include "ui/platform/printfile.h"
#include "ui/print/linedrawer.h"
#include "ui/widgets/parabolaview.h"
#include "ui/widgets/qxbutton.h"
#include "ui/windows/formparts.h"
#include "ui/windows/stepsview.h"

#ifdef ZELMORA_HAVE_PRINT_SUPPORT
#include <QtPrintSupport/qtprintsupportglobal.h>
#if QT_CONFIG(printdialog)
#include <QPrintDialog>
#include <QPrinter>
#define ZELMORA_PRINT_DIALOG
#endif
#endif

namespace zelmora {
namespace {

constexpr QSize kSize(880, 356);  // the steps, and the parabola beside them
constexpr int kGap = 8;           // between the main window and this one
constexpr int kMargin = 12;

// The parabola's width in a window `width` wide: 360 in the whole window,
// down to 240, the steps keeping at least about 370.
int parabolaWidth(int width) { return std::clamp(width - 520, 240, 360); }

// Whether some face of font draws every math sign of the steps.
bool drawsMathSigns(const QFont& font) {
    // The families are tried one at a time, as one sign may come from the first face and the next
    // sign from another.
    QStringList families = font.families();
    families.prepend(font.family());
    for (char16_t sign : math::kMathSigns) {
        bool drawn = false;
        for (const QString& family : families) {
            QFont face(font);
            face.setFamilies({family});
            if (QFontMetrics(face).inFont(QChar(sign))) {
                drawn = true;
                break;
            }
        }
        // One sign that no family has is enough: showLines then writes all the lines in their
        // plain form.
        if (!drawn) return false;
    }
    return true;
}

}  // namespace

// Makes the controls first, then the layouts, and last applies the design table, which needs every
// control in m_controls.
StepsWindow::StepsWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    accessibility::exposeWindow(this, QAccessible::Dialog);
    setObjectName(QStringLiteral("StepsWindow"));
    setWindowTitle(qs(windowtexts::kStepsTitle));
    setFixedSize(kSize);
    setFont(fonts::windowDefault());
    setWindowIcon(artwork::programIcon());
    m_drag = new WindowDrag(this);

    m_title = new QLabel(qs(windowtexts::kStepsTitle), this);
    m_title->setFont(fonts::kai(12));  // as the About window's title line

    m_methods = new QTabBar(this);
    m_methods->setDrawBase(false);
    m_methods->setExpanding(false);
    // Every method in view, whole: never cut short or scrolled out of sight.
    m_methods->setUsesScrollButtons(false);
    m_methods->setElideMode(Qt::ElideNone);
    m_methods->setFocusPolicy(Qt::StrongFocus);
    // The platform's mark on the current tab may be faint.
    m_methods->setStyle(new FocusMarkStyle(m_methods));
    m_methods->hide();
    // The choice is recorded from the click and not in showPage, which also runs when setPages
    // falls back to another method; the user's choice then survives a solution it does not apply
    // to. A click beside the tabs gives -1.
    connect(m_methods, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0) m_chosen = m_pages.value(index).method;
    });
    connect(m_methods, &QTabBar::currentChanged, this, &StepsWindow::showPage);
    // With Shift held, Tab may arrive as Key_Backtab or as Key_Tab, so both step back.
    for (auto [keys, by] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                            std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                            std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1}}) {
        auto* key = new QShortcut(keys, this);
        // The init-capture gives each lambda its own copy of the step; a structured binding cannot
        // be captured by plain name before C++20.
        connect(key, &QShortcut::activated, this, [this, by = by] { stepPage(by); });
    }

    m_print = new QAction(qs(windowtexts::kPrint), this);
    m_print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(m_print, &QAction::triggered, this, &StepsWindow::askPrint);
    m_export = new QAction(qs(windowtexts::kExportPdf), this);
    m_export->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(m_export, &QAction::triggered, this, &StepsWindow::askExportPdf);
    m_copyLatex = new QAction(qs(windowtexts::kCopyLatex), this);
    connect(m_copyLatex, &QAction::triggered, this, &StepsWindow::copyLatex);
    m_copyMathML = new QAction(qs(windowtexts::kCopyMathML), this);
    connect(m_copyMathML, &QAction::triggered, this, &StepsWindow::copyMathML);
    // Adding the two actions to the window makes their shortcuts work while no menu is open. The
    // two markup actions have no shortcut and appear in the menus alone.
    for (QAction* action : {m_print, m_export}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }

    m_text = new StepsView(this);
    accessibility::exposeSpokenLines(m_text);  // before a screen reader first asks for it
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setLineWrapMode(QTextEdit::WidgetWidth);
    m_text->setAcceptRichText(false);
    // Long numbers have no blank to break at.
    m_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_text->setFrameShape(QFrame::NoFrame);
    // Without this the text edit would keep the Tab key for itself, and the tab order set below
    // would stop at the steps.
    m_text->setTabChangesFocus(true);
    m_text->installEventFilter(this);              // its menu from the keyboard
    m_text->viewport()->installEventFilter(this);  // and from the mouse
    QFont textFont = fonts::windowDefault();
    textFont.setPixelSize(twips::pointsToPixels(10.5));
    m_text->setFont(textFont);
    // The picture and the window's colour show through.
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    m_text->setPalette(palette);
    m_text->viewport()->setAutoFillBackground(false);
    // Holds until the first showPage or setSteps replaces it. The table's row for the steps has no
    // description, so the loop below leaves this one in place.
    m_text->setAccessibleDescription(
        windowtexts::stepsDescription(qs(methodName(Method::Formula))));

    m_copy = new qxbutton(qs(windowtexts::kStepsCopy), this);
    m_close = new qxbutton(qs(windowtexts::kStepsClose), this);
    for (qxbutton* button : {m_copy, m_close}) {
        button->setShowFocusRect(true);
        button->setFixedSize(twips::toPixels(615), twips::toPixels(375));  // the About OK button's
    }
    connect(m_copy, &qxbutton::clicked, this, &StepsWindow::copySteps);
    auto* dismissal = new Dismissal(this);
    connect(m_close, &qxbutton::clicked, dismissal, &Dismissal::dismiss);
    // The method chosen is remembered only while the window is open.
    connect(dismissal, &Dismissal::dismissed, this, [this] { m_chosen = Method::Formula; });

    m_parabola = new ParabolaView(this);
    m_parabola->setFixedWidth(parabolaWidth(kSize.width()));
    connect(m_parabola, &ParabolaView::copyStepsRequested, this, &StepsWindow::copySteps);
    m_parabola->installEventFilter(this);  // its menu offers printing too

    // Seen as well as heard: a copy says so for a moment.
    m_copied = new QLabel(qs(windowtexts::kStepsCopied), this);
    m_copied->hide();
    m_copiedTimer = new QTimer(this);
    // Starting it again while it runs begins the interval anew, so after a second copy the notice
    // stays for its full time.
    m_copiedTimer->setSingleShot(true);
    m_copiedTimer->setInterval(kCopiedShownFor);
    connect(m_copiedTimer, &QTimer::timeout, m_copied, &QWidget::hide);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_copied);
    buttons->addWidget(m_copy);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(m_title, 0, Qt::AlignHCenter);
    layout->addWidget(m_methods, 0, Qt::AlignHCenter);
    auto* body = new QHBoxLayout;
    // The steps take all the width that the parabola's fixed width leaves.
    body->addWidget(m_text, 1);
    body->addWidget(m_parabola);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    // Each widget goes to the index of its enum value, the order in which setTabOrder pairs
    // widgets with the rows of kStepsDesign. A new control needs an entry here as well as a row
    // there.
    for (auto [key, widget] : {std::pair<StepsControl, QWidget*>{StepsControl::Title, m_title},
                               {StepsControl::Methods, m_methods},
                               {StepsControl::Steps, m_text},
                               {StepsControl::Parabola, m_parabola},
                               {StepsControl::Copied, m_copied},
                               {StepsControl::Copy, m_copy},
                               {StepsControl::Close, m_close}})
        m_controls[static_cast<std::size_t>(key)] = widget;
    // Empty texts are skipped, so a name or description that a control was given earlier is not
    // wiped out.
    for (const auto& row : kStepsDesign) {
        QWidget* widget = control(row.key);
        widget->setObjectName(QLatin1String(row.design.name));
        if (!row.design.accessibleName.empty())
            widget->setAccessibleName(qs(row.design.accessibleName));
        if (!row.design.description.empty())
            widget->setAccessibleDescription(qs(row.design.description));
        if (row.design.drags) m_drag->addHandle(widget);
    }
    // Has to follow the focus policies set above, since a control that does not accept Tab at this
    // moment is left out. The hidden tab bar is still included, as its policy is already set.
    formparts::setTabOrder(kStepsDesign, m_controls);

    roundshape::apply(this, roundshape::kCorner);
}

// Needs a parent window; showBeside checks for one before it calls this. Both windows may move,
// since besidePlace gives a place for the opener too.
void StepsWindow::placeBeside() {
    QWidget* opener = parentWidget();
    const QRect openerFrame = opener->frameGeometry();
    const BesidePlace place =
        besidePlace(openerFrame, opener->screen()->availableGeometry(), kSize, kSmallest, kGap);
    // Smaller on a small screen: the steps scroll and the picture narrows.
    if (place.window.size() != size()) setFixedSize(place.window.size());
    // The opener is moved by the difference between the two frame corners: from 500 to 300 across,
    // its position changes by -200.
    if (place.opener != openerFrame.topLeft())
        opener->move(opener->pos() + (place.opener - openerFrame.topLeft()));
    // Kept so that showBeside can tell this place from one the user dragged the window to.
    m_placedAt = place.window.topLeft();
    move(place.window.topLeft());
}

void StepsWindow::showBeside() {
    const QWidget* opener = parentWidget();
    if (opener) {
        // A window the user moved keeps its place as long as it clears the opener and lies wholly
        // within the available area of the opener's screen. At the first showing m_placedAt is
        // empty, which counts as not moved, so the window is placed.
        const bool movedByUser = m_placedAt && pos() != *m_placedAt;
        const QRect screen = opener->screen()->availableGeometry();
        if (!movedByUser || frameGeometry().intersects(opener->frameGeometry()) ||
            !screen.contains(frameGeometry()))
            placeBeside();
    }
    show();
    raise();
    activateWindow();
}

void StepsWindow::setGraph(const std::optional<Graph>& graph) {
    // Kept besides the view's copy because shownSolution puts it into the PDF and the printed
    // page.
    m_graph = graph;
    if (graph) {
        m_parabola->setGraph(*graph);
    } else {
        m_parabola->clear();
    }
}

void StepsWindow::setPages(const QList<Page>& pages) {
    m_pages = pages;
    // The chosen method wins if its page applies; otherwise the formula's page is shown, and
    // without one the first. With the chosen page at 2 not applying and the formula at 0, the
    // result is 0.
    int shown = 0;
    for (int i = 0; i < pages.size(); ++i) {
        const Page& page = pages[i];
        if (page.method == m_chosen && page.applies) {
            shown = i;
            break;
        }
        if (page.method == Method::Formula) shown = i;
    }
    {
        // Taking tabs out and putting them in changes the current index, and each change would
        // call showPage while the tabs do not yet match m_pages. The blocker ends with this scope,
        // before the one call below.
        const QSignalBlocker quiet(m_methods);
        while (m_methods->count() > 0) m_methods->removeTab(0);
        for (const Page& page : pages) m_methods->addTab(qs(methodName(page.method)));
        m_methods->setCurrentIndex(shown);
    }
    // QTabBar asks the layout for the room of its new tabs only while it is
    // shown: tabs set in a closed window kept the width of the ones before.
    m_methods->updateGeometry();
    m_methods->setVisible(!pages.isEmpty());
    // Called directly because the signals were blocked. With no pages it returns at once and the
    // former steps stay in the view.
    showPage(shown);
}

void StepsWindow::setSteps(const QStringList& lines) {
    // Without pages shownName is empty, so a copy has no heading, and shownSolution leaves out the
    // equation and the graph.
    m_pages.clear();
    {
        const QSignalBlocker quiet(m_methods);
        while (m_methods->count() > 0) m_methods->removeTab(0);
    }
    m_methods->hide();
    m_steps = lines;
    // Rows left over from a page could match the new lines in number, and showLines would then
    // draw them in place of these lines.
    m_rows.clear();
    accessibility::describe(m_text, windowtexts::stepsDescription(QString()));
    showLines();
}

QString StepsWindow::shownName() const {
    const int index = m_methods->currentIndex();
    // An empty name tells clipboardText to leave the heading out.
    if (m_pages.isEmpty() || index < 0) return QString();
    return qs(methodName(m_pages[index].method));
}

void StepsWindow::showPage(int index) {
    // QTabBar reports -1 when its last tab goes; the steps then stay as they are.
    if (index < 0 || index >= m_pages.size()) return;
    m_steps = m_pages[index].lines;
    m_rows = m_pages[index].rows;
    accessibility::describe(m_text, windowtexts::stepsDescription(shownName()));
    showLines();
}

// Moves by tabs from the keyboard, round from the last to the first and back, and records the
// method as a click does.
void StepsWindow::stepPage(int by) {
    const int count = m_methods->count();
    if (count < 2) return;
    // Adding count keeps the sum from going negative: from tab 0 of 3 by -1 it is (0 - 1 + 3) % 3
    // = 2, where -1 % 3 would be -1.
    const int index = (m_methods->currentIndex() + by + count) % count;
    m_chosen = m_pages[index].method;
    // This emits currentChanged, so showPage has filled the view and shownName gives the new
    // method before the announcement below is put together.
    m_methods->setCurrentIndex(index);
    // Heard wherever the keyboard is: the method and where its steps begin.
    const Page& page = m_pages[index];
    QString first;
    if (!page.rows.empty()) {
        first = qs(math::spoken(page.rows.front()));
    } else if (!page.lines.isEmpty()) {
        first = accessibility::spokenText(page.lines.first());
    }
    accessibility::announce(this, shownName() + QStringLiteral("：") + first);
}

// Builds two lists with one entry for each step: the text to show and the words to speak. The text
// is typeset if the face has the signs and every line has its row; otherwise it is plain, with the
// signs replaced where the face lacks some.
void StepsWindow::showLines() {
    const bool plain = !drawsMathSigns(m_text->font());
    QStringList shown;
    QStringList spoken;
    // A method's lines are written and said from their rows; lines without
    // (why a Compute failed) are words and numbers, read as they are shown.
    const bool fromRows = m_rows.size() == std::size_t(m_steps.size());
    for (qsizetype i = 0; i < m_steps.size(); ++i) {
        const QString& line = m_steps[i];
        if (fromRows) {
            const math::Row& row = m_rows[std::size_t(i)];
            shown << (plain ? qs(math::ascii(row)) : line);
            spoken << qs(math::spoken(row));
        } else {
            shown << (plain ? qs(plainMath(view(line))) : line);
            spoken << accessibility::spokenText(line);
        }
    }
    // Typeset where every line has its row and the face draws the signs.
    std::vector<math::Row> rows;
    // Left empty, rows makes StepsView show the text lines instead of drawing math.
    if (!plain && fromRows) rows = m_rows;
    accessibility::setSpokenLines(m_text, spoken);
    // Said in words where it is news (stepPage), never as shown.
    accessibility::changeQuietly(m_text, [this, &shown, &rows] {
        // A wrapped step goes on indented under its start, and the steps
        // stand a little apart.
        const int indent = QFontMetrics(m_text->font()).horizontalAdvance(QStringLiteral("解："));
        // The indent goes to the view for typeset rows. Moving rows out is fine here, as nothing
        // below reads them.
        m_text->setLines(shown, std::move(rows), indent);
        QTextBlockFormat format;
        // In plain text the block format does the hanging indent: with an indent of 30 the first
        // line starts at 30 - 30 = 0 and its wrapped parts at 30. Typeset lines get theirs in the
        // layout, and setting both would indent them twice.
        if (!m_text->typeset()) {
            format.setLeftMargin(indent);
            format.setTextIndent(-indent);
        }
        // Stacked fractions on lines one under the other keep apart.
        format.setBottomMargin(m_text->typeset() ? 6 : 3);
        // Comes after setLines, which replaces the blocks. Merging changes just the properties set
        // in format, and the character formats that mark the math objects are not touched.
        QTextCursor cursor(m_text->document());
        cursor.select(QTextCursor::Document);
        cursor.mergeBlockFormat(format);
        // Puts the caret on the first line, so new steps are read from their start.
        m_text->moveCursor(QTextCursor::Start);
    });
}

// The method's name becomes the first line, and the platform's own line break joins them all.
QString StepsWindow::clipboardText(const QString& name, const QStringList& lines) {
    QStringList text = lines;
    if (!name.isEmpty()) text.prepend(name);
    return text.join(platform::clipboardLineBreak());
}

void StepsWindow::copySteps() {
    // Takes all of m_steps whatever is selected; copying a selection is left to the text view. The
    // lines go out as the page gave them, even where showLines had to replace signs.
    QGuiApplication::clipboard()->setText(clipboardText(shownName(), m_steps));
    m_copied->setText(qs(windowtexts::kStepsCopied));
    m_copied->show();
    m_copiedTimer->start();
    accessibility::announce(this, qs(windowtexts::kStepsCopied));
}

void StepsWindow::copyMarked(const QStringList& lines, std::u16string_view copied) {
    QGuiApplication::clipboard()->setText(lines.join(platform::clipboardLineBreak()));
    // The label and its timer serve the copies and the PDF export alike, so each sets its own
    // words before showing it.
    m_copied->setText(qs(copied));
    m_copied->show();
    m_copiedTimer->start();
    accessibility::announce(this, qs(copied));
}

void StepsWindow::copyLatex() {
    QStringList lines = m_steps;
    // The test showLines uses: markup is made only if every line has its row. Lines without rows,
    // such as the reason for a failure, are copied as they stand.
    if (m_rows.size() == std::size_t(m_steps.size())) {
        lines.clear();
        for (const math::Row& row : m_rows) lines << qs(math::latex(row));
    }
    copyMarked(lines, windowtexts::kLatexCopied);
}

void StepsWindow::copyMathML() {
    QStringList lines = m_steps;
    // As in copyLatex, lines without rows are copied unchanged.
    if (m_rows.size() == std::size_t(m_steps.size())) {
        lines.clear();
        for (const math::Row& row : m_rows) lines << qs(math::mathml(row));
    }
    copyMarked(lines, windowtexts::kMathMLCopied);
}

void StepsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_text->setFocus();  // the arrow keys then read the steps line by line
}

void StepsWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Follows the smaller size placeBeside may set: at a width of 800 the parabola gets 800 - 520
    // = 280, and from 760 down it stays at 240.
    if (m_parabola) m_parabola->setFixedWidth(parabolaWidth(width()));
    // The outline depends on the window's size, so it is cut again after each change.
    roundshape::apply(this, roundshape::kCorner);
}

// Ends both the text menu and the parabola menu, so a new item added here appears in both.
void StepsWindow::addPrintItems(QMenu& menu) {
    menu.addSeparator();
    accessibility::addItemFor(menu, m_copyLatex);
    accessibility::addItemFor(menu, m_copyMathML);
    accessibility::addItemFor(menu, m_print);
    accessibility::addItemFor(menu, m_export);
}

void StepsWindow::showTextMenu(QPoint global, bool fromKeyboard) {
    // createStandardContextMenu leaves the menu to its caller to delete; the pointer keeps it
    // until execMenu returns.
    const std::unique_ptr<QMenu> menu(m_text->createStandardContextMenu());
    addPrintItems(*menu);
    accessibility::execMenu(*menu, global, fromKeyboard);
}

void StepsWindow::showParabolaMenu(QPoint global, bool fromKeyboard) {
    // The view's own items, then printing, which belongs to the window.
    QMenu menu(m_parabola);
    menu.setObjectName(QStringLiteral("parabolaMenu"));
    menu.addAction(qs(windowtexts::kCopyPicture), m_parabola, &ParabolaView::copyImage);
    menu.addAction(qs(windowtexts::kCopySteps), this, &StepsWindow::copySteps);
    addPrintItems(menu);
    accessibility::execMenu(menu, global, fromKeyboard);
}

// Catches menu requests for the text view, its viewport and the parabola, from the mouse or the
// keyboard, and opens this window's menus in place of their own. Other events go on to the base
// class.
bool StepsWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool isMenu = event->type() == QEvent::ContextMenu;
    const bool isMenuKey = event->type() == QEvent::KeyPress &&
                           accessibility::isMenuKey(static_cast<QKeyEvent*>(event));
    if (!isMenu && !isMenuKey) return QWidget::eventFilter(watched, event);
    // The key is tested first: the event is then a QKeyEvent, and the cast to QContextMenuEvent
    // must not be reached. The two casts to it below are guarded by fromKeyboard in the same way.
    const bool fromKeyboard =
        isMenuKey || static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Mouse;
    if (watched == m_parabola) {
        // Without a graph there is nothing to copy as a picture, so no menu is opened here and the
        // event goes on to the view.
        if (!m_parabola->hasGraph()) return false;
        // A key press has no pointer position, so the menu opens at the middle of the picture.
        const QPoint global = fromKeyboard ? m_parabola->mapToGlobal(m_parabola->rect().center())
                                           : static_cast<QContextMenuEvent*>(event)->globalPos();
        showParabolaMenu(global, fromKeyboard);
        return true;
    }
    if (watched != m_text && watched != m_text->viewport()) return false;
    // From the keyboard under the caret.
    const QPoint global = fromKeyboard
                              ? m_text->viewport()->mapToGlobal(m_text->cursorRect().bottomLeft())
                              : static_cast<QContextMenuEvent*>(event)->globalPos();
    showTextMenu(global, fromKeyboard);
    // Returning true stops the event here; otherwise the text view would go on to open its
    // standard menu as well.
    return true;
}

// Gathers what is on show for the PDF and the printer, which both take a print::Solution.
print::Solution StepsWindow::shownSolution() const {
    // Lines given through setSteps have no page, so the equation and graph, which may belong to an
    // earlier solution, are left out.
    print::Solution solution{m_pages.isEmpty() ? QString() : m_equation,
                             shownName(),
                             {},
                             m_pages.isEmpty() ? std::nullopt : m_graph};
    const int index = m_methods->currentIndex();
    if (!m_pages.isEmpty() && index >= 0 && !m_pages[index].rows.empty()) {
        solution.lines = m_pages[index].rows;
    } else {
        // Each line is wrapped as a row with one piece of words, so that print code receives rows
        // in either case.
        for (const QString& line : m_steps)
            solution.lines.push_back({math::words(line.toStdU16String())});
    }
    return solution;
}

void StepsWindow::showWarning(const QString& text) {
    QMessageBox box(this);
    box.setWindowTitle(qs(windowtexts::kMessageTitle));
    box.setText(text);
    box.setIcon(QMessageBox::Warning);
    box.setStandardButtons(QMessageBox::Ok);
    // The button exists only once setStandardButtons has run, so its caption is set after that.
    box.button(QMessageBox::Ok)->setText(qs(windowtexts::kOk));
    box.exec();
}

void StepsWindow::askExportPdf() {
    // The documents folder where there is one, else home: the dialog would
    // otherwise open wherever the program was started.
    if (m_pdfFolder.isEmpty()) {
        m_pdfFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QDir(m_pdfFolder).exists()) m_pdfFolder = QDir::homePath();
    }
    const QString offered =
        QDir(m_pdfFolder).filePath(print::pdfFileName(print::titleOf(shownSolution())));
    QString file = QFileDialog::getSaveFileName(this, qs(windowtexts::kExportPdf).chopped(1),
                                                offered, qs(windowtexts::kPdfFilter));
    // Cancelling gives an empty name, and the remembered folder stays as it was.
    if (file.isEmpty()) return;
    // The case of the ending does not matter: "a.PDF" is kept, while "a.v2" has the suffix "v2"
    // and becomes "a.v2.pdf".
    if (QFileInfo(file).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        file += QStringLiteral(".pdf");
    // The next export opens in the folder picked now, for as long as this window object lives.
    m_pdfFolder = QFileInfo(file).absolutePath();
    exportPdf(file);
}

bool StepsWindow::exportPdf(const QString& file) {
    // An empty reason means the file was written; otherwise it holds the words for the warning.
    const QString reason = print::writePdf(file, shownSolution(), print::pageDrawer());
    if (!reason.isEmpty()) {
        // Both values go into one arg call, so a "%2" within the file's path is not taken for the
        // place of the reason.
        showWarning(qs(windowtexts::kPdfNotWritten).arg(QDir::toNativeSeparators(file), reason));
        return false;
    }
    m_copied->setText(qs(windowtexts::kPdfExported));
    m_copied->show();
    m_copiedTimer->start();
    accessibility::announce(this, qs(windowtexts::kPdfExported));
    return true;
}

void StepsWindow::askPrint() {
    // Taken before the dialog opens, so what is printed is what was on show when the user asked.
    const print::Solution solution = shownSolution();
#ifdef ZELMORA_PRINT_DIALOG
    QPrinter printer;
    // Set before the dialog is made, so that it opens with this page layout.
    printer.setPageLayout(print::pageLayout());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    if (!print::printOn(printer, solution, print::pageDrawer()))
        showWarning(qs(windowtexts::kPrintNotStarted));
#else
    // Qt 6.4.2 for Windows is built here without print support: the page
    // goes to the system as a PDF in the temporary folder, printed by the
    // program Windows prints PDF files with.
    const QString file = QDir::temp().filePath(print::pdfFileName(print::titleOf(solution)));
    const QString reason = print::writePdf(file, solution, print::pageDrawer());
    // Nothing is handed to the system unless the whole file was written.
    if (!reason.isEmpty()) {
        showWarning(qs(windowtexts::kPdfNotWritten).arg(QDir::toNativeSeparators(file), reason));
        return;
    }
    // Having no default lets the compiler warn if FilePrinted gains a value that is not handled
    // here.
    switch (platform::printPdfFile(file)) {
        case platform::FilePrinted::Sent:
            return;
        case platform::FilePrinted::NoProgram:
            showWarning(qs(windowtexts::kNoPdfPrinter));
            return;
        case platform::FilePrinted::Failed:
            showWarning(qs(windowtexts::kPrintFailed));
            return;
    }
#endif
}

// Lets the frameless window be dragged by its bare parts; the title and the copy notice were added
// as handles in the constructor.
void StepsWindow::mousePressEvent(QMouseEvent* event) {
    m_drag->press(event->button(), event->globalPosition());
}

void StepsWindow::mouseMoveEvent(QMouseEvent* event) { m_drag->follow(event); }

void StepsWindow::mouseReleaseEvent(QMouseEvent* event) { m_drag->follow(event); }

void StepsWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The About window's back colour and picture.
    painter.fillRect(rect(), look::highlightTextBack(*this));
    // The image is fetched for the current pixel ratio at each paint, so it suits the screen the
    // window is on. The outline is drawn last, or the picture would cover it.
    painter.drawImage(0, 0, m_background.at(devicePixelRatioF()));
    roundshape::drawOutline(painter, size(), roundshape::kCorner,
                            palette().color(QPalette::ButtonText));
}

}  // namespace zelmora
