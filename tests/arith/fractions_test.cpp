/*
 * Checks the reduction of fractions, the simplifying of square roots, and the common multiple and
 * divisor helpers, with the results of the first two compared as text. Tables drive the reduction,
 * root and divisor tests, one row a case; the refusals of the root, multiple and repeat-check
 * functions are listed in plain tests as expected SolveErrors. Many rows sit at the edges of the
 * 32-bit range, because the functions take doubles or full 32-bit integers but must fail where a
 * whole-number step would leave their range.
 */
#include "arith/fractions.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "arith/solveerror.h"
#include "testtext.h"

namespace zelmora {
namespace {

using zelmora::testtext::boxed;

// The denominator comes first, as in the call, while the text has the numerator first: {4, 2} is 2
// over 4 and gives 1/2.
struct YuefenCase {
    double denominator;
    double numerator;
    std::optional<std::u16string> text;  // nullopt: fails
};

void PrintTo(const YuefenCase& c, std::ostream* os) {
    *os << "yuefen(" << testtext::number(c.denominator) << ", " << testtext::number(c.numerator)
        << ")";
}

class YuefenTest : public testing::TestWithParam<YuefenCase> {};

TEST_P(YuefenTest, ReducesWithTheSignRules) {
    const YuefenCase& c = GetParam();
    if (c.text) {
        EXPECT_EQ(yuefen(c.denominator, c.numerator), *c.text)
            << c.denominator << ", " << c.numerator << " gave "
            << boxed(yuefen(c.denominator, c.numerator));
    } else {
        EXPECT_THROW(yuefen(c.denominator, c.numerator), SolveError)
            << c.denominator << ", " << c.numerator;
    }
}

// Two minus signs cancel, but a single one stays where it was: 4 over -6 gives 2/-3, and 9 over -3
// keeps its denominator as 3/-1. A positive denominator of 1 is dropped. A fractional denominator
// is divided without being rounded in the result: 4 over 2.5 is halved to 2/1.25.
INSTANTIATE_TEST_SUITE_P(
    Fractions, YuefenTest,
    testing::Values(
        YuefenCase{4, 2, u"1/2"}, YuefenCase{2, 4, u"2"}, YuefenCase{4, 6, u"3/2"},
        YuefenCase{12, 18, u"3/2"}, YuefenCase{9, 3, u"1/3"}, YuefenCase{7, 3, u"3/7"},
        YuefenCase{6, -4, u"-2/3"}, YuefenCase{-6, -4, u"2/3"}, YuefenCase{-6, 4, u"2/-3"},
        YuefenCase{-100, 75, u"3/-4"}, YuefenCase{100, -75, u"-3/4"}, YuefenCase{-2, 2, u"1/-1"},
        YuefenCase{-3, 9, u"3/-1"}, YuefenCase{-1, -3, u"3"}, YuefenCase{2, -4, u"-2"},
        YuefenCase{-2, 1, u"1/-2"}, YuefenCase{-1, 1, u"1/-1"}, YuefenCase{1, 5, u"5"},
        YuefenCase{0, 5, u""}, YuefenCase{0, 0, u""}, YuefenCase{5, 0, u"0"},
        YuefenCase{2.5, 4, u"2/1.25"}, YuefenCase{0.5, 3, u"3/0.5"},
        // 2^31 as a denominator: the shortcuts need no whole form of it...
        YuefenCase{2147483648.0, 1, u"1/2147483648"}, YuefenCase{3e9, 0, u"0"},
        // ...but a reduction does.
        YuefenCase{2147483648.0, 2, std::nullopt}, YuefenCase{-2147483649.0, 2, std::nullopt},
        YuefenCase{-2147483648.0, 2, u"1/-1073741824"},
        YuefenCase{2147483647, -2147483648.0, u"-2147483648/2147483647"},
        YuefenCase{2, -2147483648.0, u"-1073741824"},
        YuefenCase{-6, -2147483648.0, std::nullopt},  // its negation leaves 32 bits
        YuefenCase{2, 2147483648.0, std::nullopt},
        YuefenCase{1073741822, 92680, u"46340/536870911"}, YuefenCase{1e300, 1, u"1/1e+300"},
        YuefenCase{3e9, 1, u"1/3000000000"}, YuefenCase{5, 3e9, std::nullopt},
        YuefenCase{3e9, 6, std::nullopt}, YuefenCase{-4, -2147483648.0, std::nullopt}));

// The denominator is again the first argument, and signs do not matter to the answer. A bound of 0
// or 1 leaves no divisor to try, so the result is false before an oversized numerator can fail;
// with a denominator of 4 the same 1e12 is read and refused.
TEST(Checkyuefen, AsksForAnotherPassOnlyForACommonDivisorWithinTheBound) {
    EXPECT_TRUE(checkyuefen(6, 4));
    EXPECT_FALSE(checkyuefen(3, 2));
    EXPECT_FALSE(checkyuefen(-4, 0));  // bound 0
    EXPECT_FALSE(checkyuefen(0, 6));   // bound 0
    EXPECT_TRUE(checkyuefen(-6, -4));
    EXPECT_TRUE(checkyuefen(-6, 4));
    EXPECT_FALSE(checkyuefen(1, 1e12));  // bound 1: the numerator is never read
    EXPECT_THROW(checkyuefen(4, 1e12), SolveError);
    EXPECT_THROW(checkyuefen(3e9, 2), SolveError);
    EXPECT_THROW(checkyuefen(3e9, 6), SolveError);
    EXPECT_THROW(checkyuefen(-3e9, 2), SolveError);
}

struct HuajianCase {
    double radicand;
    std::u16string text;
};

void PrintTo(const HuajianCase& c, std::ostream* os) {
    *os << "huajian(" << testtext::number(c.radicand) << ")";
}

class HuajianTest : public testing::TestWithParam<HuajianCase> {};

TEST_P(HuajianTest, TakesOutTheLargestSquare) {
    EXPECT_EQ(huajian(GetParam().radicand), GetParam().text) << GetParam().radicand;
}

// The square must be the largest one: 72 is 36 times 2, so 6倍根号2 and not 3倍根号8. The rows with
// 1289, 1291 and 1297 lie around the cube root of 2^31, about 1290.2, where the square factor may
// be larger or smaller than what stays under the root. Half-way values round to even, so 2.5 is
// read as 2. A negative radicand keeps its sign under the root, and -16 gives 2倍根号-4.
INSTANTIATE_TEST_SUITE_P(
    Roots, HuajianTest,
    testing::Values(HuajianCase{0, u"0"}, HuajianCase{1, u"1"}, HuajianCase{2, u"根号2"},
                    HuajianCase{3, u"根号3"}, HuajianCase{4, u"2"}, HuajianCase{7, u"根号7"},
                    HuajianCase{8, u"2倍根号2"}, HuajianCase{9, u"3"}, HuajianCase{12, u"2倍根号3"},
                    HuajianCase{18, u"3倍根号2"}, HuajianCase{72, u"6倍根号2"},
                    HuajianCase{1000, u"10倍根号10"}, HuajianCase{2147395600, u"46340"},
                    HuajianCase{2147483647, u"根号2147483647"},  // a prime
                    HuajianCase{2147302921, u"46339"},           // 46339 is prime
                    HuajianCase{1664100 * 1289.0, u"1290倍根号1289"},
                    HuajianCase{1291.0 * 1291 * 1283, u"1291倍根号1283"},
                    HuajianCase{1297.0 * 1301, u"根号1687397"}, HuajianCase{1297.0 * 1297, u"1297"},
                    HuajianCase{2.5, u"根号2"}, HuajianCase{-8, u"2倍根号-2"},
                    HuajianCase{-16, u"2倍根号-4"}));

// These negative radicands contain no square above 1, unlike -8 and -16 in the table, which do
// give a text. 2^31 fails for its size.
TEST(Huajian, FailsForRadicandsItCannotRead) {
    EXPECT_THROW(huajian(-2), SolveError);
    EXPECT_THROW(huajian(-7), SolveError);
    EXPECT_THROW(huajian(-3), SolveError);
    EXPECT_THROW(huajian(2147483648.0), SolveError);
}

// Signs are ignored, and three ones still give 2. The limit is 32767, for the arguments and the
// result alike: 181 times 191 is 34571 and fails, though each number is small. A zero fails in
// each of the three places.
TEST(Zuixiaogongbeishu, IsTheCommonMultipleNeverBelowTwo) {
    EXPECT_EQ(zuixiaogongbeishu(2, 3, 4), 12);
    EXPECT_EQ(zuixiaogongbeishu(1, 1, 1), 2);
    EXPECT_EQ(zuixiaogongbeishu(-2, 3, 1), 6);
    EXPECT_EQ(zuixiaogongbeishu(6, 10, 15), 30);
    EXPECT_EQ(zuixiaogongbeishu(32767, 1, -1), 32767);
    EXPECT_THROW(zuixiaogongbeishu(181, 191, 1), SolveError);
    EXPECT_THROW(zuixiaogongbeishu(32768, 1, 1), SolveError);
    EXPECT_THROW(zuixiaogongbeishu(3, 16384, 1), SolveError);
    EXPECT_THROW(zuixiaogongbeishu(-2147483648, 1, 1), SolveError);
    EXPECT_THROW(zuixiaogongbeishu(0, 2, 3), SolveError);
    EXPECT_THROW(zuixiaogongbeishu(2, 0, 3), SolveError);
    EXPECT_THROW(zuixiaogongbeishu(2, 3, 0), SolveError);
}

struct GcdCase {
    // `xianzhi` is an exclusive upper limit on the divisor, not on the two numbers.
    std::int32_t number1, number2, xianzhi, result;
};

void PrintTo(const GcdCase& c, std::ostream* os) {
    *os << "zuidagongyueshu(" << c.number1 << ", " << c.number2 << ", " << c.xianzhi << ")";
}

class ZuidagongyueshuTest : public testing::TestWithParam<GcdCase> {};

TEST_P(ZuidagongyueshuTest, FindsTheLargestCommonDivisorBelowTheLimit) {
    const GcdCase& c = GetParam();
    EXPECT_EQ(zuidagongyueshu(c.number1, c.number2, c.xianzhi), c.result)
        << c.number1 << ", " << c.number2 << ", " << c.xianzhi;
}

// The limit itself is not tried: 12 and 18 give 6 below 7, but 3 below 6. For 2147483646 twice
// with limit 1073741823, the half equals the limit, so the third, 715827882, is the answer. One
// negative number does not disturb the search, two give 1, and so does a limit that leaves nothing
// to try. Zero is divisible by everything, so 0 and 6 give 6, but two zeros give 1.
INSTANTIATE_TEST_SUITE_P(Divisors, ZuidagongyueshuTest,
                         testing::Values(GcdCase{6, 4, 5, 2}, GcdCase{12, 18, 7, 6},
                                         GcdCase{12, 18, 6, 3}, GcdCase{8, 8, 9, 8},
                                         GcdCase{8, 8, 8, 4}, GcdCase{0, 6, 100, 6},
                                         GcdCase{-6, 4, 10, 2}, GcdCase{-6, -4, 10, 1},
                                         GcdCase{5, 7, 100, 1}, GcdCase{4, 6, -1, 1},
                                         GcdCase{0, 0, 100, 1}, GcdCase{1, 1, 100, 1},
                                         GcdCase{2147483646, 2147483646, 2147483647, 2147483646},
                                         GcdCase{2147483646, 2147483646, 1073741823, 715827882},
                                         GcdCase{-2147483648, 4, 100, 4}, GcdCase{12, 12, 5, 4},
                                         GcdCase{2147483647, 2147483647, 2147483647, 1}));

}  // namespace
}  // namespace zelmora
