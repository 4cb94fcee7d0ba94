#pragma once

#include <optional>

namespace zelmora::platform {

// Whether the left button (the primary one, where the user swapped them) is
// held down anywhere on the screen right now; nullopt where the platform
// cannot tell. The system's own window move swallows the release, so a
// drag asks this to learn when the move is over.
std::optional<bool> leftButtonHeld();

}  // namespace zelmora::platform
