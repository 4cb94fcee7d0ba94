#include "solver/solve.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>

#include "arith/conversions.h"
#include "arith/fractions.h"
#include "arith/solveerror.h"
#include "math/linear.h"
#include "solver/equation.h"
#include "solver/mathtext.h"
#include "solver/radicalroots.h"
#include "solver/shapes.h"

namespace zelmora {

namespace {

constexpr std::u16string_view kSlash = u"/";
constexpr std::u16string_view kLineBreak = u"\r\n";

// A failure whose cause is known, on its way out of compute().
struct Failed {
    Failure failure;
};

[[noreturn]] void fail(FailureCause cause, std::u16string line) {
    throw Failed{{cause, {std::move(line)}}};
}

constexpr std::u16string_view kBeyondRange =
    u"超出了本计算器的计算范围：每个数都要在 −2147483648 到 2147483647 之间（约正负 21 亿）";

// «3/2» for a box holding a short decimal such as «1.5» or «-0.25»; empty
// for anything else.
std::u16string asFraction(std::u16string_view box) {
    std::u16string text;
    for (char16_t ch : box) {
        if (ch != u' ' && ch != u'\t') text += ch;
    }
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == u'-';
    if (!text.empty() && (text[0] == u'-' || text[0] == u'+')) at = 1;
    std::int64_t num = 0, den = 1;
    int digits = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char16_t ch = text[at];
        if (ch == u'.' && !point) {
            point = true;
        } else if (ch >= u'0' && ch <= u'9' && ++digits <= 9) {
            num = num * 10 + (ch - u'0');
            if (point) den *= 10;
        } else {
            return {};
        }
    }
    if (!point || den == 1) return {};
    const std::int64_t g = std::gcd(num, den);
    return (negative ? u"-" : u"") + numberText(num / g) + u"/" + numberText(den / g);
}

// A piece of a box that is one number and nothing else, blanks and line
// ends anywhere aside («1 2» is 12): «2√3», «1,5» or «3x» are not read as 2, 1 and 3.
std::u16string_view wholeNumberPiece(std::u16string_view piece) {
    std::u16string compact;
    for (char16_t ch : piece) {
        if (ch != u' ' && ch != u'\t' && ch != u'\n' && ch != u'\r') compact += ch;
    }
    if (!isNumberText(compact)) throw SolveError("not one number");
    return piece;
}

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
    if (slashes == 0) return {{readWholeNumber(wholeNumberPiece(box)), 1}, false};
    if (slashes > 1) throw SolveError("more than one fraction bar");
    const std::u16string_view text(box);
    const std::size_t slash = text.find(kSlash);
    return {{readWholeNumber(wholeNumberPiece(text.substr(0, slash))),
             readWholeNumber(wholeNumberPiece(text.substr(slash + 1)))},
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

// Why a box's text is no coefficient, in the words a student needs:
// «本计算器不能计算含根号的系数», «常数项 c 不能含 x».
std::u16string notANumberAdvice(const std::u16string& box, std::u16string_view name) {
    if (box.find(u'√') != std::u16string::npos) return u"本计算器不能计算含根号的系数";
    if (box.find_first_of(u"xX") != std::u16string::npos) {
        if (name == u"c") return u"常数项 c 不能含 x；也可以在一个框里输入整个方程";
        if (name == u"b") return u"b 框可以输入一次项（如 −4x），或整个方程";
        return u"a 框可以输入二次项（如 2x²），或整个方程";
    }
    return u"请输入整数（如 -3）或分数（如 3/4）";
}

// A box read, or the reason it cannot be: «b：1.5 不是整数或分数，…».
// A box holding its own term («2x²» in box a) reads as its coefficient.
Coefficient readBox(std::u16string_view typed, std::u16string_view name, int box) {
    const std::optional<std::u16string> own = ownTermCoefficient(typed, box);
    try {
        return readCoefficient(own ? std::u16string_view(*own) : typed);
    } catch (const SolveError& e) {
        // Only the start of a long box is quoted; a long one is no short
        // decimal either. Folding keeps every code unit where it stands.
        constexpr std::size_t kLooked = 64;
        const std::u16string text = foldFullWidth(typed.substr(0, kLooked));
        const std::u16string head = std::u16string(name) + u"：";
        if (e.cause() == SolveError::Cause::OutOfRange) {
            fail(FailureCause::BeyondRange,
                 head + quoted(text) + u" " + std::u16string(kBeyondRange));
        }
        if (typed.find_first_not_of(u" \t\u3000") == std::u16string_view::npos) {
            fail(FailureCause::NotWholeOrFraction,
                 head + u"只有空格，请输入整数（如 -3）或分数（如 3/4）");
        }
        // A decimal is a number all right; only its way of writing is refused.
        const std::u16string fraction = typed.size() <= kLooked ? asFraction(text) : u"";
        if (!fraction.empty()) {
            std::u16string shown;
            for (char16_t ch : text)
                if (ch != u' ' && ch != u'\t') shown += ch;
            fail(FailureCause::NotWholeOrFraction,
                 head + u"不能输入小数，请把 " + shown + u" 写成 " + fraction);
        }
        fail(FailureCause::NotWholeOrFraction,
             head + quoted(text) + u" 不是整数或分数，" + notANumberAdvice(text, name));
    }
}

// The common denominator, or why there is none: a zero denominator, one
// above 32767, or a scaled numerator beyond 32 bits.
std::int32_t commonDenominator(Fraction& a, Fraction& b, Fraction& c, std::u16string_view aText,
                               std::u16string_view bText, std::u16string_view cText) {
    const std::pair<const Fraction*, std::u16string_view> boxes[] = {
        {&a, u"a"}, {&b, u"b"}, {&c, u"c"}};
    const std::u16string_view texts[] = {aText, bText, cText};
    for (std::size_t i = 0; i < 3; ++i) {
        if (boxes[i].first->den == 0) {
            fail(FailureCause::ZeroDenominator, std::u16string(boxes[i].second) + u"：" +
                                                    quoted(foldFullWidth(texts[i])) +
                                                    u" 的分母是 0，分数的分母不能为 0");
        }
    }
    const Fraction typed[] = {a, b, c};
    try {
        return toCommonDenominator(a, b, c);
    } catch (const SolveError&) {
        const std::int64_t d = std::lcm(std::lcm(std::int64_t{typed[0].den}, typed[1].den),
                                        std::int64_t{typed[2].den});
        if (d > 32767) {
            fail(FailureCause::DenominatorTooLarge,
                 u"三个分母 " + numberText(typed[0].den) + u"、" + numberText(typed[1].den) +
                     u"、" + numberText(typed[2].den) +
                     u" 的最小公倍数大于 32767，超出了本计算器的计算范围");
        }
        // The common denominator is never below 2.
        fail(FailureCause::BeyondRange, u"去分母时，方程两边同乘 " +
                                            numberText(std::max<std::int64_t>(d, 2)) +
                                            u" 所得的系数" + std::u16string(kBeyondRange));
    }
}

// Why Δ could not be worked out, and where the three coefficients share a
// factor that brings it into range, the equation divided by it.
std::vector<std::u16string> discriminantTooLarge(std::int32_t a, std::int32_t b, std::int32_t c,
                                                 std::int32_t scale) {
    std::vector<std::u16string> lines{
        u"Δ = b² − 4ac 太大了：它超过了本计算器能算的最大数 2147483647（约 21 亿）"};
    const std::int64_t g = std::gcd(std::gcd(std::int64_t{a}, std::int64_t{b}), std::int64_t{c});
    if (g <= 1) return lines;
    const std::int64_t a1 = a / g, b1 = b / g, c1 = c / g;
    const std::int64_t disc = b1 * b1 - 4 * a1 * c1;  // g ≥ 2, so each is below 2^30: no overflow
    if (disc < std::numeric_limits<std::int32_t>::min() ||
        disc > std::numeric_limits<std::int32_t>::max())
        return lines;
    const std::u16string divided = math::linear(mathtext::generalForm(a1, b1, c1));
    lines.push_back(u"方程" + std::u16string(scale == 1 ? u"" : u"去分母后") +
                    u"的三个系数有公因数 " + numberText(g) + u"，两边同除以 " + numberText(g) +
                    u"，得 " + divided + u"，它的根相同，可以改输入这个方程");
    return lines;
}

SolveResult compute(std::u16string_view aText, std::u16string_view bText, std::u16string_view cText,
                    Detail detail) {
    const Coefficient readA = readBox(aText, u"a", 0);
    const Coefficient readB = readBox(bText, u"b", 1);
    const Coefficient readC = readBox(cText, u"c", 2);
    Fraction a = readA.value, b = readB.value, c = readC.value;
    std::int32_t scale = 1;
    if (readA.typedAsFraction || readB.typedAsFraction || readC.typedAsFraction) {
        scale = commonDenominator(a, b, c, aText, bText, cText);
    }

    Fraction disc{};
    try {
        disc = discriminant(a, b, c);
    } catch (const SolveError&) {
        throw Failed{{FailureCause::BeyondRange, discriminantTooLarge(a.num, b.num, c.num, scale)}};
    }
    // The denominators are 1 from here on: the steps take the numerators.
    const bool withSteps = detail == Detail::WithSteps;
    const Work work{scale, a.num, b.num, c.num, disc.num};
    if (divide(disc.num, disc.den) < 0) {
        SolveResult result{Outcome::NoRealRoots, std::u16string(texts::kNoRealRoots)};
        if (withSteps) result.steps = stepsWithoutRealRoots(work);
        return result;
    }
    if (a.num == 0) {
        throw Failed{{FailureCause::ZeroA,
                      {u"a = 0，这不是一元二次方程",
                       u"一元二次方程 ax² + bx + c = 0 的二次项系数 a 不能为 0"}}};
    }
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

std::string_view failureName(FailureCause cause) {
    switch (cause) {
        case FailureCause::ZeroA:
            return "a_zero";
        case FailureCause::NotWholeOrFraction:
            return "not_whole_or_fraction";
        case FailureCause::ZeroDenominator:
            return "zero_denominator";
        case FailureCause::BeyondRange:
            break;
        case FailureCause::DenominatorTooLarge:
            return "denominator_too_large";
        case FailureCause::Syntax:
            return "syntax";
        case FailureCause::NotQuadratic:
            return "not_quadratic";
        case FailureCause::Letter:
            return "letter";
    }
    return "beyond_range";
}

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

namespace {

FailureCause causeOf(EquationFault fault) {
    switch (fault) {
        case EquationFault::Syntax:
            break;
        case EquationFault::Letter:
            return FailureCause::Letter;
        case EquationFault::Decimal:
            return FailureCause::NotWholeOrFraction;
        case EquationFault::ZeroDivisor:
            return FailureCause::ZeroDenominator;
        case EquationFault::NotQuadratic:
            return FailureCause::NotQuadratic;
        case EquationFault::BeyondRange:
            return FailureCause::BeyondRange;
    }
    return FailureCause::Syntax;
}

// The Compute of an equation typed into box `box`: read, reduced, and
// solved as its three coefficients.
SolveResult solveTyped(std::u16string_view typed, int box, Detail detail) {
    EquationRead read = readEquation(typed);
    TypedInBox shown{box, std::u16string(typed), u"", std::nullopt};
    if (!read.equation) {
        const EquationError& e = *read.error;
        shown.shown = e.shown;
        Failure failure{causeOf(e.fault), e.lines, std::nullopt, 0, std::nullopt};
        if (e.fault == EquationFault::NotQuadratic) failure.degree = e.degree;
        failure.at = e.at;
        failure.length = e.length;
        SolveResult result{Outcome::Error, std::u16string(texts::kFailure)};
        result.failure = std::move(failure);
        result.equation = std::move(shown);
        return result;
    }
    const TypedEquation& eq = *read.equation;
    shown.shown = eq.shown;
    shown.boxes =
        std::array<std::u16string, 3>{numberText(eq.a), numberText(eq.b), numberText(eq.c)};
    SolveResult result = solve((*shown.boxes)[0], (*shown.boxes)[1], (*shown.boxes)[2], detail);
    if (result.steps) shapes::fromTypedShape(*result.steps, eq);
    if (result.failure) {
        std::u16string named = u"方程 " + eq.shown;
        if (!eq.toGeneralForm.empty()) {
            named += u" 整理后是 " + math::linear(mathtext::generalForm(eq.a, eq.b, eq.c));
        }
        result.failure->lines.insert(result.failure->lines.begin(), std::move(named));
    }
    result.equation = std::move(shown);
    return result;
}

}  // namespace

SolveResult solve(std::u16string_view a, std::u16string_view b, std::u16string_view c,
                  Detail detail) {
    const std::u16string_view boxes[] = {a, b, c};
    for (int box = 0; box < 3; ++box) {
        if (holdsEquation(boxes[box], box)) return solveTyped(boxes[box], box, detail);
    }
    if (a.empty() || b.empty() || c.empty()) {
        return {Outcome::EmptyBox, std::u16string(texts::kEmptyBox)};
    }
    Failure failure;
    try {
        return compute(a, b, c, detail);
    } catch (const Failed& e) {
        failure = e.failure;
    } catch (const SolveError&) {
        // Not reached by any input known: every step above names its failures.
        failure = {FailureCause::BeyondRange, {u"计算过程中的数值超出了本计算器的计算范围"}};
    }
    return {Outcome::Error, std::u16string(texts::kFailure), std::nullopt, std::nullopt,
            std::move(failure)};
}

SolveResult solveEquation(std::u16string_view typed, Detail detail) {
    return solveTyped(typed, 0, detail);
}

SolveResult solve(std::u16string_view a, std::u16string_view b, std::u16string_view c) {
    return solve(a, b, c, Detail::Answer);
}

}  // namespace zelmora
