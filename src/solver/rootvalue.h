#pragma once

#include <cstdint>
#include <string>

// A root of the equation as an exact number (p + k·√m) / q of whole numbers:
// the rational part p/q and the multiple k/q of one square root. The Solve
// command keeps each root in the terms its answer writes it in, so one
// number may come as (12 + 12√2) / 8 or as 1/-2; reduced() gives the usual
// terms. Standard C++ only.
namespace zelmora {

struct RootValue {
    std::int64_t p = 0;  // the rational term of the numerator
    std::int64_t k = 0;  // the multiple of √m, with its sign; 0 for a rational root
    std::int64_t m = 1;  // the radicand: square-free and at least 2 when k ≠ 0, else 1
    std::int64_t q = 1;  // the denominator, never 0 (it may be negative); 1 writes none
};

// The two roots of one equation in the order of X1 and X2.
struct RootPair {
    RootValue x1;
    RootValue x2;
};

// The same number in its usual terms: p, k and q without a common divisor
// above 1, q positive.
RootValue reduced(RootValue root);

// True when x and y are the same number, whatever their terms.
bool sameNumber(const RootValue& x, const RootValue& y);

// The number as the nearest double, give or take a few units in the last
// place: for drawing and estimates, never for deciding.
double approximate(const RootValue& root);

// The root in the answer's own words, as the calculator has always written
// it: «2», «1/-2», «1+根号2», «(2+2倍根号3) /3». Each term as it stands.
std::u16string answerForm(const RootValue& root);

}  // namespace zelmora
