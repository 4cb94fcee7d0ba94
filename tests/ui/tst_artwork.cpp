#include <QtTest>

#include "artwork.h"

// The background travels twice: as the JPEG and as pixels decoded from it
// when the program was built. What the window shows must be the JPEG's own
// pixels at every scale, whichever of the two is read.
class tst_Artwork : public QObject {
    Q_OBJECT
private slots:
    void backgroundIsTheJpegsPixels_data();
    void backgroundIsTheJpegsPixels();
};

void tst_Artwork::backgroundIsTheJpegsPixels_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("jpeg");
    QTest::newRow("scale 1") << qreal(1) << QStringLiteral(":/zelmora/background.jpg");
    QTest::newRow("scale 2") << qreal(2) << QStringLiteral(":/zelmora/background@2x.jpg");
}

void tst_Artwork::backgroundIsTheJpegsPixels() {
    QFETCH(qreal, ratio);
    QFETCH(QString, jpeg);
    const QImage expected = QImage(jpeg).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!expected.isNull());
    const QImage shown = zelmora::artwork::image(QStringLiteral("background"), ratio);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), expected);
    QCOMPARE(zelmora::artwork::picture(QStringLiteral("background"), ratio)
                 .toImage()
                 .convertToFormat(QImage::Format_RGB32),
             expected);
}

QTEST_MAIN(tst_Artwork)
#include "tst_artwork.moc"
