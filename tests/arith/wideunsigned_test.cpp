/*
 * Checks exact unsigned arithmetic of up to 256 bits: carries, borrows, products, ordering, and
 * the SolveError thrown when a result would be negative or reach 2^256. Many expected values come
 * from powerOfTwo, so those checks also rest on the multiplication under test. Next to a power of
 * two, a carry or borrow has to run through all the lower bits.
 */
#include "arith/wideunsigned.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "arith/solveerror.h"

namespace zelmora {
namespace {

constexpr std::uint64_t kMax64 = std::numeric_limits<std::uint64_t>::max();

// Doubles 1 n times, so n may be at most 255; one more doubling throws.
WideUnsigned powerOfTwo(int n) {
    WideUnsigned x = 1;
    for (int i = 0; i < n; ++i) x = x * 2;
    return x;
}

TEST(WideUnsigned, CarriesAndBorrowsAcrossEveryLimb) {
    EXPECT_EQ(WideUnsigned(kMax64) + 1,
              WideUnsigned(std::uint64_t{1} << 32) * (std::uint64_t{1} << 32));
    EXPECT_EQ(powerOfTwo(64) - 1, WideUnsigned(kMax64));
    // Evaluated left to right: the borrow clears the top bit and sets all 255 below it, then the
    // carry undoes that.
    EXPECT_EQ(powerOfTwo(255) - 1 + 1, powerOfTwo(255));
    EXPECT_EQ((powerOfTwo(200) - 1) * 2 + 2, powerOfTwo(201));
}

TEST(WideUnsigned, MultipliesExactlyUpTo256Bits) {
    // (2^128 − 1)² + 2^129 − 2 = 2^256 − 1, the largest value.
    const WideUnsigned x = powerOfTwo(128) - 1;
    const WideUnsigned largest = x * powerOfTwo(128) + x;
    // The brackets matter: x * x + 2^129 alone is 2^256 + 1 and would throw before the 2 is taken
    // off.
    EXPECT_EQ(x * x + (powerOfTwo(129) - 2), largest);
    // (10^20)² through 64-bit factors, against 10^40.
    WideUnsigned tenTo40 = 1;
    for (int i = 0; i < 40; ++i) tenTo40 = tenTo40 * 10;
    const WideUnsigned tenTo20 = WideUnsigned(10'000'000'000) * 10'000'000'000;
    EXPECT_EQ(tenTo20 * tenTo20, tenTo40);
    EXPECT_NEAR(static_cast<double>(tenTo40.approximate() / 1e40L), 1.0, 1e-15);
}

TEST(WideUnsigned, FailsRatherThanWraps) {
    const WideUnsigned largest = (powerOfTwo(128) - 1) * powerOfTwo(128) + (powerOfTwo(128) - 1);
    EXPECT_THROW(largest + 1, SolveError);
    EXPECT_THROW(powerOfTwo(128) * powerOfTwo(128), SolveError);
    EXPECT_THROW(powerOfTwo(255) * 2, SolveError);
    EXPECT_THROW(WideUnsigned(1) - 2, SolveError);
    EXPECT_THROW(powerOfTwo(64) - powerOfTwo(200), SolveError);
}

TEST(WideUnsigned, OrdersByTheMostSignificantLimbFirst) {
    EXPECT_LT(WideUnsigned(kMax64), powerOfTwo(64));
    EXPECT_LT(powerOfTwo(200) + kMax64, powerOfTwo(201));
    EXPECT_GT(powerOfTwo(255), powerOfTwo(254) * 2 - 1);
    EXPECT_EQ(WideUnsigned(7) <=> WideUnsigned(7), std::strong_ordering::equal);
}

}  // namespace
}  // namespace zelmora
