#include "ui/behaviour/besideplace.h"

#include <algorithm>
#include <utility>

namespace zelmora {
namespace {

qint64 area(const QRect& r) { return r.isEmpty() ? 0 : qint64{r.width()} * r.height(); }

// A top-left corner moved so that a window of size lies on the screen.
QPoint ontoScreen(QPoint place, QSize size, const QRect& screen) {
    return {std::clamp(place.x(), screen.left(), screen.right() + 1 - size.width()),
            std::clamp(place.y(), screen.top(), screen.bottom() + 1 - size.height())};
}

}  // namespace

QRect besidePlace(const QRect& opener, const QRect& keepClear, const QRect& screen, QSize size,
                  int gap, int minHeight) {
    const int centredX = opener.center().x() - size.width() / 2;
    const int centredY = opener.center().y() - size.height() / 2;
    const QPoint candidates[] = {
        {centredX, opener.bottom() + 1 + gap},           // below
        {opener.right() + 1 + gap, centredY},            // right
        {centredX, opener.top() - gap - size.height()},  // above
        {opener.left() - gap - size.width(), centredY},  // left
    };
    QRect best;
    std::pair<qint64, qint64> least{-1, -1};  // covered of keepClear, then of the opener
    for (QPoint place : candidates) {
        const QRect window(ontoScreen(place, size, screen), size);
        const std::pair<qint64, qint64> covered{area(window.intersected(keepClear)),
                                                area(window.intersected(opener))};
        if (least.first < 0 || covered < least) {
            best = window;
            least = covered;
        }
    }
    if (least.first == 0) return best;

    // Lower, in the larger room above or below keepClear.
    const int roomAbove = keepClear.top() - gap - screen.top();
    const int roomBelow = screen.bottom() - keepClear.bottom() - gap;
    const int height = std::min(size.height(), std::max(roomAbove, roomBelow));
    if (height < minHeight) return best;
    const QSize lower(size.width(), height);
    const int y =
        roomAbove >= roomBelow ? keepClear.top() - gap - height : keepClear.bottom() + 1 + gap;
    return {ontoScreen({centredX, y}, lower, screen), lower};
}

}  // namespace zelmora
