#include "solver/steps.h"

#include <cstdlib>
#include <numeric>

#include "arith/conversions.h"

namespace zelmora {

namespace {

constexpr std::u16string_view kMinus = u"−";  // U+2212, the minus sign of math

// Built by appending: GCC 12 warns falsely (-Wrestrict) about a literal
// joined to the front of a temporary string.
std::u16string number(std::int64_t value) {
    if (value >= 0) return numberText(value);
    std::u16string text(kMinus);
    text.append(numberText(-value));
    return text;
}

// A value substituted into a formula: negative ones in parentheses.
std::u16string substituted(std::int64_t value) {
    if (value >= 0) return number(value);
    std::u16string text(u"(");
    text.append(number(value)).append(u")");
    return text;
}

// k√m, with k = 1 left out.
std::u16string surd(std::int64_t k, std::int64_t m) {
    return (k == 1 ? std::u16string() : number(k)) + u"√" + number(m);
}

// One term of the equation as students write it: the coefficient 1 or −1
// without its 1, the sign as an operator after the first term.
void appendTerm(std::u16string& out, std::int64_t coefficient, std::u16string_view power) {
    if (coefficient == 0) return;
    const bool first = out.empty();
    const std::int64_t size = std::abs(coefficient);
    if (coefficient < 0) out += first ? u"−" : u" − ";
    if (coefficient > 0 && !first) out += u" + ";
    if (size != 1 || power.empty()) out += numberText(size);
    out += power;
}

std::u16string equation(const Work& w) {
    std::u16string out;
    appendTerm(out, w.a, u"x²");
    appendTerm(out, w.b, u"x");
    appendTerm(out, w.c, u"");
    return out + u" = 0";
}

std::u16string coefficientsLine(const Work& w) {
    return u"a = " + number(w.a) + u"，b = " + number(w.b) + u"，c = " + number(w.c);
}

// 解： and the coefficients, after clearing the fractions where some were typed.
void appendOpening(std::vector<std::u16string>& lines, const Work& w) {
    if (w.scale == 1) {
        lines.push_back(u"解：" + coefficientsLine(w));
        return;
    }
    lines.push_back(u"解：去分母，方程两边同乘 " + numberText(w.scale) + u"：" + equation(w));
    lines.push_back(coefficientsLine(w));
}

std::u16string deltaLine(const Work& w) {
    return u"Δ = b² − 4ac = " + substituted(w.b) + u"² − 4×" + substituted(w.a) + u"×" +
           substituted(w.c) + u" = " + number(w.delta);
}

// √Δ as huajian writes it: "0", "r", "根号m" or "k倍根号m".
void readRoot(Work& w, std::u16string_view rootText) {
    const std::size_t radical = rootText.find(u"根号");
    if (radical == std::u16string_view::npos) {
        w.rootOutside = toLong(parseNumber(rootText));
        w.rootInside = 1;
        return;
    }
    const std::size_t times = rootText.find(u"倍");
    w.rootOutside =
        times == std::u16string_view::npos ? 1 : toLong(parseNumber(rootText.substr(0, times)));
    w.rootInside = toLong(parseNumber(rootText.substr(radical + 2)));
}

std::u16string rootValue(const Work& w) {
    if (w.rootInside == 1) return number(w.rootOutside);
    return surd(w.rootOutside, w.rootInside);
}

// A root text of the answer in math notation: «(-2+2倍根号2) /-2» reads
// «(−2 + 2√2) / (−2)», «1/-2» reads «1/(−2)». Only the notation changes.
std::u16string mathForm(std::u16string_view answer) {
    std::u16string out;
    auto endsWith = [&out](std::u16string_view tail) {
        return out.size() >= tail.size() &&
               out.compare(out.size() - tail.size(), tail.size(), tail.data(), tail.size()) == 0;
    };
    for (std::size_t i = 0; i < answer.size();) {
        const std::u16string_view rest = answer.substr(i);
        if (rest.starts_with(u"倍根号") || rest.starts_with(u"根号")) {
            out += u"√";
            i += rest.starts_with(u"倍") ? 3 : 2;
        } else if (rest.starts_with(u") /")) {
            out += u") / ";
            i += 3;
        } else if (rest.front() == u'-' && (endsWith(u"/") || endsWith(u"/ "))) {
            // A denominator with its sign, always the end of the text.
            out += u"(" + std::u16string(kMinus) + std::u16string(rest.substr(1)) + u")";
            break;
        } else if (rest.front() == u'-' || rest.front() == u'+') {
            const bool unary = out.empty() || endsWith(u"(");
            if (rest.front() == u'-') {
                out += unary ? std::u16string(kMinus) : u" " + std::u16string(kMinus) + u" ";
            } else {
                out += u" + ";
            }
            ++i;
        } else {
            out += rest.front();
            ++i;
        }
    }
    return out;
}

// (p + sign·k√m) / q in its usual form: the common factor of p, k and q
// taken out, the denominator positive, a zero term and a denominator of 1
// left out. k = 0 is a rational root (p / q).
std::u16string usualForm(std::int64_t p, int sign, std::int64_t k, std::int64_t m, std::int64_t q) {
    const std::int64_t g = std::gcd(std::gcd(p, k), q);
    p /= g;
    k /= g;
    q /= g;
    if (q < 0) {
        p = -p;
        q = -q;
        sign = -sign;
    }
    std::u16string numerator;
    if (k == 0) {
        numerator = number(p);
    } else if (p == 0) {
        numerator = (sign < 0 ? std::u16string(kMinus) : u"") + surd(k, m);
    } else {
        numerator = number(p) + (sign < 0 ? u" − " : u" + ") + surd(k, m);
    }
    if (q == 1) return numerator;
    if (k != 0 && p != 0) return u"(" + numerator + u") / " + number(q);
    return numerator + u"/" + number(q);
}

// The answer's root, and where its form is unusual, = the usual form.
std::u16string rootForm(const Work& w, int sign, std::u16string_view answer) {
    const std::int64_t p = -std::int64_t{w.b};
    const std::int64_t q = 2 * std::int64_t{w.a};
    const std::u16string shown = mathForm(answer);
    const std::u16string usual = w.rootInside == 1
                                     ? usualForm(p + sign * std::int64_t{w.rootOutside}, 1, 0, 1, q)
                                     : usualForm(p, sign, w.rootOutside, w.rootInside, q);
    return shown == usual ? shown : shown + u" = " + usual;
}

}  // namespace

Steps stepsWithoutRealRoots(const Work& work) {
    Steps steps{work, {}};
    appendOpening(steps.lines, work);
    steps.lines.push_back(deltaLine(work));
    steps.lines.push_back(u"Δ < 0，方程没有实数根");
    return steps;
}

Steps stepsToRoots(Work work, std::u16string_view rootText, std::u16string_view x1,
                   std::u16string_view x2) {
    readRoot(work, rootText);
    Steps steps{work, {}};
    std::vector<std::u16string>& lines = steps.lines;
    appendOpening(lines, work);
    lines.push_back(deltaLine(work) + (work.delta == 0 ? u"，方程有两个相等的实数根"
                                                       : u" > 0，方程有两个不相等的实数根"));
    if (work.rootInside != 1 && work.rootOutside != 1) {
        lines.push_back(u"√Δ = √" + number(work.delta) + u" = " + rootValue(work));
    }
    lines.push_back(u"x = (−b ± √Δ) / (2a) = (" + number(-std::int64_t{work.b}) + u" ± " +
                    rootValue(work) + u") / " + substituted(2 * std::int64_t{work.a}));
    if (work.delta == 0) {
        lines.push_back(u"x₁ = x₂ = " + rootForm(work, +1, x1));
    } else {
        lines.push_back(u"x₁ = " + rootForm(work, +1, x1) + u"，x₂ = " + rootForm(work, -1, x2));
    }
    return steps;
}

namespace {

constexpr bool plainSignsInOrder() {
    std::size_t next = 0;
    for (const MathSign& row : kMathSignTable) {
        if (row.plain.empty()) continue;
        if (next >= kMathSigns.size() || kMathSigns[next] != row.sign) return false;
        ++next;
    }
    return next == kMathSigns.size();
}
static_assert(plainSignsInOrder());

}  // namespace

const MathSign* findMathSign(char16_t sign) {
    for (const MathSign& row : kMathSignTable)
        if (row.sign == sign) return &row;
    return nullptr;
}

std::u16string plainMath(std::u16string_view line) {
    std::u16string out;
    bool inRoot = false;  // inside the digits (or Δ) after √, closed by ")"
    for (char16_t ch : line) {
        const bool radicand = (ch >= u'0' && ch <= u'9') || ch == u'Δ';
        if (inRoot && !radicand) {
            out += u')';
            inRoot = false;
        }
        const MathSign* sign = findMathSign(ch);
        if (!sign || sign->plain.empty()) {
            out += ch;
        } else {
            out += sign->plain;
            if (ch == u'√') inRoot = true;
        }
    }
    if (inRoot) out += u')';
    return out;
}

}  // namespace zelmora
