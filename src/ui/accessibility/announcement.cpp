#include "announcement.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

#include "solver/spokenmath.h"
#include "ui/look/coretext.h"
#include "ui/look/windowhelper.h"
#include "ui/platform/screenreader.h"

namespace zelmora::accessibility {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void announce(QWidget* source, const QString& text) {
    QAccessibleAnnouncementEvent event(source, text);
    QAccessible::updateAccessibility(&event);
}

void describe(QWidget* control, const QString& description) {
    control->setAccessibleDescription(description);
}

#else

namespace {

// The control of a window that describes itself by an announced text, with
// its own description to give back when the focus leaves it; kept on a
// child object of the window.
class Announcement : public QObject, public WindowHelper<Announcement> {
public:
    explicit Announcement(QWidget* window) : QObject(window), WindowHelper(window) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
            if (old && old == m_control) giveBack();
        });
    }

    // Whether control describes itself by an announced text; if so, its
    // own description becomes this.
    bool keepOwn(QWidget* control, const QString& description) {
        if (!m_control || m_control != control) return false;
        m_ownDescription = description;
        return true;
    }

    void say(QWidget* focus, const QString& text) {
        if (m_control != focus) {
            giveBack();
            m_control = focus;
            m_ownDescription = focus->accessibleDescription();
        }
        if (focus->accessibleDescription() == text) {
            // The same answer again is still news: the user asked once more.
            QAccessibleEvent event(focus, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        } else {
            focus->setAccessibleDescription(text);
        }
        platform::resendDescriptionChange(focus, text);
    }

private:
    void giveBack() {
        if (m_control) m_control->setAccessibleDescription(m_ownDescription);
        m_control = nullptr;
        m_ownDescription.clear();
    }

    QPointer<QWidget> m_control;
    QString m_ownDescription;
};

}  // namespace

void describe(QWidget* control, const QString& description) {
    Announcement* announcement = Announcement::find(control->window());
    if (!announcement || !announcement->keepOwn(control, description))
        control->setAccessibleDescription(description);
}

void announce(QWidget* source, const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == source || focus->window() != source->window()) return;
    Announcement::of(source->window()).say(focus, text);
}

#endif

QString spokenText(const QString& text) {
    static const QRegularExpression rule(QStringLiteral("^\\s*-+\\s*$"));
    QStringList lines = lfLineBreaks(text).split(QLatin1Char('\n'));
    lines.removeIf([](const QString& line) { return rule.match(line).hasMatch(); });
    return qs(spokenMath(view(lines.join(QLatin1Char('\n')))));
}

}  // namespace zelmora::accessibility
