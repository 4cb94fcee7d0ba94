/*
 * Brings all line breaks to LF first, then to the platform's own.
 */
#include "ui/platform/clipboard.h"

namespace zelmora::platform {

QString clipboardText(QString text) {
    // Pairs go first, or each would become two breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QString lineBreak = clipboardLineBreak();
    if (lineBreak != QStringLiteral("\n")) text.replace(QLatin1Char('\n'), lineBreak);
    return text;
}

}  // namespace zelmora::platform
