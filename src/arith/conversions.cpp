#include "arith/conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "arith/solveerror.h"

namespace zelmora {

namespace {

constexpr double kLongMin = -2147483648.0;
constexpr double kLongMax = 2147483647.0;

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// Exponents are clamped well beyond any double's range so that a megabyte
// of exponent digits neither overflows nor changes the outcome.
constexpr std::int64_t kExponentClamp = 1'000'000'000;

std::u16string toUtf16(std::string_view text) { return std::u16string(text.begin(), text.end()); }

// The first position at or after `pos` that is not a blank.
std::size_t skipBlanks(std::u16string_view text, std::size_t pos) {
    while (pos < text.size() && isBlank(text[pos])) ++pos;
    return pos;
}

// A number as the user typed it, scanned but not yet rounded to a double.
// readWholeNumber judges wholeness on these digits themselves, so that
// «2.0000000000000001» is not taken for 2. Only the first significant digits
// are kept; a megabyte of digits costs one pass and no copy.
struct ScannedNumber {
    static constexpr std::size_t kKeptDigits = 800;  // more cannot change a double

    bool hasDigit = false;
    bool negative = false;
    std::string significant;         // digits from the first nonzero one, at most kKeptDigits
    bool droppedNonzero = false;     // a nonzero digit lies beyond the kept ones
    std::int64_t firstNonzero = -1;  // index among all digits read, -1 for a zero value
    std::int64_t lastNonzero = -1;
    std::int64_t pointPos = 0;  // digits before the decimal point, exponent applied
};

// The value of a scanned number as a double; fails beyond the double range,
// gives a (signed) zero below it.
double scannedValue(const ScannedNumber& n) {
    if (n.firstNonzero < 0) return n.negative ? -0.0 : 0.0;
    // The value is 0.<significant> × 10^magnitude.
    std::int64_t magnitude = n.pointPos - n.firstNonzero;
    if (magnitude > 400) throw SolveError("number beyond the range of reals");
    if (magnitude < -400) return n.negative ? -0.0 : 0.0;
    std::string text = "0." + n.significant;
    // A dropped nonzero digit only matters as a sticky bit for the rounding.
    if (n.droppedNonzero) text.push_back('1');
    text.push_back('e');
    text.append(std::to_string(magnitude));
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        if (magnitude > 0) throw SolveError("number beyond the range of reals");
        value = 0;
    }
    if (std::isinf(value)) throw SolveError("number beyond the range of reals");
    return n.negative ? -value : value;
}

// Adds the digit that is the index'th of the number to what is kept of it.
void takeDigit(char16_t digit, std::int64_t index, ScannedNumber& n) {
    if (digit != u'0') {
        if (n.firstNonzero < 0) n.firstNonzero = index;
        n.lastNonzero = index;
    } else if (n.firstNonzero < 0) {
        return;  // zeros count only after the first nonzero digit
    }
    if (n.significant.size() < ScannedNumber::kKeptDigits) {
        n.significant.push_back(static_cast<char>(digit));
    } else if (digit != u'0') {
        n.droppedNonzero = true;
    }
}

// The exponent digits from `pos` on, blanks between them dropped, clamped.
std::int64_t scanExponent(std::u16string_view text, std::size_t pos) {
    std::int64_t exponent = 0;
    for (; pos < text.size() && isDigit(text[pos]); pos = skipBlanks(text, pos + 1)) {
        exponent = std::min(exponent * 10 + (text[pos] - u'0'), kExponentClamp);
    }
    return exponent;
}

ScannedNumber scanNumber(std::u16string_view text) {
    ScannedNumber n;
    auto at = [&](std::size_t pos) { return pos < text.size() ? text[pos] : u'\0'; };
    std::size_t pos = skipBlanks(text, 0);
    if (at(pos) == u'+' || at(pos) == u'-') {
        n.negative = at(pos) == u'-';
        pos = skipBlanks(text, pos + 1);
    }
    bool seenPoint = false;
    std::int64_t count = 0, intDigits = 0;
    for (; pos < text.size(); pos = skipBlanks(text, pos + 1)) {
        if (isDigit(text[pos])) {
            takeDigit(text[pos], count++, n);
            if (!seenPoint) ++intDigits;
        } else if (text[pos] == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    n.hasDigit = count > 0;
    n.pointPos = intDigits;
    if (!n.hasDigit || (at(pos) != u'e' && at(pos) != u'E')) return n;

    // An exponent counts only when at least one digit follows its sign.
    std::size_t exp = skipBlanks(text, pos + 1);
    bool negativeExponent = false;
    if (at(exp) == u'+' || at(exp) == u'-') {
        negativeExponent = at(exp) == u'-';
        exp = skipBlanks(text, exp + 1);
    }
    if (!isDigit(at(exp))) return n;
    const std::int64_t exponent = scanExponent(text, exp);
    n.pointPos += negativeExponent ? -exponent : exponent;
    return n;
}

}  // namespace

double parseNumber(std::u16string_view text) {
    ScannedNumber n = scanNumber(text);
    if (!n.hasDigit) return 0;
    return scannedValue(n);
}

std::int32_t readWholeNumber(std::u16string_view text) {
    ScannedNumber n = scanNumber(text);
    if (!n.hasDigit) throw SolveError("no number to read");
    if (n.firstNonzero < 0) return 0;
    // Every nonzero digit must stand before the decimal point.
    if (n.lastNonzero >= n.pointPos) throw SolveError("number is not whole");
    std::int64_t wholeDigits = n.pointPos - n.firstNonzero;
    if (wholeDigits > 10) throw SolveError("number outside 32 bits", SolveError::Cause::OutOfRange);
    std::int64_t value = 0;
    for (std::int64_t i = 0; i < wholeDigits; ++i) {
        auto at = static_cast<std::size_t>(i);
        value = value * 10 + (at < n.significant.size() ? n.significant[at] - '0' : 0);
    }
    if (n.negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        throw SolveError("number outside 32 bits", SolveError::Cause::OutOfRange);
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t toLong(double x) {
    if (!std::isfinite(x)) throw SolveError("not a finite number");
    double r = std::nearbyint(x);  // the default rounding mode takes ties to even
    if (r < kLongMin || r > kLongMax)
        throw SolveError("number outside 32 bits", SolveError::Cause::OutOfRange);
    return static_cast<std::int32_t>(r);
}

std::u16string numberText(double x) {
    if (x == 0 || std::isnan(x)) return u"0";
    if (std::isinf(x)) return x > 0 ? u"1e+309" : u"-1e+309";
    // %.15g: plain digits for whole values below 10^15, trailing zeros
    // dropped, exponent form only for very large or small magnitudes.
    char buffer[64];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 15);
    (void)ec;
    return toUtf16(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

std::u16string numberText(std::int64_t x) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);
    (void)ec;
    return toUtf16(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

double viaText(double x) { return parseNumber(numberText(x)); }

bool isNumberText(std::u16string_view text) {
    auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    std::size_t i = 0;
    auto at = [&](std::size_t k) { return k < text.size() ? text[k] : u'\0'; };
    if (at(i) == u'+' || at(i) == u'-') ++i;
    bool digit = false, point = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            digit = true;
        } else if (text[i] == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digit) return false;
    if (at(i) == u'e' || at(i) == u'E') {
        ++i;
        if (at(i) == u'+' || at(i) == u'-') ++i;
        if (!isDigit(at(i))) return false;
        while (isDigit(at(i))) ++i;
    }
    return i == text.size();
}

double truncate(double x) { return std::trunc(x); }

std::int32_t wholeMod(double x, double y) {
    std::int32_t wx = toLong(x);
    std::int32_t wy = toLong(y);
    if (wy == 0) throw SolveError("remainder by zero");
    if (wy == -1) return 0;  // −2147483648 % −1 would trap
    return wx % wy;
}

std::u16string splitAt(std::u16string_view text, std::u16string_view separator, int n) {
    if (text.empty() || separator.empty() || n < 0) throw SolveError("no such piece");
    std::size_t start = 0;
    for (int piece = 0; piece < n; ++piece) {
        std::size_t hit = text.find(separator, start);
        if (hit == std::u16string_view::npos) throw SolveError("no such piece");
        start = hit + separator.size();
    }
    std::size_t end = text.find(separator, start);
    if (end == std::u16string_view::npos) end = text.size();
    return std::u16string(text.substr(start, end - start));
}

std::u16string leftChars(std::u16string_view text, std::int64_t n) {
    if (n < 0) throw SolveError("negative character count");
    return std::u16string(text.substr(0, static_cast<std::size_t>(n)));
}

std::u16string foldFullWidth(std::u16string_view text) {
    std::u16string folded(text);
    for (char16_t& c : folded) {
        if (c >= u'\uFF01' && c <= u'\uFF5E') {
            c = static_cast<char16_t>(c - 0xFEE0);  // U+FF01 stands for U+0021
        } else if (c == u'\u3000') {
            c = u' ';
        } else if (c == u'\u2212') {
            c = u'-';
        }
    }
    return folded;
}

bool checkTxt(std::u16string_view yourText, std::u16string_view standText) {
    return !standText.empty() && yourText.find(standText) != std::u16string_view::npos;
}

double divide(double x, double y) {
    if (y == 0 || std::isnan(x) || std::isnan(y)) throw SolveError("division by zero");
    double q = x / y;
    if (!std::isfinite(q)) throw SolveError("quotient beyond the range of reals");
    return q;
}

namespace {

// A difference or product of two 32-bit numbers, exact in 64 bits, back in
// 32 bits where it fits.
std::int32_t fitted(std::int64_t r) {
    if (r < std::numeric_limits<std::int32_t>::min() ||
        r > std::numeric_limits<std::int32_t>::max()) {
        throw SolveError("32-bit overflow");
    }
    return static_cast<std::int32_t>(r);
}

}  // namespace

std::int32_t subChecked(std::int32_t x, std::int32_t y) { return fitted(std::int64_t{x} - y); }

std::int32_t mulChecked(std::int32_t x, std::int32_t y) { return fitted(std::int64_t{x} * y); }

std::int32_t negChecked(std::int32_t x) { return subChecked(0, x); }

std::u16string quoted(std::u16string_view typed) {
    constexpr std::size_t kLongest = 24;
    std::size_t size = typed.size();
    if (size > kLongest) {
        size = kLongest;
        if (typed[size - 1] >= 0xD800 && typed[size - 1] <= 0xDBFF) --size;
    }
    std::u16string text(typed.substr(0, size));
    for (char16_t& ch : text) {
        if (ch < u' ' || ch == 0x7F) ch = u' ';
    }
    if (size < typed.size()) text += u"…";
    return text;
}

}  // namespace zelmora
