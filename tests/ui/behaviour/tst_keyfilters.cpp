#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "ui/behaviour/keyfilters.h"

using zelmora::CopyShortcut;
using zelmora::SingleEnter;

namespace {

// Sends one key press, a first one or an auto-repeat.
void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat,
           const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(target, &event);
}

}  // namespace

// The window's key filters on a small window: a box, a Compute-like button
// and a Copy button.
class tst_KeyFilters : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void copyShortcut_data();
    void copyShortcut();
    void enterOncePerPress();

private:
    QWidget* m_window = nullptr;
    QLineEdit* m_box = nullptr;
    QPushButton* m_other = nullptr;
    QPushButton* m_copy = nullptr;
};

void tst_KeyFilters::init() {
    m_window = new QWidget;
    m_box = new QLineEdit(QStringLiteral("-3"), m_window);
    m_other = new QPushButton(QStringLiteral("计算"), m_window);
    m_copy = new QPushButton(QStringLiteral("复制结果"), m_window);
    m_copy->hide();
    auto* shortcut = new CopyShortcut(m_copy, m_window);
    m_window->installEventFilter(shortcut);
    m_box->installEventFilter(shortcut);
    m_box->installEventFilter(new SingleEnter(m_window));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_KeyFilters::cleanup() {
    delete m_window;
    m_window = nullptr;
}

// Ctrl+C presses Copy once Copy is shown, once however long it is held,
// unless a box has text selected, which the box copies as usual; before
// that it is left to the focus.
void tst_KeyFilters::copyShortcut_data() {
    QTest::addColumn<bool>("copyShown");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("clicks");
    QTest::newRow("box, nothing selected") << true << "box" << false << 1;
    QTest::newRow("box, text selected") << true << "box" << true << 0;
    QTest::newRow("from a button") << true << "button" << false << 1;
    QTest::newRow("from the Copy button") << true << "copy" << false << 1;
    QTest::newRow("Copy not yet shown, box") << false << "box" << false << 0;
    QTest::newRow("Copy not yet shown, text selected") << false << "box" << true << 0;
    QTest::newRow("Copy not yet shown, button") << false << "button" << false << 0;
}

void tst_KeyFilters::copyShortcut() {
    QFETCH(bool, copyShown);
    QFETCH(QString, focus);
    QFETCH(bool, selected);
    QFETCH(int, clicks);
    m_copy->setVisible(copyShown);
    if (selected) m_box->selectAll();
    QWidget* target = focus == "box"    ? static_cast<QWidget*>(m_box)
                      : focus == "copy" ? static_cast<QWidget*>(m_copy)
                                        : static_cast<QWidget*>(m_other);
    target->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    QSignalSpy clicked(m_copy, &QPushButton::clicked);
    // A button leaves Ctrl+C to its window; QTest delivers it the same way.
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i) press(target, Qt::Key_C, Qt::ControlModifier, true);
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(QApplication::clipboard()->text(),
             selected ? QStringLiteral("-3") : QStringLiteral("untouched"));
}

// Enter pressed in a box reaches it; its auto-repeats do not. Other held
// keys repeat as usual.
void tst_KeyFilters::enterOncePerPress() {
    QSignalSpy entered(m_box, &QLineEdit::returnPressed);
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        press(m_box, key, Qt::NoModifier, false, QStringLiteral("\r"));
        for (int i = 0; i < 3; ++i) press(m_box, key, Qt::NoModifier, true, QStringLiteral("\r"));
    }
    QCOMPARE(entered.count(), 2);
    m_box->clear();
    for (int i = 0; i < 3; ++i) press(m_box, Qt::Key_7, Qt::NoModifier, i > 0, QStringLiteral("7"));
    QCOMPARE(m_box->text(), QStringLiteral("777"));
}

QTEST_MAIN(tst_KeyFilters)
#include "tst_keyfilters.moc"
