#pragma once

#include <utf8.h>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

namespace zelmora::testtext {

// A UTF-16 text as readable UTF-8 on one line, for test names and failure
// messages: control characters, backslashes and unpaired surrogates appear
// as \uXXXX, so every text prints and two different texts never print alike.
inline std::string printable(std::u16string_view text) {
    auto lead = [](char16_t c) { return c >= 0xD800 && c <= 0xDBFF; };
    auto trail = [](char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const std::size_t units = lead(c) && i + 1 < text.size() && trail(text[i + 1]) ? 2 : 1;
        if (units == 1 && (c < 0x20 || c == 0x7F || c == u'\\' || lead(c) || trail(c))) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
            out += escaped;
            continue;
        }
        utf8::utf16to8(text.begin() + i, text.begin() + i + units, std::back_inserter(out));
        i += units - 1;
    }
    return out;
}

// printable between «», as a box text is shown.
inline std::string boxed(std::u16string_view text) { return "«" + printable(text) + "»"; }

// head, n times unit, then tail: the long texts of the robustness tests.
inline std::u16string repeated(std::u16string_view head, std::size_t n, char16_t unit,
                               std::u16string_view tail = {}) {
    std::u16string text(head);
    text.append(n, unit);
    text.append(tail);
    return text;
}

// The shortest text that reads back as exactly x, so that two different
// reals never print alike.
inline std::string number(double x) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);
    (void)ec;
    return std::string(buffer, end);
}

}  // namespace zelmora::testtext
