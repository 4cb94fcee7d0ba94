#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include "ui/windows/accessibleclasses.h"
#include "ui/windows/form1.h"
#include "ui/windows/form2.h"
#include "windowtesting.h"

using zelmora::Form1;
using zelmora::Form2;
using zelmora::qxbutton;
using namespace zelmora::windowtesting;

// The main window's shape and places, its help tooltip and the Exit label.
class tst_Form1Look : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void shape();
    void helpTooltip();
    void exitLabel();

private:
    Form1* m_form = nullptr;
};

void tst_Form1Look::initTestCase() { zelmora::installAccessibleClasses(); }

void tst_Form1Look::init() {
    m_form = new Form1;
    QVERIFY(showActive(m_form));
}

void tst_Form1Look::cleanup() {
    delete m_form;
    m_form = nullptr;
}

// Borderless, 401 x 281, cut to a rounded rectangle, named "Zelmora".
void tst_Form1Look::shape() {
    QCOMPARE(m_form->size(), QSize(401, 281));
    QVERIFY(m_form->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Zelmora"));
    QVERIFY(!m_form->windowIcon().isNull());
    const QRegion mask = m_form->mask();
    for (QPoint corner : {QPoint(0, 0), QPoint(400, 0), QPoint(0, 280), QPoint(400, 280)})
        QVERIFY2(!mask.contains(corner),
                 qPrintable(QString("%1,%2").arg(corner.x()).arg(corner.y())));
    for (QPoint inside : {QPoint(200, 0), QPoint(0, 140), QPoint(400, 140), QPoint(200, 280),
                          QPoint(3, 3), QPoint(200, 140)})
        QVERIFY2(mask.contains(inside),
                 qPrintable(QString("%1,%2").arg(inside.x()).arg(inside.y())));
    // Places from the design: twips / 15, rounded.
    QCOMPARE(box(m_form, "Text1")->geometry(), QRect(16, 88, 89, 18));
    QCOMPARE(button(m_form, "qxbutton1")->geometry(), QRect(320, 85, 57, 25));
    QCOMPARE(button(m_form, "copy")->geometry(), QRect(8, 232, 73, 25));
    QCOMPARE(label(m_form, "Label4")->pos(), QPoint(365, 8));
    QCOMPARE(label(m_form, "Label1")->geometry(), QRect(360, 0, 33, 25));
}

// The help text shows as a tooltip no wider than the window, its text whole.
void tst_Form1Look::helpTooltip() {
    QLabel* help = label(m_form, "Label7");
    QString whole = help->toolTip();
    QCOMPARE(whole.remove(QLatin1Char('\n')),
             QStringLiteral("注意，如果a、b、c的值为小数，需要用“/”符号转换为分数，如：1.11请用/"
                            "符号转换为111/100分数形式输入，才能准确计算，小数暂不支持"));
    restPointerOn(help);
    auto tip = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) return w;
        return static_cast<QWidget*>(nullptr);
    };
    QTRY_VERIFY(tip());
    const int width = tip()->width();
    QToolTip::hideText();
    QVERIFY2(width <= m_form->width(), qPrintable(QString("%1 px wide").arg(width)));
    QVERIFY2(width > m_form->width() / 2, qPrintable(QString("%1 px wide").arg(width)));
}

// The Exit label: red under the pointer, black again over the rest of its
// box or the window, and a click ends the program.
void tst_Form1Look::exitLabel() {
    QLabel* exit = label(m_form, "Label4");
    const QColor initial = exit->palette().color(QPalette::WindowText);
    QCOMPARE(initial, m_form->palette().color(QPalette::WindowText));

    QTest::mouseMove(exit, exit->rect().center());
    QTRY_COMPARE(exit->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QTest::mouseMove(m_form, QPoint(362, 2));  // inside the box, outside "退出"
    QTRY_COMPARE(exit->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QTest::mouseMove(exit, exit->rect().center());
    QTRY_COMPARE(exit->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QTest::mouseMove(m_form, QPoint(300, 200));  // bare surface
    QTRY_COMPARE(exit->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QTest::mouseMove(exit, exit->rect().center());
    QTRY_COMPARE(exit->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QTest::mouseMove(label(m_form, "Label8"), QPoint(2, 2));  // over another label: unchanged
    QTRY_VERIFY(label(m_form, "Label8")->underMouse());
    QCOMPARE(exit->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    QSignalSpy exitSpy(m_form, &Form1::exitRequested);
    QTest::mouseClick(exit, Qt::RightButton, {}, exit->rect().center());
    QTest::mouseClick(label(m_form, "Label3"), Qt::LeftButton);
    m_form->findChild<Form2*>()->hide();
    QCOMPARE(exitSpy.count(), 0);
    QTest::mouseClick(exit, Qt::LeftButton, {}, exit->rect().center());
    QCOMPARE(exitSpy.count(), 1);
}

QTEST_MAIN(tst_Form1Look)
#include "tst_form1_look.moc"
