#pragma once

#include <string>
#include <string_view>

// What a screen reader is given to say for a line of math: the line as a
// Chinese student reads it aloud, in the words of kMathSignTable
// (solver/steps.h). Standard C++ only.
namespace zelmora {

// text with its math read out, line by line ("\n" stays):
//
//   «Δ = b² − 4ac = (−4)² − 4×2×(−1)»  «德尔塔等于b的平方减4ac等于负4的平方减4乘2乘负1»
//   «x₁ = (2 + √6) / 2»                 «x 1等于2分之，2加根号6»
//   «X2 = 1/-2»                         «X 2等于负2分之1»
//   «3.051757813×10⁻⁵»                  «3点0 5 1 7 5 7 8 1 3乘10的负5次方»
//   «顶点 (1, −3)»                      «顶点坐标是1，负3»
//
// A minus that follows nothing, an opening parenthesis, another sign or
// words is the sign of a number («负»), else a subtraction («减»); after
// words, one with a blank after it is a subtraction too («X的平方 - 3»). A
// decimal point is said «点», the digits after it one by one. A fraction
// reads its denominator first («2分之3» for 3/2); its numerator and
// denominator are the terms on either side of "/", a term being what is
// written together: a number, letters, a root, a parenthesised group.
// Parentheses are not read; where they change the meaning the group's end
// or start is said instead, as teachers read it: a group of terms as a
// numerator follows a pause («(5 ± 1) / 4» reads «4分之，5正负1»), as a
// base or a factor it ends in «的和», «的差» or «的积» by the sign that
// joins its terms («(x − 1)²» reads «x减1的差的平方», «(x + 1)(2x − 3)»
// «x加1的和乘，2x减3的差»); a group of one term reads as it is («(−4)²»
// «负4的平方»). A group written after a term is multiplied by it, and a
// root of a group reads «根号下». A group with a comma is a point, its
// coordinates apart: «坐标是1，负3», without «坐标是» right after an
// equals sign or «≈». Blanks are left out, except one between two terms
// written apart, between a letter and the digit after it («X1» reads
// «X 1») and between the digits after a point. Squares read «的平方», other
// powers «的n次方». The answer's own «根号» and «倍根号» stay as they are,
// inside their term; words and every other character pass as they are.
// Any text is taken, unbalanced parentheses included.
std::u16string spokenMath(std::u16string_view text);

}  // namespace zelmora
