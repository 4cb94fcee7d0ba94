#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>

#include "arith/solveerror.h"

namespace zelmora {

// A whole number from 0 to 2^256 − 1, with just the arithmetic that exact
// comparisons of products need: the decimals of a root are decided by
// comparing squares of products of a few 32- and 64-bit numbers, which reach
// about 2^201. Nothing wraps: a sum or product beyond 256 bits and a
// difference below 0 are SolveErrors. Standard C++ only, so it behaves alike
// on every compiler (no __int128).
class WideUnsigned {
public:
    constexpr WideUnsigned() = default;
    // Implicit: every 64-bit number is one of these, exactly.
    constexpr WideUnsigned(std::uint64_t value)
        : m_limbs{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)} {}

    friend constexpr WideUnsigned operator+(const WideUnsigned& x, const WideUnsigned& y) {
        WideUnsigned sum;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < kLimbs; ++i) {
            const std::uint64_t t = std::uint64_t{x.m_limbs[i]} + y.m_limbs[i] + carry;
            sum.m_limbs[i] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry != 0) throw SolveError("sum beyond 256 bits");
        return sum;
    }

    friend constexpr WideUnsigned operator-(const WideUnsigned& x, const WideUnsigned& y) {
        WideUnsigned difference;
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < kLimbs; ++i) {
            const std::uint64_t subtrahend = std::uint64_t{y.m_limbs[i]} + borrow;
            borrow = x.m_limbs[i] < subtrahend ? 1 : 0;
            difference.m_limbs[i] =
                static_cast<std::uint32_t>((borrow << 32) + x.m_limbs[i] - subtrahend);
        }
        if (borrow != 0) throw SolveError("difference below 0");
        return difference;
    }

    friend constexpr WideUnsigned operator*(const WideUnsigned& x, const WideUnsigned& y) {
        std::size_t yUsed = kLimbs;  // y's limbs up to its highest nonzero one
        while (yUsed > 0 && y.m_limbs[yUsed - 1] == 0) --yUsed;
        WideUnsigned product;
        for (std::size_t i = 0; i < kLimbs; ++i) {
            if (x.m_limbs[i] == 0) continue;
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < yUsed; ++j) {
                // At most (2^32 − 1)² + 2·(2^32 − 1) = 2^64 − 1: never wraps.
                std::uint64_t t = std::uint64_t{x.m_limbs[i]} * y.m_limbs[j] + carry;
                if (i + j >= kLimbs) {
                    if (t != 0) throw SolveError("product beyond 256 bits");
                    continue;  // carry was 0 too
                }
                t += product.m_limbs[i + j];
                product.m_limbs[i + j] = static_cast<std::uint32_t>(t);
                carry = t >> 32;
            }
            // Earlier rows reach only up to limb i − 1 + yUsed: this one is 0.
            if (carry != 0) {
                if (i + yUsed >= kLimbs) throw SolveError("product beyond 256 bits");
                product.m_limbs[i + yUsed] = static_cast<std::uint32_t>(carry);
            }
        }
        return product;
    }

    friend constexpr bool operator==(const WideUnsigned& x, const WideUnsigned& y) = default;

    friend constexpr std::strong_ordering operator<=>(const WideUnsigned& x,
                                                      const WideUnsigned& y) {
        for (std::size_t i = kLimbs; i-- > 0;) {
            if (x.m_limbs[i] != y.m_limbs[i]) return x.m_limbs[i] <=> y.m_limbs[i];
        }
        return std::strong_ordering::equal;
    }

    // The value as a long double, within a few units in its last place.
    constexpr long double approximate() const {
        long double value = 0;
        for (std::size_t i = kLimbs; i-- > 0;) value = value * 4294967296.0L + m_limbs[i];
        return value;
    }

private:
    static constexpr std::size_t kLimbs = 8;
    std::array<std::uint32_t, kLimbs> m_limbs{};  // 32 bits each, least significant first
};

}  // namespace zelmora
