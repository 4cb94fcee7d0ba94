#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cmath>

#include "ui/look/designfonts.h"
#include "ui/widgets/answerlabel.h"
#include "windowtesting.h"

using zelmora::AnswerLabel;

namespace {

const QString kRational = zelmora::windowtesting::kAnswer132;
using zelmora::windowtesting::kIrrational;

// The bands of rows that hold ink, top to bottom, as [first, last] pairs.
QList<QPair<int, int>> inkBands(const QImage& image) {
    QList<QPair<int, int>> bands;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = QColor(image.pixel(x, y)).lightness() < 200;
        if (!ink) continue;
        if (!bands.isEmpty() && bands.last().second == y - 1)
            bands.last().second = y;
        else
            bands.append({y, y});
    }
    return bands;
}

}  // namespace

class tst_AnswerLabel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void linesDoNotTouch();
    void roomForLines_data();
    void roomForLines();
    void characterPlaces();

private:
    QWidget* m_window = nullptr;
    AnswerLabel* m_label = nullptr;
};

void tst_AnswerLabel::init() {
    m_window = new QWidget;
    m_window->resize(420, 200);
    m_label = new AnswerLabel(m_window);
    m_label->setFont(zelmora::fonts::song(10.5));  // the answer label's design font
    m_label->move(16, 10);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_AnswerLabel::cleanup() {
    delete m_window;
    m_window = nullptr;
}

// The label keeps the caption as given, shows it with one "\n" per line
// break, and sizes itself to it: as wide as its widest line, and as tall as
// its lines, each at least the font's glyph box plus a gap.
void tst_AnswerLabel::layout_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");

    QTest::newRow("idle caption") << QStringLiteral("答案") << QStringLiteral("答案");
    QTest::newRow("rational answer") << kRational << QString(kRational).replace("\r\n", "\n");
    QTest::newRow("irrational answer") << kIrrational << QString(kIrrational).replace("\r\n", "\n");
    QTest::newRow("lone LF and CR, empty line")
        << QStringLiteral("a\nb\rc\r\n\r\nd") << QStringLiteral("a\nb\nc\n\nd");
}

void tst_AnswerLabel::layout() {
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    m_label->setCaption(caption);
    QCOMPARE(m_label->caption(), caption);
    QCOMPARE(m_label->text(), shown);

    const QFontMetrics metrics(m_label->font());
    QVERIFY(m_label->lineHeight() >= metrics.lineSpacing());
    QVERIFY2(m_label->lineHeight() > metrics.ascent() + metrics.descent(),
             qPrintable(QString::number(m_label->lineHeight())));

    const QStringList lines = shown.split(QLatin1Char('\n'));
    QCOMPARE(m_label->height(), int(lines.size()) * m_label->lineHeight());
    const QFontMetricsF exact(m_label->font());
    qreal widest = 0;
    for (const QString& line : lines) widest = std::max(widest, exact.horizontalAdvance(line));
    QVERIFY2(std::abs(m_label->width() - widest) <= 1.0,
             qPrintable(QString("%1 vs %2").arg(m_label->width()).arg(widest)));
    QCOMPARE(m_label->pos(), QPoint(16, 10));  // sizing never moves it
}

// Drawn on white, every line of the answer is a band of ink of its own, with
// blank rows between neighbouring lines; the font's own line spacing made
// the first two lines run into each other.
void tst_AnswerLabel::linesDoNotTouch() {
    m_label->setCaption(kIrrational);
    QImage image(m_label->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    m_label->render(&image);
    const QList<QPair<int, int>> bands = inkBands(image);
    QString seen;
    for (const auto& band : bands) seen += QString(" %1-%2").arg(band.first).arg(band.second);
    QVERIFY2(bands.size() == 6, qPrintable(seen));
    // Each band lies inside its own line.
    const int lineHeight = m_label->lineHeight();
    for (int i = 0; i < 6; ++i) {
        QVERIFY2(bands[i].first >= i * lineHeight, qPrintable(seen));
        QVERIFY2(bands[i].second < (i + 1) * lineHeight, qPrintable(seen));
    }
}

// Given less room than its lines take (a face taller than the design's), the
// label draws them closer, down to touching glyph boxes, never overlapping.
void tst_AnswerLabel::roomForLines_data() {
    QTest::addColumn<int>("shortBy");  // pixels per line below the full height
    QTest::addColumn<bool>("fits");
    QTest::newRow("room to spare") << -3 << true;
    QTest::newRow("a pixel short a line") << 1 << true;
    QTest::newRow("shorter than the glyphs") << 20 << false;
}

void tst_AnswerLabel::roomForLines() {
    QFETCH(int, shortBy);
    QFETCH(bool, fits);
    m_label->setCaption(kIrrational);
    const int full = m_label->lineHeight();
    const int room = 6 * (full - shortBy);
    m_label->setLineRoom(6, room);
    const int lineHeight = m_label->lineHeight();
    QCOMPARE(m_label->height(), 6 * lineHeight);
    QCOMPARE(m_label->height() <= room, fits);
    if (fits)
        QCOMPARE(lineHeight, std::min(full, full - shortBy));
    else
        QVERIFY2(lineHeight < full, qPrintable(QString::number(lineHeight)));
    const QFontMetrics metrics(m_label->font());
    QVERIFY2(lineHeight >= metrics.ascent() + metrics.descent(),
             qPrintable(QString::number(lineHeight)));
}

// Screen readers ask where a character is drawn and which one is under a
// point; both agree with the lines as drawn.
void tst_AnswerLabel::characterPlaces() {
    m_label->setCaption(kRational);
    const QString shown = m_label->text();
    const int x1 = int(shown.indexOf(QStringLiteral("X1")));
    const int lastChar = int(shown.size()) - 1;
    for (int offset : {0, 5, x1, x1 + 5, lastChar}) {
        const QRect rect = m_label->characterRect(offset);
        QVERIFY2(!rect.isEmpty(), qPrintable(QString::number(offset)));
        QVERIFY(m_label->rect().contains(rect));
        const int line = int(shown.left(offset).count(QLatin1Char('\n')));
        QCOMPARE(rect.center().y() / m_label->lineHeight(), line);
        QCOMPARE(m_label->offsetAt(rect.center()), offset);
    }
    QCOMPARE(m_label->characterRect(0).left(), 0);
    QCOMPARE(m_label->characterRect(x1).left(), 0);  // the third line starts at the left
    QVERIFY(m_label->characterRect(1).left() > m_label->characterRect(0).left());
    QVERIFY(m_label->characterRect(int(shown.size())).isEmpty());
    QVERIFY(m_label->characterRect(-1).isEmpty());
    QCOMPARE(m_label->offsetAt(QPoint(2, m_label->height() + 2)), -1);
    QCOMPARE(m_label->offsetAt(QPoint(m_label->width() - 1, m_label->lineHeight() + 2)),
             -1);  // beside the short second line
}

QTEST_MAIN(tst_AnswerLabel)
#include "tst_answerlabel.moc"
