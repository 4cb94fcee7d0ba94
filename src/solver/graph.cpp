#include "solver/graph.h"

#include <cmath>
#include <numeric>

#include "arith/conversions.h"

namespace zelmora {

namespace {

constexpr std::u16string_view kMinus = u"−";  // U+2212, as the steps write it

Ratio reduced(std::int64_t num, std::int64_t den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t g = std::gcd(num, den);  // den > 0, so g ≥ 1
    return {num / g, den / g};
}

// (p + k·√m) / q with the common factor out and q > 0; a perfect square m
// (only 1 here) makes it rational.
Surd reducedSurd(std::int64_t p, std::int64_t k, std::int64_t m, std::int64_t q) {
    if (m == 1) {
        const Ratio r = reduced(p + k, q);
        return {r.num, 0, 1, r.den};
    }
    if (q < 0) {
        p = -p;
        k = -k;
        q = -q;
    }
    const std::int64_t g = std::gcd(std::gcd(p, k), q);
    return {p / g, k / g, m, q / g};
}

std::u16string signedNumber(std::int64_t value) {
    if (value >= 0) return numberText(value);
    std::u16string text(kMinus);
    text.append(numberText(-value));
    return text;
}

// k√m with k = 1 left out; k > 0.
std::u16string root(std::int64_t k, std::int64_t m) {
    std::u16string text = k == 1 ? std::u16string() : numberText(k);
    text.append(u"√").append(numberText(m));
    return text;
}

}  // namespace

Graph graphOf(const Work& work) {
    const std::int64_t a = work.a, b = work.b, c = work.c, d = work.scale;
    Graph graph;
    graph.a = reduced(a, d);
    graph.b = reduced(b, d);
    graph.opensUp = a > 0;
    // The scale cancels from h; k = −Δ'/(4a') of the typed a' = a/d and
    // Δ' = Δ/d².
    graph.h = reduced(-b, 2 * a);
    graph.k = reduced(-std::int64_t{work.delta}, 4 * a * d);
    graph.c = reduced(c, d);
    if (work.delta == 0) {
        graph.xIntercepts = {reducedSurd(-b, 0, 1, 2 * a)};
    } else if (work.delta > 0) {
        const std::int64_t outside = work.rootOutside, inside = work.rootInside;
        graph.xIntercepts = {reducedSurd(-b, outside, inside, 2 * a),
                             reducedSurd(-b, -outside, inside, 2 * a)};
    }
    return graph;
}

std::vector<GraphPoint> graphPoints(const Graph& graph) {
    std::vector<GraphPoint> points;
    points.push_back(
        {kVertex, ratioText(graph.h), ratioText(graph.k), valueOf(graph.h), valueOf(graph.k)});
    for (const Surd& x : graph.xIntercepts) {
        if (graph.k.num == 0) {
            points.front().roles |= kXIntercept;  // the one intercept is the vertex
            continue;
        }
        points.push_back({kXIntercept, surdText(x), u"0", valueOf(x), 0});
    }
    // The y-intercept is the vertex when h = 0, an x-intercept when c = 0.
    const Surd zero{};
    GraphPoint* same = nullptr;
    if (graph.h.num == 0) same = &points.front();
    for (std::size_t i = 0; i < graph.xIntercepts.size() && graph.k.num != 0; ++i) {
        if (graph.xIntercepts[i] == zero) same = &points[1 + i];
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

long double valueOf(const Surd& s) {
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
    std::u16string text = signedNumber(r.num);
    if (r.den != 1) text.append(u"/").append(numberText(r.den));
    return text;
}

std::u16string surdText(const Surd& s) {
    if (s.k == 0) return ratioText({s.p, s.q});
    std::u16string numerator;
    if (s.p == 0) {
        if (s.k < 0) numerator = kMinus;
        numerator += root(std::abs(s.k), s.m);
    } else {
        numerator = signedNumber(s.p);
        numerator.append(s.k < 0 ? u" − " : u" + ").append(root(std::abs(s.k), s.m));
    }
    if (s.q == 1) return numerator;
    if (s.p != 0) return u"(" + numerator + u") / " + numberText(s.q);
    return numerator + u"/" + numberText(s.q);
}

std::u16string pointText(std::u16string_view x, std::u16string_view y) {
    std::u16string text(u"(");
    text.append(x).append(u", ").append(y).append(u")");
    return text;
}

}  // namespace zelmora
