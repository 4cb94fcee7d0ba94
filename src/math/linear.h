#pragma once

#include <string>
#include <string_view>

#include "math/mathtree.h"

// The linear text of a line, as the worked solution writes it and 复制
// copies it: «x = (−b ± √Δ) / (2a) = (4 ± 2√6) / 4», and its ASCII form for
// a face that lacks the signs. Standard C++ only.
namespace zelmora::math {

// Signs that join two terms stand between blanks, except × and ·; a sign
// before a term and a fraction of two terms stand close («−3», «3/2»);
// powers are superscript digits, subscripts subscript digits.
std::u16string linear(const Row& row);

// The same with ASCII for the signs a face may lack: √ «sqrt(…)», ² «^2»,
// ± «+/-», × «*», − «-», Δ «D», x₁ «x1».
std::u16string ascii(const Row& row);

// n in superscript digits, «⁻⁵» for −5: the one place they are written.
std::u16string superscript(int n);

// The digit a superscript digit stands for, or −1.
int superscriptDigit(char16_t ch);

// True for ⁰ to ⁹ and ⁻.
bool isSuperscript(char16_t ch);

}  // namespace zelmora::math
