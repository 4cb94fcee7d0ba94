/*
 * Lets assistive technology name and press an ActionLabel; its press action runs the same
 * activate() as a click.
 */
#include "ui/widgets/actionlabelaccessible.h"

namespace zelmora {

QAccessibleInterface* ActionLabelAccessible::factory(const QString& className, QObject* object) {
    // The class name must match in full before the cast, as object arrives as a plain QObject.
    if (className == QLatin1String(ActionLabel::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new ActionLabelAccessible(static_cast<ActionLabel*>(object));
    return nullptr;
}

QString ActionLabelAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name && label()->accessibleName().isEmpty()) return label()->text();
    return QAccessibleWidget::text(kind);
}

QStringList ActionLabelAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (label()->isEnabled()) names.prepend(pressAction());
    return names;
}

void ActionLabelAccessible::doAction(const QString& actionName) {
    // Checked again here, because the label may have been disabled since the action names were
    // read.
    if (actionName == pressAction() && label()->isEnabled())
        label()->activate();
    else
        QAccessibleWidget::doAction(actionName);
}

}  // namespace zelmora
