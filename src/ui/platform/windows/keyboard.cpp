#include "ui/platform/keyboard.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace zelmora::platform {

// Windows reports a held key as repeated WM_KEYDOWN messages with the
// previous-state bit set, and Qt marks them as repeats.
bool requestPressOnlyRepeats() { return true; }

bool isKeyDown(quint32 nativeScanCode) {
    if (nativeScanCode == 0) return false;
    // Qt gives the scan code with 0x100 added for the extended keys (the
    // right-hand Ctrl and Alt, the arrows' own block), as the E0 prefix.
    const UINT scan = (nativeScanCode & 0xff) | ((nativeScanCode & 0x100) ? 0xe000 : 0);
    const UINT virtualKey = MapVirtualKeyW(scan, MAPVK_VSC_TO_VK_EX);
    return virtualKey != 0 && (GetAsyncKeyState(int(virtualKey)) & 0x8000) != 0;
}

}  // namespace zelmora::platform
