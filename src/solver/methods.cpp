#include "solver/methods.h"

#include <cstdlib>
#include <numeric>
#include <utility>

#include "solver/mathtext.h"

namespace zelmora::methods {

namespace {

using namespace mathtext;
using math::Line;

constexpr Ratio kOne{1, 1};
constexpr Ratio kZero{0, 1};

// A method's lines, after clearing the fractions where some were typed.
Lines opened(const Work& w) {
    Lines lines;
    if (w.scale != 1) lines.add(clearedLine(w));
    return lines;
}

Row x() { return {math::letter(u"x")}; }

// √k as written first: «√(3/2)», «√8».
Row writtenRoot(Ratio k) { return {math::root(fraction(k))}; }

// √k for k = Δ / (2a)² ≥ 0 as written first («√(3/2)», «√8») and = its
// simplified form with a whole denominator («√6/2», «2√2») where that
// differs: √k = √Δ / 2|a|. The ± before each.
Row rootOfK(const Work& w, Ratio k) {
    const Row written = writtenRoot(k);
    const std::int64_t twoA = 2 * std::abs(std::int64_t{w.a});
    const std::int64_t g = std::gcd(std::int64_t{w.rootOutside}, twoA);
    const std::int64_t outside = w.rootOutside / g;
    const std::int64_t den = twoA / g;
    Row simplified;
    if (w.rootInside == 1) {
        simplified = fraction({outside, den});
    } else if (den != 1) {
        simplified = {math::over(math::surd(outside, w.rootInside), math::number(den))};
    } else {
        simplified = math::surd(outside, w.rootInside);
    }
    Line out;
    out << u'±' << written;
    if (written != simplified) out << u'=' << u'±' << simplified;
    return out;
}

// «1²», «(3/4)²»: the square of a value's size.
Row squareOf(Ratio value) {
    const Ratio size{std::abs(value.num), value.den};
    if (size.den == 1) return math::squared(math::number(size.num));
    return math::squared({math::group(fraction(size))});
}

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
    const RootValue usual = reduced(root);
    return {usual.q, -usual.p};
}

}  // namespace

CompletedSquare completedSquare(const Work& w, const std::optional<RootPair>& roots) {
    Lines lines = opened(w);
    if (w.b == 0) {
        // a x² + c = 0 is solved by taking the square root as it stands.
        lines.add(Line() << u"一次项系数 " << math::letter(u"b") << u'=' << math::number(0)
                         << u"，方程中没有一次项，不需要配方，请用直接开平方法");
        return {lines.take(), kZero, ratio(-std::int64_t{w.c}, w.a)};
    }
    const Ratio b = ratio(w.b, w.a);
    const Ratio moved = ratio(-std::int64_t{w.c}, w.a);  // −c/a
    const Ratio h = ratio(w.b, 2 * std::int64_t{w.a});
    const Ratio k = ratio(w.delta, 4 * std::int64_t{w.a} * w.a);
    if (w.c != 0) {
        lines.add(Line() << u"移项，得 " << polynomial({w.a, 1}, {w.b, 1}, kZero) << u'='
                         << math::number(-std::int64_t{w.c}));
    }
    if (w.a != 1) {
        lines.add(Line() << u"二次项系数化为 1，得 " << polynomial(kOne, b, kZero) << u'='
                         << fraction(moved));
    }
    if (lines.empty()) lines.add(Line() << polynomial(kOne, b, kZero) << u'=' << math::number(0));

    const Row side = polynomial(kZero, kOne, h);  // x + h
    const Row square = squareOf(h);
    Line right;
    if (moved.num != 0) right << fraction(moved) << u'+';
    right << square;
    lines.add(Line() << u"配方，得 " << polynomial(kOne, b, kZero) << u'+' << square << u'='
                     << right.row());
    lines.add(Line() << u"即 " << math::squared({math::group(side)}) << u'=' << fraction(k));
    if (k.num < 0) {
        lines.add(Line() << kNoSquareIsNegative);
    } else if (k.num == 0) {
        lines.add(Line() << u"开平方，得 " << side << u'=' << math::number(0));
        lines.add(rootsLine(*roots));
    } else {
        lines.add(Line() << u"开平方，得 " << side << u'=' << rootOfK(w, k));
        lines.add(rootsLine(*roots));
    }
    return {lines.take(), h, k};
}

RootTaken rootTaken(const Work& w, const std::optional<RootPair>& roots) {
    Lines lines = opened(w);
    const Ratio k = ratio(-std::int64_t{w.c}, w.a);
    const Row xSquared = powerOfX(2);
    if (w.c != 0) {
        lines.add(Line() << u"移项，得 " << polynomial({w.a, 1}, kZero, kZero) << u'='
                         << math::number(-std::int64_t{w.c}));
    }
    if (w.a != 1) lines.add(Line() << u"二次项系数化为 1，得 " << xSquared << u'=' << fraction(k));
    if (lines.empty()) lines.add(Line() << xSquared << u'=' << math::number(0));
    if (k.num < 0) {
        lines.add(Line() << kNoSquareIsNegative);
    } else if (k.num == 0) {
        lines.add(Line() << u"开平方，得 " << x() << u'=' << math::number(0));
        lines.add(rootsLine(*roots));
    } else {
        lines.add(Line() << u"开平方，得 " << x() << u'=' << rootOfK(w, k));
        lines.add(rootsLine(*roots));
    }
    return {lines.take(), k};
}

Factored factored(const Work& w, const std::optional<RootPair>& roots) {
    const Row delta = Line() << math::letter(u"Δ") << u'=' << math::number(w.delta);
    if (w.delta < 0) {
        return {{Line() << delta << u'<' << math::number(0) << u"，方程没有实数根，不能因式分解"},
                std::nullopt};
    }
    if (w.rootInside != 1) {
        // Without a term in x the square root is taken directly.
        const std::u16string_view instead = w.b == 0 ? u"请用直接开平方法" : u"请用公式法或配方法";
        return {
            {Line() << delta << u" 不是完全平方数，方程不能在有理数范围内因式分解，" << instead},
            std::nullopt};
    }
    Lines lines = opened(w);
    std::int64_t content = std::gcd(std::gcd(std::int64_t{w.a}, std::int64_t{w.b}), w.c);
    if (w.a < 0) content = -content;
    const Ratio a{w.a / content, 1}, b{w.b / content, 1}, c{w.c / content, 1};
    if (content != 1) {
        lines.add(Line() << u"两边同除以 " << math::number(content) << u"，得 "
                         << polynomial(a, b, c) << u'=' << math::number(0));
    }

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
    return {lines.take(), Factors{content, p, q, r, s}};
}

}  // namespace zelmora::methods
