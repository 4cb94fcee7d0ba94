#pragma once

#include <any>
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

// One method's worked solution. A method is a unit of its own (formula.h,
// completesquare.h, factoring.h, roottaking.h) registered in methods.cpp.
struct MethodSteps {
    Method method = Method::Formula;
    std::vector<math::Row> lines;  // no line breaks inside a line
    // False where the method cannot solve this equation: its lines say why.
    bool applies = true;
    // The method's own numbers, of its unit's type (CompletedSquare, …),
    // for scripts and checks: read with that unit's accessor.
    std::any numbers = {};
};

struct Steps {
    Work work;
    std::vector<MethodSteps> methods;  // the methods offered, in textbook order
    std::optional<RootPair> roots;     // the answer's, when there are real roots
};

// The method's steps, or null where it is not offered.
const MethodSteps* methodOf(const Steps& steps, Method method);
MethodSteps* methodOf(Steps& steps, Method method);

// The methods offered for these steps, in textbook order: 直接开平方法 only
// when b = 0 or the equation was typed as a square, the other three always.
std::vector<Method> methodsOf(const Steps& steps);

// The lines of one method of these steps; a method not offered gives no
// lines.
const std::vector<math::Row>& linesOf(const Steps& steps, Method method);

// Every line of every method ends on the answer's roots, in the order of X1
// and X2, or on the reason there are none.
//
// The steps of an equation whose discriminant is negative; 公式法 ends with
// «Δ < 0，方程没有实数根». Expects work.delta < 0.
Steps stepsWithoutRealRoots(const Work& work);

// The steps to the two roots. root is √delta simplified and roots are the
// answer's roots; the last line gives each in its usual terms («−1/2», not
// the answer's «1/-2»). Expects work.delta ≥ 0 and a ≠ 0, as the Solve
// command hands them over; fills in work.rootOutside and work.rootInside
// from root.
Steps stepsToRoots(Work work, SimplifiedRoot root, const RootPair& roots);

// A line of the steps with its math signs written in ASCII, for a face that
// lacks them: «√48 = 4√3» becomes «sqrt(48) = 4sqrt(3)» (and «√(3/2)»
// «sqrt(3/2)»), ² «^2», ± «+/-»,
// × «*», − «-», Δ «D», x₁ and x₂ «x1» and «x2». Everything else stays.
std::u16string plainMath(std::u16string_view line);

}  // namespace zelmora
