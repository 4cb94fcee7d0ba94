#include "ui/print/solutionpage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QWidget>
#include <algorithm>

#include "math/linear.h"
#include "solver/mathtext.h"
#include "ui/look/coretext.h"
#include "ui/look/designfonts.h"
#include "ui/look/windowtexts.h"
#include "ui/print/linedrawer.h"
#include "ui/widgets/parabolaview.h"

#ifdef ZELMORA_HAVE_PRINT_SUPPORT
#include <QPrinter>
#endif

namespace zelmora::print {
namespace {

// The parabola is laid out at this size in its own pixels, as beside the
// steps but roomier, then scaled onto the page: its labels come out at
// about the size of the lines' type.
constexpr QSizeF kPictureView(520, 400);
// Of the area's width, the picture's at full size.
constexpr double kPictureWidth = 0.8;
// Below this the type would be too small to read even with a lens; the
// page is drawn (and cut at its foot) rather than shrunk further.
constexpr double kSmallestScale = 0.08;
constexpr double kShrinkStep = 0.92;
constexpr int kTitleFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere;

struct Faces {
    QFont title;
    QFont method;
    QFont line;
};

QFont inPoints(QFont font, double points) {
    font.setPointSizeF(points);
    return font;
}

// The window's faces at a scale of the usual sizes: the title and the
// method's name in the Kai face of the window's title, the lines in the
// face of its steps.
Faces facesAt(double scale) {
    return {inPoints(fonts::kai(18), 18 * scale), inPoints(fonts::kai(14), 14 * scale),
            inPoints(fonts::windowDefault(), 12 * scale)};
}

// Where everything goes at one scale, from the area's top.
struct Placement {
    Faces faces;
    qreal titleHeight = 0;
    qreal methodHeight = 0;
    qreal lineGap = 0;
    std::vector<qreal> lineHeights;
    QSizeF picture;
    qreal gap = 0;  // between the parts
    qreal height() const {
        qreal sum = titleHeight + methodHeight + gap;
        for (qreal line : lineHeights) sum += line + lineGap;
        if (!picture.isEmpty()) sum += gap + picture.height();
        return sum;
    }
};

Placement place(const Solution& solution, const QRectF& area, double scale,
                const LineDrawer& drawer, QPaintDevice* device) {
    Placement at;
    at.faces = facesAt(scale);
    const QFontMetricsF lineMetrics(at.faces.line, device);
    at.gap = lineMetrics.height();
    at.lineGap = lineMetrics.height() * 0.35;
    // A long typed equation wraps, wherever it must.
    const QFontMetricsF titleMetrics(at.faces.title, device);
    at.titleHeight =
        titleMetrics.boundingRect(QRectF(0, 0, area.width(), 1e9), kTitleFlags, titleOf(solution))
            .height() +
        titleMetrics.height() * 0.5;
    if (!solution.method.isEmpty())
        at.methodHeight = QFontMetricsF(at.faces.method, device).height() * 1.2;
    for (const math::Row& row : solution.lines)
        at.lineHeights.push_back(drawer.size(row, at.faces.line, area.width(), device).height());
    if (solution.graph) {
        const qreal width = area.width() * kPictureWidth * scale;
        at.picture = QSizeF(width, width * kPictureView.height() / kPictureView.width());
    }
    return at;
}

// The parabola as the window draws it, painted by the view itself onto the
// page: the painter keeps it as lines and text.
void paintGraph(QPainter& painter, const Graph& graph, const QRectF& rect) {
    QWidget holder;  // never shown: the view is laid out without a window
    ParabolaView view(&holder);
    view.resize(kPictureView.toSize());
    view.setGraph(graph);
    painter.save();
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / kPictureView.width(), rect.height() / kPictureView.height());
    view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();
}

// Replaces what no file system takes with its full-width twin.
QChar safeInFileName(QChar ch) {
    static const QString kUnsafe = QStringLiteral("/\\:*?\"<>|");
    const auto at = kUnsafe.indexOf(ch);
    if (at < 0) return ch;
    return QChar(QStringLiteral("／＼：＊？＂＜＞｜").at(at));
}

}  // namespace

QString titleOf(const Solution& solution) {
    if (solution.equation.isEmpty()) return qs(windowtexts::kStepsTitle);
    return qs(windowtexts::kSolveEquation) + solution.equation;
}

QString equationOf(const SolveResult& result) {
    if (result.equation && !result.equation->shown.empty()) return qs(result.equation->shown);
    if (!result.steps) return QString();
    const Work& w = result.steps->work;
    return qs(math::linear(math::Line() << mathtext::polynomial(mathtext::ratio(w.a, w.scale),
                                                                mathtext::ratio(w.b, w.scale),
                                                                mathtext::ratio(w.c, w.scale))
                                        << u'=' << math::number(0)));
}

std::optional<Solution> solutionOf(const SolveResult& result, Method method) {
    if (!result.steps) return std::nullopt;
    const std::vector<math::Row>& lines = linesOf(*result.steps, method);
    if (lines.empty()) return std::nullopt;
    return Solution{equationOf(result), qs(methodName(method)), lines, graphOf(result.steps->work)};
}

std::vector<std::u16string> failureLines(const SolveResult& result) {
    if (result.failure && !result.failure->lines.empty()) return result.failure->lines;
    return {result.text};
}

QPageLayout pageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                       QPageLayout::Millimeter);
}

void paintSolution(QPainter& painter, const QRectF& area, const Solution& solution,
                   const LineDrawer& drawer) {
    QPaintDevice* device = painter.device();
    double scale = 1;
    Placement at = place(solution, area, scale, drawer, device);
    while (at.height() > area.height() && scale * kShrinkStep >= kSmallestScale) {
        scale *= kShrinkStep;
        at = place(solution, area, scale, drawer, device);
    }
    painter.save();
    painter.setClipRect(area);
    painter.setPen(Qt::black);
    qreal y = area.top();
    painter.setFont(at.faces.title);
    painter.drawText(QRectF(area.left(), y, area.width(), at.titleHeight), kTitleFlags,
                     titleOf(solution));
    y += at.titleHeight;
    if (!solution.method.isEmpty()) {
        painter.setFont(at.faces.method);
        painter.drawText(QRectF(area.left(), y, area.width(), at.methodHeight),
                         Qt::AlignHCenter | Qt::AlignTop, solution.method);
        y += at.methodHeight;
    }
    y += at.gap;
    painter.setFont(at.faces.line);
    for (std::size_t i = 0; i < solution.lines.size(); ++i) {
        drawer.draw(painter, solution.lines[i], at.faces.line, QPointF(area.left(), y),
                    area.width());
        y += at.lineHeights[i] + at.lineGap;
    }
    if (solution.graph) {
        y += at.gap;
        const QRectF picture(area.left() + (area.width() - at.picture.width()) / 2, y,
                             at.picture.width(), at.picture.height());
        paintGraph(painter, *solution.graph, picture);
    }
    painter.restore();
}

QString writePdf(const QString& file, const Solution& solution, const LineDrawer& drawer) {
    // Written aside and put in place at the end: a file of the same name is
    // never left cut short.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return out.errorString();
    {
        QPdfWriter writer(&out);
        writer.setPageLayout(pageLayout());
        writer.setTitle(titleOf(solution));
        writer.setCreator(qs(windowtexts::kTitle));
        QPainter painter;
        if (!painter.begin(&writer)) {
            out.cancelWriting();
            return qs(windowtexts::kPdfNotStarted);
        }
        paintSolution(painter, QRectF(0, 0, writer.width(), writer.height()), solution, drawer);
        painter.end();
    }
    if (!out.commit()) return out.errorString();
    return QString();
}

#ifdef ZELMORA_HAVE_PRINT_SUPPORT
bool printOn(QPrinter& printer, const Solution& solution, const LineDrawer& drawer) {
    printer.setPageLayout(pageLayout());
    printer.setDocName(titleOf(solution));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    paintSolution(painter, QRectF(0, 0, printer.width(), printer.height()), solution, drawer);
    return painter.end();
}
#endif

QString pdfFileName(const QString& title) {
    // Well within the 255 bytes of a name on Linux file systems, in UTF-8.
    constexpr int kLongest = 60;
    QString name;
    for (QChar ch : title) {
        if (ch.category() == QChar::Other_Control) continue;
        name += safeInFileName(ch);
    }
    if (name.size() > kLongest) name = name.left(kLongest - 1) + QChar(u'…');
    // Windows drops a name's last blanks and dots.
    while (!name.isEmpty() && (name.back() == QLatin1Char(' ') || name.back() == QLatin1Char('.')))
        name.chop(1);
    if (name.isEmpty()) name = qs(windowtexts::kStepsTitle);
    return name + QStringLiteral(".pdf");
}

}  // namespace zelmora::print
