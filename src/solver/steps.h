#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arith/fractions.h"
#include "math/mathtree.h"
#include "solver/rootvalue.h"

// The worked solution of one Compute, by every method textbooks teach that
// applies, one line per step as Chinese textbooks write it, each line a row
// of the math tree (math/mathtree.h). By the formula method (公式法), in
// its linear text:
//
//   解：a = 2，b = −5，c = 3
//   Δ = b² − 4ac = (−5)² − 4×2×3 = 1 > 0，方程有两个不相等的实数根
//   x = (−b ± √(b² − 4ac)) / (2a) = (−(−5) ± √1) / (2×2) = (5 ± 1) / 4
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

// A fraction num/den in lowest terms, den > 0; 0 is 0/1. 64 bits: the
// parabola's k = −Δ / (4·a·d) of 32-bit a and Δ and a common denominator d
// up to 32767 needs about 49.
struct Ratio {
    std::int64_t num = 0;
    std::int64_t den = 1;
    friend bool operator==(const Ratio&, const Ratio&) = default;
};

// The ways of solving the worked solution offers, in the order textbooks
// teach them.
enum class Method {
    Root,     // 直接开平方法, for b = 0
    Square,   // 配方法, always
    Formula,  // 公式法, always; shown first
    Factor,   // 因式分解法: always offered, with its reason when it cannot be used
};

// The method's name as textbooks write it: «直接开平方法», «配方法», «公式法»,
// «因式分解法».
std::u16string_view methodName(Method method);

// 配方法: the lines and (x + h)² = k.
struct CompletedSquare {
    std::vector<math::Row> lines;
    Ratio h;
    Ratio k;
};

// a x² + b x + c = content·(p x + q)(r x + s) in whole numbers: content has
// the sign of a, p > 0 and r > 0, and neither pair has a common divisor.
struct Factors {
    std::int64_t content = 1;
    std::int64_t p = 1, q = 0;
    std::int64_t r = 1, s = 0;
};

// 因式分解法: without factors (Δ negative or not a perfect square) the one
// line says why the method cannot be used.
struct Factored {
    std::vector<math::Row> lines;
    std::optional<Factors> factors;
    // The common factor taken out of the typed equation's own terms
    // («(x − 1)»), or how its two squares were split; empty otherwise.
    std::u16string commonFactor = {};
};

// k(p x + q)² = r, the shape an equation was typed in.
struct SquareShape {
    Ratio k, p, q, r;
};

// 直接开平方法: the lines and x² = k, or (p x + q)² = k when the equation
// was typed as k(p x + q)² = r.
struct RootTaken {
    std::vector<math::Row> lines;
    Ratio k;
    std::optional<SquareShape> shape = std::nullopt;
};

struct Steps {
    Work work;
    std::vector<math::Row> lines;  // 公式法; no line breaks inside a line
    CompletedSquare square;
    Factored factor;
    std::optional<RootTaken> root;  // for b = 0, or an equation typed as k(p x + q)² = r
    std::optional<RootPair> roots;  // the answer's, when there are real roots
};

// The methods offered for these steps, in textbook order: 直接开平方法 only
// when b = 0, the other three always.
std::vector<Method> methodsOf(const Steps& steps);

// The lines of one method of these steps; 直接开平方法 of steps without it
// gives no lines.
const std::vector<math::Row>& linesOf(const Steps& steps, Method method);

// Every line of every method ends on the answer's roots, in the order of X1
// and X2, or on the reason there are none.
//
// The steps of an equation whose discriminant is negative; 公式法 ends with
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

// A line of the steps with its math signs written in ASCII, for a face that
// lacks them: «√48 = 4√3» becomes «sqrt(48) = 4sqrt(3)» (and «√(3/2)»
// «sqrt(3/2)»), ² «^2», ± «+/-»,
// × «*», − «-», Δ «D», x₁ and x₂ «x1» and «x2». Everything else stays.
std::u16string plainMath(std::u16string_view line);

}  // namespace zelmora
