#pragma once

#include <cstdint>
#include <string>

// The roots as decimals, offered beside the exact answer so that students can
// check «(2+根号6) /2» against the 2.2247... in their books. Standard C++ only.
namespace zelmora {

struct DecimalRoots {
    double x1;  // (−b + √D) / 2a, the root the answer shows as X1
    double x2;  // (−b − √D) / 2a, shown as X2
};

// The roots of a·x² + b·x + c = 0 for whole coefficients with a ≠ 0 and
// b² − 4ac ≥ 0, the equations the calculator answers. Computed in the
// numerically stable form q = −(b + sign(b)·√D) / 2, roots q/a and c/q, so a
// small root next to a large one keeps its digits; a double root is −b/2a.
// Each is within a few units in the last place of the exact root.
DecimalRoots decimalRoots(std::int32_t a, std::int32_t b, std::int32_t c);

// x with ten significant digits and "." as the decimal point whatever the
// locale: «2.224744871», «-0.5», «1e+15»; negative zero is written «0».
std::u16string decimalText(double x);

// «近似值：X1 ≈ 2.224744871，X2 ≈ -0.2247448714», what the answer label offers
// beside the exact roots.
std::u16string approximationText(const DecimalRoots& roots);

}  // namespace zelmora
