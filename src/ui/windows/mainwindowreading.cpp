/*
 * Looks up the main window's direct children by object name and passes them to the accessibility
 * helpers, first as the equation row with its spoken text, then as the window's reading order.
 */
#include "ui/windows/mainwindowreading.h"

#include <QWidget>

#include "ui/accessibility/announcement.h"
#include "ui/accessibility/windowaccessible.h"
#include "ui/look/coretext.h"
#include "ui/look/windowtexts.h"

namespace zelmora {

void describeMainWindow(QWidget* form) {
    // A name that matches no direct child gives null, so these names must stay equal to the object
    // names.
    auto control = [form](const char* name) {
        return form->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    };
    accessibility::addReading(form, accessibility::spokenText(qs(windowtexts::kEquationReading)),
                              control("Text1"),
                              {control("Label9"), control("Label5"), control("Label11"),
                               control("Label10"), control("Label12")});
    QList<QWidget*> order;
    for (const char* name : {"Label6", "Text1", "Text2", "Text3", "qxbutton1", "Label2", "Label8",
                             "copy", "Label7", "Label3", "Label4"})
        order.append(control(name));
    accessibility::setReadingOrder(form, order);
}

}  // namespace zelmora
