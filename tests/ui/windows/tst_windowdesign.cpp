// Each window's table of controls read against the window it builds: a row
// changed in the table shows in the window, at the display scale in
// QT_SCALE_FACTOR.
#include <QAccessible>
#include <QFontInfo>
#include <QtTest>
#include <algorithm>

#include "form1testcase.h"
#include "messageanswerer.h"
#include "ui/accessibility/announcement.h"
#include "ui/look/coretext.h"
#include "ui/look/twips.h"
#include "ui/look/windowtexts.h"
#include "ui/windows/form1design.h"
#include "ui/windows/form2.h"
#include "ui/windows/form2design.h"
#include "ui/windows/stepsdesign.h"
#include "ui/windows/stepswindow.h"
#include "windowtesting.h"

using namespace zelmora;
using namespace zelmora::windowtesting;

namespace {

QRect designPlace(const ControlDesign& row) {
    return twips::designRect(row.left, row.top, row.width, row.height);
}

// What a screen reader calls the control, or "" when it does not find it.
QString accessibleName(QWidget* control) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// One row against its control: name, place, face, colour and what a screen
// reader calls it.
void checkRow(QWidget* control, const ControlDesign& row) {
    QVERIFY(control);
    QCOMPARE(control->objectName(), QLatin1String(row.name));
    QCOMPARE(control->pos(), designPlace(row).topLeft());
    // A label with a caption is sized to it; everything else keeps its size.
    if (!(qobject_cast<QLabel*>(control) && !row.caption.empty()))
        QCOMPARE(control->size(), designPlace(row).size());
    if (row.face != Face::Window)
        QCOMPARE(QFontInfo(control->font()).pixelSize(), twips::pointsToPixels(row.points));
    if (row.color != 0) QCOMPARE(control->palette().color(QPalette::WindowText).rgb(), row.color);
    if (row.reading == Reading::InOrder) {
        const std::u16string_view name =
            row.accessibleName.empty() ? row.caption : row.accessibleName;
        QCOMPARE(accessibleName(control), qs(name));
    }
}

// The controls the focus goes through, from `first` once around.
QList<QWidget*> focusChain(QWidget* first) {
    QList<QWidget*> chain;
    QWidget* widget = first;
    do {
        if (widget->focusPolicy() & Qt::TabFocus) chain << widget;
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return chain;
}

}  // namespace

class tst_WindowDesign : public Form1TestCase {
    Q_OBJECT
private slots:
    void mainWindowRows_data();
    void mainWindowRows();
    void mainWindowTabOrder();
    void mainWindowReadingOrder();
    void staleNoteHasRoom();
    void aboutWindowRows();
    void stepsWindowRows();

private:
    // The first answer computed and at rest: the answer label and Copy then
    // take part as well.
    bool answered();
};

bool tst_WindowDesign::answered() {
    slide(m_form)->setManualClock(true);
    fillBoxes(m_form, "1", "-3", "2");
    m_form->compute();
    if (!slideToRest(m_form)) return false;
    slide(m_form)->timer1Tick();
    return m_form->control(Form1Control::Copy)->isVisible();
}

void tst_WindowDesign::mainWindowRows_data() {
    QTest::addColumn<Form1Control>("key");
    for (const auto& row : kForm1Design) QTest::newRow(row.design.name) << row.key;
}

void tst_WindowDesign::mainWindowRows() {
    QFETCH(Form1Control, key);
    checkRow(m_form->control(key), design(key));
}

// Tab goes through the controls that take the focus in the table's order,
// and no others; the answer label joins once there is an answer.
void tst_WindowDesign::mainWindowTabOrder() {
    QVERIFY(answered());
    QList<QWidget*> expected;
    for (const auto& row : kForm1Design) {
        QCOMPARE(bool(m_form->control(row.key)->focusPolicy() & Qt::TabFocus),
                 row.design.takesFocus);
        if (row.design.takesFocus) expected << m_form->control(row.key);
    }
    QCOMPARE(focusChain(expected.first()), expected);
}

// A screen reader reads the controls in the table's order, the equation's
// pieces as one text just before the row after them, and nothing of a
// silent row.
void tst_WindowDesign::mainWindowReadingOrder() {
    QVERIFY(answered());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(m_form);
    QVERIFY(window);
    QStringList read;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        auto* widget = qobject_cast<QWidget*>(child->object());
        const bool ours =
            std::any_of(kForm1Design.begin(), kForm1Design.end(),
                        [&](const auto& row) { return m_form->control(row.key) == widget; });
        if (!widget) {
            read << child->text(QAccessible::Name);
        } else if (ours) {
            read << widget->objectName();
        }
    }
    QStringList expected;
    bool piecesSeen = false;
    bool equationRead = false;
    for (const auto& row : kForm1Design) {
        piecesSeen = piecesSeen || row.design.reading == Reading::InEquation;
        if (row.design.reading != Reading::InOrder) continue;
        if (piecesSeen && !equationRead) {
            expected << accessibility::spokenText(qs(windowtexts::kEquationReading));
            equationRead = true;
        }
        expected << QLatin1String(row.design.name);
    }
    QCOMPARE(read, expected);
}

// The caption over a stale answer, at its longest, shows whole in its own
// place: inside the window's outline, its text within it, over no other
// control.
void tst_WindowDesign::staleNoteHasRoom() {
    slide(m_form)->setManualClock(true);
    fillBoxes(m_form, "-1/32767", "-32766/32767", "1");
    m_form->compute();
    QVERIFY(slideToRest(m_form));
    {
        MessageAnswerer answerer;
        fillBoxes(m_form, "1", "0", "1");
        m_form->compute();
    }
    QWidget* note = m_form->control(Form1Control::StaleNote);
    QVERIFY(note->isVisible());
    const QRect place = note->geometry();
    // The outline runs along the window's last column and row.
    QVERIFY(m_form->rect().adjusted(0, 0, -2, -2).contains(place));
    const QFontMetrics metrics(note->font());
    QVERIFY2(metrics.horizontalAdvance(qobject_cast<QLabel*>(note)->text()) <= place.width(),
             qPrintable(qobject_cast<QLabel*>(note)->text()));
    QVERIFY2(note->sizeHint().height() <= place.height(),
             qPrintable(QStringLiteral("%1 px tall").arg(note->sizeHint().height())));
    for (const auto& row : kForm1Design) {
        QWidget* other = m_form->control(row.key);
        if (other == note || !other->isVisible()) continue;
        QVERIFY2(!other->geometry().intersects(place), row.design.name);
    }
}

void tst_WindowDesign::aboutWindowRows() {
    m_form->showAbout();
    auto* about = m_form->findChild<Form2*>();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    for (const auto& row : kForm2Design) {
        checkRow(about->control(row.key), row.design);
        if (QTest::currentTestFailed()) qWarning("in row %s", row.design.name);
        QCOMPARE(bool(about->control(row.key)->focusPolicy() & Qt::TabFocus),
                 row.design.takesFocus);
    }
}

// The 解题过程 window's layouts place its controls; the table gives their
// names, what a screen reader calls them and the Tab order.
void tst_WindowDesign::stepsWindowRows() {
    QVERIFY(answered());
    m_form->showSteps();
    auto* steps = m_form->findChild<StepsWindow*>();
    QVERIFY(steps);
    QVERIFY(QTest::qWaitForWindowExposed(steps));
    QList<QWidget*> expected;
    for (const auto& row : kStepsDesign) {
        QWidget* control = steps->control(row.key);
        QVERIFY(control);
        QCOMPARE(control->objectName(), QLatin1String(row.design.name));
        // The tab bar reads as the method it shows; its own name is the list's.
        if (!row.design.accessibleName.empty())
            QCOMPARE(control->accessibleName(), qs(row.design.accessibleName));
        if (!row.design.description.empty())
            QCOMPARE(control->accessibleDescription(), qs(row.design.description));
        QCOMPARE(bool(control->focusPolicy() & Qt::TabFocus), row.design.takesFocus);
        if (row.design.takesFocus) expected << control;
    }
    QCOMPARE(focusChain(expected.first()).mid(0, expected.size()), expected);
}

QTEST_MAIN(tst_WindowDesign)
#include "tst_windowdesign.moc"
