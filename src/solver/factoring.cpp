/*
 * Solves a quadratic by factoring over the rationals and writes out the worked steps. A negative
 * or non-square Δ is refused with an explanation; otherwise the common content is divided out and
 * the factors are built from the roots passed in, not searched for. The shape of the reduced
 * equation then picks the wording and the factor order, and the numbers are stored with the lines
 * so that factoredOf can fetch them from the finished steps.
 */
#include "solver/factoring.h"

#include <numeric>
#include <utility>

#include "solver/mathtext.h"

namespace zelmora::methods {

namespace {

using namespace mathtext;
using math::Line;

constexpr Ratio kZero{0, 1};

Row x() { return {math::letter(u"x")}; }

// p x + q.
Row linearOf(std::int64_t p, std::int64_t q) { return polynomial(kZero, {p, 1}, {q, 1}); }

// p x + q as a factor: «x», «(2x − 3)».
Row factorOf(std::int64_t p, std::int64_t q) {
    if (q == 0 && p == 1) return x();
    return {math::group(linearOf(p, q))};
}

// p x + q = 0, the factor set to zero.
Row factorZero(std::int64_t p, std::int64_t q) {
    return Line() << linearOf(p, q) << u'=' << math::number(0);
}

// The factor d x − n that a rational root n/d gives.
std::pair<std::int64_t, std::int64_t> factorOfRoot(const RootValue& root) {
    // Lowest terms keep the factor free of a common divisor: −6/4 becomes −3/2 and gives 2x + 3.
    const RootValue usual = reduced(root);
    return {usual.q, -usual.p};
}

}  // namespace

MethodSteps factored(const Work& w, const std::optional<RootPair>& roots) {
    const Row delta = Line() << math::letter(u"Δ") << u'=' << math::number(w.delta);
    if (w.delta < 0) {
        return {Method::Factor,
                {Line() << delta << u'<' << math::number(0) << u"，方程没有实数根，不能因式分解"},
                false,
                Factored{}};
    }
    if (w.rootInside != 1) {
        // Without a term in x the square root is taken directly.
        const std::u16string_view instead = w.b == 0 ? u"请用直接开平方法" : u"请用公式法或配方法";
        return {
            Method::Factor,
            {Line() << delta << u" 不是完全平方数，方程不能在有理数范围内因式分解，" << instead},
            false,
            Factored{}};
    }
    Lines lines = opened(w);
    // Taking a's sign makes the reduced leading coefficient positive: −2x² + 4x + 6 has content −2
    // and leaves x² − 2x − 3.
    std::int64_t content = std::gcd(std::gcd(std::int64_t{w.a}, std::int64_t{w.b}), w.c);
    if (w.a < 0) content = -content;
    const Ratio a{w.a / content, 1}, b{w.b / content, 1}, c{w.c / content, 1};
    if (content != 1) {
        lines.add(Line() << u"两边同除以 " << math::number(content) << u"，得 "
                         << polynomial(a, b, c) << u'=' << math::number(0));
    }

    // roots must hold a value by this point. With the content gone, the two factors multiply to
    // exactly the reduced polynomial: 2x² − 5x + 3 has roots 3/2 and 1, giving (2x − 3)(x − 1).
    auto [p, q] = factorOfRoot(roots->x1);
    auto [r, s] = factorOfRoot(roots->x2);
    if (w.delta == 0) {
        if (q == 0) {
            // a x² = 0: x² is x·x.
            if (content == 1) lines.add(Line() << powerOfX(2) << u'=' << math::number(0));
            lines.add(Line() << u"即 " << x() << u'·' << x() << u'=' << math::number(0));
        } else {
            lines.add(Line() << u"用完全平方公式，得 " << math::squared(factorOf(p, q)) << u'='
                             << math::number(0));
        }
        lines.add(factorZero(p, q));
    } else {
        std::u16string_view way = u"用十字相乘法，得 ";
        if (c.num == 0) {
            // The factor x first: x(2x − 3).
            if (q != 0) {
                std::swap(p, r);
                std::swap(q, s);
            }
            way = u"提公因式，得 ";
        } else if (b.num == 0) {
            // (dx)² − n² = (dx + n)(dx − n), the "+" factor first.
            if (q < 0) {
                // Swapping p with r and q with s together keeps each factor whole. For 4x² − 9
                // this puts 2x + 3 first, so q = 3 can be shown as the squared number.
                std::swap(p, r);
                std::swap(q, s);
            }
            const Row dx = p == 1 ? x() : Row{math::group(Line() << math::number(p) << x())};
            lines.add(Line() << math::squared(dx) << u'−' << math::squared(math::number(q)) << u'='
                             << math::number(0));
            way = u"用平方差公式，得 ";
        }
        lines.add(Line() << way << factorOf(p, q) << factorOf(r, s) << u'=' << math::number(0));
        lines.add(Line() << factorZero(p, q) << u" 或 " << factorZero(r, s));
    }
    lines.add(rootsLine(*roots));
    // The original left side equals content·(px + q)(rx + s), in the order displayed; a double
    // root stores the same factor twice.
    return {Method::Factor, lines.take(), true, Factored{Factors{content, p, q, r, s}}};
}

// The pointer refers into steps and lives no longer than it. Non-null does not mean success, since
// refused equations store a default Factored.
const Factored* factoredOf(const Steps& steps) {
    const MethodSteps* factor = methodOf(steps, Method::Factor);
    return factor ? std::any_cast<Factored>(&factor->numbers) : nullptr;
}

}  // namespace zelmora::methods
