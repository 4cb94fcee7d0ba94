/*
 * Tests that steps drawn as typeset formulas come out crisp, are copied and read aloud as text,
 * and break to the view's width. One test needs no widget: it lays out a row, paints it into an
 * image at a display scale and searches the pixels around each bar. The other two give rows and
 * their linear text, in the same order, to the view, directly or through its window, then compare
 * the layouts, the document, the clipboard and the accessible text with them.
 */
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>
#include <cmath>

#include "formularows.h"
#include "math/linear.h"
#include "ui/accessibility/spokenlines.h"
#include "ui/look/designfonts.h"
#include "ui/typeset/fontmetrics.h"
#include "ui/typeset/mathpainter.h"
#include "ui/windows/stepsdesign.h"
#include "ui/windows/stepsview.h"
#include "ui/windows/stepswindow.h"

using namespace zelmora;
namespace ts = zelmora::math::typeset;

namespace {

QString linearOf(const math::Row& row) {
    // Kept in a variable because fromUtf16 reads through its pointer; the characters are copied,
    // so the result outlives it.
    const std::u16string text = math::linear(row);
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

QStringList linesOf(const std::vector<math::Row>& rows) {
    QStringList out;
    for (const math::Row& row : rows) out << linearOf(row);
    return out;
}

// Inked and black leave a gap on purpose: a half-covered row of grey 128 is not black, so it does
// not count as bar, but it is inked, so it fails as a clear row.
bool inked(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 250; }
bool black(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 5; }

// The steps' own face at its size.
QFont stepsFont() {
    QFont font = fonts::windowDefault();
    font.setPixelSize(14);
    return font;
}

}  // namespace

class tst_StepsView : public QObject {
    Q_OBJECT
private slots:
    // QAccessible keeps the interface it has made for an object, so the factory must be in place
    // before a view is first queried.
    void initTestCase() { QAccessible::installFactory(accessibility::spokenLinesFactory); }
    void barsCrispAndClear_data();
    void barsCrispAndClear();
    void linesDrawnTypesetAndCopiedAsText();
    void narrowViewBreaksLines();
};

void tst_StepsView::barsCrispAndClear_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

// Each bar of «3/2 + √6 + (1 + √5)/2», drawn at a display scale, is a band
// of whole device pixel rows, one at least, with a clear row above and
// below it across its width: nothing touches it.
void tst_StepsView::barsCrispAndClear() {
    QFETCH(double, scale);
    using namespace zelmora::math;
    const Row row = Line() << fraction(3, 2) << u'+' << root({digits(6)}) << u'+'
                           << over(Line() << digits(1) << u'+' << root({digits(5)}), {digits(2)});
    const zelmora::typeset::FontMetrics metrics(stepsFont());
    const ts::Layout layout = ts::layout(row, metrics);
    // At an offset that is not a whole device pixel at 1.5.
    const QPointF at(3, 3);
    // The offset takes 3 of the 10 spare pixels; the rest cover the fraction that int() drops and
    // keep clear rows below the drawing.
    QImage image(QSize(int(layout.width) + 10, int(layout.height) + 10) * scale,
                 QImage::Format_RGB32);
    // The painter now works in layout units while pixel() still counts device pixels, hence the
    // multiplying by scale below.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        zelmora::typeset::paint(painter, layout, at, metrics, Qt::black);
    }
    int bars = 0;
    for (const ts::Stroke& stroke : layout.strokes) {
        if (!stroke.bar) continue;
        ++bars;
        // Two pixels in from each end, so that the bar's ends are not judged. At scale 1.5 a bar
        // from x = 20 to 40 spans 34.5 to 64.5, and columns 37 to 62 are tested.
        const int left = int(std::ceil((at.x() + stroke.points.front().x) * scale)) + 2;
        const int right = int(std::floor((at.x() + stroke.points.back().x) * scale)) - 2;
        const int middle = int((at.y() + stroke.points.front().y) * scale);
        // With no columns between them, rowIs would be true for every row and the checks would
        // prove nothing.
        QVERIFY(right > left);
        auto rowIs = [&](int y, auto test) {
            for (int x = left; x <= right; ++x)
                if (!test(image, x, y)) return false;
            return true;
        };
        auto clear = [&](int y) {
            return rowIs(y, [](auto& i, int x, int y) { return !inked(i, x, y); });
        };
        auto full = [&](int y) { return rowIs(y, black); };
        // Grows the band from a row known to be black: if rows 19 and 20 are black, top is 19,
        // bottom is 20, and rows 18 and 21 must be clear.
        int top = middle, bottom = middle;
        QVERIFY2(full(middle), qPrintable(QStringLiteral("no bar at row %1").arg(middle)));
        while (full(top - 1)) --top;
        while (full(bottom + 1)) ++bottom;
        QVERIFY2(clear(top - 1), qPrintable(QStringLiteral("row above the bar %1").arg(top - 1)));
        QVERIFY2(clear(bottom + 1),
                 qPrintable(QStringLiteral("row below the bar %1").arg(bottom + 1)));
    }
    QCOMPARE(bars, 4);  // two fractions, two roots
}

// Pages with rows show one block a line holding one typeset object, while
// the window's lines, its copy and a selection's copy stay the linear text.
void tst_StepsView::linesDrawnTypesetAndCopiedAsText() {
    const std::vector<math::Row> rows = testrows::formula2m4m1();
    const QStringList lines = linesOf(rows);
    StepsWindow window;
    window.setPages({{Method::Formula, lines, true, rows}});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* view = qobject_cast<StepsView*>(window.control(StepsControl::Steps));
    QVERIFY(view && view->typeset());
    QCOMPARE(window.steps(), lines);
    QCOMPARE(view->document()->blockCount(), int(rows.size()));
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        QCOMPARE(block.text(), QString(QChar::ObjectReplacementCharacter));
        const QTextCharFormat format = block.begin().fragment().charFormat();
        QCOMPARE(format.objectType(), int(StepsView::kMathLine));
        // The index stored in the object is what ties a block to its line, so it has to follow the
        // block order.
        QCOMPARE(format.property(StepsView::kLineIndex).toInt(), block.blockNumber());
        // As tall as its typeset line: the fractions make the third taller.
        const QSizeF size = view->document()->documentLayout()->blockBoundingRect(block).size();
        QVERIFY(size.height() >= view->layoutOf(block.blockNumber()).height);
    }
    QVERIFY(view->layoutOf(2).height > 1.5 * view->layoutOf(0).height);

    view->selectAll();
    view->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), lines.join(QLatin1Char('\n')));
    // From within the second line into the third: both.
    QTextCursor cursor(view->document());
    cursor.setPosition(view->document()->findBlockByNumber(1).position());
    // A block holds one object character and its separator, so blocks 1 and 2 start at 2 and 4;
    // the selection from 2 to 5 takes in the third line's object whole.
    cursor.setPosition(view->document()->findBlockByNumber(2).position() + 1,
                       QTextCursor::KeepAnchor);
    view->setTextCursor(cursor);
    QTest::keySequence(view, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), lines.mid(1, 2).join(QLatin1Char('\n')));
    // Unlike the view's own copy, this one carries the method's name.
    window.copySteps();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             StepsWindow::clipboardText(QStringLiteral("公式法"), lines));

    // Screen readers still read the lines in words, one for each.
    QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(view)->textInterface();
    QVERIFY(reader);
    QVERIFY(reader->text(0, reader->characterCount()).startsWith(QStringLiteral("解：a等于2")));
    QCOMPARE(reader->text(0, reader->characterCount()).count(QLatin1Char('\n')), 3);

    // A page without rows is plain text again.
    window.setSteps({QStringLiteral("a = 0，这不是一元二次方程")});
    QVERIFY(!view->typeset());
    QCOMPARE(view->toPlainText(), QStringLiteral("a = 0，这不是一元二次方程"));
}

// A narrower view breaks the long lines again, to its new width.
void tst_StepsView::narrowViewBreaksLines() {
    const std::vector<math::Row> rows = testrows::formula2m4m1();
    StepsView view;
    view.setFont(stepsFont());
    view.setLineWrapMode(QTextEdit::WidgetWidth);
    view.resize(900, 300);
    view.setLines(linesOf(rows), rows, 20);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.layoutOf(1).lines.size(), std::size_t(1));
    const qreal wideHeight = view.document()->size().height();
    view.resize(300, 300);
    QTRY_VERIFY(view.layoutOf(1).lines.size() > 1);
    QTRY_VERIFY(view.document()->size().height() > wideHeight);
    QVERIFY(view.document()->size().width() <= view.viewport()->width());
    // A maximum of 0 means there is nothing to scroll to sideways, so no line runs past the edge.
    QCOMPARE(view.horizontalScrollBar()->maximum(), 0);
}

QTEST_MAIN(tst_StepsView)
#include "tst_stepsview.moc"
