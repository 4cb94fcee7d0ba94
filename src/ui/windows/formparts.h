#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QScreen;
class QWidget;

// What the main window and the About window build alike.
namespace zelmora::formparts {

// Places label as the design does: named `name`, plain text, at the
// design's rectangle (left, top, width, height in twips), then sized to its
// caption if it has one. A label takes every pointer event over it, so
// nothing reaches the window beneath.
void placeLabel(QLabel* label, const char* name, int left, int top, int width, int height);

// A new label of window, placed as placeLabel does; given a font, the label
// takes it before it is sized to its caption.
QLabel* addLabel(QWidget* window, const char* name, const QString& caption, int left, int top,
                 int width = 0, int height = 0, const QFont& font = QFont());

// Moves window to the middle of screen; nothing without a screen.
void centreOn(QWidget* window, const QScreen* screen);

}  // namespace zelmora::formparts
