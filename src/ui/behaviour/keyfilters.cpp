/*
 * Both filters look only at key presses and keep no state between events; returning true swallows
 * the press, false lets it go on to the watched object.
 */
#include "ui/behaviour/keyfilters.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/widgets/enterpress.h"

namespace zelmora {

CopyShortcut::CopyShortcut(QAbstractButton* copy, QObject* parent)
    : QObject(parent), m_copy(copy) {}

bool CopyShortcut::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (auto* box = qobject_cast<QLineEdit*>(watched); box && box->hasSelectedText()) return false;
    if (!key->matches(QKeySequence::Copy) || !m_copy->isVisible()) return false;
    // A repeat is swallowed without a click, and so is a press while the button is disabled, since
    // click() then does nothing.
    if (!key->isAutoRepeat()) m_copy->click();
    return true;
}

// First presses pass; only repeats of Enter are swallowed.
bool SingleEnter::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // With any modifiers: a box computes on Ctrl+Enter too.
    return key->isAutoRepeat() && isEnterKey(key);
}

}  // namespace zelmora
