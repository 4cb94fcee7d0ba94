#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <QtTest>
#include <functional>

#ifdef ZELMORA_HAVE_PRINT_SUPPORT
#include <QPrintDialog>
#endif

#include "form1testcase.h"
#include "math/linear.h"
#include "messageanswerer.h"
#include "solver/solve.h"
#include "systemdrag.h"
#include "ui/widgets/parabolaview.h"
#include "ui/widgets/qxbutton.h"
#include "ui/windows/form1.h"
#include "ui/windows/stepsview.h"
#include "ui/windows/stepswindow.h"
#include "windowtesting.h"

using zelmora::Form1;
using zelmora::ParabolaView;
using zelmora::qxbutton;
using zelmora::StepsControl;
using zelmora::StepsWindow;
using namespace zelmora::windowtesting;

namespace {

// The steps of 2x² − 5x + 3 = 0 and of x² + 1 = 0.
const QStringList kSteps253 = {
    QStringLiteral("解：a = 2，b = −5，c = 3"),
    QStringLiteral("Δ = b² − 4ac = (−5)² − 4×2×3 = 1 > 0，方程有两个不相等的实数根"),
    QStringLiteral("x = (−b ± √(b² − 4ac)) / (2a) = (−(−5) ± √1) / (2×2) = (5 ± 1) / 4"),
    QStringLiteral("x₁ = 3/2，x₂ = 1"),
};
// The same steps as a screen reader reads them.
const QStringList kSpoken253 = {
    QStringLiteral("解：a等于2，b等于负5，c等于3"),
    QStringLiteral(
        "德尔塔等于b的平方减4ac等于负5的平方减4乘2乘3等于1大于0，方程有两个不相等的实数根"),
    QStringLiteral(
        "x等于2a分之，负b正负根号下b的平方减4ac等于2乘2的积分之，负负5正负根号1等于4分之，5正负1"),
    QStringLiteral("x 1等于2分之3，x 2等于1"),
};
const QStringList kSteps101 = {
    QStringLiteral("解：a = 1，b = 0，c = 1"),
    QStringLiteral("Δ = b² − 4ac = 0² − 4×1×1 = −4"),
    QStringLiteral("Δ < 0，方程没有实数根"),
};

// The two items the context menus end with.
const QStringList kItems = {QStringLiteral("查看解题过程"), QStringLiteral("复制解题过程")};

// Chooses an item of the context menu that the next step opens: polls for
// the menu, records its items, and presses Return on the item named
// `choice`, as a user picks it; Esc when there is no such item enabled.
class MenuChooser {
public:
    // With kEnterOnly, waits for the item the menu highlights by itself and
    // presses Return on it, as a user does who opened it from the keyboard.
    static inline const QString kEnterOnly = QStringLiteral("\n");
    explicit MenuChooser(QString choice) : m_choice(std::move(choice)) {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { choose(); });
        m_poll.start();
    }
    // The items without their separators; items().endsWith(kItems) asks
    // whether the menu ends with both steps items.
    struct Items : QStringList {
        bool endsWith(const QStringList& tail) const {
            return size() >= tail.size() && mid(size() - tail.size()) == tail;
        }
    };
    Items items() const { return m_items; }
    QStringList enabled() const { return m_enabled; }
    bool opened() const { return m_opened; }
    QString highlighted() const { return m_highlighted; }
    // What assistive technology reads of the highlighted item: its name, or
    // "" when the menu's item for it is gone (it belonged to a menu before).
    QString highlightedReadAs() const { return m_readAs; }

private:
    void choose() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible()) return;
        if ((m_choice == kEnterOnly || m_choice.isEmpty()) && !menu->activeAction() &&
            ++m_waited < 100)
            return;
        m_opened = true;
        if (QAction* active = menu->activeAction()) {
            m_highlighted = active->text();
            QAccessibleInterface* item = QAccessible::queryAccessibleInterface(menu)->child(
                int(menu->actions().indexOf(active)));
            if (item && item->isValid()) m_readAs = item->text(QAccessible::Name);
        }
        m_poll.stop();
        bool chosen = false;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            m_items << action->text();
            if (action->isEnabled()) m_enabled << action->text();
            if (action->text() == m_choice && action->isEnabled()) {
                menu->setActiveAction(action);
                chosen = true;
            }
        }
        if (m_choice == kEnterOnly) chosen = menu->activeAction() != nullptr;
        QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
    }
    QString m_highlighted;
    QString m_readAs;
    int m_waited = 0;
    QString m_choice;
    Items m_items;
    QStringList m_enabled;
    bool m_opened = false;
    QTimer m_poll;
};

// Clicks on the answer's first characters through the window system, as the
// X server delivers them, so that Qt makes its context menu request of a
// right click.
QPoint onAnswer(Form1* form) {
    return qobject_cast<QLabel*>(form->control(Form1Control::Answer))->mapTo(form, QPoint(10, 5));
}
void rightClickAnswer(Form1* form) {
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, onAnswer(form));
}
// The answer is also a handle that drags the window, so on Windows its
// press starts the system's move, which only the system's input ends.
void doubleClickAnswer(Form1* form) {
#ifdef Q_OS_WIN
    QVERIFY(zelmora::windowtesting::systemDoubleClick(form->mapToGlobal(onAnswer(form))));
#else
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, onAnswer(form));
#endif
}

// Answers the next modal dialog of type Dialog the step after it opens:
// records it with `seen`, then lets `answer` close it.
template <typename Dialog>
class DialogAnswerer {
public:
    DialogAnswerer(std::function<void(Dialog*)> answer) : m_answer(std::move(answer)) {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            m_poll.stop();
            m_opened = true;
            m_answer(dialog);
        });
        m_poll.start();
    }
    bool opened() const { return m_opened; }

private:
    std::function<void(Dialog*)> m_answer;
    bool m_opened = false;
    QTimer m_poll;
};

}  // namespace

class tst_StepsWindow : public Form1TestCase {
    Q_OBJECT
private slots:
    void waysToOpen_data();
    void waysToOpen();
    void boxMenuKeepsItsOwnItems();
    void copyGivesPlainTextWithItsLineBreaks();
    void escapeAndCloseHide();
    void newComputeWhileOpen();
    void repaintedBehindTheMainWindow();
    void noStepsForAnEmptyBox();
    void failureSaysWhy();
    void methodTabsByMouseAndKeyboard();
    void methodKeptAcrossACompute();
    void copyCopiesTheShownMethod();
    void keyboardMenuHighlightsItsFirstItem();
    void enterOrSpaceOnTheAnswer();
    void staleAnswerSaysSo();
    void placedBesideEachTimeItOpens();
    void fitsTheScreen();
    void methodTabsAllInView();
    void copySaysSoOnScreen();
    void pictureMenuCopies();
    void readLineByLine();
    void longLinesWrap_data();
    void longLinesWrap();
    void copyAsLatexAndMathML();
    void exportFromTheStepsMenu();
    void exportToAnUnwritableFileSaysWhy();
    void printAsksForAPrinter();

private:
    QLabel* answer() const { return qobject_cast<QLabel*>(m_form->control(Form1Control::Answer)); }
    StepsWindow* stepsWindow() const { return m_form->findChild<StepsWindow*>(); }
    QString parabolaCaption() const {
        auto* view = stepsWindow()->findChild<ParabolaView*>();
        return view->isVisible() ? view->caption() : QString();
    }
    QString shownSteps() const {
        return qobject_cast<zelmora::StepsView*>(stepsWindow()->control(StepsControl::Steps))
            ->text();
    }
    // Opens the steps window and waits until its text has the keyboard.
    void openSteps();
    // Computes a, b, c with the real clock and waits for the answer to rest.
    void computeAndRest(const QString& a, const QString& b, const QString& c);
    QTabBar* methods() const {
        return qobject_cast<QTabBar*>(stepsWindow()->control(StepsControl::Methods));
    }
    QStringList tabNames() const {
        QStringList names;
        for (int i = 0; i < methods()->count(); ++i) names << methods()->tabText(i);
        return names;
    }
    // The first method's tab that does not show whole on the window (cut
    // short or scrolled away), and how; "" when all do.
    QString tabOutOfView() const;
    bool stepsShown(const QStringList& steps) const {
        return stepsWindow() && stepsWindow()->isVisible() &&
               shownSteps() == steps.join(QLatin1Char('\n'));
    }
};

QString tst_StepsWindow::tabOutOfView() const {
    QTabBar* bar = methods();
    if (!stepsWindow()->rect().contains(
            QRect(bar->mapTo(stepsWindow(), QPoint(0, 0)), bar->size())))
        return QStringLiteral("the tab bar reaches beyond the window");
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        const int text = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
        if (!bar->rect().contains(tab) || tab.width() < text)
            return QStringLiteral("%1: %2 px for %3 px of text, at %4 of %5")
                .arg(bar->tabText(i))
                .arg(tab.width())
                .arg(text)
                .arg(tab.x())
                .arg(bar->width());
    }
    return QString();
}

void tst_StepsWindow::openSteps() {
    m_form->showSteps();
    QVERIFY(QTest::qWaitForWindowActive(stepsWindow()));
    QTRY_COMPARE(QApplication::focusWidget(), stepsWindow()->control(StepsControl::Steps));
}

void tst_StepsWindow::computeAndRest(const QString& a, const QString& b, const QString& c) {
    fillBoxes(m_form, a, b, c);
    m_form->compute();
    QTRY_VERIFY(!slide(m_form)->state().timer2On && caption(m_form) != kNoAnswer);
}

// Every way to the steps opens the same window with the last Compute's
// steps: the answer's context menu by mouse, the Menu key and Shift+F10
// from a button and from a box, a double-click on the answer, Ctrl+I.
void tst_StepsWindow::waysToOpen_data() {
    QTest::addColumn<std::function<void(Form1*)>>("open");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("right click on the answer")
        << std::function<void(Form1*)>(rightClickAnswer) << true;
    QTest::newRow("Menu key on Compute") << std::function<void(Form1*)>([](Form1* form) {
        qobject_cast<qxbutton*>(form->control(Form1Control::Compute))->setFocus();
        QTest::keyClick(qobject_cast<qxbutton*>(form->control(Form1Control::Compute)),
                        Qt::Key_Menu);
    }) << true;
    QTest::newRow("Shift+F10 on Compute") << std::function<void(Form1*)>([](Form1* form) {
        qobject_cast<qxbutton*>(form->control(Form1Control::Compute))->setFocus();
        QTest::keyClick(qobject_cast<qxbutton*>(form->control(Form1Control::Compute)), Qt::Key_F10,
                        Qt::ShiftModifier);
    }) << true;
    QTest::newRow("Shift+F10 in a box") << std::function<void(Form1*)>([](Form1* form) {
        QLineEdit* box = qobject_cast<QLineEdit*>(form->control(Form1Control::BoxB));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
    }) << true;
    QTest::newRow("double-click on the answer")
        << std::function<void(Form1*)>(doubleClickAnswer) << false;
    QTest::newRow("Ctrl+I") << std::function<void(Form1*)>([](Form1* form) {
        QTest::keyClick(qobject_cast<QLineEdit*>(form->control(Form1Control::BoxA)), Qt::Key_I,
                        Qt::ControlModifier);
    }) << false;
}

void tst_StepsWindow::waysToOpen() {
    QFETCH(std::function<void(Form1*)>, open);
    QFETCH(bool, byMenu);
    computeAndRest("2", "-5", "3");
    QVERIFY(!stepsWindow());
    {
        MenuChooser chooser(QStringLiteral("查看解题过程"));
        open(m_form);
        QCOMPARE(chooser.opened(), byMenu);
        if (byMenu) {
            QVERIFY(chooser.items().endsWith(kItems));
        }
    }
    QTRY_VERIFY(stepsShown(kSteps253));
    QVERIFY(QTest::qWaitForWindowActive(stepsWindow()));
    QCOMPARE(stepsWindow()->windowTitle(), QStringLiteral("解题过程"));
    // Beside the main window, not over it.
    QVERIFY(!stepsWindow()->frameGeometry().intersects(m_form->frameGeometry()));
}

// The Menu key in a box opens the box's own edit menu, with the two steps
// items added under it.
void tst_StepsWindow::boxMenuKeepsItsOwnItems() {
    computeAndRest("2", "-5", "3");
    QLineEdit* box = qobject_cast<QLineEdit*>(m_form->control(Form1Control::BoxA));
    box->setFocus();
    MenuChooser chooser{QString()};
    QTest::keyClick(box, Qt::Key_Menu);
    QTRY_VERIFY(chooser.opened());
    QVERIFY(chooser.items().size() > 2);
    QVERIFY(chooser.items().endsWith(kItems));
}

// Copy from the menu, the window's 复制 and Ctrl+Shift+C: plain text, the
// method's name first, the platform's line break (LF, on Windows CR LF)
// between the lines, none after the last; no message, and before Qt 6.8 the
// focused control says so to a screen reader as its description
// (accessibility::announce).
void tst_StepsWindow::copyGivesPlainTextWithItsLineBreaks() {
    const QString expected = (QStringList{"公式法"} + kSteps253).join(kCopiedLineBreak);
    computeAndRest("2", "-5", "3");
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    {
        MenuChooser chooser(QStringLiteral("复制解题过程"));
        rightClickAnswer(m_form);
    }
    QTRY_COMPARE(clipboard->text(), expected);

    clipboard->clear();
    auto* box = qobject_cast<QLineEdit*>(m_form->control(Form1Control::BoxA));
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(clipboard->text(), expected);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(box->accessibleDescription(), QStringLiteral("已复制解题过程"));
#endif

    m_form->showSteps();
    QVERIFY(QTest::qWaitForWindowExposed(stepsWindow()));
    clipboard->clear();
    auto* copy = qobject_cast<qxbutton*>(stepsWindow()->control(StepsControl::Copy));
    copy->setFocus();
    QTRY_VERIFY(copy->hasFocus());
    QTest::keyClick(copy, Qt::Key_Space);
    QTRY_COMPARE(clipboard->text(), expected);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(copy->accessibleDescription(), QStringLiteral("已复制解题过程"));
#endif
}

// Esc and 关闭 hide the window and hand the keyboard back to the main window.
void tst_StepsWindow::escapeAndCloseHide() {
    computeAndRest("2", "-5", "3");
    openSteps();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!stepsWindow()->isVisible());
    QTRY_VERIFY(m_form->isActiveWindow());

    openSteps();
    auto* close = qobject_cast<qxbutton*>(stepsWindow()->control(StepsControl::Close));
    QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
    QTRY_VERIFY(!stepsWindow()->isVisible());
}

// A Compute while the window is open shows its own steps at once, also for
// no real roots (after its message is answered), while the slide runs on
// the real clock.
void tst_StepsWindow::newComputeWhileOpen() {
    const QString caption253 =
        QStringLiteral("开口向上，顶点 (5/4, −1/8)，对称轴 x = 5/4，与 x 轴有两个交点");
    computeAndRest("2", "-5", "3");
    m_form->showSteps();
    QVERIFY(stepsShown(kSteps253));
    QCOMPARE(parabolaCaption(), caption253);
    {
        MessageAnswerer answerer;
        fillBoxes(m_form, "1", "0", "1");
        m_form->compute();
        QCOMPARE(answerer.seen().size(), 1);
    }
    QVERIFY(stepsShown(kSteps101));
    QCOMPARE(
        parabolaCaption(),
        QStringLiteral("开口向上，顶点 (0, 1)，对称轴 x = 0，与 x 轴没有交点，所以方程没有实数根"));
    fillBoxes(m_form, "2", "-5", "3");
    m_form->compute();
    QVERIFY(slide(m_form)->state().timer2On);
    QVERIFY(stepsShown(kSteps253));
    QCOMPARE(parabolaCaption(), caption253);
}

// A Compute repaints the open window while the main window has the
// keyboard: on the screen it keeps its back colour, also where the system
// gives inactive windows the text colour for highlighted text, as Qt's
// windows platform does (the window came out black there).
void tst_StepsWindow::repaintedBehindTheMainWindow() {
    const InactiveHighlightAsText palette;

    computeAndRest("2", "-5", "3");
    openSteps();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    StepsWindow* window = stepsWindow();
    QTRY_VERIFY(!window->isActiveWindow());
    PaintCount painted(window);
    computeAndRest("1", "-3", "-1");
    QTRY_VERIFY(painted.count() > 0);
    QTest::qWait(100);  // the painted picture on its way to the screen
    // In the left margin, halfway down: the back colour and nothing on it.
    QCOMPARE(onScreen(window->screen(), window->mapToGlobal(QPoint(6, window->height() / 2))),
             palette.back());
}

// The window opens beside the main window, off its boxes and its answer,
// and again so each time it opens after the main window has moved; once
// the user has moved it, it reopens where they left it, as long as that is
// on the screen.
void tst_StepsWindow::placedBesideEachTimeItOpens() {
    computeAndRest("2", "-5", "3");
    auto keepClear = [this] {
        const QWidget* first = m_form->control(Form1Control::BoxA);
        const QWidget* label8 = answer();
        return QRect(first->mapToGlobal(QPoint(0, 0)),
                     label8->mapToGlobal(QPoint(label8->width(), label8->height())));
    };
    openSteps();
    QVERIFY(!stepsWindow()->frameGeometry().intersects(keepClear()));
    QTest::keyClick(stepsWindow(), Qt::Key_Escape);
    QTRY_VERIFY(!stepsWindow()->isVisible());

    // The main window dragged to the bottom left, where the window was.
    m_form->move(20, m_form->screen()->availableGeometry().bottom() - m_form->height() - 20);
    QTRY_COMPARE(m_form->pos().x(), 20);
    openSteps();
    QVERIFY(!stepsWindow()->frameGeometry().intersects(keepClear()));
    QVERIFY(!stepsWindow()->frameGeometry().intersects(m_form->frameGeometry()));
    QTest::keyClick(stepsWindow(), Qt::Key_Escape);

    const QPoint chosen(360, 40);
    openSteps();
    stepsWindow()->move(chosen);
    QTRY_COMPARE(stepsWindow()->pos(), chosen);
    QTest::keyClick(stepsWindow(), Qt::Key_Escape);
    QTRY_VERIFY(!stepsWindow()->isVisible());
    openSteps();
    QCOMPARE(stepsWindow()->pos(), chosen);

    // Left partly off the screen, it opens beside the main window again.
    const QRect screen = m_form->screen()->availableGeometry();
    stepsWindow()->move(screen.right() - 100, 40);
    QTRY_COMPARE(stepsWindow()->pos().x(), screen.right() - 100);
    QTest::keyClick(stepsWindow(), Qt::Key_Escape);
    QTRY_VERIFY(!stepsWindow()->isVisible());
    openSteps();
    QVERIFY(screen.contains(stepsWindow()->frameGeometry()));
    QVERIFY(!stepsWindow()->frameGeometry().intersects(m_form->frameGeometry()));
}

// The window and the main window, on whatever screen this runs on (from
// 800 x 600 up), each wholly on it and neither over the other, so that every
// control of the main window takes a click where it is: when it opens, and
// when Ctrl+I brings it forward after the main window was dragged under it.
void tst_StepsWindow::fitsTheScreen() {
    const QRect screen = m_form->screen()->availableGeometry();
    auto verifyBothInView = [&] {
        const QRect steps = stepsWindow()->frameGeometry();
        const QRect form = m_form->frameGeometry();
        const QString where = QStringLiteral("%1,%2 %3x%4 beside %5,%6 on %7x%8")
                                  .arg(steps.x())
                                  .arg(steps.y())
                                  .arg(steps.width())
                                  .arg(steps.height())
                                  .arg(form.x())
                                  .arg(form.y())
                                  .arg(screen.width())
                                  .arg(screen.height());
        QVERIFY2(screen.contains(steps) && screen.contains(form), qPrintable(where));
        QVERIFY2(!steps.intersects(form), qPrintable(where));
        QCOMPARE(tabOutOfView(), QString());
        for (StepsControl key : {StepsControl::Copy, StepsControl::Close}) {
            QWidget* button = stepsWindow()->control(key);
            QVERIFY(stepsWindow()->rect().contains(
                QRect(button->mapTo(stepsWindow(), QPoint(0, 0)), button->size())));
        }
        // Found there through the window system's stacking, as a click is.
        for (Form1Control key :
             {Form1Control::BoxA, Form1Control::BoxC, Form1Control::Compute, Form1Control::Answer,
              Form1Control::Copy, Form1Control::About, Form1Control::Exit}) {
            QWidget* control = m_form->control(key);
            const QPoint centre = control->mapToGlobal(control->rect().center());
            QWidget* found = QApplication::widgetAt(centre);
            QVERIFY2(found && found->window() == m_form, qPrintable(control->objectName()));
        }
    };
    computeAndRest("2", "0", "-6");  // all four methods
    openSteps();
    verifyBothInView();

    // The main window dragged under the open window; Ctrl+I from its box.
    m_form->move(stepsWindow()->pos() + QPoint(40, 20));
    QTRY_COMPARE(m_form->pos(), stepsWindow()->pos() + QPoint(40, 20));
    m_form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_form);
    auto* box = qobject_cast<QLineEdit*>(m_form->control(Form1Control::BoxA));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_I, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowActive(stepsWindow()));
    QTRY_VERIFY(!stepsWindow()->frameGeometry().intersects(m_form->frameGeometry()));
    verifyBothInView();
}

// Every method's tab stays whole in view: three, then four brought by a
// Compute while the window was closed, and while it is open, and with the
// window at its smallest.
void tst_StepsWindow::methodTabsAllInView() {
    computeAndRest("2", "-5", "3");
    openSteps();
    QCOMPARE(methods()->count(), 3);
    QCOMPARE(tabOutOfView(), QString());
    QTest::keyClick(stepsWindow(), Qt::Key_Escape);
    QTRY_VERIFY(!stepsWindow()->isVisible());
    computeAndRest("2", "0", "-6");
    openSteps();
    QCOMPARE(methods()->count(), 4);
    QTRY_COMPARE(tabOutOfView(), QString());
    computeAndRest("2", "-5", "3");
    computeAndRest("2", "0", "-6");
    QTRY_COMPARE(tabOutOfView(), QString());
    stepsWindow()->setFixedSize(StepsWindow::kSmallest);
    QTRY_COMPARE(stepsWindow()->size(), StepsWindow::kSmallest);
    QTRY_COMPARE(tabOutOfView(), QString());
}

// A copy is seen as well as heard: «已复制解题过程» shows beside 复制 for a
// moment, then goes; a second copy shows it again.
void tst_StepsWindow::copySaysSoOnScreen() {
    computeAndRest("2", "-5", "3");
    openSteps();
    QWidget* copied = stepsWindow()->control(StepsControl::Copied);
    auto* copy = qobject_cast<qxbutton*>(stepsWindow()->control(StepsControl::Copy));
    QVERIFY(!copied->isVisible());
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
    QVERIFY(copied->isVisible());
    QCOMPARE(qobject_cast<QLabel*>(copied)->text(), QStringLiteral("已复制解题过程"));
    const QRect seen(copied->mapTo(stepsWindow(), QPoint(0, 0)), copied->sizeHint());
    QVERIFY(stepsWindow()->rect().contains(seen));
    QTRY_VERIFY_WITH_TIMEOUT(!copied->isVisible(), StepsWindow::kCopiedShownFor + 2000);
    QVERIFY(clock.elapsed() >= StepsWindow::kCopiedShownFor * 9 / 10);  // a coarse timer
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(copied->isVisible());
}

// An empty box leaves no steps: an open window hides, and neither the menu
// nor the double-click nor Ctrl+I opens it, until an answer brings steps
// again. Before the first Compute there are none.
void tst_StepsWindow::noStepsForAnEmptyBox() {
    auto* boxA = qobject_cast<QLineEdit*>(m_form->control(Form1Control::BoxA));
    {
        MenuChooser chooser{QString()};
        rightClickAnswer(m_form);
        QTRY_VERIFY(chooser.opened());
        QVERIFY(chooser.enabled().isEmpty());
    }
    // Before any Compute the keys to the steps say why nothing comes.
    boxA->setFocus();
    QTRY_VERIFY(boxA->hasFocus());
    QApplication::clipboard()->setText(QStringLiteral("unchanged"));
    for (const QKeyCombination keys : {QKeyCombination(Qt::ControlModifier, Qt::Key_I),
                                       Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_C}) {
        boxA->setAccessibleDescription(QString());
        QTest::keyClick(boxA, keys.key(), keys.keyboardModifiers());
        QVERIFY(!stepsWindow());
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QCOMPARE(boxA->accessibleDescription(),
                 QStringLiteral("还没有计算，没有解题过程可以查看或复制"));
#endif
    }
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("unchanged"));

    // An empty box: its one message, and the window says which box it was.
    computeAndRest("2", "-5", "3");
    m_form->showSteps();
    QVERIFY(QTest::qWaitForWindowExposed(stepsWindow()));
    {
        MessageAnswerer answerer;
        fillBoxes(m_form, "1", "", "1");
        m_form->compute();
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen()[0].text, QStringLiteral("请不要输入空值！"));
    }
    QTRY_VERIFY(stepsWindow()->isVisible());
    QCOMPARE(
        shownSteps(),
        QStringLiteral("b 框是空的，请输入一次项系数 b（整数或分数），或在一个框里输入整个方程"));
    QVERIFY(tabNames().isEmpty() || !methods()->isVisible());
}

// A failure keeps its one message, and the window, reached as the steps
// are, says why, without method tabs; an open window follows.
void tst_StepsWindow::failureSaysWhy() {
    const QStringList why = {
        QStringLiteral("a = 0，这不是一元二次方程"),
        QStringLiteral("一元二次方程 ax² + bx + c = 0 的二次项系数 a 不能为 0")};
    computeAndRest("2", "-5", "3");
    openSteps();
    {
        MessageAnswerer answerer;
        fillBoxes(m_form, "0", "2", "1");
        m_form->compute();
        QCOMPARE(answerer.seen().size(), 1);
    }
    QVERIFY(stepsWindow()->isVisible());
    QCOMPARE(shownSteps(), why.join(QLatin1Char('\n')));
    QVERIFY(methods()->isHidden());
    QVERIFY(!stepsWindow()->findChild<ParabolaView*>()->hasGraph());
    QTest::keyClick(stepsWindow(), Qt::Key_Escape);
    QTRY_VERIFY(m_form->isActiveWindow());
    QTest::keyClick(qobject_cast<QLineEdit*>(m_form->control(Form1Control::BoxA)), Qt::Key_I,
                    Qt::ControlModifier);
    QTRY_VERIFY(stepsShown(why));
    auto* copy = qobject_cast<qxbutton*>(stepsWindow()->control(StepsControl::Copy));
    QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
    QTRY_COMPARE(QApplication::clipboard()->text(), why.join(kCopiedLineBreak));
}

// One tab per method in textbook order, 公式法 first selected; a click, the
// arrow keys on the tab bar (reached by Shift+Tab from the text), Ctrl+Tab
// and Ctrl+Shift+Tab show another. Screen readers find a tab list.
void tst_StepsWindow::methodTabsByMouseAndKeyboard() {
    const zelmora::Steps steps =
        *zelmora::solve(u"2", u"0", u"-6", zelmora::Detail::WithSteps).steps;
    auto linesOf = [&](zelmora::Method method) {
        QStringList lines;
        for (const zelmora::math::Row& line : zelmora::linesOf(steps, method)) {
            lines << QString::fromStdU16String(zelmora::math::linear(line));
        }
        return lines;
    };
    computeAndRest("2", "0", "-6");
    openSteps();
    QCOMPARE(tabNames(), (QStringList{"直接开平方法", "配方法", "公式法", "因式分解法"}));
    QCOMPARE(methods()->currentIndex(), 2);
    QVERIFY(stepsShown(linesOf(zelmora::Method::Formula)));

    QTest::mouseClick(methods(), Qt::LeftButton, {}, methods()->tabRect(0).center());
    QVERIFY(stepsShown(linesOf(zelmora::Method::Root)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(stepsShown(linesOf(zelmora::Method::Square)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(stepsShown(linesOf(zelmora::Method::Root)));
    // Ctrl+Shift+Tab from the first goes round to the last.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(stepsShown(linesOf(zelmora::Method::Factor)));

    qobject_cast<QTextEdit*>(stepsWindow()->control(StepsControl::Steps))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), methods());
    QTest::keyClick(methods(), Qt::Key_Left);
    QVERIFY(stepsShown(linesOf(zelmora::Method::Formula)));

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(methods());
    QCOMPARE(list->role(), QAccessible::PageTabList);
    QStringList tabs;  // the list also holds the bar's scroll buttons
    for (int i = 0; i < list->childCount(); ++i) {
        if (list->child(i)->role() == QAccessible::PageTab)
            tabs << list->child(i)->text(QAccessible::Name);
    }
    QCOMPARE(tabs, tabNames());
}

// The method chosen stays while the window is open: a new Compute shows it
// for the new equation where it applies, 公式法 where it does not, and it
// again once it applies. Closed and opened again, the window starts at 公式法.
void tst_StepsWindow::methodKeptAcrossACompute() {
    computeAndRest("2", "-5", "3");
    openSteps();
    QTest::mouseClick(methods(), Qt::LeftButton, {}, methods()->tabRect(2).center());
    QCOMPARE(stepsWindow()->shownName(), QStringLiteral("因式分解法"));
    computeAndRest("1", "-3", "2");
    QCOMPARE(stepsWindow()->shownName(), QStringLiteral("因式分解法"));
    QVERIFY(stepsWindow()->steps().last() == QStringLiteral("x₁ = 2，x₂ = 1"));
    computeAndRest("2", "-4", "-1");  // Δ = 24: no rational factors
    QCOMPARE(stepsWindow()->shownName(), QStringLiteral("公式法"));
    computeAndRest("2", "-5", "3");
    QCOMPARE(stepsWindow()->shownName(), QStringLiteral("因式分解法"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!stepsWindow()->isVisible());
    openSteps();
    QCOMPARE(stepsWindow()->shownName(), QStringLiteral("公式法"));
}

// 复制 and 复制解题过程 copy the method shown, its name on the first line;
// the page of a method that does not apply copies its reason.
void tst_StepsWindow::copyCopiesTheShownMethod() {
    computeAndRest("3/4", "-3", "2");
    openSteps();
    QClipboard* clipboard = QApplication::clipboard();
    auto* copy = qobject_cast<qxbutton*>(stepsWindow()->control(StepsControl::Copy));
    for (int tab = 0; tab < methods()->count(); ++tab) {
        QTest::mouseClick(methods(), Qt::LeftButton, {}, methods()->tabRect(tab).center());
        clipboard->clear();
        QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
        const QString expected =
            (QStringList{methods()->tabText(tab)} + stepsWindow()->steps()).join(kCopiedLineBreak);
        QTRY_COMPARE(clipboard->text(), expected);
        clipboard->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(clipboard->text(), expected);
    }
    QCOMPARE(clipboard->text(),
             QStringLiteral("因式分解法") + kCopiedLineBreak +
                 QStringLiteral("Δ = 48 不是完全平方数，方程不能在有理数范围内因式分解，"
                                "请用公式法或配方法"));
}

// A menu opened from the keyboard highlights its first item, so that one
// Enter chooses it: 查看解题过程 on the answer's menu, the box's own first
// item in a box.
void tst_StepsWindow::keyboardMenuHighlightsItsFirstItem() {
    computeAndRest("2", "-5", "3");
    auto* compute = qobject_cast<qxbutton*>(m_form->control(Form1Control::Compute));
    compute->setFocus();
    {
        MenuChooser chooser(MenuChooser::kEnterOnly);
        QTest::keyClick(compute, Qt::Key_Menu);
        QCOMPARE(chooser.highlighted(), QStringLiteral("查看解题过程"));
    }
    QTRY_VERIFY(stepsShown(kSteps253));
    // Heard in every menu, not only the first that showed the item.
    for (int time = 1; time <= 2; ++time) {
        answer()->setFocus();
        MenuChooser chooser{QString()};
        QTest::keyClick(answer(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(chooser.opened());
        QCOMPARE(chooser.highlighted(), QStringLiteral("查看解题过程"));
        QCOMPARE(chooser.highlightedReadAs(), QStringLiteral("查看解题过程"));
    }
    QLineEdit* box = qobject_cast<QLineEdit*>(m_form->control(Form1Control::BoxA));
    box->setFocus();
    {
        MenuChooser chooser{QString()};
        QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(chooser.opened());
        QVERIFY(!chooser.highlighted().isEmpty());
    }
}

// Enter or Space on the focused answer opens its steps, as a double-click.
void tst_StepsWindow::enterOrSpaceOnTheAnswer() {
    computeAndRest("2", "-5", "3");
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        answer()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), answer());
        QTest::keyClick(answer(), key);
        QTRY_VERIFY(stepsShown(kSteps253));
        QTest::keyClick(stepsWindow(), Qt::Key_Escape);
        QTRY_VERIFY(!stepsWindow()->isVisible());
    }
}

// After 1, −2, 1 and then 1, 2, 5 the answer of the first stays; its
// tooltip and its description (in words) say whose answer it is, and offer
// the last Compute's page (its steps, or why there are none); its name, read before the
// answer, says so first. The next answer clears it.
void tst_StepsWindow::staleAnswerSaysSo() {
    const QString stale =
        QStringLiteral("这是之前的方程 x² − 2x + 1 = 0 的答案，刚才计算的方程没有得出答案");
    const QString heardStale =
        QStringLiteral("这是之前的方程x的平方减2x加1等于0的答案，刚才计算的方程没有得出答案");
    const QString decimals = QStringLiteral("化成小数：X1 = 1，X2 = 1");
    const QString hint = QStringLiteral("双击、右键或按 Ctrl+I 查看刚才计算的方程的解题过程");
    computeAndRest("1", "-2", "1");
    QVERIFY(!m_form->answerIsStale());
    const QStringList cases[] = {{"1", "2", "5"}, {"1.5", "2", "5"}, {"1", "", "5"}};
    for (const QStringList& boxes : cases) {
        MessageAnswerer answerer;
        fillBoxes(m_form, boxes[0], boxes[1], boxes[2]);
        m_form->compute();
        QVERIFY(m_form->answerIsStale());
        // An empty box too leaves a page: which box was empty.
        const bool steps = true;
        const QString expected =
            stale + QLatin1Char('\n') + decimals + (steps ? QLatin1Char('\n') + hint : QString());
        QCOMPARE(answer()->toolTip(), expected);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(answer());
        QCOMPARE(reader->text(QAccessible::Description),
                 heardStale + QStringLiteral("\n化成小数：X 1等于1，X 2等于1") +
                     (steps ? QStringLiteral("\n双击、右键或按Ctrl加I查看刚才计算的方程的解题过程")
                            : QString()));
        QVERIFY(reader->text(QAccessible::Name)
                    .startsWith(QStringLiteral("上一个方程x的平方减2x加1等于0的答案：计算完成")));
    }
    computeAndRest("2", "-5", "3");
    QVERIFY(!m_form->answerIsStale());
    QVERIFY(QAccessible::queryAccessibleInterface(answer())
                ->text(QAccessible::Name)
                .startsWith(QStringLiteral("答案：计算完成")));
    QVERIFY(answer()->toolTip().startsWith(QStringLiteral("化成小数：")));
}

// Assistive technology finds a dialog named 解题过程 whose text, which has
// the focus, reads one step a line, in words: the line the caret is on as
// it moves down, from the line's start to its end, while the window shows
// the steps as written. A place given back lands in the line it names.
void tst_StepsWindow::readLineByLine() {
    computeAndRest("2", "-5", "3");
    openSteps();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(stepsWindow());
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("解题过程"));
    auto* text = qobject_cast<zelmora::StepsView*>(stepsWindow()->control(StepsControl::Steps));
    QCOMPARE(text->text(), kSteps253.join(QLatin1Char('\n')));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(text);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QVERIFY(iface->state().readOnly);
    QAccessibleTextInterface* reader = iface->textInterface();
    QVERIFY(reader);
    const QString spoken = kSpoken253.join(QLatin1Char('\n'));
    QCOMPARE(reader->characterCount(), int(spoken.size()));
    QCOMPARE(reader->text(0, reader->characterCount()), spoken);
    auto lineAtCaret = [reader] {
        int start = 0, end = 0;
        return reader
            ->textAtOffset(reader->cursorPosition(), QAccessible::LineBoundary, &start, &end)
            .trimmed();
    };
    int lineStart = 0;
    for (const QString& line : kSpoken253) {
        QCOMPARE(reader->cursorPosition(), lineStart);
        QCOMPARE(lineAtCaret(), line);
        QTest::keyClick(text, Qt::Key_End);
        QCOMPARE(reader->cursorPosition(), lineStart + int(line.size()));
        QTest::keyClick(text, Qt::Key_Home);
        QTest::keyClick(text, Qt::Key_Down);
        lineStart += int(line.size()) + 1;
    }
    // A place in the third spoken line is in the third step.
    const int third = int(kSpoken253[0].size() + kSpoken253[1].size()) + 2;
    reader->setCursorPosition(third + int(kSpoken253[2].size()) / 2);
    QCOMPARE(text->textCursor().blockNumber(), 2);
    reader->setSelection(0, third, third + int(kSpoken253[2].size()));
    QCOMPARE(text->selectedLines(), kSteps253[2]);
    int start = 0, end = 0;
    reader->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(third, third + int(kSpoken253[2].size())));
}

// A step too long for the window goes on in a row below rather than running
// off its edge, broken after a relation sign or a «，», never inside a term.
void tst_StepsWindow::longLinesWrap_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::newRow("b near the limit") << "-1"
                                      << "46340"
                                      << "1";
    QTest::newRow("long roots") << "-3"
                                << "46339"
                                << "-7";
    QTest::newRow("fractions cleared") << "-1/23"
                                       << "-46340/23"
                                       << "1/23";
}

// The picture's menu, by a right click and by the Menu key, copies the
// picture or the steps.
void tst_StepsWindow::pictureMenuCopies() {
    computeAndRest("2", "-5", "3");
    openSteps();
    auto* view = stepsWindow()->findChild<ParabolaView*>();
    const QStringList items = {QStringLiteral("复制图像"),     QStringLiteral("复制解题过程"),
                               QStringLiteral("复制为 LaTeX"), QStringLiteral("复制为 MathML"),
                               QStringLiteral("打印…"),        QStringLiteral("导出 PDF…")};
    {
        MenuChooser chooser(QStringLiteral("复制解题过程"));
        QTest::mouseClick(view->window()->windowHandle(), Qt::RightButton, {},
                          view->mapTo(view->window(), view->rect().center()));
        QTRY_VERIFY(chooser.opened());
        QCOMPARE(QStringList(chooser.items()), items);
    }
    QTRY_COMPARE(QApplication::clipboard()->text(),
                 (QStringList{"公式法"} + kSteps253).join(kCopiedLineBreak));
    {
        MenuChooser chooser(QStringLiteral("复制图像"));
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Menu);
        QTRY_VERIFY(chooser.opened());
    }
    QTRY_COMPARE(QApplication::clipboard()->image().size(),
                 view->size() * view->devicePixelRatioF());
}

void tst_StepsWindow::longLinesWrap() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    computeAndRest(a, b, c);
    m_form->showSteps();
    QVERIFY(QTest::qWaitForWindowExposed(stepsWindow()));
    auto* text = qobject_cast<zelmora::StepsView*>(stepsWindow()->control(StepsControl::Steps));
    QVERIFY(text->typeset());
    QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
    QVERIFY(text->document()->size().width() <= text->viewport()->width());
    // Each row of a broken line starts after a relation sign or a «，».
    int wrapped = 0;
    for (int i = 0; i < text->document()->blockCount(); ++i) {
        const zelmora::math::typeset::Layout& layout = text->layoutOf(i);
        QVERIFY(layout.width <= text->viewport()->width());
        for (std::size_t row = 1; row < layout.lines.size(); ++row) {
            QString before;
            for (const auto& run : layout.runs)
                if (run.line == row - 1) before = QString::fromStdU16String(run.text);
            QVERIFY2((before.size() == 1 && QStringLiteral("=<>≈").contains(before)) ||
                         before.endsWith(u'，'),
                     qPrintable(before));
            ++wrapped;
        }
    }
    QVERIFY(wrapped > 0);
}
// 复制为 LaTeX and 复制为 MathML from the steps' own menu copy the shown
// method's lines, one each: LaTeX with the formula's fraction and root, and
// MathML that an XML reader parses line by line, each a <math> element.
void tst_StepsWindow::copyAsLatexAndMathML() {
    computeAndRest("2", "-5", "3");
    openSteps();
    {
        MenuChooser chooser(QStringLiteral("复制为 LaTeX"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
        QTRY_VERIFY(chooser.opened());
    }
    QTRY_VERIFY(QApplication::clipboard()->text().contains(QStringLiteral("\\frac")));
    const QStringList latex = QApplication::clipboard()->text().split(kCopiedLineBreak);
    QCOMPARE(latex.size(), kSteps253.size());
    QVERIFY2(latex[2].startsWith(QStringLiteral("x = \\frac{-b \\pm \\sqrt{{b}^{2} - 4ac}}{2a}")),
             qPrintable(latex[2]));
    auto* said = qobject_cast<QLabel*>(stepsWindow()->control(StepsControl::Copied));
    QCOMPARE(said->text(), QStringLiteral("已复制为 LaTeX"));
    {
        MenuChooser chooser(QStringLiteral("复制为 MathML"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
        QTRY_VERIFY(chooser.opened());
    }
    QTRY_VERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("<math")));
    const QStringList mathml = QApplication::clipboard()->text().split(kCopiedLineBreak);
    QCOMPARE(mathml.size(), kSteps253.size());
    for (const QString& line : mathml) {
        QXmlStreamReader reader(line);
        QVERIFY(reader.readNextStartElement());
        QCOMPARE(reader.name(), QStringLiteral("math"));
        QCOMPARE(reader.namespaceUri(), QStringLiteral("http://www.w3.org/1998/Math/MathML"));
        while (!reader.atEnd()) reader.readNext();
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString() + QLatin1Char('\n') + line));
    }
    QCOMPARE(said->text(), QStringLiteral("已复制为 MathML"));
}

// 导出 PDF… from the steps' own menu offers a file named after the equation
// and writes the page there, saying so beside 复制 as a copy does.
void tst_StepsWindow::exportFromTheStepsMenu() {
    // Qt's own dialog, which a test can answer, on every platform.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("steps.pdf"));
    computeAndRest("2", "-5", "3");
    openSteps();
    QString offered;
    DialogAnswerer<QFileDialog> answerer([&](QFileDialog* dialog) {
        offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->selectFile(file);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    {
        MenuChooser chooser(QStringLiteral("导出 PDF…"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
        QTRY_VERIFY(chooser.opened());
        QVERIFY(chooser.items().endsWith({QStringLiteral("打印…"), QStringLiteral("导出 PDF…")}));
    }
    QTRY_VERIFY(answerer.opened());
    QCOMPARE(offered, QStringLiteral("解方程 2x² − 5x + 3 = 0.pdf"));
    QTRY_VERIFY(QFileInfo(file).size() > 0);
    auto* said = qobject_cast<QLabel*>(stepsWindow()->control(StepsControl::Copied));
    QVERIFY(said->isVisible());
    QCOMPARE(said->text(), QStringLiteral("已导出 PDF"));
    QVERIFY(stepsWindow()->exportPdf(file));  // again, over the file there
}

// A file that cannot be written: a message naming it and why, and nothing
// said as written.
void tst_StepsWindow::exportToAnUnwritableFileSaysWhy() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("no such folder/steps.pdf"));
    computeAndRest("2", "-5", "3");
    openSteps();
    MessageAnswerer answerer;
    QVERIFY(!stepsWindow()->exportPdf(file));
    QCOMPARE(answerer.seen().size(), 1);
    const QString text = answerer.seen().first().text;
    QVERIFY2(text.contains(QDir::toNativeSeparators(file)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("没有导出")), qPrintable(text));
    QVERIFY(!stepsWindow()->control(StepsControl::Copied)->isVisible());
    QVERIFY(!QFileInfo::exists(file));
}

// Ctrl+P: the system's print dialog where Qt prints; where it cannot (the
// Windows build), the page goes to the system, and without a program that
// prints PDF files (Wine) a message points to 导出 PDF….
void tst_StepsWindow::printAsksForAPrinter() {
    computeAndRest("2", "-5", "3");
    openSteps();
#ifdef ZELMORA_HAVE_PRINT_SUPPORT
    DialogAnswerer<QPrintDialog> answerer([](QPrintDialog* dialog) { dialog->reject(); });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(answerer.opened());
#else
    MessageAnswerer answerer;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QTRY_COMPARE(answerer.seen().size(), 1);
    QVERIFY(answerer.seen().first().text.contains(QStringLiteral("导出 PDF…")));
#endif
}

QTEST_MAIN(tst_StepsWindow)
#include "tst_stepswindow.moc"
