// libFuzzer target: arbitrary input for the three coefficient boxes of
// zelmora::solve, checked for what every Compute must give, and against the
// step-by-step reference wherever that finishes quickly. A box holding a
// whole equation is checked against the coefficients it is read as.
//
// Input format, so that seeds stay readable and every code unit is reachable:
// the bytes are UTF-8 (a byte that is not part of a valid sequence becomes
// the lone surrogate U+DC00 + byte), or, when the first byte is 0xFF, the
// rest is UTF-16LE code units. The decoded text is cut at its first two
// U+0000 into the boxes a, b and c, or into thirds when it holds fewer.

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "mathlines.h"
#include "reference.h"
#include "solver/completesquare.h"
#include "solver/factoring.h"
#include "solver/roottaking.h"
#include "solver/solve.h"
#include "testtext.h"

namespace {

using zelmora::Outcome;
using zelmora::SolveResult;

// The reference may take this many loop steps per input; beyond it only the
// fast result's own checks run, to keep the throughput high.
constexpr std::uint64_t kReferenceSteps = 20'000;

// What the inputs reached, printed when the run ends, to show how much of the
// run was also checked against the reference.
struct Tally {
    std::uint64_t inputs = 0;
    std::uint64_t byOutcome[4] = {};
    std::uint64_t compared = 0;
    std::uint64_t equations = 0;
    ~Tally() {
        if (inputs == 0) return;
        std::fprintf(stderr,
                     "fuzz_solve: %" PRIu64 " inputs: %" PRIu64 " answers, %" PRIu64
                     " empty boxes, %" PRIu64 " without real roots, %" PRIu64 " failures; %" PRIu64
                     " also run by the reference; %" PRIu64 " read as typed equations\n",
                     inputs, byOutcome[0], byOutcome[1], byOutcome[2], byOutcome[3], compared,
                     equations);
    }
};
Tally tally;

std::u16string decodeUtf16(const std::uint8_t* data, std::size_t size) {
    std::u16string out;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        out.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
    return out;
}

std::u16string decodeUtf8(const std::uint8_t* data, std::size_t size) {
    std::u16string out;
    std::size_t i = 0;
    while (i < size) {
        const std::uint8_t lead = data[i];
        std::size_t length = 0;
        char32_t cp = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
            least = 0x10000;
        }
        bool valid = length > 0 && i + length <= size;
        for (std::size_t k = 1; valid && k < length; ++k) {
            if ((data[i + k] & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (data[i + k] & 0x3F);
        }
        valid = valid && cp >= least && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!valid) {
            out.push_back(static_cast<char16_t>(0xDC00 + lead));
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += length;
    }
    return out;
}

using zelmora::testtext::printable;

[[noreturn]] void fail(const char* what, std::u16string_view a, std::u16string_view b,
                       std::u16string_view c, const SolveResult& result) {
    std::fprintf(stderr,
                 "fuzz_solve: %s\n  a = \"%s\"\n  b = \"%s\"\n  c = \"%s\"\n  outcome %d, text "
                 "\"%s\"\n",
                 what, printable(a).c_str(), printable(b).c_str(), printable(c).c_str(),
                 static_cast<int>(result.outcome), printable(result.text).c_str());
    std::abort();
}

std::vector<std::u16string_view> lines(std::u16string_view text) {
    std::vector<std::u16string_view> out;
    for (;;) {
        const std::size_t at = text.find(u"\r\n");
        out.push_back(text.substr(0, at));
        if (at == std::u16string_view::npos) return out;
        text.remove_prefix(at + 2);
    }
}

bool isDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }

// Reads a whole number at `at`: "0" or digits without a leading zero, after
// an optional "-" when `sign` allows it. Moves `at` past it.
bool readInteger(std::u16string_view text, std::size_t& at, bool sign, std::int64_t& value) {
    bool negative = false;
    if (sign && at < text.size() && text[at] == u'-') {
        negative = true;
        ++at;
    }
    const std::size_t first = at;
    value = 0;
    while (at < text.size() && isDigit(text[at]) && at - first < 12) {
        value = value * 10 + (text[at] - u'0');
        ++at;
    }
    if (at == first || (text[first] == u'0' && at - first > 1)) return false;
    if (at < text.size() && isDigit(text[at])) return false;  // too long for any result
    if (negative) {
        if (value == 0) return false;  // no "-0"
        value = -value;
    }
    return true;
}

bool wholeText(std::u16string_view text, bool sign, std::int64_t& value) {
    std::size_t at = 0;
    return readInteger(text, at, sign, value) && at == text.size();
}

std::int64_t isqrt(std::int64_t n) {
    std::int64_t r = 0;
    while ((r + 1) * (r + 1) <= n) {
        // Doubling first keeps this logarithmic for the 32-bit values here.
        std::int64_t step = 1;
        while ((r + 2 * step) * (r + 2 * step) <= n) step *= 2;
        r += step;
    }
    return r;
}

using Wide = __int128;

// A rational root: a whole number, or a reduced fraction that is not whole,
// its sign on the numerator or, over a positive numerator, on the denominator.
bool rationalRoot(std::u16string_view text, std::int64_t& num, std::int64_t& den) {
    den = 1;
    if (wholeText(text, true, num)) return true;
    std::size_t at = 0;
    if (!readInteger(text, at, true, num) || at >= text.size() || text[at] != u'/') return false;
    ++at;
    if (!readInteger(text, at, true, den) || at != text.size()) return false;
    if (num < 0 && den < 0) return false;
    return den != 1 && den != -1 && num != 0 && std::gcd(num, den) == 1;
}

// A radical root (P ± K·√m) / Q: "P±根号m", "P±K倍根号m", or either in
// "(…) /Q". K is 1 for a bare root and Q is 1 without a denominator.
struct Radical {
    std::int64_t p = 0;
    char16_t sign = 0;
    std::int64_t k = 1;
    std::int64_t m = 0;
    std::int64_t q = 1;
};

bool radicalRoot(std::u16string_view text, Radical& r) {
    std::u16string_view body = text;
    if (text.starts_with(u"(")) {
        const std::size_t close = text.rfind(u") /");
        if (close == std::u16string_view::npos) return false;
        if (!wholeText(text.substr(close + 3), true, r.q) || r.q == 1 || r.q == -1) return false;
        body = text.substr(1, close - 1);
    }
    std::size_t at = 0;
    if (!readInteger(body, at, true, r.p) || at >= body.size()) return false;
    r.sign = body[at++];
    if (r.sign != u'+' && r.sign != u'-') return false;
    std::u16string_view radical = body.substr(at);
    if (!radical.starts_with(u"根号")) {
        std::size_t k = 0;
        if (!readInteger(radical, k, false, r.k) || r.k < 2) return false;
        radical.remove_prefix(k);
        if (!radical.starts_with(u"倍")) return false;
        radical.remove_prefix(1);
        if (!radical.starts_with(u"根号")) return false;
    }
    radical.remove_prefix(2);
    return wholeText(radical, false, r.m) && r.m >= 2;
}

int signOf(Wide v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

Wide absolute(Wide v) { return v < 0 ? -v : v; }

Wide powerOfTen(int n) {
    Wide p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// The shape every rounded root has: at most ten digits without a trailing
// zero, a finite value; `unit` is the power of ten of its tenth digit.
const char* roundedShapeFault(const zelmora::RoundedRoot& root, int& unit) {
    const std::int64_t m = root.significand;
    if (m <= -10'000'000'000 || m >= 10'000'000'000) return "a decimal with more than ten digits";
    if (m == 0) return root.exponent == 0 && root.exact ? nullptr : "a zero decimal out of form";
    if (m % 10 == 0) return "a decimal with a trailing zero";
    if (root.exponent < -40 || root.exponent > 40) return "a decimal beyond any root's size";
    int digits = 0;
    for (std::int64_t rest = m; rest != 0; rest /= 10) ++digits;
    unit = root.exponent + digits - 10;
    return nullptr;
}

// The decimal of the rational root n/d is that root rounded to ten
// significant digits, halves away from zero, and says whether it is exact.
const char* rationalDecimalFault(const zelmora::RoundedRoot& root, Wide n, Wide d) {
    int unit = 0;
    if (const char* fault = roundedShapeFault(root, unit)) return fault;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    if (root.significand == 0) return n == 0 ? nullptr : "a decimal of 0 for a root that is not";
    // (root − decimal) · d · 10^−unit against half a unit, all whole: for a
    // positive unit only the root and the decimal are scaled, by d.
    const Wide decimal = Wide{root.significand} * powerOfTen(root.exponent - std::min(unit, 0));
    const Wide difference = unit <= 0 ? n * powerOfTen(-unit) - d * decimal : n - d * decimal;
    const Wide half = unit <= 0 ? d : d * powerOfTen(unit);
    if (2 * absolute(difference) > half) return "a decimal more than half a unit from its root";
    if (2 * absolute(difference) == half && signOf(difference) == signOf(n)) {
        return "a decimal halfway from its root rounded toward zero";
    }
    if (root.exact != (difference == 0)) return "a decimal marked exact wrongly";
    return nullptr;
}

// The same for the radical root (p ± k·√m) / q, in long double (never exact).
const char* radicalDecimalFault(const zelmora::RoundedRoot& root, const Radical& r, int sign) {
    int unit = 0;
    if (const char* fault = roundedShapeFault(root, unit)) return fault;
    if (root.exact || root.significand == 0) return "an irrational root's decimal marked exact";
    // Where p and ±k·√m cancel, (p² − k²·m) / (p ∓ k·√m) keeps the digits.
    const long double term = sign * r.k * std::sqrt(static_cast<long double>(r.m));
    const long double value =
        (r.p < 0) == (term < 0)
            ? (r.p + term) / r.q
            : static_cast<long double>(Wide{r.p} * r.p - Wide{r.k} * r.k * r.m) /
                  ((r.p - term) * r.q);
    const long double decimal = root.significand * std::pow(10.0L, root.exponent);
    if (!std::isfinite(decimal) || std::fabs(value - decimal) > 0.500001L * std::pow(10.0L, unit)) {
        return "a decimal more than half a unit from its root";
    }
    return nullptr;
}

// The answer is one of the two layouts, line by line, and says what is true
// of the equation a·x² + b·x + c = 0 that the Solve command holds once it has
// read the boxes and brought them to one denominator.
const char* answerFault(std::u16string_view text, const zelmora::reference::Coefficients& eq,
                        const zelmora::DecimalRoots& decimals) {
    const std::vector<std::u16string_view> l = lines(text);
    for (std::u16string_view line : l) {
        if (line.find(u'\r') != std::u16string_view::npos ||
            line.find(u'\n') != std::u16string_view::npos) {
            return "a line break that is not CR LF";
        }
    }
    std::int64_t disc = 0;
    const std::u16string_view discHead = u"b的平方减4ac = ";
    if (!l.back().starts_with(discHead) ||
        !wholeText(l.back().substr(discHead.size()), false, disc)) {
        return "the last line is not the discriminant";
    }
    const Wide a = eq.a;
    const Wide b = eq.b;
    const Wide c = eq.c;
    if (Wide{disc} != b * b - 4 * a * c) return "a discriminant other than b² − 4ac";
    const bool square = isqrt(disc) * isqrt(disc) == disc;
    if (l.size() == 5) {
        if (l[0] != u"计算完成，计算结果如下：" || !l[1].starts_with(u"X1 = ") ||
            !l[2].starts_with(u"X2 = ") || l[3] != u"----------") {
            return "rational layout broken";
        }
        std::int64_t n1 = 0, d1 = 1, n2 = 0, d2 = 1;
        if (!rationalRoot(l[1].substr(5), n1, d1) || !rationalRoot(l[2].substr(5), n2, d2)) {
            return "a rational root that is not a reduced fraction";
        }
        if (!square) return "rational roots of a discriminant that is not a square";
        for (auto [n, d] : {std::pair<Wide, Wide>{n1, d1}, std::pair<Wide, Wide>{n2, d2}}) {
            if (a * n * n + b * n * d + c * d * d != 0) return "a rational root that is no root";
        }
        // X1 − X2 = √D / a.
        const int order = signOf(Wide{n1} * d2 - Wide{n2} * d1) * signOf(Wide{d1} * d2);
        if (order != (disc == 0 ? 0 : signOf(a))) return "X1 and X2 in the wrong order";
        if (const char* fault = rationalDecimalFault(decimals.x1, n1, d1)) return fault;
        return rationalDecimalFault(decimals.x2, n2, d2);
    }
    if (l.size() == 6) {
        if (l[0] != u"此方程结果为无理数，结果用根号表示，程序已经完成计算" ||
            l[1] != u"下面是计算结果：" || !l[2].starts_with(u"X1 = ") ||
            !l[3].starts_with(u"X2 = ") || l[4] != u"---------") {
            return "irrational layout broken";
        }
        std::u16string_view x1 = l[2].substr(5);
        std::u16string_view x2 = l[3].substr(5);
        Radical r1;
        Radical r2;
        if (!radicalRoot(x1, r1) || !radicalRoot(x2, r2)) return "a radical root out of form";
        if (r1.sign != u'+' || r2.sign != u'-' || x1.size() != x2.size()) {
            return "X1 and X2 differ other than in the sign before the radical";
        }
        for (std::size_t i = 0; i < x1.size(); ++i) {
            if (x1[i] != x2[i] && !(x1[i] == u'+' && x2[i] == u'-')) {
                return "X1 and X2 differ other than in the sign before the radical";
            }
        }
        if (square || r1.m > disc || disc % r1.m != 0) {
            return "a radicand that does not fit the discriminant";
        }
        const std::int64_t rest = disc / r1.m;
        if (isqrt(rest) * isqrt(rest) != rest) return "a radicand that is not the square-free part";
        // (P ± K·√m) / Q is a root exactly when both the rational and the
        // radical part of a·x² + b·x + c vanish; X1 − X2 = √D / a fixes the
        // sign of Q.
        const Wide p = r1.p, k = r1.k, m = r1.m, q = r1.q;
        if (2 * a * p + b * q != 0 || a * (p * p + k * k * m) + b * p * q + c * q * q != 0) {
            return "a radical root that is no root";
        }
        if (signOf(q) != signOf(a)) return "X1 and X2 in the wrong order";
        if (const char* fault = radicalDecimalFault(decimals.x1, r1, +1)) return fault;
        return radicalDecimalFault(decimals.x2, r1, -1);
    }
    return "neither layout";
}

// Steps come with an answer or no real roots only, and are written from the
// numbers the Solve command holds: the common denominator, the scaled
// coefficients and their discriminant, √Δ = outside·√inside.
const char* stepsFault(const SolveResult& result, std::u16string_view a, std::u16string_view b,
                       std::u16string_view c) {
    const bool wanted = result.outcome == Outcome::Answer || result.outcome == Outcome::NoRealRoots;
    if (wanted != result.steps.has_value()) return "steps with a failure, or none with an ending";
    if (!wanted) return nullptr;
    const zelmora::Work& w = result.steps->work;
    const auto eq = zelmora::reference::commonCoefficients(a, b, c);
    if (!eq || eq->a != w.a || eq->b != w.b || eq->c != w.c || eq->multiple != w.scale) {
        return "work other than the scaled coefficients";
    }
    if (Wide{w.b} * w.b - Wide{4} * w.a * w.c != w.delta) return "work's delta is not b² − 4ac";
    if (w.delta >= 0 &&
        (Wide{w.rootOutside} * w.rootOutside * w.rootInside != w.delta || w.rootInside < 1)) {
        return "work's root is not √delta";
    }
    const std::vector<std::u16string> formula =
        zelmora::testtext::linearLines(zelmora::linesOf(*result.steps, zelmora::Method::Formula));
    if (formula.size() < 3) return "too few steps";
    for (std::u16string_view line : formula) {
        if (line.empty() || line.find_first_of(u"\r\n") != std::u16string_view::npos) {
            return "an empty step or a line break inside one";
        }
    }
    return nullptr;
}

// Every method's lines are whole lines ending on the roots (or on why there
// are none), and its work describes the scaled equation exactly.
const char* methodsFault(const SolveResult& result) {
    // A failure says why, in whole lines.
    if ((result.outcome == Outcome::Error) != result.failure.has_value()) {
        return "a failure without its reason, or a reason without one";
    }
    if (result.failure) {
        if (result.failure->lines.empty()) return "a reason without lines";
        for (std::u16string_view line : result.failure->lines) {
            if (line.empty() || line.find_first_of(u"\r\n") != std::u16string_view::npos) {
                return "an empty reason line or a line break inside one";
            }
        }
    }
    if (!result.steps) return nullptr;
    const zelmora::Steps& steps = *result.steps;
    const zelmora::Work& w = steps.work;
    const bool roots = result.outcome == Outcome::Answer;
    for (zelmora::Method method : zelmora::methodsOf(steps)) {
        const std::vector<std::u16string> lines =
            zelmora::testtext::linearLines(zelmora::linesOf(steps, method));
        if (lines.empty()) return "a method without lines";
        for (std::u16string_view line : lines) {
            if (line.empty() || line.find_first_of(u"\r\n") != std::u16string_view::npos) {
                return "an empty line or a line break inside one";
            }
        }
        // 配方法 without b says only that there is nothing to complete.
        const bool applies = zelmora::methodOf(steps, method)->applies;
        if (applies && roots != lines.back().starts_with(u"x₁")) {
            return "a method that does not end on the roots";
        }
    }
    auto reduced = [](const zelmora::Ratio& r) { return r.den > 0 && std::gcd(r.num, r.den) == 1; };
    // h = b / 2a and k = Δ / 4a², so that (x + h)² = k is the equation.
    namespace methods = zelmora::methods;
    const zelmora::Ratio h = methods::completedSquareOf(steps)->h,
                         k = methods::completedSquareOf(steps)->k;
    if (!reduced(h) || !reduced(k) || Wide{h.num} * 2 * w.a != Wide{w.b} * h.den ||
        Wide{k.num} * 4 * w.a * w.a != Wide{w.delta} * k.den) {
        return "配方法's h or k";
    }
    const bool square = w.delta >= 0 && w.rootInside == 1;
    const std::optional<methods::Factors>& factors = methods::factoredOf(steps)->factors;
    if (factors.has_value() != square) return "因式分解法 offered wrongly";
    if (const auto& f = factors) {
        if (f->p <= 0 || f->r <= 0 || std::gcd(f->p, f->q) != 1 || std::gcd(f->r, f->s) != 1 ||
            (f->content < 0) != (w.a < 0) || Wide{f->content} * f->p * f->r != w.a ||
            Wide{f->content} * (Wide{f->p} * f->s + Wide{f->q} * f->r) != w.b ||
            Wide{f->content} * f->q * f->s != w.c) {
            return "因式分解法's factors";
        }
    }
    const methods::RootTaken* root = methods::rootTakenOf(steps);
    if (root && root->shape) {
        // k(p x + q)² = r, the typed shape, is a x² + b x + c = 0 times a factor.
        const methods::SquareShape& shape = *root->shape;
        const long double k = static_cast<long double>(shape.k.num) / shape.k.den,
                          p = static_cast<long double>(shape.p.num) / shape.p.den,
                          q = static_cast<long double>(shape.q.num) / shape.q.den,
                          r = static_cast<long double>(shape.r.num) / shape.r.den;
        const long double sa = k * p * p, sb = 2 * k * p * q, sc = k * q * q - r;
        auto near = [](long double x, long double y) {
            return std::fabs(x - y) <= 1e-9L * std::max({1.0L, std::fabs(x), std::fabs(y)});
        };
        if (!near(sa * w.b, sb * w.a) || !near(sa * w.c, sc * w.a)) return "直接开平方法's shape";
        return nullptr;
    }
    if ((root != nullptr) != (w.b == 0)) return "直接开平方法 offered wrongly";
    if (root && (!reduced(root->k) || Wide{root->k.num} * w.a != -Wide{w.c} * root->k.den)) {
        return "直接开平方法's k";
    }
    return nullptr;
}

// An equation typed into a box: read, it is answered exactly as the three
// coefficients it wrote; not read, it fails with a reason and, where reading
// stopped, an offset inside the text.
const char* equationFault(const SolveResult& result, const std::u16string_view boxes[3]) {
    const zelmora::TypedInBox& typed = *result.equation;
    if (typed.box < 0 || typed.box > 2 || typed.typed != boxes[typed.box])
        return "an equation from no box";
    if (typed.boxes) {
        const auto& [a, b, c] = *typed.boxes;
        const SolveResult general = zelmora::solve(a, b, c, zelmora::Detail::WithSteps);
        if (general.equation) return "the general form read as an equation again";
        if (general.outcome != result.outcome || general.text != result.text)
            return "an equation answered unlike its coefficients";
        if (general.steps.has_value() != result.steps.has_value())
            return "steps for one and not the other";
        return methodsFault(result);
    }
    if (result.outcome != Outcome::Error || result.text != zelmora::texts::kFailure)
        return "an unread equation that did not fail";
    if (!result.failure || result.failure->lines.empty())
        return "an unread equation without a reason";
    if (result.failure->at && *result.failure->at > typed.typed.size())
        return "an offset beyond the text";
    if (result.steps || result.decimals) return "steps or decimals for an unread equation";
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string input =
        size > 0 && data[0] == 0xFF ? decodeUtf16(data + 1, size - 1) : decodeUtf8(data, size);
    std::u16string_view boxes[3];
    const std::size_t first = input.find(u'\0');
    const std::size_t second = first == std::u16string::npos ? first : input.find(u'\0', first + 1);
    if (second != std::u16string::npos) {
        const std::u16string_view text = input;
        boxes[0] = text.substr(0, first);
        boxes[1] = text.substr(first + 1, second - first - 1);
        boxes[2] = text.substr(second + 1);
    } else {
        // Without two separators the text is cut into thirds, so that such
        // inputs still reach past the empty-box test.
        const std::u16string_view text = input;
        const std::size_t third = text.size() / 3;
        boxes[0] = text.substr(0, third);
        boxes[1] = text.substr(third, third);
        boxes[2] = text.substr(2 * third);
    }
    const std::u16string_view a = boxes[0];
    const std::u16string_view b = boxes[1];
    const std::u16string_view c = boxes[2];

    const SolveResult result = zelmora::solve(a, b, c, zelmora::Detail::WithSteps);
    ++tally.inputs;
    const auto index = static_cast<std::size_t>(result.outcome);
    if (index < 4) ++tally.byOutcome[index];
    if (result.equation) {
        ++tally.equations;
        if (const char* fault = equationFault(result, boxes)) fail(fault, a, b, c, result);
        return 0;
    }
    const bool anyEmpty = a.empty() || b.empty() || c.empty();
    switch (result.outcome) {
        case Outcome::EmptyBox:
            if (!anyEmpty) fail("empty-box message with no empty box", a, b, c, result);
            if (result.text != zelmora::texts::kEmptyBox) {
                fail("wrong empty-box text", a, b, c, result);
            }
            break;
        case Outcome::NoRealRoots: {
            if (result.text != zelmora::texts::kNoRealRoots) {
                fail("wrong no-real-roots text", a, b, c, result);
            }
            const auto eq = zelmora::reference::commonCoefficients(a, b, c);
            if (!eq || Wide{eq->b} * eq->b - Wide{4} * eq->a * eq->c >= 0) {
                fail("no real roots for an equation that has them, or is none", a, b, c, result);
            }
            break;
        }
        case Outcome::Error:
            if (result.text != zelmora::texts::kFailure) {
                fail("wrong failure text", a, b, c, result);
            }
            break;
        case Outcome::Answer: {
            const auto eq = zelmora::reference::commonCoefficients(a, b, c);
            if (!eq) fail("an answer for boxes that do not read as an equation", a, b, c, result);
            if (!result.decimals) fail("an answer without decimals", a, b, c, result);
            if (const char* fault = answerFault(result.text, *eq, *result.decimals)) {
                fail(fault, a, b, c, result);
            }
            break;
        }
        default:
            fail("an outcome that is none of the four", a, b, c, result);
    }
    if (result.outcome != Outcome::Answer && result.decimals) {
        fail("decimals without an answer", a, b, c, result);
    }
    if (anyEmpty && result.outcome != Outcome::EmptyBox) {
        fail("an empty box that did not win", a, b, c, result);
    }
    if (const char* fault = stepsFault(result, a, b, c)) fail(fault, a, b, c, result);
    if (const char* fault = methodsFault(result)) fail(fault, a, b, c, result);

    // Full-width forms read exactly like their ASCII twins.
    const SolveResult twin =
        zelmora::solve(zelmora::reference::asciiTwin(a), zelmora::reference::asciiTwin(b),
                       zelmora::reference::asciiTwin(c), zelmora::Detail::WithSteps);
    if (twin.outcome != result.outcome || twin.text != result.text ||
        (twin.steps && zelmora::linesOf(*twin.steps, zelmora::Method::Formula) !=
                           zelmora::linesOf(*result.steps, zelmora::Method::Formula))) {
        fail("a text and its ASCII twin read differently", a, b, c, result);
    }

    if (const auto expected = zelmora::reference::solveWithin(a, b, c, kReferenceSteps)) {
        ++tally.compared;
        if (expected->outcome != result.outcome || expected->text != result.text) {
            std::fprintf(stderr, "reference: outcome %d, text \"%s\"\n",
                         static_cast<int>(expected->outcome), printable(expected->text).c_str());
            fail("the fast solver and the reference disagree", a, b, c, result);
        }
    }
    return 0;
}
