#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "ui/behaviour/dismissal.h"

using zelmora::Dismissal;

namespace {

// A control that uses Esc itself, as an open list or a held button does.
class EscapeTaker : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) return;  // taken, accepted
        QLineEdit::keyPressEvent(event);
    }
};

}  // namespace

// A window opened from another, closed by Esc through its Dismissal: an
// opener, and the window with a box that leaves Esc alone and one that
// takes it.
class tst_Dismissal : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void escape_data();
    void escape();
    void dismissHandsTheKeyboardBack();

private:
    QWidget* m_opener = nullptr;
    QWidget* m_window = nullptr;
    QLineEdit* m_box = nullptr;
    EscapeTaker* m_taker = nullptr;
    Dismissal* m_dismissal = nullptr;
};

void tst_Dismissal::init() {
    m_opener = new QWidget;
    m_opener->setGeometry(100, 100, 200, 100);
    m_window = new QWidget(m_opener, Qt::Window);
    m_window->setGeometry(400, 100, 200, 100);
    m_box = new QLineEdit(m_window);
    m_taker = new EscapeTaker(m_window);
    m_taker->move(0, 40);
    m_dismissal = new Dismissal(m_window);
    m_opener->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_opener));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_Dismissal::cleanup() {
    delete m_opener;
    m_opener = nullptr;
}

// Esc alone closes the window, from a control that leaves it alone or from
// the window itself; with a modifier, or used by a control, it does not.
void tst_Dismissal::escape_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Esc in a box") << "box" << Qt::KeyboardModifiers() << true;
    QTest::newRow("Esc on the window") << "window" << Qt::KeyboardModifiers() << true;
    QTest::newRow("Shift+Esc") << "box" << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+Esc") << "window" << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("Esc a control uses") << "taker" << Qt::KeyboardModifiers() << false;
}

void tst_Dismissal::escape() {
    QFETCH(QString, target);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, closes);
    QWidget* widget = target == "box" ? m_box : target == "taker" ? m_taker : m_window;
    QSignalSpy dismissed(m_dismissal, &Dismissal::dismissed);
    QTest::keyClick(widget, Qt::Key_Escape, modifiers);
    QCOMPARE(m_window->isVisible(), !closes);
    QCOMPARE(dismissed.count(), closes ? 1 : 0);
}

// Closed by its button (dismiss()) or by Esc, the window is hidden before
// dismissed() is told, and the opener has the keyboard again.
void tst_Dismissal::dismissHandsTheKeyboardBack() {
    for (bool byEscape : {false, true}) {
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        bool hiddenWhenTold = false;
        const auto told = connect(m_dismissal, &Dismissal::dismissed, this,
                                  [&] { hiddenWhenTold = !m_window->isVisible(); });
        if (byEscape)
            QTest::keyClick(m_box, Qt::Key_Escape);
        else
            m_dismissal->dismiss();
        disconnect(told);
        QVERIFY(hiddenWhenTold);
        QTRY_VERIFY(m_opener->isActiveWindow());
    }
}

QTEST_MAIN(tst_Dismissal)
#include "tst_dismissal.moc"
