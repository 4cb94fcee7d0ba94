#include "solver/steps.h"

#include <cstdlib>
#include <iterator>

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

std::u16string rootValue(const Work& w) {
    if (w.rootInside == 1) return number(w.rootOutside);
    return surd(w.rootOutside, w.rootInside);
}

// A root in the answer's terms, in math notation: «(−2 + 2√2) / (−2)»,
// «1/(−2)», «0 + 2√2». Only the notation differs from the answer's text.
std::u16string shownForm(const RootValue& root) {
    if (root.k == 0) {
        if (root.q == 1) return number(root.p);
        return number(root.p) + u"/" + substituted(root.q);
    }
    const std::u16string numerator =
        number(root.p) + (root.k < 0 ? u" − " : u" + ") + surd(std::abs(root.k), root.m);
    if (root.q == 1) return numerator;
    return u"(" + numerator + u") / " + substituted(root.q);
}

// The answer's root, and where its terms are unusual, = the usual terms.
std::u16string rootForm(const RootValue& root) {
    const std::u16string shown = shownForm(root);
    const std::u16string usual = usualForm(root);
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

Steps stepsToRoots(Work work, SimplifiedRoot root, const RootPair& roots) {
    work.rootOutside = static_cast<std::int32_t>(root.outside);
    work.rootInside = static_cast<std::int32_t>(root.inside);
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
        lines.push_back(u"x₁ = x₂ = " + rootForm(roots.x1));
    } else {
        lines.push_back(u"x₁ = " + rootForm(roots.x1) + u"，x₂ = " + rootForm(roots.x2));
    }
    return steps;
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

std::u16string plainMath(std::u16string_view line) {
    // What each of kMathSigns becomes, in its order; √ opens a parenthesis.
    constexpr std::u16string_view kSpelled[] = {u"^2", u"sqrt(", u"+/-", u"*",
                                                u"-",  u"D",     u"1",   u"2"};
    static_assert(std::size(kSpelled) == kMathSigns.size());
    std::u16string out;
    bool inRoot = false;  // inside the digits (or Δ) after √, closed by ")"
    for (char16_t ch : line) {
        const bool radicand = (ch >= u'0' && ch <= u'9') || ch == u'Δ';
        if (inRoot && !radicand) {
            out += u')';
            inRoot = false;
        }
        const std::size_t sign = kMathSigns.find(ch);
        if (sign == std::u16string_view::npos) {
            out += ch;
        } else {
            out += kSpelled[sign];
            if (ch == u'√') inRoot = true;
        }
    }
    if (inRoot) out += u')';
    return out;
}

}  // namespace zelmora
