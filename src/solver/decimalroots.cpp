#include "solver/decimalroots.h"

#include <charconv>
#include <cmath>

namespace zelmora {

DecimalRoots decimalRoots(std::int32_t a, std::int32_t b, std::int32_t c) {
    // b² − 4ac is exact in 64 bits; long double carries the square root and
    // the divisions with room to spare before the one rounding to double.
    const std::int64_t disc = std::int64_t{b} * b - 4 * std::int64_t{a} * c;
    const long double la = a, lb = b, lc = c;
    if (disc == 0) {
        const double root = static_cast<double>(-lb / (2 * la));
        return {root, root};
    }
    const long double sqrtDisc = std::sqrt(static_cast<long double>(disc));
    // q has the sign of −b, so −b and ∓√D never cancel; it is never 0 here
    // because √D > 0.
    const long double q = b >= 0 ? -(lb + sqrtDisc) / 2 : -(lb - sqrtDisc) / 2;
    const double byA = static_cast<double>(q / la);
    const double byQ = static_cast<double>(lc / q);
    // For b ≥ 0, q/a = (−b − √D)/2a is X2; for b < 0 it is X1.
    return b >= 0 ? DecimalRoots{byQ, byA} : DecimalRoots{byA, byQ};
}

std::u16string decimalText(double x) {
    if (x == 0) x = 0;  // −0 reads as 0
    char buffer[32];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 10);
    (void)ec;  // 32 characters hold any double at ten digits
    return std::u16string(buffer, end);
}

std::u16string approximationText(const DecimalRoots& roots) {
    return u"近似值：X1 ≈ " + decimalText(roots.x1) + u"，X2 ≈ " + decimalText(roots.x2);
}

}  // namespace zelmora
