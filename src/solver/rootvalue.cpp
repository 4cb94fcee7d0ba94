/*
 * Compares and writes roots (p + k·√m) / q in whole numbers; approximate alone goes through
 * doubles. sameNumber works on reduced terms. answerForm prints the terms it is given, so reducing
 * a root first can change its text.
 */
#include "solver/rootvalue.h"

#include <cmath>
#include <numeric>

#include "arith/conversions.h"

namespace zelmora {

RootValue reduced(RootValue root) {
    // With k = 0 the radicand has no effect, so fixing it at 1 lets sameNumber compare m directly.
    if (root.k == 0) root.m = 1;
    // As q is never 0, g is at least 1; (12 + 12√2) / 8 has g = 4 and becomes (3 + 3√2) / 2.
    const std::int64_t g = std::gcd(std::gcd(root.p, root.k), root.q);
    root.p /= g;
    root.k /= g;
    root.q /= g;
    if (root.q < 0) {
        root.p = -root.p;
        root.k = -root.k;
        root.q = -root.q;
    }
    return root;
}

bool sameNumber(const RootValue& x, const RootValue& y) {
    // With a square-free radicand the usual terms are unique.
    const RootValue a = reduced(x);
    const RootValue b = reduced(y);
    return a.p == b.p && a.k == b.k && a.m == b.m && a.q == b.q;
}

double approximate(const RootValue& root) {
    const double radical = static_cast<double>(root.k) * std::sqrt(static_cast<double>(root.m));
    return (static_cast<double>(root.p) + radical) / static_cast<double>(root.q);
}

std::u16string answerForm(const RootValue& root) {
    if (root.k == 0) {
        if (root.q == 1) return numberText(root.p);
        return numberText(root.p) + u"/" + numberText(root.q);
    }
    std::u16string numerator = numberText(root.p);
    numerator += root.k > 0 ? u"+" : u"-";
    const std::int64_t k = root.k > 0 ? root.k : -root.k;
    if (k != 1) numerator += numberText(k) + u"倍";
    numerator += u"根号" + numberText(root.m);
    if (root.q == 1) return numerator;
    return u"(" + numerator + u") /" + numberText(root.q);
}

}  // namespace zelmora
