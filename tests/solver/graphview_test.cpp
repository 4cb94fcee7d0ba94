#include "solver/graphview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "solver/solve.h"
#include "testtext.h"

namespace zelmora::graphview {
namespace {

using testtext::boxed;
using testtext::printable;

// A face of 7-pixel characters, 15 pixels high, in a 360 × 300 area: about
// what the window draws in.
constexpr double kCharWidth = 7, kTextHeight = 15, kWidth = 360, kHeight = 300;

double fakeWidth(std::u16string_view text) { return kCharWidth * static_cast<double>(text.size()); }

struct ViewCase {
    const char* name;
    std::u16string a, b, c;
    bool yInterceptHidden = false;  // too close to the others at any one scale
};

void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.name << ": " << boxed(c.a) << ", " << boxed(c.b) << ", " << boxed(c.c);
}

struct Picture {
    Input input;
    View view;
};

Picture pictureOf(const ViewCase& c) {
    const SolveResult result = solve(c.a, c.b, c.c, Detail::WithSteps);
    EXPECT_TRUE(result.steps) << printable(result.text);
    const Graph graph = result.steps ? graphOf(result.steps->work) : Graph{};
    Input input = inputFor(graph, graphPoints(graph), kWidth, kHeight, fakeWidth, kTextHeight);
    const View view = chooseView(input);
    return {input, view};
}

std::string describe(const Rect& r) {
    return "(" + testtext::number(r.x) + ", " + testtext::number(r.y) + ", " +
           testtext::number(r.width) + " × " + testtext::number(r.height) + ")";
}

bool isOneTwoOrFive(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    const double leading = step / power;
    for (double s : {1.0, 2.0, 5.0, 10.0}) {
        if (std::abs(leading - s) < 1e-9 * s) return true;
    }
    return false;
}

class ViewTable : public testing::TestWithParam<ViewCase> {};

TEST_P(ViewTable, MarkedPointsLieInsideWithTheirMargin) {
    const auto [input, view] = pictureOf(GetParam());
    for (std::size_t i = 0; i < input.dots.size(); ++i) {
        if (!view.marked[i]) continue;
        const double x = view.px(input.dots[i].x), y = view.py(input.dots[i].y);
        EXPECT_GE(x, kMargin - 1e-9) << "dot " << i;
        EXPECT_LE(x, kWidth - kMargin + 1e-9) << "dot " << i;
        EXPECT_GE(y, kMargin - 1e-9) << "dot " << i;
        EXPECT_LE(y, kHeight - kMargin + 1e-9) << "dot " << i;
    }
}

TEST_P(ViewTable, OnlyTheYInterceptIsLeftUnmarkedAndTheRestLieApart) {
    const auto [input, view] = pictureOf(GetParam());
    for (std::size_t i = 0; i < input.dots.size(); ++i) {
        const bool hidden = input.dots[i].mayHide && GetParam().yInterceptHidden;
        EXPECT_EQ(view.marked[i], !hidden) << "dot " << i;
        for (std::size_t j = i + 1; j < input.dots.size(); ++j) {
            if (!view.marked[i] || !view.marked[j]) continue;
            const double apart = std::hypot(view.px(input.dots[i].x) - view.px(input.dots[j].x),
                                            view.py(input.dots[i].y) - view.py(input.dots[j].y));
            EXPECT_GE(apart, kApart) << "dots " << i << " and " << j;
        }
    }
}

TEST_P(ViewTable, LabelsStayInsideAndOffEachOtherAndTheDots) {
    const auto [input, view] = pictureOf(GetParam());
    std::vector<Rect> placed{view.axisLabel};
    if (view.yAxisShown) placed.push_back(view.originLabel);
    for (std::size_t i = 0; i < input.dots.size(); ++i) {
        if (!view.marked[i]) continue;
        const Rect& label = view.labels[i];
        EXPECT_TRUE(label.x >= 0 && label.y >= 0 && label.right() <= kWidth &&
                    label.bottom() <= kHeight)
            << "label " << i << " " << describe(label);
        for (const Rect& other : placed) {
            EXPECT_FALSE(label.overlaps(other))
                << "label " << i << " " << describe(label) << " over " << describe(other);
        }
        placed.push_back(label);
    }
    for (std::size_t i = 0; i < input.dots.size(); ++i) {
        if (!view.marked[i]) continue;
        const double x = view.px(input.dots[i].x), y = view.py(input.dots[i].y);
        const Rect dot{x - kDotRadius, y - kDotRadius, 2 * kDotRadius, 2 * kDotRadius};
        for (std::size_t j = 0; j < input.dots.size(); ++j) {
            if (!view.marked[j]) continue;
            EXPECT_FALSE(view.labels[j].overlaps(dot)) << j << " over dot " << i;
        }
    }
}

TEST_P(ViewTable, TicksAreOneTwoOrFiveTimesAPowerOfTen) {
    const auto [input, view] = pictureOf(GetParam());
    for (const auto* ticks : {&view.xTicks, &view.yTicks}) {
        ASSERT_GE(ticks->size(), 2u);
        double step = ticks->back().value - ticks->front().value;  // 0 has no tick
        for (std::size_t i = 1; i < ticks->size(); ++i)
            step = std::min(step, (*ticks)[i].value - (*ticks)[i - 1].value);
        EXPECT_TRUE(isOneTwoOrFive(step)) << testtext::number(step);
        for (const Tick& tick : *ticks) {
            const double multiple = tick.value / step;
            EXPECT_NEAR(multiple, std::round(multiple), 1e-6) << printable(tick.text);
            EXPECT_NE(tick.value, 0);
        }
    }
    EXPECT_GE(view.xTicks.front().value, view.left);
    EXPECT_LE(view.xTicks.back().value, view.right);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewTable,
    testing::Values(
        ViewCase{"two irrational roots", u"2", u"-4", u"-1"},
        ViewCase{"opens down", u"-2", u"1", u"1"},
        ViewCase{"Δ < 0, vertex on the y-axis", u"1", u"0", u"1"},
        ViewCase{"Δ < 0 beside the y-axis", u"1", u"-2", u"3"},
        ViewCase{"everything at the origin", u"1", u"0", u"0"},
        ViewCase{"Δ = 0", u"9", u"-12", u"4"}, ViewCase{"through the origin", u"1", u"1", u"0"},
        ViewCase{"fractions", u"3/4", u"-3", u"2"}, ViewCase{"a = −1/1000", u"-1/1000", u"0", u"1"},
        // The root near −1 and (0, 1) fall on one pixel.
        ViewCase{"a = −1/1000, b = 1", u"-1/1000", u"1", u"1", true},
        ViewCase{"a large, roots 0 and −10⁻⁶", u"1000000", u"1", u"0"},
        ViewCase{"a root 32767 and 0", u"1/32767", u"-1", u"0"},
        ViewCase{"vertex far below", u"1", u"0", u"-536870911"},
        // The small root and the y-intercept fall on one pixel.
        ViewCase{"roots near 0 and 46340", u"1", u"-46340", u"1", true},
        // The roots and the vertex fall on one pixel beside (0, 4×10⁸).
        ViewCase{"roots 19999 and 20001", u"1", u"-40000", u"399999999", true},
        ViewCase{"Δ < 0, vertex 1 above the axis far out", u"1", u"-40000", u"400000001", true}),
    [](const testing::TestParamInfo<ViewCase>& info) {
        return "row" + std::to_string(info.index);
    });

struct TickTextCase {
    std::int64_t mantissa;
    int exponent;
    std::u16string text;
};

void PrintTo(const TickTextCase& c, std::ostream* os) {
    *os << c.mantissa << "e" << c.exponent << " " << printable(c.text);
}

class TickText : public testing::TestWithParam<TickTextCase> {};

TEST_P(TickText, WritesShortNumbersPlainAndLongOnesWithAPowerOfTen) {
    EXPECT_EQ(tickText(GetParam().mantissa, GetParam().exponent), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, TickText,
                         testing::Values(TickTextCase{2, 0, u"2"}, TickTextCase{-15, -1, u"−1.5"},
                                         TickTextCase{25, 1, u"250"}, TickTextCase{2, -3, u"0.002"},
                                         TickTextCase{20, -1, u"2"}, TickTextCase{5, 5, u"500000"},
                                         TickTextCase{2, 6, u"2×10⁶"},
                                         TickTextCase{-125, -7, u"−1.25×10⁻⁵"},
                                         TickTextCase{4, 8, u"4×10⁸"}));

}  // namespace
}  // namespace zelmora::graphview
