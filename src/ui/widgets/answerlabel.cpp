#include "ui/widgets/answerlabel.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QtMath>
#include <algorithm>

#include "ui/accessibility/announcement.h"
#include "ui/look/coretext.h"
#include "ui/widgets/focusmarklayer.h"

namespace zelmora {
namespace {

// Wide enough for any line; lines only break where the text does.
constexpr qreal kUnboundedLineWidth = 1e6;

// Between the label's lines and the tooltip.
constexpr int kTooltipGap = 2;

// The tooltip Qt is showing: the one top-level widget it names so.
QWidget* shownTooltip() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) return w;
    return nullptr;
}

}  // namespace

AnswerLabel::AnswerLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void AnswerLabel::setCaption(const QString& caption) {
    const bool first = m_caption.isNull();
    m_caption = caption;
    setText(lfLineBreaks(caption));
    // The first caption is there from the start, so screen readers know it
    // without an announcement.
    if (first) m_announced = text();
    adjustSize();
}

void AnswerLabel::setApproximation(const QString& approximation) {
    if (approximation == toolTip()) return;
    if (QToolTip::isVisible() && QToolTip::text() == toolTip()) QToolTip::hideText();
    setToolTip(approximation);
}

bool AnswerLabel::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip || toolTip().isEmpty()) return QLabel::event(event);
    // Qt puts a tooltip just below the pointer, over the next lines; it is
    // moved below the last line instead, or above the first where the
    // screen ends below.
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), toolTip(), this, rect());
    QWidget* tip = shownTooltip();
    const QRect lines(mapToGlobal(QPoint(0, 0)), size());
    if (!tip || !tip->geometry().intersects(lines)) return true;
    QPoint at(tip->x(), lines.bottom() + 1 + kTooltipGap);
    const QScreen* s = screen();
    if (s && at.y() + tip->height() > s->geometry().bottom() + 1)
        at.setY(lines.top() - kTooltipGap - tip->height());
    tip->move(at);
    return true;
}

void AnswerLabel::ensureLayout() const {
    if (m_layoutValid && m_layoutFor == text()) return;
    m_layoutFor = text();
    QString laidOut = m_layoutFor;
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);

    m_layout.clearLayout();
    m_layout.setText(laidOut);
    m_layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine())
        line.setLineWidth(kUnboundedLineWidth);
    m_layout.endLayout();

    // Song faces draw their ideographs across the whole em box, and some
    // report a line spacing below it (AR PL UMing at 14 px: 13 px for glyphs
    // up to 15 px tall), so lines drawn at the font's own spacing would
    // touch. The glyph box is the font's ascent plus descent, or more where a
    // fallback face for some character reaches further.
    const QFontMetrics metrics(font());
    int glyphBox = metrics.ascent() + metrics.descent();
    for (int i = 0; i < m_layout.lineCount(); ++i) {
        const QTextLine line = m_layout.lineAt(i);
        glyphBox = std::max(glyphBox, qCeil(line.ascent() + line.descent()));
    }
    int gap = (QFontInfo(font()).pixelSize() + 7) / 8;
    if (m_roomLines > 0) gap = std::clamp(m_roomHeight / m_roomLines - glyphBox, 0, gap);
    m_lineHeight = std::max(metrics.lineSpacing(), glyphBox + gap);

    // Each line sits in the middle of its own slot, whole pixels apart.
    qreal width = 0;
    for (int i = 0; i < m_layout.lineCount(); ++i) {
        QTextLine line = m_layout.lineAt(i);
        const int box = qCeil(line.ascent() + line.descent());
        line.setPosition(QPointF(0, i * m_lineHeight + (m_lineHeight - box) / 2));
        width = std::max(width, line.naturalTextWidth());
    }
    m_textSize = QSize(qCeil(width), std::max(1, m_layout.lineCount()) * m_lineHeight);
    m_layoutValid = true;
}

int AnswerLabel::lineHeight() const {
    ensureLayout();
    return m_lineHeight;
}

void AnswerLabel::setLineRoom(int lines, int height) {
    m_roomLines = lines;
    m_roomHeight = height;
    m_layoutValid = false;
    if (!m_caption.isNull()) adjustSize();
}

QSize AnswerLabel::sizeHint() const {
    ensureLayout();
    return m_textSize.grownBy(contentsMargins());
}

QSize AnswerLabel::minimumSizeHint() const { return sizeHint(); }

QRect AnswerLabel::characterRect(int offset) const {
    ensureLayout();
    if (offset < 0 || offset >= text().size()) return {};
    const QTextLine line = m_layout.lineForTextPosition(offset);
    if (!line.isValid()) return {};
    const qreal left = line.cursorToX(offset);
    // A line break has no glyph; it gets a sliver at the end of its line.
    const qreal right = std::max(line.cursorToX(offset + 1), left + 1);
    const QPoint origin = contentsRect().topLeft();
    return QRectF(left, line.y(), right - left, line.ascent() + line.descent())
        .toAlignedRect()
        .translated(origin);
}

int AnswerLabel::offsetAt(const QPoint& point) const {
    ensureLayout();
    const QPoint at = point - contentsRect().topLeft();
    if (at.y() < 0 || at.x() < 0 || m_lineHeight <= 0) return -1;
    const int index = at.y() / m_lineHeight;
    if (index >= m_layout.lineCount()) return -1;
    const QTextLine line = m_layout.lineAt(index);
    if (at.x() >= line.naturalTextWidth()) return -1;
    return line.xToCursor(at.x(), QTextLine::CursorOnCharacter);
}

void AnswerLabel::announce() {
    const QString shown = text();
    QAccessibleValueChangeEvent value(this, shown);
    QAccessible::updateAccessibility(&value);
    QAccessibleTextUpdateEvent update(this, 0, m_announced, shown);
    QAccessible::updateAccessibility(&update);
    accessibility::announce(this, accessibility::spokenText(shown));
    m_announced = shown;
}

void AnswerLabel::paintEvent(QPaintEvent*) {
    ensureLayout();
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    m_layout.draw(&painter, contentsRect().topLeft());
}

// Reached with Tab, it shows the focus as the Exit and About labels do:
// sized to its lines, it has no room for the mark inside.
void AnswerLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    if (!isWindow()) FocusMarkLayer::of(window()).follow(this);
}

void AnswerLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_layoutValid = false;
        if (!m_caption.isNull()) adjustSize();
        update();
    }
}

}  // namespace zelmora
