#include <QtTest>

#include "ui/behaviour/besideplace.h"

using zelmora::besidePlace;

namespace {

// The main window (401 x 281) with its boxes and answer (88 to 216 pixels
// from its top), and the 解题过程 window (880 x 356, down to 240 high).
constexpr QSize kOpener(401, 281);
constexpr QSize kWindow(880, 356);
constexpr int kGap = 8, kMinHeight = 240;

QRect keepClearOf(const QRect& opener) {
    return {opener.x(), opener.y() + 88, opener.width(), 128};
}

}  // namespace

// Where the 解题过程 window opens beside the main window, on screens from
// 1920 x 1080 down to 1366 x 768, with the main window centred, in a corner
// and against an edge.
class tst_BesidePlace : public QObject {
    Q_OBJECT
private slots:
    void place_data();
    void place();
};

void tst_BesidePlace::place_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("openerAt");
    QTest::addColumn<bool>("offTheOpener");  // room to cover none of it
    QTest::addColumn<int>("height");         // the window's height there

    const QRect big(0, 0, 1280, 1024), wide(0, 0, 1920, 1080), low(0, 0, 1280, 800),
        laptop(0, 0, 1366, 768);
    auto centred = [](const QRect& screen) {
        return screen.center() - QPoint(kOpener.width() / 2, kOpener.height() / 2);
    };
    QTest::newRow("1280 x 1024, centred: below") << big << centred(big) << true << 356;
    QTest::newRow("1280 x 1024, bottom left: above") << big << QPoint(20, 720) << true << 356;
    QTest::newRow("1280 x 1024, top right: below") << big << QPoint(860, 0) << true << 356;
    QTest::newRow("1920 x 1080, centred") << wide << centred(wide) << true << 356;
    QTest::newRow("1920 x 1080, left edge: right of it") << wide << QPoint(0, 400) << true << 356;
    // Too low for the whole window above or below: lower, above the boxes,
    // over the main window's title row only.
    QTest::newRow("1280 x 800, centred") << low << centred(low) << false << 339;
    QTest::newRow("1366 x 768, centred") << laptop << centred(laptop) << false << 323;
    QTest::newRow("1366 x 768, at the top: below, whole")
        << laptop << QPoint(480, 0) << true << 356;
}

void tst_BesidePlace::place() {
    QFETCH(QRect, screen);
    QFETCH(QPoint, openerAt);
    QFETCH(bool, offTheOpener);
    QFETCH(int, height);
    const QRect opener(openerAt, kOpener);
    const QRect keepClear = keepClearOf(opener);
    const QRect window = besidePlace(opener, keepClear, screen, kWindow, kGap, kMinHeight);
    QVERIFY2(screen.contains(window), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                     .arg(window.x())
                                                     .arg(window.y())
                                                     .arg(window.width())
                                                     .arg(window.height())));
    QVERIFY(!window.intersects(keepClear));
    QCOMPARE(!window.intersects(opener), offTheOpener);
    QCOMPARE(window.height(), height);
    QCOMPARE(window.width(), kWindow.width());
}

QTEST_MAIN(tst_BesidePlace)
#include "tst_besideplace.moc"
