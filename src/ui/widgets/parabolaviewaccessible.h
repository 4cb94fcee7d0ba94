#pragma once

#include <QAccessibleWidget>

namespace zelmora {

// What a screen reader sees of the parabola: a graphic, named and described
// by the view (ParabolaView sets both with each graph), its math in words
// as students read it aloud.
class ParabolaViewAccessible : public QAccessibleWidget {
public:
    explicit ParabolaViewAccessible(QWidget* view)
        : QAccessibleWidget(view, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override;

    // Qt's accessibility factory: the interface for a ParabolaView, null for
    // anything else.
    static QAccessibleInterface* factory(const QString& className, QObject* object);
};

}  // namespace zelmora
