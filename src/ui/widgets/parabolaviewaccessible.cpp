/*
 * Gives Qt an accessible interface for the parabola view whose name and description pass through
 * accessibility::spokenText, while other texts go out unchanged.
 */
#include "ui/widgets/parabolaviewaccessible.h"

#include "ui/accessibility/announcement.h"
#include "ui/widgets/parabolaview.h"

namespace zelmora {

QString ParabolaViewAccessible::text(QAccessible::Text t) const {
    const QString shown = QAccessibleWidget::text(t);
    if (t != QAccessible::Name && t != QAccessible::Description) return shown;
    return accessibility::spokenText(shown);
}

QAccessibleInterface* ParabolaViewAccessible::factory(const QString& className, QObject* object) {
    // The null and widget checks must pass before the static_cast, since the object arrives as a
    // plain QObject pointer.
    if (className == QLatin1String(ParabolaView::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new ParabolaViewAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace zelmora
