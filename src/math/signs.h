#pragma once

#include <string_view>

// The signs of the math the calculator writes, with their ASCII spelling and
// the words a Chinese student reads them aloud with. Standard C++ only.
namespace zelmora::math {

struct MathSign {
    char16_t sign;
    std::u16string_view plain;   // for a face that lacks the sign; empty: every face draws it
    std::u16string_view spoken;  // between two terms, or after one
    // As the sign of a number («−4» read «负4»); empty where it reads as spoken.
    std::u16string_view spokenAsSign;
};

// Every sign, once. Digits are left as digits and x₁ reads «x 1»: espeak-ng's
// Mandarin voice reads a digit in Chinese, but «三» and «一» in pinyin with
// an English tone number, and a Latin letter with a digit right after it
// (x1) as an English word.
inline constexpr MathSign kMathSignTable[] = {
    {u'²', u"^2", u"的平方", u""}, {u'√', u"sqrt(", u"根号", u""},
    {u'±', u"+/-", u"正负", u""},  {u'×', u"*", u"乘", u""},
    {u'−', u"-", u"减", u"负"},    {u'Δ', u"D", u"德尔塔", u""},
    {u'₁', u"1", u"1", u""},       {u'₂', u"2", u"2", u""},
    {u'-', u"", u"减", u"负"},  // the answer's and the boxes' minus
    {u'+', u"", u"加", u"正"},     {u'=', u"", u"等于", u""},
    {u'≈', u"", u"约等于", u""},   {u'>', u"", u"大于", u""},
    {u'<', u"", u"小于", u""},     {u'/', u"", u"分之", u""},
    {u'·', u"", u" ", u""},  // a·x: the two letters kept apart
};

// The row of sign in kMathSignTable, or null.
constexpr const MathSign* findMathSign(char16_t sign) {
    for (const MathSign& row : kMathSignTable)
        if (row.sign == sign) return &row;
    return nullptr;
}

// The math signs that have an ASCII spelling, in the table's order.
inline constexpr std::u16string_view kMathSigns = u"²√±×−Δ₁₂";

}  // namespace zelmora::math
