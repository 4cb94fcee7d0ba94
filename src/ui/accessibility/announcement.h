#pragma once

#include <QString>

class QWidget;

// Saying news to a screen reader without moving the keyboard focus: a new
// answer that has come to rest, say.
namespace zelmora::accessibility {

// Says text to assistive technology once, as news from source (the control
// whose content changed), wherever the keyboard focus is.
//
// Built against Qt 6.8 or later this is Qt's announcement event (Orca 45.2
// and later speak it). Before that, screen readers on AT-SPI speak only what
// changes on the focused control: the control that holds the focus in
// source's window describes itself by text until the focus leaves it, and
// then has its own description back. Nothing is said when source itself
// holds the focus, or when the focus is in another window.
void announce(QWidget* source, const QString& text);

// Sets control's own accessible description: at once, or, while control
// describes itself by an announced text, as the description it gets back
// when the focus leaves it.
void describe(QWidget* control, const QString& description);

// text as a screen reader should hear it: rows drawn with dashes alone
// («----------») are left out, CR LF, a lone CR or LF is one line break,
// and math is in words, as students read it aloud (spokenMath: «b²» reads
// «b的平方»).
QString spokenText(const QString& text);

}  // namespace zelmora::accessibility
