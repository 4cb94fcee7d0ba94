/*
 * Lets a text edit be read in a second set of lines while the view keeps showing its own. Two
 * dynamic properties on the view hold the mark and the lines, and the interface reads them afresh
 * on each query. Offsets for caret, selection and geometry are converted to and from document
 * positions, first by block number and then by proportion within the block. Separately, a
 * temporary update handler drops the text and caret events of one view while a callback changes
 * it.
 */
#include "spokenlines.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

namespace zelmora::accessibility {
namespace {

// Set on a view that exposeSpokenLines() took on; its spoken lines.
constexpr char kExposed[] = "zelmoraSpokenLinesView";
constexpr char kLines[] = "zelmoraSpokenLines";

// col along a line of length from, as far along a line of length to.
int alongLine(int col, int from, int to) {
    // An empty line has no proportion to keep, so each column of it maps to 0; this also avoids
    // dividing by zero.
    if (from <= 0) return 0;
    // Adding from / 2 rounds to the nearest column: column 5 of 10 onto a line of 7 gives (35 + 5)
    // / 10 = 4, and column 10 gives 7, so end meets end. The product is taken in 64 bits so that
    // long lines do not overflow it.
    return std::clamp(int((qint64(col) * to + from / 2) / from), 0, to);
}

class SpokenLinesAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit SpokenLinesAccessible(QTextEdit* view)
        : QAccessibleWidget(view, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // QAccessibleWidget has no text interface of its own to offer, so this object hands itself
        // out as one.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return spoken();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = view()->isReadOnly();
        s.editable = !view()->isReadOnly();
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // Text
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = view()->textCursor();
        // A text cursor holds at most one selection, so only index 0 can exist; otherwise both
        // offsets stay 0.
        if (index != 0 || !cursor.hasSelection()) return;
        *startOffset = toSpoken(cursor.selectionStart());
        *endOffset = toSpoken(cursor.selectionEnd());
    }
    int selectionCount() const override { return view()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override {
        if (index != 0) return;
        QTextCursor cursor = view()->textCursor();
        // Clearing moves the anchor to the caret, so the caret stays where it was.
        cursor.clearSelection();
        view()->setTextCursor(cursor);
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index != 0) return;
        QTextCursor cursor = view()->textCursor();
        // The first call moves anchor and caret together, the second the caret alone; an endOffset
        // before startOffset thus leaves the caret at the front of the selection.
        cursor.setPosition(toShown(startOffset));
        cursor.setPosition(toShown(endOffset), QTextCursor::KeepAnchor);
        view()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return toSpoken(view()->textCursor().position()); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = view()->textCursor();
        cursor.setPosition(toShown(position));
        view()->setTextCursor(cursor);
    }
    QString text(int startOffset, int endOffset) const override {
        const QString all = spoken();
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        // Bounding the end by the clamped start turns a reversed range into an empty string; a
        // length of -1 would make mid() return the whole rest.
        endOffset = std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(spoken().size()); }
    // The shown character the offset stands for, on screen.
    QRect characterRect(int offset) const override {
        // The offset just past the text is a valid caret place but has no character, so it gets an
        // empty rectangle.
        if (offset < 0 || offset >= characterCount()) return {};
        QTextCursor cursor(view()->document());
        cursor.setPosition(toShown(offset));
        QRect caret = view()->cursorRect(cursor);
        const QChar shown = view()->document()->characterAt(cursor.position());
        caret.setWidth(std::max(1, QFontMetrics(view()->font()).horizontalAdvance(shown)));
        return caret.translated(view()->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = view()->viewport()->mapFromGlobal(point);
        // cursorForPosition() gives the nearest position even for a point outside, so such points
        // are turned away first.
        if (!view()->viewport()->rect().contains(local)) return -1;
        return toSpoken(view()->cursorForPosition(local).position());
    }
    void scrollToSubstring(int startIndex, int) override {
        QTextCursor cursor(view()->document());
        cursor.setPosition(toShown(startIndex));
        // ensureCursorVisible() follows the view's own cursor, so scrolling moves the caret too
        // and drops a selection.
        view()->setTextCursor(cursor);
        view()->ensureCursorVisible();
    }
    // One run over the whole text, with no attributes of its own.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QTextEdit* view() const { return static_cast<QTextEdit*>(widget()); }

    // The spoken lines, one for each block of the view.
    QStringList lines() const {
        const QStringList given = view()->property(kLines).toStringList();
        // Lines and blocks are paired by number. Falling back to the shown text keeps one entry
        // for each block, which toSpoken() relies on when it indexes by block number.
        if (given.size() == view()->document()->blockCount()) return given;
        QStringList shown;
        for (QTextBlock b = view()->document()->begin(); b.isValid(); b = b.next())
            shown << b.text();
        return shown;
    }
    QString spoken() const { return lines().join(QLatin1Char('\n')); }

    // A position in the view's document as an offset in the spoken text.
    int toSpoken(int position) const {
        const QTextBlock block = view()->document()->findBlock(position);
        if (!block.isValid()) return characterCount();
        const QStringList spokenLines = lines();
        int start = 0;
        // The extra 1 is the "\n" that spoken() puts between lines: after a first line of 2
        // characters, the second starts at offset 3.
        for (int i = 0; i < block.blockNumber(); ++i) start += int(spokenLines[i].size()) + 1;
        const int length = int(spokenLines[block.blockNumber()].size());
        // block.length() counts the block separator, so one less is the length of the shown line.
        return start + alongLine(position - block.position(), block.length() - 1, length);
    }

    // An offset in the spoken text as a position in the view's document.
    int toShown(int offset) const {
        const QStringList spokenLines = lines();
        QTextBlock block = view()->document()->begin();
        offset = std::max(offset, 0);
        for (const QString& line : spokenLines) {
            // An offset equal to the line's length is still this line's end, and the last block
            // takes whatever is left, so an offset past the text lands at its end. With spoken
            // lines of 2 and 4 characters, offset 5 becomes 5 - 3 = 2 in the second; if that line
            // shows 8 characters, the result is (16 + 2) / 4 = 4 into its block.
            if (offset <= line.size() || !block.next().isValid()) {
                const int along = alongLine(std::min(offset, int(line.size())), int(line.size()),
                                            block.length() - 1);
                return block.position() + along;
            }
            offset -= int(line.size()) + 1;
            block = block.next();
        }
        return 0;
    }
};

// The view changeQuietly() is changing, and the update handler it stands in
// for (none: Qt's own delivery to the platform).
QTextEdit* g_quietView = nullptr;
QAccessible::UpdateHandler g_passOn = nullptr;

// Other events of the quiet view, such as focus or a changed name, are not listed here and still
// pass.
bool isTextNews(QAccessible::Event type) {
    switch (type) {
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
            return true;
        default:
            return false;
    }
}

void quietUpdate(QAccessibleEvent* event) {
    if (g_quietView && event->object() == g_quietView && isTextNews(event->type())) return;
    if (g_passOn) {
        g_passOn(event);
        return;
    }
    // Qt's own delivery is reached only with no handler installed; left in place, this one would
    // be called again without end.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(quietUpdate);
}

}  // namespace

// Holds back only what is raised before change() returns, not events sent later. The globals have
// room for one view and one earlier handler, so change must not call changeQuietly() itself.
void changeQuietly(QTextEdit* view, const std::function<void()>& change) {
    g_quietView = view;
    g_passOn = QAccessible::installUpdateHandler(quietUpdate);
    change();
    QAccessible::installUpdateHandler(g_passOn);
    g_passOn = nullptr;
    g_quietView = nullptr;
}

void exposeSpokenLines(QTextEdit* view) { view->setProperty(kExposed, true); }

void setSpokenLines(QTextEdit* view, const QStringList& lines) { view->setProperty(kLines, lines); }

QAccessibleInterface* spokenLinesFactory(const QString& className, QObject* object) {
    // Qt asks with the object's own class name and then those of its bases, so a subclass of
    // QTextEdit can match here as well.
    if (className == QLatin1String("QTextEdit") && object && object->property(kExposed).toBool())
        return new SpokenLinesAccessible(static_cast<QTextEdit*>(object));
    return nullptr;
}

}  // namespace zelmora::accessibility
