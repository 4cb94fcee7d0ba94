/*
 * Converts between UTF-8 and UTF-16 without failing on malformed text: each direction first
 * replaces what is invalid with U+FFFD, because the library's checked conversions throw on it.
 */
#include "utf.h"

#include <utf8.h>
#include <iterator>

namespace zelmora::tools {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool isLeadSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isTrailSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::u16string fromUtf8(std::string_view text) {
    std::string valid;
    // Only a first guess: one invalid byte can grow into the three bytes of U+FFFD.
    valid.reserve(text.size());
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), kReplacement);
    std::u16string out;
    out.reserve(valid.size());
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(out));
    return out;
}

std::string toUtf8(std::u16string_view text) {
    // The library refuses unpaired surrogates; they have no UTF-8 form.
    std::u16string paired(text);
    for (std::size_t i = 0; i < paired.size(); ++i) {
        // A whole pair is stepped over, so its trail is not taken for a lone one: D83D DE00 stays,
        // D83D 0041 becomes FFFD 0041.
        if (isLeadSurrogate(paired[i]) && i + 1 < paired.size() &&
            isTrailSurrogate(paired[i + 1])) {
            ++i;
        } else if (isLeadSurrogate(paired[i]) || isTrailSurrogate(paired[i])) {
            paired[i] = kReplacement;
        }
    }
    std::string out;
    // Enough for any text: a single unit takes at most 3 bytes, a pair 4 for its two units.
    out.reserve(paired.size() * 3);
    utf8::utf16to8(paired.begin(), paired.end(), std::back_inserter(out));
    return out;
}

}  // namespace zelmora::tools
