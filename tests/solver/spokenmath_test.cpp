/*
 * Checks how a line of mathematical notation becomes the Chinese words said for it, by two paths
 * that have to agree. spokenMath starts from displayed text, while math::spoken starts from the
 * math::Row lines that linesOf gives for a solved equation. The table pins exact wording for the
 * text path. The later tests turn rows into text with math::linear and compare both paths, so a
 * change of wording in one path has to be matched in the other.
 */
#include "solver/spokenmath.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "arith/conversions.h"
#include "math/linear.h"
#include "math/signs.h"
#include "math/spoken.h"
#include "solver/solve.h"
#include "solver/steps.h"
#include "testtext.h"

namespace zelmora {
namespace {

using testtext::boxed;
using testtext::printable;

// One row of the table: the text as displayed and the exact words expected for it. The name also
// becomes part of the test's name, which limits the characters it may use.
struct SpokenCase {
    const char* name;
    std::u16string shown;
    std::u16string spoken;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SpokenCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const SpokenCase& c, std::ostream* os) { *os << c.name << ": " << boxed(c.shown); }

class SpokenMathTable : public testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenMathTable, ReadsTheLineAsStudentsSayIt) {
    const SpokenCase& c = GetParam();
    const std::u16string spoken = spokenMath(c.shown);
    EXPECT_EQ(spoken, c.spoken) << "got  " << boxed(spoken) << "\nwant " << boxed(c.spoken);
}

// Fractions turn round when read: 3/2 is 2分之3. A numerator of several terms follows a comma, so (2
// + √6) / 2 is 2分之，2加根号6; without the comma the words could be heard as 2/2 + √6. Rows compare
// punctuation and spaces too, so x₁ has to give "x 1" with its space.
INSTANTIATE_TEST_SUITE_P(
    Lines, SpokenMathTable,
    testing::Values(
        // The steps of 2x² − 4x − 1 = 0, every line.
        SpokenCase{"coefficients", u"解：a = 2，b = −4，c = −1", u"解：a等于2，b等于负4，c等于负1"},
        SpokenCase{"delta", u"Δ = b² − 4ac = (−4)² − 4×2×(−1) = 24 > 0，方程有两个不相等的实数根",
                   u"德尔塔等于b的平方减4ac等于负4的平方减4乘2乘负1等于24大于0，"
                   u"方程有两个不相等的实数根"},
        SpokenCase{"root of delta", u"√Δ = √24 = 2√6", u"根号德尔塔等于根号24等于2根号6"},
        SpokenCase{"formula", u"x = (−b ± √Δ) / (2a) = (4 ± 2√6) / 4",
                   u"x等于2a分之，负b正负根号德尔塔等于4分之，4正负2根号6"},
        SpokenCase{"roots", u"x₁ = (2 + √6) / 2，x₂ = (2 − √6) / 2",
                   u"x 1等于2分之，2加根号6，x 2等于2分之，2减根号6"},
        // Squares of numbers, letters and parenthesised negatives.
        SpokenCase{"square of a number", u"2² − 4×1×(−1) = 8", u"2的平方减4乘1乘负1等于8"},
        SpokenCase{"cleared fractions", u"解：去分母，方程两边同乘 4：3x² − 12x + 8 = 0",
                   u"解：去分母，方程两边同乘4：3x的平方减12x加8等于0"},
        SpokenCase{"no real roots", u"Δ < 0，方程没有实数根", u"德尔塔小于0，方程没有实数根"},
        // Fractions: the denominator first, its sign with it.
        SpokenCase{"fraction", u"x₁ = 3/2，x₂ = 1", u"x 1等于2分之3，x 2等于1"},
        SpokenCase{"negative fraction", u"−√2/256", u"负256分之根号2"},
        SpokenCase{"negative denominator", u"1/(−2) = −1/2", u"负2分之1等于负2分之1"},
        SpokenCase{"double root", u"x₁ = x₂ = 2/3", u"x 1等于x 2等于3分之2"},
        // The answer's own notation.
        SpokenCase{"answer", u"X1 = (12+4倍根号3) /6\nX2 = 1/-2\n b的平方减4ac = 48",
                   u"X 1等于6分之，12加4倍根号3\nX 2等于负2分之1\nb的平方减4ac等于48"},
        SpokenCase{"answer with a bare root", u"X1 = -1+根号2", u"X 1等于负1加根号2"},
        // The roots as decimals, and the boxes' hint.
        SpokenCase{"decimals", u"化成小数：X1 ≈ 2.224744871，X2 ≈ -0.2247448714",
                   u"化成小数：X 1约等于2点2 2 4 7 4 4 8 7 1，X 2约等于负0点2 2 4 7 4 4 8 7 1 4"},
        SpokenCase{"power of ten", u"X1 = 3.051757813×10⁻⁵",
                   u"X 1等于3点0 5 1 7 5 7 8 1 3乘10的负5次方"},
        SpokenCase{"hint", u"方程 ax²+bx+c=0 中的a：整数或分数，如 -3、1/2；按回车计算",
                   u"方程ax的平方加bx加c等于0中的a：整数或分数，如负3、2分之1；按回车计算"},
        SpokenCase{"equation row", u"方程 a·x² + b·x + c = 0", u"方程a x的平方加b x加c等于0"},
        // The other methods' lines.
        SpokenCase{"completed square", u"即 (x − 1)² = 3/2，开平方，得 x − 1 = ±√(3/2)",
                   u"即x减1的差的平方等于2分之3，开平方，得x减1等于正负根号下2分之3"},
        SpokenCase{"factors", u"提公因式，得 x(x − 2) = 0，(x + 1)(2x − 3) = 0",
                   u"提公因式，得x乘，x减2的差等于0，x加1的和乘，2x减3的差等于0"},
        SpokenCase{"copied equation", u"一元二次方程： 1倍X的平方 + -3倍X + 2",
                   u"一元二次方程：1倍X的平方加负3倍X加2"},
        // Decimals: the point said, the digits after it one by one.
        SpokenCase{"whole number", u"X1 = 224744871", u"X 1等于224744871"},
        SpokenCase{"decimal", u"X1 = 12.5", u"X 1等于12点5"},
        SpokenCase{"exact decimal", u"X1 = 0.75，X2 ≈ -1.000000001",
                   u"X 1等于0点7 5，X 2约等于负1点0 0 0 0 0 0 0 0 1"},
        SpokenCase{"sentence ends", u"x = 2.", u"x等于2."},
        // Groups: said where they change the meaning, short where they do not.
        SpokenCase{"square of a sum", u"(x + 3)² = 5", u"x加3的和的平方等于5"},
        SpokenCase{"square of a product", u"(2×3)² = 36", u"2乘3的积的平方等于36"},
        SpokenCase{"square of a fraction", u"(3/2)²", u"2分之3的平方"},
        SpokenCase{"power of a factor", u"2(x − 1)² = 3", u"2乘，x减1的差的平方等于3"},
        SpokenCase{"grouped denominator", u"1/(x − 1)", u"x减1的差分之1"},
        SpokenCase{"one term numerator", u"(−b) / 2", u"2分之负b"},
        SpokenCase{"root of a group", u"√(b² − 4ac)", u"根号下b的平方减4ac"},
        // Points: coordinates, each said once.
        SpokenCase{"vertex", u"开口向上，顶点 (1, −3)，对称轴 x = 1",
                   u"开口向上，顶点坐标是1，负3，对称轴x等于1"},
        SpokenCase{"intercepts", u"与 x 轴的交点 ((2 + √6) / 2, 0)、(√6, 0)",
                   u"与x轴的交点坐标是2分之，2加根号6，0、坐标是根号6，0"},
        SpokenCase{"point and its decimals", u"顶点 (−3/2, 7) ≈ (−1.5, 7)",
                   u"顶点坐标是负2分之3，7约等于负1点5，7"},
        // Whatever the text, something is said and nothing is lost.
        SpokenCase{"unbalanced", u"((3 − )/) 2)", u"分之，3减 2"},
        SpokenCase{"words only", u"请不要输入空值！", u"请不要输入空值！"}),
    [](const testing::TestParamInfo<SpokenCase>& info) {
        // GoogleTest accepts only letters, digits and underscores here, and wants names unique
        // within the suite. Only spaces are replaced, so "root of delta" becomes root_of_delta,
        // but a row name with a comma or a sign would be rejected.
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// Every line of the worked solution is read without a math sign left in it.
TEST(SpokenMath, LeavesNoSignOfTheStepsUnread) {
    // The first element spells out std::tuple so that the list has a type; the braced ones convert
    // to it. The equations cover a surd (Δ = 16 + 8 = 24), fractions to clear, no real roots, a
    // negative a, and a double root (Δ = 144 − 144 = 0).
    for (const auto& [a, b, c] : {std::tuple{u"2", u"-4", u"-1"},
                                  {u"3/4", u"-3", u"2"},
                                  {u"1", u"0", u"1"},
                                  {u"-1", u"2", u"1"},
                                  {u"9", u"-12", u"4"}}) {
        // Without Detail::WithSteps the result carries no steps. The loop below dereferences them
        // unchecked, so an equation added above has to be one that solve writes steps for.
        const SolveResult result = solve(a, b, c, Detail::WithSteps);
        for (const math::Row& line : linesOf(*result.steps, Method::Formula)) {
            const std::u16string spoken = math::spoken(line);
            EXPECT_EQ(spoken, spokenMath(math::linear(line)));
            // Looks for the sign itself in the spoken words, so a sign newly added to the table is
            // covered here without a change to this test.
            for (const math::MathSign& sign : math::kMathSignTable) {
                EXPECT_EQ(spoken.find(sign.sign), std::u16string::npos)
                    << printable(std::u16string(1, sign.sign)) << " in " << boxed(spoken);
            }
            // Brackets are tested apart from the sign table. A group has to come out as words or a
            // pause, as (x − 1)² does in x减1的差的平方.
            EXPECT_EQ(spoken.find_first_of(u"()"), std::u16string::npos) << boxed(spoken);
        }
    }
}

// The words said for each line come from its tree and are what a reader of
// its linear text says, for every line of every method on generated
// equations: whole and fractional coefficients, and equations as typed.
TEST(SpokenMath, TreeAndTextReadAlikeOnGeneratedEquations) {
    // Collects 6·13·13 = 1014 whole-number equations, 3·7·7 = 147 with fractions and 12 typed ones
    // before comparing anything, so that one loop checks them all.
    std::vector<SolveResult> results;
    for (int a = -3; a <= 3; ++a) {
        // With a = 0 the equation is not quadratic and solve gives no steps, so there would be no
        // lines to compare.
        if (a == 0) continue;
        for (int b = -6; b <= 6; ++b)
            for (int c = -6; c <= 6; ++c)
                results.push_back(solve(numberText(std::int64_t{a}), numberText(std::int64_t{b}),
                                        numberText(std::int64_t{c}), Detail::WithSteps));
    }
    // The 0 matters as much as the fractions: as b it brings in the lines of the square-root
    // method, and as c the lines with nothing to move across.
    const std::u16string fractions[] = {u"1/2", u"-3/4", u"2/3", u"-7/3", u"0", u"-1", u"5"};
    for (const char16_t* a : {u"1/2", u"-2/3", u"3"})
        for (const std::u16string& b : fractions)
            for (const std::u16string& c : fractions)
                results.push_back(solve(a, b, c, Detail::WithSteps));
    // A whole equation goes in as the first argument. These forms have products, squared groups
    // and terms on both sides, which the coefficient loops above cannot produce.
    for (const char16_t* typed :
         {u"(2x + 1)² = 9", u"3x(x − 1) = 2(x − 1)", u"x²/2 − x = 3/4", u"x(x − 2) + x − 2 = 0",
          u"(2x − 1)² = (3 − x)²", u"2(x + 3)² − 8 = 0", u"−(x − 1)² + 4 = 0",
          u"(x + 1)(x − 3) = 5", u"x² = 2x", u"(3/2)(x − 1)² = 6", u"4x² − 9 = 0",
          u"[2(x + 1) − 3]·x = 1"})
        results.push_back(solve(typed, u"", u"", Detail::WithSteps));
    int differing = 0;
    for (const SolveResult& result : results) {
        // Equations that solve declines carry no steps; skipping them here keeps the dereferences
        // below valid.
        if (!result.steps) continue;
        for (Method method : methodsOf(*result.steps)) {
            for (const math::Row& line : linesOf(*result.steps, method)) {
                const std::u16string text = math::linear(line);
                // Read as text, square brackets stay as they are written; the
                // tree reads them as the groups they are.
                if (text.find(u'[') != std::u16string::npos) continue;
                const std::u16string fromTree = math::spoken(line);
                const std::u16string fromText = spokenMath(text);
                // The counter goes up only on a mismatch, because && stops before it when the
                // texts agree. The first ten are printed and the rest just counted: 12 mismatches
                // give ten messages and a final total of 12.
                if (fromTree != fromText && ++differing <= 10)
                    ADD_FAILURE() << boxed(text) << "\n tree " << boxed(fromTree) << "\n text "
                                  << boxed(fromText);
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace zelmora
