#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The pictures compiled into the program as Qt resources.
namespace zelmora::artwork {

// The program's icon in every size it carries (16, 32 and 48 px and up).
QIcon programIcon();

// A background picture by base name ("background", "about") for a display
// of the given device pixel ratio: above 1 the twice-as-fine drawing is
// used, so the picture stays sharp; either way it covers the same number of
// device-independent pixels. A missing picture gives a null pixmap.
QPixmap picture(const QString& name, qreal devicePixelRatio);

}  // namespace zelmora::artwork
