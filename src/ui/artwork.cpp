#include "artwork.h"

namespace zelmora::artwork {

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/zelmora/icons/zelmora-%1.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap picture(const QString& name, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        QPixmap fine(QStringLiteral(":/zelmora/%1@2x.jpg").arg(name));
        if (!fine.isNull()) {
            fine.setDevicePixelRatio(2.0);
            return fine;
        }
    }
    return QPixmap(QStringLiteral(":/zelmora/%1.jpg").arg(name));
}

}  // namespace zelmora::artwork
