#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

class QWidget;

// How the program's windows present themselves to assistive technology
// (screen readers reach them through AT-SPI on Linux).
namespace zelmora::accessibility {

// Qt's accessibility factory for the windows given a role by exposeWindow:
// the interface that reads their controls in reading order; null for
// anything else.
QAccessibleInterface* windowFactory(const QString& className, QObject* object);

// Makes window a top-level object of the given role, QAccessible::Window
// (a frame) or QAccessible::Dialog, named by its title. Its children are
// read in reading order (setReadingOrder), each reading in its place, and
// leave out every control that has nothing to say (no accessible name: an
// empty label, an outline shape) or that was hidden with hide(). Call it
// first thing in the window's constructor: the role is fixed when a screen
// reader first asks for the window.
void exposeWindow(QWidget* window, QAccessible::Role role);

// Leaves widget out of what a screen reader finds in its window.
void hide(QWidget* widget);

// The controls of window read in this order, before any other control.
void setReadingOrder(QWidget* window, const QList<QWidget*>& order);

// One static text read in place of several pieces (which are hidden), just
// before `before` in the reading order; its place on screen is that of the
// pieces together.
void addReading(QWidget* window, const QString& text, QWidget* before,
                const QList<QWidget*>& pieces);

// Says text through the control that holds the keyboard focus in source's
// window, unless that is source itself. Screen readers speak a change of the
// focused control's description, while a new text elsewhere in the window
// goes unheard; so the focused control describes itself by text until the
// focus leaves it, and then gets its own description back. What a window
// has said this way is kept on the window.
void announceToFocus(QWidget* source, const QString& text);

}  // namespace zelmora::accessibility
