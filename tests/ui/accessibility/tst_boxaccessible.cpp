/*
 * Checks what assistive technology gets from a QLineEdit given to exposeBox(), and what it can do
 * to it: the order of events when Tab arrives, the text with its attributes, and edits and
 * selections made through the interface. init() builds a new window for each test and leaves the
 * focus on m_first, so that one Tab leads to m_box. The event test also needs g_listenedTo set to
 * the box before the key is sent, as listen() drops the events of other objects.
 */
#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

#ifdef ZELMORA_HAVE_QPA_ACCESSIBILITY
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

#include "ui/accessibility/boxaccessible.h"

namespace accessibility = zelmora::accessibility;

namespace {

QObject* g_listenedTo = nullptr;
QList<QAccessible::Event> g_heard;  // what the box told assistive technology

void listen(QAccessibleEvent* event) {
    // Without this test, an event from m_first as it loses the focus could come first in the list
    // and spoil the check of the order.
    if (event->object() == g_listenedTo) g_heard.append(event->type());
}

}  // namespace

// A box that Tab brings the focus to, read whole.
class tst_BoxAccessible : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first init(), so the factory is in place before any box is asked for
    // its interface.
    void initTestCase() { QAccessible::installFactory(accessibility::boxFactory); }
    void init();
    void cleanup();
    void focusComesFirst_data();
    void focusComesFirst();
    void typedAtOnceReplacesTheText();
    void wholeTextIsOneRun();
    void editsThroughTheInterface();

private:
    QWidget* m_window = nullptr;
    // Both edits are children of m_window: cleanup() deletes them with it, and init() sets the
    // pointers anew.
    QLineEdit* m_first = nullptr;
    QLineEdit* m_box = nullptr;
};

void tst_BoxAccessible::init() {
    m_window = new QWidget;
    m_window->resize(200, 40);
    m_first = new QLineEdit(m_window);
    m_first->setGeometry(0, 0, 80, 20);
    // Created after m_first, which puts it next in the tab order.
    m_box = new QLineEdit(m_window);
    accessibility::exposeBox(m_box);
    m_box->setGeometry(100, 0, 80, 20);
    m_box->setAccessibleName(QStringLiteral("常数项 c"));
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_first->setFocus();
    QTRY_VERIFY(m_first->hasFocus());
}

void tst_BoxAccessible::cleanup() {
    delete m_window;
    m_window = nullptr;
}

void tst_BoxAccessible::focusComesFirst_data() {
    QTest::addColumn<QString>("text");
    // With no text there is nothing to select, so this row expects an empty selection and still
    // the focus event first.
    QTest::newRow("empty, the first time") << "";
    QTest::newRow("holding -3") << "-3";
}

// Tab into the box: assistive technology hears of the focus before anything
// about the caret or the selection, and the text ends up selected as usual.
void tst_BoxAccessible::focusComesFirst() {
#ifndef ZELMORA_HAVE_QPA_ACCESSIBILITY
    QSKIP("needs Qt's private headers to turn accessibility on");
#else
    QFETCH(QString, text);
    m_box->setText(text);
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!platform) QSKIP("this platform has no accessibility");
    platform->setActive(true);
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(listen);
    // Runs on a failed check too. The box is forgotten here because cleanup() deletes it next.
    auto restore = qScopeGuard([platform, previous] {
        QAccessible::installUpdateHandler(previous);
        platform->setActive(false);
        g_listenedTo = nullptr;
    });
    g_listenedTo = m_box;
    // The list is global and still holds the events of the row before.
    g_heard.clear();

    QTest::keyClick(m_first, Qt::Key_Tab);
    QTRY_VERIFY(m_box->hasFocus());
    // Retried, since the selection may come a little later than the focus.
    QTRY_COMPARE(m_box->selectedText(), text);
    QVERIFY(!g_heard.isEmpty());
    QCOMPARE(g_heard.first(), QAccessible::Focus);
#endif
}

// Keys that follow Tab before the program has had a moment still type over
// the whole text, as in any box.
void tst_BoxAccessible::typedAtOnceReplacesTheText() {
    m_box->setText(QStringLiteral("-3"));
    QTest::keyClick(m_first, Qt::Key_Tab);
    // No retry here, on purpose: waiting would run the event loop and give the box the very moment
    // this test denies it. The 7 must replace "-3" whole, not join it as "-37".
    QVERIFY(m_box->hasFocus());
    QTest::keyClicks(m_box, QStringLiteral("7"));
    QCOMPARE(m_box->text(), QStringLiteral("7"));

    // Shift+Tab back and forth, then the mouse: a click selects nothing.
    QTest::keyClick(m_box, Qt::Key_Backtab);
    QVERIFY(m_first->hasFocus());
    QTest::mouseClick(m_box, Qt::LeftButton);
    QTRY_VERIFY(m_box->hasFocus());
    // Lets work put off to the event loop run first, so that an empty selection is not just one
    // still to come.
    QCoreApplication::processEvents();
    QCOMPARE(m_box->selectedText(), QString());
}

// Screen readers read a line run by run: the whole text is one run.
void tst_BoxAccessible::wholeTextIsOneRun() {
    m_box->setText(QStringLiteral("-3"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(m_box);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("常数项 c"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("-3"));
    QVERIFY(iface->state().editable);
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    // Offsets 0 and 1 are the two characters and 2 is the end of the text, where the caret can
    // stand too. Each must report the run from 0 to 2; starting from -1 shows that the values were
    // really set.
    for (int offset : {0, 1, 2}) {
        int start = -1, end = -1;
        QCOMPARE(text->attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, 2);
    }
    int start = -1, end = -1;
    QCOMPARE(text->textAtOffset(1, QAccessible::LineBoundary, &start, &end), QStringLiteral("-3"));
}

// A screen reader's edits and selections reach the box.
void tst_BoxAccessible::editsThroughTheInterface() {
    m_box->setText(QStringLiteral("1/2"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(m_box);
    QAccessibleEditableTextInterface* edit = iface->editableTextInterface();
    QVERIFY(edit);
    // The end offset is exclusive: only the "1" of "1/2" is replaced.
    edit->replaceText(0, 1, QStringLiteral("-3"));
    QCOMPARE(m_box->text(), QStringLiteral("-3/2"));
    // Offset 4 is the end of "-3/2", so this appends and gives "-3/20"; deleting 0 to 1 then drops
    // the minus sign.
    edit->insertText(4, QStringLiteral("0"));
    edit->deleteText(0, 1);
    QCOMPARE(m_box->text(), QStringLiteral("3/20"));
    QAccessibleTextInterface* text = iface->textInterface();
    // From 2 up to but not including 4 in "3/20" is "20"; selection() must give the same pair
    // back.
    text->setSelection(0, 2, 4);
    QCOMPARE(m_box->selectedText(), QStringLiteral("20"));
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(QPair(start, end), QPair(2, 4));
    // A read-only box refuses edits from the interface too: the text must not become "93/20".
    m_box->setReadOnly(true);
    edit->insertText(0, QStringLiteral("9"));
    QCOMPARE(m_box->text(), QStringLiteral("3/20"));
}

QTEST_MAIN(tst_BoxAccessible)
#include "tst_boxaccessible.moc"
