// A platform with none of the native routes below: X11 without libxcb or
// libX11, or one this program does not know. Each answer is "cannot tell".
#include "ui/platform/keyboard.h"
#include "ui/platform/pointer.h"
#include "ui/platform/screenreader.h"

namespace zelmora::platform {

#ifndef ZELMORA_PLATFORM_POINTER
std::optional<bool> leftButtonHeld() { return std::nullopt; }
#endif

#ifndef ZELMORA_PLATFORM_KEYBOARD
bool requestPressOnlyRepeats() { return false; }
bool isKeyDown(quint32) { return false; }
#endif

#ifndef ZELMORA_PLATFORM_SCREENREADER
void resendDescriptionChange(QWidget*, const QString&) {}
#endif

}  // namespace zelmora::platform
