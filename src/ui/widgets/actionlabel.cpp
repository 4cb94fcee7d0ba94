/*
 * Turns clicks, Enter and Space on a label into one signal, all by way of activate(). A click and
 * Space take a press and then a release, remembered in a flag each; Enter acts at once. The hover
 * colour follows mouse moves: the label's own set it, and those the event filter sees on the
 * window and the rest areas put the old colour back.
 */
#include "ui/widgets/actionlabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/look/textcolor.h"
#include "ui/widgets/enterpress.h"
#include "ui/widgets/focusmarklayer.h"

namespace zelmora {

ActionLabel::ActionLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setFocusPolicy(Qt::TabFocus);
}

void ActionLabel::activate() { emit activated(); }

// Sized to its caption, it has no room for the mark inside.
void ActionLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    if (!isWindow()) FocusMarkLayer::of(window()).follow(this);
}

// Space let go elsewhere is no press.
void ActionLabel::focusOutEvent(QFocusEvent* event) {
    m_spacePressed = false;
    QLabel::focusOutEvent(event);
}

void ActionLabel::setHoverColor(const QColor& color, const QList<QWidget*>& restAreas) {
    // Call this once the label sits in its window and wears its usual colour, since both are
    // looked up here and kept.
    m_hoverColor = color;
    m_restColor = palette().color(QPalette::WindowText);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    window()->installEventFilter(this);
    for (QWidget* area : restAreas) {
        area->setMouseTracking(true);
        area->installEventFilter(this);
    }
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
    // The release of whichever button ends the press, so a left press followed by a right release
    // is no click.
    m_pressed = false;
    if (click) activate();
}

void ActionLabel::mouseMoveEvent(QMouseEvent* event) {
    if (m_hoverColor.isValid()) setTextColor(m_hoverColor);
    QLabel::mouseMoveEvent(event);
}

bool ActionLabel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && watched != this) setTextColor(m_restColor);
    // False lets the move go on to the widget it was meant for.
    return false;
}

void ActionLabel::setTextColor(const QColor& color) {
    if (palette().color(QPalette::WindowText) != color) look::setTextColor(this, color);
}

namespace {

bool plain(const QKeyEvent* event) {
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

void ActionLabel::keyPressEvent(QKeyEvent* event) {
    if (pressOnEnter(event, [this] { activate(); })) return;
    if (event->key() == Qt::Key_Space && plain(event)) {
        // A repeat is swallowed but starts no press, so a Space already held when the focus
        // arrives does nothing here.
        if (!event->isAutoRepeat()) m_spacePressed = true;
        return;
    }
    QLabel::keyPressEvent(event);
}

void ActionLabel::keyReleaseEvent(QKeyEvent* event) {
    // Key repeat can send releases too; only the real one counts.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && m_spacePressed) {
        m_spacePressed = false;
        activate();
        return;
    }
    QLabel::keyReleaseEvent(event);
}

}  // namespace zelmora
