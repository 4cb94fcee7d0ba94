#include "solver/mathtext.h"

#include <cstdlib>
#include <numeric>

#include "arith/conversions.h"

namespace zelmora::mathtext {

Ratio ratio(std::int64_t num, std::int64_t den) {
    const std::int64_t g = std::gcd(num, den);
    num /= g;
    den /= g;
    if (den < 0) return {-num, -den};
    return {num, den};
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) about a literal
// joined to the front of a temporary string.
std::u16string number(std::int64_t value) {
    if (value >= 0) return numberText(value);
    std::u16string text(kMinus);
    text.append(numberText(-value));
    return text;
}

std::u16string substituted(std::int64_t value) {
    if (value >= 0) return number(value);
    std::u16string text(u"(");
    text.append(number(value)).append(u")");
    return text;
}

std::u16string fraction(Ratio value) {
    if (value.den == 1) return number(value.num);
    return number(value.num) + u"/" + numberText(value.den);
}

std::u16string surd(std::int64_t k, std::int64_t m) {
    return (k == 1 ? std::u16string() : number(k)) + u"√" + number(m);
}

void appendTerm(std::u16string& out, Ratio coefficient, std::u16string_view power) {
    if (coefficient.num == 0) return;
    const bool first = out.empty();
    const Ratio size{std::abs(coefficient.num), coefficient.den};
    if (coefficient.num < 0) out += first ? u"−" : u" − ";
    if (coefficient.num > 0 && !first) out += u" + ";
    if (power.empty() || size.den == 1) {
        if (size.num != 1 || size.den != 1 || power.empty()) out += fraction(size);
    } else {
        // Appended piece by piece: see number().
        out += u'(';
        out += fraction(size);
        out += u')';
    }
    out += power;
}

std::u16string polynomial(Ratio a, Ratio b, Ratio c) {
    std::u16string out;
    appendTerm(out, a, u"x²");
    appendTerm(out, b, u"x");
    appendTerm(out, c, u"");
    return out.empty() ? u"0" : out;
}

std::u16string usualForm(const RootValue& value) {
    const RootValue root = reduced(value);
    const std::int64_t k = std::abs(root.k);
    std::u16string numerator;
    if (k == 0) {
        numerator = number(root.p);
    } else if (root.p == 0) {
        numerator = (root.k < 0 ? std::u16string(kMinus) : u"") + surd(k, root.m);
    } else {
        numerator = number(root.p) + (root.k < 0 ? u" − " : u" + ") + surd(k, root.m);
    }
    if (root.q == 1) return numerator;
    if (k != 0 && root.p != 0) return u"(" + numerator + u") / " + number(root.q);
    return numerator + u"/" + number(root.q);
}

std::u16string rootsLine(const RootPair& roots) {
    if (sameNumber(roots.x1, roots.x2)) return u"x₁ = x₂ = " + usualForm(roots.x1);
    return u"x₁ = " + usualForm(roots.x1) + u"，x₂ = " + usualForm(roots.x2);
}

}  // namespace zelmora::mathtext
