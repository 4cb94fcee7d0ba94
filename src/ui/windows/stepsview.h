#pragma once

#include <QStringList>
#include <QTextEdit>
#include <QTextObjectInterface>
#include <map>
#include <memory>
#include <vector>

#include "math/mathtree.h"
#include "math/typeset.h"
#include "ui/typeset/fontmetrics.h"

namespace zelmora {

// The steps' text view: a read-only QTextEdit whose lines, given as rows of
// math, are drawn typeset, one line a block holding one object that is the
// whole line laid out at the view's width (a narrower view breaks it after
// a relation sign or a «，»). The caret, selection, keys, menus and what
// screen readers read stay the text edit's; a copy gives the lines' linear
// text. Without rows it shows the lines as plain text.
class StepsView : public QTextEdit, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    // The object type of a typeset line; its format's kLineIndex property
    // says which line it is.
    static constexpr int kMathLine = QTextFormat::UserObject + 1;
    static constexpr int kLineIndex = QTextFormat::UserProperty + 1;

    explicit StepsView(QWidget* parent = nullptr);

    // Shows rows typeset, with linear their text as copied, one each; or,
    // with no rows, linear as plain text. Continuation rows are indented
    // by indent.
    void setLines(const QStringList& linear, std::vector<math::Row> rows, double indent);

    bool typeset() const { return !m_rows.empty(); }
    // The lines as text, joined by "\n": what a copy of them all gives.
    QString text() const;
    // The text of the lines the selection reaches into, whole.
    QString selectedLines() const;
    // Line index laid out for the view's current width (cached per width).
    const math::typeset::Layout& layoutOf(int index) const;
    const typeset::FontMetrics& metrics() const;

    // QTextObjectInterface
    QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                    const QTextFormat& format) override;

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void changeEvent(QEvent* event) override;

private:
    double lineWidth() const;

    QStringList m_linear;
    std::vector<math::Row> m_rows;
    double m_indent = 0;
    mutable std::unique_ptr<typeset::FontMetrics> m_metrics;
    // Each line's layout, by line and the whole pixels of width it had.
    mutable std::map<std::pair<int, int>, math::typeset::Layout> m_layouts;
};

}  // namespace zelmora
