#include "ui/windows/formparts.h"

#include <QLabel>
#include <QScreen>

#include "ui/look/twips.h"

namespace zelmora::formparts {

void placeLabel(QLabel* label, const char* name, int left, int top, int width, int height) {
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(twips::designRect(left, top, width, height));
    label->setAttribute(Qt::WA_NoMousePropagation);
    if (!label->text().isEmpty()) label->adjustSize();
}

QLabel* addLabel(QWidget* window, const char* name, const QString& caption, int left, int top,
                 int width, int height, const QFont& font) {
    auto* label = new QLabel(caption, window);
    // Set before the label is sized, so the caption is not laid out in the
    // window's font first.
    if (font.resolveMask() != 0) label->setFont(font);
    placeLabel(label, name, left, top, width, height);
    return label;
}

void centreOn(QWidget* window, const QScreen* screen) {
    if (screen) window->move(screen->geometry().center() - window->rect().center());
}

}  // namespace zelmora::formparts
