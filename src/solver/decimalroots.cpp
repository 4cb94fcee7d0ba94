#include "solver/decimalroots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "arith/solveerror.h"
#include "arith/wideunsigned.h"
#include "math/linear.h"

namespace zelmora {
namespace {

constexpr std::int64_t kLeastSignificand = 1'000'000'000;  // 10^9, the least with ten digits
constexpr std::int64_t kSignificandLimit = 10'000'000'000;

// |root| lies between 1/2^32 (|c| ≤ |root|·(|a|·|root| + |b|) when |root| ≤ 1)
// and 2^34 (|b| + √D over |a| ≥ 1), so the last of the ten digits has an
// exponent between −20 and 1; the table has room to spare.
constexpr int kMinExponent = -24;
constexpr int kMaxExponent = 24;

// 10^0 to 10^24: exact as WideUnsigned; in an estimate's type exact where
// it has 64 bits of mantissa (up to 10^22 with 53), so scaling an estimate
// rounds once or nearly so.
template <typename Number>
constexpr std::array<Number, 25> kPowersOfTen = [] {
    std::array<Number, 25> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

// size · 10^−e, for |e| within the tables.
template <typename Real>
Real scaled(Real size, int e) {
    if (e < kMinExponent || e > kMaxExponent) throw SolveError("exponent too far");
    return e <= 0 ? size * kPowersOfTen<Real>[static_cast<std::size_t>(-e)]
                  : size / kPowersOfTen<Real>[static_cast<std::size_t>(e)];
}

const WideUnsigned& powerOfTen(int n) {
    const auto& powers = kPowersOfTen<WideUnsigned>;
    if (n < 0 || n >= static_cast<int>(powers.size())) throw SolveError("exponent too far");
    return powers[static_cast<std::size_t>(n)];
}

WideUnsigned magnitude(std::int64_t x) {
    // Through unsigned arithmetic, so that the least 64-bit value negates too.
    const auto u = static_cast<std::uint64_t>(x);
    return x < 0 ? WideUnsigned(~u + 1) : WideUnsigned(u);
}

// A whole number as sign and magnitude; zero is never negative.
struct Signed {
    bool negative = false;
    WideUnsigned size;
};

Signed times(std::int64_t factor, const Signed& x) {
    const WideUnsigned size = magnitude(factor) * x.size;
    return {size != 0 && (factor < 0) != x.negative, size};
}

Signed plus(const Signed& x, const Signed& y) {
    if (x.negative == y.negative) return {x.negative, x.size + y.size};
    if (x.size >= y.size) {
        const WideUnsigned size = x.size - y.size;
        return {size != 0 && x.negative, size};
    }
    return {y.negative, y.size - x.size};
}

Signed negated(const Signed& x) { return {x.size != 0 && !x.negative, x.size}; }

int signOf(std::strong_ordering order) { return order < 0 ? -1 : (order > 0 ? 1 : 0); }

// One root (−b + s·√D) / 2a of whole coefficients, s = ±1, compared exactly
// with fractions.
class ExactRoot {
public:
    ExactRoot(std::int32_t a, std::int32_t b, const WideUnsigned& disc, int s)
        : m_a(a), m_b(b), m_disc(disc), m_s(s) {}

    // The sign of root − p/q, for q > 0. Multiplied out by 2a·q:
    // root − p/q has the sign of a times that of s·q·√D − (2a·p + b·q), and
    // q·√D against a whole number t ≥ 0 compares as q²·D against t².
    int compare(const Signed& p, const WideUnsigned& q) const {
        const Signed r = plus(times(2 * std::int64_t{m_a}, p), times(m_b, {false, q}));
        const int sign = m_s > 0 ? rootAgainst(q, r) : -rootAgainst(q, negated(r));
        return m_a > 0 ? sign : -sign;
    }

private:
    // The sign of q·√D − t.
    int rootAgainst(const WideUnsigned& q, const Signed& t) const {
        if (t.negative) return 1;
        return signOf(q * q * m_disc <=> t.size * t.size);
    }

    std::int32_t m_a, m_b;
    WideUnsigned m_disc;
    int m_s;
};

// The sign of |root| − (halves / 2)·10^e, for a root whose sign is `sign`.
int compareMagnitude(const ExactRoot& root, int sign, std::int64_t halves, int e) {
    WideUnsigned p = halves;
    WideUnsigned q = 2;
    if (e >= 0) {
        p = p * powerOfTen(e);
    } else {
        q = q * powerOfTen(-e);
    }
    return sign * root.compare({sign < 0, p}, q);
}

// Within this many units of the tenth digit of a midpoint or of a ten-digit
// value the estimate decides nothing. Its error is a few units in the last
// place of a double at worst (about 10^-5 units of the tenth digit), so
// farther out it rounds, and tells exactness, as the root itself does.
constexpr double kUndecided = 1e-3;

// The estimate's digits where they are certain: its ten-digit significand
// when it lies clear of every midpoint and every ten-digit value, else 0.
template <typename Real>
std::int64_t certainSignificand(Real scaled) {
    if (!(scaled > kLeastSignificand + 1 && scaled < kSignificandLimit - 1)) return 0;
    const Real fraction = scaled - std::floor(scaled);
    if (fraction < kUndecided || fraction > 1 - kUndecided ||
        std::fabs(fraction - Real(0.5)) < kUndecided) {
        return 0;
    }
    return std::llround(scaled);
}

// |root| to ten significant digits by exact comparisons alone, for a root
// whose sign is `sign` (not 0): the significand from 10^9 to 10^10 − 1 and
// its exponent. `size` and `e` are the estimate of |root| and its exponent,
// which only decide where the search starts.
template <typename Real>
RoundedRoot settled(const ExactRoot& root, int sign, Real size, int e) {
    for (;;) {
        if (e < kMinExponent || e > kMaxExponent) throw SolveError("root out of range");
        const Real start = scaled(size, e);
        std::int64_t m = kSignificandLimit;  // kept near the ten-digit range
        if (std::isfinite(start) && start < kSignificandLimit) {
            m = std::max<std::int64_t>(std::llround(start), kLeastSignificand - 1);
        }
        while (compareMagnitude(root, sign, 2 * m + 1, e) >= 0) ++m;  // a half goes up
        while (compareMagnitude(root, sign, 2 * m - 1, e) < 0) --m;
        if (m >= kSignificandLimit) {
            ++e;  // rounded up to 10^10 units: one digit further left
        } else if (m < kLeastSignificand) {
            --e;
        } else {
            return {m, e, compareMagnitude(root, sign, 2 * m, e) == 0};
        }
    }
}

// The root rounded to ten significant digits, halves away from zero: from
// its estimate where that is certain, otherwise by exact comparisons.
template <typename Real>
RoundedRoot rounded(const ExactRoot& root, Real estimate) {
    const Real size = std::fabs(estimate);
    int e = -9;
    if (std::isfinite(size) && size > 0) {
        e = std::clamp(static_cast<int>(std::floor(std::log10(static_cast<double>(size)))) - 9,
                       kMinExponent, kMaxExponent);
    }
    RoundedRoot result{certainSignificand(scaled(size, e)), e, false};
    int sign = estimate < 0 ? -1 : 1;
    if (result.significand == 0) {
        sign = root.compare({}, 1);
        if (sign == 0) return {};
        result = settled(root, sign, size, e);
    }
    while (result.significand % 10 == 0) {
        result.significand /= 10;
        ++result.exponent;
    }
    result.significand *= sign;
    return result;
}

// The roots with estimates in Real.
template <typename Real>
DecimalRoots decimalRootsIn(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (a == 0) throw SolveError("not a quadratic equation");
    // D = b² − 4ac exactly: 4ac alone may need 65 bits.
    const WideUnsigned bSquared = magnitude(b) * magnitude(b);
    const WideUnsigned fourAC = magnitude(4 * std::int64_t{a}) * magnitude(c);
    const bool acNegative = (a < 0) != (c < 0);
    const WideUnsigned disc = acNegative ? bSquared + fourAC : bSquared - fourAC;
    const ExactRoot x1(a, b, disc, +1), x2(a, b, disc, -1);

    // Estimates in the numerically stable form q = −(b + sign(b)·√D) / 2,
    // roots q/a and c/q, so a small root next to a large one keeps its
    // digits and the search below starts beside the answer.
    const Real la = a, lb = b, lc = c;
    if (disc == 0) {
        const Real root = -lb / (2 * la);
        return {rounded(x1, root), rounded(x2, root)};
    }
    const Real sqrtDisc = std::sqrt(static_cast<Real>(disc.approximate()));
    // q has the sign of −b, so −b and ∓√D never cancel; it is never 0 here
    // because √D > 0.
    const Real q = b >= 0 ? -(lb + sqrtDisc) / 2 : -(lb - sqrtDisc) / 2;
    // For b ≥ 0, q/a = (−b − √D)/2a is X2; for b < 0 it is X1.
    const Real byA = q / la, byQ = lc / q;
    return {rounded(x1, b >= 0 ? byQ : byA), rounded(x2, b >= 0 ? byA : byQ)};
}

std::u16string ascii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

}  // namespace

DecimalRoots decimalRoots(std::int32_t a, std::int32_t b, std::int32_t c) {
    return decimalRootsIn<long double>(a, b, c);
}

DecimalRoots decimalRoots(std::int32_t a, std::int32_t b, std::int32_t c, Estimate estimate) {
    return estimate == Estimate::Double ? decimalRootsIn<double>(a, b, c)
                                        : decimalRootsIn<long double>(a, b, c);
}

std::u16string decimalText(const RoundedRoot& root) {
    if (root.significand == 0) return u"0";
    const bool negative = root.significand < 0;
    const std::string digits = std::to_string(negative ? -root.significand : root.significand);
    const auto count = static_cast<int>(digits.size());
    const int lead = root.exponent + count - 1;  // the power of ten of the first digit
    std::string text = negative ? "-" : "";
    if (lead < -4 || lead >= 10) {
        text += digits[0];
        if (count > 1) text.append(".").append(digits, 1);
        std::u16string scientific = ascii(text);
        scientific += u"×10";
        scientific += math::superscript(lead);
        return scientific;
    }
    const int whole = count + root.exponent;  // digits before the point
    if (root.exponent >= 0) {
        text.append(digits).append(static_cast<std::size_t>(root.exponent), '0');
    } else if (whole > 0) {
        const auto point = static_cast<std::size_t>(whole);
        text.append(digits, 0, point).append(".").append(digits, point);
    } else {
        text.append("0.").append(static_cast<std::size_t>(-whole), '0').append(digits);
    }
    return ascii(text);
}

std::u16string decimalRootsText(const DecimalRoots& roots) {
    std::u16string text = u"化成小数：";
    for (const auto& [label, root] : {std::pair{u"X1", roots.x1}, std::pair{u"X2", roots.x2}}) {
        if (text.size() > 5) text += u"，";
        text += label;
        text += root.exact ? u" = " : u" ≈ ";
        text += decimalText(root);
    }
    return text;
}

}  // namespace zelmora
