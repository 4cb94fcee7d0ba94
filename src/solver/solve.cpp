#include "solver/solve.h"

#include <algorithm>
#include <cstdint>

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

// (−b + s·r) / 2a as a whole number or a reduced fraction.
std::u16string rationalRoot(const Fraction& a, const Fraction& b, double r, int s) {
    const double minusB = divide(b.num, b.den) * -1;
    const double quotient = divide(a.num, a.den);
    const double q = divide(minusB + s * r, quotient + quotient);
    if (q == truncate(q)) return numberText(q);
    return yuefen(2.0 * a.num, -static_cast<double>(b.num) + s * r);
}

// The text after its first n code units (empty when it is shorter).
std::u16string_view rightFrom(std::u16string_view text, std::size_t n) {
    return text.substr(std::min(n, text.size()));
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
    const std::u16string rootText = huajian(divide(disc.num, disc.den));
    const std::u16string discText = yuefen(disc.den, disc.num);

    RootPair roots;
    if (isNumberText(rootText)) {
        const double r = parseNumber(rootText);
        roots = {rationalRoot(a, b, r, +1), rationalRoot(a, b, r, -1)};
    } else {
        roots = radicalRoots(a.num, a.den, b.num, b.den, rootText);
    }

    // Every denominator is 1 by now, so these are the whole coefficients of
    // an equation with the typed equation's roots.
    const DecimalRoots decimals = decimalRoots(a.num, b.num, c.num);
    // Radical roots carry the marker that picks the layout.
    const std::size_t marker = kRadicalMarker.size();
    const bool irrational = leftChars(roots.x1, marker) == kRadicalMarker;
    const std::u16string_view x1 = irrational ? rightFrom(roots.x1, marker) : roots.x1;
    const std::u16string_view x2 = irrational ? rightFrom(roots.x2, marker) : roots.x2;
    SolveResult result{
        Outcome::Answer,
        irrational ? irrationalLayout(x1, x2, discText) : rationalLayout(x1, x2, discText),
        decimals};
    if (withSteps) result.steps = stepsToRoots(work, rootText, x1, x2);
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
