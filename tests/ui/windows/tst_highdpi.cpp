// The main window on a high-density display. Runs at the display scale in
// QT_SCALE_FACTOR, 2 when it is not set.
#include <QLabel>
#include <QtTest>

#include "ui/windows/form1.h"

using zelmora::Form1;

class tst_HighDpi : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keepsDesignSize();
    void outlineOnWholeDevicePixels();
    void pictureDrawnAtDeviceResolution();

private:
    Form1* m_form = nullptr;
    qreal m_ratio = 1;
    QImage m_frame;  // the window as painted, in device pixels
};

void tst_HighDpi::init() {
    m_form = new Form1;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    m_ratio = m_form->devicePixelRatioF();
    m_frame = m_form->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void tst_HighDpi::cleanup() {
    delete m_form;
    m_form = nullptr;
}

// Sizes, places and the cut corners stay those of the design in
// device-independent pixels; only the device pixels grow.
void tst_HighDpi::keepsDesignSize() {
    QCOMPARE(m_ratio, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("2")).toDouble());
    QCOMPARE(m_form->size(), QSize(401, 281));
    QCOMPARE(m_frame.size(), QSize(401, 281) * m_ratio);
    QCOMPARE(m_form->control(zelmora::Form1Control::Exit)->pos(), QPoint(365, 8));
    const QRegion mask = m_form->mask();
    QCOMPARE(mask.boundingRect(), QRect(0, 0, 401, 281));
    for (QPoint corner : {QPoint(0, 0), QPoint(400, 0), QPoint(0, 280), QPoint(400, 280)})
        QVERIFY(!mask.contains(corner));
}

// The window's outline and the box around the Exit label are round(ratio)
// device pixels wide on every side, with nothing half-covered next to them;
// the window's outline leaves the last design column and row to the picture.
void tst_HighDpi::outlineOnWholeDevicePixels() {
    const QRgb ink = m_form->palette().color(QPalette::ButtonText).rgb();
    const int line = qRound(m_ratio);
    const int right = qRound(400 * m_ratio);  // the outline's outer right edge
    const int bottom = qRound(280 * m_ratio);
    auto isInk = [&](int x, int y) { return m_frame.pixel(x, y) == ink; };
    const int midX = m_frame.width() / 2 + 7;  // clear of the text rows and controls
    const int midY = qRound(200 * m_ratio);
    for (int i = 0; i < line; ++i) {
        QVERIFY2(isInk(i, midY), "left side");
        QVERIFY2(isInk(midX, i), "top side");
        QVERIFY2(isInk(right - 1 - i, midY), "right side");
        QVERIFY2(isInk(midX, bottom - 1 - i), "bottom side");
    }
    QVERIFY(!isInk(line, midY));
    QVERIFY(!isInk(midX, line));
    QVERIFY(!isInk(right - 1 - line, midY));
    QVERIFY(!isInk(right, midY));
    QVERIFY(!isInk(midX, bottom));

    // Shape2, the box around the Exit label, 33 x 25 at (360, 0).
    const QRgb boxInk = m_form->palette().color(QPalette::WindowText).rgb();
    const int boxLeft = qRound(360 * m_ratio);
    const int boxBottom = qRound(25 * m_ratio);
    const int boxRow = qRound(20 * m_ratio);
    for (int i = 0; i < line; ++i) {
        QCOMPARE(m_frame.pixel(boxLeft + i, boxRow), boxInk);
        QCOMPARE(m_frame.pixel(boxLeft + 3 * line, boxBottom - 1 - i), boxInk);
    }
    QVERIFY(m_frame.pixel(boxLeft + line, boxRow) != boxInk);
    QVERIFY(m_frame.pixel(boxLeft + 3 * line, boxBottom - 1 - line) != boxInk);
}

// Above ratio 1 the background is the twice-as-fine drawing, pixel for pixel
// at ratio 2, not the 1x picture enlarged.
void tst_HighDpi::pictureDrawnAtDeviceResolution() {
    if (!qFuzzyCompare(m_ratio, 2.0)) QSKIP("pixel for pixel only at ratio 2");
    const QImage fine = QImage(":/zelmora/background@2x.jpg").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(fine.size(), QSize(806, 564));
    // The lower right quarter holds no control and no text.
    const QRect area(560, 360, 200, 150);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (m_frame.pixel(x, y) != fine.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("differs at %1,%2").arg(x).arg(y)));
}

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    tst_HighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
