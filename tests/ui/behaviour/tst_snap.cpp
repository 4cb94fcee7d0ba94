#include <QtTest>

#include "ui/behaviour/snap.h"

using zelmora::snapAxis;
using zelmora::snapToScreen;

// The edge snap's arithmetic, in twips, for the main window's 6015 x 4215
// on a 1280 x 1024 screen (19200 x 15360 twips).
class tst_Snap : public QObject {
    Q_OBJECT
private slots:
    void axis_data();
    void axis();
    void screen_data();
    void screen();
};

void tst_Snap::axis_data() {
    QTest::addColumn<float>("pos");
    QTest::addColumn<float>("size");
    QTest::addColumn<float>("screenSize");
    QTest::addColumn<float>("expected");

    // Horizontally: far threshold 19200 - 0.9 * 6015 = 13786.5, near -601.5.
    QTest::newRow("inside stays") << 3000.0f << 6015.0f << 19200.0f << 3000.0f;
    QTest::newRow("right: on the threshold snaps") << 13786.5f << 6015.0f << 19200.0f << 13185.0f;
    QTest::newRow("right: just short stays") << 13786.0f << 6015.0f << 19200.0f << 13786.0f;
    QTest::newRow("right: far beyond snaps") << 19000.0f << 6015.0f << 19200.0f << 13185.0f;
    QTest::newRow("left: on the threshold snaps") << -601.5f << 6015.0f << 19200.0f << 0.0f;
    QTest::newRow("left: less than a tenth out stays") << -601.0f << 6015.0f << 19200.0f << -601.0f;
    QTest::newRow("left: far beyond snaps") << -5000.0f << 6015.0f << 19200.0f << 0.0f;
    // Vertically: far threshold 15360 - 0.9 * 4215 = 11566.5, near -421.5.
    QTest::newRow("bottom: on the threshold snaps") << 11566.5f << 4215.0f << 15360.0f << 11145.0f;
    QTest::newRow("bottom: just short stays") << 11566.0f << 4215.0f << 15360.0f << 11566.0f;
    QTest::newRow("top: on the threshold snaps") << -421.5f << 4215.0f << 15360.0f << 0.0f;
    QTest::newRow("top: just short stays") << -421.0f << 4215.0f << 15360.0f << -421.0f;
    // A window larger than the screen: the far edge is tested first.
    QTest::newRow("larger than the screen") << 0.0f << 6015.0f << 3000.0f << -3015.0f;
}

void tst_Snap::axis() {
    QFETCH(float, pos);
    QFETCH(float, size);
    QFETCH(float, screenSize);
    QFETCH(float, expected);
    QCOMPARE(snapAxis(pos, size, screenSize), expected);
}

void tst_Snap::screen_data() {
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("expected");

    const QRect primary(0, 0, 1280, 1024);
    // In pixels the thresholds fall between whole pixels: 919.1 and -40.1
    // across, 771.1 and -28.1 down.
    QTest::newRow("right edge") << QRect(920, 300, 401, 281) << primary << QPoint(879, 300);
    QTest::newRow("short of the right edge")
        << QRect(919, 300, 401, 281) << primary << QPoint(919, 300);
    QTest::newRow("left edge") << QRect(-41, 300, 401, 281) << primary << QPoint(0, 300);
    QTest::newRow("short of the left edge")
        << QRect(-40, 300, 401, 281) << primary << QPoint(-40, 300);
    QTest::newRow("bottom edge") << QRect(100, 772, 401, 281) << primary << QPoint(100, 743);
    QTest::newRow("top edge") << QRect(100, -29, 401, 281) << primary << QPoint(100, 0);
    QTest::newRow("corner: both axes") << QRect(1100, 900, 401, 281) << primary << QPoint(879, 743);
    // A second monitor to the right of the first: its own edges count, so a
    // window well inside it stays, and its right edge pulls the window to
    // its own right edge, not to the first monitor's.
    const QRect second(1280, 0, 1920, 1080);
    QTest::newRow("second screen: inside stays")
        << QRect(1500, 300, 401, 281) << second << QPoint(1500, 300);
    QTest::newRow("second screen: right edge")
        << QRect(3000, 300, 401, 281) << second << QPoint(2799, 300);
    QTest::newRow("second screen: its left edge")
        << QRect(1230, 300, 401, 281) << second << QPoint(1280, 300);
    const QRect above(0, -900, 1600, 900);
    QTest::newRow("screen above: its top edge")
        << QRect(100, -950, 401, 281) << above << QPoint(100, -900);
}

void tst_Snap::screen() {
    QFETCH(QRect, window);
    QFETCH(QRect, screen);
    QFETCH(QPoint, expected);
    QCOMPARE(snapToScreen(window, screen), expected);
}

QTEST_APPLESS_MAIN(tst_Snap)
#include "tst_snap.moc"
