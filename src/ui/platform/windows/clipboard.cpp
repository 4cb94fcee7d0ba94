/*
 * Supplies the CR LF that clipboardText() writes for each break.
 */
#include "ui/platform/clipboard.h"

namespace zelmora::platform {

QString clipboardLineBreak() { return QStringLiteral("\r\n"); }

}  // namespace zelmora::platform
