#include "solver/graph.h"

#include <cmath>
#include <numeric>

#include "math/linear.h"
#include "solver/mathtext.h"

namespace zelmora {

namespace {

Ratio ratio(std::int64_t num, std::int64_t den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t g = std::gcd(num, den);  // den > 0, so g ≥ 1
    return {num / g, den / g};
}

// One term of the function: the coefficient 1 left out, the sign as an
// operator after the first term.
void appendTerm(std::u16string& out, const Ratio& coefficient, std::u16string_view power) {
    if (coefficient.num == 0) return;
    const bool first = out.empty();
    const Ratio size{coefficient.num < 0 ? -coefficient.num : coefficient.num, coefficient.den};
    if (coefficient.num < 0) out += first ? u"−" : u" − ";
    if (coefficient.num > 0 && !first) out += u" + ";
    if (size.den != 1 && !power.empty()) {
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about a
        // literal joined to the front of a temporary string.
        out.append(u"(").append(ratioText(size)).append(u")");
    } else if (size.num != 1 || size.den != 1 || power.empty()) {
        out += ratioText(size);
    }
    out += power;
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
    graph.k = ratio(-std::int64_t{work.delta}, 4 * a * d);
    graph.c = ratio(c, d);
    if (work.delta < 0) return graph;
    // X1 = (−b + √Δ) / 2a and X2 = (−b − √Δ) / 2a, √Δ = outside·√inside.
    const std::int64_t outside = work.rootOutside, inside = work.rootInside;
    auto root = [&](std::int64_t sign) {
        if (inside == 1) return reduced(RootValue{-b + sign * outside, 0, 1, 2 * a});
        return reduced(RootValue{-b, sign * outside, inside, 2 * a});
    };
    graph.xIntercepts = {root(+1)};
    if (work.delta > 0) graph.xIntercepts.push_back(root(-1));
    return graph;
}

std::vector<GraphPoint> graphPoints(const Graph& graph) {
    std::vector<GraphPoint> points;
    points.push_back(
        {kVertex, ratioText(graph.h), ratioText(graph.k), valueOf(graph.h), valueOf(graph.k)});
    for (const RootValue& x : graph.xIntercepts) {
        if (graph.k.num == 0) {
            points.front().roles |= kXIntercept;  // the one intercept is the vertex
            continue;
        }
        points.push_back({kXIntercept, math::linear(mathtext::usualForm(x)), u"0", valueOf(x), 0});
    }
    // The y-intercept is the vertex when h = 0, an x-intercept when c = 0.
    GraphPoint* same = nullptr;
    if (graph.h.num == 0) same = &points.front();
    for (std::size_t i = 0; i < graph.xIntercepts.size() && graph.k.num != 0; ++i) {
        if (graph.xIntercepts[i].p == 0 && graph.xIntercepts[i].k == 0) same = &points[1 + i];
    }
    if (same) {
        same->roles |= kYIntercept;
    } else {
        points.push_back({kYIntercept, u"0", ratioText(graph.c), 0, valueOf(graph.c)});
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
    return static_cast<long double>(exact) / ((static_cast<long double>(s.p) - radical) * q);
}

std::u16string ratioText(const Ratio& r) {
    return math::linear(mathtext::usualForm(RootValue{r.num, 0, 1, r.den}));
}

std::u16string functionText(const Graph& graph) {
    std::u16string terms;
    appendTerm(terms, graph.a, u"x²");
    appendTerm(terms, graph.b, u"x");
    appendTerm(terms, graph.c, u"");
    std::u16string text(u"y = ");
    return text.append(terms);
}

std::u16string pointText(std::u16string_view x, std::u16string_view y) {
    std::u16string text(u"(");
    text.append(x).append(u", ").append(y).append(u")");
    return text;
}

}  // namespace zelmora
