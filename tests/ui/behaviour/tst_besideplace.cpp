#include <QtTest>

#include "ui/behaviour/besideplace.h"

using zelmora::besidePlace;

namespace {

// The main window (401 x 281) and the 解题过程 window (880 x 356, down to
// 640 x 240).
constexpr QSize kOpener(401, 281);
constexpr QSize kWindow(880, 356);
constexpr QSize kMinSize(640, 240);
constexpr int kGap = 8;

QString text(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

// Where the 解题过程 window opens beside the main window, on screens from
// 800 x 600 to 1920 x 1080, with the main window centred (where it opens),
// in a corner and against an edge.
class tst_BesidePlace : public QObject {
    Q_OBJECT
private slots:
    void place_data();
    void place();
    void tooSmallAScreen();
};

void tst_BesidePlace::place_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("openerAt");
    QTest::addColumn<QSize>("size");        // the window's
    QTest::addColumn<bool>("openerMoves");  // to make room

    const QRect small(0, 0, 800, 600), xga(0, 0, 1024, 768), big(0, 0, 1280, 1024),
        wide(0, 0, 1920, 1080), low(0, 0, 1280, 800), laptop(0, 0, 1366, 768),
        // 1920 x 1080 at 150 %, and an 800 x 600 screen right of another.
        scaled(0, 0, 1280, 720), second(1920, 0, 800, 600);
    auto centred = [](const QRect& screen) {
        return screen.center() - QPoint(kOpener.width() / 2, kOpener.height() / 2);
    };
    QTest::newRow("800 x 600, centred") << small << centred(small) << QSize(800, 311) << true;
    QTest::newRow("800 x 600, top left") << small << QPoint(0, 0) << QSize(800, 311) << false;
    QTest::newRow("800 x 600, bottom right")
        << small << QPoint(399, 319) << QSize(800, 311) << false;
    QTest::newRow("800 x 600, half off the left edge")
        << small << QPoint(-200, 150) << QSize(800, 311) << true;
    QTest::newRow("800 x 600 beside a 1920 x 1080 screen")
        << second << centred(second) << QSize(800, 311) << true;
    QTest::newRow("1024 x 768, centred") << xga << centred(xga) << kWindow << true;
    QTest::newRow("1024 x 768, top left") << xga << QPoint(0, 0) << kWindow << false;
    QTest::newRow("1280 x 720 (1920 x 1080 at 150 %), centred")
        << scaled << centred(scaled) << kWindow << true;
    QTest::newRow("1366 x 768, centred") << laptop << centred(laptop) << kWindow << true;
    QTest::newRow("1366 x 768, at the top") << laptop << QPoint(480, 0) << kWindow << false;
    // Low enough room below to take it cut down, rather than move the window.
    QTest::newRow("1280 x 800, centred") << low << centred(low) << QSize(880, 252) << false;
    QTest::newRow("1280 x 1024, centred") << big << centred(big) << kWindow << false;
    QTest::newRow("1280 x 1024, bottom left") << big << QPoint(20, 720) << kWindow << false;
    QTest::newRow("1280 x 1024, top right") << big << QPoint(860, 0) << kWindow << false;
    QTest::newRow("1920 x 1080, centred") << wide << centred(wide) << kWindow << false;
    QTest::newRow("1920 x 1080, left edge, low") << wide << QPoint(0, 790) << kWindow << false;
}

void tst_BesidePlace::place() {
    QFETCH(QRect, screen);
    QFETCH(QPoint, openerAt);
    QFETCH(QSize, size);
    QFETCH(bool, openerMoves);
    const auto place = besidePlace(QRect(openerAt, kOpener), screen, kWindow, kMinSize, kGap);
    const QRect opener(place.opener, kOpener);
    const QString where = text(place.window) + QStringLiteral(" beside ") + text(opener);
    QVERIFY2(screen.contains(place.window), qPrintable(where));
    QVERIFY2(screen.contains(opener), qPrintable(where));
    QVERIFY2(!place.window.intersects(opener.adjusted(-kGap + 1, -kGap + 1, kGap - 1, kGap - 1)),
             qPrintable(where));
    QCOMPARE(place.window.size(), size);
    QCOMPARE(place.opener != openerAt, openerMoves);
}

// A screen lower than both windows and the gap: the window, cut down to the
// screen, lies on it, above the main window, over only its top rows.
void tst_BesidePlace::tooSmallAScreen() {
    const QRect screen(0, 0, 640, 480);
    const QRect opener(QPoint(120, 100), kOpener);
    const auto place = besidePlace(opener, screen, kWindow, kMinSize, kGap);
    QVERIFY(screen.contains(place.window));
    QCOMPARE(place.window.size(), QSize(640, 356));
    QCOMPARE(place.opener, opener.topLeft());
    QCOMPARE(place.window.top(), 0);
    QCOMPARE(place.window.intersected(opener).height(), 356 - 100);
}

QTEST_MAIN(tst_BesidePlace)
#include "tst_besideplace.moc"
