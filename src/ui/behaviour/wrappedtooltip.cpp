#include "ui/behaviour/wrappedtooltip.h"

#include <QEvent>
#include <QStringList>
#include <QTextLayout>
#include <QToolTip>
#include <QWidget>

namespace zelmora {
namespace {

// What a tooltip adds around its text, with room to spare.
constexpr int kTooltipFrame = 16;

// The text broken into lines no wider than width pixels in font, where the
// text allows a break.
QString wrapped(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

// Breaks the watched widget's tooltip into lines the first time it is asked
// for, just before the widget shows it, then takes itself away.
class WrapOnFirstShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            auto* widget = static_cast<QWidget*>(watched);
            widget->setToolTip(wrapped(widget->toolTip(), QToolTip::font(),
                                       widget->window()->width() - kTooltipFrame));
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void setWrappedToolTip(QWidget* widget, const QString& text) {
    widget->setToolTip(text);
    widget->installEventFilter(new WrapOnFirstShow(widget));
}

}  // namespace zelmora
