/*
 * Works an equation through completing the square, writing the textbook lines and returning h and
 * k of (x + h)² = k along with them. The numbers are computed from the coefficients first, and the
 * lines then only display them. With b = 0 it stops after one line; otherwise the sign of k
 * chooses how the work ends. completedSquareOf reads the stored numbers back out of finished
 * steps.
 */
#include "solver/completesquare.h"

#include <cstdlib>

#include "solver/mathtext.h"

namespace zelmora::methods {

namespace {

using namespace mathtext;
using math::Line;

constexpr Ratio kOne{1, 1};
constexpr Ratio kZero{0, 1};

// «1²», «(3/4)²»: the square of a value's size.
Row squareOf(Ratio value) {
    // The sign is dropped because squaring loses it: h = −3/4 is shown as (3/4)².
    const Ratio size{std::abs(value.num), value.den};
    if (size.den == 1) return math::squared(math::number(size.num));
    return math::squared({math::group(fraction(size))});
}

}  // namespace

MethodSteps completedSquare(const Work& w, const std::optional<RootPair>& roots) {
    Lines lines = opened(w);
    if (w.b == 0) {
        // a x² + c = 0 is solved by taking the square root as it stands.
        lines.add(Line() << u"一次项系数 " << math::letter(u"b") << u'=' << math::number(0)
                         << u"，方程中没有一次项，不需要配方，请用直接开平方法");
        // With h = 0 the equation is already x² = −c/a, so the numbers are filled in although the
        // method does not apply.
        return {Method::Square, lines.take(), false,
                CompletedSquare{kZero, ratio(-std::int64_t{w.c}, w.a)}};
    }
    const Ratio b = ratio(w.b, w.a);
    const Ratio moved = ratio(-std::int64_t{w.c}, w.a);  // −c/a
    const Ratio h = ratio(w.b, 2 * std::int64_t{w.a});
    // For 2x² + 4x − 6 = 0, D is 64, so h = 4/4 = 1 and k = 64/16 = 4, which agrees with moved +
    // h² = 3 + 1.
    const Ratio k = ratio(w.delta, 4 * std::int64_t{w.a} * w.a);
    if (w.c != 0) {
        lines.add(Line() << u"移项，得 " << polynomial({w.a, 1}, {w.b, 1}, kZero) << u'='
                         << math::number(-std::int64_t{w.c}));
    }
    if (w.a != 1) {
        lines.add(Line() << u"二次项系数化为 1，得 " << polynomial(kOne, b, kZero) << u'='
                         << fraction(moved));
    }
    // With a = 1 and c = 0, as in x² + 4x = 0, neither step above adds a line.
    if (lines.empty()) lines.add(Line() << polynomial(kOne, b, kZero) << u'=' << math::number(0));

    const Row side = polynomial(kZero, kOne, h);  // x + h
    const Row square = squareOf(h);
    Line right;
    if (moved.num != 0) right << fraction(moved) << u'+';
    right << square;
    lines.add(Line() << u"配方，得 " << polynomial(kOne, b, kZero) << u'+' << square << u'='
                     << right.row());
    lines.add(Line() << u"即 " << math::squared({math::group(side)}) << u'=' << fraction(k));
    // k has the sign of D, so roots must hold a value whenever k is not negative.
    if (k.num < 0) {
        lines.add(Line() << kNoSquareIsNegative);
    } else if (k.num == 0) {
        lines.add(Line() << u"开平方，得 " << side << u'=' << math::number(0));
        lines.add(rootsLine(*roots));
    } else {
        lines.add(Line() << u"开平方，得 " << side << u'=' << plusMinusRootOf(w, k));
        lines.add(rootsLine(*roots));
    }
    return {Method::Square, lines.take(), true, CompletedSquare{h, k}};
}

const CompletedSquare* completedSquareOf(const Steps& steps) {
    const MethodSteps* square = methodOf(steps, Method::Square);
    // The pointer form of any_cast gives null instead of throwing when numbers holds another type.
    return square ? std::any_cast<CompletedSquare>(&square->numbers) : nullptr;
}

}  // namespace zelmora::methods
