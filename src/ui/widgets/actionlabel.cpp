#include "ui/widgets/actionlabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include "ui/look/focusmark.h"

namespace zelmora {
namespace {

class ActionLabelAccessible : public QAccessibleWidget {
public:
    explicit ActionLabelAccessible(ActionLabel* label)
        : QAccessibleWidget(label, QAccessible::PushButton) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<ActionLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && widget()->isEnabled())
            static_cast<ActionLabel*>(widget())->activate();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface* actionLabelAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(ActionLabel::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new ActionLabelAccessible(static_cast<ActionLabel*>(object));
    return nullptr;
}

}  // namespace

ActionLabel::ActionLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(actionLabelAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

void ActionLabel::activate() { emit activated(); }

void ActionLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    // Along the label's edge: it is sized to its caption, and the glyphs
    // keep clear of the line box's outermost pixels.
    QPainter painter(this);
    drawFocusMark(painter, rect().adjusted(0, 0, -1, -1), palette().color(foregroundRole()));
}

void ActionLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    update();
}

void ActionLabel::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    update();
}

void ActionLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_pressed = true;
    event->accept();
}

// A click is a left press and its release over the label; a release beside
// it, as with a push button, takes the click back.
void ActionLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const bool click = event->button() == Qt::LeftButton && m_pressed &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click) activate();
}

}  // namespace zelmora
