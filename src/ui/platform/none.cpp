// What a platform has no route of its own for (X11 without libxcb or
// libX11, Linux for the work area, a platform this program does not know):
// "cannot tell", the whole screen, LF line breaks on the clipboard, and no
// program to print a PDF file with.
#include <QScreen>

#include "ui/platform/clipboard.h"
#include "ui/platform/keyboard.h"
#include "ui/platform/pointer.h"
#include "ui/platform/printfile.h"
#include "ui/platform/screenarea.h"
#include "ui/platform/screenreader.h"

namespace zelmora::platform {

#ifndef ZELMORA_PLATFORM_POINTER
std::optional<bool> leftButtonHeld() { return std::nullopt; }
#endif

#ifndef ZELMORA_PLATFORM_KEYBOARD
bool requestPressOnlyRepeats() { return false; }
bool isKeyDown(quint32) { return false; }
#endif

#ifndef ZELMORA_PLATFORM_SCREENAREA
QRect snapArea(const QScreen& screen) { return screen.geometry(); }
#endif

#ifndef ZELMORA_PLATFORM_CLIPBOARD
QString clipboardLineBreak() { return QStringLiteral("\n"); }
#endif

#ifndef ZELMORA_PLATFORM_PRINTFILE
FilePrinted printPdfFile(const QString&) { return FilePrinted::NoProgram; }
#endif

#ifndef ZELMORA_PLATFORM_SCREENREADER
void resendDescriptionChange(QWidget*, const QString&) {}
#endif

}  // namespace zelmora::platform
