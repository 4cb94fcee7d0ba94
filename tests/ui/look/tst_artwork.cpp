#include <QtTest>

#include "ui/look/artwork.h"

// The background and the icon travel twice: as the JPEG or PNG files and as
// pixels decoded from them when the program was built. What is shown must be
// the files' own pixels, whichever of the two is read.
class tst_Artwork : public QObject {
    Q_OBJECT
private slots:
    void backgroundIsTheJpegsPixels_data();
    void backgroundIsTheJpegsPixels();
    void iconIsThePngsPixels();
};

void tst_Artwork::backgroundIsTheJpegsPixels_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("jpeg");
    QTest::addColumn<QString>("ready");
    QTest::newRow("scale 1") << qreal(1) << QStringLiteral(":/zelmora/background.jpg")
                             << QStringLiteral(":/zelmora/pixels/background.pixels");
    QTest::newRow("scale 2") << qreal(2) << QStringLiteral(":/zelmora/background@2x.jpg")
                             << QStringLiteral(":/zelmora/pixels/background@2x.pixels");
}

void tst_Artwork::backgroundIsTheJpegsPixels() {
    QFETCH(qreal, ratio);
    QFETCH(QString, jpeg);
    QFETCH(QString, ready);
    const QImage expected = QImage(jpeg).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!expected.isNull());
    const QImage shown = zelmora::artwork::image(QStringLiteral("background"), ratio);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), expected);
    // Shown where the ready-made pixels lie, with nothing decoded or copied.
    const QResource pixels(ready);
    QVERIFY(pixels.isValid());
    QVERIFY(shown.constBits() > pixels.data() && shown.constBits() < pixels.data() + pixels.size());
    // A window's background is the same picture, made anew only when the
    // display scale changes.
    zelmora::artwork::Background background(QStringLiteral("background"));
    const qint64 made = background.at(ratio).cacheKey();
    QCOMPARE(background.at(ratio).convertToFormat(QImage::Format_RGB32), expected);
    QCOMPARE(background.at(ratio).cacheKey(), made);
    QVERIFY(background.at(ratio > 1 ? 1.0 : 2.0).cacheKey() != made);
}

void tst_Artwork::iconIsThePngsPixels() {
    const QIcon icon = zelmora::artwork::programIcon();
    QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(48, 48)));
    for (const QSize& size : sizes) {
        const QImage expected =
            QImage(QStringLiteral(":/zelmora/icons/zelmora-%1.png").arg(size.width()))
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!expected.isNull());
        QImage shown = icon.pixmap(size, 1.0).toImage();
        shown.setDevicePixelRatio(1.0);
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    }
}

QTEST_MAIN(tst_Artwork)
#include "tst_artwork.moc"
