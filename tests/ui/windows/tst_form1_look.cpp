#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include "contrast.h"
#include "form1testcase.h"
#include "ui/look/artwork.h"
#include "ui/look/twips.h"
#include "ui/widgets/answerlabel.h"
#include "ui/windows/form1.h"
#include "ui/windows/form2.h"
#include "windowtesting.h"

using zelmora::Form1;
using zelmora::Form2;
using zelmora::qxbutton;
using namespace zelmora::windowtesting;

namespace {

// The tooltip Qt shows, or null.
QWidget* shownTooltip() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) return w;
    return nullptr;
}

}  // namespace

// The main window's shape and places, its help tooltip and the Exit label.
class tst_Form1Look : public Form1TestCase {
    Q_OBJECT
private slots:
    void shape();
    void helpTooltip();
    void tooltipFollowsAnswer();
    void tooltipClearOfLines();
    void boxShowsStart_data();
    void boxShowsStart();
    void focusMark_data();
    void focusMark();
    void exitLabel();
    void staleColourReadable();
};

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
    QCOMPARE(box(m_form, Form1Control::BoxA)->geometry(), QRect(16, 88, 89, 18));
    QCOMPARE(button(m_form, Form1Control::Compute)->geometry(), QRect(320, 85, 57, 25));
    QCOMPARE(button(m_form, Form1Control::Copy)->geometry(), QRect(8, 232, 73, 25));
    QCOMPARE(label(m_form, Form1Control::Exit)->pos(), QPoint(365, 8));
    QCOMPARE(label(m_form, Form1Control::ExitHandle)->geometry(), QRect(360, 0, 33, 25));
}

// The help text shows as a tooltip no wider than the window, its text whole.
void tst_Form1Look::helpTooltip() {
    QLabel* help = label(m_form, Form1Control::Help);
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
    QLabel* exit = label(m_form, Form1Control::Exit);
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
    QTest::mouseMove(label(m_form, Form1Control::Answer),
                     QPoint(2, 2));  // over another label: unchanged
    QTRY_VERIFY(label(m_form, Form1Control::Answer)->underMouse());
    QCOMPARE(exit->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    QSignalSpy exitSpy(m_form, &Form1::exitRequested);
    QTest::mouseClick(exit, Qt::RightButton, {}, exit->rect().center());
    QTest::mouseClick(label(m_form, Form1Control::About), Qt::LeftButton);
    m_form->findChild<Form2*>()->hide();
    QCOMPARE(exitSpy.count(), 0);
    QTest::mouseClick(exit, Qt::LeftButton, {}, exit->rect().center());
    QCOMPARE(exitSpy.count(), 1);
}

// The pointer resting on the answer while a new one comes in: the decimals
// of the old answer never stand beside the new one.
void tst_Form1Look::tooltipFollowsAnswer() {
    QLabel* answer = label(m_form, Form1Control::Answer);
    fillBoxes(m_form, "1", "1", "-1");
    m_form->compute();
    QTRY_VERIFY(caption(m_form).contains(QStringLiteral("根号5")) &&
                !slide(m_form)->state().timer2On);
    const QString first = answer->toolTip();
    restPointerOn(answer);
    QTRY_COMPARE(QToolTip::text(), first);

    fillBoxes(m_form, "1", "1", "-2");
    m_form->compute();
    QTRY_VERIFY(caption(m_form).contains(QStringLiteral("X1 = 1")));
    QVERIFY(answer->toolTip() != first);
    // Gone within the tooltip's own fade.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible() || QToolTip::text() == answer->toolTip(), 1000);
    QToolTip::hideText();
}

// Wherever the pointer rests on the answer, on any of its lines, the
// decimals open clear of every line; near the screen's bottom, above them.
void tst_Form1Look::tooltipClearOfLines() {
    slide(m_form)->setManualClock(true);
    fillBoxes(m_form, "2", "-4", "-1");
    m_form->compute();
    QVERIFY(slideToRest(m_form));
    auto* answer = qobject_cast<zelmora::AnswerLabel*>(m_form->control(Form1Control::Answer));
    const int lines = int(shown(kIrrational).count(QLatin1Char('\n'))) + 1;
    const QRect screen = m_form->screen()->geometry();
    for (int bottom : {0, 1}) {
        if (bottom) m_form->move(m_form->x(), screen.bottom() - m_form->height() + 1);
        QTRY_VERIFY(m_form->geometry().bottom() == screen.bottom() || !bottom);
        for (int line = 0; line < lines; ++line) {
            const QPoint at(30, line * answer->lineHeight() + answer->lineHeight() / 2);
            restPointerOn(answer, at);
            QTRY_VERIFY(shownTooltip());
            const QRect tip = shownTooltip()->geometry();
            const QRect shownLines(answer->mapToGlobal(QPoint(0, 0)), answer->size());
            QToolTip::hideText();
            QTRY_VERIFY(!shownTooltip());
            QVERIFY2(!tip.intersects(shownLines),
                     qPrintable(QString("line %1%2: tooltip at y %3..%4, lines at y %5..%6")
                                    .arg(line)
                                    .arg(bottom ? " near the bottom" : "")
                                    .arg(tip.top())
                                    .arg(tip.bottom())
                                    .arg(shownLines.top())
                                    .arg(shownLines.bottom())));
        }
    }
}

// A box that has lost the focus shows its text from the start, its sign
// included, however it lost it and however long the text.
void tst_Form1Look::boxShowsStart_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("leave");
    QTest::newRow("a long fraction, Tab") << QStringLiteral("-100/37") << "tab";
    QTest::newRow("full-width, Tab") << QStringLiteral("－１／３") << "tab";
    QTest::newRow("a long fraction, click on Text1") << QStringLiteral("-12345/6789") << "click";
}

void tst_Form1Look::boxShowsStart() {
    QFETCH(QString, text);
    QFETCH(QString, leave);
    QLineEdit* c = box(m_form, Form1Control::BoxC);
    // The same text in a box of the same size that never scrolled.
    QLineEdit reference(m_form);
    reference.setGeometry(c->geometry());
    reference.setTextMargins(c->textMargins());
    reference.setFont(c->font());
    reference.setText(text);
    reference.setCursorPosition(0);
    reference.hide();

    if (leave == "outside") {
        box(m_form, Form1Control::BoxA)->setFocus();
        c->setText(text);
    } else {
        c->setFocus();
        // Full-width characters come as an input method would give them.
        if (text.toLatin1() == text.toUtf8())
            QTest::keyClicks(c, text);
        else
            c->insert(text);
        QCOMPARE(c->text(), text);
        if (leave == "tab")
            QTest::keyClick(c, Qt::Key_Tab);
        else
            QTest::mouseClick(box(m_form, Form1Control::BoxA), Qt::LeftButton);
        QTRY_VERIFY(!c->hasFocus());
    }
    QCOMPARE(c->grab().toImage(), reference.grab().toImage());

    // Back in the box, the caret goes where the user puts it, as ever.
    c->setFocus();
    c->end(false);
    QTest::keyClicks(c, "1");
    QCOMPARE(c->text(), text + "1");
}

// Every control that takes the keyboard focus shows where it is: a dotted
// rectangle in its text colour, only while it has the focus. (Where it
// stands against the glyphs and the outline: tst_focusmarks.)
void tst_Form1Look::focusMark_data() {
    QTest::addColumn<Form1Control>("control");
    QTest::newRow("Compute") << Form1Control::Compute;
    QTest::newRow("Copy") << Form1Control::Copy;
    QTest::newRow("About label") << Form1Control::About;
    QTest::newRow("Exit label") << Form1Control::Exit;
}

void tst_Form1Look::focusMark() {
    QFETCH(Form1Control, control);
    auto* widget = m_form->control(control);
    QVERIFY(widget);
    widget->show();
    auto grab = [this] { return m_form->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    box(m_form, Form1Control::BoxA)->clearFocus();
    QTRY_VERIFY(!QApplication::focusWidget());
    const QImage without = grab();
    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus());
    const QImage with = grab();

    // The mark: every changed pixel, all in the text colour.
    const QRgb ink = widget->palette().color(widget->foregroundRole()).rgb();
    QRect mark;
    int changed = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                QVERIFY2(
                    with.pixel(x, y) == ink,
                    qPrintable(QString("%1 at %2,%3").arg(with.pixel(x, y), 0, 16).arg(x).arg(y)));
                mark |= QRect(x, y, 1, 1);
                ++changed;
            }
    QVERIFY2(mark.width() > 10 && mark.height() > 10,
             qPrintable(QString("the mark is %1 x %2").arg(mark.width()).arg(mark.height())));
    // Dotted: about every other pixel of the rectangle's top row.
    int top = 0;
    for (int x = mark.left(); x <= mark.right(); ++x)
        if (with.pixel(x, mark.top()) == ink) ++top;
    QVERIFY2(top * 3 >= mark.width() && top * 3 <= mark.width() * 2 + 3,
             qPrintable(QString("%1 of %2 pixels of the top row").arg(top).arg(mark.width())));

    // Gone with the focus.
    box(m_form, Form1Control::BoxA)->setFocus();
    QTRY_VERIFY(!widget->hasFocus());
    box(m_form, Form1Control::BoxA)->clearFocus();
    QTRY_VERIFY(!QApplication::focusWidget());
    QVERIFY(grab() == without);
}

// The grey of a stale answer and its caption stands out 4.5 : 1 or more from
// every pixel of the background behind them, from the caption's line down to
// Copy, the parabola's lines too, in the pictures for scale 1 and 2.
void tst_Form1Look::staleColourReadable() {
    const QColor grey = QColor::fromRgb(zelmora::kStaleAnswerColor);
    const zelmora::ControlDesign& note = zelmora::design(Form1Control::StaleNote);
    const zelmora::ControlDesign& copy = zelmora::design(Form1Control::Copy);
    const QRect behind = zelmora::twips::designRect(240, note.top, note.left + note.width - 240,
                                                    copy.top - note.top);
    for (const qreal ratio : {1.0, 2.0}) {
        const QImage picture = zelmora::artwork::image(QStringLiteral("background"), ratio);
        QVERIFY(!picture.isNull());
        double least = 21;
        for (int y = int(behind.top() * ratio); y < int((behind.bottom() + 1) * ratio); ++y)
            for (int x = int(behind.left() * ratio); x < int((behind.right() + 1) * ratio); ++x)
                least = std::min(least, zelmora::contrast::ratio(grey, picture.pixelColor(x, y)));
        QVERIFY2(least >= 4.5,
                 qPrintable(QStringLiteral("%1 : 1 at scale %2").arg(least).arg(ratio)));
        qInfo("scale %g: %.2f : 1 at least", ratio, least);
    }
}

QTEST_MAIN(tst_Form1Look)
#include "tst_form1_look.moc"
