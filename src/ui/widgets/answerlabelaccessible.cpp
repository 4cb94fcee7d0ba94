/*
 * Presents the answer label to assistive technology through Qt's accessibility interfaces. The
 * factory wraps the widget, and interface_cast() then hands out the text interface beside those
 * QAccessibleWidget offers. Names, values, characters and positions are read from the label at the
 * time of each call, so no copy of the caption can go stale here. Offsets count the characters of
 * the label's text(), and points are converted between screen and label coordinates on the way.
 */
#include "ui/widgets/answerlabelaccessible.h"

#include <algorithm>

#include "ui/accessibility/announcement.h"

namespace zelmora {

QAccessibleInterface* AnswerLabelAccessible::factory(const QString& className, QObject* object) {
    // Compared with the meta-object's name, which includes the namespace; a literal "AnswerLabel"
    // would not match.
    if (className == QLatin1String(AnswerLabel::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new AnswerLabelAccessible(static_cast<AnswerLabel*>(object));
    return nullptr;
}

void* AnswerLabelAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast matters: the text interface is a second base class, so its address differs from
    // this, and a void* could not correct that later.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AnswerLabelAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name: {
            const QString name = label()->accessibleName();
            if (name.isEmpty()) return label()->text();
            // An answer is read whole where the label is reached with Tab:
            // screen readers read a label by its name.
            if (label()->approximation().isEmpty()) return name;
            // Name, colon, caption, then the decimals on a line of their own, each passed through
            // spokenText().
            return accessibility::spokenText(name) + QStringLiteral("：") +
                   accessibility::spokenText(label()->text()) + QLatin1Char('\n') +
                   accessibility::spokenText(label()->approximation());
        }
        case QAccessible::Value:
            return label()->text();
        case QAccessible::Description:
            if (!label()->approximation().isEmpty())
                return accessibility::spokenText(label()->approximation());
            return QAccessibleWidget::text(kind);
        default:
            return QAccessibleWidget::text(kind);
    }
}

QAccessible::State AnswerLabelAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
}

void AnswerLabelAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

QString AnswerLabelAccessible::text(int startOffset, int endOffset) const {
    const QString all = label()->text();
    // The end is clamped to the start already clamped, so the length is never negative: of 10
    // characters, 8 to 20 gives the last two, and 6 to 3 gives none.
    startOffset = std::clamp(startOffset, 0, int(all.size()));
    endOffset = std::clamp(endOffset, startOffset, int(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
}

int AnswerLabelAccessible::characterCount() const { return int(label()->text().size()); }

QRect AnswerLabelAccessible::characterRect(int offset) const {
    const QRect local = label()->characterRect(offset);
    // An empty rectangle stays empty at the origin instead of being moved to the label's place on
    // the screen.
    return local.isEmpty() ? QRect() : local.translated(label()->mapToGlobal(QPoint(0, 0)));
}

int AnswerLabelAccessible::offsetAtPoint(const QPoint& point) const {
    return label()->offsetAt(label()->mapFromGlobal(point));
}

// The whole text is one run without attributes, whichever offset is asked for.
QString AnswerLabelAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

}  // namespace zelmora
