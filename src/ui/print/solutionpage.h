#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "math/mathtree.h"
#include "solver/graph.h"
#include "solver/solve.h"
#include "solver/steps.h"

class QPainter;
class QPrinter;

namespace zelmora::print {

class LineDrawer;

// What the printed page shows: the equation as its title, one method's name
// and lines, and the parabola below them.
struct Solution {
    QString equation;  // «2x² − 4x − 1 = 0»; empty for lines of no equation (a failure)
    QString method;    // «公式法»; empty for lines of no method
    std::vector<math::Row> lines;
    std::optional<Graph> graph;
};

// «解方程 2x² − 4x − 1 = 0», or «解题过程» without an equation.
QString titleOf(const Solution& solution);

// The equation a Compute solved: as typed where a whole equation was typed
// («(2x + 1)² = 9»), else its general form («(3/4)x² − 3x + 2 = 0»).
QString equationOf(const SolveResult& result);

// A Compute's solution by one method, with its parabola; nothing where it
// left no steps (a failure, an empty box) or the method has no lines.
std::optional<Solution> solutionOf(const SolveResult& result, Method method);

// The lines that say why a Compute left no steps, as the window shows them.
std::vector<std::u16string> failureLines(const SolveResult& result);

// A4, upright, 20 mm margins.
QPageLayout pageLayout();

// Paints the page into area (device units of the painter's device). Where
// the lines and the picture do not fit at their usual sizes, the type and
// the picture shrink together until they do: always one page.
void paintSolution(QPainter& painter, const QRectF& area, const Solution& solution,
                   const LineDrawer& drawer);

// Writes the page as a one-page PDF, its text as text. The file is replaced
// only once the whole of it is written. Returns why it could not be written,
// or an empty string.
QString writePdf(const QString& file, const Solution& solution, const LineDrawer& drawer);

#ifdef ZELMORA_HAVE_PRINT_SUPPORT
// Paints the page on printer, in the page layout above. False when the
// printer could not be started.
bool printOn(QPrinter& printer, const Solution& solution, const LineDrawer& drawer);
#endif

// The file name a PDF of this title is offered under: «解方程 2x² − 4x − 1 =
// 0.pdf», the signs no file system takes (/ \ : * ? " < > |) written as their
// full-width twins, control characters left out, no blank or dot at the end,
// and a long title cut short.
QString pdfFileName(const QString& title);

}  // namespace zelmora::print
