// The focus marks of the main window and of the 解题过程 window, measured in
// device pixels at the display scale in QT_SCALE_FACTOR (1 when unset): each
// window is grabbed with a control focused and without, the mark is what
// changes, the glyphs are what changes with the control's text colour.
#include <QTabBar>
#include <QtTest>
#include <algorithm>
#include <climits>

#include "form1testcase.h"
#include "ui/windows/form1.h"
#include "ui/windows/stepswindow.h"
#include "windowtesting.h"

using zelmora::StepsControl;
using zelmora::StepsWindow;
using namespace zelmora::windowtesting;

namespace {

using Pixels = QList<QPoint>;

// The device pixels where a and b differ by more than `threshold` in a channel.
Pixels differing(const QImage& a, const QImage& b, int threshold = 0) {
    Pixels points;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            if (most > threshold) points << QPoint(x, y);
        }
    return points;
}

QImage grabbed(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A colour far from `color` in every channel.
QColor opposite(const QColor& color) {
    auto far = [](int channel) { return channel < 128 ? 255 : 0; };
    return QColor(far(color.red()), far(color.green()), far(color.blue()));
}

// The glyphs of control within its window: the pixels that change when its
// text takes another colour, each with at least a tenth of its colour.
Pixels glyphs(QWidget* window, QWidget* control) {
    const QPalette kept = control->palette();
    const QImage before = grabbed(window);
    QPalette other = kept;
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        for (QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            other.setColor(group, role, opposite(kept.color(group, role)));
    control->setPalette(other);
    const QImage after = grabbed(window);
    control->setPalette(kept);
    return differing(before, after, 12);
}

// The mark of control: what changes near it (within 8 pixels) in its window
// as it takes the focus from the keyboard. Nothing else in the window has the
// focus.
// `shots` takes the two grabs, without and with the focus.
Pixels mark(QWidget* window, QWidget* control, std::pair<QImage, QImage>* shots = nullptr) {
    control->clearFocus();
    if (QWidget* other = QApplication::focusWidget()) other->clearFocus();
    QTest::qWait(0);
    const QImage without = grabbed(window);
    // As after the user's Tab: some styles mark the focus only then.
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    control->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([control] { return control->hasFocus(); })) return {};
    const QImage with = grabbed(window);
    // FOCUSMARKS_DUMP=1 saves each control's surroundings without and with
    // the mark, enlarged, to /tmp/fm-<name>-<scale>-*.png, to look at.
    if (qEnvironmentVariableIsSet("FOCUSMARKS_DUMP")) {
        const QString name =
            QString("/tmp/fm-%1-%2").arg(control->objectName()).arg(window->devicePixelRatioF());
        const qreal r = window->devicePixelRatioF();
        const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
        const QRect crop(QPoint(int((place.left() - 6) * r), int((place.top() - 6) * r)),
                         QPoint(int((place.right() + 7) * r), int((place.bottom() + 7) * r)));
        const int zoom = int(8 / r);
        auto big = [&](const QImage& image) {
            const QImage part = image.copy(crop);
            return part.scaled(part.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        };
        big(without).save(name + "-without.png");
        big(with).save(name + "-with.png");
    }
    if (shots) *shots = {without, with};
    const qreal ratio = window->devicePixelRatioF();
    const QRect place =
        QRect(control->mapTo(window, QPoint(0, 0)), control->size()).adjusted(-8, -8, 8, 8);
    const QRect near(place.topLeft() * ratio, place.size() * ratio);
    Pixels marks = differing(without, with);
    marks.removeIf([&near](QPoint p) { return !near.contains(p); });
    return marks;
}

// Pixels between the nearest mark and glyph pixels, diagonals counted as
// one: 0 when they touch or overlap. `where` names the pair.
int clearance(const Pixels& marks, const Pixels& ink, QString* where) {
    int best = INT_MAX;
    for (QPoint m : marks)
        for (QPoint g : ink) {
            const int apart = std::max(std::abs(m.x() - g.x()), std::abs(m.y() - g.y())) - 1;
            if (apart < best) {
                best = apart;
                *where = QString("mark at %1,%2, glyph at %3,%4")
                             .arg(m.x())
                             .arg(m.y())
                             .arg(g.x())
                             .arg(g.y());
            }
        }
    return std::max(best, 0);
}

// The mark pixels on or outside the window's outline, which runs along the
// window's edges, round(ratio) device pixels wide, and leaves the last design
// column and row to the picture; empty when there is none.
QString outsideFrame(const Pixels& marks, QSize size, qreal ratio) {
    const int line = std::max(1, qRound(ratio));
    const QRect inside(QPoint(line, line), QPoint(qRound((size.width() - 1) * ratio) - line - 1,
                                                  qRound((size.height() - 1) * ratio) - line - 1));
    int out = 0;
    QPoint first;
    for (QPoint m : marks)
        if (!inside.contains(m) && out++ == 0) first = m;
    if (out == 0) return QString();
    return QString(
               "%1 mark pixels on or outside the frame (inside is %2,%3-%4,%5), the first at "
               "%6,%7")
        .arg(out)
        .arg(inside.left())
        .arg(inside.top())
        .arg(inside.right())
        .arg(inside.bottom())
        .arg(first.x())
        .arg(first.y());
}

// The WCAG contrast ratio of two colours.
double contrast(QRgb a, QRgb b) {
    auto luminance = [](QRgb c) {
        auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Checks one control's mark: seen, clear of its glyphs by at least one device
// pixel and inside its window's outline.
void checkMark(QWidget* window, QWidget* control, int minimumPixels,
               std::pair<QImage, QImage>* shots = nullptr, Pixels* found = nullptr) {
    const qreal ratio = window->devicePixelRatioF();
    const QString scale = QString("scale %1: ").arg(ratio);
    const Pixels ink = glyphs(window, control);
    QVERIFY2(!ink.isEmpty(), qPrintable(scale + "no glyphs found"));
    const Pixels marks = mark(window, control, shots);
    if (found) *found = marks;
    QVERIFY2(marks.size() >= minimumPixels,
             qPrintable(scale + QString("%1 mark pixels").arg(marks.size())));
    QString where;
    const int clear = clearance(marks, ink, &where);
    QStringList faults;
    if (clear < 1)
        faults << QString("%1 clear pixels between the mark and the glyphs (%2)")
                      .arg(clear)
                      .arg(where);
    const QString out = outsideFrame(marks, window->size(), ratio);
    if (!out.isEmpty()) faults << out;
    QVERIFY2(faults.isEmpty(), qPrintable(scale + faults.join("; ")));
}

}  // namespace

class tst_FocusMarks : public Form1TestCase {
    Q_OBJECT
private slots:
    void mainWindow_data();
    void mainWindow();
    void methodTabs();
};

// Every focus mark of the main window, with a six-line answer at rest.
void tst_FocusMarks::mainWindow_data() {
    QTest::addColumn<Form1Control>("control");
    QTest::newRow("计算 (Compute)") << Form1Control::Compute;
    QTest::newRow("复制结果 (Copy)") << Form1Control::Copy;
    QTest::newRow("the answer (Label8)") << Form1Control::Answer;
    QTest::newRow("关于 (About)") << Form1Control::About;
    QTest::newRow("退出 (Exit)") << Form1Control::Exit;
}

void tst_FocusMarks::mainWindow() {
    QFETCH(Form1Control, control);
    fillBoxes(m_form, "2", "-4", "-1");
    m_form->compute();
    QTRY_VERIFY(!slide(m_form)->state().timer2On && caption(m_form) == kIrrational);
    QWidget* widget = m_form->control(control);
    QTRY_VERIFY(widget->isVisible());
    checkMark(m_form, widget, 20);
}

// The method tabs show the focus as clearly: a mark of at least 3:1 against
// what it is drawn over, clear of the tabs' names.
void tst_FocusMarks::methodTabs() {
    fillBoxes(m_form, "2", "-4", "-1");
    m_form->compute();
    m_form->showSteps();
    auto* steps = m_form->findChild<StepsWindow*>();
    QVERIFY(steps && QTest::qWaitForWindowActive(steps));
    auto* tabs = qobject_cast<QTabBar*>(steps->control(StepsControl::Methods));
    QVERIFY(tabs && tabs->isVisible() && tabs->count() > 1);
    std::pair<QImage, QImage> shots;
    Pixels marks;
    checkMark(steps, tabs, 20, &shots, &marks);
    int faint = 0;
    QString first;
    for (QPoint m : marks)
        if (contrast(shots.second.pixel(m), shots.first.pixel(m)) < 3.0 && faint++ == 0)
            first = QString(" (the first at %1,%2: %3 over %4)")
                        .arg(m.x())
                        .arg(m.y())
                        .arg(shots.second.pixel(m), 0, 16)
                        .arg(shots.first.pixel(m), 0, 16);
    QVERIFY2(faint == 0, qPrintable(QString("scale %1: %2 of %3 mark pixels below 3:1%4")
                                        .arg(steps->devicePixelRatioF())
                                        .arg(faint)
                                        .arg(marks.size())
                                        .arg(first)));
}

QTEST_MAIN(tst_FocusMarks)
#include "tst_focusmarks.moc"
