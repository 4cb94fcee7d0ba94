#include "ui/platform/screenarea.h"

#include <QScreen>

namespace zelmora::platform {

// Qt's windows platform gives the monitor's work area (rcWork) as the
// available geometry.
QRect snapArea(const QScreen& screen) { return screen.availableGeometry(); }

}  // namespace zelmora::platform
