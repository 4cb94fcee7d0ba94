#include "solver/methods.h"

#include <cstdlib>
#include <numeric>
#include <utility>

#include "arith/conversions.h"
#include "solver/mathtext.h"

namespace zelmora::methods {

namespace {

using namespace mathtext;

constexpr Ratio kOne{1, 1};
constexpr Ratio kZero{0, 1};

// The lines of one method: the first starts with 解：, after clearing the
// fractions where some were typed.
class Lines {
public:
    explicit Lines(const Work& w) {
        if (w.scale != 1) {
            add(u"去分母，方程两边同乘 " + numberText(w.scale) + u"：" +
                polynomial({w.a, 1}, {w.b, 1}, {w.c, 1}) + u" = 0");
        }
    }
    void add(std::u16string line) {
        m_lines.push_back(m_lines.empty() ? u"解：" + line : std::move(line));
    }
    bool empty() const { return m_lines.empty(); }
    std::vector<std::u16string> take() { return std::move(m_lines); }

private:
    std::vector<std::u16string> m_lines;
};

// √k for k = Δ / (2a)² ≥ 0 as written first («√(3/2)», «√8») and = its
// simplified form with a whole denominator («√6/2», «2√2») where that
// differs: √k = √Δ / 2|a|.
std::u16string rootOfK(const Work& w, Ratio k) {
    const std::u16string written = k.den == 1 ? u"√" + number(k.num) : u"√(" + fraction(k) + u")";
    const std::int64_t twoA = 2 * std::abs(std::int64_t{w.a});
    const std::int64_t g = std::gcd(std::int64_t{w.rootOutside}, twoA);
    const std::int64_t outside = w.rootOutside / g;
    const std::int64_t den = twoA / g;
    std::u16string simplified;
    if (w.rootInside == 1) {
        simplified = fraction({outside, den});
    } else {
        simplified = surd(outside, w.rootInside);
        if (den != 1) simplified += u"/" + numberText(den);
    }
    return written == simplified ? written : written + u" = ±" + simplified;
}

// «1²», «(3/4)²»: the square of a value's size.
std::u16string squareOf(Ratio value) {
    const Ratio size{std::abs(value.num), value.den};
    if (size.den == 1) return number(size.num) + u"²";
    return u"(" + fraction(size) + u")²";
}

// p x + q as a factor: «x», «(2x − 3)».
std::u16string factorText(std::int64_t p, std::int64_t q) {
    const std::u16string inner = polynomial(kZero, {p, 1}, {q, 1});
    return q == 0 && p == 1 ? inner : u"(" + inner + u")";
}

// p x + q = 0, the factor set to zero.
std::u16string factorZero(std::int64_t p, std::int64_t q) {
    return polynomial(kZero, {p, 1}, {q, 1}) + u" = 0";
}

// The factor d x − n that a rational root n/d gives.
std::pair<std::int64_t, std::int64_t> factorOf(const RootValue& root) {
    const RootValue usual = reduced(root);
    return {usual.q, -usual.p};
}

}  // namespace

CompletedSquare completedSquare(const Work& w, const std::optional<RootPair>& roots) {
    Lines lines(w);
    if (w.b == 0) {
        // a x² + c = 0 is solved by taking the square root as it stands.
        lines.add(u"一次项系数 b = 0，方程中没有一次项，不需要配方，请用直接开平方法");
        return {lines.take(), kZero, ratio(-std::int64_t{w.c}, w.a)};
    }
    const Ratio b = ratio(w.b, w.a);
    const Ratio moved = ratio(-std::int64_t{w.c}, w.a);  // −c/a
    const Ratio h = ratio(w.b, 2 * std::int64_t{w.a});
    const Ratio k = ratio(w.delta, 4 * std::int64_t{w.a} * w.a);
    if (w.c != 0) {
        lines.add(u"移项，得 " + polynomial({w.a, 1}, {w.b, 1}, kZero) + u" = " +
                  number(-std::int64_t{w.c}));
    }
    if (w.a != 1) {
        lines.add(u"二次项系数化为 1，得 " + polynomial(kOne, b, kZero) + u" = " + fraction(moved));
    }
    if (lines.empty()) lines.add(polynomial(kOne, b, kZero) + u" = 0");

    std::u16string side = u"x";  // x + h
    if (w.b != 0) {
        side = polynomial(kZero, kOne, h);
        const std::u16string square = squareOf(h);
        const std::u16string right = moved.num != 0 ? fraction(moved) + u" + " + square : square;
        lines.add(u"配方，得 " + polynomial(kOne, b, kZero) + u" + " + square + u" = " + right);
        lines.add(u"即 (" + side + u")² = " + fraction(k));
    }
    if (k.num < 0) {
        lines.add(std::u16string(mathtext::kNoSquareIsNegative));
    } else if (k.num == 0) {
        lines.add(u"开平方，得 " + side + u" = 0");
        lines.add(mathtext::rootsLine(*roots));
    } else {
        lines.add(u"开平方，得 " + side + u" = ±" + rootOfK(w, k));
        lines.add(mathtext::rootsLine(*roots));
    }
    return {lines.take(), h, k};
}

RootTaken rootTaken(const Work& w, const std::optional<RootPair>& roots) {
    Lines lines(w);
    const Ratio k = ratio(-std::int64_t{w.c}, w.a);
    if (w.c != 0) {
        lines.add(u"移项，得 " + polynomial({w.a, 1}, kZero, kZero) + u" = " +
                  number(-std::int64_t{w.c}));
    }
    if (w.a != 1) lines.add(u"二次项系数化为 1，得 x² = " + fraction(k));
    if (lines.empty()) lines.add(u"x² = 0");
    if (k.num < 0) {
        lines.add(std::u16string(mathtext::kNoSquareIsNegative));
    } else if (k.num == 0) {
        lines.add(u"开平方，得 x = 0");
        lines.add(mathtext::rootsLine(*roots));
    } else {
        lines.add(u"开平方，得 x = ±" + rootOfK(w, k));
        lines.add(mathtext::rootsLine(*roots));
    }
    return {lines.take(), k};
}

Factored factored(const Work& w, const std::optional<RootPair>& roots) {
    if (w.delta < 0) {
        return {{u"Δ = " + number(w.delta) + u" < 0，方程没有实数根，不能因式分解"}, std::nullopt};
    }
    if (w.rootInside != 1) {
        // Without a term in x the square root is taken directly.
        const std::u16string_view instead = w.b == 0 ? u"请用直接开平方法" : u"请用公式法或配方法";
        return {{u"Δ = " + number(w.delta) + u" 不是完全平方数，方程不能在有理数范围内因式分解，" +
                 std::u16string(instead)},
                std::nullopt};
    }
    Lines lines(w);
    std::int64_t content = std::gcd(std::gcd(std::int64_t{w.a}, std::int64_t{w.b}), w.c);
    if (w.a < 0) content = -content;
    const Ratio a{w.a / content, 1}, b{w.b / content, 1}, c{w.c / content, 1};
    const std::u16string divided = polynomial(a, b, c) + u" = 0";
    if (content != 1) lines.add(u"两边同除以 " + number(content) + u"，得 " + divided);

    auto [p, q] = factorOf(roots->x1);
    auto [r, s] = factorOf(roots->x2);
    if (w.delta == 0) {
        if (q == 0) {
            // a x² = 0: x² is x·x.
            if (content == 1) lines.add(u"x² = 0");
            lines.add(u"即 x·x = 0");
        } else {
            lines.add(u"用完全平方公式，得 " + factorText(p, q) + u"² = 0");
        }
        lines.add(factorZero(p, q));
    } else {
        std::u16string way = u"用十字相乘法，得 ";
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
            const std::u16string dx = p == 1 ? u"x" : u"(" + number(p) + u"x)";
            lines.add(dx + u"² − " + number(q) + u"² = 0");
            way = u"用平方差公式，得 ";
        }
        lines.add(way + factorText(p, q) + factorText(r, s) + u" = 0");
        lines.add(factorZero(p, q) + u" 或 " + factorZero(r, s));
    }
    lines.add(mathtext::rootsLine(*roots));
    return {lines.take(), Factors{content, p, q, r, s}};
}

}  // namespace zelmora::methods
