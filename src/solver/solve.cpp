#include "solver/solve.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "arith/conversions.h"
#include "arith/fractions.h"
#include "arith/solveerror.h"
#include "solver/radicalroots.h"

namespace zelmora {

namespace {

constexpr std::u16string_view kSlash = u"/";
constexpr std::u16string_view kLineBreak = u"\r\n";

struct Fraction {
    std::int32_t num;
    std::int32_t den;
};

struct Coefficient {
    Fraction value;
    bool typedAsFraction;  // the box holds "/"
};

// A box holds a whole number or one fraction of whole numbers. Anything the
// calculator would have to guess at (a second "/", a piece with no digit, a
// decimal) fails rather than being answered for a number nobody typed.
// Full-width forms read as their ASCII twins, so «３／４» is a fraction too.
Coefficient readCoefficient(std::u16string_view typed) {
    const std::u16string box = foldFullWidth(typed);
    const auto slashes = std::count(box.begin(), box.end(), kSlash.front());
    if (slashes == 0) return {{readWholeNumber(box), 1}, false};
    if (slashes > 1) throw SolveError("more than one fraction bar");
    const std::u16string_view text(box);
    const std::size_t slash = text.find(kSlash);
    return {{readWholeNumber(text.substr(0, slash)), readWholeNumber(text.substr(slash + 1))},
            true};
}

// Brings all three coefficients onto one denominator (never below 2) when the
// user typed a fraction anywhere; a negative denominator moves its sign into
// the numerator. Returns the common denominator.
std::int16_t toCommonDenominator(Fraction& a, Fraction& b, Fraction& c) {
    const std::int16_t d = zuixiaogongbeishu(a.den, b.den, c.den);
    for (Fraction* f : {&a, &b, &c}) {
        f->num = toLong(static_cast<double>(d) / f->den * f->num);
    }
    a.den = b.den = c.den = 1;
    return d;
}

// b² − 4ac in 32 bits, grouped so that 4a overflows before the product with c.
Fraction discriminant(const Fraction& a, const Fraction& b, const Fraction& c) {
    std::int32_t left = mulChecked(mulChecked(mulChecked(a.den, b.num), b.num), c.den);
    std::int32_t right =
        mulChecked(mulChecked(mulChecked(mulChecked(a.num, 4), c.num), b.den), b.den);
    std::int32_t den = mulChecked(mulChecked(mulChecked(a.den, b.den), b.den), c.den);
    return {subChecked(left, right), den};
}

// (−b + s·r) / 2a: a whole number, or a fraction reduced with the sign left
// on the denominator unless both terms are negative («1/-2»).
RootValue rationalRoot(std::int32_t a, std::int32_t b, std::int64_t r, int s) {
    std::int64_t p = -std::int64_t{b} + s * r;
    std::int64_t q = 2 * std::int64_t{a};
    if (p % q == 0) return {p / q, 0, 1, 1};
    const std::int64_t g = std::gcd(p, q);
    p /= g;
    q /= g;
    if (p < 0 && q < 0) {
        p = -p;
        q = -q;
    }
    return {p, 0, 1, q};
}

std::u16string rationalLayout(std::u16string_view x1, std::u16string_view x2,
                              std::u16string_view disc) {
    std::u16string text = u"计算完成，计算结果如下：";
    text.append(kLineBreak).append(u"X1 = ").append(x1);
    text.append(kLineBreak).append(u"X2 = ").append(x2);
    text.append(kLineBreak).append(u"----------");
    text.append(kLineBreak).append(u"b的平方减4ac = ").append(disc);
    return text;
}

std::u16string irrationalLayout(std::u16string_view x1, std::u16string_view x2,
                                std::u16string_view disc) {
    std::u16string text = u"此方程结果为无理数，结果用根号表示，程序已经完成计算";
    text.append(kLineBreak).append(u"下面是计算结果：");
    text.append(kLineBreak).append(u"X1 = ").append(x1);
    text.append(kLineBreak).append(u"X2 = ").append(x2);
    text.append(kLineBreak).append(u"---------");
    text.append(kLineBreak).append(u"b的平方减4ac = ").append(disc);
    return text;
}

SolveResult compute(std::u16string_view aText, std::u16string_view bText, std::u16string_view cText,
                    Detail detail) {
    const Coefficient readA = readCoefficient(aText);
    const Coefficient readB = readCoefficient(bText);
    const Coefficient readC = readCoefficient(cText);
    Fraction a = readA.value, b = readB.value, c = readC.value;
    std::int32_t scale = 1;
    if (readA.typedAsFraction || readB.typedAsFraction || readC.typedAsFraction) {
        scale = toCommonDenominator(a, b, c);
    }

    const Fraction disc = discriminant(a, b, c);
    // The denominators are 1 from here on: the steps take the numerators.
    const bool withSteps = detail == Detail::WithSteps;
    const Work work{scale, a.num, b.num, c.num, disc.num};
    if (divide(disc.num, disc.den) < 0) {
        SolveResult result{Outcome::NoRealRoots, std::u16string(texts::kNoRealRoots)};
        if (withSteps) result.steps = stepsWithoutRealRoots(work);
        return result;
    }
    if (a.num == 0) throw SolveError("a = 0: the rational root divides by zero");
    const SimplifiedRoot root = simplifiedRoot(disc.num);
    const std::u16string discText = yuefen(disc.den, disc.num);

    const bool irrational = root.inside != 1;
    const RootPair roots = irrational ? radicalRoots(a.num, b.num, root)
                                      : RootPair{rationalRoot(a.num, b.num, root.outside, +1),
                                                 rationalRoot(a.num, b.num, root.outside, -1)};

    // Every denominator is 1 by now, so these are the whole coefficients of
    // an equation with the typed equation's roots.
    const DecimalRoots decimals = decimalRoots(a.num, b.num, c.num);
    const std::u16string x1 = answerForm(roots.x1);
    const std::u16string x2 = answerForm(roots.x2);
    SolveResult result{
        Outcome::Answer,
        irrational ? irrationalLayout(x1, x2, discText) : rationalLayout(x1, x2, discText),
        decimals};
    if (withSteps) result.steps = stepsToRoots(work, root, roots);
    return result;
}

}  // namespace

std::string_view outcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Answer:
            return "answer";
        case Outcome::EmptyBox:
            return "empty";
        case Outcome::NoRealRoots:
            return "no_real_roots";
        case Outcome::Error:
            break;
    }
    return "error";
}

SolveResult solve(std::u16string_view a, std::u16string_view b, std::u16string_view c,
                  Detail detail) {
    if (a.empty() || b.empty() || c.empty()) {
        return {Outcome::EmptyBox, std::u16string(texts::kEmptyBox)};
    }
    try {
        return compute(a, b, c, detail);
    } catch (const SolveError&) {
        return {Outcome::Error, std::u16string(texts::kFailure)};
    }
}

SolveResult solve(std::u16string_view a, std::u16string_view b, std::u16string_view c) {
    return solve(a, b, c, Detail::Answer);
}

}  // namespace zelmora
