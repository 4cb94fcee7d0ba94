#pragma once

#include <string>
#include <string_view>

namespace zelmora::tools {

// UTF-8 to UTF-16; each malformed sequence becomes U+FFFD, so any bytes
// convert.
std::u16string fromUtf8(std::string_view text);

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view text);

}  // namespace zelmora::tools
