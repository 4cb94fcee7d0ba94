/*
 * Shows a parabola with its axes, marked points and a caption below, and offers it as a picture, a
 * tooltip and a description for screen readers. setGraph() stores the graph and its points, and
 * layOut() turns them into a view in widget pixels, again after each resize. Painting, tooltips
 * and the copied picture all read that stored result and compute no layout of their own. The
 * points, their dots, label layouts and the view's marks and labels belong together by index, so
 * they must be rebuilt together.
 */
#include "ui/widgets/parabolaview.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "ui/accessibility/keyboardmenu.h"
#include "ui/look/coretext.h"
#include "ui/look/designfonts.h"
#include "ui/look/focusmark.h"
#include "ui/look/textcolor.h"
#include "ui/look/windowtexts.h"
#include "ui/typeset/fontmetrics.h"
#include "ui/typeset/mathpainter.h"

namespace zelmora {
namespace {

const QColor kCurveColor(look::kAnswerBrown);
const QColor kAxisOfSymmetry(0, 80, 150);  // a dark blue, apart from the curve
const QColor kTickColor(70, 70, 70);
// An alpha of 190 out of 255 is about three quarters opaque.
const QColor kLabelBack(255, 255, 255, 190);  // lets the background show faintly
// Pixels between the view and the caption; layOut() reserves them and paintPicture() skips them.
constexpr int kCaptionGap = 6;
constexpr double kHoverReach = 8;  // pixels from a dot that still show its tooltip

QString pointLabel(const GraphPoint& point) { return qs(pointText(point.x, point.y)); }

// A coordinate's decimals: ten significant digits, "." whatever the locale.
QString decimals(long double value) {
    // Every hyphen becomes a true minus sign, the one in an exponent too: -0.5 gives "−0.5" and
    // 0.00001 gives "1e−05".
    return QString::number(static_cast<double>(value), 'g', 10).replace(u'-', QChar(0x2212));
}

}  // namespace

ParabolaView::~ParabolaView() = default;

ParabolaView::ParabolaView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("parabola"));
    setFocusPolicy(Qt::TabFocus);
    m_labelFont = fonts::windowDefault();
    m_labelFont.setPixelSize(12);
    setFont(m_labelFont);
    // Out of sight until setGraph() provides something to draw.
    hide();
}

// The points are derived before layOut(), which needs both them and the graph, and the view is
// ready before the widget shows.
void ParabolaView::setGraph(const Graph& graph) {
    m_graph = graph;
    m_points = graphPoints(graph);
    setAccessibleName(qs(windowtexts::kGraphName).arg(qs(functionText(graph))));
    layOut();
    show();
    update();
}

void ParabolaView::clear() {
    // The empty m_graph is what stops painting, tooltips, the menu and layOut(); the old view and
    // label layouts stay behind unused, so new code that reads them must check m_graph first.
    m_graph.reset();
    m_points.clear();
    m_caption.clear();
    setAccessibleName(QString());
    setAccessibleDescription(QString());
    hide();
}

// The height the caption takes when wrapped at the widget's present width, the same width
// paintPicture() wraps it at. The 10000 is only ample room to wrap into.
int ParabolaView::captionHeight(const QString& caption) const {
    const QFontMetrics metrics(m_labelFont);
    return metrics.boundingRect(QRect(0, 0, width(), 10000), Qt::TextWordWrap, caption).height();
}

void ParabolaView::layOut() {
    if (!m_graph) return;
    const QFontMetricsF metrics(m_labelFont);
    // The metrics are captured by value, so the function does not depend on this local variable
    // staying alive.
    auto textWidth = [metrics](std::u16string_view text) {
        return metrics.horizontalAdvance(qs(text));
    };
    // The points' labels are set as the steps are, a fraction stacked over
    // its bar and a root under its sign, and take the room that needs.
    m_labelMath = std::make_unique<typeset::FontMetrics>(m_labelFont);
    // Rebuilt in the order of m_points, with the metrics that paintPoints() later draws them with.
    m_labelLayouts.clear();
    for (const GraphPoint& point : m_points)
        m_labelLayouts.push_back(
            math::typeset::layout(pointRow(point.xRow, point.yRow), *m_labelMath));
    // Besides returning a view, this replaces m_input, which captionFor(), paintPoints() and
    // tooltipAt() read. The last call must therefore be the one whose view is kept.
    auto viewFor = [&](const QString& caption) {
        // The view gets what the caption and the gap leave, but at least 60 pixels: in a height of
        // 300, a caption of 32 leaves 262, while in a height of 80 it would leave 42 and the view
        // takes 60.
        const double height = std::max(60, this->height() - captionHeight(caption) - kCaptionGap);
        m_input =
            graphview::inputFor(*m_graph, m_points, width(), height, textWidth, metrics.height());
        // The size of the typeset label replaces the one from inputFor(), so that chooseView()
        // reserves room for stacked fractions and roots. The height is never less than a line of
        // text.
        for (std::size_t i = 0; i < m_input.dots.size() && i < m_labelLayouts.size(); ++i) {
            m_input.dots[i].labelWidth =
                std::ceil(m_labelLayouts[i].width) + 2 * graphview::kLabelPadding;
            m_input.dots[i].labelHeight =
                std::max(metrics.height(), std::ceil(m_labelLayouts[i].height));
        }
        return graphview::chooseView(m_input);
    };
    // The caption's height depends on what the view leaves unmarked.
    m_view = viewFor(captionFor(graphview::View{}));
    // The first view was chosen with the shortest caption, as an empty View adds no notes on
    // unmarked points. Its result settles the final caption, and the view is then chosen again for
    // the height that caption really leaves.
    m_caption = captionFor(m_view);
    m_view = viewFor(m_caption);
    setAccessibleDescription(description());
}

// Needs a graph, and m_input from the same layout as the view, because the dots' positions decide
// which note is added.
QString ParabolaView::captionFor(const graphview::View& view) const {
    const Graph& graph = *m_graph;
    const auto meetings = graph.xIntercepts.size();
    QString caption = qs(windowtexts::kGraphCaption)
                          .arg(qs(graph.opensUp ? windowtexts::kOpensUp : windowtexts::kOpensDown),
                               qs(pointText(ratioText(graph.h), ratioText(graph.k))),
                               qs(graphview::axisText(graph)),
                               qs(meetings == 2   ? windowtexts::kTwoMeetings
                                  : meetings == 1 ? windowtexts::kOneMeeting
                                                  : windowtexts::kNoMeeting));
    // Stops at the end of view.marked as well, so a View without entries gives the caption without
    // notes.
    for (std::size_t i = 0; i < m_points.size() && i < view.marked.size(); ++i) {
        if (view.marked[i]) continue;
        // A point can be unmarked for two reasons: it lies within the view but too close to
        // something else, or it lies outside the view.
        const bool inside = view.contains(m_input.dots[i].x, m_input.dots[i].y);
        caption += qs(inside ? windowtexts::kYInterceptTooClose : windowtexts::kYInterceptOutside)
                       .arg(pointLabel(m_points[i]));
    }
    return caption;
}

// The caption followed by the intercepts, built from m_caption and m_view, so layOut() calls it
// after setting both.
QString ParabolaView::description() const {
    QStringList xIntercepts;
    QString yIntercept;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const GraphPoint& point = m_points[i];
        // Roles are bit flags, so one point can have several: a point that is both an x-intercept
        // and the y-intercept is named in both places.
        if (point.roles & kXIntercept) xIntercepts << pointLabel(point);
        // A point the picture leaves unmarked is named by the caption already.
        const bool inCaption = i < m_view.marked.size() && !m_view.marked[i];
        if ((point.roles & kYIntercept) && !inCaption) yIntercept = pointLabel(point);
    }
    QString text = m_caption;
    if (!xIntercepts.isEmpty()) {
        text += qs(windowtexts::kXIntercepts).arg(xIntercepts.join(QStringLiteral("、")));
    }
    if (yIntercept.isEmpty()) return text;
    return text + qs(windowtexts::kYIntercept).arg(yIntercept);
}

QPointF ParabolaView::pixelOf(double x, double y) const { return {m_view.px(x), m_view.py(y)}; }

QImage ParabolaView::image(qreal devicePixelRatio) const {
    // At a ratio of 2, a widget of 300 by 200 gives 600 by 400 pixels; with the ratio set on the
    // picture, painting still uses the widget's coordinates.
    QImage picture(size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    paintPicture(painter);
    return picture;
}

void ParabolaView::copyImage() const {
    QGuiApplication::clipboard()->setImage(image(devicePixelRatioF()));
}

void ParabolaView::paintEvent(QPaintEvent*) {
    if (!m_graph) return;
    QPainter painter(this);
    paintPicture(painter);
    // Drawn here and not in paintPicture(), so that a copied picture never carries the focus mark.
    if (hasFocus()) drawFocusMark(painter, rect(), palette().color(QPalette::WindowText));
}

// Shared by the screen and the copied picture. Later layers cover earlier ones: the curve lies
// over the axes, and the dots and labels over the curve.
void ParabolaView::paintPicture(QPainter& painter) const {
    if (!m_graph) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(m_labelFont);
    painter.save();
    // Keeps the drawing out of the caption's area. The clip has to be undone before the caption is
    // drawn, as that lies below the view.
    painter.setClipRect(QRectF(0, 0, m_view.width, m_view.height));
    paintAxes(painter);
    paintCurve(painter);
    paintPoints(painter);
    painter.restore();
    painter.setPen(palette().color(QPalette::WindowText));
    // From the gap under the view down to the widget's bottom: a view 262 pixels tall in a widget
    // of 300 puts the caption at 268 with 32 pixels of room.
    const QRect captionRect(0, static_cast<int>(m_view.height) + kCaptionGap, width(),
                            height() - static_cast<int>(m_view.height) - kCaptionGap);
    painter.drawText(captionRect, Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop, m_caption);
}

namespace {

QPointF at(const graphview::Point& p) { return {p.x, p.y}; }
QRectF box(const graphview::Rect& r) { return {r.x, r.y, r.width, r.height}; }
QPolygonF polygon(const std::array<graphview::Point, 3>& points) {
    return {at(points[0]), at(points[1]), at(points[2])};
}

}  // namespace

void ParabolaView::paintAxes(QPainter& painter) const {
    const QColor ink = palette().color(QPalette::WindowText);
    painter.setPen(QPen(ink, 1));
    // Fills the arrowheads; the lines use only the pen.
    painter.setBrush(ink);
    painter.drawLine(at(m_view.xAxis.from), at(m_view.xAxis.to));
    painter.drawPolygon(polygon(m_view.xArrow));
    if (m_view.yAxisShown) {
        painter.drawLine(at(m_view.yAxis.from), at(m_view.yAxis.to));
        painter.drawPolygon(polygon(m_view.yArrow));
        // A label without width means that the origin gets no "O".
        if (m_view.originLabel.width > 0) {
            painter.drawText(box(m_view.originLabel), Qt::AlignCenter, QStringLiteral("O"));
        }
        painter.drawText(box(m_view.yName), Qt::AlignCenter, QStringLiteral("y"));
    }
    painter.drawText(box(m_view.xName), Qt::AlignCenter, QStringLiteral("x"));

    painter.setPen(QPen(kTickColor, 1));
    for (const auto* ticks : {&m_view.xTicks, &m_view.yTicks}) {
        for (const graphview::Tick& tick : *ticks) {
            // A tick whose ends coincide gets no line, but its text, if it has one, is still
            // drawn.
            if (tick.mark.from != tick.mark.to)
                painter.drawLine(at(tick.mark.from), at(tick.mark.to));
            if (!tick.text.empty()) painter.drawText(box(tick.box), Qt::AlignCenter, qs(tick.text));
        }
    }

    // The axis of symmetry, dashed, with «x = h».
    painter.setPen(QPen(kAxisOfSymmetry, 1, Qt::DashLine));
    painter.drawLine(at(m_view.symmetry.from), at(m_view.symmetry.to));
    painter.drawText(box(m_view.axisLabel), Qt::AlignCenter, qs(graphview::axisText(*m_graph)));
}

void ParabolaView::paintCurve(QPainter& painter) const {
    QPainterPath path;
    for (const graphview::Point& p : m_view.curve) {
        // The first point must be a moveTo(): lineTo() on an empty path would begin with a line
        // from (0, 0).
        if (path.elementCount() == 0) {
            path.moveTo(at(p));
        } else {
            path.lineTo(at(p));
        }
    }
    // paintAxes() leaves its ink brush set, which would fill the area the curve encloses.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(kCurveColor, graphview::kCurveWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

void ParabolaView::paintPoints(QPainter& painter) const {
    const QColor ink = palette().color(QPalette::WindowText);
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        // Assumes that m_view has an entry for each point, as this index is not checked against
        // its size.
        if (!m_view.marked[i]) continue;
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(kCurveColor);
        // The white pen is one pixel wide and centred half a pixel outside kDotRadius, so the
        // brown dot keeps its full radius and a white ring separates it from the curve.
        painter.drawEllipse(pixelOf(m_input.dots[i].x, m_input.dots[i].y),
                            graphview::kDotRadius + 0.5, graphview::kDotRadius + 0.5);
        if (!m_view.labelled[i]) continue;  // no place clear of the rest: the tooltip tells
        const QRectF label = box(m_view.labels[i]);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kLabelBack);
        painter.drawRoundedRect(label, 2, 2);
        if (i < m_labelLayouts.size() && m_labelMath) {
            const math::typeset::Layout& layout = m_labelLayouts[i];
            // Centres the typeset row in its padded box: a row 32 wide in a box from 100 to 140
            // starts at 104.
            const QPointF at(label.center().x() - layout.width / 2,
                             label.center().y() - layout.height / 2);
            typeset::paint(painter, layout, at, *m_labelMath, ink);
        }
    }
}

// The text for the first marked point within reach of the position, in the order of m_points, or
// an empty string. It gives the point's roles, its exact coordinates and then their decimals.
QString ParabolaView::tooltipAt(QPointF position) const {
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        if (!m_view.marked[i]) continue;
        const QPointF at = pixelOf(m_input.dots[i].x, m_input.dots[i].y);
        // Measured in a straight line from the dot's centre: 5 across and 6 down is about 7.8 and
        // counts, 6 and 6 is about 8.5 and does not.
        if (std::hypot(at.x() - position.x(), at.y() - position.y()) > kHoverReach) continue;
        const GraphPoint& point = m_points[i];
        QStringList roles;
        if (point.roles & kVertex) roles << qs(windowtexts::kVertexRole);
        if (point.roles & kXIntercept) roles << qs(windowtexts::kXInterceptRole);
        if (point.roles & kYIntercept) roles << qs(windowtexts::kYInterceptRole);
        return roles.join(QStringLiteral("、")) + QStringLiteral(" ") + pointLabel(point) +
               QStringLiteral(" ≈ (") + decimals(point.xValue) + QStringLiteral(", ") +
               decimals(point.yValue) + QStringLiteral(")");
    }
    return QString();
}

bool ParabolaView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && m_graph) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = tooltipAt(help->pos());
        // Away from the dots, a tooltip still open from one of them is closed.
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        // Handled in both cases, so QWidget's own tooltip handling does not run as well.
        return true;
    }
    return QWidget::event(event);
}

void ParabolaView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The view is in widget pixels and the caption wraps at the widget's width, so both are out of
    // date after a resize. Without a graph this does nothing.
    layOut();
}

void ParabolaView::showMenu(QPoint global, bool fromKeyboard) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("parabolaMenu"));
    menu.addAction(qs(windowtexts::kCopyPicture), this, &ParabolaView::copyImage);
    menu.addAction(qs(windowtexts::kCopySteps), this, &ParabolaView::copyStepsRequested);
    accessibility::execMenu(menu, global, fromKeyboard);
}

void ParabolaView::contextMenuEvent(QContextMenuEvent* event) {
    if (!m_graph) return;
    // Any request that did not come from the mouse opens the menu at the centre of the widget,
    // since the pointer may be elsewhere.
    const bool fromKeyboard = event->reason() != QContextMenuEvent::Mouse;
    showMenu(fromKeyboard ? mapToGlobal(rect().center()) : event->globalPos(), fromKeyboard);
}

void ParabolaView::keyPressEvent(QKeyEvent* event) {
    // The Menu key and Shift+F10 open the menu alike, on every platform.
    if (accessibility::isMenuKey(event) && m_graph) {
        showMenu(mapToGlobal(rect().center()), true);
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace zelmora
