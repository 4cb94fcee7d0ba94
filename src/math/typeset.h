#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "math/mathtree.h"

// A line of math set as the textbook prints it: fractions stacked over a bar
// on the math axis, the radical's bar over its whole radicand, exponents
// raised and subscripts lowered in a smaller size, brackets grown to what
// they enclose. Standard C++ only: the faces are measured through Metrics,
// and the result is text runs and strokes for any painter to draw.
//
// Coordinates are in the metrics' units, x to the right and y downwards,
// (0, 0) the top left corner of the whole layout.
namespace zelmora::math::typeset {

enum class Face {
    Normal,  // digits, signs, Δ and the Chinese words
    Italic,  // the letters x, a, b, c
};

struct Style {
    Face face = Face::Normal;
    double size = 1.0;  // against the text's own size: below 1 for scripts
    friend bool operator==(const Style&, const Style&) = default;
};

// How a run of text measures: its advance, and how far it reaches above and
// below its baseline (both positive outwards).
struct Extent {
    double advance = 0;
    double ascent = 0;
    double descent = 0;
};

class Metrics {
public:
    virtual ~Metrics() = default;
    virtual Extent measure(std::u16string_view text, Style style) const = 0;
    // The height of the math axis above the baseline (where a minus sign's
    // bar lies): fraction bars lie on it.
    virtual double axis(Style style) const = 0;
    // The thickness of a fraction bar or a radical's stroke.
    virtual double rule(Style style) const = 0;
};

struct Run {
    std::u16string text;
    Style style;
    double x = 0;         // left end of the run
    double baseline = 0;  // y of its baseline
    std::size_t line = 0;
};

struct Point {
    double x = 0;
    double y = 0;
};

// A stroke through its points: a bar has two, a radical sign or a grown
// bracket more. `bar` marks one that is horizontal and is best snapped to
// whole device pixels.
struct Stroke {
    std::vector<Point> points;
    double width = 1;
    bool bar = false;
    std::size_t line = 0;
};

// One row of a layout that broke over several.
struct LineBox {
    double top = 0;
    double baseline = 0;
    double bottom = 0;
    double left = 0;   // the indent of a continuation row
    double right = 0;  // where its last part ends
};

struct Layout {
    std::vector<Run> runs;
    std::vector<Stroke> strokes;
    std::vector<LineBox> lines;
    double width = 0;
    double height = 0;
};

struct Options {
    // Wider than this, a line breaks after a relation sign (= < > ≈) or a
    // «，» of its words, never inside a term, a fraction or brackets.
    double width = std::numeric_limits<double>::infinity();
    double indent = 0;   // continuation rows start this far in
    double leading = 0;  // between the rows of a broken line
};

Layout layout(const Row& row, const Metrics& metrics, const Options& options = {});

}  // namespace zelmora::math::typeset
