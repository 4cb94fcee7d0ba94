#include "solver/steps.h"

#include <cstdlib>

#include "arith/conversions.h"
#include "solver/mathtext.h"
#include "solver/methods.h"

namespace zelmora {

namespace {

using namespace mathtext;

std::u16string equation(const Work& w) {
    return polynomial({w.a, 1}, {w.b, 1}, {w.c, 1}) + u" = 0";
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

// Every method beside the formula method.
void addMethods(Steps& steps, const std::optional<RootPair>& roots) {
    steps.square = methods::completedSquare(steps.work, roots);
    steps.factor = methods::factored(steps.work, roots);
    if (steps.work.b == 0) steps.root = methods::rootTaken(steps.work, roots);
}

}  // namespace

std::u16string_view methodName(Method method) {
    switch (method) {
        case Method::Root:
            return u"直接开平方法";
        case Method::Square:
            return u"配方法";
        case Method::Formula:
            break;
        case Method::Factor:
            return u"因式分解法";
    }
    return u"公式法";
}

std::vector<Method> methodsOf(const Steps& steps) {
    std::vector<Method> offered;
    if (steps.root) offered.push_back(Method::Root);
    offered.insert(offered.end(), {Method::Square, Method::Formula, Method::Factor});
    return offered;
}

const std::vector<std::u16string>& linesOf(const Steps& steps, Method method) {
    static const std::vector<std::u16string> kNone;
    switch (method) {
        case Method::Root:
            return steps.root ? steps.root->lines : kNone;
        case Method::Square:
            return steps.square.lines;
        case Method::Formula:
            break;
        case Method::Factor:
            return steps.factor.lines;
    }
    return steps.lines;
}

Steps stepsWithoutRealRoots(const Work& work) {
    Steps steps;
    steps.work = work;
    addMethods(steps, std::nullopt);
    appendOpening(steps.lines, work);
    steps.lines.push_back(deltaLine(work));
    steps.lines.push_back(u"Δ < 0，方程没有实数根");
    return steps;
}

Steps stepsToRoots(Work work, SimplifiedRoot root, const RootPair& roots) {
    work.rootOutside = static_cast<std::int32_t>(root.outside);
    work.rootInside = static_cast<std::int32_t>(root.inside);
    Steps steps;
    steps.work = work;
    steps.roots = roots;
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
    addMethods(steps, roots);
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
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char16_t ch = line[i];
        const bool radicand = (ch >= u'0' && ch <= u'9') || ch == u'Δ';
        if (inRoot && !radicand) {
            out += u')';
            inRoot = false;
        }
        const MathSign* sign = findMathSign(ch);
        if (!sign || sign->plain.empty()) {
            out += ch;
        } else if (ch == u'√' && i + 1 < line.size() && line[i + 1] == u'(') {
            out += u"sqrt";  // √(3/2) brings its own parentheses
        } else {
            out += sign->plain;
            if (ch == u'√') inRoot = true;
        }
    }
    if (inRoot) out += u')';
    return out;
}

}  // namespace zelmora
