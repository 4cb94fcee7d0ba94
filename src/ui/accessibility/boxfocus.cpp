#include "boxfocus.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

namespace zelmora::accessibility {
namespace {

// Takes the focus arriving by Tab as plain focus, so the box selects
// nothing yet, and selects its text as Tab does once Qt has reported the
// focus change.
class FocusFirst : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return false;
        auto* box = static_cast<QLineEdit*>(watched);
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(box, &plain);
        QMetaObject::invokeMethod(
            box,
            [box] {
                if (!box->hasFocus() || box->hasSelectedText()) return;
                // Selected from its end back to its start: the caret at the
                // start, where Qt 6.4 reads the whole line to a screen
                // reader (at the end it reads the line short of its last
                // character, or nothing).
                const int length = int(box->text().size());
                box->setSelection(length, -length);
            },
            Qt::QueuedConnection);
        return true;
    }
};

}  // namespace

void reportFocusFirst(QLineEdit* box) { box->installEventFilter(new FocusFirst(box)); }

}  // namespace zelmora::accessibility
