#include "ui/behaviour/besideplace.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zelmora {
namespace {

qint64 area(QSize size) { return size.isEmpty() ? 0 : qint64{size.width()} * size.height(); }

int clampInto(int place, int length, int from, int to) {
    return std::max(from, std::min(place, to + 1 - length));
}

enum class Side { Below, Right, Above, Left };
constexpr std::array kSides{Side::Below, Side::Right, Side::Above, Side::Left};

// The room on `side` of opener within screen, `gap` away from the opener.
QSize roomOn(Side side, const QRect& opener, const QRect& screen, int gap) {
    switch (side) {
        case Side::Below:
            return {screen.width(), screen.bottom() - opener.bottom() - gap};
        case Side::Above:
            return {screen.width(), opener.top() - gap - screen.top()};
        case Side::Right:
            return {screen.right() - opener.right() - gap, screen.height()};
        case Side::Left:
            return {opener.left() - gap - screen.left(), screen.height()};
    }
    return {};
}

// A window of `size` on `side` of opener, centred on it along that side and
// moved onto the screen along it.
QRect placeOn(Side side, const QRect& opener, const QRect& screen, QSize size, int gap) {
    const int x = clampInto(opener.center().x() - size.width() / 2, size.width(), screen.left(),
                            screen.right());
    const int y = clampInto(opener.center().y() - size.height() / 2, size.height(), screen.top(),
                            screen.bottom());
    switch (side) {
        case Side::Below:
            return {{x, opener.bottom() + 1 + gap}, size};
        case Side::Above:
            return {{x, opener.top() - gap - size.height()}, size};
        case Side::Right:
            return {{opener.right() + 1 + gap, y}, size};
        case Side::Left:
            return {{opener.left() - gap - size.width(), y}, size};
    }
    return {};
}

// The opener moved as little as makes `room` on `side` of it, the rest of
// the screen on the other side; none when the screen is too small for both.
std::optional<QRect> makeRoom(Side side, const QRect& opener, const QRect& screen, QSize room,
                              int gap) {
    QRect moved = opener;  // first wholly on the screen
    moved.moveTo(clampInto(opener.x(), opener.width(), screen.left(), screen.right()),
                 clampInto(opener.y(), opener.height(), screen.top(), screen.bottom()));
    switch (side) {
        case Side::Below:
            moved.moveBottom(std::min(moved.bottom(), screen.bottom() - gap - room.height()));
            break;
        case Side::Above:
            moved.moveTop(std::max(moved.top(), screen.top() + room.height() + gap));
            break;
        case Side::Right:
            moved.moveRight(std::min(moved.right(), screen.right() - gap - room.width()));
            break;
        case Side::Left:
            moved.moveLeft(std::max(moved.left(), screen.left() + room.width() + gap));
            break;
    }
    if (!screen.contains(moved)) return std::nullopt;
    return moved;
}

}  // namespace

BesidePlace besidePlace(const QRect& opener, const QRect& screen, QSize size, QSize minSize,
                        int gap) {
    size = size.boundedTo(screen.size());
    auto fits = [&](QSize room) {
        return room.width() >= minSize.width() && room.height() >= minSize.height();
    };

    // Beside the opener where it stands: whole, else the largest cut down.
    std::optional<BesidePlace> cut;
    for (Side side : kSides) {
        const QSize room = size.boundedTo(roomOn(side, opener, screen, gap));
        if (room == size) return {placeOn(side, opener, screen, size, gap), opener.topLeft()};
        if (fits(room) && (!cut || area(room) > area(cut->window.size())))
            cut = BesidePlace{placeOn(side, opener, screen, room, gap), opener.topLeft()};
    }
    if (cut) return *cut;

    // The opener moved aside, as far as the largest window needs.
    std::optional<BesidePlace> moved;
    const QRect atOrigin(screen.topLeft(), opener.size());
    for (Side side : kSides) {
        // Opposite the side, the opener leaves the most room there.
        QRect far = atOrigin;
        if (side == Side::Above) far.moveBottom(screen.bottom());
        if (side == Side::Left) far.moveRight(screen.right());
        const QSize room = size.boundedTo(roomOn(side, far, screen, gap));
        if (!fits(room) || (moved && area(room) <= area(moved->window.size()))) continue;
        if (const auto openerAt = makeRoom(side, opener, screen, room, gap))
            moved = BesidePlace{placeOn(side, *openerAt, screen, room, gap), openerAt->topLeft()};
    }
    if (moved) return *moved;

    // No room anywhere: on the screen, over as little of the opener as may be.
    BesidePlace least{placeOn(Side::Below, opener, screen, size, gap), opener.topLeft()};
    qint64 covered = -1;
    for (Side side : kSides) {
        QRect window = placeOn(side, opener, screen, size, gap);
        window.moveTo(clampInto(window.x(), size.width(), screen.left(), screen.right()),
                      clampInto(window.y(), size.height(), screen.top(), screen.bottom()));
        const qint64 over = area(window.intersected(opener).size());
        if (covered < 0 || over < covered) {
            least.window = window;
            covered = over;
        }
    }
    return least;
}

}  // namespace zelmora
