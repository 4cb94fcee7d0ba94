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
//   «x₁ = (2 + √6) / 2»                 «x 1等于2分之2加根号6»
//   «X2 = 1/-2»                         «X 2等于负2分之1»
//   «3.051757813×10⁻⁵»                  «3.051757813乘10的负5次方»
//
// A minus that follows nothing, an opening parenthesis, another sign or
// words is the sign of a number («负»), else a subtraction («减»); after
// words, one with a blank after it is a subtraction too («X的平方 - 3»). A
// fraction reads its denominator first («2分之3» for 3/2); its numerator
// and denominator are the terms on either side of "/", a term being what
// is written together: a number, letters, a root, a parenthesised group
// («(5 ± 1) / 4» reads «4分之5正负1»). Parentheses are not read, but a
// group written after a term is multiplied by it («(x − 1)(x − 2)» reads
// «x减1乘x减2») and a root of a group reads «根号下»; blanks
// are left out, except one between two terms written apart and between a
// letter and the digit after it («X1» reads «X 1»). Squares read «的平方»,
// other powers «的n次方». The answer's own «根号» and «倍根号» stay as
// they are, inside their term; words and every other character pass as
// they are. Any text is taken, unbalanced parentheses included.
std::u16string spokenMath(std::u16string_view text);

}  // namespace zelmora
