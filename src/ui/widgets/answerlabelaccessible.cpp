#include "ui/widgets/answerlabelaccessible.h"

namespace zelmora {

QAccessibleInterface* AnswerLabelAccessible::factory(const QString& className, QObject* object) {
    if (className == QLatin1String(AnswerLabel::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new AnswerLabelAccessible(static_cast<AnswerLabel*>(object));
    return nullptr;
}

}  // namespace zelmora
