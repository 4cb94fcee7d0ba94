#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>
#include <functional>

#include "form1testcase.h"
#include "messageanswerer.h"
#include "ui/widgets/parabolaview.h"
#include "ui/widgets/qxbutton.h"
#include "ui/windows/form1.h"
#include "ui/windows/stepswindow.h"
#include "windowtesting.h"

using zelmora::Form1;
using zelmora::ParabolaView;
using zelmora::qxbutton;
using zelmora::StepsWindow;
using namespace zelmora::windowtesting;

namespace {

// The steps of 2x² − 5x + 3 = 0 and of x² + 1 = 0.
const QStringList kSteps253 = {
    QStringLiteral("解：a = 2，b = −5，c = 3"),
    QStringLiteral("Δ = b² − 4ac = (−5)² − 4×2×3 = 1 > 0，方程有两个不相等的实数根"),
    QStringLiteral("x = (−b ± √Δ) / (2a) = (5 ± 1) / 4"),
    QStringLiteral("x₁ = 3/2，x₂ = 1"),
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

private:
    void choose() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible()) return;
        m_opened = true;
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
        QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
    }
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
    return form->findChild<QLabel*>("Label8")->mapTo(form, QPoint(10, 5));
}
void rightClickAnswer(Form1* form) {
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, onAnswer(form));
}
void doubleClickAnswer(Form1* form) {
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, onAnswer(form));
}

}  // namespace

class tst_StepsWindow : public Form1TestCase {
    Q_OBJECT
private slots:
    void waysToOpen_data();
    void waysToOpen();
    void boxMenuKeepsItsOwnItems();
    void copyGivesPlainTextWithCrLf();
    void escapeAndCloseHide();
    void newComputeWhileOpen();
    void placedBesideEachTimeItOpens();
    void pictureMenuCopies();
    void noStepsForAFailure();
    void readLineByLine();
    void longLinesWrap_data();
    void longLinesWrap();

private:
    QLabel* answer() const { return m_form->findChild<QLabel*>("Label8"); }
    qxbutton* button(const char* name) const { return m_form->findChild<qxbutton*>(name); }
    StepsWindow* stepsWindow() const { return m_form->findChild<StepsWindow*>(); }
    QString parabolaCaption() const {
        auto* view = stepsWindow()->findChild<ParabolaView*>();
        return view->isVisible() ? view->caption() : QString();
    }
    QString shownSteps() const {
        return stepsWindow()->findChild<QTextEdit*>("steps")->toPlainText();
    }
    // Opens the steps window and waits until its text has the keyboard.
    void openSteps();
    // Computes a, b, c with the real clock and waits for the answer to rest.
    void computeAndRest(const QString& a, const QString& b, const QString& c);
    bool stepsShown(const QStringList& steps) const {
        return stepsWindow() && stepsWindow()->isVisible() &&
               shownSteps() == steps.join(QLatin1Char('\n'));
    }
};

void tst_StepsWindow::openSteps() {
    m_form->showSteps();
    QVERIFY(QTest::qWaitForWindowActive(stepsWindow()));
    QTRY_COMPARE(QApplication::focusWidget(), stepsWindow()->findChild<QTextEdit*>("steps"));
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
        form->findChild<qxbutton*>("qxbutton1")->setFocus();
        QTest::keyClick(form->findChild<qxbutton*>("qxbutton1"), Qt::Key_Menu);
    }) << true;
    QTest::newRow("Shift+F10 on Compute") << std::function<void(Form1*)>([](Form1* form) {
        form->findChild<qxbutton*>("qxbutton1")->setFocus();
        QTest::keyClick(form->findChild<qxbutton*>("qxbutton1"), Qt::Key_F10, Qt::ShiftModifier);
    }) << true;
    QTest::newRow("Shift+F10 in a box") << std::function<void(Form1*)>([](Form1* form) {
        QLineEdit* box = form->findChild<QLineEdit*>("Text2");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
    }) << true;
    QTest::newRow("double-click on the answer") << std::function<void(Form1*)>([](Form1* form) {
        QTest::mouseDClick(form->findChild<QLabel*>("Label8"), Qt::LeftButton, {}, QPoint(10, 5));
    }) << false;
    QTest::newRow("Ctrl+I") << std::function<void(Form1*)>([](Form1* form) {
        QTest::keyClick(form->findChild<QLineEdit*>("Text1"), Qt::Key_I, Qt::ControlModifier);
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
    QLineEdit* box = m_form->findChild<QLineEdit*>("Text1");
    box->setFocus();
    MenuChooser chooser{QString()};
    QTest::keyClick(box, Qt::Key_Menu);
    QTRY_VERIFY(chooser.opened());
    QVERIFY(chooser.items().size() > 2);
    QVERIFY(chooser.items().endsWith(kItems));
}

// Copy from the menu, the window's 复制 and Ctrl+Shift+C: plain text, CR LF
// between the lines, none after the last.
void tst_StepsWindow::copyGivesPlainTextWithCrLf() {
    const QString expected = kSteps253.join(QStringLiteral("\r\n"));
    computeAndRest("2", "-5", "3");
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    {
        MenuChooser chooser(QStringLiteral("复制解题过程"));
        rightClickAnswer(m_form);
    }
    QTRY_COMPARE(clipboard->text(), expected);

    clipboard->clear();
    QTest::keyClick(m_form->findChild<QLineEdit*>("Text1"), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(clipboard->text(), expected);

    m_form->showSteps();
    QVERIFY(QTest::qWaitForWindowExposed(stepsWindow()));
    clipboard->clear();
    auto* copy = stepsWindow()->findChild<qxbutton*>("copy");
    QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
    QTRY_COMPARE(clipboard->text(), expected);
}

// Esc and 关闭 hide the window and hand the keyboard back to the main window.
void tst_StepsWindow::escapeAndCloseHide() {
    computeAndRest("2", "-5", "3");
    openSteps();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!stepsWindow()->isVisible());
    QTRY_VERIFY(m_form->isActiveWindow());

    openSteps();
    auto* close = stepsWindow()->findChild<qxbutton*>("close");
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

// The window opens beside the main window, off its boxes and its answer,
// and again so each time it opens after the main window has moved; once
// the user has moved it, it reopens where they left it.
void tst_StepsWindow::placedBesideEachTimeItOpens() {
    computeAndRest("2", "-5", "3");
    auto keepClear = [this] {
        const QWidget* first = m_form->findChild<QWidget*>("Text1");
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

    const QPoint chosen(600, 40);
    openSteps();
    stepsWindow()->move(chosen);
    QTRY_COMPARE(stepsWindow()->pos(), chosen);
    QTest::keyClick(stepsWindow(), Qt::Key_Escape);
    QTRY_VERIFY(!stepsWindow()->isVisible());
    openSteps();
    QCOMPARE(stepsWindow()->pos(), chosen);
}

// A failure or an empty box leaves no steps: an open window hides, and
// neither the menu nor the double-click nor Ctrl+I opens it, until an
// answer brings steps again. Before the first Compute there are none.
void tst_StepsWindow::noStepsForAFailure() {
    {
        MenuChooser chooser{QString()};
        rightClickAnswer(m_form);
        QTRY_VERIFY(chooser.opened());
        QVERIFY(chooser.enabled().isEmpty());
    }
    computeAndRest("2", "-5", "3");
    m_form->showSteps();
    QVERIFY(QTest::qWaitForWindowExposed(stepsWindow()));
    for (const QStringList& boxes : {QStringList{"0", "2", "1"}, QStringList{"1", "", "1"}}) {
        m_form->showSteps();
        {
            MessageAnswerer answerer;
            fillBoxes(m_form, boxes[0], boxes[1], boxes[2]);
            m_form->compute();
        }
        QVERIFY(!stepsWindow()->isVisible());
        QVERIFY(!stepsWindow()->findChild<ParabolaView*>()->hasGraph());
        QApplication::clipboard()->setText(QStringLiteral("unchanged"));
        {
            MenuChooser chooser(QStringLiteral("复制解题过程"));
            rightClickAnswer(m_form);
            QTRY_VERIFY(chooser.opened());
            QVERIFY(chooser.enabled().isEmpty());
        }
        doubleClickAnswer(m_form);
        QTest::keyClick(m_form->findChild<QLineEdit*>("Text1"), Qt::Key_I, Qt::ControlModifier);
        QTest::qWait(50);  // nothing should happen; a few events' time to show it
        QVERIFY(!stepsWindow()->isVisible());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("unchanged"));
    }
}

// Assistive technology finds a dialog named 解题过程 whose text, which has
// the focus, reads one step a line.
void tst_StepsWindow::readLineByLine() {
    computeAndRest("2", "-5", "3");
    openSteps();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(stepsWindow());
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("解题过程"));
    auto* text = stepsWindow()->findChild<QTextEdit*>("steps");
    QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(text)->textInterface();
    QVERIFY(reader);
    int offset = 0;  // the start of each step: they follow one another, a break between
    for (const QString& step : kSteps253) {
        int start = 0, end = 0;
        QCOMPARE(reader->textAtOffset(offset, QAccessible::LineBoundary, &start, &end).trimmed(),
                 step);
        offset += step.size() + 1;
    }
}

// A step too long for the window wraps rather than running off its edge.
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
    const QStringList items = {QStringLiteral("复制图像"), QStringLiteral("复制解题过程")};
    {
        MenuChooser chooser(QStringLiteral("复制解题过程"));
        QTest::mouseClick(view->window()->windowHandle(), Qt::RightButton, {},
                          view->mapTo(view->window(), view->rect().center()));
        QTRY_VERIFY(chooser.opened());
        QCOMPARE(QStringList(chooser.items()), items);
    }
    QTRY_COMPARE(QApplication::clipboard()->text(), StepsWindow::clipboardText(kSteps253));
    {
        MenuChooser chooser(QStringLiteral("复制图像"));
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Menu);
        QTRY_VERIFY(chooser.opened());
    }
    QTRY_COMPARE(QApplication::clipboard()->image().size(),
                 view->size() * view->devicePixelRatioF());
}

// Whether position i of text lies inside a number or a term such as «2√6»
// or «4ac»: between two of their characters.
static bool insideATerm(const QString& text, int i) {
    auto termPart = [](QChar ch) {
        return ch.isLetterOrNumber() && ch.script() != QChar::Script_Han;
    };
    const QString signs = QStringLiteral("√²₁₂.");
    auto part = [&](QChar ch) { return termPart(ch) || signs.contains(ch); };
    return i > 0 && i < text.size() && part(text[i - 1]) && part(text[i]);
}

void tst_StepsWindow::longLinesWrap() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    computeAndRest(a, b, c);
    m_form->showSteps();
    QVERIFY(QTest::qWaitForWindowExposed(stepsWindow()));
    auto* text = stepsWindow()->findChild<QTextEdit*>("steps");
    QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
    QVERIFY(text->document()->size().width() <= text->viewport()->width());
    int wrapped = 0;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        for (int line = 1; line < layout->lineCount(); ++line) {
            const int start = layout->lineAt(line).textStart();
            QVERIFY2(!insideATerm(block.text(), start),
                     qPrintable(block.text().left(start) + QStringLiteral(" | ") +
                                block.text().mid(start)));
            ++wrapped;
        }
    }
    QVERIFY(wrapped > 0);
}
QTEST_MAIN(tst_StepsWindow)
#include "tst_stepswindow.moc"
