#include "solver/solve.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "arith/conversions.h"
#include "arith/fractions.h"
#include "arith/solveerror.h"
#include "arith/textscan.h"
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
Coefficient readCoefficient(std::u16string_view box) {
    const std::size_t slashes = textscan::count(box, kSlash.front());
    if (slashes == 0) return {{readWholeNumber(box), 1}, false};
    if (slashes > 1) throw SolveError("more than one fraction bar");
    const std::size_t slash = box.find(kSlash);
    return {{readWholeNumber(box.substr(0, slash)), readWholeNumber(box.substr(slash + 1))}, true};
}

// Brings all three coefficients onto one denominator (never below 2) when the
// user typed a fraction anywhere; a negative denominator moves its sign into
// the numerator.
void toCommonDenominator(Fraction& a, Fraction& b, Fraction& c) {
    const double d = zuixiaogongbeishu(a.den, b.den, c.den);
    for (Fraction* f : {&a, &b, &c}) {
        f->num = toLong(d / f->den * f->num);
    }
    a.den = b.den = c.den = 1;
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

SolveResult compute(std::u16string_view aText, std::u16string_view bText,
                    std::u16string_view cText) {
    const Coefficient readA = readCoefficient(aText);
    const Coefficient readB = readCoefficient(bText);
    const Coefficient readC = readCoefficient(cText);
    Fraction a = readA.value, b = readB.value, c = readC.value;
    if (readA.typedAsFraction || readB.typedAsFraction || readC.typedAsFraction) {
        toCommonDenominator(a, b, c);
    }

    const Fraction disc = discriminant(a, b, c);
    if (divide(disc.num, disc.den) < 0) {
        return {Outcome::NoRealRoots, std::u16string(texts::kNoRealRoots)};
    }
    const std::u16string rootText = huajian(divide(disc.num, disc.den));
    const std::u16string discText = yuefen(disc.den, disc.num);

    std::u16string x1, x2;
    if (isNumberText(rootText)) {
        const double r = parseNumber(rootText);
        x1 = rationalRoot(a, b, r, +1);
        x2 = rationalRoot(a, b, r, -1);
    } else {
        std::tie(x1, x2) = radicalRoots(a.num, a.den, b.num, b.den, rootText);
    }

    // Every denominator is 1 by now, so these are the whole coefficients of
    // an equation with the typed equation's roots.
    const DecimalRoots decimals = decimalRoots(a.num, b.num, c.num);
    // Radical roots carry a five-letter marker that picks the layout.
    if (leftChars(x1, 5) == u"sorry") {
        return {Outcome::Answer,
                irrationalLayout(
                    std::u16string_view(x1).substr(std::min<std::size_t>(5, x1.size())),
                    std::u16string_view(x2).substr(std::min<std::size_t>(5, x2.size())), discText),
                decimals};
    }
    return {Outcome::Answer, rationalLayout(x1, x2, discText), decimals};
}

}  // namespace

bool checkTxt(std::u16string_view yourText, std::u16string_view standText) {
    return !standText.empty() && yourText.find(standText) != std::u16string_view::npos;
}

SolveResult solve(std::u16string_view a, std::u16string_view b, std::u16string_view c) {
    if (a.empty() || b.empty() || c.empty()) {
        return {Outcome::EmptyBox, std::u16string(texts::kEmptyBox)};
    }
    try {
        return compute(a, b, c);
    } catch (const SolveError&) {
        return {Outcome::Error, std::u16string(texts::kFailure)};
    }
}

}  // namespace zelmora
