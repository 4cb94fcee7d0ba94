#pragma once

#include <cstdint>
#include <string>

// Fractions, square roots and divisors, computed in closed form: every
// result and every failure is that of a trial-division search over the whole
// range (tests/reference spells that search out), in microseconds instead of
// up to 2^31 steps.
namespace zelmora {

// yuefen reduces a fraction: 分母 is the denominator and comes first, 分子
// the numerator. Texts: "" when the denominator is 0, "0" when the numerator
// is, the bare numerator over 1, "1/d" before any reduction (so (−2, 1) gives
// «1/-2»), else "n/d" reduced. A negative denominator keeps its sign when the
// numerator is positive («2/-3», «3/-1»); two negatives both turn positive.
// Fails when the numerator, or (once reduction is needed) the denominator,
// leaves 32 bits, and when negating a numerator of −2147483648.
std::u16string yuefen(double 分母, double 分子);

// checkyuefen tells yuefen whether one more reduction pass is needed: true
// when the pass bound (the whole form of the denominator, or of the
// numerator when only the denominator is negative) is at least 2 and the two
// whole forms share a divisor of 2 or more. A bound of 0 gives false although
// 0 shares every divisor.
bool checkyuefen(double 分母, double 分子);

// huajian simplifies a square root: N = k²·m written as "0", "k", "根号m" or
// "k倍根号m". The radicand must fit 32 bits; a negative one fails unless it is
// a multiple of 4, which comes out as «2倍根号-n».
std::u16string huajian(double dishu);

// √n = outside·√inside with inside square-free: inside is 1 for a perfect
// square, and outside is 0 for n = 0.
struct SimplifiedRoot {
    std::int64_t outside = 0;
    std::int64_t inside = 1;
};

// The square root of n ≥ 0 as huajian writes it, as numbers.
SimplifiedRoot simplifiedRoot(std::int32_t n);

// zuixiaogongbeishu is the common multiple of three denominators: the least
// multiple of all three that is at least 2 (so (1, 1, 1) gives 2, never 1).
// Signs are ignored. Fails for a zero argument and when that multiple is
// above 32767.
std::int16_t zuixiaogongbeishu(std::int32_t number1, std::int32_t number2, std::int32_t number3);

// zuidagongyueshu is the bounded greatest common divisor: the largest v with
// 2 <= v <= max(number1, number2) dividing both and below xianzhi (exclusive),
// else 1. Both arguments 1 or less give 1 at once: (−6, −4, 10) is 1, while a
// zero argument is divided by everything: (0, 6, 100) is 6. Never fails.
std::int32_t zuidagongyueshu(std::int32_t number1, std::int32_t number2, std::int32_t xianzhi);

}  // namespace zelmora
