#pragma once

#include <QAccessibleWidget>

namespace zelmora {

// What a screen reader sees of the parabola: a graphic, named and described
// by the view (ParabolaView sets both with each graph).
class ParabolaViewAccessible : public QAccessibleWidget {
public:
    explicit ParabolaViewAccessible(QWidget* view)
        : QAccessibleWidget(view, QAccessible::Graphic) {}

    // Qt's accessibility factory: the interface for a ParabolaView, null for
    // anything else.
    static QAccessibleInterface* factory(const QString& className, QObject* object);
};

}  // namespace zelmora
