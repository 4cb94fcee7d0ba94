#include "ui/look/artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <cstdint>
#include <cstring>
#include <utility>

namespace zelmora::artwork {

namespace {

// The pixels of ":/zelmora/pixels/<file>.pixels" (written at build time by
// zelmora_rawpixels: width, height, QImage::Format, then the rows of RGB888
// or 32-bit pixels, each padded to a multiple of 4 bytes), or a null image
// when the program carries none or they do not add up. They are used where
// they lie when the resource is stored uncompressed and 4-byte aligned, and
// copied otherwise.
QImage rawPixels(const QString& file) {
    const QResource resource(QStringLiteral(":/zelmora/pixels/%1.pixels").arg(file));
    if (!resource.isValid()) return {};
    QByteArray copy;
    const uchar* data = resource.data();
    qint64 size = resource.size();
    if (resource.compressionAlgorithm() != QResource::NoCompression) {
        copy = resource.uncompressedData();
        data = reinterpret_cast<const uchar*>(copy.constData());
        size = copy.size();
    }
    std::uint32_t header[3];
    if (!data || size < qint64(sizeof header)) return {};
    std::memcpy(header, data, sizeof header);
    const qint64 width = header[0];
    const qint64 height = header[1];
    const auto format = QImage::Format(header[2]);
    if (format != QImage::Format_RGB888 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return {};
    const qint64 bytesPerPixel = format == QImage::Format_RGB888 ? 3 : 4;
    if (width == 0 || height == 0 || width > 32767 || height > 32767) return {};
    const qint64 bytesPerLine = (width * bytesPerPixel + 3) / 4 * 4;
    if (size - qint64(sizeof header) != bytesPerLine * height) return {};
    const uchar* pixels = data + sizeof header;
    const QImage image(pixels, int(width), int(height), bytesPerLine, format);
    // QImage wants its rows 32-bit aligned; pixels in a short-lived byte
    // array are copied too.
    if (!copy.isNull() || reinterpret_cast<quintptr>(pixels) % 4 != 0) return image.copy();
    return image;
}

}  // namespace

QIcon programIcon() {
    QIcon icon;
    auto add = [&icon](int size) {
        const QImage ready = rawPixels(QStringLiteral("zelmora-%1").arg(size));
        if (ready.size() == QSize(size, size))
            icon.addPixmap(QPixmap::fromImage(ready));
        else
            icon.addFile(QStringLiteral(":/zelmora/icons/zelmora-%1.png").arg(size),
                         QSize(size, size));
    };
    for (int size : {16, 32, 48}) add(size);
    // 16, 32 and 48 at twice the pixels; 96 is drawn from 128.
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0)
        for (int size : {64, 128}) add(size);
    return icon;
}

QImage image(const QString& name, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        QImage fine = rawPixels(name + QStringLiteral("@2x"));
        if (fine.isNull()) fine = QImage(QStringLiteral(":/zelmora/%1@2x.jpg").arg(name));
        if (!fine.isNull()) {
            if (qFuzzyCompare(devicePixelRatio, 2.0)) {
                fine.setDevicePixelRatio(2.0);
                return fine;
            }
            // Between scales the picture is brought to the screen's own pixels
            // once, smoothly, so painting it needs no further scaling.
            const QSize logical = fine.size() / 2;
            fine = fine.scaled(logical * devicePixelRatio, Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
            fine.setDevicePixelRatio(devicePixelRatio);
            return fine;
        }
    }
    const QImage plain = rawPixels(name);
    return plain.isNull() ? QImage(QStringLiteral(":/zelmora/%1.jpg").arg(name)) : plain;
}

const QImage& Background::at(qreal devicePixelRatio) {
    if (m_image.isNull() || !qFuzzyCompare(m_ratio, devicePixelRatio)) {
        m_image = image(m_name, devicePixelRatio);
        m_ratio = devicePixelRatio;
    }
    return m_image;
}

}  // namespace zelmora::artwork
