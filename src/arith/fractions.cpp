#include "arith/fractions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <vector>

#include "arith/conversions.h"
#include "arith/solveerror.h"

namespace zelmora {

namespace {

// The whole form of a real, as every divisibility test reads it: the value
// rounded through its own text.
std::int32_t wholeForm(double x) { return toLong(viaText(x)); }

std::int64_t absolute(std::int64_t x) { return x < 0 ? -x : x; }

bool isWhole(double x) { return x == truncate(x); }

// The four texts that need no reduction, in the order they are tried.
std::optional<std::u16string> shortcutText(double p, std::int32_t a) {
    if (p == 0) return u"";
    if (a == 0) return u"0";
    if (p == 1) return numberText(a);
    if (a == 1) return u"1/" + numberText(p);
    return std::nullopt;
}

// Divisors of n (n >= 1) from 2 up, in increasing order.
std::vector<std::int64_t> divisorsFrom2(std::int64_t n) {
    std::vector<std::int64_t> small, large;
    for (std::int64_t i = 2; i * i <= n; ++i) {
        if (n % i == 0) {
            small.push_back(i);
            if (i != n / i) large.push_back(n / i);
        }
    }
    if (n >= 2) large.insert(large.begin(), n);
    small.insert(small.end(), large.rbegin(), large.rend());
    return small;
}

// One literal reduction pass for a denominator that is not whole: only the
// divisors of the numerator can pass the first test, so only they are tried.
void reductionPass(double& p, std::int32_t& a, std::int32_t bound) {
    for (std::int64_t i : divisorsFrom2(absolute(a))) {
        if (i > bound) break;
        if (wholeMod(a, static_cast<double>(i)) == 0 &&
            wholeMod(wholeForm(p), static_cast<double>(i)) == 0) {
            a = static_cast<std::int32_t>(a / i);
            p = divide(p, static_cast<double>(i));
        }
    }
}

// Primes up to 1291: every 32-bit value is below 1291³, so once these are
// divided out what remains has at most two prime factors.
constexpr auto kSmallPrimes = [] {
    constexpr int kLimit = 1291;
    std::array<bool, kLimit + 1> composite{};
    std::array<std::int32_t, 210> primes{};
    std::size_t count = 0;
    for (int i = 2; i <= kLimit; ++i) {
        if (composite[i]) continue;
        primes[count++] = i;
        for (int j = i * i; j <= kLimit; j += i) composite[j] = true;
    }
    return primes;
}();
static_assert(kSmallPrimes.back() == 1291);

std::int64_t integerSqrt(std::int64_t n) {
    auto s = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    while (s * s > n) --s;
    while ((s + 1) * (s + 1) <= n) ++s;
    return s;
}

}  // namespace

std::u16string yuefen(double 分母, double 分子) {
    double p = viaText(分母);
    std::int32_t a = toLong(viaText(分子));
    if (auto text = shortcutText(p, a)) return *text;

    // Both negative: both turn positive. Only the denominator negative: it
    // keeps its sign, and the numerator bounds the passes.
    bool boundFromNumerator = false;
    if (p < 0 && a < 0) {
        p = -p;
        a = negChecked(a);
    } else if (p < 0) {
        boundFromNumerator = true;
    }

    if (isWhole(p)) {
        // The first pass reads the denominator's whole form, which must fit
        // 32 bits; a whole p is its own whole form.
        if (p < -2147483648.0 || p > 2147483647.0) throw SolveError("denominator outside 32 bits");
        std::int64_t g = std::gcd(absolute(a), absolute(static_cast<std::int64_t>(p)));
        a = static_cast<std::int32_t>(a / g);
        p /= static_cast<double>(g);
    } else {
        while (checkyuefen(viaText(p), viaText(a))) {
            reductionPass(p, a, boundFromNumerator ? wholeForm(a) : wholeForm(p));
        }
    }

    if (auto text = shortcutText(p, a)) return *text;
    return numberText(a) + u"/" + numberText(p);
}

bool checkyuefen(double 分母, double 分子) {
    double p = 分母;
    double q = 分子;
    std::int32_t bound;
    if (p >= 0) {
        bound = wholeForm(p);
    } else if (q >= 0) {
        bound = wholeForm(q);
    } else {
        p = -p;
        q = -q;
        bound = wholeForm(p);
    }
    if (bound < 2) return false;
    // The bound is itself one of the two whole forms, so every common divisor
    // lies within it; both forms are read by the first divisor tried.
    std::int64_t g = std::gcd(absolute(wholeForm(p)), absolute(wholeForm(q)));
    return g >= 2;
}

std::u16string huajian(double dishu) {
    std::int32_t n = toLong(dishu);
    if (n < 0) {
        // A negative radicand loses one factor 4 at most; without one its
        // square root is taken, which fails.
        if (n % 4 != 0) throw SolveError("square root of a negative number");
        return u"2倍根号" + numberText(n / 4);
    }
    const SimplifiedRoot root = simplifiedRoot(n);
    if (root.inside == 1) return numberText(root.outside);
    if (root.outside == 1) return u"根号" + numberText(root.inside);
    return numberText(root.outside) + u"倍根号" + numberText(root.inside);
}

SimplifiedRoot simplifiedRoot(std::int32_t n) {
    if (n == 0) return {0, 1};
    std::int64_t rest = n, k = 1, m = 1;
    for (std::int32_t p : kSmallPrimes) {
        if (std::int64_t{p} * p * p > rest) break;
        int exponent = 0;
        while (rest % p == 0) {
            rest /= p;
            ++exponent;
        }
        for (int e = 0; e < exponent / 2; ++e) k *= p;
        if (exponent % 2 == 1) m *= p;
    }
    // What remains is 1, a prime, a product of two primes, or a prime squared.
    std::int64_t s = integerSqrt(rest);
    if (s > 1 && s * s == rest) {
        k *= s;
    } else {
        m *= rest;
    }
    return {k, m};
}

std::int16_t zuixiaogongbeishu(std::int32_t number1, std::int32_t number2, std::int32_t number3) {
    if (number1 == 0 || number2 == 0 || number3 == 0) throw SolveError("remainder by zero");
    std::int64_t multiple = 1;
    for (std::int64_t n : {number1, number2, number3}) {
        multiple = std::lcm(multiple, absolute(n));
        if (multiple > 32767) throw SolveError("common multiple above 32767");
    }
    return static_cast<std::int16_t>(std::max<std::int64_t>(multiple, 2));
}

std::int32_t zuidagongyueshu(std::int32_t number1, std::int32_t number2, std::int32_t xianzhi) {
    std::int32_t largest = number1 > number2 ? number1 : number2;
    if (largest <= 1) return 1;
    // Every common divisor divides g, and g divides the larger argument.
    std::int64_t g = std::gcd(absolute(number1), absolute(number2));
    if (g < xianzhi) return g >= 2 ? static_cast<std::int32_t>(g) : 1;
    std::int64_t best = 1;
    for (std::int64_t i = 1; i * i <= g; ++i) {
        if (g % i != 0) continue;
        for (std::int64_t v : {i, g / i}) {
            if (v >= 2 && v < xianzhi) best = std::max(best, v);
        }
    }
    return static_cast<std::int32_t>(best);
}

}  // namespace zelmora
