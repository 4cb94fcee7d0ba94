#pragma once

#include <QAccessibleWidget>

#include "ui/widgets/actionlabel.h"

namespace zelmora {

// What a screen reader sees of an action label: a push button named by its
// accessible name, or else by its caption, with a press action that runs
// the label's command while it is enabled.
class ActionLabelAccessible : public QAccessibleWidget {
public:
    explicit ActionLabelAccessible(ActionLabel* label)
        : QAccessibleWidget(label, QAccessible::PushButton) {}

    // Qt's accessibility factory: the interface for an ActionLabel, null for
    // anything else.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    ActionLabel* label() const { return static_cast<ActionLabel*>(widget()); }
};

}  // namespace zelmora
