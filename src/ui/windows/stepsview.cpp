/*
 * Draws rows of math as inline objects of a text document. setLines makes one block per row,
 * holding a single replacement character whose format carries the row's index; the document's
 * layout then calls intrinsicSize and drawObject back for it. Both take their layout from
 * layoutOf, which caches it until setLines or a font change empties the cache. An empty m_rows
 * means plain text, and the copying methods check it to choose between the document's text and
 * m_linear.
 */
#include "ui/windows/stepsview.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <cmath>

#include "ui/typeset/mathpainter.h"

namespace zelmora {

StepsView::StepsView(QWidget* parent) : QTextEdit(parent) {}

const typeset::FontMetrics& StepsView::metrics() const {
    if (!m_metrics) m_metrics = std::make_unique<typeset::FontMetrics>(font());
    return *m_metrics;
}

void StepsView::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Both were measured with the old font; metrics() and layoutOf() build them again when
        // next asked.
        m_metrics.reset();
        m_layouts.clear();
    }
}

void StepsView::setLines(const QStringList& linear, std::vector<math::Row> rows, double indent) {
    m_linear = linear;
    m_rows = std::move(rows);
    m_indent = indent;
    // The cache is keyed by line index, so a layout of the former rows would otherwise be found
    // for a new one.
    m_layouts.clear();
    if (m_rows.empty()) {
        setPlainText(linear.join(QLatin1Char('\n')));
        return;
    }
    clear();
    // Registered before an object goes in, so that the layout can ask this view for its size.
    document()->documentLayout()->registerHandler(kMathLine, this);
    QTextCursor cursor(document());
    for (int i = 0; i < int(m_rows.size()); ++i) {
        // A cleared document still has one block, which takes row 0. Block numbers therefore equal
        // row indices, as selectedLines needs.
        if (i > 0) cursor.insertBlock();
        QTextCharFormat format;
        format.setObjectType(kMathLine);
        format.setProperty(kLineIndex, i);
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    }
}

// The room a line has: the document's width inside its margins, and a
// pixel for the caret.
double StepsView::lineWidth() const {
    // With a text width of 500 and a margin of 4 this gives 491. The lower bound of 1 covers a
    // document whose width is not set yet.
    const QTextDocument* doc = document();
    return std::max(1.0, doc->textWidth() - 2 * doc->documentMargin() - 1);
}

const math::typeset::Layout& StepsView::layoutOf(int index) const {
    const double width = lineWidth();
    // Widths of 491.2 and 491.8 share the entry for 491, and the layout is made for 491, so it
    // fits both.
    const auto key = std::pair(index, int(std::floor(width)));
    auto found = m_layouts.find(key);
    if (found == m_layouts.end()) {
        const math::typeset::Options options{std::floor(width), m_indent, 2};
        found = m_layouts
                    .emplace(key, math::typeset::layout(m_rows.at(std::size_t(index)), metrics(),
                                                        options))
                    .first;
    }
    return found->second;
}

QSizeF StepsView::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
    const int index = format.property(kLineIndex).toInt();
    if (index < 0 || index >= int(m_rows.size())) return {};
    const math::typeset::Layout& layout = layoutOf(index);
    // Whole pixels, so the next line starts on one.
    return {std::ceil(layout.width), std::ceil(layout.height)};
}

void StepsView::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int posInDocument,
                           const QTextFormat& format) {
    const int index = format.property(kLineIndex).toInt();
    if (index < 0 || index >= int(m_rows.size())) return;
    const QTextCursor selection = textCursor();
    // The end is exclusive: a selection from 2 to 4 covers positions 2 and 3.
    const bool selected =
        selection.selectionStart() <= posInDocument && posInDocument < selection.selectionEnd();
    const QColor color = palette().color(selected ? QPalette::HighlightedText : QPalette::Text);
    typeset::paint(*painter, layoutOf(index), rect.topLeft(), metrics(), color);
}

QString StepsView::text() const {
    if (m_rows.empty()) return toPlainText();
    return m_linear.join(QLatin1Char('\n'));
}

QString StepsView::selectedLines() const {
    const QTextCursor cursor = textCursor();
    if (m_rows.empty()) return cursor.selection().toPlainText();
    QStringList lines;
    for (QTextBlock block = document()->findBlock(cursor.selectionStart()); block.isValid();
         block = block.next()) {
        if (block.position() >= cursor.selectionEnd()) break;
        // A selection that only ends where the line begins leaves it out.
        const bool reached = cursor.selectionStart() < block.position() + block.length() - 1 &&
                             cursor.selectionEnd() > block.position();
        // length() counts the block's separator. Row 1 stands at position 2 with length 2, so a
        // selection reaches it if it starts before 3 and ends after 2.
        if (reached && block.blockNumber() < m_linear.size())
            lines << m_linear[block.blockNumber()];
    }
    return lines.join(QLatin1Char('\n'));
}

// A copy of typeset lines gives their linear text.
QMimeData* StepsView::createMimeDataFromSelection() const {
    if (m_rows.empty()) return QTextEdit::createMimeDataFromSelection();
    auto* data = new QMimeData;
    data->setText(selectedLines());
    return data;
}

}  // namespace zelmora
