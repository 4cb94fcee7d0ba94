/*
 * Writes the quadratic-formula solution as a sequence of display lines. The opening settles the
 * coefficients with a > 0, while Δ and its split √Δ = rootOutside·√rootInside are read ready-made
 * from Work. The Δ line also states what kind of roots there are. Without roots the solution ends
 * there; otherwise the substituted formula and the final roots follow.
 */
#include "solver/formula.h"

#include <cstdlib>
#include <numeric>

#include "solver/mathtext.h"

namespace zelmora::methods {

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

// A whole root is written without a radical: Δ = 49, split as 7·√1, gives 7, while Δ = 24 gives
// 2√6.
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

// −b with the value visibly put in: a negative b keeps its own sign inside the group, while b = 3
// gives plain −3. Zero gives an empty row, which tells plusMinus to start with ±.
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
    // Here the numerator would be a bare ± 0, so the line ends in 0 instead.
    if (b == 0 && w.delta == 0) return line << math::number(0);  // a x² = 0
    line << math::over(plusMinus(b == 0 ? Row{} : math::number(-b), rootValue(w)),
                       math::number(2 * a));
    if (w.rootInside != 1 && w.rootOutside != 0) {
        // The divisor must go into b, rootOutside and 2a alike, so the divisions below are exact.
        // std::gcd ignores signs, and gcd(0, n) = n, so b = 0 sets no limit. For a = 1, b = −4, √Δ
        // = 2√6, g is 2 and 2a / g is 1, so 2 ± √6 is written without a fraction.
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
        // All three signs flip together, which leaves b² and 4ac unchanged, so work.delta and its
        // root parts still fit: −x² + 2x + 3 and x² − 2x − 3 both have Δ = 16.
        o = {-o.a, -o.b, -o.c};
        lines.add(Line() << u"两边同乘 " << math::number(-1) << u"，得 "
                         << generalForm(o.a, o.b, o.c));
    }
    lines.add(coefficientsLine(o.a, o.b, o.c));
    return o;
}

}  // namespace

MethodSteps formula(const Work& work, const std::optional<RootPair>& roots) {
    Lines lines;
    const Opening o = appendOpening(lines, work);
    // Returning here keeps formulaLine from writing the root of a negative number.
    if (!roots) {
        lines.add(deltaLine(o.a, o.b, o.c, work.delta));
        lines.add(Line() << math::letter(u"Δ") << u'<' << math::number(0) << u"，方程没有实数根");
        return {Method::Formula, lines.take()};
    }
    Line delta;
    delta << deltaLine(o.a, o.b, o.c, work.delta);
    if (work.delta == 0) {
        delta << u"，方程有两个相等的实数根";
    } else {
        delta << u'>' << math::number(0) << u"，方程有两个不相等的实数根";
    }
    lines.add(delta);
    // Needed only when a factor came out and a radical remains, as in √24 = 2√6. √5 has nothing to
    // take out, and a whole root is left to formulaLine.
    if (work.rootInside != 1 && work.rootOutside != 1) {
        lines.add(Line() << math::root({math::letter(u"Δ")}) << u'='
                         << math::root(math::number(work.delta)) << u'=' << rootValue(work));
    }
    // a and b come from the opening, since work's own may have the opposite signs.
    lines.add(formulaLine(work, o.a, o.b));
    lines.add(rootsLine(*roots));
    return {Method::Formula, lines.take()};
}

}  // namespace zelmora::methods
