#pragma once

#include "solver/equation.h"
#include "solver/steps.h"

// The worked solution of an equation typed as the book prints it, from its
// own shape: every method opens with the equation as typed and the lines to
// its general form; 直接开平方法 takes the square of k(p x + q)² = r as typed,
// and 因式分解法 first tries a common factor of the typed terms and a
// difference of two typed squares. Standard C++ only.
namespace zelmora::shapes {

// Rewrites the steps worked out for eq's general form (eq.a, eq.b, eq.c) so
// that they start from eq as typed. Every method still ends on the answer's
// roots in the answer's order.
void fromTypedShape(Steps& steps, const TypedEquation& eq);

}  // namespace zelmora::shapes
