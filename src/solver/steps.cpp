#include "solver/steps.h"

#include <cstdlib>
#include <numeric>

#include "arith/conversions.h"
#include "math/signs.h"
#include "solver/mathtext.h"
#include "solver/methods.h"

namespace zelmora {

namespace {

using namespace mathtext;
using math::Line;

Row coefficientsLine(std::int64_t a, std::int64_t b, std::int64_t c) {
    return Line() << math::letter(u"a") << u'=' << math::number(a) << u"，" << math::letter(u"b")
                  << u'=' << math::number(b) << u"，" << math::letter(u"c") << u'='
                  << math::number(c);
}

// Δ = b² − 4ac = (−5)² − 4×2×3 = 1, the coefficients as the lines write them.
Row deltaLine(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t delta) {
    return Line() << math::letter(u"Δ") << u'=' << math::squared({math::letter(u"b")}) << u'−'
                  << math::number(4) << math::letter(u"a") << math::letter(u"c") << u'='
                  << math::squared(math::substituted(b)) << u'−' << math::number(4) << u'×'
                  << math::substituted(a) << u'×' << math::substituted(c) << u'='
                  << math::number(delta);
}

Row rootValue(const Work& w) {
    if (w.rootInside == 1) return math::number(w.rootOutside);
    return math::surd(w.rootOutside, w.rootInside);
}

// The formula's numerator of −b and √Δ as given: «−(−4) ± √24», «± 2√6» for b = 0.
Row plusMinus(Row minusB, Row rootOfDelta) {
    Line out;
    if (!minusB.empty()) out << minusB;
    return out << u'±' << rootOfDelta;
}

Row negated(std::int64_t b) {
    if (b == 0) return {};
    if (b < 0) return Line() << u'−' << math::group(math::number(b));
    return math::number(-b);
}

// x = (−b ± √(b² − 4ac)) / (2a) = (−(−4) ± √24) / (2×2) = (4 ± 2√6) / 4, and
// where the fraction reduces, = (2 ± √6) / 2. Expects a > 0.
Row formulaLine(const Work& w, std::int64_t a, std::int64_t b) {
    const Row formula = {
        math::letter(u"x"), math::sign(u'='),
        math::over(Line() << u'−' << math::letter(u"b") << u'±'
                          << math::root(Line() << math::squared({math::letter(u"b")}) << u'−'
                                               << math::number(4) << math::letter(u"a")
                                               << math::letter(u"c")),
                   Line() << math::number(2) << math::letter(u"a"))};
    Line line;
    line << formula << u'='
         << math::over(plusMinus(negated(b), {math::root(math::number(w.delta))}),
                       Line() << math::number(2) << u'×' << math::number(a))
         << u'=';
    if (b == 0 && w.delta == 0) return line << math::number(0);  // a x² = 0
    line << math::over(plusMinus(b == 0 ? Row{} : math::number(-b), rootValue(w)),
                       math::number(2 * a));
    if (w.rootInside != 1 && w.rootOutside != 0) {
        const std::int64_t g = std::gcd(std::gcd(b, std::int64_t{w.rootOutside}), 2 * a);
        if (g > 1) {
            const Row numerator = plusMinus(b == 0 ? Row{} : math::number(-b / g),
                                            math::surd(w.rootOutside / g, w.rootInside));
            line << u'=';
            if (2 * a / g == 1) {
                line << numerator;
            } else {
                line << math::over(numerator, math::number(2 * a / g));
            }
        }
    }
    return line;
}

// 解：, the fractions cleared and the equation multiplied by −1 where a < 0,
// and the coefficients the formula takes: a > 0.
struct Opening {
    std::int64_t a, b, c;
};

Opening appendOpening(Lines& lines, const Work& w) {
    if (w.scale != 1) lines.add(clearedLine(w));
    Opening o{w.a, w.b, w.c};
    if (w.a < 0) {
        o = {-o.a, -o.b, -o.c};
        lines.add(Line() << u"两边同乘 " << math::number(-1) << u"，得 "
                         << generalForm(o.a, o.b, o.c));
    }
    lines.add(coefficientsLine(o.a, o.b, o.c));
    return o;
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

const std::vector<math::Row>& linesOf(const Steps& steps, Method method) {
    static const std::vector<math::Row> kNone;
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
    Lines lines;
    const Opening o = appendOpening(lines, work);
    lines.add(deltaLine(o.a, o.b, o.c, work.delta));
    lines.add(Line() << math::letter(u"Δ") << u'<' << math::number(0) << u"，方程没有实数根");
    steps.lines = lines.take();
    return steps;
}

Steps stepsToRoots(Work work, SimplifiedRoot root, const RootPair& roots) {
    work.rootOutside = static_cast<std::int32_t>(root.outside);
    work.rootInside = static_cast<std::int32_t>(root.inside);
    Steps steps;
    steps.work = work;
    steps.roots = roots;
    Lines lines;
    const Opening o = appendOpening(lines, work);
    Line delta;
    delta << deltaLine(o.a, o.b, o.c, work.delta);
    if (work.delta == 0) {
        delta << u"，方程有两个相等的实数根";
    } else {
        delta << u'>' << math::number(0) << u"，方程有两个不相等的实数根";
    }
    lines.add(delta);
    if (work.rootInside != 1 && work.rootOutside != 1) {
        lines.add(Line() << math::root({math::letter(u"Δ")}) << u'='
                         << math::root(math::number(work.delta)) << u'=' << rootValue(work));
    }
    lines.add(formulaLine(work, o.a, o.b));
    lines.add(rootsLine(roots));
    steps.lines = lines.take();
    addMethods(steps, roots);
    return steps;
}

namespace {

using math::kMathSigns;
using math::kMathSignTable;
using math::MathSign;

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
        const MathSign* sign = math::findMathSign(ch);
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
