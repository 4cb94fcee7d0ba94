/*
 * Checks roots of the form (p + k√m) / q in two ways: as the text an answer shows and as exact
 * numbers. The first table passes a, b and the simplified root of Δ to radicalRoots and compares
 * both the wording and the value. The second takes root values directly and checks reduced,
 * sameNumber and approximate against each other. Wording and value are kept apart because the
 * answer's form is not always in lowest terms.
 */
#include "solver/radicalroots.h"

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

#include "solver/rootvalue.h"
#include "testtext.h"

namespace zelmora {
namespace {

using zelmora::testtext::printable;

// √Δ = k√m; x1 and x2 as the answer writes them.
struct RadicalCase {
    std::int32_t a, b;
    std::int64_t k, m;
    std::u16string x1, x2;
};

void PrintTo(const RadicalCase& c, std::ostream* os) {
    *os << "a=" << c.a << " b=" << c.b << " root=" << c.k << "√" << c.m;
}

class RadicalRootsTest : public testing::TestWithParam<RadicalCase> {};

TEST_P(RadicalRootsTest, KeepsTheAnswersTermsAndTheExactValue) {
    const RadicalCase& c = GetParam();
    // x1 takes the plus sign before the root and x2 the minus, whatever the sign of a, so x1 is
    // the smaller root when a is negative.
    const auto [x1, x2] = radicalRoots(c.a, c.b, {c.k, c.m});
    EXPECT_EQ(answerForm(x1), c.x1) << printable(answerForm(x1));
    EXPECT_EQ(answerForm(x2), c.x2) << printable(answerForm(x2));
    // Whatever the terms, the numbers are (−b ± k√m) / 2a.
    EXPECT_TRUE(sameNumber(x1, {-std::int64_t{c.b}, c.k, c.m, 2 * std::int64_t{c.a}}));
    // The terms are widened before the negation and the doubling, so neither can leave 32 bits
    // whatever a and b a row holds.
    EXPECT_TRUE(sameNumber(x2, {-std::int64_t{c.b}, -c.k, c.m, 2 * std::int64_t{c.a}}));
}

// The expected texts follow the divisions the answer makes, not full reduction. For a = 3, b = 2
// and 2√7, (−2+2√7)/6 is divided by 2 to give (−1+√7)/3. For a = 4, b = −12 and 12√2, the terms
// share 12, which does not divide 8, so (12+12√2)/8 stays although 4 goes into all three. A zero
// rational part is still written, as in 0+√2.
INSTANTIATE_TEST_SUITE_P(Cases, RadicalRootsTest,
                         testing::Values(
                             // 2a divides out completely.
                             RadicalCase{1, -2, 2, 2, u"1+根号2", u"1-根号2"},
                             RadicalCase{1, -6, 6, 2, u"3+3倍根号2", u"3-3倍根号2"},
                             RadicalCase{1, 0, 4, 2, u"0+2倍根号2", u"0-2倍根号2"},
                             RadicalCase{4, 0, 8, 2, u"0+根号2", u"0-根号2"},
                             RadicalCase{1, 6, 4, 2, u"-3+2倍根号2", u"-3-2倍根号2"},
                             // The denominator shrinks.
                             RadicalCase{2, -4, 2, 6, u"(2+根号6) /2", u"(2-根号6) /2"},
                             RadicalCase{3, 2, 2, 7, u"(-1+根号7) /3", u"(-1-根号7) /3"},
                             RadicalCase{6, -6, 6, 3, u"(1+根号3) /2", u"(1-根号3) /2"},
                             RadicalCase{3, -6, 4, 3, u"(3+2倍根号3) /3", u"(3-2倍根号3) /3"},
                             // Nothing to divide: a negative a, a bare root, or a divisor that
                             // does not divide 2a.
                             RadicalCase{-1, 2, 2, 2, u"(-2+2倍根号2) /-2", u"(-2-2倍根号2) /-2"},
                             RadicalCase{1, 1, 1, 5, u"(-1+根号5) /2", u"(-1-根号5) /2"},
                             RadicalCase{3, -3, 1, 21, u"(3+根号21) /6", u"(3-根号21) /6"},
                             RadicalCase{3, 3, 1, 21, u"(-3+根号21) /6", u"(-3-根号21) /6"},
                             RadicalCase{2, -3, 3, 17, u"(3+3倍根号17) /4", u"(3-3倍根号17) /4"},
                             RadicalCase{4, -12, 12, 2, u"(12+12倍根号2) /8", u"(12-12倍根号2) /8"},
                             RadicalCase{2, 3, 1, 33, u"(-3+根号33) /4", u"(-3-根号33) /4"},
                             // The largest radicand the discriminant's overflow tests let through.
                             RadicalCase{1, 0, 2, 536870911, u"0+根号536870911",
                                         u"0-根号536870911"}));

struct ValueCase {
    const char* name;
    // The four terms stand for (p + k√m) / q, in the order p, k, m, q.
    RootValue root;
    RootValue usual;
    double approximately;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class RootValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(RootValueTest, ReducesToTheUsualTermsOfTheSameNumber) {
    const ValueCase& c = GetParam();
    const RootValue usual = reduced(c.root);
    // Compares term by term, since two forms of one number would pass sameNumber even if nothing
    // had been reduced.
    EXPECT_EQ(std::tie(usual.p, usual.k, usual.m, usual.q),
              std::tie(c.usual.p, c.usual.k, c.usual.m, c.usual.q));
    EXPECT_TRUE(sameNumber(c.root, c.usual));
    EXPECT_NEAR(approximate(c.root), c.approximately, 1e-12);
}

// Reduced terms have no common factor and a positive denominator: (12+12√2)/8 is divided by 4, and
// (−2−2√2)/−2 by −2, which turns every sign. A rational value has k = 0 and m = 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RootValueTest,
    testing::Values(ValueCase{"(12+12√2)/8", {12, 12, 2, 8}, {3, 3, 2, 2}, 3.6213203435596424},
                    ValueCase{"(-2-2√2)/-2", {-2, -2, 2, -2}, {1, 1, 2, 1}, 2.4142135623730949},
                    ValueCase{"1/-2", {1, 0, 1, -2}, {-1, 0, 1, 2}, -0.5},
                    ValueCase{"0+4√3 over 6", {0, 4, 3, 6}, {0, 2, 3, 3}, 1.1547005383792515},
                    ValueCase{"whole", {-6, 0, 1, 3}, {-2, 0, 1, 1}, -2.0}));

TEST(RootValue, TellsDifferentNumbersApart) {
    EXPECT_FALSE(sameNumber({1, 1, 2, 2}, {1, -1, 2, 2}));  // the other sign
    EXPECT_FALSE(sameNumber({0, 1, 2, 1}, {0, 1, 3, 1}));   // another radicand
    // Both values are rational here, so only the denominators tell 1/2 from 1/3.
    EXPECT_FALSE(sameNumber({1, 0, 1, 2}, {1, 0, 1, 3}));
}

}  // namespace
}  // namespace zelmora
