/*
 * Checks what assistive technology gets from an answer label, reaching it as Qt does, through
 * QAccessible::queryAccessibleInterface. The factory has to be installed once before the first
 * query. After that each test gets a new label on screen with the same caption, and the interface
 * queried for it. The expected text and every offset refer to the caption as shown, not as given.
 */
#include <QAccessible>
#include <QLabel>
#include <QtTest>

#include "ui/widgets/answerlabel.h"
#include "ui/widgets/answerlabelaccessible.h"

using zelmora::AnswerLabel;
using zelmora::AnswerLabelAccessible;

namespace {

// Four line breaks of two characters each, so the shown text below is four characters shorter; an
// offset counted here would be wrong there.
const QString kCaption = QStringLiteral(
    "计算完成，计算结果如下：\r\nX1 = 2\r\nX2 = 1\r\n----------\r\nb的平方减4ac = 1");
const QString kShown = QString(kCaption).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

}  // namespace

// What a screen reader reads of the answer label, on a label of its own.
class tst_AnswerLabelAccessible : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void onlyForAnswerLabels();
    void readsTheCaption();
    void placesOfCharacters();

private:
    AnswerLabel* m_label = nullptr;
    // Owned by Qt's accessibility cache and gone with the label, so cleanup deletes only the label
    // and init queries anew.
    QAccessibleInterface* m_iface = nullptr;
};

void tst_AnswerLabelAccessible::initTestCase() {
    QAccessible::installFactory(AnswerLabelAccessible::factory);
}

void tst_AnswerLabelAccessible::init() {
    m_label = new AnswerLabel;
    m_label->setAccessibleName(QStringLiteral("答案"));
    m_label->setCaption(kCaption);
    m_label->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_label));
    m_iface = QAccessible::queryAccessibleInterface(m_label);
    QVERIFY(m_iface);
}

void tst_AnswerLabelAccessible::cleanup() {
    delete m_label;
    m_label = nullptr;
}

void tst_AnswerLabelAccessible::onlyForAnswerLabels() {
    QLabel plain;
    // A null result lets Qt go on to other factories for widgets of other classes.
    QVERIFY(!AnswerLabelAccessible::factory(QStringLiteral("QLabel"), &plain));
    QCOMPARE(m_iface->role(), QAccessible::StaticText);
    QVERIFY(dynamic_cast<AnswerLabelAccessible*>(m_iface));
}

// Named by its accessible name (its text without one), valued and read as
// the caption on screen, one line at a time, read-only.
void tst_AnswerLabelAccessible::readsTheCaption() {
    QCOMPARE(m_iface->text(QAccessible::Name), QStringLiteral("答案"));
    QCOMPARE(m_iface->text(QAccessible::Value), kShown);
    QVERIFY(m_iface->state().readOnly);
    QAccessibleTextInterface* text = m_iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), int(kShown.size()));
    // Bounds outside the text are cut to it, so this range gives the whole text.
    QCOMPARE(text->text(-5, 1000), kShown);
    const int x2 = int(kShown.indexOf(QStringLiteral("X2")));
    int start = -1, end = -1;
    // Offset x2 + 3 is the "=" of "X2 = 1"; the line's start must lead back to its "X".
    QCOMPARE(text->textAtOffset(x2 + 3, QAccessible::LineBoundary, &start, &end).trimmed(),
             QStringLiteral("X2 = 1"));
    QCOMPARE(start, x2);

    m_label->setAccessibleName(QString());
    QCOMPARE(m_iface->text(QAccessible::Name), kShown);
}

// Each character's place on screen leads back to that character; beside
// the text there is none.
void tst_AnswerLabelAccessible::placesOfCharacters() {
    QAccessibleTextInterface* text = m_iface->textInterface();
    const QRect onScreen(m_label->mapToGlobal(QPoint(0, 0)), m_label->size());
    // The first line twice, the "=" of "X1 = 2" on the second, and the last character of the last
    // line.
    for (int offset : {0, 3, int(kShown.indexOf(QLatin1Char('='))), int(kShown.size()) - 1}) {
        const QRect place = text->characterRect(offset);
        QVERIFY2(onScreen.contains(place), qPrintable(QString::number(offset)));
        QCOMPARE(text->offsetAtPoint(place.center()), offset);
    }
    // One past the last character is no character, so its place is empty.
    QVERIFY(text->characterRect(int(kShown.size())).isEmpty());
    QCOMPARE(text->offsetAtPoint(onScreen.bottomRight() + QPoint(50, 50)), -1);
}

QTEST_MAIN(tst_AnswerLabelAccessible)
#include "tst_answerlabelaccessible.moc"
