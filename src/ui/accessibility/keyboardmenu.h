#pragma once

#include <QPoint>

class QAction;
class QKeyEvent;
class QMenu;

// Context menus that a keyboard user, and a screen reader, can follow.
namespace zelmora::accessibility {

// The Menu key alone or Shift+F10: the two keys for a context menu on
// desktops. Only the Menu key makes a context menu request of its own (on
// X11, before its key press), so Shift+F10 is taken as a key.
bool isMenuKey(const QKeyEvent* key);

// Shows menu at global and returns once it has closed. From the keyboard
// its first enabled item is highlighted, so that one Enter chooses it, and
// screen readers hear that item as the focus.
void execMenu(QMenu& menu, QPoint global, bool fromKeyboard);

// Adds to menu an item of its own that triggers action: its text, its
// shortcut shown, enabled as action is. A screen reader knows a menu item
// by its action and drops what it knew with the first menu that showed it,
// so a lasting action shown in menu after menu is heard only in the first;
// an item that lives and dies with its menu is heard in every one.
QAction* addItemFor(QMenu& menu, QAction* action);

}  // namespace zelmora::accessibility
