#include "solver/radicalroots.h"

#include <gtest/gtest.h>

#include <ostream>

#include "arith/solveerror.h"
#include "testtext.h"

namespace zelmora {
namespace {

using zelmora::testtext::boxed;
using zelmora::testtext::printable;

struct RadicalCase {
    std::int32_t a, b;
    std::u16string rootText;
    std::u16string x1, x2;
};

void PrintTo(const RadicalCase& c, std::ostream* os) {
    *os << "a=" << c.a << " b=" << c.b << " " << boxed(c.rootText);
}

class RadicalRootsTest : public testing::TestWithParam<RadicalCase> {};

TEST_P(RadicalRootsTest, WritesBothRootsBehindTheMarker) {
    const RadicalCase& c = GetParam();
    auto [x1, x2] = radicalRoots(c.a, 1, c.b, 1, c.rootText);
    EXPECT_EQ(x1, c.x1) << printable(x1);
    EXPECT_EQ(x2, c.x2) << printable(x2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RadicalRootsTest,
    testing::Values(
        // 2a divides out completely.
        RadicalCase{1, -2, u"2倍根号2", u"sorry1+根号2", u"sorry1-根号2"},
        RadicalCase{1, -6, u"6倍根号2", u"sorry3+3倍根号2", u"sorry3-3倍根号2"},
        RadicalCase{1, 0, u"4倍根号2", u"sorry0+2倍根号2", u"sorry0-2倍根号2"},
        RadicalCase{4, 0, u"8倍根号2", u"sorry0+根号2", u"sorry0-根号2"},
        RadicalCase{1, 6, u"4倍根号2", u"sorry-3+2倍根号2", u"sorry-3-2倍根号2"},
        // The denominator shrinks.
        RadicalCase{2, -4, u"2倍根号6", u"sorry(2+根号6) /2", u"sorry(2-根号6) /2"},
        RadicalCase{3, 2, u"2倍根号7", u"sorry(-1+根号7) /3", u"sorry(-1-根号7) /3"},
        RadicalCase{6, -6, u"6倍根号3", u"sorry(1+根号3) /2", u"sorry(1-根号3) /2"},
        RadicalCase{3, -6, u"4倍根号3", u"sorry(3+2倍根号3) /3", u"sorry(3-2倍根号3) /3"},
        // Nothing to divide: a negative a, a bare root, or a divisor that
        // does not divide 2a.
        RadicalCase{-1, 2, u"2倍根号2", u"sorry(-2+2倍根号2) /-2", u"sorry(-2-2倍根号2) /-2"},
        RadicalCase{1, 1, u"根号5", u"sorry(-1+根号5) /2", u"sorry(-1-根号5) /2"},
        RadicalCase{3, -3, u"根号21", u"sorry(3+根号21) /6", u"sorry(3-根号21) /6"},
        RadicalCase{3, 3, u"根号21", u"sorry(-3+根号21) /6", u"sorry(-3-根号21) /6"},
        RadicalCase{2, -3, u"3倍根号17", u"sorry(3+3倍根号17) /4", u"sorry(3-3倍根号17) /4"},
        RadicalCase{4, -12, u"12倍根号2", u"sorry(12+12倍根号2) /8", u"sorry(12-12倍根号2) /8"},
        RadicalCase{2, 3, u"根号33", u"sorry(-3+根号33) /4", u"sorry(-3-根号33) /4"},
        // The largest radicand the discriminant's overflow tests let through.
        RadicalCase{1, 0, u"2倍根号536870911", u"sorry0+根号536870911", u"sorry0-根号536870911"}));

TEST(RadicalRoots, FailsInsideTheSolveCommandOnlyForInputsItNeverGets) {
    EXPECT_THROW(radicalRoots(1, 0, 1, 1, u"根号5"), SolveError);  // a zero denominator
}

}  // namespace
}  // namespace zelmora
