/*
 * Feeds whole equations, as typed into one of three coefficient boxes, through solve() and
 * compares what comes back with tables of exact text. Solvable rows check the path from typed text
 * to coefficients, to the equation in the steps' notation, to one method's written lines; a second
 * solve() from the expected coefficients must give the same answer. Rows that cannot be solved
 * check the cause, the marked offset, the degree and the wording. The last tests cover which box
 * text counts as an equation, which box is read, and how very long or malformed text ends.
 * Optional results are asserted before they are dereferenced, so a missing one ends the test with
 * a message instead of a crash.
 */
#include "solver/equation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "mathlines.h"
#include "solver/solve.h"
#include "testtext.h"

namespace zelmora {
namespace {

using testtext::boxed;
using testtext::printable;

// Each line starts with its own newline and indent, so the result can follow "got" or "want"
// directly, and an empty list adds nothing to the message.
std::string joined(const std::vector<std::u16string>& lines) {
    std::string out;
    for (const std::u16string& line : lines) out += "\n  " + printable(line);
    return out;
}

// ---- textbook shapes: the general form and the lines each method must show ----

struct ShapeCase {
    // Goes into the first box exactly as written here, with its spacing, ASCII or full-width signs
    // and brackets.
    std::u16string typed;
    // These use the ASCII hyphen, "-8", while the shown equation and the lines use the minus sign
    // "−". The comparison is by character, so swapping one for the other fails the row.
    std::array<std::u16string, 3> boxes;  // as the boxes are written
    std::u16string shown;                 // the equation in the steps' notation
    // An equation may be offered several methods; a row checks the lines of this one and only
    // requires that it is among those offered.
    Method method;
    std::vector<std::u16string> lines;  // the method's lines, whole
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShapeCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << boxed(c.typed) << " in " << printable(std::u16string(methodName(c.method)));
}

// Needs no state of its own: each row arrives through GetParam().
class TextbookShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(TextbookShapes, ReadToTheGeneralFormAndSolvedFromTheirShape) {
    const ShapeCase& c = GetParam();
    // The other two boxes stay empty, so the coefficients can come only from the typed equation.
    // Steps have to be requested here because the lines are read from them further down.
    const SolveResult result = solve(c.typed, u"", u"", Detail::WithSteps);
    ASSERT_TRUE(result.equation);
    // If the equation was read but gave no coefficients, the failure's own lines are printed; the
    // empty vector covers a result without a failure.
    ASSERT_TRUE(result.equation->boxes)
        << joined(result.failure ? result.failure->lines : std::vector<std::u16string>{});
    // For 9 = (2x + 1)² the square opens to 4x² + 4x + 1, and taking 9 away leaves 4, 4, -8. The
    // sides are subtracted so that a typed x² keeps its sign: x = x² gives 1, -1, 0, yet -x^2 + 4
    // = 2x keeps its -1.
    EXPECT_EQ(*result.equation->boxes, c.boxes);
    EXPECT_EQ(result.equation->shown, c.shown);
    // The answer is the boxes' answer, word for word.
    const SolveResult boxes = solve(c.boxes[0], c.boxes[1], c.boxes[2]);
    // This second solve starts from the expected coefficients, not from those just read, so both
    // ways in must meet in the same outcome and text.
    EXPECT_EQ(result.outcome, boxes.outcome);
    EXPECT_EQ(result.text, boxes.text);
    ASSERT_TRUE(result.steps);
    // Checked before linesOf is asked for the method, so a method that is not offered is reported
    // as such and not as a difference in lines.
    const std::vector<Method> offered = methodsOf(*result.steps);
    ASSERT_NE(std::find(offered.begin(), offered.end(), c.method), offered.end());
    const std::vector<std::u16string> lines =
        testtext::linearLines(linesOf(*result.steps, c.method));
    // The whole list is compared, so a missing, extra or reordered line fails as much as a changed
    // character. Both lists are printed because a single differing sign is hard to find otherwise.
    EXPECT_EQ(lines, c.lines) << "got" << joined(lines) << "\nwant" << joined(c.lines);
}

// x₁ is the root with the plus sign in the formula for the coefficients in the boxes, whatever the
// lines do on the way. For -1, -2, 4 that is (2 + √20) / (−2) = −1 − √5, so it comes first even
// though the lines multiply by −1 and reach −1 ± √5. The order of the factors does not decide it
// either: (x + 2)(3x − 4) = 0 still gives x₁ = 4/3. Dividing by a common factor belongs to the
// steps alone, so 4x² + 8x = 12 keeps 4, 8, -12 in the boxes.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextbookShapes,
    testing::Values(
        ShapeCase{u"(2x + 1)² = 9",
                  {u"4", u"4", u"-8"},
                  u"(2x + 1)² = 9",
                  Method::Root,
                  {u"解方程 (2x + 1)² = 9", u"解：开平方，得 2x + 1 = ±3",
                   u"2x + 1 = 3 或 2x + 1 = −3", u"x₁ = 1，x₂ = −2"}},
        ShapeCase{u"(x+3)^2=2",
                  {u"1", u"6", u"7"},
                  u"(x + 3)² = 2",
                  Method::Root,
                  {u"解方程 (x + 3)² = 2", u"解：开平方，得 x + 3 = ±√2",
                   u"x + 3 = √2 或 x + 3 = −√2", u"x₁ = −3 + √2，x₂ = −3 − √2"}},
        // A factor before the square, constants on its side, a fraction
        // under the root.
        ShapeCase{u"2(x − 1)² − 3 = 0",
                  {u"2", u"-4", u"-1"},
                  u"2(x − 1)² − 3 = 0",
                  Method::Root,
                  {u"解方程 2(x − 1)² − 3 = 0", u"解：移项，得 2(x − 1)² = 3",
                   u"两边同除以 2，得 (x − 1)² = 3/2", u"开平方，得 x − 1 = ±√(3/2) = ±√6/2",
                   u"x − 1 = √6/2 或 x − 1 = −√6/2", u"x₁ = (2 + √6) / 2，x₂ = (2 − √6) / 2"}},
        ShapeCase{u"9 = (2x + 1)²",
                  {u"4", u"4", u"-8"},
                  u"9 = (2x + 1)²",
                  Method::Root,
                  {u"解方程 9 = (2x + 1)²", u"解：即 (2x + 1)² = 9", u"开平方，得 2x + 1 = ±3",
                   u"2x + 1 = 3 或 2x + 1 = −3", u"x₁ = 1，x₂ = −2"}},
        ShapeCase{
            u"(x − 2)² = −1",
            {u"1", u"-4", u"5"},
            u"(x − 2)² = −1",
            Method::Root,
            {u"解方程 (x − 2)² = −1", u"解：因为任何实数的平方都不会是负数，所以原方程没有实数根"}},
        ShapeCase{
            u"3x(x − 1) = 2(x − 1)",
            {u"3", u"-5", u"2"},
            u"3x(x − 1) = 2(x − 1)",
            Method::Factor,
            {u"解方程 3x(x − 1) = 2(x − 1)", u"解：移项，得 3x(x − 1) − 2(x − 1) = 0",
             u"提公因式，得 (x − 1)(3x − 2) = 0", u"x − 1 = 0 或 3x − 2 = 0", u"x₁ = 1，x₂ = 2/3"}},
        ShapeCase{
            u"x(x − 2) + x − 2 = 0",
            {u"1", u"-1", u"-2"},
            u"x(x − 2) + x − 2 = 0",
            Method::Factor,
            {u"解方程 x(x − 2) + x − 2 = 0", u"解：x(x − 2) + (x − 2) = 0",
             u"提公因式，得 (x − 2)(x + 1) = 0", u"x − 2 = 0 或 x + 1 = 0", u"x₁ = 2，x₂ = −1"}},
        ShapeCase{u"(2x − 1)² = (3 − x)²",
                  {u"3", u"2", u"-8"},
                  u"(2x − 1)² = (3 − x)²",
                  Method::Factor,
                  {u"解方程 (2x − 1)² = (3 − x)²", u"解：移项，得 (2x − 1)² − (3 − x)² = 0",
                   u"用平方差公式，得 [(2x − 1) + (3 − x)][(2x − 1) − (3 − x)] = 0",
                   u"即 (x + 2)(3x − 4) = 0", u"x + 2 = 0 或 3x − 4 = 0", u"x₁ = 4/3，x₂ = −2"}},
        // A typed product is solved as it stands, its constant left out.
        ShapeCase{
            u"2(x + 1)(x − 3) = 0",
            {u"2", u"-4", u"-6"},
            u"2(x + 1)(x − 3) = 0",
            Method::Factor,
            {u"解方程 2(x + 1)(x − 3) = 0", u"解：x + 1 = 0 或 x − 3 = 0", u"x₁ = 3，x₂ = −1"}},
        // x² typed on the right only: the terms go to the right.
        ShapeCase{u"x = x²",
                  {u"1", u"-1", u"0"},
                  u"x = x²",
                  Method::Factor,
                  {u"解方程 x = x²", u"解：移项，得 x² − x = 0", u"提公因式，得 x(x − 1) = 0",
                   u"x = 0 或 x − 1 = 0", u"x₁ = 1，x₂ = 0"}},
        // Without a shape of its own: the general form, then the method.
        ShapeCase{u"x(x − 2) = 3",
                  {u"1", u"-2", u"-3"},
                  u"x(x − 2) = 3",
                  Method::Factor,
                  {u"解方程 x(x − 2) = 3", u"解：整理，得 x² − 2x − 3 = 0",
                   u"用十字相乘法，得 (x − 3)(x + 1) = 0", u"x − 3 = 0 或 x + 1 = 0",
                   u"x₁ = 3，x₂ = −1"}},
        ShapeCase{
            u"2x² + 1 = 3x",
            {u"2", u"-3", u"1"},
            u"2x² + 1 = 3x",
            Method::Formula,
            {u"解方程 2x² + 1 = 3x", u"解：移项，得 2x² − 3x + 1 = 0", u"a = 2，b = −3，c = 1",
             u"Δ = b² − 4ac = (−3)² − 4×2×1 = 1 > 0，方程有两个不相等的实数根",
             u"x = (−b ± √(b² − 4ac)) / (2a) = (−(−3) ± √1) / (2×2) = (3 ± 1) / 4",
             u"x₁ = 1，x₂ = 1/2"}},
        // Fractions: 去分母 first, and 配方法 goes on from the cleared equation.
        ShapeCase{u"x²/2 − x = 3/4",
                  {u"2", u"-4", u"-3"},
                  u"x²/2 − x = 3/4",
                  Method::Square,
                  {u"解方程 x²/2 − x = 3/4", u"解：去分母，两边同乘 4，得 2x² − 4x = 3",
                   u"二次项系数化为 1，得 x² − 2x = 3/2", u"配方，得 x² − 2x + 1² = 3/2 + 1²",
                   u"即 (x − 1)² = 5/2", u"开平方，得 x − 1 = ±√(5/2) = ±√10/2",
                   u"x₁ = (2 + √10) / 2，x₂ = (2 − √10) / 2"}},
        // A negative a kept, a common factor kept: 整理 does not divide.
        ShapeCase{
            u"-x^2 + 4 = 2x",
            {u"-1", u"-2", u"4"},
            u"−x² + 4 = 2x",
            Method::Formula,
            {u"解方程 −x² + 4 = 2x", u"解：移项，得 −x² − 2x + 4 = 0",
             u"两边同乘 −1，得 x² + 2x − 4 = 0", u"a = 1，b = 2，c = −4",
             u"Δ = b² − 4ac = 2² − 4×1×(−4) = 20 > 0，方程有两个不相等的实数根", u"√Δ = √20 = 2√5",
             u"x = (−b ± √(b² − 4ac)) / (2a) = (−2 ± √20) / (2×1) = (−2 ± 2√5) / 2 = −1 ± √5",
             u"x₁ = −1 − √5，x₂ = −1 + √5"}},
        ShapeCase{u"4x² + 8x = 12",
                  {u"4", u"8", u"-12"},
                  u"4x² + 8x = 12",
                  Method::Factor,
                  {u"解方程 4x² + 8x = 12", u"解：移项，得 4x² + 8x − 12 = 0",
                   u"两边同除以 4，得 x² + 2x − 3 = 0", u"用十字相乘法，得 (x − 1)(x + 3) = 0",
                   u"x − 1 = 0 或 x + 3 = 0", u"x₁ = 1，x₂ = −3"}},
        // Nested parentheses, brackets, full width, the signs students type.
        ShapeCase{u"[2(x＋1) － 3]·x ＝ 1",
                  {u"2", u"-1", u"-1"},
                  u"(2(x + 1) − 3)x = 1",
                  Method::Formula,
                  {u"解方程 (2(x + 1) − 3)x = 1", u"解：整理，得 2x² − x − 1 = 0",
                   u"a = 2，b = −1，c = −1",
                   u"Δ = b² − 4ac = (−1)² − 4×2×(−1) = 9 > 0，方程有两个不相等的实数根",
                   u"x = (−b ± √(b² − 4ac)) / (2a) = (−(−1) ± √9) / (2×2) = (1 ± 3) / 4",
                   u"x₁ = 1，x₂ = −1/2"}},
        // Without «=», an expression holding x² is set to 0.
        ShapeCase{u"x^2 − 5x + 6",
                  {u"1", u"-5", u"6"},
                  u"x² − 5x + 6 = 0",
                  Method::Factor,
                  {u"解方程 x² − 5x + 6 = 0", u"解：用十字相乘法，得 (x − 3)(x − 2) = 0",
                   u"x − 3 = 0 或 x − 2 = 0", u"x₁ = 3，x₂ = 2"}}));

// ---- what cannot be solved, said in words and located ----

struct FaultCase {
    // The marked offset and the quoted text both depend on the exact spacing here, so adding a
    // space can change two other fields of the row.
    std::u16string typed;
    FailureCause cause;
    // Counts UTF-16 units from 0. In "x² + = 2" the units are x, ², space, +, so the plus is at 3.
    // It is empty when the fault belongs to the equation as a whole, as when x² cancels.
    std::optional<std::size_t> at;  // the offset marked, for faults of reading
    // Set in the NotQuadratic rows only: the degree left after collecting terms, 0 when x drops
    // out, and -1 when x stands in a denominator.
    std::optional<int> degree;
    // A fault with an offset quotes the text as typed, with the marked part in 【】, so 2×-x² keeps
    // its ASCII hyphen. One without an offset starts from the equation in the steps' notation,
    // where ^70 has become ⁷⁰.
    std::vector<std::u16string> lines;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << boxed(c.typed); }

// Separate from TextbookShapes because a googletest fixture has one parameter type.
class EquationFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(EquationFaults, SayWhyAndWhere) {
    const FaultCase& c = GetParam();
    const SolveResult result = solve(c.typed, u"", u"", Detail::WithSteps);
    EXPECT_EQ(result.outcome, Outcome::Error);
    // The answer text is the same for every cause; what went wrong is told only by the failure
    // checked below.
    EXPECT_EQ(result.text, texts::kFailure);
    // The equation is present even when it cannot be solved. That is how a caller can tell that
    // equation text was read, while its empty coefficients show that nothing came of it.
    ASSERT_TRUE(result.equation);
    EXPECT_FALSE(result.equation->boxes);  // nothing is written into the boxes
    ASSERT_TRUE(result.failure);
    // Names are compared instead of enum values so that a mismatch prints as words.
    EXPECT_EQ(failureName(result.failure->cause), failureName(c.cause));
    // An empty optional equals only another empty one, so a row with std::nullopt also demands
    // that no offset is reported. The same holds for the degree.
    EXPECT_EQ(result.failure->at, c.at);
    EXPECT_EQ(result.failure->degree, c.degree);
    EXPECT_EQ(result.failure->lines, c.lines) << "got" << joined(result.failure->lines);
}

// The rows separate faults of reading from faults found after collecting. Twenty nines are refused
// as a number, with offset 0, whereas 3000000000 is read and then rejected as a coefficient above
// 2147483647, with no offset. Collecting also decides the degree: x² + x = x² + 1 loses its x² and
// leaves x − 1 = 0, degree 1. For (x+1)^70 the degree is reported without a collected form in the
// lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, EquationFaults,
    testing::Values(
        FaultCase{u"x² + x = x² + 1",
                  FailureCause::NotQuadratic,
                  std::nullopt,
                  1,
                  {u"方程 x² + x = x² + 1", u"整理后是 x − 1 = 0，这是一元一次方程，x = 1"}},
        FaultCase{u"x² + 2x = x² + 1",
                  FailureCause::NotQuadratic,
                  std::nullopt,
                  1,
                  {u"方程 x² + 2x = x² + 1", u"整理后是 2x − 1 = 0，这是一元一次方程，x = 1/2"}},
        FaultCase{
            u"x³ = 1",
            FailureCause::NotQuadratic,
            std::nullopt,
            3,
            {u"方程 x³ = 1", u"整理后是 x³ − 1 = 0，这是一元三次方程，本计算器只解一元二次方程"}},
        FaultCase{u"x² = x²",
                  FailureCause::NotQuadratic,
                  std::nullopt,
                  0,
                  {u"方程 x² = x²", u"整理后是 0 = 0，x 取任何数都成立，这不是一元二次方程"}},
        FaultCase{u"x² + 1 = x²",
                  FailureCause::NotQuadratic,
                  std::nullopt,
                  0,
                  {u"方程 x² + 1 = x²",
                   u"整理后是 1 = 0，这个等式不成立，方程没有解，也不是一元二次方程"}},
        FaultCase{u"(x+1)^70 = 0",
                  FailureCause::NotQuadratic,
                  std::nullopt,
                  70,
                  {u"方程 (x + 1)⁷⁰ = 0",
                   u"方程中 x 的次数高达 70，这不是一元二次方程，本计算器只解一元二次方程"}},
        FaultCase{u"3/x = x",
                  FailureCause::NotQuadratic,
                  std::nullopt,
                  -1,
                  {u"方程 3/x = x", u"方程中有 x 在分母里，这是分式方程，不是一元二次方程"}},
        FaultCase{u"3x(x − 1 = 2",
                  FailureCause::Syntax,
                  2,
                  std::nullopt,
                  {u"3x【(】x − 1 = 2：缺少右括号"}},
        FaultCase{u"x + 1) = 2",
                  FailureCause::Syntax,
                  5,
                  std::nullopt,
                  {u"x + 1【)】 = 2：多了一个右括号"}},
        FaultCase{u"x² = 1 = 2",
                  FailureCause::Syntax,
                  7,
                  std::nullopt,
                  {u"x² = 1 【=】 2：只能有一个等号"}},
        FaultCase{u"x² + = 2",
                  FailureCause::Syntax,
                  3,
                  std::nullopt,
                  {u"x² 【+】 = 2：运算符后面缺少式子"}},
        FaultCase{u"= x²", FailureCause::Syntax, 0, std::nullopt, {u"【=】 x²：等号左边缺少式子"}},
        FaultCase{u"x2 + 1 = 0",
                  FailureCause::Syntax,
                  1,
                  std::nullopt,
                  {u"x【2】 + 1 = 0：x 后面紧跟着数字，平方请写成 x² 或 x^2"}},
        FaultCase{u"x² = √2",
                  FailureCause::Syntax,
                  5,
                  std::nullopt,
                  {u"x² = 【√】2：本计算器不能计算含根号的方程"}},
        FaultCase{u"2×-x² = 1",
                  FailureCause::Syntax,
                  2,
                  std::nullopt,
                  {u"2×【-】x² = 1：「×」后面的负数要加括号"}},
        FaultCase{u"ax² + x = 1",
                  FailureCause::Letter,
                  0,
                  std::nullopt,
                  {u"【a】x² + x = 1：方程中只能有未知数 x，不能含字母「a」"}},
        FaultCase{u"y² = 4",
                  FailureCause::Letter,
                  0,
                  std::nullopt,
                  {u"【y】² = 4：方程中只能有未知数 x，不能含字母「y」"}},
        FaultCase{u"1.5x² = 3",
                  FailureCause::NotWholeOrFraction,
                  0,
                  std::nullopt,
                  {u"【1.5】x² = 3：不能输入小数，请把 1.5 写成 3/2"}},
        FaultCase{u"x²/0 = 1",
                  FailureCause::ZeroDenominator,
                  std::nullopt,
                  std::nullopt,
                  {u"方程 x²/0 = 1", u"方程中有除以 0 的地方，0 不能作除数"}},
        FaultCase{u"99999999999999999999x² = 1",
                  FailureCause::BeyondRange,
                  0,
                  std::nullopt,
                  {u"【99999999999999999999】x² = 1：数 99999999999999999999 "
                   u"太大，超出了本计算器的计算范围"}},
        FaultCase{
            u"3000000000x² = 1",
            FailureCause::BeyondRange,
            std::nullopt,
            std::nullopt,
            {u"方程 3000000000x² = 1",
             u"整理后是 3000000000x² − 1 = 0，它的系数超出了本计算器的计算范围（−2147483648 到 "
             u"2147483647）"}}));

// ---- which box text is an equation ----

TEST(HoldsEquation, AnEqualsSignOrXBeyondTheBoxsOwnTerm) {
    // Boxes are numbered 0, 1 and 2 for the x² term, the x term and the constant; the same text
    // can be an equation in one and a plain coefficient in another.
    struct Row {
        std::u16string text;
        int box;
        bool equation;
    };
    // "2x²" shows why the box matters: in box 0 it is that box's own term, in box 1 it makes an
    // equation. An equals sign is enough without x, as in "1 = 1". "x(x-1" counts although its
    // parenthesis is never closed, so such text reaches the reader and gets a located fault
    // instead of being taken for a bad coefficient.
    const Row rows[] = {
        {u"2x² + 1 = 3x", 0, true}, {u"x² - 4", 2, true}, {u"(x+1)^2", 1, true},
        {u"2x²", 0, false},         {u"x^2", 0, false},   {u"-x", 1, false},
        {u"3 x", 1, false},         {u"3x", 2, false},    {u"2x", 0, false},
        {u"3", 0, false},           {u"-3/4", 1, false},  {u"2√3", 1, false},
        {u"1 = 1", 2, true},        {u"x(x-1", 0, true},  {u"2x²", 1, true},
        {u"ｘ²－１", 0, true},      {u"", 0, false},      {u"x³", 0, true},
    };
    // EXPECT and not ASSERT, so one wrong row does not hide the rest; the message names the text
    // and the box because the loop gives no row name.
    for (const Row& row : rows) {
        EXPECT_EQ(holdsEquation(row.text, row.box), row.equation)
            << boxed(row.text) << " in box " << row.box;
    }
}

// The first box holding an equation is read; the others are written over.
TEST(TypedInABox, AnyBoxAndTheOthersIgnored) {
    // The 7 in the first box must leave no trace: (x − 1)² = 4 gives x² − 2x + 1 − 4, hence 1, -2,
    // -3.
    const SolveResult inC = solve(u"7", u"", u"(x − 1)² = 4", Detail::WithSteps);
    ASSERT_TRUE(inC.equation);
    EXPECT_EQ(inC.equation->box, 2);
    // Empty coefficients would compare unequal to the array, so no separate check is needed. The
    // extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(inC.equation->boxes, (std::array<std::u16string, 3>{u"1", u"-2", u"-3"}));
    EXPECT_EQ(inC.outcome, Outcome::Answer);
    // Empty boxes beside an equation are no «请不要输入空值！».
    const SolveResult alone = solve(u"", u"x² = 4", u"", Detail::Answer);
    EXPECT_EQ(alone.outcome, Outcome::Answer);
    // Without steps asked for, the lines are not written at all.
    EXPECT_FALSE(alone.steps);
}

// No equation text, however long or odd, throws or takes long: each ends in
// an answer, no real roots, or a failure saying where.
TEST(TypedInABox, LongAndOddTextsEndWithAReason) {
    // The long rows stress nesting, repeated powers, digits, closing parentheses, repeated x and
    // long products. The last two hold units that ordinary text lacks: 0xD800 is half of a
    // surrogate pair and is built from a char16_t because a literal cannot name it, and the
    // explicit length 5 keeps the final NUL, which would otherwise end the string after four
    // units.
    const std::u16string texts[] = {
        testtext::repeated(u"", 20000, u'(', u"x = 1"),
        testtext::repeated(u"x", 20000, u'²'),
        testtext::repeated(u"1", 30000, u'0', u"x² = 1"),
        testtext::repeated(u"x² = 1", 30000, u')'),
        testtext::repeated(u"x=", 10000, u'x'),
        testtext::repeated(u"(x+1)", 5000, u'x'),
        u"x^99999999999",
        u"((x+1)^60)^60",
        std::u16string{char16_t{0xD800}} + u"x²=1",
        std::u16string(u"x²=1\0", 5),
    };
    for (const std::u16string& text : texts) {
        const SolveResult result = solve(text, u"", u"", Detail::WithSteps);
        ASSERT_TRUE(result.equation);
        // A text that ends in an answer or in no real roots needs no reason, so only errors are
        // examined further.
        if (result.outcome == Outcome::Error) {
            ASSERT_TRUE(result.failure);
            EXPECT_FALSE(result.failure->lines.empty());
            if (result.failure->at) {
                // Equality is allowed, so a fault may be placed just past the last character,
                // where something is missing at the end.
                EXPECT_LE(*result.failure->at, text.size());
            }
        }
    }
}

}  // namespace
}  // namespace zelmora
