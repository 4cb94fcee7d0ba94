#pragma once

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "ui/behaviour/slide.h"
#include "ui/widgets/answerlabel.h"
#include "ui/widgets/qxbutton.h"
#include "ui/windows/form1.h"

// Steps and texts the window tests share.
namespace zelmora::windowtesting {

using zelmora::Form1Control;

// The answers the tests compute, as Label8 takes them (CR LF line breaks).
inline const QString kNoAnswer = QStringLiteral("答案");
inline const QString kAnswer132 = QStringLiteral(  // 1, -3, 2
    "计算完成，计算结果如下：\r\nX1 = 2\r\nX2 = 1\r\n----------\r\nb的平方减4ac = 1");
inline const QString kAnswer231 = QStringLiteral(  // 2, 3, 1
    "计算完成，计算结果如下：\r\nX1 = -1/2\r\nX2 = -1\r\n----------\r\nb的平方减4ac = 1");
inline const QString kIrrational = QStringLiteral(  // 2, -4, -1
    "此方程结果为无理数，结果用根号表示，程序已经完成计算\r\n下面是计算结果：\r\nX1 = "
    "(2+根号6) /2\r\nX2 = (2-根号6) /2\r\n---------\r\nb的平方减4ac = 24");

// The second line of the answer's tooltip.
inline const QString kStepsHint = QStringLiteral("双击、右键或按 Ctrl+I 查看解题过程");

// The line break of copied text: Windows' CR LF there, else LF.
#ifdef Q_OS_WIN
inline const QString kCopiedLineBreak = QStringLiteral("\r\n");
#else
inline const QString kCopiedLineBreak = QStringLiteral("\n");
#endif

// A text as the clipboard takes it, each CR LF the platform's line break.
inline QString copied(QString text) {
    return text.replace(QStringLiteral("\r\n"), kCopiedLineBreak);
}

// A text as it shows on screen, each CR LF one line break.
inline QString shown(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Shows a window and waits until it is exposed and active; false if it never is.
inline bool showActive(QWidget* window) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The main window's controls by their keys.
inline QLineEdit* box(Form1* form, Form1Control key) {
    return qobject_cast<QLineEdit*>(form->control(key));
}
inline QLabel* label(Form1* form, Form1Control key) {
    return qobject_cast<QLabel*>(form->control(key));
}
inline qxbutton* button(Form1* form, Form1Control key) {
    return qobject_cast<qxbutton*>(form->control(key));
}

// What the pointer resting on widget at `at` (its centre by default) asks
// for: its tooltip.
inline void restPointerOn(QWidget* widget, QPoint at = QPoint(-1, -1)) {
    if (at == QPoint(-1, -1)) at = widget->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

// Puts the three coefficient texts straight into the boxes.
inline void fillBoxes(Form1* form, const QString& a, const QString& b, const QString& c) {
    box(form, Form1Control::BoxA)->setText(a);
    box(form, Form1Control::BoxB)->setText(b);
    box(form, Form1Control::BoxC)->setText(c);
}

// The window's answer slide, with its clock and state.
inline Slide* slide(Form1* form) { return form->findChild<Slide*>(); }

// Label8's caption with its CR LF line breaks, as Copy takes it.
inline QString caption(Form1* form) {
    return qobject_cast<AnswerLabel*>(form->control(Form1Control::Answer))->caption();
}

// Beats the slide clock by hand until Timer2 is off (200 beats at most);
// false if it is still on.
inline bool slideToRest(Form1* form) {
    Slide* s = slide(form);
    for (int i = 0; i < 200 && s->state().timer2On; ++i) s->tick();
    return !s->state().timer2On;
}

// While it lives, the application's palette gives inactive windows the text
// colour for highlighted text, as Qt's windows platform does; the palette
// before comes back at its end. back() is the active one's, the colour our
// windows are painted in.
class InactiveHighlightAsText {
public:
    InactiveHighlightAsText() : m_before(QApplication::palette()) {
        QPalette palette = m_before;
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         palette.color(QPalette::Inactive, QPalette::Text));
        QApplication::setPalette(palette);
    }
    ~InactiveHighlightAsText() { QApplication::setPalette(m_before); }
    InactiveHighlightAsText(const InactiveHighlightAsText&) = delete;
    InactiveHighlightAsText& operator=(const InactiveHighlightAsText&) = delete;

    QColor back() const { return m_before.color(QPalette::Active, QPalette::HighlightedText); }

private:
    QPalette m_before;
};

// Counts the paint events a widget receives from its making on.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

// The colour the screen shows at global: what the user sees, not a
// rendering of the widgets.
inline QColor onScreen(QScreen* screen, QPoint global) {
    return screen->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
}

}  // namespace zelmora::windowtesting
