#include "artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <utility>

namespace zelmora::artwork {

QIcon programIcon() {
    QIcon icon;
    auto add = [&icon](int size) {
        icon.addFile(QStringLiteral(":/zelmora/icons/zelmora-%1.png").arg(size), QSize(size, size));
    };
    for (int size : {16, 32, 48}) add(size);
    // 16, 32 and 48 at twice the pixels; 96 is drawn from 128.
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0)
        for (int size : {64, 128}) add(size);
    return icon;
}

QPixmap picture(const QString& name, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        QImage fine(QStringLiteral(":/zelmora/%1@2x.jpg").arg(name));
        if (!fine.isNull()) {
            if (qFuzzyCompare(devicePixelRatio, 2.0)) return QPixmap::fromImage(std::move(fine));
            // Between scales the picture is brought to the screen's own pixels
            // once, smoothly, so painting it needs no further scaling.
            const QSize logical = fine.size() / 2;
            fine = fine.scaled(logical * devicePixelRatio, Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
            fine.setDevicePixelRatio(devicePixelRatio);
            return QPixmap::fromImage(std::move(fine));
        }
    }
    return QPixmap(QStringLiteral(":/zelmora/%1.jpg").arg(name));
}

}  // namespace zelmora::artwork
