#pragma once

#include <QString>

namespace zelmora::platform {

// The line break of text on the clipboard: CR LF on Windows, where its own
// programs write and expect it; LF elsewhere, where editors show the CR of a
// CR LF as "^M".
QString clipboardLineBreak();

// text with each of its line breaks (CR LF, LF or a lone CR) written as
// clipboardLineBreak(), ready for the clipboard.
QString clipboardText(QString text);

}  // namespace zelmora::platform
