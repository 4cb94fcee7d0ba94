#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "solver/rootvalue.h"
#include "solver/steps.h"

// How the worked solutions write numbers and terms in math notation: the
// minus sign U+2212, negative values substituted in parentheses, k√m, a
// term's coefficient 1 left out. Shared by every method's steps.
namespace zelmora::mathtext {

inline constexpr std::u16string_view kMinus = u"−";  // U+2212, the minus sign of math
inline constexpr std::u16string_view kNoSquareIsNegative =
    u"因为任何实数的平方都不会是负数，所以原方程没有实数根";

// num/den reduced, the sign on the numerator. Expects den ≠ 0.
Ratio ratio(std::int64_t num, std::int64_t den);

// «−3», «7».
std::u16string number(std::int64_t value);

// A value substituted into a formula: negative ones in parentheses.
std::u16string substituted(std::int64_t value);

// «2», «−3/2».
std::u16string fraction(Ratio value);

// k√m, with k = 1 left out.
std::u16string surd(std::int64_t k, std::int64_t m);

// Appends one term of a polynomial as students write it: the coefficient 1
// or −1 without its 1, the sign as an operator after the first term, a
// fraction before a power in parentheses («(3/2)x»), a zero term left out.
void appendTerm(std::u16string& out, Ratio coefficient, std::u16string_view power);

// a x² + b x + c, «0» when all three are 0.
std::u16string polynomial(Ratio a, Ratio b, Ratio c);

// The root in its usual terms: no common factor, the denominator positive,
// a zero term and a denominator of 1 left out: «(3 + 3√2) / 2», «−√2/2».
std::u16string usualForm(const RootValue& value);

// «x₁ = 3/2，x₂ = 1», or «x₁ = x₂ = 1» for equal roots, in usual terms.
std::u16string rootsLine(const RootPair& roots);

}  // namespace zelmora::mathtext
