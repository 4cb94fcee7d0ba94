/*
 * Checks how text reaches a screen reader. announce() lends the news to the focused control as its
 * accessible description, spokenText() turns a result into words, and toolTipFactory gives a
 * tooltip a name in words. The first test also counts events: listen() takes the place of Qt's
 * update handler and fills a global list, which has to be cleared between installing the handler
 * and the first announce().
 */
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

#ifdef ZELMORA_HAVE_QPA_ACCESSIBILITY
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

#include "ui/accessibility/announcement.h"
#include "ui/accessibility/tooltipaccessible.h"

namespace accessibility = zelmora::accessibility;

namespace {

QList<QObject*> g_describedAnew;  // objects that sent DescriptionChanged

// installUpdateHandler() takes a plain function pointer, which can capture nothing, so the results
// go through the global list.
void listen(QAccessibleEvent* event) {
    if (event->type() == QAccessible::DescriptionChanged) g_describedAnew.append(event->object());
}

}  // namespace

class tst_Announcement : public QObject {
    Q_OBJECT
private slots:
    void throughFocusedControl();
    void spokenText_data();
    void spokenText();
    void toolTipInWords();
};

// The focused control says the news as its description, every time, and has
// its own description back once the focus moves on.
void tst_Announcement::throughFocusedControl() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt's announcement event says the news; no control changes its description");
#else
    QWidget window;
    window.resize(200, 80);
    auto* box = new QLineEdit(&window);
    box->setGeometry(0, 0, 60, 20);
    auto* ok = new QPushButton(QStringLiteral("ok"), &window);
    ok->setGeometry(70, 0, 60, 20);
    // A description of its own, so that giving it back differs from merely clearing it. The box
    // has none and covers the empty case.
    ok->setAccessibleDescription(QStringLiteral("closes"));
    auto* source = new QLabel(QStringLiteral("source"), &window);
    source->setGeometry(0, 40, 60, 20);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ok->setFocus();
    QTRY_VERIFY(ok->hasFocus());

#ifdef ZELMORA_HAVE_QPA_ACCESSIBILITY
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (platform) platform->setActive(true);
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(listen);
    // A failed QCOMPARE or QVERIFY returns from the test at once. The guard still puts back the
    // handler and turns accessibility off.
    auto restore = qScopeGuard([platform, previous] {
        QAccessible::installUpdateHandler(previous);
        if (platform) platform->setActive(false);
    });
    // The events are checked only where accessibility is really on; the description checks below
    // run either way.
    const bool hearing = platform && QAccessible::isActive();
#else
    const bool hearing = false;
#endif
    g_describedAnew.clear();

    accessibility::announce(source, QStringLiteral("news"));
    QCOMPARE(ok->accessibleDescription(), QStringLiteral("news"));
    // The same news leaves the description as it was, yet must be told again: two calls give two
    // entries, both ok and neither source.
    accessibility::announce(source, QStringLiteral("news"));
    if (hearing) QCOMPARE(g_describedAnew, (QList<QObject*>{ok, ok}));

    // Nothing is said through the source itself.
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    // Checked without a retry: the description must be back by the time the box is seen to have
    // the focus.
    QCOMPARE(ok->accessibleDescription(), QStringLiteral("closes"));
    accessibility::announce(box, QStringLiteral("more"));
    QCOMPARE(box->accessibleDescription(), QString());

    accessibility::announce(source, QStringLiteral("more"));
    QCOMPARE(box->accessibleDescription(), QStringLiteral("more"));
    ok->setFocus();
    QTRY_VERIFY(ok->hasFocus());
    QCOMPARE(box->accessibleDescription(), QString());
    QCOMPARE(ok->accessibleDescription(), QStringLiteral("closes"));
#endif
}

// What a screen reader hears leaves out the rows drawn with dashes and
// reads the math in words (the words themselves are spokenMath's).
void tst_Announcement::spokenText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("heard");
    // The dashes go together with their line break, CRLF becomes LF, and "X2 = -1" turns into "X
    // 2等于负1", the minus sign becoming a word.
    QTest::newRow("answer") << "计算完成，计算结果如下：\r\nX1 = 2\r\nX2 = -1\r\n----------\r\n"
                               "b的平方减4ac = 9"
                            << "计算完成，计算结果如下：\nX 1等于2\nX 2等于负1\nb的平方减4ac等于9";
    QTest::newRow("copy message") << "的计算结果为：\r\n" + QString(40, '-') + "\r\nX1 = 1\r\n" +
                                         QString(40, '-') + "\r\n已经复制到剪贴板。"
                                  << "的计算结果为：\nX 1等于1\n已经复制到剪贴板。";
    // A lone LF and a lone CR each end a line, and two dashes already make a row: of the lines
    // "a", "--" and "b", the middle one goes.
    QTest::newRow("lone LF and CR") << "a\n--\rb"
                                    << "a\nb";
    // A line with anything besides dashes stays. In "1--2" the first dash follows a number and is
    // 减, the second is the sign 负.
    QTest::newRow("dashes inside a line are minus signs") << "X1 = -3\n- 1\n1--2"
                                                          << "X 1等于负3\n负1\n1减负2";
    QTest::newRow("one line") << "请不要输入空值！"
                              << "请不要输入空值！";
}

void tst_Announcement::spokenText() {
    QFETCH(QString, text);
    QFETCH(QString, heard);
    QCOMPARE(accessibility::spokenText(text), heard);
}

// A tooltip of decimals is read with its decimal point said, not dropped.
void tst_Announcement::toolTipInWords() {
    // Has to come before the tip is first queried, because Qt keeps the interface it once made for
    // an object.
    QAccessible::installFactory(accessibility::toolTipFactory);
    QLabel owner(QStringLiteral("答案"));
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QToolTip::showText(owner.mapToGlobal(QPoint(5, 5)), QStringLiteral("化成小数：X1 ≈ 2.25"),
                       &owner);
    QTRY_VERIFY(QToolTip::isVisible());
    QWidget* tip = nullptr;
    // QToolTip does not hand out its widget, so the tip is found by window type among the visible
    // top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::ToolTip) tip = w;
    QVERIFY(tip);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(tip);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ToolTip);
    // The digits after the point stand apart: 2.25 becomes "2点2 5".
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("化成小数：X 1约等于2点2 5"));
    QToolTip::hideText();
}

QTEST_MAIN(tst_Announcement)
#include "tst_announcement.moc"
