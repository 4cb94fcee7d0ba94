#include "ui/widgets/parabolaviewaccessible.h"

#include "ui/widgets/parabolaview.h"

namespace zelmora {

QAccessibleInterface* ParabolaViewAccessible::factory(const QString& className, QObject* object) {
    if (className == QLatin1String(ParabolaView::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new ParabolaViewAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace zelmora
