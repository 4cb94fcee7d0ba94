/*
 * Pins the worked solutions that solve writes when asked for steps, line by line, along with the
 * numbers behind them. Inputs go through solve with Detail::WithSteps, linesOf picks the rows of
 * one method, and linearLines turns them into strings to compare with the textbook wording. One
 * table covers the formula method and a second the other methods. Further tests check the order in
 * which methods are offered, the values stored in the work, when steps are absent, and that asking
 * for them leaves the answer unchanged. The last test covers plainMath, the ASCII form of the same
 * notation.
 */
#include "solver/steps.h"
#include "solver/completesquare.h"
#include "solver/factoring.h"
#include "solver/roottaking.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "math/signs.h"
#include "mathlines.h"
#include "solver/solve.h"
#include "testtext.h"

namespace zelmora {
namespace {

using testtext::boxed;
using testtext::linearLines;
using testtext::printable;

// Lines of the formula method as plain strings. An input without steps gives an empty list, so the
// caller's comparison fails with a readable message and nothing empty is dereferenced.
std::vector<std::u16string> stepsOf(std::u16string_view a, std::u16string_view b,
                                    std::u16string_view c) {
    const SolveResult result = solve(a, b, c, Detail::WithSteps);
    return result.steps ? linearLines(linesOf(*result.steps, Method::Formula))
                        : std::vector<std::u16string>{};
}

// Starts each line with a newline and an indent, so the result can follow "got" or "want" directly
// and the two lists can be compared by eye.
std::string joined(const std::vector<std::u16string>& lines) {
    std::string out;
    for (const std::u16string& line : lines) out += "\n  " + printable(line);
    return out;
}

// A row's name for the test's own: letters and digits, "_" for the rest.
std::string rowName(const char* text) {
    // GoogleTest wants unique names of letters, digits and underscores. "square root, c = 0"
    // becomes square_root__c___0, so two row names that differ only in punctuation would collide.
    std::string name;
    for (const char* p = text; *p; ++p) {
        // std::isalnum is undefined for negative values, and the bytes of a character such as √
        // are negative where char is signed. The cast avoids that. The loop goes byte by byte, so
        // such a character becomes several underscores.
        const unsigned char ch = static_cast<unsigned char>(*p);
        name += std::isalnum(ch) ? static_cast<char>(ch) : '_';
    }
    return name;
}

// One equation and its full solution by the formula method. The coefficients are kept as typed,
// fractions and full-width digits included, because reading them is part of what is tested.
struct StepsCase {
    const char* name;
    std::u16string a, b, c;
    std::vector<std::u16string> lines;
};

// Leaves out the expected lines, since the test's own message prints them next to the ones it got.
void PrintTo(const StepsCase& c, std::ostream* os) {
    *os << c.name << ": " << boxed(c.a) << ", " << boxed(c.b) << ", " << boxed(c.c);
}

class StepsTable : public testing::TestWithParam<StepsCase> {};

TEST_P(StepsTable, WritesTheTextbookLines) {
    const StepsCase& c = GetParam();
    const std::vector<std::u16string> lines = stepsOf(c.a, c.b, c.c);
    // Comparing whole vectors checks the number and order of the lines as well as their text, so a
    // missing or extra step fails too.
    EXPECT_EQ(lines, c.lines) << "got" << joined(lines) << "\nwant" << joined(c.lines);
}

// For 2, −5, 3: Δ = 25 − 24 = 1, so x = (5 ± 1) / 4 gives 3/2 and 1. The √Δ line appears only when
// a square comes out of the root: √8 = 2√2 has one, √5 and √1 do not. When a is negative the signs
// are turned first, but the roots keep the order of the original equation: −2x² + x + 1 = 0 gives
// (−1 + 3) / (−4) = −1/2 as x₁, although the line above it reads (1 ± 3) / 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepsTable,
    testing::Values(
        StepsCase{"whole",
                  u"2",
                  u"-5",
                  u"3",
                  {u"解：a = 2，b = −5，c = 3",
                   u"Δ = b² − 4ac = (−5)² − 4×2×3 = 1 > 0，方程有两个不相等的实数根",
                   u"x = (−b ± √(b² − 4ac)) / (2a) = (−(−5) ± √1) / (2×2) = (5 ± 1) / 4",
                   u"x₁ = 3/2，x₂ = 1"}},
        StepsCase{"fractions cleared by d",
                  u"1/2",
                  u"-1/2",
                  u"0",
                  {u"解：去分母，方程两边同乘 2，得 x² − x = 0", u"a = 1，b = −1，c = 0",
                   u"Δ = b² − 4ac = (−1)² − 4×1×0 = 1 > 0，方程有两个不相等的实数根",
                   u"x = (−b ± √(b² − 4ac)) / (2a) = (−(−1) ± √1) / (2×1) = (1 ± 1) / 2",
                   u"x₁ = 1，x₂ = 0"}},
        // Denominators of 1 still multiply by 2, and Δ is the one the answer shows.
        StepsCase{"d never below 2",
                  u"1/1",
                  u"-3",
                  u"2",
                  {u"解：去分母，方程两边同乘 2，得 2x² − 6x + 4 = 0", u"a = 2，b = −6，c = 4",
                   u"Δ = b² − 4ac = (−6)² − 4×2×4 = 4 > 0，方程有两个不相等的实数根",
                   u"x = (−b ± √(b² − 4ac)) / (2a) = (−(−6) ± √4) / (2×2) = (6 ± 2) / 4",
                   u"x₁ = 2，x₂ = 1"}},
        StepsCase{"negative a, both sides times −1 first",
                  u"-2",
                  u"1",
                  u"1",
                  {u"解：两边同乘 −1，得 2x² − x − 1 = 0", u"a = 2，b = −1，c = −1",
                   u"Δ = b² − 4ac = (−1)² − 4×2×(−1) = 9 > 0，方程有两个不相等的实数根",
                   u"x = (−b ± √(b² − 4ac)) / (2a) = (−(−1) ± √9) / (2×2) = (1 ± 3) / 4",
                   u"x₁ = −1/2，x₂ = 1"}},
        StepsCase{"double root",
                  u"9",
                  u"-12",
                  u"4",
                  {u"解：a = 9，b = −12，c = 4",
                   u"Δ = b² − 4ac = (−12)² − 4×9×4 = 0，方程有两个相等的实数根",
                   u"x = (−b ± √(b² − 4ac)) / (2a) = (−(−12) ± √0) / (2×9) = (12 ± 0) / 18",
                   u"x₁ = x₂ = 2/3"}},
        StepsCase{"double root, negative a",
                  u"-4",
                  u"-4",
                  u"-1",
                  {u"解：两边同乘 −1，得 4x² + 4x + 1 = 0", u"a = 4，b = 4，c = 1",
                   u"Δ = b² − 4ac = 4² − 4×4×1 = 0，方程有两个相等的实数根",
                   u"x = (−b ± √(b² − 4ac)) / (2a) = (−4 ± √0) / (2×4) = (−4 ± 0) / 8",
                   u"x₁ = x₂ = −1/2"}},
        StepsCase{"no real roots",
                  u"1",
                  u"0",
                  u"1",
                  {u"解：a = 1，b = 0，c = 1", u"Δ = b² − 4ac = 0² − 4×1×1 = −4",
                   u"Δ < 0，方程没有实数根"}},
        StepsCase{"no real roots after clearing fractions",
                  u"1/2",
                  u"1",
                  u"1",
                  {u"解：去分母，方程两边同乘 2，得 x² + 2x + 2 = 0", u"a = 1，b = 2，c = 2",
                   u"Δ = b² − 4ac = 2² − 4×1×2 = −4", u"Δ < 0，方程没有实数根"}},
        StepsCase{"square-free delta",
                  u"1",
                  u"1",
                  u"-1",
                  {u"解：a = 1，b = 1，c = −1",
                   u"Δ = b² − 4ac = 1² − 4×1×(−1) = 5 > 0，方程有两个不相等的实数根",
                   u"x = (−b ± √(b² − 4ac)) / (2a) = (−1 ± √5) / (2×1) = (−1 ± √5) / 2",
                   u"x₁ = (−1 + √5) / 2，x₂ = (−1 − √5) / 2"}},
        StepsCase{
            "surd simplified, denominator gone",
            u"1",
            u"-2",
            u"-1",
            {u"解：a = 1，b = −2，c = −1",
             u"Δ = b² − 4ac = (−2)² − 4×1×(−1) = 8 > 0，方程有两个不相等的实数根", u"√Δ = √8 = 2√2",
             u"x = (−b ± √(b² − 4ac)) / (2a) = (−(−2) ± √8) / (2×1) = (2 ± 2√2) / 2 = 1 ± √2",
             u"x₁ = 1 + √2，x₂ = 1 − √2"}},
        StepsCase{
            "common factor reduced",
            u"3",
            u"-12",
            u"8",
            {u"解：a = 3，b = −12，c = 8",
             u"Δ = b² − 4ac = (−12)² − 4×3×8 = 48 > 0，方程有两个不相等的实数根", u"√Δ = √48 = 4√3",
             u"x = (−b ± √(b² − 4ac)) / (2a) = (−(−12) ± √48) / (2×3) = (12 ± 4√3) / 6 = (6 ± 2√3) "
             u"/ 3",
             u"x₁ = (6 + 2√3) / 3，x₂ = (6 − 2√3) / 3"}},
        StepsCase{
            "surd, negative a",
            u"-1",
            u"2",
            u"1",
            {u"解：两边同乘 −1，得 x² − 2x − 1 = 0", u"a = 1，b = −2，c = −1",
             u"Δ = b² − 4ac = (−2)² − 4×1×(−1) = 8 > 0，方程有两个不相等的实数根", u"√Δ = √8 = 2√2",
             u"x = (−b ± √(b² − 4ac)) / (2a) = (−(−2) ± √8) / (2×1) = (2 ± 2√2) / 2 = 1 ± √2",
             u"x₁ = 1 − √2，x₂ = 1 + √2"}},
        StepsCase{
            "b zero",
            u"1",
            u"0",
            u"-8",
            {u"解：a = 1，b = 0，c = −8",
             u"Δ = b² − 4ac = 0² − 4×1×(−8) = 32 > 0，方程有两个不相等的实数根", u"√Δ = √32 = 4√2",
             u"x = (−b ± √(b² − 4ac)) / (2a) = ±√32 / (2×1) = ±4√2/2 = ±2√2",
             u"x₁ = 2√2，x₂ = −2√2"}},
        StepsCase{
            "b zero over a denominator",
            u"2",
            u"0",
            u"-1",
            {u"解：a = 2，b = 0，c = −1",
             u"Δ = b² − 4ac = 0² − 4×2×(−1) = 8 > 0，方程有两个不相等的实数根", u"√Δ = √8 = 2√2",
             u"x = (−b ± √(b² − 4ac)) / (2a) = ±√8 / (2×2) = ±2√2/4 = ±√2/2",
             u"x₁ = √2/2，x₂ = −√2/2"}},
        StepsCase{
            "full-width input",
            u"３／４",
            u"－３",
            u"２",
            {u"解：去分母，方程两边同乘 4，得 3x² − 12x + 8 = 0", u"a = 3，b = −12，c = 8",
             u"Δ = b² − 4ac = (−12)² − 4×3×8 = 48 > 0，方程有两个不相等的实数根", u"√Δ = √48 = 4√3",
             u"x = (−b ± √(b² − 4ac)) / (2a) = (−(−12) ± √48) / (2×3) = (12 ± 4√3) / 6 = (6 ± 2√3) "
             u"/ 3",
             u"x₁ = (6 + 2√3) / 3，x₂ = (6 − 2√3) / 3"}},
        StepsCase{
            "coefficients 1 and -1 left out",
            u"-1/3",
            u"-1/3",
            u"0",
            {u"解：去分母，方程两边同乘 3，得 −x² − x = 0", u"两边同乘 −1，得 x² + x = 0",
             u"a = 1，b = 1，c = 0", u"Δ = b² − 4ac = 1² − 4×1×0 = 1 > 0，方程有两个不相等的实数根",
             u"x = (−b ± √(b² − 4ac)) / (2a) = (−1 ± √1) / (2×1) = (−1 ± 1) / 2",
             u"x₁ = −1，x₂ = 0"}}),
    [](const testing::TestParamInfo<StepsCase>& info) { return rowName(info.param.name); });

// Every line of one method other than the formula method.
struct MethodCase {
    const char* name;
    // As typed, before any clearing of fractions or change of sign, so the expected lines have to
    // begin with those steps where the method needs them.
    std::u16string a, b, c;
    // Passed to linesOf to choose which solution is compared. The same equation may stand in
    // several rows under different methods.
    Method method;
    // May be a single line: a method that does not suit the equation explains why and, where there
    // is one, names another to use.
    std::vector<std::u16string> lines;
};

// The method is not printed, so the row's name has to make clear which one failed.
void PrintTo(const MethodCase& c, std::ostream* os) {
    *os << c.name << ": " << boxed(c.a) << ", " << boxed(c.b) << ", " << boxed(c.c);
}

class MethodsTable : public testing::TestWithParam<MethodCase> {};

TEST_P(MethodsTable, WritesTheTextbookLines) {
    const MethodCase& c = GetParam();
    const SolveResult result = solve(c.a, c.b, c.c, Detail::WithSteps);
    // An assertion, not an expectation: it ends the test here, before the next line dereferences
    // steps that are absent.
    ASSERT_TRUE(result.steps);
    const std::vector<std::u16string> lines = linearLines(linesOf(*result.steps, c.method));
    EXPECT_EQ(lines, c.lines) << "got" << joined(lines) << "\nwant" << joined(c.lines);
}

// Completing the square adds the square of half the x coefficient to both sides: x² − 2x = 1/2
// becomes (x − 1)² = 1/2 + 1 = 3/2, and √(3/2) is written √6/2. Steps with nothing to do are left
// out, such as moving c when it is 0 or dividing by a when it is 1. Factoring needs Δ to be a
// perfect square, so 48 is turned down. The rows near the limit just fit 32 signed bits:
// 4·536870911 = 2147483644 and 46340² = 2147395600, against a maximum of 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Cases, MethodsTable,
    testing::Values(
        MethodCase{
            "completing the square, √(3/2) rationalised",
            u"2",
            u"-4",
            u"-1",
            Method::Square,
            {u"解：移项，得 2x² − 4x = 1", u"二次项系数化为 1，得 x² − 2x = 1/2",
             u"配方，得 x² − 2x + 1² = 1/2 + 1²", u"即 (x − 1)² = 3/2",
             u"开平方，得 x − 1 = ±√(3/2) = ±√6/2", u"x₁ = (2 + √6) / 2，x₂ = (2 − √6) / 2"}},
        MethodCase{"completing the square, no real roots",
                   u"3",
                   u"-6",
                   u"4",
                   Method::Square,
                   {u"解：移项，得 3x² − 6x = −4", u"二次项系数化为 1，得 x² − 2x = −4/3",
                    u"配方，得 x² − 2x + 1² = −4/3 + 1²", u"即 (x − 1)² = −1/3",
                    u"因为任何实数的平方都不会是负数，所以原方程没有实数根"}},
        MethodCase{"completing the square after clearing fractions",
                   u"3/4",
                   u"-3",
                   u"2",
                   Method::Square,
                   {u"解：去分母，方程两边同乘 4，得 3x² − 12x + 8 = 0", u"移项，得 3x² − 12x = −8",
                    u"二次项系数化为 1，得 x² − 4x = −8/3", u"配方，得 x² − 4x + 2² = −8/3 + 2²",
                    u"即 (x − 2)² = 4/3", u"开平方，得 x − 2 = ±√(4/3) = ±2√3/3",
                    u"x₁ = (6 + 2√3) / 3，x₂ = (6 − 2√3) / 3"}},
        MethodCase{"completing the square, a = -1 keeps the answer's order",
                   u"-1",
                   u"2",
                   u"1",
                   Method::Square,
                   {u"解：移项，得 −x² + 2x = −1", u"二次项系数化为 1，得 x² − 2x = 1",
                    u"配方，得 x² − 2x + 1² = 1 + 1²", u"即 (x − 1)² = 2",
                    u"开平方，得 x − 1 = ±√2", u"x₁ = 1 − √2，x₂ = 1 + √2"}},
        MethodCase{"completing the square, double root",
                   u"1",
                   u"-2",
                   u"1",
                   Method::Square,
                   {u"解：移项，得 x² − 2x = −1", u"配方，得 x² − 2x + 1² = −1 + 1²",
                    u"即 (x − 1)² = 0", u"开平方，得 x − 1 = 0", u"x₁ = x₂ = 1"}},
        MethodCase{
            "completing the square, c = 0 and a = 1",
            u"1",
            u"-3",
            u"0",
            Method::Square,
            {u"解：x² − 3x = 0", u"配方，得 x² − 3x + (3/2)² = (3/2)²", u"即 (x − 3/2)² = 9/4",
             u"开平方，得 x − 3/2 = ±√(9/4) = ±3/2", u"x₁ = 3，x₂ = 0"}},
        MethodCase{"square root",
                   u"2",
                   u"0",
                   u"-6",
                   Method::Root,
                   {u"解：移项，得 2x² = 6", u"二次项系数化为 1，得 x² = 3", u"开平方，得 x = ±√3",
                    u"x₁ = √3，x₂ = −√3"}},
        MethodCase{"square root, c = 0",
                   u"2",
                   u"0",
                   u"0",
                   Method::Root,
                   {u"解：二次项系数化为 1，得 x² = 0", u"开平方，得 x = 0", u"x₁ = x₂ = 0"}},
        // Without a term in x there is nothing to complete, and 因式分解法
        // points to the method that takes the root as it stands.
        MethodCase{"no completing without b",
                   u"2",
                   u"0",
                   u"-6",
                   Method::Square,
                   {u"解：一次项系数 b = 0，方程中没有一次项，不需要配方，请用直接开平方法"}},
        MethodCase{"no factoring without b, irrational roots",
                   u"2",
                   u"0",
                   u"-6",
                   Method::Factor,
                   {u"Δ = 48 不是完全平方数，方程不能在有理数范围内因式分解，请用直接开平方法"}},
        MethodCase{
            "square root, no real roots",
            u"1",
            u"0",
            u"1",
            Method::Root,
            {u"解：移项，得 x² = −1", u"因为任何实数的平方都不会是负数，所以原方程没有实数根"}},
        MethodCase{"square root near the 32-bit limit",
                   u"536870911",
                   u"0",
                   u"-1",
                   Method::Root,
                   {u"解：移项，得 536870911x² = 1", u"二次项系数化为 1，得 x² = 1/536870911",
                    u"开平方，得 x = ±√(1/536870911) = ±√536870911/536870911",
                    u"x₁ = √536870911/536870911，x₂ = −√536870911/536870911"}},
        MethodCase{"cross multiplication",
                   u"2",
                   u"-5",
                   u"3",
                   Method::Factor,
                   {u"解：用十字相乘法，得 (2x − 3)(x − 1) = 0", u"2x − 3 = 0 或 x − 1 = 0",
                    u"x₁ = 3/2，x₂ = 1"}},
        MethodCase{"difference of squares",
                   u"4",
                   u"0",
                   u"-9",
                   Method::Factor,
                   {u"解：(2x)² − 3² = 0", u"用平方差公式，得 (2x + 3)(2x − 3) = 0",
                    u"2x + 3 = 0 或 2x − 3 = 0", u"x₁ = 3/2，x₂ = −3/2"}},
        MethodCase{"not a perfect square",
                   u"3/4",
                   u"-3",
                   u"2",
                   Method::Factor,
                   {u"Δ = 48 不是完全平方数，方程不能在有理数范围内因式分解，请用公式法或配方法"}},
        MethodCase{"no real roots to factor",
                   u"1",
                   u"0",
                   u"1",
                   Method::Factor,
                   {u"Δ = −4 < 0，方程没有实数根，不能因式分解"}},
        MethodCase{
            "common factor with the sign of a",
            u"-6",
            u"15",
            u"-9",
            Method::Factor,
            {u"解：两边同除以 −3，得 2x² − 5x + 3 = 0", u"用十字相乘法，得 (x − 1)(2x − 3) = 0",
             u"x − 1 = 0 或 2x − 3 = 0", u"x₁ = 1，x₂ = 3/2"}},
        MethodCase{"perfect square, negative a",
                   u"-4",
                   u"-4",
                   u"-1",
                   Method::Factor,
                   {u"解：两边同除以 −1，得 4x² + 4x + 1 = 0", u"用完全平方公式，得 (2x + 1)² = 0",
                    u"2x + 1 = 0", u"x₁ = x₂ = −1/2"}},
        MethodCase{"common factor taken out",
                   u"4",
                   u"-6",
                   u"0",
                   Method::Factor,
                   {u"解：两边同除以 2，得 2x² − 3x = 0", u"提公因式，得 x(2x − 3) = 0",
                    u"x = 0 或 2x − 3 = 0", u"x₁ = 3/2，x₂ = 0"}},
        MethodCase{"x squared is zero",
                   u"1",
                   u"0",
                   u"0",
                   Method::Factor,
                   {u"解：x² = 0", u"即 x·x = 0", u"x = 0", u"x₁ = x₂ = 0"}},
        MethodCase{"factor near the 32-bit limit",
                   u"1",
                   u"-46340",
                   u"0",
                   Method::Factor,
                   {u"解：提公因式，得 x(x − 46340) = 0", u"x = 0 或 x − 46340 = 0",
                    u"x₁ = 46340，x₂ = 0"}}),
    [](const testing::TestParamInfo<MethodCase>& info) { return rowName(info.param.name); });

// The list of methods depends on b. Taking roots directly is offered only when b is 0, and then it
// comes first.
TEST(Methods, OfferedInTextbookOrder) {
    // Copies the steps out, because the result of solve is a temporary that is gone at the end of
    // the statement.
    const Steps withB = *solve(u"2", u"-5", u"3", Detail::WithSteps).steps;
    EXPECT_EQ(methodsOf(withB), (std::vector{Method::Square, Method::Formula, Method::Factor}));
    EXPECT_FALSE(methods::rootTakenOf(withB));
    // Asking for a method that is not offered gives an empty list, not an error, so callers may
    // ask without consulting methodsOf first.
    EXPECT_TRUE(linesOf(withB, Method::Root).empty());
    // x² + 1 = 0 has no real roots, yet the four methods are still listed, because each has lines
    // that say so or point elsewhere.
    const Steps withoutB = *solve(u"1", u"0", u"1", Detail::WithSteps).steps;
    EXPECT_EQ(methodsOf(withoutB),
              (std::vector{Method::Root, Method::Square, Method::Formula, Method::Factor}));
    EXPECT_EQ(methodName(Method::Root), u"直接开平方法");
    EXPECT_EQ(methodName(Method::Factor), u"因式分解法");
}

// Checks the stored values apart from the wording, so a wrong number can be told from a wrong
// sentence.
TEST(Methods, WorkCarriesTheirNumbers) {
    // 3x² − 12x + 8 = 0 after clearing: (x − 2)² = 4/3, no rational factors.
    const Steps cleared = *solve(u"3/4", u"-3", u"2", Detail::WithSteps).steps;
    const methods::CompletedSquare& square = *methods::completedSquareOf(cleared);
    // h is the signed number added to x, so (x − 2)² is stored as −2/1 and not as 2. It is half of
    // −4 in x² − 4x = −8/3, and k is the right side after adding 4: 4 − 8/3 = 4/3.
    EXPECT_EQ(std::tie(square.h.num, square.h.den), std::tuple(-2, 1));
    EXPECT_EQ(std::tie(square.k.num, square.k.den), std::tuple(4, 3));
    // The factoring record exists even when there are no factors. Its own member is what is empty
    // here, since Δ = 48 is not a perfect square.
    EXPECT_FALSE(methods::factoredOf(cleared)->factors);
    // −6x² + 15x − 9 = −3·(x − 1)(2x − 3).
    const Steps factored = *solve(u"-6", u"15", u"-9", Detail::WithSteps).steps;
    const methods::Factors f = *methods::factoredOf(factored)->factors;
    // The fields stand for content·(px + q)(rx + s). The content takes the sign of a, which leaves
    // positive leading coefficients: −3·(2x² − 5x + 3) = −6x² + 15x − 9.
    EXPECT_EQ(std::tie(f.content, f.p, f.q, f.r, f.s), std::tuple(-3, 1, -1, 2, -3));
    // 2x² − 6 = 0: x² = 3.
    const Steps root = *solve(u"2", u"0", u"-6", Detail::WithSteps).steps;
    const methods::RootTaken& taken = *methods::rootTakenOf(root);
    // A whole right side is still a fraction with denominator 1: 6/2 is reduced and kept as 3/1.
    EXPECT_EQ(std::tie(taken.k.num, taken.k.den), std::tuple(3, 1));
}

// Steps need both a request for them and an equation that can be worked through. Either one
// missing leaves the member empty.
TEST(Steps, OnlyWhenAskedAndOnlyForAnAnswerOrNoRealRoots) {
    EXPECT_FALSE(solve(u"2", u"-5", u"3").steps);  // not asked for
    // Among these are a zero a, text that is not a number, and b = 46341, whose square 2147488281
    // is past the 32-bit maximum. The table above solves 46340, so the two rows hold the limit
    // from both sides.
    for (auto [a, b, c] : {std::tuple{u"", u"1", u"1"}, std::tuple{u"0", u"2", u"1"},
                           std::tuple{u"1", u"46341", u"0"}, std::tuple{u"abc", u"1", u"1"},
                           std::tuple{u"1/181", u"1/191", u"1"}}) {
        const SolveResult result = solve(a, b, c, Detail::WithSteps);
        EXPECT_NE(result.outcome, Outcome::Answer);
        // Checked separately from the outcome, because the outcome alone does not settle it: x² +
        // 1 = 0 has no roots to give and still gets steps.
        EXPECT_FALSE(result.steps) << boxed(a) << ", " << boxed(b) << ", " << boxed(c);
    }
}

// Solves the same equation with and without steps and compares outcome and text, so writing steps
// cannot change what the user is told. The three inputs give rational roots, surds after clearing
// fractions, and no real roots.
TEST(Steps, LeaveTheAnswerAsItIs) {
    for (auto [a, b, c] : {std::tuple{u"2", u"-5", u"3"}, std::tuple{u"3/4", u"-3", u"2"},
                           std::tuple{u"1", u"0", u"1"}}) {
        const SolveResult plain = solve(a, b, c);
        const SolveResult withSteps = solve(a, b, c, Detail::WithSteps);
        EXPECT_EQ(withSteps.outcome, plain.outcome);
        EXPECT_EQ(withSteps.text, plain.text);
    }
}

// Work holds the equation after clearing fractions, not as typed, and these are the numbers the
// lines are written from.
TEST(Steps, WorkCarriesTheNumbersOfTheSteps) {
    const Work work = solve(u"3/4", u"-3", u"2", Detail::WithSteps).steps->work;
    // The common denominator of 3/4, −3 and 2 is 4, and the next three values are the coefficients
    // times it: 3, −12 and 8.
    EXPECT_EQ(work.scale, 4);
    EXPECT_EQ(work.a, 3);
    EXPECT_EQ(work.b, -12);
    EXPECT_EQ(work.c, 8);
    // Computed from the cleared coefficients: 144 − 4·3·8 = 48. The typed ones would give 9 − 6 =
    // 3, so the scale must be applied first.
    EXPECT_EQ(work.delta, 48);
    // √Δ is kept as outside·√inside with the largest square taken out: 48 = 4²·3 gives 4 and 3.
    EXPECT_EQ(work.rootOutside, 4);
    EXPECT_EQ(work.rootInside, 3);
    const Work zero = solve(u"9", u"-12", u"4", Detail::WithSteps).steps->work;
    // A scale of 1 means nothing was multiplied, as the coefficients were typed without fractions.
    EXPECT_EQ(zero.scale, 1);
    EXPECT_EQ(zero.rootOutside, 0);
    // √0 is kept as 0·√1. An inside of 1 means that no root sign is left, so a zero Δ needs no
    // case of its own here.
    EXPECT_EQ(zero.rootInside, 1);
    const Work square = solve(u"2", u"-5", u"3", Detail::WithSteps).steps->work;
    // Δ = 25 − 24 = 1 is a perfect square, so the root moves outside completely and 1 stays
    // inside.
    EXPECT_EQ(square.rootOutside, 1);
    EXPECT_EQ(square.rootInside, 1);
}

TEST(PlainMath, WritesEveryMathSignInAscii) {
    // Superscripts become ^2, Δ becomes D and the typographic minus becomes a hyphen. The × turns
    // into *, while 4ac, written without a sign, stays as it is.
    EXPECT_EQ(plainMath(u"Δ = b² − 4ac = (−5)² − 4×2×3 = 1 > 0"),
              u"D = b^2 - 4ac = (-5)^2 - 4*2*3 = 1 > 0");
    // ASCII has no root sign to show how far the root reaches, so the radicand gets brackets: 4√3
    // becomes 4sqrt(3).
    EXPECT_EQ(plainMath(u"x = (−b ± √Δ) / (2a) = (12 ± 4√3) / 6"),
              u"x = (-b +/- sqrt(D)) / (2a) = (12 +/- 4sqrt(3)) / 6");
    EXPECT_EQ(plainMath(u"x₁ = x₂ = √2"), u"x1 = x2 = sqrt(2)");
    // A radicand already in brackets is not wrapped again. A bare one ends before the slash, so
    // √6/2 is sqrt(6)/2 and not sqrt(6/2).
    EXPECT_EQ(plainMath(u"x − 1 = ±√(3/2) = ±√6/2"), u"x - 1 = +/-sqrt(3/2) = +/-sqrt(6)/2");
    // Tries each sign alone, with no operand beside it. This proves just that the sign is gone,
    // not what replaces it, so a new sign needs an exact comparison above as well.
    for (char16_t sign : math::kMathSigns) {
        EXPECT_EQ(plainMath(std::u16string(1, sign)).find(sign), std::u16string::npos);
    }
}

}  // namespace
}  // namespace zelmora
