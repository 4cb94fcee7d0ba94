// Build-time helper: decodes a picture with Qt's own image readers and
// writes its pixels uncompressed, so the program can show them at start-up
// without decoding anything.
//   zelmora_rawpixels INPUT OUTPUT
// OUTPUT holds the width, the height and the QImage::Format as three 32-bit
// numbers, then the rows of pixels, each row padded to a multiple of 4
// bytes, all in this machine's byte order (the program reads them as they
// lie in memory, so it must be built for the same byte order). An opaque
// picture is written as RGB888, 3 bytes a pixel: it lies in memory while it
// is shown, and the fourth byte of RGB32 would only be its constant alpha.
// A picture with transparency keeps the reader's 32-bit format (ARGB32 or
// ARGB32_Premultiplied), or becomes ARGB32.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: zelmora_rawpixels INPUT OUTPUT\n");
        return 2;
    }
    QImage picture(QString::fromLocal8Bit(argv[1]));
    if (!picture.hasAlphaChannel())
        picture = picture.convertToFormat(QImage::Format_RGB888);
    else if (picture.format() != QImage::Format_ARGB32 &&
             picture.format() != QImage::Format_ARGB32_Premultiplied)
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull()) {
        std::fprintf(stderr, "zelmora_rawpixels: cannot read %s\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "zelmora_rawpixels: cannot write %s\n", argv[2]);
        return 1;
    }
    const std::uint32_t header[3] = {std::uint32_t(picture.width()),
                                     std::uint32_t(picture.height()),
                                     std::uint32_t(picture.format())};
    bool written = out.write(reinterpret_cast<const char*>(header), sizeof header) == sizeof header;
    // QImage pads its own rows to 4 bytes as well.
    const qint64 row = (qint64(picture.width()) * picture.depth() / 8 + 3) / 4 * 4;
    for (int y = 0; written && y < picture.height(); ++y)
        written = out.write(reinterpret_cast<const char*>(picture.constScanLine(y)), row) == row;
    if (!written || !out.flush()) {
        std::fprintf(stderr, "zelmora_rawpixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
