#pragma once

#include <cstdint>
#include <string>

// The roots as decimals, offered beside the exact answer so that students can
// check «(2+根号6) /2» against the 2.224744871 in their books. Standard C++ only.
namespace zelmora {

// A root to ten significant digits: significand × 10^exponent, the exact root
// rounded once (never a rounded double rounded again). A root that lies
// exactly halfway between two ten-digit values goes away from zero, as
// students round (四舍五入): 1/32768 = 0.000030517578125 gives 3.051757813×10⁻⁵.
// Only rational roots can lie there.
struct RoundedRoot {
    std::int64_t significand = 0;  // at most ten digits, no trailing zero; 0 for a root of 0
    int exponent = 0;
    bool exact = true;  // the root is exactly this value, not only close to it
};

struct DecimalRoots {
    RoundedRoot x1;  // (−b + √D) / 2a, the root the answer shows as X1
    RoundedRoot x2;  // (−b − √D) / 2a, shown as X2
};

// The roots of a·x² + b·x + c = 0 for 32-bit whole coefficients with a ≠ 0
// and D = b² − 4ac ≥ 0, the equations the calculator answers; a SolveError
// for a = 0 or D < 0. A floating-point estimate decides the digits only
// where it lies a thousandth of a unit of the tenth digit or more from every
// midpoint and every ten-digit value, far beyond its error even with 53-bit
// long doubles; elsewhere exact integer comparisons with the root decide, so
// no digit depends on the compiler's floating-point types.
DecimalRoots decimalRoots(std::int32_t a, std::int32_t b, std::int32_t c);

// The floating-point type of the estimate: long double, the widest, or
// double, what long double is with MSVC. The digits are the same with
// either; decimalRoots uses long double, tests use both.
enum class Estimate { LongDouble, Double };
DecimalRoots decimalRoots(std::int32_t a, std::int32_t b, std::int32_t c, Estimate estimate);

// A rounded root as students write it, with "." as the decimal point whatever
// the locale: «2», «0.75», «-0.2247448714», «0.0001234567891»; from 10⁻⁵ down,
// and from 10¹⁰ up, as «2.157962884×10⁻⁵», «1×10¹⁵» (superscript digits and
// minus).
std::u16string decimalText(const RoundedRoot& root);

// «化成小数：X1 = 2，X2 ≈ 0.4142135624», what the answer label offers beside the
// exact roots: «=» for a root shown exactly, «≈» for a rounded one.
std::u16string decimalRootsText(const DecimalRoots& roots);

}  // namespace zelmora
