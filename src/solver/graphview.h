#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/graph.h"

// Where the picture of a parabola puts things: the part of the plane shown,
// the ticks, and the labels of the marked points, in pixels of a drawing
// area whose top left is (0, 0) and whose y grows downwards. Pure geometry,
// standard C++; the window measures texts and paints.
namespace zelmora::graphview {

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool overlaps(const Rect& other) const;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    double x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Line {
    Point from, to;
};

// A place to mark, in the plane, with the size of its label in pixels: the
// box the label is drawn in, whatever it holds (one line of text, or a
// stacked fraction twice as high).
struct Dot {
    double x = 0, y = 0;
    double labelWidth = 0, labelHeight = 0;
    bool mayHide = false;  // the y-intercept alone may be left unmarked
};

struct Input {
    double a = 1, b = 0, c = 0;  // y = ax² + bx + c, a ≠ 0
    std::vector<Dot> dots;       // the vertex first; each place once
    double width = 0, height = 0;
    // Sizes of texts in pixels: the ticks' numbers, «x = h», «O», «x», «y».
    std::function<double(std::u16string_view)> textWidth;
    double textHeight = 0;
    double axisLabelWidth = 0;  // «x = h»
};

struct Tick {
    double value = 0;
    double pixel = 0;     // along its axis
    std::u16string text;  // tickText of the value; empty where the number is left out
    Line mark;            // the short line across the axis
    Rect box;             // where the number is drawn
};

// The pixels a marked point keeps clear around itself in every direction
// from the area's edges, and its dot's radius.
inline constexpr double kMargin = 18;
inline constexpr double kDotRadius = 3.5;
// Two marked points closer than this are not told apart, nor a vertex this
// close to an x-axis it does not meet.
inline constexpr double kApart = 16;
// The curve's pen: a label keeps this far from the curve's middle line.
inline constexpr double kCurveWidth = 2;
// A label is drawn this much wider than its text on either side.
inline constexpr double kLabelPadding = 1;

struct View {
    double left = 0, right = 1, bottom = 0, top = 1;  // the plane shown, inside the margin
    double width = 0, height = 0;
    double px(double x) const;
    double py(double y) const;
    // The x of the plane at a pixel column, the inverse of px.
    double xAt(double pixel) const;
    // Whether the point (x, y) of the plane lies in the area.
    bool contains(double x, double y) const;
    // Per dot: whether it is marked and its label's place. A dot left
    // unmarked is too close to the others at any one scale that shows them.
    // A marked dot whose label finds no place clear of the axes, the curve,
    // the other labels and texts is drawn without it (labelled false).
    std::vector<bool> marked;
    std::vector<bool> labelled;
    std::vector<Rect> labels;
    Rect axisLabel;     // «x = h», beside the dashed axis of symmetry at its open end
    Rect originLabel;   // «O», empty when the origin is not shown or a dot is at it
    Rect xName, yName;  // «x» and «y» at the axes' arrows; empty when not shown
    bool xAxisShown = false, yAxisShown = false;
    Line xAxis, yAxis;                    // yAxis only when shown; the arrows at `to`
    std::array<Point, 3> xArrow, yArrow;  // filled triangles
    Line symmetry;                        // the dashed axis of symmetry
    std::vector<Tick> xTicks, yTicks;     // 0 left out: the origin has «O»
    // The curve as drawn: a polyline across the area and a pixel beyond it,
    // far-off points pulled in (they only give the curve its direction).
    std::vector<Point> curve;
};

// The input for the picture of graph with its points (graphPoints), each
// labelled with pointText in a box kLabelPadding wider on either side than
// the text, in an area of width × height pixels.
Input inputFor(const Graph& graph, const std::vector<GraphPoint>& points, double width,
               double height, std::function<double(std::u16string_view)> textWidth,
               double textHeight);

// The label of the axis of symmetry, «x = 1».
std::u16string axisText(const Graph& graph);

// Shows every dot with its margin where the dots then lie apart (and a
// vertex apart from an x-axis it does not meet); otherwise the vertex and
// x-intercepts alone, with the y-intercept unmarked. Ticks fall on multiples
// of 1, 2 or 5 × 10ⁿ, far enough apart for their numbers. A label lies
// beside its own dot, nearer to it than to any other, inside the area and
// off the axes, the curve, the dots, the other labels and the fixed texts;
// it stays on its dot's side of an axis the dot is off, and keeps off the
// dashed axis of symmetry and the ticks' numbers where it can; a number it,
// a dot or a fixed text covers is left out. A label with no such place is
// left out, its dot kept.
View chooseView(const Input& input);

// A tick's number m × 10^e as the axis writes it: plain up to six
// characters («250», «0.002», «−1.5»), else with a power of ten («2×10⁶»,
// «−1.25×10⁻⁵»).
std::u16string tickText(std::int64_t mantissa, int exponent);

}  // namespace zelmora::graphview
