/*
 * Turns the solved equation into exact graph data, then into marked points and text. graphOf
 * divides the scale back out of the whole coefficients and keeps fractions and radicals exact.
 * graphPoints merges coinciding places by exact zero tests, and valueOf makes floating-point
 * numbers only for placement.
 */
#include "solver/graph.h"

#include <cmath>
#include <numeric>

#include "math/linear.h"
#include "solver/mathtext.h"

namespace zelmora {

namespace {

// Lowest terms with the sign on the numerator: 4/−6 becomes −2/3, and zero becomes 0/1. den must
// not be 0.
Ratio ratio(std::int64_t num, std::int64_t den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t g = std::gcd(num, den);  // den > 0, so g ≥ 1
    return {num / g, den / g};
}

}  // namespace

Graph graphOf(const Work& work) {
    const std::int64_t a = work.a, b = work.b, c = work.c, d = work.scale;
    Graph graph;
    graph.a = ratio(a, d);
    graph.b = ratio(b, d);
    graph.opensUp = a > 0;
    // The scale cancels from h; k = −Δ'/(4a') of the typed a' = a/d and
    // Δ' = Δ/d².
    graph.h = ratio(-b, 2 * a);
    // For (3/4)x² − 3x + 2, held as 3, −12, 8 with scale 4, Δ = 48, so h = 12/6 = 2 and k = −48/48
    // = −1.
    graph.k = ratio(-std::int64_t{work.delta}, 4 * a * d);
    graph.c = ratio(c, d);
    if (work.delta < 0) return graph;
    // X1 = (−b + √Δ) / 2a and X2 = (−b − √Δ) / 2a, √Δ = outside·√inside.
    const std::int64_t outside = work.rootOutside, inside = work.rootInside;
    // A whole √Δ is folded into p, leaving k = 0, so that graphPoints can recognise a root at
    // zero: x² − 3x gives p = −(−3) − 3 = 0. For a < 0 the +1 root is the left one.
    auto root = [&](std::int64_t sign) {
        if (inside == 1) return reduced(RootValue{-b + sign * outside, 0, 1, 2 * a});
        return reduced(RootValue{-b, sign * outside, inside, 2 * a});
    };
    graph.xIntercepts = {root(+1)};
    if (work.delta > 0) graph.xIntercepts.push_back(root(-1));
    return graph;
}

namespace {

math::Row ratioRow(const Ratio& r) { return mathtext::usualForm(RootValue{r.num, 0, 1, r.den}); }

// The texts are made from x and y before the rows are moved out.
GraphPoint point(unsigned roles, math::Row x, math::Row y, long double xValue, long double yValue) {
    GraphPoint out{roles, math::linear(x), math::linear(y), xValue, yValue};
    out.xRow = std::move(x);
    out.yRow = std::move(y);
    return out;
}

}  // namespace

std::vector<GraphPoint> graphPoints(const Graph& graph) {
    std::vector<GraphPoint> points;
    points.push_back(
        point(kVertex, ratioRow(graph.h), ratioRow(graph.k), valueOf(graph.h), valueOf(graph.k)));
    for (const RootValue& x : graph.xIntercepts) {
        if (graph.k.num == 0) {
            points.front().roles |= kXIntercept;  // the one intercept is the vertex
            continue;
        }
        points.push_back(
            point(kXIntercept, mathtext::usualForm(x), math::number(0), valueOf(x), 0));
    }
    // The y-intercept is the vertex when h = 0, an x-intercept when c = 0.
    GraphPoint* same = nullptr;
    if (graph.h.num == 0) same = &points.front();
    // With k ≠ 0, intercept i sits at points[1 + i], after the vertex; with k = 0 none was added,
    // so the loop is skipped. The pointer stays valid because nothing is appended before it is
    // used.
    for (std::size_t i = 0; i < graph.xIntercepts.size() && graph.k.num != 0; ++i) {
        if (graph.xIntercepts[i].p == 0 && graph.xIntercepts[i].k == 0) same = &points[1 + i];
    }
    if (same) {
        same->roles |= kYIntercept;
    } else {
        points.push_back(
            point(kYIntercept, math::number(0), ratioRow(graph.c), 0, valueOf(graph.c)));
    }
    return points;
}

long double valueOf(const Ratio& r) {
    return static_cast<long double>(r.num) / static_cast<long double>(r.den);
}

long double valueOf(const RootValue& s) {
    const long double q = static_cast<long double>(s.q);
    if (s.k == 0) return static_cast<long double>(s.p) / q;
    const long double radical =
        static_cast<long double>(s.k) * std::sqrt(static_cast<long double>(s.m));
    if ((s.p < 0) == (s.k < 0) || s.p == 0) return (static_cast<long double>(s.p) + radical) / q;
    // p and k√m nearly cancel: p + k√m = (p² − k²m) / (p − k√m), whose
    // numerator is exact (|p| < 2^32, k²m ≤ Δ < 2^31).
    const std::int64_t exact = s.p * s.p - s.k * s.k * s.m;
    // p and −k√m have the same sign, so the denominator cannot cancel. For −5000 + √24999999,
    // exact is 25000000 − 24999999 = 1, and 1 / (−5000 − 4999.9999) gives about −0.0001 without
    // losing digits.
    return static_cast<long double>(exact) / ((static_cast<long double>(s.p) - radical) * q);
}

// Shares ratioRow with graphPoints, so a ratio reads the same here as in a point's coordinates.
std::u16string ratioText(const Ratio& r) { return math::linear(ratioRow(r)); }

std::u16string functionText(const Graph& graph) {
    return math::linear(math::Line() << math::letter(u"y") << u'='
                                     << mathtext::polynomial(graph.a, graph.b, graph.c));
}

math::Row pointRow(const math::Row& x, const math::Row& y) {
    return {math::group(math::Line() << x << u", " << y)};
}

std::u16string pointText(std::u16string_view x, std::u16string_view y) {
    return u"(" + std::u16string(x) + u", " + std::u16string(y) + u")";
}

}  // namespace zelmora
