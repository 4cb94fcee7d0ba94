/*
 * Builds the About window once, at a fixed size, and from then on only shows and hides it. The
 * button's click and a plain Escape both end in dismiss(), which keeps the object and its children
 * for the next showing. Each showing puts the focus back on the button, and painting reuses a
 * background picture kept for the current display scale.
 */
#include "form2.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "artwork.h"
#include "designfonts.h"
#include "outlineshape.h"
#include "qxbutton.h"
#include "twips.h"
#include "windowaccessible.h"

namespace zelmora {
Form2::Form2(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    accessibility::exposeWindow(this, QAccessible::Dialog);
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("关于计算器"));
    setAccessibleDescription(
        QStringLiteral("Zelmora(Beta)：支持分数输入，无理数结果以分数和根号显示"));
    // At 15 twips to the pixel this is 297 x 169. The children sit at absolute places with no
    // layout, so the size must not change.
    setFixedSize(twips::toPixels(4455), twips::toPixels(2535));
    setFont(fonts::windowDefault());
    setWindowIcon(artwork::programIcon());

    // Labels are children of the window, which deletes them. Later siblings stack above earlier
    // ones, so the order of the calls matters.
    auto label = [this](const char* name, const QString& caption, int left, int top,
                        const QColor& color = QColor()) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        l->move(twips::toPixels(left), twips::toPixels(top));
        // The default QColor() is invalid, so a label given no colour keeps the inherited palette.
        if (color.isValid()) {
            QPalette palette = l->palette();
            palette.setColor(QPalette::WindowText, color);
            l->setPalette(palette);
        }
        return l;
    };
    // From the bottom of the stacking order up.
    QLabel* label1 = label("Label1", QStringLiteral("关于Zelmora(Beta)"), 720, 240);
    label1->setFont(fonts::kai(12));
    auto* shape1 = new OutlineShape(this);  // Shape1: the window's edge
    shape1->setObjectName(QStringLiteral("Shape1"));
    shape1->setGeometry(twips::designRect(0, 0, 4455, 2535));
    label("Label8", QStringLiteral("本计算器功能："), 240, 720);
    label("Label9", QStringLiteral("①支持分数输入计算功能"), 360, 960);
    label("Label10", QStringLiteral("②无理数结果分数、根号显示"), 360, 1200, QColor(0, 0, 255));
    label("Label2", QStringLiteral("注意：程序计算功能有限，上限没有经过测量"), 240, 1440,
          QColor(128, 0, 0));
    // Measured only now because label1 gets its own font after it is created.
    for (QLabel* l : findChildren<QLabel*>()) l->adjustSize();

    m_ok = new qxbutton(QStringLiteral("确定"), this);
    m_ok->setObjectName(QStringLiteral("qxbutton1"));
    m_ok->setGeometry(twips::designRect(3720, 2040, 615, 375));
    m_ok->setShowFocusRect(true);
    m_ok->setAccessibleDescription(QStringLiteral("关闭“关于计算器”窗口"));
    connect(m_ok, &qxbutton::clicked, this, &Form2::dismiss);

    // Centred on the screen of the window that opens it.
    const QScreen* s = parent ? parent->screen() : screen();
    // Uses the whole screen, not just its available area: on 1920 x 1080 at the origin, (959, 539)
    // - (148, 84) puts the corner at (811, 455).
    if (s) move(s->geometry().center() - rect().center());
}

void Form2::dismiss() {
    hide();
    // Without a window manager nothing else hands the keyboard back.
    if (QWidget* opener = parentWidget()) opener->activateWindow();
}

void Form2::keyPressEvent(QKeyEvent* event) {
    // The modifiers must be empty, so Shift+Escape goes to QWidget like other keys.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        dismiss();
    else
        QWidget::keyPressEvent(event);
}

void Form2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_ok->setFocus();  // the window's only control that takes the focus
}

void Form2::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The back colour is the system's highlight-text colour.
    painter.fillRect(rect(), palette().color(QPalette::HighlightedText));
    const qreal ratio = devicePixelRatioF();
    // A picture that came back null is asked for again at the next paint.
    if (m_background.isNull() || !qFuzzyCompare(m_backgroundRatio, ratio)) {
        m_background = artwork::picture(QStringLiteral("about"), ratio);
        m_backgroundRatio = ratio;
    }
    painter.drawPixmap(0, 0, m_background);
}

}  // namespace zelmora
