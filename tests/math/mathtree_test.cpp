/*
 * Builds expression trees with << and helpers such as over, root and squared, then checks what the
 * writers make of them. Each EdgeCase joins one tree to its expected linear, ASCII, spoken and
 * LaTeX text, and a single parameterised test runs all four writers on it, so a new case is only a
 * new table entry. The quadratic formula's tree serves both that table and the MathML test, which
 * compares the whole markup for the formula and looks for fragments in a second row. Powers
 * written as superscript characters are checked apart, without a tree.
 */
#include "math/mathtree.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "math/linear.h"
#include "math/markup.h"
#include "math/spoken.h"
#include "testtext.h"

namespace zelmora::math {
namespace {

using testtext::boxed;
using testtext::printable;

// x = (−b ± √(b² − 4ac)) / (2a), as the formula method writes it.
Row formula() {
    // No group is used here: the expected linear text has brackets around the numerator and around
    // 2a because a fraction on one line needs them, while the expected LaTeX and MathML have none
    // there.
    return Line() << letter(u"x") << u'='
                  << over(Line() << u'−' << letter(u"b") << u'±'
                                 << root(Line() << squared({letter(u"b")}) << u'−' << number(4)
                                                << letter(u"a") << letter(u"c")),
                          Line() << number(2) << letter(u"a"));
}

// A tree and each of its written forms.
struct EdgeCase {
    const char* name;
    Row row;
    std::u16string linear, ascii, spoken, latex;
};

// GoogleTest finds this overload through the argument's namespace when it reports a parameter;
// without it a failing case would be shown as raw bytes.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name << ": " << boxed(c.linear); }

class Edges : public testing::TestWithParam<EdgeCase> {};

TEST_P(Edges, WriteTheTreeInEachForm) {
    const EdgeCase& c = GetParam();
    // EXPECT rather than ASSERT, so that one run shows every form that differs and not just the
    // first.
    EXPECT_EQ(linear(c.row), c.linear) << boxed(linear(c.row));
    EXPECT_EQ(ascii(c.row), c.ascii) << boxed(ascii(c.row));
    EXPECT_EQ(spoken(c.row), c.spoken) << boxed(spoken(c.row));
    EXPECT_EQ(latex(c.row), c.latex) << printable(latex(c.row));
}

// The cases keep apart where brackets come from: substituted(-4) squared is expected as (−4)² with
// no group call in the case, number(-7) after = stays bare as −7, and group(number(-12)) asks for
// its brackets outright. In the spoken text the denominator comes first, so 3/2 is expected as
// 2分之3.
INSTANTIATE_TEST_SUITE_P(
    Trees, Edges,
    testing::Values(
        EdgeCase{"signed number", Line() << letter(u"c") << u'=' << number(-7), u"c = −7",
                 u"c = -7", u"c等于负7", u"c = -7"},
        EdgeCase{"negative number in a power",
                 Line() << squared(substituted(-4)) << u'−' << number(4) << u'×' << number(2),
                 u"(−4)² − 4×2", u"(-4)^2 - 4*2", u"负4的平方减4乘2",
                 u"{\\left(-4\\right)}^{2} - 4 \\times 2"},
        EdgeCase{"the formula", formula(), u"x = (−b ± √(b² − 4ac)) / (2a)",
                 u"x = (-b +/- sqrt(b^2 - 4ac)) / (2a)", u"x等于2a分之，负b正负根号下b的平方减4ac",
                 u"x = \\frac{-b \\pm \\sqrt{{b}^{2} - 4ac}}{2a}"},
        EdgeCase{
            "fraction in a radical",
            Line() << u'±' << root(fraction(3, 2)) << u'=' << u'±' << over(surd(1, 6), number(2)),
            u"±√(3/2) = ±√6/2", u"+/-sqrt(3/2) = +/-sqrt(6)/2",
            u"正负根号下2分之3等于正负2分之根号6",
            u"\\pm \\sqrt{\\frac{3}{2}} = \\pm \\frac{\\sqrt{6}}{2}"},
        EdgeCase{"coefficient fraction, subscripts, words",
                 Line() << u"解：" << letter(u"x", u"1") << u'=' << fraction(-3, 2) << u"，"
                        << letter(u"x", u"2") << u'=' << number(1),
                 u"解：x₁ = −3/2，x₂ = 1", u"解：x1 = -3/2，x2 = 1",
                 u"解：x 1等于负2分之3，x 2等于1",
                 u"\\text{解：}x_{1} = -\\frac{3}{2}\\text{，}x_{2} = 1"},
        EdgeCase{"group as a factor and a base",
                 Line() << group(Line() << letter(u"x") << u'+' << number(1))
                        << group(Line() << number(2) << letter(u"x") << u'−' << number(3)) << u'='
                        << squared({group(Line() << letter(u"x") << u'−' << number(1))}),
                 u"(x + 1)(2x − 3) = (x − 1)²", u"(x + 1)(2x - 3) = (x - 1)^2",
                 u"x加1的和乘，2x减3的差等于x减1的差的平方",
                 u"\\left(x + 1\\right)\\left(2x - 3\\right) = {\\left(x - 1\\right)}^{2}"},
        EdgeCase{"long line with nesting",
                 Line() << letter(u"x") << u'='
                        << over(Line() << u'−' << group(number(-12)) << u'±' << root(number(48)),
                                Line() << number(2) << u'×' << number(3))
                        << u'=' << over(Line() << number(6) << u'±' << surd(2, 3), number(3)),
                 u"x = (−(−12) ± √48) / (2×3) = (6 ± 2√3) / 3",
                 u"x = (-(-12) +/- sqrt(48)) / (2*3) = (6 +/- 2sqrt(3)) / 3",
                 u"x等于2乘3的积分之，负负12正负根号48等于3分之，6正负2根号3",
                 u"x = \\frac{-\\left(-12\\right) \\pm \\sqrt{48}}{2 \\times 3} = \\frac{6 \\pm "
                 u"2\\sqrt{3}}{3}"},
        EdgeCase{"decimal and a point",
                 Line() << u"顶点 " << group(Line() << number(1) << u", " << u'−' << digits(3))
                        << u'≈' << digits(2),
                 u"顶点 (1, −3) ≈ 2", u"顶点 (1, -3) ≈ 2", u"顶点坐标是1，负3约等于2",
                 u"\\text{顶点 }\\left(1\\text{, }-3\\right) \\approx 2"}),
    [](const testing::TestParamInfo<EdgeCase>& info) {
        // Test names may hold only letters, digits and underscores and must be unique in the
        // suite, so "signed number" becomes signed_number. Two case names that differ only in
        // punctuation would collide.
        std::string name = info.param.name;
        // The cast to unsigned char matters: isalnum is undefined for a negative char, which a
        // non-ASCII name could contain.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// MathML: the formula's fraction stacks, its root covers b² − 4ac, the
// brackets only the linear text needs are left out, and the words keep
// their blanks.
TEST(MathML, WritesTheFormulaAsNestedElements) {
    EXPECT_EQ(mathml(formula()),
              u"<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\"><mrow>"
              u"<mi>x</mi><mo>=</mo><mfrac><mrow><mo>−</mo><mi>b</mi><mo>±</mo><msqrt>"
              u"<msup><mrow><mi>b</mi></mrow><mrow><mn>2</mn></mrow></msup><mo>−</mo><mn>4</mn>"
              u"<mi>a</mi><mi>c</mi></msqrt></mrow><mrow><mn>2</mn><mi>a</mi></mrow></mfrac>"
              u"</mrow></math>");
    // The words end in a blank on purpose: MathML trims ordinary spaces at the ends of a token's
    // text, so this one has to come out as U+00A0 to stay visible.
    const std::u16string words =
        mathml(Line() << u"移项，得 " << letter(u"x") << u'<' << number(1));
    EXPECT_NE(words.find(u"<mtext>移项，得\u00A0</mtext>"), std::u16string::npos)
        << printable(words);
    // A bare < would open a tag, so the relation sign is expected as an entity.
    EXPECT_NE(words.find(u"<mo>&lt;</mo>"), std::u16string::npos) << printable(words);
}

// superscriptDigit takes a raised digit back to its value. An ordinary 7 gives −1, which cannot be
// confused with a digit's value as 0 could.
TEST(Superscript, WritesPowers) {
    EXPECT_EQ(superscript(2), u"²");
    EXPECT_EQ(superscript(-15), u"⁻¹⁵");
    EXPECT_EQ(superscriptDigit(u'⁷'), 7);
    EXPECT_EQ(superscriptDigit(u'7'), -1);
}

}  // namespace
}  // namespace zelmora::math
