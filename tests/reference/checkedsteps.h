#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "arith/solveerror.h"

// The steps only the reference takes, each failing where the literal solver
// fails rather than wrapping or returning NaN.
namespace zelmora::reference {

// Rounds to nearest, ties to even, then requires the 16-bit range. Fails for
// NaN and infinities.
inline std::int16_t toShort(double x) {
    if (!std::isfinite(x)) throw SolveError("not a finite number");
    const double r = std::nearbyint(x);
    if (r < -32768.0 || r > 32767.0) throw SolveError("number outside 16 bits");
    return static_cast<std::int16_t>(r);
}

// Correctly rounded square root; fails for a negative operand.
inline double squareRoot(double x) {
    if (x < 0) throw SolveError("square root of a negative number");
    return std::sqrt(x);
}

// 32-bit addition that fails on overflow.
inline std::int32_t addChecked(std::int32_t x, std::int32_t y) {
    const std::int64_t r = std::int64_t{x} + y;  // exact in 64 bits
    if (r < std::numeric_limits<std::int32_t>::min() ||
        r > std::numeric_limits<std::int32_t>::max()) {
        throw SolveError("32-bit overflow");
    }
    return static_cast<std::int32_t>(r);
}

}  // namespace zelmora::reference
