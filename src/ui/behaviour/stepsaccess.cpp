/*
 * Routes keyboard and mouse input on the window, the answer label and the text boxes to two
 * actions, whose triggers go out as viewRequested() and copyRequested(). A single event filter
 * installed on all of them turns context-menu requests, key presses and double-clicks into a menu
 * holding both actions or a direct trigger of the view action. Each action has a twin with the
 * same key, and setAvailable() switches between them, so exactly one of each pair answers its
 * shortcut.
 */
#include "ui/behaviour/stepsaccess.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <memory>

#include "ui/accessibility/keyboardmenu.h"
#include "ui/look/coretext.h"
#include "ui/look/windowtexts.h"

namespace zelmora {
namespace {

// Any modifier rules the key out, so Shift+Space or Ctrl+Return on the answer is not taken as a
// press.
bool isPressKey(const QKeyEvent* key) {
    return key->modifiers() == Qt::NoModifier &&
           (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
            key->key() == Qt::Key_Space);
}

}  // namespace

// This object is a child of the window and the actions are children of this object, so all of them
// are destroyed with the window.
StepsAccess::StepsAccess(QWidget* window, QLabel* answer, const QList<QLineEdit*>& boxes)
    : QObject(window), m_window(window), m_answer(answer), m_boxes(boxes) {
    m_view = new QAction(qs(windowtexts::kViewSteps), this);
    m_view->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    m_copy = new QAction(qs(windowtexts::kCopySteps), this);
    m_copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    for (QAction* action : {m_view, m_copy}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);  // the shortcuts work anywhere in the window
    }
    connect(m_view, &QAction::triggered, this, &StepsAccess::viewRequested);
    connect(m_copy, &QAction::triggered, this, &StepsAccess::copyRequested);
    // A disabled action's key goes nowhere; these take it meanwhile. Never
    // both enabled at once, so a key is never ambiguous.
    for (const QKeySequence& keys : {m_view->shortcut(), m_copy->shortcut()}) {
        // The twin carries no text and enters no menu; it exists only to catch the key.
        auto* stand = new QAction(this);
        stand->setShortcut(keys);
        stand->setShortcutContext(Qt::WindowShortcut);
        window->addAction(stand);
        connect(stand, &QAction::triggered, this, &StepsAccess::nothingYet);
        m_nothingYet.append(stand);
    }
    // Actions start out enabled, so until this call both holders of each key are active and Qt
    // would treat the key as ambiguous.
    setAvailable(false);

    window->installEventFilter(this);
    answer->installEventFilter(this);
    for (QLineEdit* box : boxes) box->installEventFilter(this);
}

void StepsAccess::setAvailable(bool available) {
    m_view->setEnabled(available);
    m_copy->setEnabled(available);
    for (QAction* stand : m_nothingYet) stand->setEnabled(!available);
}

QPoint StepsAccess::belowAnswer() const {
    // The y of height() is one pixel past the label's last row: for a label 14 pixels high, rows 0
    // to 13 stay uncovered and the menu starts at 14.
    return m_answer->mapToGlobal(QPoint(0, m_answer->height()));
}

void StepsAccess::showAnswerMenu(QPoint global, bool fromKeyboard) {
    QMenu menu(m_window);
    menu.setObjectName(QStringLiteral("stepsMenu"));
    accessibility::addItemFor(menu, m_view);
    accessibility::addItemFor(menu, m_copy);
    accessibility::execMenu(menu, global, fromKeyboard);
}

void StepsAccess::showBoxMenu(QLineEdit* box, QPoint global, bool fromKeyboard) {
    // Qt hands ownership of the standard menu to the caller, and it is built afresh for each
    // request, so the two items are never appended twice.
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    menu->setObjectName(QStringLiteral("stepsMenu"));
    menu->addSeparator();
    accessibility::addItemFor(*menu, m_view);
    accessibility::addItemFor(*menu, m_copy);
    accessibility::execMenu(*menu, global, fromKeyboard);
}

bool StepsAccess::eventFilter(QObject* watched, QEvent* event) {
    // Null for the window and the answer label, which the branches below tell apart by comparing
    // with m_answer.
    auto* box = qobject_cast<QLineEdit*>(watched);
    switch (event->type()) {
        case QEvent::ContextMenu: {
            auto* request = static_cast<QContextMenuEvent*>(event);
            const bool keyboard = request->reason() == QContextMenuEvent::Keyboard;
            if (box) {
                showBoxMenu(
                    box,
                    keyboard ? box->mapToGlobal(box->rect().bottomLeft()) : request->globalPos(),
                    keyboard);
            } else if (watched == m_answer) {
                // From the Menu key the request is where the pointer is.
                showAnswerMenu(keyboard ? belowAnswer() : request->globalPos(), keyboard);
            } else if (keyboard) {
                showAnswerMenu(belowAnswer(), true);  // from a button: it has no menu of its own
            } else {
                // A right click on the window outside the answer and the boxes opens nothing here
                // and goes on to the window's own handling.
                return false;
            }
            return true;
        }
        case QEvent::KeyPress: {
            // Taken before Qt makes a keyboard context menu of it, so that
            // Shift+F10 works as the Menu key does on every platform.
            auto* key = static_cast<QKeyEvent*>(event);
            if (watched == m_answer && isPressKey(key)) {
                // The focused answer is pressed like a button: to its steps.
                if (m_view->isEnabled()) m_view->trigger();
                // The key is consumed even while the view action is disabled; nothing happens
                // then, and unlike a double-click it does not raise nothingYet().
                return true;
            }
            // A menu key on the answer passes through. If the label leaves it unaccepted, Qt
            // offers it to the window, and this filter then opens the menu from there.
            if (!accessibility::isMenuKey(key) || watched == m_answer) return false;
            if (box) {
                showBoxMenu(box, box->mapToGlobal(box->rect().bottomLeft()), true);
            } else {
                showAnswerMenu(belowAnswer(), true);
            }
            return true;
        }
        case QEvent::MouseButtonDblClick:
            if (watched != m_answer ||
                static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
                return false;
            }
            // A disabled action ignores trigger(), so the unavailable case has to be signalled
            // explicitly.
            if (m_view->isEnabled()) {
                m_view->trigger();
            } else {
                emit nothingYet();
            }
            return true;
        default:
            return false;
    }
}

}  // namespace zelmora
