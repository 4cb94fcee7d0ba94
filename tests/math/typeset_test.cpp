#include "math/typeset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "math/linear.h"
#include "math/mathtree.h"
#include "testtext.h"

namespace zelmora::math {
// A row prints as its linear text.
void PrintTo(const Row& row, std::ostream* os) { *os << testtext::boxed(linear(row)); }
}  // namespace zelmora::math

namespace {

using namespace zelmora::math;
using namespace zelmora::math::typeset;
using TextRun = zelmora::math::typeset::Run;  // not gtest's Test::Run
namespace testtext = zelmora::testtext;

// Every character 10 units wide, 8 above its baseline and 2 below, at the
// text's size; the axis 3 up, rules 1 thick.
class FakeMetrics : public Metrics {
public:
    Extent measure(std::u16string_view text, Style style) const override {
        return {10.0 * double(text.size()) * style.size, 8 * style.size, 2 * style.size};
    }
    double axis(Style style) const override { return 3 * style.size; }
    double rule(Style style) const override { return 1 * style.size; }
};

const FakeMetrics kMetrics;

struct Span {
    double left = 0, right = 0, top = 0, bottom = 0;
};

Span spanOf(const TextRun& run) {
    const Extent e = kMetrics.measure(run.text, run.style);
    return {run.x, run.x + e.advance, run.baseline - e.ascent, run.baseline + e.descent};
}

Span spanOf(const std::vector<TextRun>& runs) {
    Span s = spanOf(runs.front());
    for (const TextRun& run : runs) {
        const Span r = spanOf(run);
        s = {std::min(s.left, r.left), std::max(s.right, r.right), std::min(s.top, r.top),
             std::max(s.bottom, r.bottom)};
    }
    return s;
}

Span spanOf(const Stroke& stroke) {
    Span s{stroke.points[0].x, stroke.points[0].x, stroke.points[0].y, stroke.points[0].y};
    for (const Point& p : stroke.points)
        s = {std::min(s.left, p.x), std::max(s.right, p.x), std::min(s.top, p.y),
             std::max(s.bottom, p.y)};
    return s;
}

template <typename Keep>
std::vector<TextRun> runsWhere(const Layout& layout, Keep keep) {
    std::vector<TextRun> out;
    std::copy_if(layout.runs.begin(), layout.runs.end(), std::back_inserter(out), keep);
    return out;
}

std::vector<Stroke> bars(const Layout& layout) {
    std::vector<Stroke> out;
    std::copy_if(layout.strokes.begin(), layout.strokes.end(), std::back_inserter(out),
                 [](const Stroke& s) { return s.bar; });
    return out;
}

std::string texts(const Layout& layout) {
    std::string out;
    for (const TextRun& run : layout.runs) out += testtext::printable(run.text) + " ";
    return out;
}

// A bar with the runs over and under it, as a fraction's: centred over it
// where the sides are text alone.
void expectStacked(const Layout& layout, const Stroke& bar, const std::vector<TextRun>& over,
                   const std::vector<TextRun>& under, bool textOnly = true) {
    ASSERT_FALSE(over.empty());
    ASSERT_FALSE(under.empty());
    const Span b = spanOf(bar);
    const double half = bar.width / 2;
    for (const Span& side : {spanOf(over), spanOf(under)}) {
        // Wider than the side, the side centred.
        EXPECT_LT(b.left, side.left) << texts(layout);
        EXPECT_GT(b.right, side.right) << texts(layout);
        if (textOnly) {
            EXPECT_NEAR(side.left - b.left, b.right - side.right, 1e-9) << texts(layout);
        }
    }
    EXPECT_LT(spanOf(over).bottom, b.top - half) << "numerator touches the bar";
    EXPECT_GT(spanOf(under).top, b.bottom + half) << "denominator touches the bar";
}

Row x() { return {letter(u"x")}; }

struct FractionCase {
    const char* name;
    Row row;
};

void PrintTo(const FractionCase& c, std::ostream* os) {
    *os << c.name << " ";
    PrintTo(c.row, os);
}

class Fractions : public testing::TestWithParam<FractionCase> {};

// Every bar: the runs above it within its width are its numerator, those
// below its denominator; and the bar lies on the axis of the line.
TEST_P(Fractions, BarWiderThanBothSidesWhichAreCentredAndClear) {
    const Layout layout = typeset::layout(GetParam().row, kMetrics);
    const std::vector<Stroke> all = bars(layout);
    ASSERT_FALSE(all.empty());
    // The lowest: a root's bar in a side stands higher.
    const Stroke& bar = *std::max_element(
        all.begin(), all.end(), [](auto& a, auto& b) { return spanOf(a).top < spanOf(b).top; });
    const Span b = spanOf(bar);
    auto within = [&](const TextRun& r) {
        return spanOf(r).left >= b.left && spanOf(r).right <= b.right;
    };
    expectStacked(
        layout, bar,
        runsWhere(layout, [&](const TextRun& r) { return within(r) && r.baseline < b.top; }),
        runsWhere(layout, [&](const TextRun& r) { return within(r) && r.baseline > b.top; }));
    EXPECT_NEAR(b.top, layout.lines[0].baseline - kMetrics.axis({}), 1e-9) << "off the axis";
}

INSTANTIATE_TEST_SUITE_P(
    Typeset, Fractions,
    testing::Values(
        FractionCase{"digits", fraction(3, 2)},
        FractionCase{"wider numerator",
                     {over({digits(4), sign(u'±'), digits(2), letter(u"x")}, {digits(4)})}},
        FractionCase{"wider denominator", {over({digits(1)}, {digits(2), letter(u"a")})}},
        FractionCase{"after a relation", Line() << x() << u'=' << fraction(-5, 4)}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// √6 and √(b² − 4ac): the bar reaches over every run of the radicand and
// above it, and the brackets of the linear text are not drawn.
TEST(Typeset, RadicalBarCoversItsRadicand) {
    const Row radicands[] = {
        {digits(6)},
        Line() << Row{power({letter(u"b")}, {digits(2)})} << u'−' << digits(4) << letter(u"a")
               << letter(u"c"),
        fraction(3, 2),
    };
    for (const Row& radicand : radicands) {
        SCOPED_TRACE(testtext::printable(linear(radicand)));
        const Layout layout = typeset::layout({digits(2), root(radicand)}, kMetrics);
        const std::vector<Stroke> all = bars(layout);
        const auto bar = std::min_element(
            all.begin(), all.end(), [](auto& a, auto& b) { return spanOf(a).top < spanOf(b).top; });
        ASSERT_NE(bar, all.end());
        const Span b = spanOf(*bar);
        const std::vector<TextRun> inside = runsWhere(layout, [&](const TextRun& r) {
            return spanOf(r).left > spanOf(layout.runs[0]).right;
        });
        ASSERT_FALSE(inside.empty());
        const Span r = spanOf(inside);
        EXPECT_LT(b.left, r.left);
        EXPECT_GT(b.right, r.right);
        EXPECT_LT(b.bottom + bar->width / 2, r.top) << "the bar touches the radicand";
        for (const TextRun& run : layout.runs)
            EXPECT_NE(run.text, u"(") << "linear-only bracket drawn";
        // The sign's stroke reaches from the foot of the radicand up to the bar.
        const auto sign = std::find_if(layout.strokes.begin(), layout.strokes.end(),
                                       [](const Stroke& s) { return !s.bar; });
        ASSERT_NE(sign, layout.strokes.end());
        EXPECT_GE(spanOf(*sign).bottom, layout.lines[0].baseline);
        EXPECT_NEAR(spanOf(*sign).top, b.top, 1e-9);
    }
}

// x² and x₁: the script smaller, the exponent's baseline above the base's
// and past its end, the subscript's below.
TEST(Typeset, ExponentsRaisedAndSubscriptsLowered) {
    struct Case {
        Row row;
        bool raised;
    };
    const Case cases[] = {
        {{power(x(), {digits(2)})}, true},
        {{power({group(number(-5))}, {digits(2)})}, true},
        {{letter(u"x", u"1")}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testtext::printable(linear(c.row)));
        const Layout layout = typeset::layout(c.row, kMetrics);
        const TextRun& base = layout.runs.front();
        const TextRun& script = layout.runs.back();
        EXPECT_LT(script.style.size, base.style.size);
        EXPECT_GE(script.x, spanOf(layout.runs[layout.runs.size() - 2]).right);
        if (c.raised) {
            EXPECT_LT(script.baseline, base.baseline);
            EXPECT_LT(spanOf(script).top, spanOf(base).top) << "the exponent stands above the base";
        } else {
            EXPECT_GT(script.baseline, base.baseline);
        }
    }
}

// (3/2 + x)·x: brackets around a fraction are grown to its height, where
// around text they stay the face's own glyphs.
TEST(Typeset, BracketsAsTallAsWhatTheyEnclose) {
    const Row tall = {group(Line() << fraction(3, 2) << u'+' << x()), letter(u"x")};
    const Layout grown = typeset::layout(tall, kMetrics);
    const Span inside = spanOf(runsWhere(grown, [](const TextRun& r) { return r.text != u"x"; }));
    std::vector<Stroke> brackets;
    for (const Stroke& s : grown.strokes)
        if (!s.bar) brackets.push_back(s);
    ASSERT_EQ(brackets.size(), 2u);
    for (const Stroke& bracket : brackets) {
        EXPECT_LE(spanOf(bracket).top, inside.top);
        EXPECT_GE(spanOf(bracket).bottom, inside.bottom);
    }
    EXPECT_LT(spanOf(brackets[0]).right, inside.left);
    EXPECT_GT(spanOf(brackets[1]).left, inside.right);

    const Layout plain = typeset::layout(substituted(-5), kMetrics);
    EXPECT_TRUE(plain.strokes.empty());
    EXPECT_EQ(plain.runs.front().text, u"(");
    EXPECT_EQ(plain.runs.back().text, u")");
}

// «解：x = 3/2，x₂ = √6»: the words, signs and terms of a row share one
// baseline, with the fraction's bar on the axis above it; the words are in
// the normal face, the letters in italics.
TEST(Typeset, RowSharesOneBaseline) {
    const Row row = Line() << u"解：" << x() << u'=' << fraction(3, 2) << u"，"
                           << letter(u"x", u"2") << u'=' << root({digits(6)});
    const Layout layout = typeset::layout(row, kMetrics);
    const double baseline = layout.lines.at(0).baseline;
    for (const TextRun& run : layout.runs) {
        if (run.text == u"解：" || run.text == u"，" || run.text == u"=" || run.text == u"6") {
            EXPECT_EQ(run.baseline, baseline) << testtext::printable(run.text);
        }
        const bool letter = run.text == u"x";
        EXPECT_EQ(run.style.face, letter ? Face::Italic : Face::Normal)
            << testtext::printable(run.text);
    }
    EXPECT_GE(layout.lines[0].top, 0);
    EXPECT_GE(layout.height, layout.lines[0].bottom);
    for (const TextRun& run : layout.runs) {
        EXPECT_GE(spanOf(run).top, 0) << "cut at the top";
        EXPECT_LE(spanOf(run).bottom, layout.height) << "cut at the bottom";
    }
}

// 3/(1 + √(1/2)): a fraction inside a root inside a fraction keeps every
// bar clear of what it stands over or between.
TEST(Typeset, NestedFractionInsideARootInsideAFraction) {
    const Row row = {over({digits(3)}, Line() << digits(1) << u'+' << root(fraction(1, 2)))};
    const Layout layout = typeset::layout(row, kMetrics);
    std::vector<Stroke> all = bars(layout);
    ASSERT_EQ(all.size(), 3u);  // the outer bar, the root's, the inner bar
    std::sort(all.begin(), all.end(),
              [](auto& a, auto& b) { return spanOf(a).top < spanOf(b).top; });
    const Stroke& outer = all[0];
    const Stroke& radical = all[1];
    const Stroke& inner = all[2];
    const auto runs = [&](auto keep) { return runsWhere(layout, keep); };
    expectStacked(layout, outer, runs([](const TextRun& r) { return r.text == u"3"; }),
                  runs([&](const TextRun& r) { return r.baseline > spanOf(outer).top; }), false);
    const std::vector<TextRun> half = runs([&](const TextRun& r) {
        return spanOf(r).left > spanOf(radical).left && r.baseline > spanOf(outer).top;
    });
    expectStacked(layout, inner, runs([&](const TextRun& r) {
                      return r.text == u"1" && r.baseline < spanOf(inner).top &&
                             spanOf(r).left > spanOf(radical).left;
                  }),
                  runs([](const TextRun& r) { return r.text == u"2"; }));
    EXPECT_LT(spanOf(radical).left, spanOf(half).left);
    EXPECT_GT(spanOf(radical).right, spanOf(half).right);
    EXPECT_LT(spanOf(radical).bottom, spanOf(half).top);
}

// A row too wide breaks after a relation sign or a «，» of its words, and
// nowhere else; continuation rows are indented, and each row fits where it
// can.
TEST(Typeset, BreaksOnlyAfterARelationOrAComma) {
    const Row row = Line() << letter(u"Δ") << u'=' << Row{power({letter(u"b")}, {digits(2)})}
                           << u'−' << digits(4) << letter(u"a") << letter(u"c") << u'='
                           << Row{power({group(number(-4))}, {digits(2)})} << u'−' << digits(4)
                           << u'×' << digits(2) << u'×' << Row{group(number(-1))} << u'='
                           << digits(24) << u'>' << digits(0)
                           << u"，方程有两个不相等的实数根，所以";
    for (double width : {240.0, 300.0, 400.0}) {
        SCOPED_TRACE(width);
        const Options options{width, 30, 2};
        const Layout layout = typeset::layout(row, kMetrics, options);
        ASSERT_GT(layout.lines.size(), 1u);
        for (std::size_t r = 1; r < layout.lines.size(); ++r) {
            const auto before = std::find_if(layout.runs.rbegin(), layout.runs.rend(),
                                             [r](const TextRun& run) { return run.line == r - 1; });
            const std::u16string& last = before->text;
            const bool allowed = last == u"=" || last == u">" || last.ends_with(u"，");
            EXPECT_TRUE(allowed) << "row " << r << " after «" << testtext::printable(last) << "»";
            EXPECT_EQ(layout.lines[r].left, options.indent);
            EXPECT_GT(layout.lines[r].top, layout.lines[r - 1].bottom);
        }
        for (const LineBox& line : layout.lines) EXPECT_LE(line.right, width);
        for (const TextRun& run : layout.runs) {
            const LineBox& line = layout.lines[run.line];
            EXPECT_TRUE(spanOf(run).top >= line.top && spanOf(run).bottom <= line.bottom);
        }
    }
    // A term wider than the width is not split: it runs on.
    const Layout whole = typeset::layout({over({digits(123456)}, {digits(7)})}, kMetrics, {20});
    EXPECT_EQ(whole.lines.size(), 1u);
    EXPECT_EQ(typeset::layout(row, kMetrics).lines.size(), 1u);
}

}  // namespace
