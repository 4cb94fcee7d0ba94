#pragma once

#include <QLabel>
#include <QTextLayout>

namespace zelmora {

// The label that shows the answer: plain text of several lines, sized to its
// caption; each line is the font's glyph box plus an eighth of the font size
// tall, or the font's line spacing where that is larger.
//
// It takes no focus unless given a focus policy; with the focus, the dotted
// mark in its text colour runs around its lines, one clear pixel off the
// glyphs (FocusMarkLayer).
//
// Screen readers see it through AnswerLabelAccessible; announce() tells
// them that a new caption can be read.
class AnswerLabel : public QLabel {
    Q_OBJECT
public:
    explicit AnswerLabel(QWidget* parent = nullptr);

    // Sets the caption and sizes the label to it. The caption is kept as
    // given, CR LF line breaks included (it is what Copy takes); text() holds
    // the same with each CR LF, lone CR or lone LF as one "\n".
    void setCaption(const QString& caption);

    // The roots as decimals, offered beside the exact caption: the tooltip
    // while the pointer rests on the label, and the description assistive
    // technology reads (in place of the idle one). Empty offers none. The
    // caption, and so what Copy takes, never includes it. Setting it sends
    // assistive technology no event: the label is out of sight when its
    // answer changes, and the answer is announced once it rests.
    // A tooltip showing the decimals it replaces closes, so it never
    // stands beside another answer. The tooltip opens below the label's
    // lines (above them where the screen ends), never over them.
    void setApproximation(const QString& approximation);
    QString approximation() const { return toolTip(); }
    QString caption() const { return m_caption; }

    // Pixels from the top of one line to the top of the next.
    int lineHeight() const;

    // lines lines should fit in height pixels: in a face taller than the
    // design's, the gap between lines shrinks, down to none, so that they do.
    // Lines never overlap, so a face taller still makes the label taller.
    void setLineRoom(int lines, int height);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the character at offset of text() is drawn, in the label's own
    // coordinates; an empty rectangle for an offset outside the text.
    QRect characterRect(int offset) const;
    // The offset in text() of the character drawn at point, or -1 when the
    // point lies beside every line.
    int offsetAt(const QPoint& point) const;

    // Tells assistive technology that the current caption is new and can be
    // read: a value change (read out on Windows and macOS), a text update
    // from the last announced caption, and the caption said once, without
    // its dash rows, wherever the focus is (accessibility::announce).
    void announce();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ensureLayout() const;

    QString m_caption;
    QString m_announced;  // the text the last announce() reported
    // Laid out on demand from text() and font(); m_layoutFor says for which
    // text, so a plain setText() is drawn right too.
    mutable QTextLayout m_layout;
    mutable QString m_layoutFor;
    mutable bool m_layoutValid = false;
    mutable int m_lineHeight = 0;
    int m_roomLines = 0;  // none: the gap is always the full eighth
    int m_roomHeight = 0;
    mutable QSize m_textSize;
};

}  // namespace zelmora
