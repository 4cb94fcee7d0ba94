#include "ui/windows/form2.h"

#include <QPainter>

#include "ui/accessibility/windowaccessible.h"
#include "ui/behaviour/dismissal.h"
#include "ui/look/artwork.h"
#include "ui/look/backcolor.h"
#include "ui/look/coretext.h"
#include "ui/look/designfonts.h"
#include "ui/look/twips.h"
#include "ui/look/windowtexts.h"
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

    m_controls = formparts::buildControls(this, kForm2Design);
    m_ok = qobject_cast<qxbutton*>(control(Form2Control::Ok));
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
    painter.fillRect(rect(), look::highlightTextBack(*this));
    painter.drawImage(0, 0, m_background.at(devicePixelRatioF()));
}

}  // namespace zelmora
