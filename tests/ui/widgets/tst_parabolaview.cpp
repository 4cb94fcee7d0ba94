/*
 * Drives a parabola view from coefficients to its outputs: picture, caption, accessible texts,
 * tooltip and clipboard. Each test solves an equation with the real solver, turns the steps into a
 * graph and hands that to a new view of fixed size. Points are then located with the view's own
 * pixelOf, so the picture is checked against the mapping the view reports, while texts are
 * compared with literals. The accessibility factory is installed before any test, since the screen
 * reader tests query the view's interface.
 */
#include <QAccessible>
#include <QClipboard>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>
#include <cmath>

#include "solver/solve.h"
#include "ui/accessibility/announcement.h"
#include "ui/look/coretext.h"
#include "ui/widgets/parabolaview.h"
#include "ui/widgets/parabolaviewaccessible.h"

using zelmora::Graph;
using zelmora::ParabolaView;

namespace {

// Has to match the colour the view draws its curve in, or curveNear finds nothing.
const QColor kCurve(128, 64, 0);

Graph graphOf(const QString& a, const QString& b, const QString& c) {
    // Steps have to be asked for, as the graph is built from their work; the coefficients must be
    // ones the solver gives steps for.
    const zelmora::SolveResult result = zelmora::solve(
        zelmora::view(a), zelmora::view(b), zelmora::view(c), zelmora::Detail::WithSteps);
    return zelmora::graphOf(result.steps.value().work);
}

// Whether a pixel of the curve's colour lies within `reach` device pixels of
// `at` (the curve is anti-aliased, so its edge pixels are lighter).
bool curveNear(const QImage& image, QPointF at, int reach) {
    // The point comes in the view's logical coordinates, the image is in device pixels: (100.3,
    // 50) at ratio 2 becomes (201, 100). A reach of 1 then searches the nine pixels around it.
    const QPoint centre = (at * image.devicePixelRatio()).toPoint();
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const QColor pixel = image.pixelColor(centre + QPoint(dx, dy));
            // Within 12 on each channel: red 116 to 140, green 52 to 76, blue up to 12. Paler edge
            // pixels fall outside, so the match needs a pixel the curve covers almost fully.
            if (std::abs(pixel.red() - kCurve.red()) <= 12 &&
                std::abs(pixel.green() - kCurve.green()) <= 12 &&
                std::abs(pixel.blue() - kCurve.blue()) <= 12)
                return true;
        }
    }
    return false;
}

}  // namespace

// The parabola on a view of its own: where it draws, what it says and what a
// screen reader finds.
class tst_ParabolaView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QAccessible::installFactory(zelmora::ParabolaViewAccessible::factory); }
    void init();
    void cleanup() { delete m_view; }
    void curveThroughTheMarkedPoints_data();
    void curveThroughTheMarkedPoints();
    void captionAndScreenReader_data();
    void captionAndScreenReader();
    void heardAsCoordinates();
    void hoverShowsDecimals();
    void copiesThePicture();
    void clearedShowsNothing();

private:
    ParabolaView* m_view = nullptr;
};

void tst_ParabolaView::init() {
    // Not shown here: image() draws without a window, and only the tests that need a place on
    // screen show the view.
    m_view = new ParabolaView;
    m_view->resize(360, 330);
}

void tst_ParabolaView::curveThroughTheMarkedPoints_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<qreal>("scale");
    // Every equation is drawn at both scales, giving eight rows; the suffix keeps their tags
    // apart.
    for (qreal scale : {1.0, 2.0}) {
        const QByteArray at = scale == 1 ? " at 1" : " at 2";
        QTest::newRow("2x² − 4x − 1" + at) << "2"
                                           << "-4"
                                           << "-1" << scale;
        QTest::newRow("−2x² + x + 1" + at) << "-2"
                                           << "1"
                                           << "1" << scale;
        QTest::newRow("x² − 2x + 3, Δ < 0" + at) << "1"
                                                 << "-2"
                                                 << "3" << scale;
        // A steep case: the vertex is at (23170, −536848899) while one root is about 0.00002, so
        // the two axes need very different scales.
        QTest::newRow("x² − 46340x + 1" + at) << "1"
                                              << "-46340"
                                              << "1" << scale;
    }
}

// The curve's colour where the vertex and x-intercepts map, and on the
// curve halfway between them, in the picture drawn at scales 1 and 2.
void tst_ParabolaView::curveThroughTheMarkedPoints() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(qreal, scale);
    const Graph graph = graphOf(a, b, c);
    m_view->setGraph(graph);
    const QImage image = m_view->image(scale);
    // Device pixels: 360 by 330 at scale 1, 720 by 660 at scale 2.
    QCOMPARE(image.size(), m_view->size() * scale);

    const double h = static_cast<double>(zelmora::valueOf(graph.h));
    const double k = static_cast<double>(zelmora::valueOf(graph.k));
    QVERIFY2(curveNear(image, m_view->pixelOf(h, k), 1), "vertex");
    // Empty when Δ < 0, as for x² − 2x + 3, where only the vertex and the halfway point are
    // checked.
    for (const zelmora::RootValue& x : graph.xIntercepts) {
        const double root = static_cast<double>(zelmora::valueOf(x));
        QVERIFY2(curveNear(image, m_view->pixelOf(root, 0), 1), "x-intercept");
    }
    // On the curve halfway from the y-axis to the vertex, off every dot.
    const double x = h / 2;
    // For 2x² − 4x − 1 the vertex is at x = 1, so x = 0.5 and y = (2 · 0.5 − 4) · 0.5 − 1 = −2.5.
    const double y = (static_cast<double>(zelmora::valueOf(graph.a)) * x +
                      static_cast<double>(zelmora::valueOf(graph.b))) *
                         x +
                     static_cast<double>(zelmora::valueOf(graph.c));
    QVERIFY2(curveNear(image, m_view->pixelOf(x, y), 1), "between the y-axis and the vertex");
}

// The description is the caption followed by the intercepts. Values stay exact, as integers,
// fractions or roots, never rounded decimals.
void tst_ParabolaView::captionAndScreenReader_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("two intercepts")
        << "2"
        << "-4"
        << "-1"
        << "抛物线 y = 2x² − 4x − 1"
        << "开口向上，顶点 (1, −3)，对称轴 x = 1，与 x 轴有两个交点。与 x 轴的交点 ((2 + √6) / "
           "2, 0)、((2 − √6) / 2, 0)。与 y 轴的交点 (0, −1)";
    // Δ = 2² − 4 · (−1) · (−1) = 0, so the single intercept is the vertex itself.
    QTest::newRow("one intercept, the vertex")
        << "-1"
        << "2"
        << "-1"
        << "抛物线 y = −x² + 2x − 1"
        << "开口向下，顶点 (1, 0)，对称轴 x = 1，与 x 轴有一个交点。与 x 轴的交点 (1, 0)。与 y "
           "轴的交点 (0, −1)";
    QTest::newRow("none")
        << "1"
        << "-2"
        << "3"
        << "抛物线 y = x² − 2x + 3"
        << "开口向上，顶点 (1, 2)，对称轴 x = 1，与 x 轴没有交点，所以方程没有实数根。与 y "
           "轴的交点 (0, 3)";
    // The smaller root is about 0.00002, so (0, 1) practically falls on that intercept in a
    // picture some 537 million units deep. The caption then names the y-intercept, and the
    // description does not repeat it at its end.
    QTest::newRow("the y-intercept too close to mark")
        << "1"
        << "-46340"
        << "1"
        << "抛物线 y = x² − 46340x + 1"
        << "开口向上，顶点 (23170, −536848899)，对称轴 x = 23170，与 x 轴有两个交点；与 y "
           "轴的交点 (0, 1) 离其他点太近，图中未标出。与 x 轴的交点 (23170 + √536848899, 0)"
           "、(23170 − √536848899, 0)";
    // Δ = 4567² + 4 · 123 · 891 = 21295861. The y-intercept is 891 below the axis where the vertex
    // is about 43284 below, and the smaller root is near −0.19, so the two points crowd together.
    QTest::newRow("the y-intercept unmarked beside fractions")
        << "123"
        << "-4567"
        << "-891"
        << "抛物线 y = 123x² − 4567x − 891"
        << "开口向上，顶点 (4567/246, −21295861/492)，对称轴 x = 4567/246，与 x 轴有两个交点；与 y "
           "轴的交点 (0, −891) 离其他点太近，图中未标出。与 x 轴的交点 ((4567 + √21295861) / 246, "
           "0)、((4567 − √21295861) / 246, 0)";
}

void tst_ParabolaView::captionAndScreenReader() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QString, name);
    QFETCH(QString, description);
    m_view->setGraph(graphOf(a, b, c));
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    // The caption must stay an exact prefix of the description; changing the wording of one means
    // changing the other.
    QVERIFY(description.startsWith(m_view->caption()));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(m_view);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Graphic);
    // The widget's own properties keep the written notation; only the interface turns it into
    // speech.
    QCOMPARE(m_view->accessibleName(), name);
    QCOMPARE(m_view->accessibleDescription(), description);
    // Screen readers are given the math in words.
    QCOMPARE(iface->text(QAccessible::Name), zelmora::accessibility::spokenText(name));
    QCOMPARE(iface->text(QAccessible::Description),
             zelmora::accessibility::spokenText(description));
    QVERIFY(!iface->text(QAccessible::Name).contains(QChar(u'²')));
    // Each point is said once, the y-intercept too when the caption names it.
    QCOMPARE(description.count(QStringLiteral("与 y 轴的交点")), 1);
}

// The points are heard as coordinates.
void tst_ParabolaView::heardAsCoordinates() {
    // Spelled out in full here, because the table test compares with spokenText's own result and
    // would follow any change in it. (1, −3) is heard as "1，负3", and a fraction with its
    // denominator first.
    m_view->setGraph(graphOf("2", "-4", "-1"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(m_view);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Description),
             QStringLiteral("开口向上，顶点坐标是1，负3，对称轴x等于1，与x轴有两个交点。"
                            "与x轴的交点坐标是2分之，2加根号6，0、坐标是2分之，2减根号6，0。"
                            "与y轴的交点坐标是0，负1"));
}

void tst_ParabolaView::hoverShowsDecimals() {
    const Graph graph = graphOf("2", "-4", "-1");
    m_view->setGraph(graph);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    // The first intercept is the larger root, (2 + √6) / 2. The point is moved a pixel each way,
    // so the tip must appear near the dot and not just at its exact centre.
    const QPoint onRoot =
        m_view->pixelOf(static_cast<double>(zelmora::valueOf(graph.xIntercepts[0])), 0).toPoint() +
        QPoint(1, 1);
    // Sent straight to the view, so the test needs neither a real pointer nor the hover delay.
    QHelpEvent help(QEvent::ToolTip, onRoot, m_view->mapToGlobal(onRoot));
    QApplication::sendEvent(m_view, &help);
    QTRY_COMPARE(QToolTip::text(),
                 QStringLiteral("与 x 轴的交点 ((2 + √6) / 2, 0) ≈ (2.224744871, 0)"));

    const QPoint offTheDots(5, 5);
    QHelpEvent away(QEvent::ToolTip, offTheDots, m_view->mapToGlobal(offTheDots));
    // A tip may take a moment to go, so its absence is polled for.
    QApplication::sendEvent(m_view, &away);
    QTRY_VERIFY(!QToolTip::isVisible());
}

void tst_ParabolaView::copiesThePicture() {
    m_view->setGraph(graphOf("2", "-4", "-1"));
    m_view->copyImage();
    const QImage copied = QGuiApplication::clipboard()->image();
    // The clipboard gets the picture in device pixels, so on a scaled display it is larger than
    // the view's logical size.
    QCOMPARE(copied.size(), m_view->size() * m_view->devicePixelRatioF());
    // The clipboard may hand the image back in another format, and images of different formats do
    // not compare equal; both sides are converted first.
    QCOMPARE(copied.convertToFormat(QImage::Format_ARGB32),
             m_view->image(m_view->devicePixelRatioF()).convertToFormat(QImage::Format_ARGB32));
}

void tst_ParabolaView::clearedShowsNothing() {
    // A graph is set first so that clear has something to remove. The accessible name must go too,
    // or a screen reader would still announce the old equation.
    m_view->setGraph(graphOf("2", "-4", "-1"));
    m_view->clear();
    QVERIFY(!m_view->hasGraph());
    QVERIFY(m_view->isHidden());
    QVERIFY(m_view->accessibleName().isEmpty());
}

QTEST_MAIN(tst_ParabolaView)
#include "tst_parabolaview.moc"
