#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <utility>

// The pictures compiled into the program as Qt resources.
namespace zelmora::artwork {

// The program's icon in the sizes a window's icon is shown at: 16, 32 and
// 48 px, and on a display whose pixel ratio is above 1 also the 64 and
// 128 px drawings that those sizes take there, so the icon stays sharp. The
// larger drawings are left unread: the window system is handed every size
// the icon holds, and reading them costs start-up time and memory. The sizes
// come from pixels the program carries ready-made, so showing the icon loads
// no image reader; the PNG files stand in where those are missing.
QIcon programIcon();

// A background picture by base name ("background", "about") for a display
// of the given device pixel ratio: above 1 the twice-as-fine drawing
// ("name@2x.jpg") is used, so the picture stays sharp; at a ratio other than
// 2 it is scaled smoothly to the screen's own pixels once. Either way it
// covers the same number of device-independent pixels. Where the program
// carries the picture's pixels ready-made (the main window's background)
// they are used in place, with nothing to decode, and the image is
// read-only. A missing picture gives a null image.
QImage image(const QString& name, qreal devicePixelRatio);

// A window's background picture, made once for each display scale it is
// painted at.
class Background {
public:
    explicit Background(QString name) : m_name(std::move(name)) {}

    // The picture for a display of devicePixelRatio, remade only when the
    // ratio differs from the last one.
    const QImage& at(qreal devicePixelRatio);

private:
    QString m_name;
    QImage m_image;
    qreal m_ratio = 0;  // the display scale m_image was made for
};

}  // namespace zelmora::artwork
