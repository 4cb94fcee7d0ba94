#include "ui/look/tooltippalette.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace zelmora::look {

namespace {

QPalette ourToolTipPalette() {
    QPalette palette = QToolTip::palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        palette.setColor(group, QPalette::ToolTipText, QColor(0, 0, 0));
        // The tip is a label: some styles draw it in the window roles.
        palette.setColor(group, QPalette::Window, QColor(255, 255, 225));
        palette.setColor(group, QPalette::WindowText, QColor(0, 0, 0));
    }
    return palette;
}

void setOurToolTipPalette() {
    const QPalette palette = ourToolTipPalette();
    QToolTip::setPalette(palette);
    // Qt's windows platform also gives the tip's class the system's tooltip
    // colours, and those win over QToolTip's on the tip shown.
    QApplication::setPalette(palette, "QTipLabel");
}

// Qt sets the system's tooltip colours again when the theme changes, before
// it tells the windows; the windows' ThemeChange comes after that. Under
// Windows (seen under Wine) the tip shown still gets the system's grey text
// after our palette is set on it, so the tip is given ours again as it shows.
class ThemeWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ThemeChange) setOurToolTipPalette();
        if (event->type() == QEvent::Show && watched->inherits("QTipLabel")) {
            auto* tip = static_cast<QWidget*>(watched);
            if (tip->palette().color(QPalette::ToolTipText) != QColor(0, 0, 0))
                tip->setPalette(ourToolTipPalette());
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void installToolTipPalette() {
    setOurToolTipPalette();
    // One watch per application object (it goes with it).
    static QPointer<ThemeWatch> watch;
    if (!watch) {
        watch = new ThemeWatch(qApp);
        qApp->installEventFilter(watch);
    }
}

}  // namespace zelmora::look
