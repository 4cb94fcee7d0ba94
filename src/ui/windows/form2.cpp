#include "ui/windows/form2.h"

#include <QLabel>
#include <QPainter>

#include "ui/accessibility/windowaccessible.h"
#include "ui/behaviour/dismissal.h"
#include "ui/look/artwork.h"
#include "ui/look/coretext.h"
#include "ui/look/designfonts.h"
#include "ui/look/textcolor.h"
#include "ui/look/twips.h"
#include "ui/look/windowtexts.h"
#include "ui/widgets/outlineshape.h"
#include "ui/widgets/qxbutton.h"
#include "ui/windows/formparts.h"

namespace zelmora {

Form2::Form2(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    accessibility::exposeWindow(this, QAccessible::Dialog);
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(qs(windowtexts::kAboutTitle));
    // Screen readers read the window's body as its description when it
    // opens: the labels are not the focus, and would go unheard.
    setAccessibleDescription(
        QStringList{qs(windowtexts::kFeatures) + qs(windowtexts::kFeatureFractions),
                    qs(windowtexts::kFeatureRadicals), qs(windowtexts::kLimits)}
            .join(QLatin1Char(' ')));
    setFixedSize(twips::toPixels(4455), twips::toPixels(2535));
    setFont(fonts::windowDefault());
    setWindowIcon(artwork::programIcon());

    // From the bottom of the stacking order up.
    formparts::addLabel(this, "Label1", qs(windowtexts::kAboutHeading), 720, 240, 0, 0,
                        fonts::kai(12));
    auto* shape1 = new OutlineShape(this);  // Shape1: the window's edge
    shape1->setObjectName(QStringLiteral("Shape1"));
    shape1->setGeometry(twips::designRect(0, 0, 4455, 2535));
    formparts::addLabel(this, "Label8", qs(windowtexts::kFeatures), 240, 720);
    formparts::addLabel(this, "Label9", qs(windowtexts::kFeatureFractions), 360, 960);
    look::setTextColor(
        formparts::addLabel(this, "Label10", qs(windowtexts::kFeatureRadicals), 360, 1200),
        QColor(0, 0, 255));
    look::setTextColor(formparts::addLabel(this, "Label2", qs(windowtexts::kLimits), 240, 1440),
                       QColor(128, 0, 0));

    m_ok = new qxbutton(qs(windowtexts::kOk), this);
    m_ok->setObjectName(QStringLiteral("qxbutton1"));
    m_ok->setGeometry(twips::designRect(3720, 2040, 615, 375));
    m_ok->setShowFocusRect(true);
    m_ok->setAccessibleDescription(qs(windowtexts::kOkDescription));
    connect(m_ok, &qxbutton::clicked, new Dismissal(this), &Dismissal::dismiss);

    // Centred on the screen of the window that opens it.
    formparts::centreOn(this, parent ? parent->screen() : screen());
}

void Form2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_ok->setFocus();  // the window's only control that takes the focus
}

void Form2::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The back colour is the system's highlight-text colour.
    painter.fillRect(rect(), palette().color(QPalette::HighlightedText));
    painter.drawImage(0, 0, m_background.at(devicePixelRatioF()));
}

}  // namespace zelmora
