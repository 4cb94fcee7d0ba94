/*
 * Turns exact numbers into rows of the math tree: polynomial builds on appendTerm, and rootsLine
 * on usualForm, which reduces a root before choosing how to write it. Lines collects the finished
 * rows in order and puts the opening word before the first one only. A method starts from opened,
 * adds its rows and moves them out with take.
 */
#include "solver/mathtext.h"

#include <cstdlib>
#include <numeric>

namespace zelmora::mathtext {

using math::Line;

// std::gcd is never negative, so the sign has to be moved separately: 6/−4 becomes 3/−2, then
// −3/2. A zero numerator gives 0/1, since gcd(0, den) is |den|.
Ratio ratio(std::int64_t num, std::int64_t den) {
    const std::int64_t g = std::gcd(num, den);
    num /= g;
    den /= g;
    if (den < 0) return {-num, -den};
    return {num, den};
}

Row fraction(Ratio value) { return math::fraction(value.num, value.den); }

Row powerOfX(int power) {
    if (power == 0) return {};
    if (power == 1) return {math::letter(u"x")};
    return {math::power({math::letter(u"x")}, math::number(power))};
}

void appendTerm(Row& out, Ratio coefficient, int power) {
    if (coefficient.num == 0) return;
    const bool first = out.empty();
    const Ratio size{std::abs(coefficient.num), coefficient.den};
    // A plus sign is written only between terms, a minus also before the first.
    if (coefficient.num < 0 || !first) out.push_back(math::sign(coefficient.num < 0 ? u'−' : u'+'));
    if (power == 0 || size.den == 1) {
        // The 1 is dropped only beside a power of x; a constant 1 must still be written.
        if (size.num != 1 || size.den != 1 || power == 0) {
            const Row written = fraction(size);
            out.insert(out.end(), written.begin(), written.end());
        }
    } else {
        out.push_back(math::linearGroup(fraction(size)));
    }
    const Row x = powerOfX(power);
    out.insert(out.end(), x.begin(), x.end());
}

Row polynomial(Ratio a, Ratio b, Ratio c) {
    Row out;
    appendTerm(out, a, 2);
    appendTerm(out, b, 1);
    appendTerm(out, c, 0);
    return out.empty() ? math::number(0) : out;
}

Row generalForm(std::int64_t a, std::int64_t b, std::int64_t c) {
    return Line() << polynomial({a, 1}, {b, 1}, {c, 1}) << u'=' << math::number(0);
}

Row usualForm(const RootValue& value) {
    const RootValue root = reduced(value);
    const std::int64_t k = std::abs(root.k);
    Line numerator;
    if (k == 0) {
        if (root.q != 1) return math::fraction(root.p, root.q);
        return math::number(root.p);
    }
    if (root.p == 0) {
        // This sign is used only when q is 1, as in −√2; with a denominator the row is built
        // afresh below.
        if (root.k < 0) numerator << u'−';
    } else {
        numerator << math::number(root.p) << (root.k < 0 ? u'−' : u'+');
    }
    numerator << math::surd(k, root.m);
    if (root.q == 1) return numerator;
    if (root.p == 0 && root.k < 0) {
        // −√2/2: the sign before the fraction.
        return Line() << u'−' << math::over(math::surd(k, root.m), math::number(root.q));
    }
    return {math::over(numerator, math::number(root.q))};
}

Row rootsLine(const RootPair& roots) {
    if (sameNumber(roots.x1, roots.x2)) {
        return Line() << math::letter(u"x", u"1") << u'=' << math::letter(u"x", u"2") << u'='
                      << usualForm(roots.x1);
    }
    return Line() << math::letter(u"x", u"1") << u'=' << usualForm(roots.x1) << u"，"
                  << math::letter(u"x", u"2") << u'=' << usualForm(roots.x2);
}

Row clearedLine(const Work& w) {
    return Line() << u"去分母，方程两边同乘 " << math::number(w.scale) << u"，得 "
                  << generalForm(w.a, w.b, w.c);
}

void Lines::add(Row line) {
    if (m_lines.empty()) line.insert(line.begin(), math::words(u"解："));
    // «解：» and words right after it are one run of words.
    if (line.size() > 1 && line[0].kind == math::Kind::Words && line[1].kind == math::Kind::Words) {
        line[0].text += line[1].text;
        line.erase(line.begin() + 1);
    }
    m_lines.push_back(std::move(line));
}

Lines opened(const Work& w) {
    Lines lines;
    // With a scale of 1 the result stays empty, so the method's own first line receives «解：».
    if (w.scale != 1) lines.add(clearedLine(w));
    return lines;
}

Row plusMinusRootOf(const Work& w, Ratio k) {
    const Row written = {math::root(fraction(k))};
    const std::int64_t twoA = 2 * std::abs(std::int64_t{w.a});
    // √Δ is rootOutside·√rootInside, so only rootOutside can cancel against 2|a|. For 2x² − 3 = 0,
    // Δ = 24 = 2²·6 and 2|a| = 4, which leaves 1 over 2: √6/2.
    const std::int64_t g = std::gcd(std::int64_t{w.rootOutside}, twoA);
    const std::int64_t outside = w.rootOutside / g;
    const std::int64_t den = twoA / g;
    Row simplified;
    if (w.rootInside == 1) {
        simplified = fraction({outside, den});
    } else if (den != 1) {
        simplified = {math::over(math::surd(outside, w.rootInside), math::number(den))};
    } else {
        simplified = math::surd(outside, w.rootInside);
    }
    Line out;
    out << u'±' << written;
    if (written != simplified) out << u'=' << u'±' << simplified;
    return out;
}

}  // namespace zelmora::mathtext
