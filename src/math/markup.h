#pragma once

#include <string>

#include "math/mathtree.h"

// A line as LaTeX and as MathML, for pasting into editors that typeset it
// (Word, WPS and LibreOffice paste MathML as an equation). Brackets only the
// linear text needs are left out: fractions stack and roots have a bar.
// Standard C++ only.
namespace zelmora::math {

// «x = \frac{-b \pm \sqrt{b^{2} - 4ac}}{2a}»; the words in \text{}.
std::u16string latex(const Row& row);

// One <math> element, display="block", in the MathML namespace.
std::u16string mathml(const Row& row);

}  // namespace zelmora::math
