/*
 * Reads the primary button's present state, so the result is never nullopt.
 */
#include "ui/platform/pointer.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace zelmora::platform {

std::optional<bool> leftButtonHeld() {
    // GetAsyncKeyState knows physical buttons only, so a swap is resolved here.
    const int primary = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    return (GetAsyncKeyState(primary) & 0x8000) != 0;
}

}  // namespace zelmora::platform
