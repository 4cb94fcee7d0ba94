/*
 * Scans UTF-16 text in blocks of eight code units where SSE2 is present, then finishes with a
 * plain loop that also does the whole job elsewhere. A block loop handles full blocks only and
 * leaves the position at the first unit it has not consumed. The two scans that look for an end
 * drop out at the first mixed block, and the plain loop then finds the exact unit inside it.
 */
#include "arith/textscan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#define ZELMORA_SSE2 1
#endif

namespace zelmora::textscan {

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

#ifdef ZELMORA_SSE2
constexpr std::size_t kLanes = 8;

// Reads 16 bytes with no alignment needed; the caller must ensure that pos + kLanes does not pass
// the end of the text.
__m128i load(std::u16string_view text, std::size_t pos) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + pos));
}

// One bit per byte: two bits per code unit, both set where the lane matched.
int mask(__m128i lanes) { return _mm_movemask_epi8(lanes); }

__m128i splat(char16_t c) { return _mm_set1_epi16(static_cast<short>(c)); }
#endif

}  // namespace

std::size_t count(std::u16string_view text, char16_t unit) {
    std::size_t n = 0, pos = 0;
#ifdef ZELMORA_SSE2
    const __m128i target = splat(unit);
    for (; pos + kLanes <= text.size(); pos += kLanes) {
        // Each match sets two mask bits, so three matches give a popcount of 6, halved to 3.
        n += static_cast<std::size_t>(
                 __builtin_popcount(mask(_mm_cmpeq_epi16(load(text, pos), target)))) /
             2;
    }
#endif
    for (; pos < text.size(); ++pos) n += text[pos] == unit;
    return n;
}

std::size_t skipBlanks(std::u16string_view text, std::size_t pos) {
#ifdef ZELMORA_SSE2
    const __m128i space = splat(u' '), tab = splat(u'\t'), lineFeed = splat(u'\n');
    for (; pos + kLanes <= text.size(); pos += kLanes) {
        __m128i v = load(text, pos);
        __m128i blank =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, space), _mm_cmpeq_epi16(v, tab)),
                         _mm_cmpeq_epi16(v, lineFeed));
        // 0xFFFF means all eight units are blank. Otherwise pos stays at the block's start for the
        // plain loop.
        if (mask(blank) != 0xFFFF) break;
    }
#endif
    while (pos < text.size() && isBlank(text[pos])) ++pos;
    return pos;
}

DigitRun digitRun(std::u16string_view text, std::size_t pos) {
    DigitRun run;
    std::size_t start = pos;
#ifdef ZELMORA_SSE2
    const __m128i zero = splat(u'0'), nine = splat(u'9');
    for (; pos + kLanes <= text.size(); pos += kLanes) {
        __m128i v = load(text, pos);
        // Unsigned '0' <= v <= '9': both saturating differences are zero.
        __m128i digit =
            _mm_and_si128(_mm_cmpeq_epi16(_mm_subs_epu16(zero, v), _mm_setzero_si128()),
                          _mm_cmpeq_epi16(_mm_subs_epu16(v, nine), _mm_setzero_si128()));
        if (mask(digit) != 0xFFFF) break;
        int zeros = mask(_mm_cmpeq_epi16(v, zero));
        // A block of zeros only lengthens the run. In 00120000 the mask bits 4 to 7 are nonzero
        // digits, so halving 4 and 7 gives units 2 and 3.
        if (zeros != 0xFFFF) {
            // Byte indexes of the first and last nonzero digit in this block.
            int lowest = __builtin_ctz(~zeros & 0xFFFF);
            int highest = 31 - __builtin_clz(~zeros & 0xFFFF);
            if (!run.anyNonzero)
                run.firstNonzero = pos - start + static_cast<std::size_t>(lowest / 2);
            run.anyNonzero = true;
            run.lastNonzero = pos - start + static_cast<std::size_t>(highest / 2);
        }
    }
#endif
    for (; pos < text.size() && isDigit(text[pos]); ++pos) {
        if (text[pos] != u'0') {
            // Tested before the flag is set, so the first offset is stored once while the last
            // keeps moving.
            if (!run.anyNonzero) run.firstNonzero = pos - start;
            run.anyNonzero = true;
            run.lastNonzero = pos - start;
        }
    }
    // Leading zeros count: "007x" gives length 3 with both nonzero offsets at 2.
    run.length = pos - start;
    return run;
}

}  // namespace zelmora::textscan
