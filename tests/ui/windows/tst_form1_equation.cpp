#include <QTabBar>
#include <QTextEdit>
#include <QtTest>

#include "form1testcase.h"
#include "messageanswerer.h"
#include "solver/solve.h"
#include "ui/windows/form1.h"
#include "ui/windows/stepsview.h"
#include "ui/windows/stepswindow.h"
#include "windowtesting.h"

using zelmora::Form1;
using zelmora::Form1Control;
using zelmora::StepsControl;
using zelmora::StepsWindow;
using namespace zelmora::windowtesting;

// A whole equation typed into a box as the book prints it: the boxes take
// its general form, the answer is theirs, the steps start from what was
// typed; and what cannot be read is said and marked.
class tst_Form1Equation : public Form1TestCase {
    Q_OBJECT
private slots:
    void typedEquationFillsTheBoxes_data();
    void typedEquationFillsTheBoxes();
    void unreadEquationIsMarked();
    void nothingAfterANumberIsDropped();

private:
    StepsWindow* stepsWindow() const { return m_form->findChild<StepsWindow*>(); }
    QString shownSteps() const {
        return qobject_cast<zelmora::StepsView*>(stepsWindow()->control(StepsControl::Steps))
            ->text();
    }
    QStringList tabNames() const {
        auto* tabs = qobject_cast<QTabBar*>(stepsWindow()->control(StepsControl::Methods));
        QStringList names;
        for (int i = 0; i < tabs->count(); ++i) names << tabs->tabText(i);
        return names;
    }
    // The answer the three boxes give when typed as coefficients.
    static QString answerOf(const QString& a, const QString& b, const QString& c) {
        const zelmora::SolveResult result = zelmora::solve(
            std::u16string_view(reinterpret_cast<const char16_t*>(a.utf16()), a.size()),
            std::u16string_view(reinterpret_cast<const char16_t*>(b.utf16()), b.size()),
            std::u16string_view(reinterpret_cast<const char16_t*>(c.utf16()), c.size()));
        return QString::fromStdU16String(result.text);
    }
};

void tst_Form1Equation::typedEquationFillsTheBoxes_data() {
    QTest::addColumn<int>("boxIndex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("shapeMethod");  // the method solved from the typed shape
    QTest::addColumn<QString>("shapeLine");    // its second line
    QTest::newRow("square, box a")
        << 0 << "(2x+1)^2=9" << QStringList{"4", "4", "-8"} << "(2x + 1)² = 9"
        << "直接开平方法"
        << "解：开平方，得 2x + 1 = ±3";
    QTest::newRow("common factor, box c")
        << 2 << "3x(x－1)＝2(x－1)" << QStringList{"3", "-5", "2"} << "3x(x − 1) = 2(x − 1)"
        << "因式分解法"
        << "解：移项，得 3x(x − 1) − 2(x − 1) = 0";
}

// Typed, Enter: the boxes hold the general form, the answer slides in as
// theirs, its tooltip names the equation, the steps open on what was typed,
// and Ctrl+Z in the box brings the equation back.
void tst_Form1Equation::typedEquationFillsTheBoxes() {
    QFETCH(int, boxIndex);
    QFETCH(QString, typed);
    QFETCH(QStringList, boxes);
    QFETCH(QString, shown);
    QFETCH(QString, shapeMethod);
    QFETCH(QString, shapeLine);
    QLineEdit* const all[] = {box(m_form, Form1Control::BoxA), box(m_form, Form1Control::BoxB),
                              box(m_form, Form1Control::BoxC)};
    QLineEdit* into = all[boxIndex];
    into->setFocus();
    // Typed key by key where QTest can, as an input method commits it
    // (full-width) otherwise.
    bool ascii = true;
    for (QChar ch : typed) ascii = ascii && ch.unicode() < 0x80;
    if (ascii) {
        QTest::keyClicks(into, typed);
    } else {
        into->insert(typed);
    }
    QTest::keyClick(into, Qt::Key_Return);

    QCOMPARE((QStringList{all[0]->text(), all[1]->text(), all[2]->text()}), boxes);
    const QString answer = answerOf(boxes[0], boxes[1], boxes[2]);
    QCOMPARE(slide(m_form)->answerText(), answer);
    QTRY_COMPARE(caption(m_form), answer);
    auto* answerLabel = label(m_form, Form1Control::Answer);
    QVERIFY(
        answerLabel->toolTip().startsWith(QStringLiteral("方程：") + shown + QLatin1Char('\n')));

    m_form->showSteps();
    QVERIFY(QTest::qWaitForWindowExposed(stepsWindow()));
    QVERIFY(shownSteps().startsWith(QStringLiteral("解方程 ") + shown + QLatin1Char('\n')));
    QVERIFY(tabNames().contains(shapeMethod));
    auto* tabs = qobject_cast<QTabBar*>(stepsWindow()->control(StepsControl::Methods));
    tabs->setCurrentIndex(tabNames().indexOf(shapeMethod));
    QCOMPARE(shownSteps().split(QLatin1Char('\n')).value(1), shapeLine);
    stepsWindow()->close();

    // What was typed comes back with Ctrl+Z, and computes the same again.
    into->setFocus();
    QTest::keyClick(into, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(into->text(), typed);
    QTest::keyClick(into, Qt::Key_Return);
    QCOMPARE((QStringList{all[0]->text(), all[1]->text(), all[2]->text()}), boxes);
}

// An equation that cannot be read: the one failure message, the boxes as
// typed, the place reading stopped selected, the reason in the steps window.
void tst_Form1Equation::unreadEquationIsMarked() {
    QLineEdit* a = box(m_form, Form1Control::BoxA);
    QTest::keyClicks(a, "3x(x-1=2");
    MessageAnswerer answerer;
    QTest::keyClick(a, Qt::Key_Return);
    QTRY_COMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen()[0].text,
             QString::fromStdU16String(std::u16string(zelmora::texts::kFailure)));
    QCOMPARE(a->text(), QStringLiteral("3x(x-1=2"));
    QCOMPARE(box(m_form, Form1Control::BoxB)->text(), QString());
    QTRY_COMPARE(a->selectedText(), QStringLiteral("("));
    QCOMPARE(a->selectionStart(), 2);
    m_form->showSteps();
    QVERIFY(QTest::qWaitForWindowExposed(stepsWindow()));
    QCOMPARE(shownSteps(), QStringLiteral("3x【(】x-1=2：缺少右括号"));
}

// The mend: «2√3» in box b is no longer read as 2.
void tst_Form1Equation::nothingAfterANumberIsDropped() {
    fillBoxes(m_form, "1", "2√3", "1");
    MessageAnswerer answerer;
    m_form->compute();
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(slide(m_form)->answerText(), QStringLiteral("答案"));
    m_form->showSteps();
    QVERIFY(QTest::qWaitForWindowExposed(stepsWindow()));
    QCOMPARE(shownSteps(), QStringLiteral("b：2√3 不是整数或分数，本计算器不能计算含根号的系数"));
}

QTEST_MAIN(tst_Form1Equation)
#include "tst_form1_equation.moc"
