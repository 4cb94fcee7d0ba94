/*
 * Solves a x² + c = 0 by moving c across, dividing by a to reach x² = k and letting the sign of k
 * choose the ending. The lines start from opened, which may already hold the cleared fractions.
 * The finished steps carry k, and rootTakenOf reads it back.
 */
#include "solver/roottaking.h"

#include "solver/mathtext.h"

namespace zelmora::methods {

namespace {

using namespace mathtext;
using math::Line;

constexpr Ratio kZero{0, 1};

Row x() { return {math::letter(u"x")}; }

}  // namespace

std::optional<MethodSteps> rootTaken(const Work& w, const std::optional<RootPair>& roots) {
    if (w.b != 0) return std::nullopt;  // a term in x: no square to take the root of
    Lines lines = opened(w);
    const Ratio k = ratio(-std::int64_t{w.c}, w.a);
    const Row xSquared = powerOfX(2);
    if (w.c != 0) {
        lines.add(Line() << u"移项，得 " << polynomial({w.a, 1}, kZero, kZero) << u'='
                         << math::number(-std::int64_t{w.c}));
    }
    if (w.a != 1) lines.add(Line() << u"二次项系数化为 1，得 " << xSquared << u'=' << fraction(k));
    // For a plain x² = 0 no step above wrote a line, so the equation itself opens the solution.
    if (lines.empty()) lines.add(Line() << xSquared << u'=' << math::number(0));
    // With b = 0, Δ = −4ac has the sign of k, so roots is empty just in this branch.
    if (k.num < 0) {
        lines.add(Line() << kNoSquareIsNegative);
    } else if (k.num == 0) {
        lines.add(Line() << u"开平方，得 " << x() << u'=' << math::number(0));
        lines.add(rootsLine(*roots));
    } else {
        lines.add(Line() << u"开平方，得 " << x() << u'=' << plusMinusRootOf(w, k));
        lines.add(rootsLine(*roots));
    }
    return MethodSteps{Method::Root, lines.take(), true, RootTaken{k}};
}

const RootTaken* rootTakenOf(const Steps& steps) {
    const MethodSteps* root = methodOf(steps, Method::Root);
    return root ? std::any_cast<RootTaken>(&root->numbers) : nullptr;
}

}  // namespace zelmora::methods
