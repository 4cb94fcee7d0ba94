/*
 * Runs solve on the texts of three input boxes and checks how each run ends, which text it shows
 * and, for errors, which cause and explanation go with it. SolveTest serves the tables of answers,
 * messages and unreadable input, with the expected texts put together by small helpers.
 * FullWidthTest compares full-width typing with its ASCII counterpart, and FailureTest checks the
 * explanation beside the common failure text. The remaining tests cover exact layouts, very long
 * input and endings that carry no failure.
 */
#include "solver/solve.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "testtext.h"

namespace zelmora {

// Endings print by name in failure messages.
void PrintTo(Outcome outcome, std::ostream* os) { *os << outcomeName(outcome); }

namespace {

using zelmora::testtext::boxed;
using zelmora::testtext::printable;

// Builds the text for rational roots from the three values that vary. X1 is the root with +√Δ, not
// the larger one: for −2, 1, 1 it is (−1+3)/−4, written 1/-2, and X2 is 1. The lines end in CR LF,
// and the rule is one dash longer than the one in irrational.
std::u16string rational(std::u16string_view x1, std::u16string_view x2, std::u16string_view disc) {
    return u"计算完成，计算结果如下：\r\nX1 = " + std::u16string(x1) + u"\r\nX2 = " +
           std::u16string(x2) + u"\r\n----------\r\nb的平方减4ac = " + std::u16string(disc);
}

// Δ is shown after the fractions are cleared, not for the numbers as typed. For 1, 1, 1/8
// everything is multiplied by 8, so Δ is 64 − 32 = 32 and the roots (−8±4√2)/16 shorten to
// (−2±√2)/4.
std::u16string irrational(std::u16string_view x1, std::u16string_view x2,
                          std::u16string_view disc) {
    return u"此方程结果为无理数，结果用根号表示，程序已经完成计算\r\n下面是计算结果：\r\nX1 = " +
           std::u16string(x1) + u"\r\nX2 = " + std::u16string(x2) +
           u"\r\n---------\r\nb的平方减4ac = " + std::u16string(disc);
}

// A negative Δ has an ending of its own and is not an error, so a row must not expect kFailure for
// it.
const SolveResult kNoRealRoots{Outcome::NoRealRoots, std::u16string(texts::kNoRealRoots)};
// One text serves every error, from an unreadable box to a number out of range. The range rows lie
// close to the limit: 46340² = 2147395600 fits in 32 bits and 46341² = 2147488281 does not, while
// 4 × 536870912 is exactly one more than the largest value. Steps in between count as well, so a
// large a fails even where c = 0 would make the product vanish.
const SolveResult kFailure{Outcome::Error, std::u16string(texts::kFailure)};
// Meant for a box with no characters at all. A box holding only blanks is an unreadable number and
// ends in kFailure.
const SolveResult kEmpty{Outcome::EmptyBox, std::u16string(texts::kEmptyBox)};

// Serves rational and irrational texts alike, since both endings share one outcome.
SolveResult answer(std::u16string text) { return {Outcome::Answer, std::move(text)}; }

struct SolveCase {
    // The texts are given raw, because reading them is part of what is tested. Blanks inside a
    // number are ignored, so "1 2" is 12, and a box may carry its own term, as "12x²" does.
    // Decimals and exponents count by value: "2.0" and "30e-1" are the whole numbers 2 and 3,
    // while "2.5" and "1e-1" are refused.
    std::u16string a, b, c;
    // Only the outcome and the text are compared. Any other field of the result is left to the
    // tests further down.
    SolveResult expected;
};

void PrintTo(const SolveCase& c, std::ostream* os) {
    *os << boxed(c.a) << ", " << boxed(c.b) << ", " << boxed(c.c);
}

// Takes the rows of three tables, and the name given to each table keeps their test names apart.
class SolveTest : public testing::TestWithParam<SolveCase> {};

// The rows with fractions rest on clearing the denominators first. 2/3, 1, −1 is multiplied by 3
// to give 2, 3, −3, so Δ = 9 + 24 = 33. 1/1, −3, 2 is multiplied by 2, although nothing needs it,
// and becomes 2, −6, 4 with Δ = 36 − 32 = 4, while plain 1, −3, 2 has Δ = 1. The roots are the
// same, and only the Δ line differs.
TEST_P(SolveTest, GivesTheExpectedEnding) {
    const SolveCase& c = GetParam();
    SolveResult result = solve(c.a, c.b, c.c);
    EXPECT_EQ(result.outcome, c.expected.outcome);
    // The printable form is added because the texts hold line breaks and Chinese characters that
    // are hard to compare in a raw dump.
    EXPECT_EQ(result.text, c.expected.text) << printable(result.text);
}

// The expected texts are spelled out here instead of being built by rational and irrational. An
// error in those helpers would otherwise pass through every table unseen.
TEST(SolveLayout, WritesBothLayoutsExactly) {
    EXPECT_EQ(solve(u"1", u"-3", u"2").text,
              u"计算完成，计算结果如下：\r\nX1 = 2\r\nX2 = 1\r\n----------\r\nb的平方减4ac = 1");
    // Δ = 16 + 8 = 24 and √24 = 2√6, so (4±2√6)/4 is divided by 2 to give (2±√6)/2.
    EXPECT_EQ(solve(u"2", u"-4", u"-1").text,
              u"此方程结果为无理数，结果用根号表示，程序已经完成计算\r\n下面是计算结果：\r\n"
              u"X1 = (2+根号6) /2\r\nX2 = (2-根号6) /2\r\n---------\r\nb的平方减4ac = 24");
}

// The equations of the everyday table, as typed.
INSTANTIATE_TEST_SUITE_P(
    Equations, SolveTest,
    testing::Values(SolveCase{u"1", u"-3", u"2", answer(rational(u"2", u"1", u"1"))},
                    SolveCase{u"2", u"3", u"1", answer(rational(u"-1/2", u"-1", u"1"))},
                    SolveCase{u"1", u"0", u"1", kNoRealRoots},
                    SolveCase{u"1/2", u"-3/2", u"1", answer(rational(u"2", u"1", u"1"))},
                    // One fraction anywhere multiplies everything by the common denominator,
                    // which is never below 2.
                    SolveCase{u"1/1", u"-3", u"2", answer(rational(u"2", u"1", u"4"))},
                    SolveCase{u"1", u"-3", u"2/1", answer(rational(u"2", u"1", u"4"))},
                    SolveCase{u"1", u"1", u"1/8",
                              answer(irrational(u"(-2+根号2) /4", u"(-2-根号2) /4", u"32"))},
                    SolveCase{u"-2", u"1", u"1", answer(rational(u"1/-2", u"1", u"9"))},
                    SolveCase{u"4", u"4", u"1", answer(rational(u"-1/2", u"-1/2", u"0"))},
                    SolveCase{u"9", u"-12", u"4", answer(rational(u"2/3", u"2/3", u"0"))},
                    SolveCase{u"1", u"-4", u"0", answer(rational(u"4", u"0", u"16"))},
                    SolveCase{u"1", u"-46340", u"0",
                              answer(rational(u"46340", u"0", u"2147395600"))},
                    SolveCase{u"-1", u"0", u"0", answer(rational(u"0", u"0", u"0"))},
                    SolveCase{u"2/3", u"1", u"-1",
                              answer(irrational(u"(-3+根号33) /4", u"(-3-根号33) /4", u"33"))},
                    SolveCase{u"1/-2", u"1", u"0", answer(rational(u"0", u"2", u"4"))},
                    SolveCase{u" - 2 ", u"1\t", u"\n1", answer(rational(u"1/-2", u"1", u"9"))},
                    // A box's own term reads as its coefficient.
                    SolveCase{u"12x²", u"-3x", u"0", answer(rational(u"1/4", u"0", u"9"))},
                    SolveCase{u"x^2", u"- x", u"0", answer(rational(u"1", u"0", u"1"))},
                    SolveCase{u"-X²", u"2×x", u"3", answer(rational(u"-1", u"3", u"16"))},
                    SolveCase{u"1/2x²", u"x", u"0", answer(rational(u"0", u"-2", u"4"))},
                    SolveCase{u"2.0", u"-6e0", u"4", answer(rational(u"2", u"1", u"4"))},
                    SolveCase{u"1e3", u"0", u"-1000", answer(rational(u"1", u"-1", u"4000000"))},
                    // A negative a with whole roots: each root is whole, never «8/-1».
                    SolveCase{u"-3", u"-21", u"24", answer(rational(u"-8", u"1", u"729"))},
                    SolveCase{u"-1", u"0", u"64", answer(rational(u"-8", u"8", u"256"))},
                    SolveCase{u"1", u"-2", u"-1", answer(irrational(u"1+根号2", u"1-根号2", u"8"))},
                    SolveCase{u" 1", u"- 3", u"2\t", answer(rational(u"2", u"1", u"1"))},
                    SolveCase{u"1 2", u"-3 x", u"0", answer(rational(u"1/4", u"0", u"9"))},
                    SolveCase{u"2.0", u"-3", u"1e0", answer(rational(u"1", u"1/2", u"1"))},
                    SolveCase{u"1", u"30e-1", u"2", answer(rational(u"-1", u"-2", u"1"))},
                    SolveCase{u"1", u"-3", u"+2", answer(rational(u"2", u"1", u"1"))}));

// Endings that are not answers.
INSTANTIATE_TEST_SUITE_P(
    Messages, SolveTest,
    testing::Values(
        SolveCase{u"", u"1", u"1", kEmpty}, SolveCase{u"1", u"", u"1", kEmpty},
        SolveCase{u"1", u"1", u"", kEmpty}, SolveCase{u"", u"", u"", kEmpty},
        // The empty test comes before anything is read.
        SolveCase{u"abc", u"", u"1/2/3", kEmpty}, SolveCase{u"0", u"2", u"1", kFailure},  // a = 0
        SolveCase{u"0", u"0", u"0", kFailure},          // a = 0, b = 0
        SolveCase{u"0/5", u"3", u"1", kFailure},        // a = 0 as a fraction
        SolveCase{u"1", u"1", u"3/0", kFailure},        // zero denominator
        SolveCase{u"1/181", u"1/191", u"1", kFailure},  // common multiple 34571
        SolveCase{u"1/32767", u"0", u"1", kNoRealRoots},
        SolveCase{u"1", u"46341", u"0", kFailure},      // b² leaves 32 bits
        SolveCase{u"536870912", u"1", u"0", kFailure},  // 4a leaves 32 bits although c = 0
        SolveCase{u"2147483648", u"1", u"1", kFailure}, SolveCase{u"1", u"2", u"1e400", kFailure},
        SolveCase{u"1/2", u"1", u"2147483647", kFailure},  // the scaled c leaves 32 bits
        SolveCase{u"1", u"0", u"536870912", kFailure},
        SolveCase{u"1", u"0", u"-536870912", kFailure},
        SolveCase{u"-1", u"46340", u"536870911", kFailure},  // the difference overflows
        SolveCase{u"1", u"1", u"1", kNoRealRoots}));

// A box is never answered for a number the user did not type.
INSTANTIATE_TEST_SUITE_P(
    Unreadable, SolveTest,
    testing::Values(
        SolveCase{u"2.5", u"-5", u"2", kFailure}, SolveCase{u"1.5", u"-3", u"2", kFailure},
        SolveCase{u"1/2/3", u"1", u"0", kFailure}, SolveCase{u"1", u"abc", u"-4", kFailure},
        SolveCase{u"x", u"1", u"1", kFailure}, SolveCase{u"-", u"1", u"1", kFailure},
        SolveCase{u".", u"1", u"1", kFailure}, SolveCase{u"   ", u"1", u"1", kFailure},
        SolveCase{u"/4", u"1", u"0", kFailure}, SolveCase{u"3/", u"1", u"0", kFailure},
        SolveCase{u"1", u"0.1", u"0", kFailure}, SolveCase{u"1", u"1e-1", u"0", kFailure},
        SolveCase{u"1.5/2", u"1", u"0", kFailure},
        SolveCase{u"1", u"2.0000000000000001", u"1", kFailure},
        SolveCase{u"1", u"1", u"1//2", kFailure}, SolveCase{u"/", u"1", u"1", kFailure},
        SolveCase{u"1", u"1", u"根号2", kFailure}, SolveCase{u"1", u"1e-400", u"0", kFailure},
        SolveCase{u"1", u"0", u"-2147483649", kFailure},
        // Sixteen digits, far beyond 32 bits.
        SolveCase{u"1234567812345678", u"1", u"0", kFailure},
        SolveCase{u"1", u"1/1234567812345678", u"0", kFailure}));

// What a Chinese input method types in full-width mode reads exactly like its
// ASCII twin: same ending, same text.
struct TwinCase {
    std::u16string a, b, c;  // as typed in full width
    // The same three boxes in ASCII. Each must match its wide text character for character in
    // meaning, blanks included, or the two runs would solve different inputs.
    std::u16string asciiA, asciiB, asciiC;
    // The ending expected of the ASCII run. Without it, a row would still pass if both spellings
    // began to fail in the same way.
    Outcome outcome;
};

void PrintTo(const TwinCase& c, std::ostream* os) {
    *os << boxed(c.a) << ", " << boxed(c.b) << ", " << boxed(c.c);
}

class FullWidthTest : public testing::TestWithParam<TwinCase> {};

// The ASCII run is the yardstick: its outcome is checked against the row first, and the full-width
// run is then compared with it. No answer text has to be written out, so a change of wording does
// not touch this table.
TEST_P(FullWidthTest, ReadsLikeItsAsciiTwin) {
    const TwinCase& c = GetParam();
    const SolveResult typed = solve(c.a, c.b, c.c);
    const SolveResult twin = solve(c.asciiA, c.asciiB, c.asciiC);
    EXPECT_EQ(twin.outcome, c.outcome);
    EXPECT_EQ(typed.outcome, twin.outcome);
    EXPECT_EQ(typed.text, twin.text) << printable(typed.text);
}

// Full-width forms may be mixed with ASCII, as in the row where only the slash is wide. The minus
// sign U+2212 reads as a hyphen and the wide blank U+3000 as a space. A lone U+3000 therefore ends
// in Error like a lone space, not in EmptyBox. The error rows show that the wide forms get no more
// leniency than the ASCII ones.
INSTANTIATE_TEST_SUITE_P(
    Twins, FullWidthTest,
    testing::Values(TwinCase{u"３／４", u"－３", u"２", u"3/4", u"-3", u"2", Outcome::Answer},
                    TwinCase{u"3／4", u"-3", u"2", u"3/4", u"-3", u"2", Outcome::Answer},
                    TwinCase{u"１", u"－３", u"２", u"1", u"-3", u"2", Outcome::Answer},
                    TwinCase{u"１／２", u"－３／２", u"１", u"1/2", u"-3/2", u"1", Outcome::Answer},
                    TwinCase{u"１", u"１", u"１／８", u"1", u"1", u"1/8", Outcome::Answer},
                    TwinCase{u"１２", u"\u2212７", u"－１", u"12", u"-7", u"-1", Outcome::Answer},
                    TwinCase{u"１\u3000２", u"\u3000－\u3000３", u"－２", u"1 2", u" - 3", u"-2",
                             Outcome::Answer},
                    TwinCase{u"１ｅ３", u"０", u"－１Ｅ３", u"1e3", u"0", u"-1E3", Outcome::Answer},
                    TwinCase{u"１２ｘ²", u"－３ｘ", u"０", u"12x²", u"-3x", u"0", Outcome::Answer},
                    TwinCase{u"１２ａｂｃ", u"－３", u"０", u"12abc", u"-3", u"0", Outcome::Error},
                    TwinCase{u"１", u"０", u"１", u"1", u"0", u"1", Outcome::NoRealRoots},
                    TwinCase{u"", u"１", u"１", u"", u"1", u"1", Outcome::EmptyBox},
                    TwinCase{u"\u3000", u"１", u"１", u" ", u"1", u"1", Outcome::Error},
                    TwinCase{u"２．５", u"－５", u"２", u"2.5", u"-5", u"2", Outcome::Error},
                    TwinCase{u"１／２／３", u"１", u"０", u"1/2/3", u"1", u"0", Outcome::Error},
                    TwinCase{u"３／０", u"１", u"１", u"3/0", u"1", u"1", Outcome::Error},
                    TwinCase{u"０", u"２", u"１", u"0", u"2", u"1", Outcome::Error}));

TEST(SolveRobustness, AnswersHugeAndStrangeTextsWithoutCrashing) {
    // A megabyte in one box; the answer or failure must still come back.
    std::u16string digits = testtext::repeated(u"1", 1'000'000, u'0');
    EXPECT_EQ(solve(digits, u"1", u"1").outcome, Outcome::Error);
    // Leading zeros add nothing to the value: the box still reads 1, so the answer is that of 1,
    // −3, 2. A limit on the number of digits instead of on the value would break this.
    std::u16string zeros = std::u16string(1'000'000, u'0') + u"1";
    EXPECT_EQ(solve(zeros, u"-3", u"2").text, rational(u"2", u"1", u"1"));
    std::u16string blanks = std::u16string(1'000'000, u' ') + u"1";
    EXPECT_EQ(solve(blanks, u"-3", u"2").text, rational(u"2", u"1", u"1"));
    // Unlike the zeros and blanks above, these characters form no number, so the long run must end
    // in the ordinary failure.
    std::u16string slashes(1'000'000, u'/');
    EXPECT_EQ(solve(u"1", slashes, u"1").outcome, Outcome::Error);
    std::u16string exponent = testtext::repeated(u"1e", 1'000'000, u'9');
    EXPECT_EQ(solve(u"1", u"1", exponent).outcome, Outcome::Error);
    // Zero stays zero whatever its exponent, so the equation is x² − x = 0 with the roots 1 and 0.
    // The same long exponent after a 1 is an error, as the lines above show.
    std::u16string tinyExponent = testtext::repeated(u"0e-", 1'000'000, u'9');
    EXPECT_EQ(solve(u"1", u"-1", tinyExponent).text, rational(u"1", u"0", u"1"));

    // Full-width blanks and digits are read as fast as their twins.
    std::u16string wideBlanks = std::u16string(1'000'000, u'\u3000') + u"１";
    EXPECT_EQ(solve(wideBlanks, u"-3", u"2").text, rational(u"2", u"1", u"1"));
}

// Why a Compute failed, and the lines that say it.
struct FailureCase {
    std::u16string a, b, c;
    // The kind of failure, apart from its wording. One cause can have several explanations:
    // BeyondRange covers a typed number, a coefficient after clearing denominators, and Δ.
    FailureCause cause;
    // The complete explanation in order. One line more or fewer fails the row, even when the
    // others agree.
    std::vector<std::u16string> lines;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << boxed(c.a) << ", " << boxed(c.b) << ", " << boxed(c.c);
}

class FailureTest : public testing::TestWithParam<FailureCase> {};

// The cause and its lines come beside the general text and never replace it: result.text stays
// kFailure for every row.
TEST_P(FailureTest, SaysWhyBesideTheOneFailureText) {
    const FailureCase& c = GetParam();
    // Asking for steps must not change how an error is reported, so each row runs both ways and
    // expects identical results.
    for (Detail detail : {Detail::Answer, Detail::WithSteps}) {
        const SolveResult result = solve(c.a, c.b, c.c, detail);
        EXPECT_EQ(result.outcome, Outcome::Error);
        EXPECT_EQ(result.text, texts::kFailure);
        // This has to be fatal, because the lines below reach into the failure and would read an
        // empty value if it were absent.
        ASSERT_TRUE(result.failure);
        // Comparing names instead of the enum values makes a mismatch print as readable words.
        EXPECT_EQ(failureName(result.failure->cause), failureName(c.cause));
        EXPECT_EQ(result.failure->lines, c.lines);
    }
}

// The lines quote the box at fault and, where they can, offer a correction: 1.5 is to be written
// as 3/2, and a wide －０．２５ is quoted in ASCII and becomes −1/4. With 1/1 in a box everything is
// doubled, so c = 2147483647 is out of range only after that step, and the line names the factor
// 2. For 100000, 200000, 100000, b² alone is 4 × 10¹⁰, but dividing by 100000 leaves 1, 2, 1 with
// Δ = 0, so a second line suggests that equation.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailureTest,
    testing::Values(
        FailureCase{u"0",
                    u"2",
                    u"1",
                    FailureCause::ZeroA,
                    {u"a = 0，这不是一元二次方程",
                     u"一元二次方程 ax² + bx + c = 0 的二次项系数 a 不能为 0"}},
        // a reads 0 only once the fraction is read.
        FailureCase{u"0/5",
                    u"1/2",
                    u"1",
                    FailureCause::ZeroA,
                    {u"a = 0，这不是一元二次方程",
                     u"一元二次方程 ax² + bx + c = 0 的二次项系数 a 不能为 0"}},
        FailureCase{u"1.5",
                    u"-3",
                    u"2",
                    FailureCause::NotWholeOrFraction,
                    {u"a：不能输入小数，请把 1.5 写成 3/2"}},
        FailureCase{u"1",
                    u"－０．２５",
                    u"2",
                    FailureCause::NotWholeOrFraction,
                    {u"b：不能输入小数，请把 -0.25 写成 -1/4"}},
        FailureCase{u"1",
                    u"3/",
                    u"2",
                    FailureCause::NotWholeOrFraction,
                    {u"b：3/ 不是整数或分数，请输入整数（如 -3）或分数（如 3/4）"}},
        FailureCase{u"1",
                    u"1",
                    u"  ",
                    FailureCause::NotWholeOrFraction,
                    {u"c：只有空格，请输入整数（如 -3）或分数（如 3/4）"}},
        // The first box at fault is named; a long text is cut, never split
        // inside a surrogate pair.
        FailureCase{u"1",
                    u"ab\n😀😀😀😀😀😀😀😀😀😀😀😀😀",
                    u"1.5",
                    FailureCause::NotWholeOrFraction,
                    {u"b：ab 😀😀😀😀😀😀😀😀😀😀… 不是整数或分数，请输入整数（如 -3）或分数（如 3/4）"}},
        FailureCase{u"1",
                    u"1",
                    u"3/0",
                    FailureCause::ZeroDenominator,
                    {u"c：3/0 的分母是 0，分数的分母不能为 0"}},
        // A control character is quoted as a blank: a line never breaks.
        FailureCase{u"1",
                    u"1",
                    u"3/0\r",
                    FailureCause::ZeroDenominator,
                    {u"c：3/0  的分母是 0，分数的分母不能为 0"}},
        FailureCase{u"99999999999",
                    u"1",
                    u"1",
                    FailureCause::BeyondRange,
                    {u"a：99999999999 超出了本计算器的计算范围：每个数都要在 −2147483648 到 "
                     u"2147483647 之间（约正负 21 亿）"}},
        FailureCase{u"1/1",
                    u"1",
                    u"2147483647",
                    FailureCause::BeyondRange,
                    {u"去分母时，方程两边同乘 2 所得的系数超出了本计算器的计算范围：每个数都要在 "
                     u"−2147483648 到 2147483647 之间（约正负 21 亿）"}},
        FailureCase{u"1",
                    u"46341",
                    u"0",
                    FailureCause::BeyondRange,
                    {u"Δ = b² − 4ac 太大了：它超过了本计算器能算的最大数 2147483647（约 21 亿）"}},
        FailureCase{u"536870912",
                    u"1",
                    u"0",
                    FailureCause::BeyondRange,
                    {u"Δ = b² − 4ac 太大了：它超过了本计算器能算的最大数 2147483647（约 21 亿）"}},
        // A common factor that brings Δ into range is named, with the
        // equation divided by it.
        FailureCase{u"100000",
                    u"200000",
                    u"100000",
                    FailureCause::BeyondRange,
                    {u"Δ = b² − 4ac 太大了：它超过了本计算器能算的最大数 2147483647（约 21 亿）",
                     u"方程的三个系数有公因数 100000，两边同除以 100000，得 x² + 2x + 1 = 0，"
                     u"它的根相同，可以改输入这个方程"}},
        // Nothing after a number is dropped silently.
        FailureCase{u"1",
                    u"2√3",
                    u"1",
                    FailureCause::NotWholeOrFraction,
                    {u"b：2√3 不是整数或分数，本计算器不能计算含根号的系数"}},
        FailureCase{u"1",
                    u"1,5",
                    u"1",
                    FailureCause::NotWholeOrFraction,
                    {u"b：1,5 不是整数或分数，请输入整数（如 -3）或分数（如 3/4）"}},
        FailureCase{u"1",
                    u"1",
                    u"3x",
                    FailureCause::NotWholeOrFraction,
                    {u"c：3x 不是整数或分数，常数项 c 不能含 x；也可以在一个框里输入整个方程"}},
        FailureCase{u"2a",
                    u"1",
                    u"1",
                    FailureCause::NotWholeOrFraction,
                    {u"a：2a 不是整数或分数，请输入整数（如 -3）或分数（如 3/4）"}},
        FailureCase{u"1/181",
                    u"1/191",
                    u"1",
                    FailureCause::DenominatorTooLarge,
                    {u"三个分母 181、191、1 的最小公倍数大于 32767，超出了本计算器的计算范围"}}));

// A failure belongs to the Error outcome alone. An answer, a negative Δ and an empty box each
// leave it unset, so its presence can be used to tell an error from the other endings.
TEST(Failure, NoneWithoutAnError) {
    EXPECT_FALSE(solve(u"1", u"-3", u"2").failure);
    EXPECT_FALSE(solve(u"1", u"0", u"1").failure);
    EXPECT_FALSE(solve(u"", u"0", u"1").failure);
}

}  // namespace
}  // namespace zelmora
