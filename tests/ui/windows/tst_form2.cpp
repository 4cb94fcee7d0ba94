#include <QLabel>
#include <QScreen>
#include <QtTest>
#include <functional>

#include "ui/widgets/qxbutton.h"
#include "ui/windows/form1.h"
#include "ui/windows/form2.h"
#include "windowtesting.h"

using zelmora::Form1;
using zelmora::Form1Control;
using zelmora::Form2;
using zelmora::Form2Control;
using zelmora::qxbutton;

class tst_Form2 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void openAndHide();
    void design();
    void keepsItsColourBehindTheMainWindow();

private:
    void openAbout() { QTest::mouseClick(m_form->control(Form1Control::About), Qt::LeftButton); }
    Form1* m_form = nullptr;
};

void tst_Form2::init() {
    m_form = new Form1;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void tst_Form2::cleanup() {
    delete m_form;
    m_form = nullptr;
}

// The About label opens one About window, however often it is clicked; the
// OK button hides it by mouse, Enter or Space, so does Esc, and the label shows the same
// window again, where it was.
void tst_Form2::openAndHide() {
    QVERIFY(!m_form->findChild<Form2*>());
    openAbout();
    Form2* form2 = m_form->findChild<Form2*>();
    QVERIFY(form2);
    QVERIFY(QTest::qWaitForWindowExposed(form2));
    QCOMPARE(form2->geometry().center(), m_form->screen()->geometry().center());
    openAbout();
    QCOMPARE(m_form->findChildren<Form2*>().size(), 1);
    QCOMPARE(m_form->findChild<Form2*>(), form2);

    auto* ok = qobject_cast<qxbutton*>(form2->control(Form2Control::Ok));
    const QPoint place = form2->pos();
    const QList<std::function<void()>> closers = {
        [ok] { QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center()); },
        [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter); },
        [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); },
        [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
    };
    for (const auto& close : closers) {
        if (!form2->isVisible()) openAbout();
        QVERIFY(QTest::qWaitForWindowExposed(form2));
        QTRY_COMPARE(QApplication::focusWidget(), ok);
        close();
        QVERIFY(!form2->isVisible());
        QVERIFY(m_form->isVisible());
        QTRY_VERIFY(m_form->isActiveWindow());
        QCOMPARE(form2->pos(), place);
    }
    openAbout();
    QVERIFY(form2->isVisible());
    QCOMPARE(m_form->findChild<Form2*>(), form2);
}

void tst_Form2::design() {
    openAbout();
    Form2* form2 = m_form->findChild<Form2*>();
    QCOMPARE(form2->size(), QSize(297, 169));
    QCOMPARE(form2->windowTitle(), QStringLiteral("关于计算器"));
    QVERIFY(form2->windowFlags() & Qt::FramelessWindowHint);
    auto colour = [form2](Form2Control key) {
        return form2->control(key)->palette().color(QPalette::WindowText);
    };
    QCOMPARE(colour(Form2Control::Radicals), QColor(0, 0, 255));
    QCOMPARE(colour(Form2Control::Limits), QColor(128, 0, 0));
    auto* ok = qobject_cast<qxbutton*>(form2->control(Form2Control::Ok));
    QCOMPARE(ok->geometry(), QRect(248, 136, 41, 25));
    QVERIFY(ok->showFocusRect());
}

// Left open behind the main window, the About window keeps its back colour
// on the screen, also where the system gives inactive windows the text
// colour for highlighted text, as Qt's windows platform does.
void tst_Form2::keepsItsColourBehindTheMainWindow() {
    const zelmora::windowtesting::InactiveHighlightAsText palette;

    m_form->move(0, 0);
    openAbout();
    Form2* form2 = m_form->findChild<Form2*>();
    QVERIFY(QTest::qWaitForWindowActive(form2));
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    QTRY_VERIFY(!form2->isActiveWindow());
    zelmora::windowtesting::PaintCount painted(form2);
    form2->update();
    QTRY_VERIFY(painted.count() > 0);
    QTest::qWait(100);  // the painted picture on its way to the screen
    // Beside the lines of text, halfway down.
    const QPoint spot = form2->mapToGlobal(QPoint(4, form2->height() / 2));
    QVERIFY(!m_form->frameGeometry().contains(spot));
    QCOMPARE(zelmora::windowtesting::onScreen(form2->screen(), spot), palette.back());
}

QTEST_MAIN(tst_Form2)
#include "tst_form2.moc"
