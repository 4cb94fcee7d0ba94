/*
 * Checks the exact facts behind the picture of a parabola: its opening, vertex, intercepts, marked
 * points and formula text. Typed coefficients go through solve() with steps, graphOf() turns the
 * steps' work into a Graph, and graphPoints(), functionText() and valueOf() are tested on that
 * Graph. Fixed tables cover the special positions and sizes near 32 bits, while a generated run
 * checks the same facts with separate 128-bit fractions. The order of the x-intercepts matters
 * throughout, since the tables and the numeric test address them by position.
 */
#include "solver/graph.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "arith/conversions.h"
#include "math/linear.h"
#include "solver/mathtext.h"
#include "solver/solve.h"
#include "testtext.h"

namespace zelmora {
namespace {

using testtext::boxed;
using testtext::printable;

// Returns a value, so it cannot use ASSERT, which needs a void function. It records the failure
// and hands back a default Graph, which lets the caller go on without dereferencing missing steps.
Graph graphOfTyped(std::u16string_view a, std::u16string_view b, std::u16string_view c) {
    const SolveResult result = solve(a, b, c, Detail::WithSteps);
    EXPECT_TRUE(result.steps) << printable(result.text);
    return result.steps ? graphOf(result.steps->work) : Graph{};
}

struct GraphCase {
    const char* name;
    std::u16string a, b, c;
    // Follows the sign of a as a value, not of the typed numerator: 1/-2 opens down.
    bool opensUp;
    // The vertex is (h, k), and c0 is the expected constant term, named apart from the box text c
    // above. Each is a numerator and a denominator in lowest terms with the sign on the numerator.
    Ratio h, k, c0;
    // Each entry is p, k, m, q for (p + k√m)/q. A rational root is written with k = 0 and m = 1,
    // and a double root is listed once.
    std::vector<RootValue> xIntercepts;
};

void PrintTo(const GraphCase& c, std::ostream* os) {
    *os << c.name << ": " << boxed(c.a) << ", " << boxed(c.b) << ", " << boxed(c.c);
}

class GraphTable : public testing::TestWithParam<GraphCase> {};

// Only exact values are compared, so no tolerance can hide a rounded coordinate.
TEST_P(GraphTable, GivesTheExactFactsOfTheTypedEquation) {
    const GraphCase& want = GetParam();
    const Graph graph = graphOfTyped(want.a, want.b, want.c);
    EXPECT_EQ(graph.opensUp, want.opensUp);
    EXPECT_EQ(graph.h, want.h) << printable(ratioText(graph.h));
    EXPECT_EQ(graph.k, want.k) << printable(ratioText(graph.k));
    EXPECT_EQ(graph.c, want.c0) << printable(ratioText(graph.c));
    // Must stop the test on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(graph.xIntercepts.size(), want.xIntercepts.size());
    for (std::size_t i = 0; i < want.xIntercepts.size(); ++i) {
        const RootValue& x = graph.xIntercepts[i];
        const RootValue& w = want.xIntercepts[i];
        // Compares the form and not just the value: (4 + 2√6)/4 equals (2 + √6)/2 but would fail,
        // so the roots have to arrive reduced.
        EXPECT_TRUE(x.p == w.p && x.k == w.k && x.m == w.m && x.q == w.q)
            << "X" << i + 1 << " " << printable(math::linear(mathtext::usualForm(x)));
    }
}

// For 2, -4, -1 the vertex is h = 4/4 = 1 and k = 2 − 4 − 1 = −3, and (4 ± √24)/4 reduces to (2 ±
// √6)/2. The plus sign comes first even when a is negative: for -2, 1, 1 it gives (−1 + 3)/(−4) =
// −1/2, so the smaller root leads. In the rows near the limits, 46340² = 2147395600 and 4 ×
// 536870911 = 2147483644 just fit in 32 signed bits, while the denominator 8582988916 does not fit
// even in 32 unsigned ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphTable,
    testing::Values(
        GraphCase{"opens up, two irrational roots",
                  u"2",
                  u"-4",
                  u"-1",
                  true,
                  {1, 1},
                  {-3, 1},
                  {-1, 1},
                  {{2, 1, 6, 2}, {2, -1, 6, 2}}},
        GraphCase{"opens down",
                  u"-2",
                  u"1",
                  u"1",
                  false,
                  {1, 4},
                  {9, 8},
                  {1, 1},
                  {{-1, 0, 1, 2}, {1, 0, 1, 1}}},
        GraphCase{"b = 0: the vertex on the y-axis",
                  u"1",
                  u"0",
                  u"-8",
                  true,
                  {0, 1},
                  {-8, 1},
                  {-8, 1},
                  {{0, 2, 2, 1}, {0, -2, 2, 1}}},
        GraphCase{"c = 0: through the origin",
                  u"1",
                  u"-3",
                  u"0",
                  true,
                  {3, 2},
                  {-9, 4},
                  {0, 1},
                  {{3, 0, 1, 1}, {0, 0, 1, 1}}},
        GraphCase{"Δ = 0: the vertex on the x-axis",
                  u"9",
                  u"-12",
                  u"4",
                  true,
                  {2, 3},
                  {0, 1},
                  {4, 1},
                  {{2, 0, 1, 3}}},
        GraphCase{"Δ < 0: no x-intercept", u"1", u"-2", u"3", true, {1, 1}, {2, 1}, {3, 1}, {}},
        GraphCase{"Δ < 0, opens down", u"-1", u"0", u"-1", false, {0, 1}, {-1, 1}, {-1, 1}, {}},
        // The typed coefficients, not the ones cleared by 4: y = 3/4·x² − 3x + 2.
        GraphCase{"fractions typed",
                  u"3/4",
                  u"-3",
                  u"2",
                  true,
                  {2, 1},
                  {-1, 1},
                  {2, 1},
                  {{6, 2, 3, 3}, {6, -2, 3, 3}}},
        GraphCase{"a sign on a denominator",
                  u"1/-2",
                  u"1/3",
                  u"1",
                  false,
                  {1, 3},
                  {19, 18},
                  {1, 1},
                  {{1, -1, 19, 3}, {1, 1, 19, 3}}},
        // k = −Δ/4a needs more than 32 bits in its denominator here...
        GraphCase{"k's denominator beyond 32 bits",
                  u"65521/32749",
                  u"1",
                  u"1/32749",
                  true,
                  {-32749, 131042},
                  {-1072234917, 8582988916},
                  {1, 32749},
                  {{-32749, 3, 119137213, 131042}, {-32749, -3, 119137213, 131042}}},
        // ...and b² near the 32-bit limit here.
        GraphCase{"near the 32-bit limit",
                  u"1",
                  u"46340",
                  u"-1",
                  true,
                  {-23170, 1},
                  {-536848901, 1},
                  {-1, 1},
                  {{-23170, 1, 536848901, 1}, {-23170, -1, 536848901, 1}}},
        GraphCase{"4a near the 32-bit limit",
                  u"-536870911",
                  u"0",
                  u"0",
                  false,
                  {0, 1},
                  {0, 1},
                  {0, 1},
                  {{0, 0, 1, 1}}}));

// One marked place: its label and what it stands for.
struct Marked {
    std::u16string text;
    // A set of bits, since one place can be vertex and intercept at once.
    unsigned roles;
};

struct PointsCase {
    const char* name;
    std::u16string a, b, c;
    std::vector<Marked> points;  // in graphPoints' order
};

// Writes the roles in a fixed order, so equal sets give equal text: kVertex with kXIntercept
// becomes "vertex+x-intercept". An empty set is spelled out as "nothing" so that it stands out in
// a failure.
std::string rolesText(unsigned roles) {
    std::string text;
    // std::pair deduces const char* for the literals, which gives the three entries one common
    // type although the names differ in length; the braced list needs that.
    for (auto [bit, name] : {std::pair{kVertex, "vertex"}, std::pair{kXIntercept, "x-intercept"},
                             std::pair{kYIntercept, "y-intercept"}}) {
        if (!(roles & bit)) continue;
        text += text.empty() ? "" : "+";
        text += name;
    }
    return text.empty() ? "nothing" : text;
}

void PrintTo(const PointsCase& c, std::ostream* os) {
    *os << c.name << ": " << boxed(c.a) << ", " << boxed(c.b) << ", " << boxed(c.c) << " →";
    for (const Marked& m : c.points) *os << " " << printable(m.text) << " " << rolesText(m.roles);
}

// Has its own fixture because its rows carry a list of points where GraphTable has separate facts.
class PointsTable : public testing::TestWithParam<PointsCase> {};

// Every place the picture marks, each once, labelled with its exact
// coordinates and all it stands for.
TEST_P(PointsTable, LabelsEachPlaceOnceWithAllItsRoles) {
    const PointsCase& want = GetParam();
    // Goes through the solver and graphOf() as well, so a wrong point here may start in the facts
    // checked by GraphTable; look there first.
    const std::vector<GraphPoint> points = graphPoints(graphOfTyped(want.a, want.b, want.c));
    std::string got, expected;
    // Points are written in the order received and not sorted, which makes the order part of what
    // is tested.
    for (const GraphPoint& p : points)
        got += "\n  " + printable(pointText(p.x, p.y)) + " " + rolesText(p.roles);
    for (const Marked& m : want.points)
        expected += "\n  " + printable(m.text) + " " + rolesText(m.roles);
    // Compared as text so that a failure prints the points readably.
    EXPECT_TRUE(got == expected) << "got:" << got << "\nwant:" << expected;
}

// Short forms that keep each point of the table on one line.
constexpr unsigned kV = kVertex, kX = kXIntercept, kY = kYIntercept;

// The order is vertex, X1, X2, y-intercept, and a place with several roles appears once, at its
// earliest position. For 1, -3, 0 the roots are 3 and 0, so (0, 0) is X2 and also the y-intercept
// and no fourth point follows. For 1, 0, -8 the vertex (0, −8) takes over the y-intercept and
// stays first.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointsTable,
    testing::Values(
        PointsCase{"irrational roots",
                   u"2",
                   u"-4",
                   u"-1",
                   {{u"(1, −3)", kV},
                    {u"((2 + √6) / 2, 0)", kX},
                    {u"((2 − √6) / 2, 0)", kX},
                    {u"(0, −1)", kY}}},
        PointsCase{
            "c = −1 beside a vertex left of the y-axis",
            u"1",
            u"2",
            u"-1",
            {{u"(−1, −2)", kV}, {u"(−1 + √2, 0)", kX}, {u"(−1 − √2, 0)", kX}, {u"(0, −1)", kY}}},
        PointsCase{"rational roots",
                   u"1",
                   u"-3",
                   u"2",
                   {{u"(3/2, −1/4)", kV}, {u"(2, 0)", kX}, {u"(1, 0)", kX}, {u"(0, 2)", kY}}},
        PointsCase{"equal roots: the vertex on the x-axis",
                   u"9",
                   u"-12",
                   u"4",
                   {{u"(2/3, 0)", kV | kX}, {u"(0, 4)", kY}}},
        PointsCase{"no real roots", u"1", u"-2", u"3", {{u"(1, 2)", kV}, {u"(0, 3)", kY}}},
        PointsCase{"c = 0: X2 is the y-intercept",
                   u"1",
                   u"-3",
                   u"0",
                   {{u"(3/2, −9/4)", kV}, {u"(3, 0)", kX}, {u"(0, 0)", kX | kY}}},
        PointsCase{"c = 0, a < 0: X1 is the y-intercept",
                   u"-1",
                   u"2",
                   u"0",
                   {{u"(1, 1)", kV}, {u"(0, 0)", kX | kY}, {u"(2, 0)", kX}}},
        PointsCase{
            "b = c = 0: the vertex is everything", u"3", u"0", u"0", {{u"(0, 0)", kV | kX | kY}}},
        PointsCase{"b = 0: the vertex is the y-intercept",
                   u"1",
                   u"0",
                   u"-8",
                   {{u"(0, −8)", kV | kY}, {u"(2√2, 0)", kX}, {u"(−2√2, 0)", kX}}},
        PointsCase{"b = 0, no real roots", u"-1", u"0", u"-1", {{u"(0, −1)", kV | kY}}},
        PointsCase{"a < 0",
                   u"-2",
                   u"1",
                   u"1",
                   {{u"(1/4, 9/8)", kV}, {u"(−1/2, 0)", kX}, {u"(1, 0)", kX}, {u"(0, 1)", kY}}},
        PointsCase{"fractions typed",
                   u"3/4",
                   u"-3",
                   u"2",
                   {{u"(2, −1)", kV},
                    {u"((6 + 2√3) / 3, 0)", kX},
                    {u"((6 − 2√3) / 3, 0)", kX},
                    {u"(0, 2)", kY}}},
        PointsCase{"fractions, b = 0",
                   u"2",
                   u"0",
                   u"-1/8",
                   {{u"(0, −1/8)", kV | kY}, {u"(1/4, 0)", kX}, {u"(−1/4, 0)", kX}}}),
    [](const testing::TestParamInfo<PointsCase>& info) {
        // googletest accepts only letters, digits and underscores in these names and requires them
        // to be unique. The rows' own names contain spaces and signs, so the index is used, and
        // the readable name comes from PrintTo.
        return "row" + std::to_string(info.index);
    });

TEST(GraphText, WritesFractionsWithTheMinusSignAndPointsInParentheses) {
    // A whole coordinate drops its denominator, so 7/1 is written 7.
    EXPECT_EQ(pointText(ratioText({-3, 2}), ratioText({7, 1})), u"(−3/2, 7)");
}

TEST(GraphText, WritesTheFunctionAsStudentsDo) {
    // The four lines cover the rules for terms: a coefficient of 1 leaves no digit, a zero term
    // vanishes, and a fraction before x gets parentheses with its sign outside, while the constant
    // −5/6 gets none.
    EXPECT_EQ(functionText(graphOfTyped(u"2", u"-4", u"-1")), u"y = 2x² − 4x − 1");
    EXPECT_EQ(functionText(graphOfTyped(u"-1", u"0", u"1")), u"y = −x² + 1");
    EXPECT_EQ(functionText(graphOfTyped(u"3/4", u"-1", u"0")), u"y = (3/4)x² − x");
    EXPECT_EQ(functionText(graphOfTyped(u"-1/2", u"1/3", u"-5/6")), u"y = −(1/2)x² + (1/3)x − 5/6");
}

// Exact rationals for the checks, in 128 bits: the generated coefficients
// are small enough for every product below.
__extension__ using Wide = __int128;
// Values from make() are in lowest terms with d above 0, so two of them are equal exactly when
// both fields are.
struct Q {
    Wide n, d;
};
// Needs a nonzero d. The sign moves to the numerator first, then Euclid's algorithm finds the
// common divisor: 6/−4 becomes −6/4, the divisor is 2, and the result is −3/2. For n = 0 the
// divisor is d itself, which gives 0/1.
Q make(Wide n, Wide d) {
    if (d < 0) n = -n, d = -d;
    Wide a = n < 0 ? -n : n, b = d;
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return {n / a, d / a};
}
Q operator+(Q x, Q y) { return make(x.n * y.d + y.n * x.d, x.d * y.d); }
Q operator*(Q x, Q y) { return make(x.n * y.n, x.d * y.d); }
// Takes the fields over without reducing, so a Ratio that was not in lowest terms would show up in
// the field comparisons below.
Q q(const Ratio& r) { return {r.num, r.den}; }

// Whether (p + k√m)/q is a root of a·x² + b·x + c: with x² = (p² + k²m +
// 2pk√m)/q², both the rational and the √m part of a·x² + b·x + c vanish.
bool isRoot(const RootValue& s, Q a, Q b, Q c) {
    // Everything is multiplied by q², which leaves no division. Wide{...} widens the first factor
    // so that the whole product is computed in 128 bits. For (2 + √6)/2 in 2x² − 4x − 1 the
    // rational part is 2·10 − 4·4 − 4 = 0 and the √6 part is 2·4 − 4·2 = 0.
    const Q rational = a * Q{Wide{s.p} * s.p + Wide{s.k} * s.k * s.m, 1} +
                       b * Q{Wide{s.p} * s.q, 1} + c * Q{Wide{s.q} * s.q, 1};
    const Q irrational = a * Q{2 * Wide{s.p} * s.k, 1} + b * Q{Wide{s.k} * s.q, 1};
    return rational.n == 0 && irrational.n == 0;
}

// Leaves out a denominator of 1, so whole coefficients are typed as plain numbers and both ways of
// typing get tested.
std::u16string typed(std::int64_t num, std::int64_t den) {
    std::u16string text = numberText(num);
    if (den != 1) text.append(u"/").append(numberText(den));
    return text;
}

// Generated equations, whole and with fractions: the vertex lies on the
// curve, every x-intercept is a root, and their number follows from the
// sign of k against a.
TEST(GraphGenerated, VertexOnTheCurveAndInterceptsAreRoots) {
    // The fixed seed repeats the same equations on every run, so a failure can be reproduced.
    std::mt19937_64 random(23);
    // Both ends are included: pick(-3000, 3000) adds a remainder from 0 to 6000 to the low end.
    // The plain remainder gives the same numbers with every standard library, which
    // std::uniform_int_distribution does not promise.
    auto pick = [&random](std::int64_t low, std::int64_t high) {
        return low +
               static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(high - low + 1));
    };
    int checked = 0;
    for (int i = 0; i < 3000; ++i) {
        // Even rounds use whole coefficients and odd rounds fractions, so both kinds get an equal
        // share of the attempts.
        const bool fractions = i % 2 == 1;
        std::int64_t num[3], den[3];
        for (int j = 0; j < 3; ++j) {
            num[j] = pick(-3000, 3000);
            den[j] = fractions ? pick(1, 30) : 1;
        }
        // Without x² there is no parabola and make() results could not be used for a vertex. The
        // skip comes after all six values are drawn or set, so it does not shift the numbers of
        // later rounds.
        if (num[0] == 0) continue;
        const SolveResult result = solve(typed(num[0], den[0]), typed(num[1], den[1]),
                                         typed(num[2], den[2]), Detail::WithSteps);
        // Fractions whose common denominator makes the coefficients too large produce no steps;
        // such rounds are passed over and not counted.
        if (!result.steps) continue;
        const Graph graph = graphOf(result.steps->work);
        // Built from the drawn numbers and not from the solver's output, which keeps the check
        // independent of the code under test.
        const Q a = make(num[0], den[0]), b = make(num[1], den[1]), c = make(num[2], den[2]);
        const Q h = q(graph.h), k = q(graph.k);
        const Q atVertex = a * h * h + b * h + c;
        SCOPED_TRACE(printable(typed(num[0], den[0]) + u", " + typed(num[1], den[1]) + u", " +
                               typed(num[2], den[2])));
        EXPECT_TRUE(atVertex.n == k.n && atVertex.d == k.d);
        // Cross-multiplied, so the constant is compared by value whether or not the two fractions
        // are written alike.
        EXPECT_EQ(q(graph.c).n * c.d, c.n * q(graph.c).d);
        EXPECT_EQ(graph.opensUp, a.n > 0);
        // A vertex on the axis gives one intercept. Otherwise the curve crosses twice only if it
        // opens towards the axis: for 1, -3, 2 k is −1/4 and a is positive, so 2 are expected,
        // while k and a of the same sign give 0.
        const std::size_t expected = k.n == 0 ? 1 : ((k.n < 0) == (a.n > 0) ? 2 : 0);
        EXPECT_EQ(graph.xIntercepts.size(), expected);
        for (const RootValue& x : graph.xIntercepts)
            EXPECT_TRUE(isRoot(x, a, b, c)) << printable(math::linear(mathtext::usualForm(x)));
        ++checked;
    }
    // Guards against a run that passes because nearly every round was skipped.
    EXPECT_GT(checked, 1500);  // most were solved: some common denominators are too large
}

TEST(GraphValues, SmallRootBesideALargeOneKeepsItsDigits) {
    // x² − 40000x + 1: (40000 − √1599999996) / 2 loses half its digits to
    // cancellation when computed as written.
    const Graph graph = graphOfTyped(u"1", u"-40000", u"1");
    ASSERT_EQ(graph.xIntercepts.size(), 2u);
    // The roots multiply to c/a = 1, so the small one is 1/39999.999975, about
    // 2.5000000015625e-05. The tolerance is that tight because a value spoiled by cancellation
    // would still look close under an ordinary one.
    EXPECT_NEAR(static_cast<double>(valueOf(graph.xIntercepts[1])), 2.5000000015625e-05, 1e-19);
    EXPECT_NEAR(static_cast<double>(valueOf(graph.xIntercepts[0])), 39999.999975, 1e-9);
}

}  // namespace
}  // namespace zelmora
