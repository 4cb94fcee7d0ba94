#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "math/mathtree.h"
#include "solver/rootvalue.h"
#include "solver/steps.h"

// How the worked solutions write numbers and terms: negative values
// substituted in brackets, k√m, a term's coefficient 1 left out. Shared by
// every method's steps; each gives a row of the math tree.
namespace zelmora::mathtext {

using math::Row;

inline constexpr std::u16string_view kNoSquareIsNegative =
    u"因为任何实数的平方都不会是负数，所以原方程没有实数根";

// num/den reduced, the sign on the numerator. Expects den ≠ 0.
Ratio ratio(std::int64_t num, std::int64_t den);

// «2», «−3/2».
Row fraction(Ratio value);

// x to the power: nothing for 0, «x» for 1, «x²».
Row powerOfX(int power);

// Appends one term of a polynomial as students write it: the coefficient 1
// or −1 without its 1, the sign joining it after the first term, a fraction
// before a power bracketed in the linear text («(3/2)x»), a zero term left
// out.
void appendTerm(Row& out, Ratio coefficient, int power);

// a x² + b x + c, «0» when all three are 0.
Row polynomial(Ratio a, Ratio b, Ratio c);

// a x² + b x + c = 0 of whole coefficients.
Row generalForm(std::int64_t a, std::int64_t b, std::int64_t c);

// The root in its usual terms: no common factor, the denominator positive,
// a zero term and a denominator of 1 left out: «(3 + 3√2) / 2», «−√2/2».
Row usualForm(const RootValue& value);

// «x₁ = 3/2，x₂ = 1», or «x₁ = x₂ = 1» for equal roots, in usual terms.
Row rootsLine(const RootPair& roots);

// «去分母，方程两边同乘 6，得 3x² − 2x − 6 = 0»: the typed fractions cleared
// by their common denominator (never below 2).
Row clearedLine(const Work& w);

// The first line of a method begins with «解：».
class Lines {
public:
    void add(Row line);
    bool empty() const { return m_lines.empty(); }
    std::vector<Row> take() { return std::move(m_lines); }

private:
    std::vector<Row> m_lines;
};

// A method's lines, after clearing the fractions where some were typed.
Lines opened(const Work& w);

// ±√k for k = Δ / (2a)² ≥ 0 as written first («±√(3/2)», «±√8») and
// = ± its simplified form with a whole denominator («±√6/2», «±2√2») where
// that differs: √k = √Δ / 2|a|.
Row plusMinusRootOf(const Work& w, Ratio k);

}  // namespace zelmora::mathtext
