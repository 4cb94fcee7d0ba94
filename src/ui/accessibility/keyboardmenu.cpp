#include "keyboardmenu.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

namespace zelmora::accessibility {

bool isMenuKey(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier) ||
           (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
}

void execMenu(QMenu& menu, QPoint global, bool fromKeyboard) {
    if (fromKeyboard) {
        // Once the menu shows: before that, showing it clears the highlight.
        QTimer::singleShot(0, &menu, [&menu] {
            for (QAction* action : menu.actions()) {
                if (!action->isSeparator() && action->isEnabled() && action->isVisible()) {
                    menu.setActiveAction(action);
                    return;
                }
            }
        });
    }
    const QAction* chosen = menu.exec(global);
    // Closed from the keyboard with nothing chosen, the keyboard is back on
    // the control it came from; Qt tells screen readers so only for some
    // (not a text view), and Orca otherwise stays on the gone menu's item.
    if (fromKeyboard && !chosen) {
        if (QWidget* focus = QApplication::focusWidget()) {
            QAccessibleEvent back(focus, QAccessible::Focus);
            QAccessible::updateAccessibility(&back);
        }
    }
}

QAction* addItemFor(QMenu& menu, QAction* action) {
    QAction* item = menu.addAction(action->text());
    item->setShortcut(action->shortcut());
    // Shown beside the item only: the key itself stays the action's.
    item->setShortcutContext(Qt::WidgetShortcut);
    item->setEnabled(action->isEnabled());
    QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
    return item;
}

}  // namespace zelmora::accessibility
