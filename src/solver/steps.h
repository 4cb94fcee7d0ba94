#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arith/fractions.h"
#include "solver/rootvalue.h"

// The worked solution of one Compute by the formula method (公式法), one line
// per step as Chinese textbooks write it:
//
//   解：a = 2，b = −5，c = 3
//   Δ = b² − 4ac = (−5)² − 4×2×3 = 1 > 0，方程有两个不相等的实数根
//   x = (−b ± √Δ) / (2a) = (5 ± 1) / 4
//   x₁ = 3/2，x₂ = 1
//
// The lines are written from the Solve command's own working values (the
// common denominator, the whole coefficients, the discriminant, √Δ, the
// answer's roots), so they always agree with the answer. Standard C++ only.
namespace zelmora {

// The numbers the steps are written from.
struct Work {
    std::int32_t scale = 1;  // the common denominator d (never below 2), or 1 without "/"
    std::int32_t a = 0;      // the whole coefficients after scaling by `scale`
    std::int32_t b = 0;
    std::int32_t c = 0;
    std::int32_t delta = 0;  // b² − 4ac of a, b, c
    // √delta = rootOutside·√rootInside with rootInside square-free: 1 for a
    // perfect square, and rootOutside 0 for delta 0. Meaningful only when
    // delta ≥ 0.
    std::int32_t rootOutside = 0;
    std::int32_t rootInside = 1;
};

struct Steps {
    Work work;
    std::vector<std::u16string> lines;  // no line breaks inside a line
};

// The steps of an equation whose discriminant is negative; they end with
// «Δ < 0，方程没有实数根». Expects work.delta < 0.
Steps stepsWithoutRealRoots(const Work& work);

// The steps to the two roots. root is √delta simplified and roots are the
// answer's roots in the answer's terms. The last line gives each root in
// those terms, in math notation, and where they are unusual (a sign on the
// denominator, «1/(−2)»; a common factor left in, «(12 + 4√3) / 6»; a zero
// term, «0 + 2√2») one equality more to the usual terms. Expects
// work.delta ≥ 0 and a ≠ 0, as the Solve command hands them over; fills in
// work.rootOutside and work.rootInside from root.
Steps stepsToRoots(Work work, SimplifiedRoot root, const RootPair& roots);

// A root in its usual terms, in math notation, as the last step writes it:
// no common factor, the denominator positive, a zero term and a denominator
// of 1 left out: «3/2», «1 − √2», «(6 + 2√3) / 3», «−√2/2».
std::u16string usualForm(const RootValue& root);

// A line of the steps with its math signs written in ASCII, for a face that
// lacks them: «√48 = 4√3» becomes «sqrt(48) = 4sqrt(3)», ² «^2», ± «+/-»,
// × «*», − «-», Δ «D», x₁ and x₂ «x1» and «x2». Everything else stays.
std::u16string plainMath(std::u16string_view line);

// The math signs that plainMath replaces.
inline constexpr std::u16string_view kMathSigns = u"²√±×−Δ₁₂";

}  // namespace zelmora
