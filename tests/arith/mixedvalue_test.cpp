/*
 * Checks how values built from nothing, 16- or 32-bit integers, doubles and UTF-16 texts behave
 * together in arithmetic, comparison, joining and conversion. Operands of different kinds meet in
 * one expression, and the result is read back as a real, a text or a converted integer. Operations
 * without a usable result must throw SolveError.
 */
#include "arith/mixedvalue.h"

#include <gtest/gtest.h>

#include "arith/solveerror.h"

namespace zelmora {
namespace {

TEST(MixedValue, ArithmeticIsRealAndNeverOverflowsThirtyTwoBits) {
    EXPECT_EQ((MixedValue(u"12") + MixedValue(0.5)).toReal(), 12.5);
    EXPECT_EQ((MixedValue(std::int32_t{7}) / MixedValue(std::int32_t{2})).toReal(), 3.5);
    // 46341² is just past 2147483647, the largest signed 32-bit value, so a 32-bit product would
    // overflow.
    MixedValue big = MixedValue(std::int32_t{46341}) * MixedValue(std::int32_t{46341});
    EXPECT_EQ(big.toReal(), 2147488281.0);
    EXPECT_EQ(numberText(big), u"2147488281");
    EXPECT_EQ((MixedValue(std::int16_t{-3}) - MixedValue(u" 4 ")).toReal(), -7);
    EXPECT_EQ((MixedValue() + MixedValue(std::int32_t{5})).toReal(), 5);
}

TEST(MixedValue, FailsOnTextsThatAreNotOneNumberAndOnZeroDivisors) {
    EXPECT_THROW(MixedValue(u"3/4") + MixedValue(std::int32_t{1}), SolveError);
    // An empty text is refused, whereas a default-constructed value counts as 0 in a sum.
    EXPECT_THROW(MixedValue(u"") * MixedValue(std::int32_t{1}), SolveError);
    EXPECT_THROW(MixedValue(std::int32_t{1}) / MixedValue(std::int32_t{0}), SolveError);
    EXPECT_THROW(MixedValue(0.0) / MixedValue(0.0), SolveError);
    EXPECT_THROW(MixedValue(1e308) * MixedValue(10.0), SolveError);
}

TEST(MixedValue, ComparesNumbersByValueAndTextsByCodeUnits) {
    EXPECT_TRUE(MixedValue(std::int32_t{2}) == MixedValue(2.0));
    EXPECT_TRUE(MixedValue(std::int16_t{2}) < MixedValue(2.5));
    // Two texts are compared unit by unit even when both read as numbers; against an integer the
    // same text compares by value.
    EXPECT_FALSE(MixedValue(u"2.0") == MixedValue(u"2"));
    EXPECT_TRUE(MixedValue(u"2.0") == MixedValue(std::int32_t{2}));
    EXPECT_TRUE(MixedValue(u"答案") == MixedValue(u"答案"));
}

TEST(MixedValue, JoinsTextForms) {
    EXPECT_EQ(concat(MixedValue(u"X1 = "), MixedValue(2.0)).text(), u"X1 = 2");
    EXPECT_EQ(concat(MixedValue(), MixedValue(std::int32_t{-5})).text(), u"-5");
    EXPECT_EQ(MixedValue().text(), u"");
    EXPECT_EQ(length(MixedValue(u"根号5")), 3);
    EXPECT_EQ(length(MixedValue(-0.25)), 5);
}

TEST(MixedValue, ConvertsLikePlainNumbers) {
    EXPECT_TRUE(isNumberText(MixedValue(0.5)));
    EXPECT_FALSE(isNumberText(MixedValue()));
    EXPECT_FALSE(isNumberText(MixedValue(u"根号5")));
    // Halves go to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
    EXPECT_EQ(toLong(MixedValue(2.5)), 2);
    EXPECT_EQ(toLong(MixedValue(u"3.5")), 4);
    EXPECT_THROW(toLong(MixedValue(3e9)), SolveError);
}

}  // namespace
}  // namespace zelmora
