#pragma once

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "form1.h"

// Steps the window tests share.
namespace zelmora::windowtesting {

// Shows a window and waits until it is exposed and active; false if it never is.
inline bool showActive(QWidget* window) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Puts the three coefficient texts straight into the boxes.
inline void fillBoxes(Form1* form, const QString& a, const QString& b, const QString& c) {
    form->findChild<QLineEdit*>("Text1")->setText(a);
    form->findChild<QLineEdit*>("Text2")->setText(b);
    form->findChild<QLineEdit*>("Text3")->setText(c);
}

// Beats the slide clock by hand until Timer2 is off (200 beats at most);
// false if it is still on.
inline bool slideToRest(Form1* form) {
    for (int i = 0; i < 200 && form->slideState().timer2On; ++i) form->slideTick();
    return !form->slideState().timer2On;
}

}  // namespace zelmora::windowtesting
