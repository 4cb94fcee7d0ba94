/*
 * Checks the geometry of the picture drawn for a quadratic: where dots, labels, ticks, axis texts
 * and the curve land in pixels. Typed coefficients go through solve, graphOf, inputFor and
 * chooseView by way of pictureOf, and the properties then read the Input and View it returns
 * together. The ViewTable rows share one fixed area, while Layout crosses its equations with
 * several areas and adds rules about lines, distances and the drawn curve. Text widths come from
 * fakeWidth, so no result depends on an installed font. A last table checks tickText alone.
 */
#include "solver/graphview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "solver/solve.h"
#include "testtext.h"

namespace zelmora::graphview {
namespace {

using testtext::boxed;
using testtext::printable;

// A face of 7-pixel characters, 15 pixels high, in a 360 × 300 area: about
// what the window draws in.
constexpr double kCharWidth = 7, kTextHeight = 15, kWidth = 360, kHeight = 300;

// The width grows by 7 for each UTF-16 unit, so "−1.5" measures 28. It is handed to inputFor as
// the measuring function, which makes label sizes the same on every machine.
double fakeWidth(std::u16string_view text) { return kCharWidth * static_cast<double>(text.size()); }

struct ViewCase {
    const char* name;
    std::u16string a, b, c;
    // When true, the dot flagged mayHide must be left unmarked. When false, every dot of the row
    // must be marked, that one included.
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
    // The graph is built from the work inside the steps, so the solve must be asked for them.
    const SolveResult result = solve(c.a, c.b, c.c, Detail::WithSteps);
    // A value-returning function cannot use the fatal ASSERT macros. A solve without steps is
    // therefore recorded as a failure here, and an empty Graph carries the test to its end instead
    // of a null access.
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

// Divides the step by the power of ten at or below it and compares what is left with the allowed
// leading digits. For 0.2 the logarithm is about −0.7, its floor −1, the power 0.1 and the leading
// part 2. The step must be positive, since it goes through a logarithm.
bool isOneTwoOrFive(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    const double leading = step / power;
    // The 10 catches rounding just below a power of ten: a step of 0.9999999999 has the floor −1
    // and a leading part of 9.999999999, which still means 1.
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
        // Dots are kept in the equation's coordinates, and px and py turn them into pixels. The
        // 1e-9 in the bounds lets a dot sitting exactly on the margin pass despite rounding in
        // that conversion.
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
        // Both conditions are needed: the flag says which dot is allowed to go, the row says
        // whether it has to. Any other unmarked dot fails, and so does a hidden one in a row that
        // does not expect it.
        const bool hidden = input.dots[i].mayHide && GetParam().yInterceptHidden;
        EXPECT_EQ(view.marked[i], !hidden) << "dot " << i;
        // Starting at i + 1 looks at each pair once. Pairs with an unmarked dot are passed over,
        // because a dot that is not drawn cannot crowd another.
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
    // Holds the texts a label must keep clear of, and grows by each label once that label has been
    // checked. Every pair of labels is thus compared once and no label with itself. The origin's
    // label counts only while the y-axis is shown.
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
    // A second pass is needed because a dot must be clear of all labels, its own and those of
    // later dots too. The dot is taken as the square around its circle, which is slightly stricter
    // than the circle.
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
        // Two ticks are the least that give a distance, and front and back below need a list that
        // is not empty, so this check has to stop the test.
        ASSERT_GE(ticks->size(), 2u);
        double step = ticks->back().value - ticks->front().value;  // 0 has no tick
        // The step is the smallest gap between neighbours. The gap across 0 is twice as wide,
        // since no tick stands there: −2, −1, 1, 2 has the gaps 1, 2, 1 and so the step 1.
        for (std::size_t i = 1; i < ticks->size(); ++i)
            step = std::min(step, (*ticks)[i].value - (*ticks)[i - 1].value);
        EXPECT_TRUE(isOneTwoOrFive(step)) << testtext::number(step);
        for (const Tick& tick : *ticks) {
            // Being evenly spaced is not enough: each tick must also be a whole multiple of the
            // step. Ticks at 0.5, 1.5 and 2.5 have the step 1 but fail here.
            const double multiple = tick.value / step;
            EXPECT_NEAR(multiple, std::round(multiple), 1e-6) << printable(tick.text);
            EXPECT_NE(tick.value, 0);
        }
    }
    // With the ticks in ascending order, checking the first and the last bounds those between.
    EXPECT_GE(view.xTicks.front().value, view.left);
    EXPECT_LE(view.xTicks.back().value, view.right);
}

// Several rows sit at the edge of 32 bits or of what one scale can show. With c = −536870911, Δ is
// 2147483644, just below the largest 32-bit value. With b = −40000 and c = 400000001, Δ is −4 and
// the vertex (20000, 1) is one unit above the axis but 20000 from the origin.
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
        // GoogleTest accepts only letters, digits and underscores in these names, and the rows'
        // own names hold blanks and signs. The index names the test, and PrintTo shows which
        // equation it was.
        return "row" + std::to_string(info.index);
    });

// The picture's texts and lines against the curve, the axes and each other,
// for equations in the areas the window draws in. The curve is sampled here
// on its own, far finer than it is drawn.
struct Equation {
    const char* name;
    std::u16string a, b, c;
    // When set, it replaces solving altogether, and a, b and c are then used only to print the
    // row.
    std::optional<Graph> graph{};  // beyond what Solve takes: given as it would be
    // Written over the height of every dot's label before the view is chosen, so a row can ask for
    // taller labels than the text height gives.
    double labelHeight = kTextHeight;
};

void PrintTo(const Equation& e, std::ostream* os) {
    *os << e.name << ": " << boxed(e.a) << ", " << boxed(e.b) << ", " << boxed(e.c);
    if (e.labelHeight != kTextHeight) *os << ", labels " << e.labelHeight << " high";
}

struct Area {
    const char* name;
    double width, height;
};

void PrintTo(const Area& a, std::ostream* os) {
    *os << a.name << " " << a.width << " × " << a.height;
}

// y = x² − 1000000x + 1: Δ is beyond what Solve computes, the picture is not.
Graph millionGraph() {
    Graph graph;
    graph.a = {1, 1};
    graph.b = {-1000000, 1};
    graph.h = {500000, 1};
    graph.k = {-249999999999, 1};
    graph.c = {1, 1};
    // The roots are (500000 ± 127√15500031) / 1. Half of b squared less c is 249999999999, which
    // equals 127² × 15500031, so these terms are exact. They have to be worked out again by hand
    // if b or c changes.
    graph.xIntercepts = {{500000, 127, 15500031, 1}, {500000, -127, 15500031, 1}};
    return graph;
}

Picture pictureOf(const Equation& e, const Area& area) {
    Graph graph;
    if (e.graph) {
        graph = *e.graph;
    } else {
        const SolveResult result = solve(e.a, e.b, e.c, Detail::WithSteps);
        EXPECT_TRUE(result.steps) << printable(result.text);
        if (result.steps) graph = graphOf(result.steps->work);
    }
    Input input =
        inputFor(graph, graphPoints(graph), area.width, area.height, fakeWidth, kTextHeight);
    // This must come after inputFor, which makes the dots, and before chooseView, which places the
    // labels by these heights.
    for (Dot& dot : input.dots) dot.labelHeight = e.labelHeight;
    return {input, chooseView(input)};
}

// Whether the segment from p to q passes through r (Liang–Barsky clipping).
bool crosses(Point p, Point q, const Rect& r) {
    // The stretch from t0 to t1 is the part of the segment still inside the sides looked at so
    // far, with 0 at p and 1 at q.
    double t0 = 0, t1 = 1;
    const double dx = q.x - p.x, dy = q.y - p.y;
    // Each pair states one side as t × step ≤ room. Take p = (0, 5), q = (10, 5) and a box from x
    // = 2 to 4 and y = 0 to 10. The left side gives −10 and −2, so t ≥ 0.2; the right side gives
    // 10 and 4, so t ≤ 0.4. The segment crosses the box between those two.
    const std::array<std::pair<double, double>, 4> sides{
        {{-dx, p.x - r.x}, {dx, r.right() - p.x}, {-dy, p.y - r.y}, {dy, r.bottom() - p.y}}};
    for (const auto& [step, room] : sides) {
        // The segment runs parallel to this side, so there is nothing to divide by: it lies wholly
        // outside, or the side sets no limit.
        if (step == 0) {
            if (room < 0) return false;
            continue;
        }
        const double t = room / step;
        // A negative step means the segment enters through this side, which raises the start. A
        // positive one means it leaves, which lowers the end.
        if (step < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        // Only a strict excess rejects, so a segment that merely touches an edge or a corner
        // counts as crossing.
        if (t0 > t1) return false;
    }
    return true;
}

// Gives 0 for a point inside the box or on its edge. For a box from (10, 10) to (30, 20) and the
// point (34, 23), the gaps are 4 and 3 and the distance is 5.
double distanceTo(const Rect& r, Point p) {
    const double dx = std::max({r.x - p.x, 0.0, p.x - r.right()});
    const double dy = std::max({r.y - p.y, 0.0, p.y - r.bottom()});
    return std::hypot(dx, dy);
}

// One index serves input.dots, view.marked, view.labelled and view.labels alike.
Point dotAt(const Picture& picture, std::size_t i) {
    return {picture.view.px(picture.input.dots[i].x), picture.view.py(picture.input.dots[i].y)};
}

class Layout : public testing::TestWithParam<std::tuple<Equation, Area>> {
protected:
    // GoogleTest builds a new fixture for each test, so every property lays out its own picture.
    Picture picture = pictureOf(std::get<0>(GetParam()), std::get<1>(GetParam()));
    const View& view = picture.view;

    // Gives the indices of the dots whose label was placed. The rules about labels go through this
    // list, because the rectangle at an unlabelled index is not part of the picture.
    std::vector<std::size_t> labelled() const {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < view.labels.size(); ++i) {
            if (view.labelled[i]) out.push_back(i);
        }
        return out;
    }
};

TEST_P(Layout, LabelsStayInsideAndCrossNoAxisNorTheCurve) {
    const Input& in = picture.input;
    // Gathers everything straight that a label may not touch: the x-axis over the full width, the
    // y-axis when it is shown, and every tick mark.
    std::vector<std::pair<Point, Point>> lines{{{0, view.py(0)}, {view.width, view.py(0)}}};
    if (view.yAxisShown) lines.push_back({{view.px(0), 0}, {view.px(0), view.height}});
    for (const auto* ticks : {&view.xTicks, &view.yTicks}) {
        for (const Tick& t : *ticks) lines.push_back({t.mark.from, t.mark.to});
    }
    std::vector<Point> curve;
    // Walks from edge to edge in twentieths of a pixel, and the formula below inverts the
    // horizontal scale. Pixel kMargin is view.left and pixel width − kMargin is view.right, so
    // samples within the margins lie outside that range.
    for (double pixel = 0; pixel <= view.width; pixel += 0.05) {
        const double x =
            view.left + (pixel - kMargin) / (view.width - 2 * kMargin) * (view.right - view.left);
        curve.push_back({pixel, view.py((in.a * x + in.b) * x + in.c)});
    }
    for (std::size_t i : labelled()) {
        const Rect& label = view.labels[i];
        SCOPED_TRACE("label " + std::to_string(i) + " " + describe(label));
        EXPECT_TRUE(label.x >= 0 && label.y >= 0 && label.right() <= view.width &&
                    label.bottom() <= view.height);
        for (const auto& [from, to] : lines) EXPECT_FALSE(crosses(from, to, label)) << "an axis";
        // The curve's pen is kCurveWidth wide.
        const Rect pen{label.x - kCurveWidth / 2, label.y - kCurveWidth / 2,
                       label.width + kCurveWidth, label.height + kCurveWidth};
        for (std::size_t j = 1; j < curve.size(); ++j) {
            if (crosses(curve[j - 1], curve[j], pen)) {
                ADD_FAILURE() << "the curve at pixel " << testtext::number(curve[j].x);
                // One report per label is enough, as neighbouring samples would repeat it many
                // times.
                break;
            }
        }
    }
}

TEST_P(Layout, LabelsKeepOffEachOtherTheDotsAndEveryText) {
    std::vector<std::pair<std::string, Rect>> texts{{"x = h", view.axisLabel}, {"x", view.xName}};
    if (view.yAxisShown) {
        texts.push_back({"O", view.originLabel});
        texts.push_back({"y", view.yName});
    }
    for (const auto* ticks : {&view.xTicks, &view.yTicks}) {
        for (const Tick& t : *ticks) {
            // A tick may have a mark without a text, and its box then covers nothing that is
            // drawn.
            if (!t.text.empty()) texts.push_back({"tick " + printable(t.text), t.box});
        }
    }
    for (std::size_t i = 0; i < view.marked.size(); ++i) {
        if (!view.marked[i]) continue;
        const Point p = dotAt(picture, i);
        texts.push_back({"dot " + std::to_string(i),
                         {p.x - kDotRadius, p.y - kDotRadius, 2 * kDotRadius, 2 * kDotRadius}});
    }
    for (std::size_t i : labelled()) {
        for (const auto& [name, box] : texts) {
            EXPECT_FALSE(view.labels[i].overlaps(box))
                << "label " << i << " " << describe(view.labels[i]) << " over " << name << " "
                << describe(box);
        }
        // Added only after its own check, so a label is never compared with itself and later
        // labels must still avoid it.
        texts.push_back({"label " + std::to_string(i), view.labels[i]});
    }
}

// A label reads as its own dot's: beside it, nearer to it than to any other,
// on its side of the axes.
// The usual area has room for the vertex's.
TEST_P(Layout, EachLabelIsBesideItsOwnDot) {
    // Only the usual area, 280 high, reaches this limit. In the two smaller ones, 96 and 60 high,
    // the vertex may go unlabelled.
    if (std::get<1>(GetParam()).height >= 200) {
        EXPECT_TRUE(view.labelled.at(0)) << "the vertex";
    }
    for (std::size_t i : labelled()) {
        const Rect& label = view.labels[i];
        const double own = distanceTo(label, dotAt(picture, i));
        EXPECT_LE(own, 30) << "label " << i << " " << describe(label);
        // No axis between it and a dot off that axis.
        const Point p = dotAt(picture, i);
        const double xAxis = view.py(0), yAxis = view.px(0);
        // Pixels count downward, so a smaller y is above the x-axis. A dot within one pixel of the
        // axis, as an x-intercept is, has no side of its own, and its label may stand on either.
        if (std::abs(p.y - xAxis) > 1) {
            EXPECT_TRUE(p.y < xAxis ? label.bottom() <= xAxis : label.y >= xAxis)
                << "label " << i << " " << describe(label) << " across the x-axis";
        }
        if (view.yAxisShown && std::abs(p.x - yAxis) > 1) {
            EXPECT_TRUE(p.x < yAxis ? label.right() <= yAxis : label.x >= yAxis)
                << "label " << i << " " << describe(label) << " across the y-axis";
        }
        for (std::size_t j = 0; j < view.marked.size(); ++j) {
            if (j == i || !view.marked[j]) continue;
            // The comparison is strict: a label equally far from two dots would not show which one
            // it names.
            EXPECT_LT(own, distanceTo(label, dotAt(picture, j)))
                << "label " << i << " " << describe(label) << " nearer dot " << j;
        }
    }
}

// The curve as drawn passes through every marked dot.
TEST_P(Layout, CurveDrawnThroughTheDots) {
    const std::vector<Point>& curve = view.curve;
    ASSERT_GE(curve.size(), 2u);
    // The drawn points must span the whole width, or a marked dot near an edge could have no
    // segment to be checked against.
    EXPECT_LE(curve.front().x, 0);
    EXPECT_GE(curve.back().x, view.width);
    for (std::size_t i = 0; i < view.marked.size(); ++i) {
        if (!view.marked[i]) continue;
        const Point p = dotAt(picture, i);
        const auto next =
            std::find_if(curve.begin(), curve.end(), [&p](const Point& q) { return q.x >= p.x; });
        // The dot needs a drawn point on either side. At begin there is none before it, and at end
        // there is none to read.
        ASSERT_TRUE(next != curve.begin() && next != curve.end());
        const Point q = *(next - 1), r = *next;
        // Interpolates along the straight piece drawn between the two points. As r is the first
        // point not left of the dot, q lies strictly left of it and the divisor is positive.
        const double y = q.y + (r.y - q.y) * (p.x - q.x) / (r.x - q.x);
        EXPECT_NEAR(y, p.y, 0.5) << "dot " << i;
    }
}

const Equation kEquations[] = {
    {"two irrational roots", u"2", u"-4", u"-1"},
    {"b = 0", u"1", u"0", u"-8"},
    {"c = −1, vertex left of the y-axis", u"1", u"2", u"-1"},
    {"opens down", u"-2", u"1", u"1"},
    {"Δ < 0", u"1", u"-2", u"3"},
    {"Δ = 0", u"9", u"-12", u"4"},
    {"through the origin", u"1", u"-3", u"0"},
    {"fractions", u"3/4", u"-3", u"2"},
    {"the y-intercept too close to mark", u"1", u"-46340", u"1"},
    {"b = −1000000", u"1", u"-1000000", u"1", millionGraph()},
    {"a = 1000000", u"1000000", u"1", u"0"},
    // Labels typeset later stack their fractions: twice as high.
    {"stacked labels", u"2", u"-4", u"-1", std::nullopt, 2 * kTextHeight + 4},
};

// The window's usual area, and its smallest: the window at 640 × 240 leaves
// the picture 240 wide and about 96 high under a caption of two lines, 60
// under a longer one.
const Area kAreas[] = {
    {"usual", 360, 280}, {"smallest", 240, 96}, {"smallest, long caption", 240, 60}};

// Every equation meets every area, and the area changes fastest: row0 to row2 are the first
// equation in the three areas, row3 starts the second.
INSTANTIATE_TEST_SUITE_P(Cases, Layout,
                         testing::Combine(testing::ValuesIn(kEquations), testing::ValuesIn(kAreas)),
                         [](const auto& info) { return "row" + std::to_string(info.index); });

// The value is mantissa × 10^exponent, so −15 with −1 stands for −1.5.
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

// The rows fix where plain digits end: 500000 is written out while 2000000 becomes 2×10⁶. A
// mantissa of 20 with exponent −1 must give 2 without a trailing zero, and −125 with −7 moves its
// point to give −1.25×10⁻⁵. The minus is the sign U+2212, not a hyphen.
INSTANTIATE_TEST_SUITE_P(Cases, TickText,
                         testing::Values(TickTextCase{2, 0, u"2"}, TickTextCase{-15, -1, u"−1.5"},
                                         TickTextCase{25, 1, u"250"}, TickTextCase{2, -3, u"0.002"},
                                         TickTextCase{20, -1, u"2"}, TickTextCase{5, 5, u"500000"},
                                         TickTextCase{2, 6, u"2×10⁶"},
                                         TickTextCase{-125, -7, u"−1.25×10⁻⁵"},
                                         TickTextCase{4, 8, u"4×10⁸"}));

}  // namespace
}  // namespace zelmora::graphview
