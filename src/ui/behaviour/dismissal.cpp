#include "ui/behaviour/dismissal.h"

#include <QKeyEvent>
#include <QWidget>

namespace zelmora {

Dismissal::Dismissal(QWidget* window) : QObject(window), m_window(window) {
    // A key a control leaves unused goes on to its window, through this
    // filter as well.
    window->installEventFilter(this);
}

void Dismissal::dismiss() {
    m_window->hide();
    emit dismissed();
    if (QWidget* opener = m_window->parentWidget()) opener->activateWindow();
}

bool Dismissal::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
    dismiss();
    return true;
}

}  // namespace zelmora
