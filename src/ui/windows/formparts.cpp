/*
 * Turns one row of a window's design table into a live child widget and centres windows on a
 * screen. buildControl creates the widget for the row's kind, then applies name, font, place,
 * accessible texts and colour in that order, because a label's size depends on its font. The row's
 * layer, focus, drag and reading fields are not applied here.
 */
#include "ui/windows/formparts.h"

#include <QLabel>
#include <QScreen>

#include "ui/accessibility/announcement.h"
#include "ui/accessibility/boxaccessible.h"
#include "ui/look/coretext.h"
#include "ui/look/designfonts.h"
#include "ui/look/textcolor.h"
#include "ui/look/twips.h"
#include "ui/widgets/actionlabel.h"
#include "ui/widgets/answerlabel.h"
#include "ui/widgets/coefficientbox.h"
#include "ui/widgets/outlineshape.h"
#include "ui/widgets/qxbutton.h"

namespace zelmora::formparts {
namespace {

QFont faceOf(const ControlDesign& design) {
    switch (design.face) {
        case Face::Song:
            return fonts::song(design.points);
        case Face::Rounded:
            return fonts::rounded(design.points);
        case Face::Kai:
            return fonts::kai(design.points);
        case Face::Window:
            break;
    }
    // Has no attributes set, so a widget given it keeps inheriting its window's font; buildControl
    // skips the call for Face::Window.
    return QFont();
}

QRect placeOf(const ControlDesign& design) {
    return twips::designRect(design.left, design.top, design.width, design.height);
}

// A label in the design's place, then sized to its caption if it has one.
void placeLabel(QLabel* label, const ControlDesign& design) {
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(placeOf(design));
    // Keeps a press on a label from passing up to the window's own mouse handlers.
    label->setAttribute(Qt::WA_NoMousePropagation);
    // Replaces the design's width and height but keeps its corner; a label without text, such as
    // Label13, keeps the full design rectangle.
    if (!label->text().isEmpty()) label->adjustSize();
}

QWidget* newControl(QWidget* window, const ControlDesign& design) {
    const QString caption = qs(design.caption);
    switch (design.kind) {
        case ControlKind::Label:
            return new QLabel(caption, window);
        case ControlKind::ActionLabel:
            return new ActionLabel(caption, window);
        case ControlKind::AnswerLabel:
            return new AnswerLabel(window);  // its caption comes last
        case ControlKind::Box: {
            auto* box = new CoefficientBox(window);
            accessibility::exposeBox(box);  // before a screen reader first asks for it
            box->setTextMargins(0, 0, 0, 0);
            return box;
        }
        case ControlKind::Button: {
            auto* button = new qxbutton(caption, window);
            button->setShowFocusRect(true);  // Tab reaches it: it shows where the focus is
            return button;
        }
        case ControlKind::Outline:
            return new OutlineShape(window);
    }
    // buildControl uses the result unchecked, so each new ControlKind needs a case above.
    return nullptr;
}

}  // namespace

QWidget* buildControl(QWidget* window, const ControlDesign& design) {
    QWidget* control = newControl(window, design);
    control->setObjectName(QLatin1String(design.name));
    // Set before a label is sized, so its caption is not laid out in the
    // window's font first.
    if (design.face != Face::Window) control->setFont(faceOf(design));
    if (auto* label = qobject_cast<QLabel*>(control)) {
        placeLabel(label, design);
    } else {
        control->setGeometry(placeOf(design));
    }
    if (!design.accessibleName.empty()) control->setAccessibleName(qs(design.accessibleName));
    // The letter fills the placeholder in a description the boxes share: Text2 gets b.
    if (design.letter != 0) {
        control->setAccessibleDescription(
            accessibility::spokenText(qs(design.description).arg(QChar(design.letter))));
    } else if (!design.description.empty()) {
        control->setAccessibleDescription(qs(design.description));
    }
    // Zero means no colour of its own; black from qRgb still counts as set, since its alpha bits
    // are 255.
    if (design.color != 0) look::setTextColor(control, QColor::fromRgb(design.color));
    if (auto* answer = qobject_cast<AnswerLabel*>(control)) answer->setCaption(qs(design.caption));
    return control;
}

// Uses the whole screen, taskbar included, and leaves the window where it is when screen is null.
// On a 1920 x 1080 screen at the origin, a 297 x 169 window goes to (959 - 148, 539 - 84) = (811,
// 455).
void centreOn(QWidget* window, const QScreen* screen) {
    if (screen) window->move(screen->geometry().center() - window->rect().center());
}

}  // namespace zelmora::formparts
