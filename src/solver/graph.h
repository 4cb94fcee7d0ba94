#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "math/mathtree.h"
#include "solver/rootvalue.h"
#include "solver/steps.h"

// The graph of y = ax² + bx + c for the equation as typed (fractions as
// typed, not the whole coefficients the steps clear them to): which way it
// opens, its vertex, axis of symmetry and intercepts, all exact. Standard
// C++ only; the window draws it, zelmora-solve prints it.
namespace zelmora {

struct Graph {
    Ratio a;  // the typed coefficients of ax² + bx
    Ratio b;
    bool opensUp = true;  // a > 0
    Ratio h;              // the vertex (h, k), h = −b/2a, k = c − b²/4a
    Ratio k;
    Ratio c;  // the y-intercept (0, c)
    // The x-intercepts as the answer's X1 and X2, in their usual terms
    // (reduced): one when Δ = 0 (the vertex), none when Δ < 0.
    std::vector<RootValue> xIntercepts;
};

// The graph of the equation the Solve command worked on: work as the steps
// carry it (work.rootOutside and work.rootInside filled in when delta ≥ 0).
// Expects a ≠ 0 and a scale that divides nothing unevenly, as Solve hands
// them over; never fails.
Graph graphOf(const Work& work);

// What a dot of the picture stands for; one place can be several things
// (Δ = 0: the vertex is the x-intercept; b = 0: the vertex is the
// y-intercept; c = 0: an x-intercept is the y-intercept).
enum GraphRole : unsigned { kVertex = 1, kXIntercept = 2, kYIntercept = 4 };

struct GraphPoint {
    unsigned roles = 0;  // GraphRole bits
    std::u16string x;    // the exact coordinates, as ratioText and usualForm write them
    std::u16string y;
    long double xValue = 0;
    long double yValue = 0;
    math::Row xRow = {};  // the same as math
    math::Row yRow = {};
};

// The places to mark, each once: the vertex first, then X1 and X2, then the
// y-intercept, a place already listed taking the later roles.
std::vector<GraphPoint> graphPoints(const Graph& graph);

// Values, for placing things on the screen. Small roots are found from the
// product of the roots, so they keep their precision beside a large one.
long double valueOf(const Ratio& r);
long double valueOf(const RootValue& root);

// «3», «−1/2» (U+2212 for the minus, as the steps write it).
std::u16string ratioText(const Ratio& r);
// The function as students write it: «y = 2x² − 4x − 1», «y = −x² + 1»,
// a fraction in parentheses, «y = (3/4)x² − 3x + 2».
std::u16string functionText(const Graph& graph);

// A point «(x, y)» as math: its coordinates in brackets, apart.
math::Row pointRow(const math::Row& x, const math::Row& y);

// A point «(x, y)» of those texts (ratioText, usualForm).
std::u16string pointText(std::u16string_view x, std::u16string_view y);

}  // namespace zelmora
