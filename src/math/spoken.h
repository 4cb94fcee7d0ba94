#pragma once

#include <string>

#include "math/mathtree.h"

// A line as a Chinese student reads it aloud, for screen readers, in the
// words of kMathSignTable (math/signs.h). Standard C++ only.
//
//   «Δ = b² − 4ac = (−4)² − 4×2×(−1)»  «德尔塔等于b的平方减4ac等于负4的平方减4乘2乘负1»
//   «x₁ = (2 + √6) / 2»                 «x 1等于2分之，2加根号6»
//
// A fraction reads its denominator first («2分之3»); a numerator of several
// terms follows a pause. Brackets are not read; where they change the
// meaning the group's end is said instead, as teachers read it: as a base or
// a factor a group ends in «的和», «的差» or «的积» by the sign that joins its
// terms («(x − 1)²» «x减1的差的平方», «(x + 1)(2x − 3)» «x加1的和乘，2x减3的差»);
// a group of one term reads as it is («(−4)²» «负4的平方»). A root of a group
// reads «根号下». A point «(1, −3)» reads «坐标是1，负3», without «坐标是»
// right after a relation. Squares read «的平方», other powers «的n次方»; a
// decimal point «点» with the digits after it one by one; x₁ «x 1». Blanks
// in the words are left out.
namespace zelmora::math {

std::u16string spoken(const Row& row);

// A number's digits as said: «2点2 2 4» (together the digits after the
// point would be read as a whole number).
std::u16string spokenDigits(std::u16string_view digits);

// What closes a group that joins terms by op, said where the group is a
// factor or a base: «x减1的差的平方». Empty for ±, which has no such word.
std::u16string_view groupEnd(char16_t op);

}  // namespace zelmora::math
