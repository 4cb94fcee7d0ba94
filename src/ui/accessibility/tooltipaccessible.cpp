#include "ui/accessibility/tooltipaccessible.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "ui/accessibility/announcement.h"

namespace zelmora::accessibility {
namespace {

class ToolTipAccessible : public QAccessibleWidget {
public:
    explicit ToolTipAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::ToolTip) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        return spokenText(static_cast<QLabel*>(widget())->text());
    }
};

}  // namespace

QAccessibleInterface* toolTipFactory(const QString& className, QObject* object) {
    // The label QToolTip shows is a private class of Qt's, known by its name.
    if (className != QLatin1String("QTipLabel")) return nullptr;
    auto* label = qobject_cast<QLabel*>(object);
    return label ? new ToolTipAccessible(label) : nullptr;
}

}  // namespace zelmora::accessibility
