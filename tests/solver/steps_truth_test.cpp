// Every step is true: thousands of generated equations, each line of their
// steps read back by a small exact evaluator of its own (rationals and one
// square root, p + q·√m), every equality in it checked, the coefficients
// checked against what was typed and the roots against the answer.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "arith/conversions.h"
#include "draws.h"
#include "mathlines.h"
#include "solver/completesquare.h"
#include "solver/factoring.h"
#include "solver/roottaking.h"
#include "solver/solve.h"
#include "testtext.h"

namespace zelmora {
namespace {

using testtext::printable;
// Signed, because gcdWide, Rational and the radicands work with negative operands. A product of
// two 64-bit values still fits, so the cross products in Rational keep far more room than int64
// would.
__extension__ using Wide = __int128;  // room for products of 32-bit values

// Euclid's algorithm on absolute values. A zero operand gives the other one back, so gcdWide(0, 5)
// is 5; Rational relies on this to turn 0/5 into 0/1.
Wide gcdWide(Wide x, Wide y) {
    if (x < 0) x = -x;
    if (y < 0) y = -y;
    while (y != 0) x = std::exchange(y, x % y);
    return x;
}

// An exact fraction kept in one form: the denominator is positive and shares no factor with the
// numerator. Equality can therefore compare the two fields, and the sign of the value is the sign
// of n.
struct Rational {
    Wide n = 0;
    Wide d = 1;
    // Every operator below returns through this constructor, so results are reduced without
    // further calls. With 6 and −4 the sign moves up to −6/4, the gcd is 2 and −3/2 is stored. It
    // is not explicit, so a plain whole number can stand where a Rational is expected.
    Rational(Wide num = 0, Wide den = 1) : n(num), d(den) {
        if (d == 0) throw std::runtime_error("division by zero");
        if (d < 0) {
            n = -n;
            d = -d;
        }
        const Wide g = gcdWide(n, d);
        if (g > 1) {
            n /= g;
            d /= g;
        }
    }
    friend Rational operator+(Rational x, Rational y) { return {x.n * y.d + y.n * x.d, x.d * y.d}; }
    friend Rational operator-(Rational x) { return {-x.n, x.d}; }
    friend Rational operator*(Rational x, Rational y) { return {x.n * y.n, x.d * y.d}; }
    // A zero divisor makes the new denominator x.d · 0, and the constructor throws on it, so no
    // check is needed here.
    friend Rational operator/(Rational x, Rational y) { return {x.n * y.d, x.d * y.n}; }
    friend bool operator==(Rational x, Rational y) { return x.n == y.n && x.d == y.d; }
};

// k·√m for a whole n = k²·m, m square-free (m = 1 for a square).
std::pair<Wide, Wide> simplifiedRoot(Wide n) {
    // Thrown, not returned: StepsChecker::check turns the message into the fault for the equation
    // at hand.
    if (n < 0) throw std::runtime_error("square root of a negative");
    // Zero gets a pair of its own. The loop below would never run for it and would end with m · n
    // = 0, while a Surd needs a radicand of 1 for a rational value.
    if (n == 0) return {0, 1};
    Wide k = 1, m = 1;
    // Trial division that takes squares out first. For 72: p = 2 removes 4 (k = 2, n = 18), then a
    // single 2 (m = 2, n = 9); p = 3 removes 9 (k = 6, n = 1). The result is 6 and 2, so √72 =
    // 6√2.
    for (Wide p = 2; p * p <= n; ++p) {
        while (n % (p * p) == 0) {
            n /= p * p;
            k *= p;
        }
        // After the inner loop at most one factor p is left in n. Moving it to m keeps m
        // square-free and keeps multiples of p from dividing n later.
        if (n % p == 0) {
            n /= p;
            m *= p;
        }
    }
    // What remains in n is 1 or a single prime larger than the divisors tried, so it belongs under
    // the root as it is.
    return {k, m * n};
}

// p + q·√m with m square-free, m = 1 (and q = 0) for a rational value.
struct Surd {
    Rational p, q;
    Wide m = 1;
    static Surd rational(Rational r) { return {r, 0, 1}; }
    // Gives equal values equal fields: with m = 1 the two parts are added, so 2 + 3√1 becomes 5,
    // and a zero q drops its radicand. The arithmetic and the comparison below depend on this
    // form.
    Surd normal() const {
        if (m == 1) return {p + q, 0, 1};  // √1 is 1
        return q == Rational(0) ? Surd{p, 0, 1} : *this;
    }
    friend Surd operator+(Surd x, Surd y) {
        x = x.normal();
        y = y.normal();
        // A sum such as √2 + √3 has no place in p + q·√m. One side being rational is fine, since m
        // = 1 then gives way to the other side's radicand.
        if (x.m != 1 && y.m != 1 && x.m != y.m) throw std::runtime_error("two radicands");
        return Surd{x.p + y.p, x.q + y.q, x.m != 1 ? x.m : y.m}.normal();
    }
    friend Surd operator-(Surd x) { return {-x.p, -x.q, x.m}; }
    friend Surd operator*(Surd x, Surd y) {
        x = x.normal();
        y = y.normal();
        if (x.m != 1 && y.m != 1 && x.m != y.m) throw std::runtime_error("two radicands");
        const Wide m = x.m != 1 ? x.m : y.m;
        // (p + q√m)(r + s√m) = pr + qs·m + (ps + qr)√m. For (1 + √2)(1 − √2) that is 1 − 2 = −1
        // with a zero root part, which normal() turns into the rational −1.
        return Surd{x.p * y.p + x.q * y.q * Rational(m), x.p * y.q + x.q * y.p, m}.normal();
    }
    friend Surd operator/(Surd x, Surd y) {
        y = y.normal();
        // Only rational divisors are handled: both parts are simply divided by y.p, and a zero
        // there throws from Rational. The divisor has to be normalized first so that a root part
        // that cancelled out does not count as a surd.
        if (y.m != 1) throw std::runtime_error("division by a surd");
        return Surd{x.p / y.p, x.q / y.p, x.m}.normal();
    }
    friend bool operator==(Surd x, Surd y) {
        x = x.normal();
        y = y.normal();
        return x.p == y.p && x.q == y.q && x.m == y.m;
    }
    // The square root of a rational value only; a nested root would not fit the type. For 3/4 the
    // product 3·4 = 12 gives 2√3, and dividing by 4 gives ½√3. The denominator is positive, so a
    // negative value is caught by simplifiedRoot.
    Surd root() const {
        const Surd x = normal();
        if (x.m != 1) throw std::runtime_error("root of a surd");
        // √(n/d) = √(n·d) / d
        const auto [k, m] = simplifiedRoot(x.p.n * x.p.d);
        return Surd{0, Rational(k, x.p.d), m}.normal();
    }
};

// Text for failure messages. std::to_string has no overload for the 128-bit type, hence the cast.
std::string show(const Surd& s) {
    auto wide = [](Wide v) { return std::to_string(static_cast<long long>(v)); };
    return wide(s.p.n) + "/" + wide(s.p.d) + " + " + wide(s.q.n) + "/" + wide(s.q.d) + "√" +
           wide(s.m);
}

// A value with ± in it is two values, the "+" branch and the "−" branch.
struct Pair {
    Surd plus, minus;
    // An ordinary value has equal branches. The conversion is implicit, so numbers and symbols
    // without ± mix freely with values that have one.
    Pair(Surd v = {}) : plus(v), minus(v) {}
    Pair(Surd p, Surd m) : plus(p), minus(m) {}
    // Applies f within each branch and never across them, so a + on one side meets only the + on
    // the other. Two ± signs in one expression therefore give two values, not four.
    template <class F>
    static Pair map(const Pair& x, const Pair& y, F f) {
        return {f(x.plus, y.plus), f(x.minus, y.minus)};
    }
    friend bool operator==(const Pair& x, const Pair& y) {
        return x.plus == y.plus && x.minus == y.minus;
    }
};

// Reads the steps' notation (and the answer's «根号», «倍» and "-"): numbers,
// + − ± × /, juxtaposition as a product, ², √, parentheses and the symbols
// whose values are known.
class Evaluator {
public:
    // Filled by the checker as the steps state a, b, c, Δ and the roots. The name x is present
    // only while an equation is evaluated at a chosen point; at other times a term with x in it
    // cannot be read.
    std::map<std::u16string, Pair> symbols;

    // Recursive descent from sum() down to primary(). The position starts afresh on each call and
    // the whole text has to be used up, so a half-read term is an error and not a partial value.
    // Only a view of the text is kept, so it has to live as long as the call.
    Pair evaluate(std::u16string_view text) {
        m_text = text;
        m_at = 0;
        Pair value = sum();
        skipBlanks();
        if (m_at != m_text.size()) fail("trailing text");
        return value;
    }

private:
    // Leaves the parser by exception from any depth; the message shows the text and the position
    // reached.
    [[noreturn]] void fail(const char* what) {
        throw std::runtime_error(std::string(what) + " in «" + printable(m_text) + "» at " +
                                 std::to_string(m_at));
    }
    void skipBlanks() {
        while (m_at < m_text.size() && m_text[m_at] == u' ') ++m_at;
    }
    // Moves past the token only on a match. Blanks are skipped either way, which is harmless
    // because no rule of this notation gives them a meaning.
    bool take(std::u16string_view token) {
        skipBlanks();
        if (m_text.substr(m_at).starts_with(token)) {
            m_at += token.size();
            return true;
        }
        return false;
    }
    // The steps write the true minus sign while the answer text uses the hyphen, and both have to
    // read the same.
    bool takeMinus() { return take(u"−") || take(u"-"); }

    // Lowest level of precedence: terms joined by +, − or ±, from left to right. A leading minus
    // is not handled here but by signedPower(), further down.
    Pair sum() {
        Pair value;
        if (take(u"±")) {
            const Pair term = product();  // ±t: t and −t
            value = {term.plus, -term.minus};
        } else {
            value = product();
        }
        for (;;) {
            if (take(u"+")) {
                value = Pair::map(value, product(), [](Surd x, Surd y) { return x + y; });
            } else if (takeMinus()) {
                // Surd has no binary minus, so a difference is the sum with the negated right
                // side.
                value = Pair::map(value, product(), [](Surd x, Surd y) { return x + -y; });
            } else if (take(u"±")) {
                const Pair term = product();
                // The upper branch adds the term and the lower one subtracts it. For 1 ± √5 the
                // result is the pair 1 + √5 and 1 − √5.
                value = {value.plus + term.plus, value.minus + -term.minus};
            } else {
                return value;
            }
        }
    }
    // Tells whether a factor follows with no sign between. Digits are left out on purpose of the
    // grammar: "2 3" is then trailing text and an error instead of a silent 6. Nothing but blanks
    // is consumed here.
    bool startsFactor() {
        skipBlanks();
        if (m_at >= m_text.size()) return false;
        const char16_t ch = m_text[m_at];
        if (ch == u'(' || ch == u'[' || ch == u'√') return true;
        if (m_text.substr(m_at).starts_with(u"根号")) return true;
        for (const auto& [name, value] : symbols) {
            if (m_text.substr(m_at).starts_with(name)) return true;
        }
        return false;
    }
    // Products and quotients have equal rank and run from left to right, so 1/2x reads as (1/2)·x,
    // and a denominator of several factors needs parentheses.
    Pair product() {
        Pair value = signedPower();
        for (;;) {
            if (take(u"×") || take(u"·")) {
                value = Pair::map(value, signedPower(), [](Surd x, Surd y) { return x * y; });
            } else if (take(u"/")) {
                value = Pair::map(value, signedPower(), [](Surd x, Surd y) { return x / y; });
            } else if (take(u"倍") || startsFactor()) {  // 4ac, 2√3, 2倍根号3
                // The factor after a juxtaposition is read by power(), without a sign. The loop
                // also leaves a minus alone, so "2 − x" goes back to sum() as a difference and is
                // not taken for 2·(−x).
                value = Pair::map(value, power(), [](Surd x, Surd y) { return x * y; });
            } else {
                return value;
            }
        }
    }
    // The sign binds more loosely than ², so −3² is −9 while (−3)² is 9. The recursion lets a sign
    // follow ×, / or another sign, as in 4×−3.
    Pair signedPower() {
        if (takeMinus()) {
            const Pair v = signedPower();
            return {-v.plus, -v.minus};
        }
        return power();
    }
    Pair power() {
        Pair value = primary();
        // At most one ² is taken. Squaring multiplies each branch by itself, so the square of ±√5
        // is 5 on both.
        if (take(u"²")) value = Pair::map(value, value, [](Surd x, Surd y) { return x * y; });
        return value;
    }
    Pair primary() {
        skipBlanks();
        if (take(u"(")) {
            Pair value = sum();
            if (!take(u")")) fail("no closing parenthesis");
            return value;
        }
        if (take(u"[")) {
            Pair value = sum();
            if (!take(u"]")) fail("no closing bracket");
            return value;
        }
        if (take(u"√") || take(u"根号")) {
            // The root covers one power and not the product after it: √24/2 is (√24)/2, and √3² is
            // the root of 9. A longer radicand needs parentheses.
            const Pair v = power();
            return {v.plus.root(), v.minus.root()};
        }
        if (m_at < m_text.size() && m_text[m_at] >= u'0' && m_text[m_at] <= u'9') {
            Wide n = 0;
            while (m_at < m_text.size() && m_text[m_at] >= u'0' && m_text[m_at] <= u'9') {
                n = n * 10 + (m_text[m_at++] - u'0');
            }
            return Surd::rational(n);
        }
        // The longest known symbol: «x₁» before «x».
        std::u16string best;
        for (const auto& [name, value] : symbols) {
            if (m_text.substr(m_at).starts_with(name) && name.size() > best.size()) best = name;
        }
        // Reached when no rule fits, for example on an operator with nothing after it or on a name
        // that the steps have not yet given a value.
        if (best.empty()) fail("nothing to read");
        m_at += best.size();
        return symbols.at(best);
    }

    std::u16string_view m_text;
    std::size_t m_at = 0;
};

// Returns views into the text, which must outlive them. The result is never empty: without a
// separator, or for an empty text, the whole text is the single piece. Callers rely on that when
// they use the first or last piece.
std::vector<std::u16string_view> split(std::u16string_view text, std::u16string_view separator) {
    std::vector<std::u16string_view> pieces;
    for (;;) {
        const std::size_t at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::u16string_view::npos) return pieces;
        text.remove_prefix(at + separator.size());
    }
}

// A coefficient as the fraction num/den it was typed as, neither reduced nor normalized; den may
// be negative but the tests never leave it zero.
struct Typed {
    std::int64_t num, den;
};

// Reads the steps of one equation and checks every claim in them; returns
// what is wrong, or an empty text.
class StepsChecker {
public:
    // typedShape: the steps of an equation typed as the book prints it,
    // each method opening with «解方程 …» and the lines to its general form.
    StepsChecker(const SolveResult& result, const Typed typed[3], bool typedShape = false)
        : m_result(result), m_typed(typed), m_typedShape(typedShape) {}

    // Runs all the checks. Text the evaluator cannot read, and a symbol looked up before it was
    // given a value, arrive as exceptions and become faults too, so the caller has one result to
    // look at. The result must hold steps, since they are dereferenced without a test.
    std::string check() {
        try {
            return checkAll();
        } catch (const std::exception& e) {
            return e.what();
        }
    }

private:
    std::string checkAll() {
        // The formula lines have to come first: reading them fills m_eval with a, b, c, Δ, x₁ and
        // x₂, and the checks of the other methods compare with those values.
        const std::string fault = checkFormula();
        if (!fault.empty()) return "公式法: " + fault;
        const Steps& steps = *m_result.steps;
        for (Method method : methodsOf(steps)) {
            if (method == Method::Formula) continue;
            const std::string methodFault =
                checkMethod(method, testtext::linearLines(linesOf(steps, method)));
            if (!methodFault.empty()) {
                return printable(std::u16string(methodName(method))) + ": " + methodFault;
            }
        }
        // The lines have been checked as text by now; this last pass checks the numbers stored
        // beside them, which could be wrong even where the lines read true.
        return checkMethodsWork(steps);
    }

    // Reads the formula method's lines in order, letting chain() learn each symbol as it is
    // introduced, and then compares what was learned with the stored work, the typed coefficients
    // and the answer text.
    std::string checkFormula() {
        const Steps& steps = *m_result.steps;
        const Work& w = steps.work;
        std::optional<Pair> formula;
        // For a typed equation the first lines are equations on the way to the general form, not
        // chains of values. This holds until the line that starts by stating a.
        bool opening = m_typedShape;
        const std::vector<std::u16string> formulaLines =
            testtext::linearLines(linesOf(steps, Method::Formula));
        for (std::u16string_view line : formulaLines) {
            if (opening) {
                std::u16string_view rest = line;
                // The heading is two characters long. It is removed from a copy, because
                // wayToGeneralForm() expects the line whole.
                if (rest.starts_with(u"解：")) rest.remove_prefix(2);
                if (!rest.starts_with(u"a = ")) {
                    if (auto fault = wayToGeneralForm(line); fault && !fault->empty())
                        return *fault;
                    continue;
                }
                // The line that states a is not skipped: it goes on to the checks below, where
                // chain() gives a, b and c their values.
                opening = false;
            }
            if (line.starts_with(u"解：")) line.remove_prefix(2);
            if (line.starts_with(u"去分母，方程两边同乘 ")) {
                if (auto fault = clearing(line, w)) return *fault;
                continue;
            }
            if (line.starts_with(kTimesMinusOne)) {
                // a < 0: the equation times −1, so that 2a is positive.
                if (w.a >= 0) return "times −1 with a > 0";
                // The lines carry on with the negated coefficients while the work keeps the
                // original ones, so the equation is compared with −a, −b and −c. For −x² + 5x − 6
                // = 0 the line has to say x² − 5x + 6 = 0.
                line.remove_prefix(kTimesMinusOne.size());
                if (auto fault = isEquation(line, -w.a, -w.b, -w.c)) return *fault;
                continue;
            }
            for (std::u16string_view clause : split(line, u"，")) {
                // A clause without an equals sign is a statement about the number of roots, such
                // as «Δ < 0». One with a comparison at the end of a chain of values is left to
                // chain().
                if (clause.find(u" = ") == std::u16string_view::npos) {
                    if (auto fault = verdict(clause)) return *fault;
                    continue;
                }
                if (auto fault = chain(clause, formula)) return *fault;
            }
        }
        auto known = [this](std::u16string_view name) {
            return m_eval.symbols.count(std::u16string(name)) > 0;
        };
        // Tested before value() is used, so that a symbol the lines left out is reported by this
        // message and not by the map's own exception.
        if (!known(u"a") || !known(u"b") || !known(u"c") || !known(u"Δ"))
            return "a, b, c or Δ never said";
        const Surd a = value(u"a"), b = value(u"b"), c = value(u"c"), delta = value(u"Δ");
        // work agrees with the lines (times −1 where a < 0) and with what was typed.
        const std::int64_t sign = w.a < 0 ? -1 : 1;
        // Δ takes no sign factor: negating a, b and c together leaves b² − 4ac as it was.
        if (!(a == whole(sign * w.a) && b == whole(sign * w.b) && c == whole(sign * w.c) &&
              delta == whole(w.delta))) {
            return "work differs from the lines";
        }
        const std::int64_t abc[3] = {w.a, w.b, w.c};
        for (int i = 0; i < 3; ++i) {
            // Multiplied across to stay in whole numbers. For 3/−4 typed and a scale of 4 the
            // coefficient must be −3, since 4·3 = (−3)·(−4).
            if (std::int64_t{w.scale} * m_typed[i].num != abc[i] * m_typed[i].den) {
                return "scale × typed is not the coefficient";
            }
        }
        if (!(delta == b * b + -(whole(4) * a * c))) return "Δ is not b² − 4ac";
        if (m_result.outcome == Outcome::NoRealRoots) {
            // The lines cannot be empty here, because a, b, c and Δ were all learned from them.
            if (formulaLines.back() != u"Δ < 0，方程没有实数根")
                return "no-real-roots ending missing";
            return delta.p.n < 0 ? "" : "no real roots for Δ ≥ 0";
        }
        // √delta = rootOutside·√rootInside, the inside square-free.
        if (std::int64_t{w.rootOutside} * w.rootOutside * w.rootInside != w.delta ||
            simplifiedRoot(w.rootInside).first != 1) {
            return "root_outside and root_inside do not make √delta";
        }
        if (!formula || !known(u"x₁") || !known(u"x₂")) return "no formula line or no roots";
        const Surd x1 = value(u"x₁"), x2 = value(u"x₂");
        for (const Surd& x : {x1, x2}) {
            // Exact substitution: for a root with a surd the rational part and the root part both
            // have to vanish, so no tolerance is involved.
            if (!(a * x * x + b * x + c == whole(0))) return "a root that is no root: " + show(x);
        }
        // Times −1, the formula's + gives the answer's second root.
        const Surd& first = sign > 0 ? formula->plus : formula->minus;
        // For −x² + 5x − 6 = 0 the lines solve x² − 5x + 6 = 0, whose + branch is 3 and whose −
        // branch is 2. The answer divides by the negative 2a = −2 and lists 2 first, hence the
        // swap.
        const Surd& second = sign > 0 ? formula->minus : formula->plus;
        if (!(x1 == first && x2 == second)) return "roots other than the formula's";
        // The last line agrees with the answer's X1 and X2.
        const std::vector<std::u16string_view> shown = split(m_result.text, u"\r\n");
        // The root lines sit one place earlier in an answer of five lines. The first five
        // characters of a root line stand before the value and are cut off.
        const std::size_t at = shown.size() == 5 ? 1 : 2;
        if (!(m_eval.evaluate(shown[at].substr(5)).plus == x1 &&
              m_eval.evaluate(shown[at + 1].substr(5)).plus == x2)) {
            return "roots other than the answer's";
        }
        return "";
    }

    bool realRoots() const { return m_result.outcome == Outcome::Answer; }

    // One method's lines: the cleared equation, every equation in x
    // equivalent to a x² + b x + c = 0 (a quadratic one a multiple of it, the
    // linear ones, «或» and «±» each giving a root, together exactly the
    // roots), every chain of values equal, each reason true, and the last
    // line the answer's roots or the reason there are none.
    std::string checkMethod(Method method, const std::vector<std::u16string>& lines) {
        const Work& w = m_result.steps->work;
        if (lines.empty()) return "no lines";
        // Without factors, and without a typed equation to open with, the method consists of the
        // single line that says why.
        if (method == Method::Factor && !methods::factoredOf(*m_result.steps)->factors &&
            !m_typedShape) {
            return lines.size() == 1 ? notFactorable(lines.front()) : "more than the reason";
        }
        // Roots of the linear equations met so far, over all lines of the method, compared with
        // the answer only at the roots line.
        std::vector<Surd> linearRoots;
        std::size_t first = 0;
        if (m_typedShape) {
            if (!lines[0].starts_with(u"解方程 ")) return "the typed equation not first";
            if (auto fault = wayToGeneralForm(lines[0]); fault && !fault->empty()) return *fault;
            first = 1;
            if (lines.size() < 2) return "nothing after the typed equation";
        }
        // Can be true only for a typed equation, as the other case has returned above. The lines
        // before the last are then still checked as equations.
        const bool reasonOnly =
            method == Method::Factor && !methods::factoredOf(*m_result.steps)->factors;
        for (std::size_t i = first; i < lines.size(); ++i) {
            std::u16string_view line = lines[i];
            const bool last = i + 1 == lines.size();
            if (reasonOnly && last) return notFactorable(line);
            if (i == first && !line.starts_with(u"解：")) return "no 解： on the first line";
            if (line.starts_with(u"解：")) line.remove_prefix(2);
            if (line.starts_with(u"去分母，方程两边同乘 ")) {
                if (auto fault = clearing(line, w)) return *fault;
                continue;
            }
            // This ending counts only where b really is zero; with any other b the line goes on to
            // be read as an equation and fails.
            if (method == Method::Square && w.b == 0 && last &&
                line == u"一次项系数 b = 0，方程中没有一次项，不需要配方，请用直接开平方法") {
                return "";
            }
            if (line == u"因为任何实数的平方都不会是负数，所以原方程没有实数根") {
                // The claim has to be true and has to end the method, so a step written after it
                // is a fault as well.
                if (realRoots() || !last) return "no real roots said wrongly";
                return "";
            }
            if (line.starts_with(u"x₁ = ")) {
                // Roots may be stated once only, as the last line, and only where the outcome has
                // some.
                if (!last || !realRoots()) return "roots before the end, or without any";
                const std::string fault = rootsLine(line);
                if (!fault.empty()) return fault;
                return linearRootsAreTheRoots(linearRoots);
            }
            if (const std::size_t said = line.find(u"，得 "); said != std::u16string_view::npos) {
                // What comes before «，得 » describes the operation and is not evaluated; the
                // equation after it is what has to hold. The marker is three characters long.
                line.remove_prefix(said + 3);
            }
            if (line.starts_with(u"即 ")) line.remove_prefix(2);
            // Each alternative is an equation of its own and adds its roots to the same list, so
            // (x − 2) = 0 或 (x − 3) = 0 contributes 2 and 3.
            for (std::u16string_view clause : split(line, u" 或 ")) {
                if (auto fault = equationInX(clause, linearRoots)) return *fault;
            }
        }
        // Leaving the loop means that no line was a proper ending, since the roots, the reason
        // against factoring and the reason for no roots all return from inside it.
        return realRoots() ? "does not end on the roots" : "does not end on why there are none";
    }

    // The linear equations, where there are some, give exactly the roots.
    std::string linearRootsAreTheRoots(const std::vector<Surd>& linearRoots) {
        // A method may pass from a quadratic equation to its roots without a linear one in
        // between, and then there is nothing to compare.
        if (linearRoots.empty()) return "";
        const Surd x1 = value(u"x₁"), x2 = value(u"x₂");
        auto found = [&](const Surd& x) {
            for (const Surd& r : linearRoots) {
                if (r == x) return true;
            }
            return false;
        };
        // Compared in both directions as sets: no equation may give a foreign root, and neither
        // root may lack its equation. A double root or a repeated equation therefore does no harm.
        for (const Surd& r : linearRoots) {
            if (!(r == x1 || r == x2)) return "a linear equation with another root: " + show(r);
        }
        return found(x1) && found(x2) ? "" : "a root no linear equation gives";
    }

    // «Δ = −4 < 0，…» or «Δ = 24 不是完全平方数，…»: Δ as the steps say it.
    std::string notFactorable(std::u16string_view line) {
        const Work& w = m_result.steps->work;
        const std::u16string_view head = line.substr(0, line.find(u"，"));
        if (head.ends_with(u" < 0")) {
            // «Δ = » and « < 0» take four characters each, so for «Δ = −4 < 0» the two characters
            // left are «−4».
            const Surd said = m_eval.evaluate(head.substr(4, head.size() - 8)).plus;
            return said == whole(w.delta) && w.delta < 0 ? "" : "a wrong negative Δ";
        }
        if (head.ends_with(u" 不是完全平方数")) {
            // «Δ = » takes four characters and the ending eight, twelve together, which leaves
            // «24» in the example above.
            const Surd said = m_eval.evaluate(head.substr(4, head.size() - 12)).plus;
            // A negative Δ is replaced by zero because simplifiedRoot() would throw on it; the
            // sign is tested on its own in the next line. A whole number is a perfect square
            // exactly when no radicand other than 1 remains.
            const bool square = simplifiedRoot(w.delta < 0 ? 0 : w.delta).second == 1;
            return said == whole(w.delta) && w.delta >= 0 && !square ? "" : "a wrong non-square Δ";
        }
        return "«" + printable(line) + "» is no reason";
    }

    // «x₁ = v1，x₂ = v2» or «x₁ = x₂ = v»: the answer's roots in its order.
    std::string rootsLine(std::u16string_view line) {
        const Surd x1 = value(u"x₁"), x2 = value(u"x₂");
        // Has to be tried before the split, which would find one part instead of two. The prefix
        // «x₁ = x₂ = » is ten characters long.
        if (line.starts_with(u"x₁ = x₂ = ")) {
            const Surd v = m_eval.evaluate(line.substr(10)).plus;
            return v == x1 && v == x2 ? "" : "equal roots other than the answer's";
        }
        const std::vector<std::u16string_view> parts = split(line, u"，");
        if (parts.size() != 2 || !parts[1].starts_with(u"x₂ = ")) return "not a roots line";
        // Compared place by place, so the right roots in the wrong order are a fault.
        const bool same = m_eval.evaluate(parts[0].substr(5)).plus == x1 &&
                          m_eval.evaluate(parts[1].substr(5)).plus == x2;
        return same ? "" : "roots other than the answer's, or in another order";
    }

    // «t0 = t1 = …» with x in t0 alone: t1, t2, … equal; t0 = t1 a multiple
    // of the equation (quadratic) or giving roots (linear, one per branch of
    // «±»).
    std::optional<std::string> equationInX(std::u16string_view clause,
                                           std::vector<Surd>& linearRoots) {
        const Work& w = m_result.steps->work;
        const std::vector<std::u16string_view> terms = split(clause, u" = ");
        if (terms.size() < 2) return "«" + printable(clause) + "» is no equation";
        auto valueOf = [&](std::u16string_view term) {
            // A leading ± reads as 0 ± …
            return m_eval.evaluate(term.starts_with(u"±") ? u"0 " + std::u16string(term)
                                                          : std::u16string(term));
        };
        // x on the right too only in an equation as typed: «3x(x − 1) = 2(x − 1)».
        const bool xRight = terms[1].find(u'x') != std::u16string_view::npos;
        // With x on both sides there is one left and one right term to subtract; a third term
        // could not be compared as a plain value.
        if (xRight && terms.size() > 2) return "«" + printable(clause) + "»: x in a chain";
        const Pair right = xRight ? Pair{} : valueOf(terms[1]);
        for (std::size_t t = 2; t < terms.size(); ++t) {
            if (!(valueOf(terms[t]) == right)) return "«" + printable(clause) + "»: unequal terms";
        }
        // f(x) = t0 − t1 at x = 0, 1, −1 and 2, branch by branch.
        auto at = [&](std::int64_t x) {
            // x has a value only for these evaluations and is erased again, so that a later term
            // cannot pick up a leftover number.
            m_eval.symbols[u"x"] = whole(x);
            const Pair v = m_eval.evaluate(terms[0]);
            const Pair r = xRight ? m_eval.evaluate(terms[1]) : right;
            m_eval.symbols.erase(u"x");
            return Pair::map(v, r, [](Surd l, Surd r) { return l + -r; });
        };
        // Three points fix a quadratic and the fourth tests it. For x² − 5x + 6 the values are 6,
        // 2, 12 and 0: c = 6, a = (2 + 12)/2 − 6 = 1, b = (2 − 12)/2 = −5, and 4a + 2b + c = 0
        // agrees with f(2). A cubic term would fail that last comparison.
        const Pair f0 = at(0), f1 = at(1), fm = at(-1), f2 = at(2);
        for (bool plus : {true, false}) {
            auto pick = [plus](const Pair& p) { return plus ? p.plus : p.minus; };
            const Surd c = pick(f0);
            const Surd a = (pick(f1) + pick(fm)) / whole(2) + -c;
            const Surd b = (pick(f1) + -pick(fm)) / whole(2);
            if (!(whole(4) * a + whole(2) * b + c == pick(f2))) {
                return "«" + printable(clause) + "» is not a quadratic in x";
            }
            if (!(a == whole(0))) {
                // Proportional to the work's equation, tested by products instead of a quotient.
                // 2x² − 10x + 12 passes against 1, −5, 6 because 2·(−5) = −10·1 and 2·6 = 12·1.
                if (!(a * whole(w.b) == b * whole(w.a) && a * whole(w.c) == c * whole(w.a))) {
                    return "«" + printable(clause) + "» is another equation";
                }
            } else if (!(b == whole(0))) {
                // With ± the two branches give the two roots: x + 1 = ±2 yields 1 and then −3.
                // Without ± the same root is added twice, which the later comparison ignores.
                linearRoots.push_back(-c / b);
            } else {
                return "«" + printable(clause) + "» has no x";
            }
        }
        return std::nullopt;
    }

    // Each method's work against the whole-number equation.
    std::string checkMethodsWork(const Steps& steps) {
        const Work& w = steps.work;
        const Rational a(w.a), b(w.b), c(w.c);
        auto fraction = [](const Ratio& r) -> std::optional<Rational> {
            // A fraction that is not in lowest terms, or has a denominator below 1, counts as a
            // fault. As gcd(0, den) is den, zero passes only as 0/1.
            if (r.den <= 0 || std::gcd(r.num, r.den) != 1) return std::nullopt;
            return Rational(r.num, r.den);
        };
        // (x + h)² = k is x² + 2h x + h² − k = 0.
        const auto h = fraction(methods::completedSquareOf(steps)->h),
                   k = fraction(methods::completedSquareOf(steps)->k);
        if (!h || !k) return "配方法: h or k not reduced";
        // For x² − 5x + 6 the values are h = −5/2 and k = 1/4: 2h = −5 gives b, and 25/4 − 1/4 = 6
        // gives c.
        if (!(a * Rational(2) * *h == b && a * (*h * *h + -*k) == c)) return "配方法: wrong h or k";
        const bool square = w.delta >= 0 && simplifiedRoot(w.delta).second == 1;
        const std::optional<methods::Factors>& factors = methods::factoredOf(steps)->factors;
        // Rational factors exist exactly when Δ is a perfect square, zero included, so both a
        // missing factorization and an unexpected one are faults.
        if (factors.has_value() != square) return "因式分解法 offered wrongly";
        if (const auto& f = factors) {
            const Wide pr = Wide{f->p} * f->r, ps = Wide{f->p} * f->s, qr = Wide{f->q} * f->r,
                       qs = Wide{f->q} * f->s;
            // The form content·(p x + q)(r x + s) is made unique up to the order of the factors:
            // positive leading terms, no common factor inside either bracket, and the sign kept in
            // the content. A zero q forces p = 1, since gcd(p, 0) is p.
            if (f->p <= 0 || f->r <= 0 || std::gcd(f->p, f->q) != 1 || std::gcd(f->r, f->s) != 1 ||
                (f->content < 0) != (w.a < 0)) {
                return "因式分解法: factors not in their usual terms";
            }
            // For 2x² + 5x − 3 = (2x − 1)(x + 3) the products are pr = 2, ps + qr = 6 − 1 = 5 and
            // qs = −3, with content 1.
            if (f->content * pr != w.a || f->content * (ps + qr) != w.b || f->content * qs != w.c) {
                return "因式分解法: the factors do not make the equation";
            }
        }
        const methods::RootTaken* root = methods::rootTakenOf(steps);
        if (root && root->shape) {
            // k(p x + q)² = r is a x² + b x + c = 0 up to a factor.
            const methods::SquareShape& s = *root->shape;
            const auto k = fraction(s.k), p = fraction(s.p), q = fraction(s.q), r = fraction(s.r);
            if (!k || !p || !q || !r) return "直接开平方法: shape not reduced";
            const Rational sa = *k * *p * *p, sb = Rational(2) * *k * *p * *q,
                           sc = *k * *q * *q + -*r;
            // 2(x − 1)² = 8 expands to 2, −4 and 2 − 8 = −6, which is twice x² − 2x − 3: 2·(−2) =
            // −4·1 and 2·(−3) = −6·1.
            if (!(sa * b == sb * a && sa * c == sc * a)) return "直接开平方法: another shape";
            return "";
        }
        // Without a square shape in the equation as typed, the method fits only if there is no x
        // term.
        if ((root != nullptr) != (w.b == 0)) return "直接开平方法 offered wrongly";
        if (root) {
            const auto rootK = fraction(root->k);
            // Here the equation reads x² = k, so a·k = −c; for 2x² − 8 = 0 that means k = 4.
            if (!rootK || !(-(a * *rootK) == c)) return "直接开平方法: wrong k";
        }
        return "";
    }

    static Surd whole(std::int64_t v) { return Surd::rational(Wide{v}); }
    // The + branch is enough for the symbols read through here, which stand for single values. A
    // name not yet learned throws, and check() reports it.
    Surd value(std::u16string_view name) { return m_eval.symbols.at(std::u16string(name)).plus; }

    static constexpr std::u16string_view kTimesMinusOne = u"两边同乘 −1，得 ";

    // «去分母，方程两边同乘 d，得 equation»: d is the scale, and the equation is
    // a x² + b x + c = 0 of the work.
    std::optional<std::string> clearing(std::u16string_view line, const Work& w) {
        constexpr std::u16string_view kThen = u"，得 ";
        line.remove_prefix(std::u16string_view(u"去分母，方程两边同乘 ").size());
        const std::size_t then = line.find(kThen);
        if (then == std::u16string_view::npos) return "no «，得» after the scale";
        // The printed factor has to be the stored scale, and at least 2: with a scale of 1 there
        // are no denominators to clear and the step has no place.
        if (m_eval.evaluate(line.substr(0, then)).plus != whole(w.scale) || w.scale < 2) {
            return "a scale other than d";
        }
        // Compared with the work's own signs, since multiplying by −1 is a separate step.
        return isEquation(line.substr(then + kThen.size()), w.a, w.b, w.c);
    }

    // The equation's coefficients are read by evaluating it at x = 0, 1 and −1.
    std::optional<std::string> isEquation(std::u16string_view equation, std::int64_t wa,
                                          std::int64_t wb, std::int64_t wc) {
        // Stricter than equationInX(): the right side must be a plain zero and the coefficients
        // must match exactly, so a multiple of the equation is a fault.
        if (!equation.ends_with(u" = 0")) return "not an equation";
        equation.remove_suffix(4);
        auto at = [&](std::int64_t x) {
            m_eval.symbols[u"x"] = whole(x);
            const Surd v = m_eval.evaluate(equation).plus;
            m_eval.symbols.erase(u"x");
            return v;
        };
        const Surd c = at(0), plus = at(1), minus = at(-1);
        const Surd a = (plus + minus) / whole(2) + -c;
        const Surd b = (plus + -minus) / whole(2);
        if (!(a == whole(wa) && b == whole(wb) && c == whole(wc))) {
            return "the equation is not a·x² + b·x + c = 0";
        }
        return std::nullopt;
    }

    // Each sentence is accepted only with the sign of Δ that makes it true. Δ must have been
    // stated in an earlier clause.
    std::optional<std::string> verdict(std::u16string_view clause) {
        const Surd delta = value(u"Δ");
        const int sign = delta.p.n > 0 ? 1 : (delta.p.n < 0 ? -1 : 0);
        if (clause == u"方程有两个不相等的实数根" && sign > 0) return std::nullopt;
        if (clause == u"方程有两个相等的实数根" && sign == 0) return std::nullopt;
        if (clause == u"方程没有实数根" && sign < 0) return std::nullopt;
        if (clause == u"Δ < 0" && sign < 0) return std::nullopt;
        return "«" + printable(clause) + "» is not true";
    }

    // «t0 = t1 = … [> 0]»: every term equal. A term that is a symbol not yet
    // known (a, Δ, x₁, …) is given the chain's value; «x» stands for the
    // formula's two values.
    std::optional<std::string> chain(std::u16string_view clause, std::optional<Pair>& formula) {
        std::vector<std::u16string_view> terms = split(clause, u" = ");
        // A reference into the list, so cutting the comparison off here also changes the term the
        // loop below evaluates.
        std::u16string_view& last = terms.back();
        // The sign the chain claims for its value: 1 for « > 0», −1 for « < 0», and 2 when it
        // claims none.
        int relation = 2;  // none
        for (auto [text, r] : {std::pair{u" > 0", 1}, std::pair{u" < 0", -1}}) {
            if (last.ends_with(text)) {
                last.remove_suffix(4);
                relation = r;
            }
        }
        std::vector<std::u16string> unknown;
        bool isFormula = false;
        std::optional<Pair> value;
        for (std::u16string_view term : terms) {
            const std::u16string name(term);
            if (name == u"x") {
                isFormula = true;
                continue;
            }
            // Only a name without a value is set aside to be learned. Once known, the same name is
            // evaluated like any other term, so restating it with a different value is a fault.
            if ((name == u"a" || name == u"b" || name == u"c" || name == u"Δ" || name == u"x₁" ||
                 name == u"x₂") &&
                m_eval.symbols.count(name) == 0) {
                unknown.push_back(name);
                continue;
            }
            const Pair v = m_eval.evaluate(term);
            // Compared with the term just before, which makes all of them equal. In «Δ = (−5)² −
            // 4×1×6 = 1 > 0» both terms give 1, Δ then becomes 1, and 1 > 0 is tested last.
            if (value && !(*value == v)) {
                return "«" + printable(clause) + "»: " + show(value->plus) + " ≠ " + show(v.plus);
            }
            value = v;
        }
        // A chain of new names only, or of x alone, has no number to give them.
        if (!value) return "«" + printable(clause) + "» says nothing";
        // Learned after the loop, when the whole chain has proved consistent. Several names may
        // share one value, as in «x₁ = x₂ = v».
        for (const std::u16string& name : unknown) m_eval.symbols[name] = *value;
        if (isFormula) formula = value;
        if (relation != 2) {
            // The denominator is positive, so the numerator carries the sign. A value with a root
            // part is rejected, because its sign cannot be read from p alone.
            const Wide n = value->plus.normal().p.n;
            if (value->plus.normal().m != 1 || (relation > 0 ? n <= 0 : n >= 0)) {
                return "«" + printable(clause) + "» is not true";
            }
        }
        return std::nullopt;
    }

    // «解方程 E», «解：整理，得 E», «移项，得 E»: E an equation in x with the
    // equation's roots. Empty when the line is none of these.
    std::optional<std::string> wayToGeneralForm(std::u16string_view line) {
        if (line.starts_with(u"解方程 "))
            line.remove_prefix(4);
        else if (line.starts_with(u"解："))
            line.remove_prefix(2);
        if (const std::size_t said = line.find(u"，得 "); said != std::u16string_view::npos)
            line.remove_prefix(said + 3);
        std::vector<Surd> linearRoots;
        if (auto fault = equationInX(line, linearRoots)) return fault;
        // A quadratic cannot turn into a linear equation by expanding and collecting terms, so one
        // here means that a step dropped something.
        if (!linearRoots.empty()) return "a linear equation on the way to the general form";
        // Success is an empty text and not nullopt, which is why callers test for a fault that is
        // not empty.
        return std::string();
    }

    // The result and the array of typed coefficients are referred to and not copied, so both have
    // to outlive the checker.
    const SolveResult& m_result;
    const Typed* m_typed;
    bool m_typedShape = false;
    // Shared by all the checks of one equation: symbols learned from the formula lines stay known
    // for the other methods. A new equation needs a new checker, or the old values would be
    // compared with its lines.
    Evaluator m_eval;
};

// A coefficient as typed: whole, or a fraction; now and then in full width.
class Generator {
public:
    // Returns the text for one input box and sets typed to the same number, so the checker can
    // compare without parsing the text itself.
    std::u16string box(Typed& typed) {
        std::u16string text;
        typed = {whole(-40, 40), 1};
        if (pick(3) == 0) {
            typed.den = whole(-12, 12);
            // A zero denominator is replaced so that the text is a valid fraction. Negative ones
            // are kept, which makes texts such as 3/-4 part of the test.
            if (typed.den == 0) typed.den = 7;
            text = ascii(typed.num) + u"/" + ascii(typed.den);
        } else {
            text = ascii(typed.num);
        }
        if (pick(10) == 0) text = fullWidth(text);
        return text;
    }

private:
    std::int64_t pick(std::int64_t n) { return m_draws.between(0, n - 1); }
    std::int64_t whole(std::int64_t low, std::int64_t high) { return m_draws.between(low, high); }
    static std::u16string ascii(std::int64_t v) {
        const std::string digits = std::to_string(v);
        return std::u16string(digits.begin(), digits.end());
    }
    static std::u16string fullWidth(std::u16string text) {
        // The printable characters from ! to ~ have full-width forms at a constant distance: 5 at
        // U+0035 becomes U+FF15. The text holds only digits, - and /, all within that range.
        for (char16_t& ch : text) ch = static_cast<char16_t>(ch - u'!' + u'！');
        return text;
    }
    testdraws::Draws m_draws{20261216};
};

// Solves one equation with its steps and checks them; counts what it saw.
struct Tally {
    // Counts of the equations that reached each kind of result. The tests compare them with
    // minimums, so that a run in which hardly anything was checked does not pass.
    int answers = 0, noRealRoots = 0, factored = 0, rootTaken = 0;
};

// Every method's lines under its name, for a failure's message.
std::string everyMethod(const Steps& steps) {
    std::string lines;
    for (Method method : methodsOf(steps)) {
        lines += "\n " + printable(std::u16string(methodName(method)));
        for (const std::u16string& line : testtext::linearLines(linesOf(steps, method)))
            lines += "\n  " + printable(line);
    }
    return lines;
}

void expectTrueSteps(const std::u16string& a, const std::u16string& b, const std::u16string& c,
                     const Typed typed[3], Tally& tally) {
    const SolveResult result = solve(a, b, c, Detail::WithSteps);
    const bool hasSteps =
        result.outcome == Outcome::Answer || result.outcome == Outcome::NoRealRoots;
    // ASSERT and FAIL leave only this function, so the callers look at HasFailure() themselves to
    // stop their loops.
    ASSERT_EQ(result.steps.has_value(), hasSteps)
        << printable(a) << ", " << printable(b) << ", " << printable(c);
    // Equations that end in an error, for example with a = 0, have no steps to check and are not
    // counted.
    if (!hasSteps) return;
    ++(result.outcome == Outcome::Answer ? tally.answers : tally.noRealRoots);
    if (methods::factoredOf(*result.steps)->factors) ++tally.factored;
    if (methods::rootTakenOf(*result.steps)) ++tally.rootTaken;
    const std::string fault = StepsChecker(result, typed).check();
    if (!fault.empty()) {
        FAIL() << printable(a) << ", " << printable(b) << ", " << printable(c) << ": " << fault
               << everyMethod(*result.steps);
    }
}

TEST(StepsTruth, EveryStepOfThousandsOfEquationsIsTrue) {
    Generator generator;
    Tally tally;
    // Stops at the first failure, since one message with all its steps is easier to read than
    // thousands.
    for (int i = 0; i < 6000 && !HasFatalFailure() && !HasFailure(); ++i) {
        Typed typed[3];
        const std::u16string a = generator.box(typed[0]);
        const std::u16string b = generator.box(typed[1]);
        const std::u16string c = generator.box(typed[2]);
        expectTrueSteps(a, b, c, typed, tally);
    }
    if (HasFailure()) return;
    // The generator reaches both kinds of steps in numbers.
    EXPECT_GT(tally.answers, 2000);
    EXPECT_GT(tally.noRealRoots, 500);
}

// Small whole coefficients, where b = 0, c = 0, Δ = 0 and rational roots
// are common, and coefficients near the 32-bit limit.
TEST(StepsTruth, EveryMethodOnSmallAndLimitCoefficients) {
    auto text = [](std::int64_t v) {
        const std::string digits = std::to_string(v);
        return std::u16string(digits.begin(), digits.end());
    };
    std::vector<std::array<std::int64_t, 3>> equations;
    for (std::int64_t a = -6; a <= 6; ++a) {
        for (std::int64_t b = -9; b <= 9; ++b) {
            for (std::int64_t c = -9; c <= 9; ++c) {
                // With a = 0 the equation is not quadratic. The remaining 12·19·19 gives 4332
                // equations, and the block below adds 48.
                if (a != 0) equations.push_back({a, b, c});
            }
        }
    }
    // 4·536870911 = 2147483644 and 46340² = 2147395600 both stay just below 2³¹. When a and c have
    // opposite signs their sum, 4294879244, does not, so Δ needs more than 32 bits.
    for (std::int64_t a : {536870911, -536870911, 1, -1}) {
        for (std::int64_t b : {46340, -46340, 1, 0}) {
            for (std::int64_t c : {0, 1, -1}) equations.push_back({a, b, c});
        }
    }
    Tally tally;
    for (const auto& [a, b, c] : equations) {
        const Typed typed[3] = {{a, 1}, {b, 1}, {c, 1}};
        expectTrueSteps(text(a), text(b), text(c), typed, tally);
        if (HasFailure()) return;
    }
    EXPECT_GT(tally.factored, 500);
    EXPECT_GT(tally.rootTaken, 150);
}

// ---------------------------------------------------------------------------
// Equations typed as the book prints them

// a x² + b x + c as whole numbers, the test's own arithmetic.
struct Quadratic {
    // The constant comes first, so braces list coefficients by rising power: {v, u, 0} is u x + v.
    // Writing them in the order a, b, c would swap the ends without any error.
    std::int64_t c = 0, b = 0, a = 0;
    friend Quadratic operator+(Quadratic x, Quadratic y) {
        return {x.c + y.c, x.b + y.b, x.a + y.a};
    }
    friend Quadratic operator-(Quadratic x, Quadratic y) {
        return {x.c - y.c, x.b - y.b, x.a - y.a};
    }
    friend Quadratic operator*(std::int64_t k, Quadratic x) { return {k * x.c, k * x.b, k * x.a}; }
};

// (p x + q)(r x + s)
Quadratic times(std::int64_t p, std::int64_t q, std::int64_t r, std::int64_t s) {
    // times(2, −1, 1, 3) is (2x − 1)(x + 3) and gives c = −3, b = 6 − 1 = 5, a = 2. With p = 0 and
    // q = 1 the first factor is 1, which is how a single linear expression is written below.
    return {q * s, p * s + q * r, p * r};
}

// An equation typed by a student, and the general form it must read as.
struct StudentEquation {
    std::u16string text;
    Quadratic left, right;
    // Also the index into the counters of the test, so a new shape needs a larger array there.
    int shape = 0;  // 0 square, 1 common factor, 2 two squares, 3 product, 4 terms
};

// Writes equations the way students type them: x² or x^2, ×, *, · or
// nothing between factors, the three minus signs, blanks here and there, the
// sides either way round.
class TypedGenerator {
public:
    // Draws the numbers first, then builds the text and both sides from the same numbers, so the
    // expected equation does not depend on anything reading the text back.
    StudentEquation next() {
        StudentEquation eq;
        eq.shape = static_cast<int>(pick(5));
        switch (eq.shape) {
            case 0: {  // k(p x + q)² + s = r
                const std::int64_t k = nonzero(-3, 3), p = nonzero(-3, 3), q = whole(-5, 5),
                                   s = whole(-6, 6), r = whole(-9, 9);
                std::u16string left = factor(k) + group(p, q) + square();
                if (s != 0) left += afterSign(s);
                eq.left = k * times(p, q, p, q) + Quadratic{s, 0, 0};
                eq.right = {r, 0, 0};
                eq.text = left + u" = " + number(r);
                break;
            }
            case 1: {  // m x(p x + q) = n(p x + q), or x(p x + q) + p x + q = 0
                // p stays positive because the second form writes its own « + » before p x, and a
                // negative p would put two signs in a row.
                const std::int64_t m = nonzero(-4, 4), n = nonzero(-6, 6), p = nonzero(1, 3),
                                   q = nonzero(-5, 5);
                if (pick(2) == 0) {
                    eq.text = factor(m) + u"x" + group(p, q) + u" = " + factor(n) + group(p, q);
                    eq.left = m * times(1, 0, p, q);
                    eq.right = n * times(0, 1, p, q);
                } else {
                    eq.text = u"x" + group(p, q) + u" + " + linear(p, q, false) + u" = 0";
                    eq.left = times(1, 0, p, q) + times(0, 1, p, q);
                }
                break;
            }
            case 2: {  // (p x + q)² = (r x + s)²
                // p and r may have equal squares. Then x² cancels and the equation is not
                // quadratic, a case the test expects as an error.
                const std::int64_t p = nonzero(-3, 3), q = whole(-5, 5), r = nonzero(-3, 3),
                                   s = whole(-5, 5);
                eq.text = group(p, q) + square() + u" = " + group(r, s) + square();
                eq.left = times(p, q, p, q);
                eq.right = times(r, s, r, s);
                break;
            }
            case 3: {  // t(p x + q)(r x + s) = u x + v
                const std::int64_t t = nonzero(-3, 3), p = nonzero(-3, 3), q = whole(-5, 5),
                                   r = nonzero(-3, 3), s = whole(-5, 5), u = whole(-4, 4),
                                   v = whole(-9, 9);
                // With u = 0 the right side is written as a bare number, because linear() would
                // print 0x for it.
                eq.text = factor(t) + group(p, q) + timesSign() + group(r, s) + u" = " +
                          (u == 0 ? number(v) : linear(u, v, pick(2) == 0));
                eq.left = t * times(p, q, r, s);
                eq.right = {v, u, 0};
                break;
            }
            default: {  // terms on both sides in any order, like terms apart
                // Any coefficient may be zero here, so a side can be empty or x² can cancel
                // between the sides.
                eq.left = {whole(-9, 9), whole(-9, 9), whole(-5, 5)};
                eq.right = {whole(-9, 9), whole(-9, 9), whole(-5, 5)};
                eq.text = terms(eq.left) + u" = " + terms(eq.right);
                break;
            }
        }
        return eq;
    }

private:
    std::int64_t pick(std::int64_t n) { return m_draws.between(0, n - 1); }
    std::int64_t whole(std::int64_t lo, std::int64_t hi) { return m_draws.between(lo, hi); }
    // Draws until the value is not zero, so the range has to contain one that is not.
    std::int64_t nonzero(std::int64_t lo, std::int64_t hi) {
        for (;;)
            if (std::int64_t v = whole(lo, hi)) return v;
    }
    std::u16string blank() { return pick(3) == 0 ? u"" : u" "; }
    std::u16string minus() {
        // The hyphen, the mathematical minus and the full-width hyphen; all three have to be read
        // as the same sign.
        static const std::u16string kMinus[] = {u"-", u"\u2212", u"\uFF0D"};
        return kMinus[pick(3)];
    }
    static std::u16string digits(std::int64_t v) {
        const std::string text = std::to_string(v);
        return std::u16string(text.begin(), text.end());
    }
    // The sign is written apart from the digits, so that a negative number can carry any of the
    // three.
    std::u16string number(std::int64_t v) { return v < 0 ? minus() + digits(-v) : digits(v); }
    std::u16string square() { return pick(2) == 0 ? u"²" : u"^2"; }
    std::u16string timesSign() {
        static const std::u16string kTimes[] = {u"", u"×", u"*", u"·"};
        return kTimes[pick(4)];
    }
    // A constant factor before a group: «», «-», «3», «-2×».
    std::u16string factor(std::int64_t k) {
        // A factor of 1 is left out and −1 shrinks to its sign, as in −(x + 2)².
        if (k == 1) return u"";
        if (k == -1) return minus();
        return number(k) + timesSign();
    }
    // A term after the first: « + 3», « − 3».
    std::u16string afterSign(std::int64_t v) {
        return v < 0 ? blank() + minus() + blank() + digits(-v)
                     : blank() + u"+" + blank() + digits(v);
    }
    // p x + q, or q + p x.
    std::u16string linear(std::int64_t p, std::int64_t q, bool reversed) {
        // p must not be zero; 1 and −1 are written without their digit.
        std::u16string px = p == 1 ? u"x" : (p == -1 ? minus() + u"x" : number(p) + u"x");
        if (q == 0) return px;
        if (!reversed) return px + afterSign(q);
        // Once the constant leads, the sign of p becomes the operator between the terms: p = −2
        // and q = 3 can give «3 − 2x».
        std::u16string rest = p < 0 ? blank() + minus() + blank() : blank() + u"+" + blank();
        rest += (p == 1 || p == -1) ? u"x" : digits(p < 0 ? -p : p) + u"x";
        return number(q) + rest;
    }
    std::u16string group(std::int64_t p, std::int64_t q) {
        return u"(" + blank() + linear(p, q, pick(3) == 0) + blank() + u")";
    }
    // The terms of a x² + b x + c shuffled, a term now and then split in two.
    std::u16string terms(const Quadratic& q) {
        std::vector<std::pair<std::int64_t, int>> parts;
        const std::int64_t values[3] = {q.c, q.b, q.a};
        for (int power = 0; power < 3; ++power) {
            if (values[power] == 0) continue;
            if (pick(3) == 0) {
                // The two parts add up to the coefficient, so 5x may appear as −2x and 7x. Either
                // part may be zero, and such terms are written out below.
                const std::int64_t some = whole(-4, 4);
                parts.push_back({some, power});
                parts.push_back({values[power] - some, power});
            } else {
                parts.push_back({values[power], power});
            }
        }
        if (parts.empty()) return u"0";
        // A Fisher–Yates shuffle: the last open place is swapped with one drawn from the places up
        // to and including it.
        for (std::size_t i = parts.size(); i > 1; --i)
            std::swap(parts[i - 1],
                      parts[static_cast<std::size_t>(pick(static_cast<std::int64_t>(i)))]);
        std::u16string text;
        for (const auto& [value, power] : parts) {
            const std::u16string variable =
                power == 0 ? u"" : (power == 1 ? u"x" : u"x" + square());
            std::u16string size = value == 0 ? u"0" : digits(value < 0 ? -value : value);
            // A coefficient of 1 disappears before a variable only; a constant 1 has to keep its
            // digit.
            if (power > 0 && (value == 1 || value == -1)) size = u"";
            if (power > 0 && value == 0) size = u"0" + timesSign();
            // The first term takes a sign only if it is negative. Each written term has at least
            // one character, so an empty text does mean the first one.
            if (text.empty()) {
                text = (value < 0 ? minus() : u"") + size + variable;
            } else {
                text +=
                    (value < 0 ? blank() + minus() : blank() + u"+") + blank() + size + variable;
            }
        }
        return text;
    }

    testdraws::Draws m_draws{20261218};
};

// The general form the calculator must write into the boxes: left − right,
// or right − left where x² stands on the right only.
std::optional<Quadratic> generalForm(const StudentEquation& eq) {
    // For x + 1 = 2x² + 3 the left side has no x², so the sides change places and the result is
    // 2x² − x + 2. Otherwise the signs stay as left − right gives them, even with a negative a.
    Quadratic general = eq.left - eq.right;
    if (eq.left.a == 0 && eq.right.a != 0) general = eq.right - eq.left;
    if (general.a == 0) return std::nullopt;
    return general;
}

TEST(StepsTruth, TypedEquationsReadBackAndEveryLineIsTrue) {
    TypedGenerator generator;
    int shapes[5] = {}, rootTaken = 0, factoredFromShape = 0;
    for (int i = 0; i < 3000 && !HasFailure(); ++i) {
        const StudentEquation eq = generator.next();
        const std::optional<Quadratic> general = generalForm(eq);
        // The whole equation goes into the first box and the other two stay empty.
        const SolveResult result = solve(eq.text, u"", u"", Detail::WithSteps);
        ASSERT_TRUE(result.equation) << printable(eq.text);
        // x² cancelled between the sides or was never there. The program must then say that the
        // equation is not quadratic instead of offering boxes.
        if (!general) {
            EXPECT_EQ(result.outcome, Outcome::Error) << printable(eq.text);
            ASSERT_TRUE(result.failure);
            EXPECT_EQ(result.failure->cause, FailureCause::NotQuadratic) << printable(eq.text);
            continue;
        }
        ASSERT_TRUE(result.equation->boxes) << printable(eq.text);
        const std::array<std::u16string, 3> expected{std::u16string(numberText(general->a)),
                                                     std::u16string(numberText(general->b)),
                                                     std::u16string(numberText(general->c))};
        ASSERT_EQ(*result.equation->boxes, expected) << printable(eq.text);
        // Solving the three written-out coefficients again must end the same way as solving the
        // typed equation, so the two inputs cannot drift apart.
        ASSERT_EQ(result.outcome, solve(expected[0], expected[1], expected[2]).outcome);
        if (!result.steps) continue;
        ++shapes[eq.shape];
        const methods::RootTaken* taken = methods::rootTakenOf(*result.steps);
        if (taken && taken->shape) ++rootTaken;
        if (!methods::factoredOf(*result.steps)->commonFactor.empty()) ++factoredFromShape;
        // The general form has whole coefficients, so the checker expects the stored scale times
        // each of them to match the work with denominators of 1.
        const Typed typed[3] = {{general->a, 1}, {general->b, 1}, {general->c, 1}};
        const std::string fault = StepsChecker(result, typed, true).check();
        if (!fault.empty()) {
            FAIL() << printable(eq.text) << ": " << fault << everyMethod(*result.steps);
        }
    }
    if (HasFailure()) return;
    // Every shape reached its own methods in numbers.
    for (int count : shapes) EXPECT_GT(count, 300);
    // Minimums for the methods that start from the equation's own form, a square or a common
    // factor. Without them the test could pass while each equation was only solved from its
    // general form.
    EXPECT_GT(rootTaken, 400);
    EXPECT_GT(factoredFromShape, 600);
}

}  // namespace
}  // namespace zelmora
