/*
 * Makes a marked QLineEdit readable and editable for assistive technology, and orders its focus
 * and selection events. exposeBox() sets a property on the box and installs an event filter;
 * boxFactory() later checks that property and builds the accessible interface. The interface keeps
 * no copy of the text: each query reads the box and each edit goes back through it. The filter
 * delays Tab's select-all until the focus change has been handled.
 */
#include "boxaccessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <algorithm>
#include <utility>

namespace zelmora::accessibility {
namespace {

// Set on a box that exposeBox() took on.
constexpr char kBox[] = "zelmoraAccessibleBox";

// Takes the focus arriving by Tab as plain focus, so the box selects
// nothing yet, and selects its text as Tab does once Qt has reported the
// focus change: right after, or at the next key if that comes first, so
// what is typed at once still replaces the text.
class FocusFirst : public QObject {
public:
    // The box is the parent and deletes the filter with itself, so m_box stays valid for the
    // filter's whole life.
    explicit FocusFirst(QLineEdit* box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::FocusIn: {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                // This also lets through the substitute event sent below, which comes back into
                // this filter with OtherFocusReason; without the check it would recurse.
                if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return false;
                QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
                QCoreApplication::sendEvent(m_box, &plain);
                m_selectPending = true;
                // Queued, so it runs from the event loop after the current focus handling has
                // returned.
                QMetaObject::invokeMethod(this, &FocusFirst::select, Qt::QueuedConnection);
                // Swallows the original event, since the box has already received the substitute;
                // passing both on would focus it twice.
                return true;
            }
            case QEvent::KeyPress:
            case QEvent::InputMethod:
                // Selects before the key reaches the box, so the first typed character replaces
                // the old text.
                select();
                return false;
            case QEvent::FocusOut:
                // Focus that leaves before the queued call arrives cancels it, so a box left
                // behind is not selected.
                m_selectPending = false;
                return false;
            default:
                return false;
        }
    }

private:
    void select() {
        // Clears the flag as it reads it: of the queued call and the key press, the first does the
        // work and the other returns here.
        if (!std::exchange(m_selectPending, false)) return;
        // A selection made in the meantime is kept.
        if (m_box->hasFocus() && !m_box->hasSelectedText()) m_box->selectAll();
    }

    QLineEdit* m_box;
    bool m_selectPending = false;
};

// The box as editable text, over QLineEdit's public interface.
class BoxAccessible : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface {
public:
    explicit BoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The caller gets a void pointer, so it must already point to the right base subobject;
        // with several bases their addresses differ, and a plain this would be misread.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return box()->text();
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value && !box()->isReadOnly())
            box()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !box()->isReadOnly();
        s.readOnly = box()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // Text
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, index 0; otherwise both offsets stay 0.
        if (index != 0 || !box()->hasSelectedText()) return;
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override {
        if (index == 0) box()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        // QLineEdit wants a start and a length: offsets 2 to 5 become start 2, length 3.
        if (index == 0) box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        const QString all = box()->text();
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        // The end is clamped against the start already clamped, so the length is never negative: 7
        // to 2 in a text of 5 gives 5 to 5, an empty string.
        endOffset = std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int offset) const override {
        // The caret's place before and after the character, on screen.
        QLineEdit* b = box();
        if (offset < 0 || offset >= characterCount()) return {};
        const int left = caretX(offset);
        // At least one pixel wide, even for a character that adds no width.
        const int right = std::max(caretX(offset + 1), left + 1);
        const QRect caret = b->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        return QRect(b->mapToGlobal(QPoint(left, caret.top())),
                     QSize(right - left, std::max(1, caret.height())));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    // One run over the whole text, with no attributes of its own.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Editable text
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    // An insertion replaces an empty range, and so shares the read-only check and the clamping of
    // replaceText().
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        // Requests from assistive technology do not go through the keyboard, so read-only has to
        // be enforced here.
        if (box()->isReadOnly()) return;
        QString all = box()->text();
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset = std::clamp(endOffset, startOffset, int(all.size()));
        // Edits the local copy and hands the whole text back at once: replacing 1 to 3 of «12345»
        // by «9» gives «1945».
        box()->setText(all.replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The cast holds because the constructor accepts nothing but a QLineEdit.
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }

    // Where the caret stands before offset, in the box's own coordinates.
    int caretX(int offset) const {
        QLineEdit* b = box();
        const int x = b->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        const QFontMetrics metrics(b->font());
        const QString text = b->displayText();
        // Starts from the real caret and adds the difference in width between the two prefixes, so
        // scrolling and alignment are already included. With the caret at x 40 after three
        // characters of 8 pixels each, offset 1 gives 40 + 8 − 24 = 24. Measures displayText(),
        // which is what the box draws.
        return x + metrics.horizontalAdvance(text.left(offset)) -
               metrics.horizontalAdvance(text.left(b->cursorPosition()));
    }
};

}  // namespace

// Null for any other object leaves it to Qt's other factories and its defaults. The property is
// tested because ordinary line edits have the same class name.
QAccessibleInterface* boxFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QLineEdit") && object && object->property(kBox).toBool())
        return new BoxAccessible(static_cast<QLineEdit*>(object));
    return nullptr;
}

// Call this before anything asks for the box's accessible interface: Qt caches the interface it
// creates, and the property is read only at creation. Each call installs another filter, so call
// it once per box.
void exposeBox(QLineEdit* box) {
    box->setProperty(kBox, true);
    box->installEventFilter(new FocusFirst(box));
}

}  // namespace zelmora::accessibility
