/*
 * Registers the factories through which Qt turns the program's widgets into accessible interfaces.
 * Each factory answers for its own classes.
 */
#include "ui/windows/accessibleclasses.h"

#include <QAccessible>

#include "ui/accessibility/boxaccessible.h"
#include "ui/accessibility/spokenlines.h"
#include "ui/accessibility/tooltipaccessible.h"
#include "ui/accessibility/windowaccessible.h"
#include "ui/widgets/actionlabelaccessible.h"
#include "ui/widgets/answerlabelaccessible.h"
#include "ui/widgets/parabolaviewaccessible.h"

namespace zelmora {

void installAccessibleClasses() {
    // For a given class name Qt asks the factory installed last first, so the order matters if two
    // factories ever answer for the same class.
    QAccessible::installFactory(accessibility::windowFactory);
    QAccessible::installFactory(AnswerLabelAccessible::factory);
    QAccessible::installFactory(ActionLabelAccessible::factory);
    QAccessible::installFactory(accessibility::boxFactory);
    QAccessible::installFactory(accessibility::spokenLinesFactory);
    QAccessible::installFactory(ParabolaViewAccessible::factory);
    QAccessible::installFactory(accessibility::toolTipFactory);
}

}  // namespace zelmora
