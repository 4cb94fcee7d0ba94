#pragma once

#include <QString>
#include <string_view>

// The solver speaks UTF-16 in standard types, the windows in QString: the
// same code units either way, so texts cross without a conversion.
namespace zelmora {

inline QString qs(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

// A view of text's code units, valid while text lives unchanged.
inline std::u16string_view view(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())};
}

// text with each line break as one LF, whether it came as CR LF or a lone CR:
// Qt's plain-text layout would turn the CR of a CR LF pair into a line of its
// own, and screen readers would hear it as one more break.
inline QString lfLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace zelmora
