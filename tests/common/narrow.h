#pragma once

#include <string>
#include <string_view>

namespace zelmora::testtext {

// A UTF-16 text for a failure message: ASCII as it is, everything else as '?'.
inline std::string narrow(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

}  // namespace zelmora::testtext
