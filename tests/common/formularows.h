/*
 * Builds by hand the four rows of one worked solution: the coefficients, the discriminant, both
 * roots in one expression, then each root by itself. The rows are made of mathtree nodes and
 * returned by value, so each call gives the caller its own vector.
 */
#pragma once

#include <vector>

#include "math/mathtree.h"

namespace zelmora::testrows {

// The 公式法 lines of 2x² − 4x − 1 = 0, as rows.
inline std::vector<math::Row> formula2m4m1() {
    using namespace zelmora::math;
    const Node a = letter(u"a"), b = letter(u"b"), c = letter(u"c"), x = letter(u"x");
    const Row bSquared = {power({b}, {digits(2)})};
    // The numerator 2 ± √6 of the reduced fractions, with s choosing ±, + or −.
    auto plusMinus = [](char16_t s, Row tail) { return Row(Line() << digits(2) << s << tail); };
    // Δ = 16 + 8 = 24 and √24 = 2√6, so (4 ± 2√6)/4 is divided through by 2 to give (2 ± √6)/2.
    return {
        Line() << u"解：" << a << u'=' << number(2) << u"，" << b << u'=' << number(-4) << u"，"
               << c << u'=' << number(-1),
        Line() << letter(u"Δ") << u'=' << bSquared << u'−' << digits(4) << a << c << u'='
               << squared(substituted(-4)) << u'−' << digits(4) << u'×' << digits(2) << u'×'
               << substituted(-1) << u'=' << digits(24) << u'>' << digits(0)
               << u"，方程有两个不相等的实数根",
        Line() << x << u'='
               << over(Line() << sign(u'−') << b << u'±' << root({letter(u"Δ")}),
                       Line() << digits(2) << a)
               << u'=' << over(Line() << digits(4) << u'±' << surd(2, 6), {digits(4)}) << u'='
               << over(plusMinus(u'±', surd(1, 6)), {digits(2)}),
        Line() << letter(u"x", u"1") << u'=' << over(plusMinus(u'+', surd(1, 6)), {digits(2)})
               << u"，" << letter(u"x", u"2") << u'='
               << over(plusMinus(u'−', surd(1, 6)), {digits(2)}),
    };
}

}  // namespace zelmora::testrows
