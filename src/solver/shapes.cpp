#include "solver/shapes.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "arith/conversions.h"
#include "arith/solveerror.h"
#include "math/linear.h"
#include "solver/factoring.h"
#include "solver/mathtext.h"
#include "solver/roottaking.h"

namespace zelmora::shapes {

namespace {

using mathtext::fraction;

constexpr Ratio kOne{1, 1};
constexpr Ratio kZero{0, 1};

// One term of «left − right = 0», with its sign there.
struct Term {
    bool minus = false;
    const Expr* expr = nullptr;
};

void appendTerms(const Expr& side, bool negate, std::vector<Term>& out) {
    if (side.kind == Expr::Kind::Sum && !side.grouped) {
        for (const Expr::Part& part : side.parts)
            out.push_back({part.inverse != negate, part.expr.get()});
    } else if (side.kind != Expr::Kind::Number || side.number != 0) {
        out.push_back({negate, &side});
    }
}

std::vector<Term> termsOf(const Expr& side) {
    std::vector<Term> out;
    appendTerms(side, false, out);
    return out;
}

// A term as a constant times linear factors, each square counted twice.
struct Factoring {
    Ratio constant = kOne;
    std::vector<const Expr*> linears;
    const Expr* square = nullptr;  // the factor (lin)² where there is exactly one
};

std::optional<Factoring> factoring(const Expr& term) {
    Factoring out;
    std::vector<const Expr::Part*> parts;
    if (term.kind == Expr::Kind::Product && !term.grouped) {
        for (const Expr::Part& part : term.parts) parts.push_back(&part);
    }
    auto take = [&out](const Expr& factor, bool divided) {
        const Polynomial p = expanded(factor);
        if (divided) {
            if (p.size() != 1) return false;
            out.constant = exact::over(out.constant, p[0]);
            return true;
        }
        if (p.size() <= 1) {
            out.constant = exact::times(out.constant, p.empty() ? kZero : p[0]);
            return true;
        }
        if (p.size() == 2) {
            out.linears.push_back(&factor);
            return true;
        }
        if (factor.kind == Expr::Kind::Power && expanded(*factor.parts[0].expr).size() == 2) {
            for (int i = 0; i < factor.exponent; ++i)
                out.linears.push_back(factor.parts[0].expr.get());
            if (factor.exponent == 2) out.square = &factor;
            return true;
        }
        return false;
    };
    if (parts.empty()) {
        if (!take(term, false)) return std::nullopt;
    } else {
        for (const Expr::Part* part : parts)
            if (!take(*part->expr, part->inverse)) return std::nullopt;
    }
    return out;
}

using math::Line;
using math::Row;

// The expression without the brackets around it: «2x + 1».
Row inner(const Expr& e) {
    Row shown = exprRow(e);
    if (e.grouped && shown.size() == 1 && shown[0].kind == math::Kind::Group)
        return shown[0].rows[0];
    return shown;
}

bool isX(const Polynomial& p) { return p.size() == 2 && p[0].num == 0 && p[1] == kOne; }

// p x + q as a factor: «x», «(2x − 3)».
Row factorRow(const Polynomial& p) {
    if (isX(p)) return {math::letter(u"x")};
    return {math::group(polynomialRow(p))};
}

// «3x(x − 1) − 2(x − 1)»: the typed terms, all on the left.
Row termsRow(const std::vector<Term>& terms) {
    Row out;
    for (const Term& term : terms) {
        if (term.minus || !out.empty()) out.push_back(math::sign(term.minus ? u'−' : u'+'));
        const Row next = exprRow(*term.expr);
        out.insert(out.end(), next.begin(), next.end());
    }
    return out;
}

Row equalsZero(const Row& side) { return Line() << side << u'=' << math::number(0); }

// 因式分解法 from the typed terms: its lines, and the common factor taken out
// or how the two squares were split.
struct TypedFactoring {
    std::vector<Row> lines;
    std::u16string commonFactor;
};

bool isZero(const Expr& side) { return side.kind == Expr::Kind::Number && side.number == 0; }

using mathtext::Lines;

// ---- 直接开平方法: k(p x + q)² + s = t ----

// √value for value = (p/(2|a|))²·Δ of the general form a x² + … (a = eq.a):
// the root of (p x + q)² = R with R = Δ·p²/(4a²), in simplest terms.
Row simplestRoot(const Work& w, Ratio p) {
    const Ratio t = exact::over({std::abs(p.num), p.den}, {2 * std::abs(std::int64_t{w.a}), 1});
    const Ratio u = exact::times(t, {w.rootOutside, 1});
    if (w.rootInside == 1) return fraction(u);
    const Row surd = math::surd(u.num, w.rootInside);
    if (u.den == 1) return surd;
    return {math::over(surd, math::number(u.den))};
}

std::optional<MethodSteps> squareTaken(const TypedEquation& eq, const Work& w,
                                       const std::optional<RootPair>& roots) {
    // Exactly one term with x, a constant times one square of a linear
    // expression; the others constants.
    const std::vector<Term> left = termsOf(*eq.left), right = termsOf(*eq.right);
    const Term* squareTerm = nullptr;
    bool onLeft = true;
    Ratio constants[2] = {kZero, kZero};  // the constant terms on each side
    for (int side = 0; side < 2; ++side) {
        for (const Term& term : side == 0 ? left : right) {
            const Polynomial p = expanded(*term.expr);
            if (p.size() <= 1) {
                const Ratio value = p.empty() ? kZero : p[0];
                constants[side] =
                    exact::plus(constants[side], term.minus ? exact::times(value, {-1, 1}) : value);
                continue;
            }
            if (squareTerm) return std::nullopt;
            squareTerm = &term;
            onLeft = side == 0;
        }
    }
    if (!squareTerm) return std::nullopt;
    const std::optional<Factoring> f = factoring(*squareTerm->expr);
    if (!f || !f->square || f->linears.size() != 2) return std::nullopt;
    const Expr& base = *f->square->parts[0].expr;
    const Polynomial lin = expanded(base);
    const Ratio k = squareTerm->minus ? exact::times(f->constant, {-1, 1}) : f->constant;
    // k·(lin)² = r, the constants moved to the other side.
    const Ratio r = onLeft ? exact::plus(constants[1], exact::times(constants[0], {-1, 1}))
                           : exact::plus(constants[0], exact::times(constants[1], {-1, 1}));
    const Ratio big = exact::over(r, k);

    Lines lines;
    const Row square = exprRow(*f->square);
    Row kRow;
    if (k.num == -1 && k.den == 1) {
        kRow = {math::sign(u'−')};
    } else if (k.den == 1 && k != kOne) {
        kRow = math::number(k.num);
    } else if (k != kOne) {
        kRow = {math::linearGroup(fraction(k))};
    }
    if (constants[onLeft ? 0 : 1].num != 0) {
        lines.add(Line() << u"移项，得 " << kRow << square << u'=' << fraction(r));
    } else if (!onLeft) {
        lines.add(Line() << u"即 " << kRow << square << u'=' << fraction(r));
    }
    if (k != kOne) {
        Line how;
        if (k.den == 1) {
            how << u"两边同除以 " << math::number(k.num);
        } else {
            how << u"两边同乘 " << fraction(mathtext::ratio(k.den, k.num));
        }
        lines.add(how << u"，得 " << square << u'=' << fraction(big));
    }
    const Row side = inner(base);
    const bool bareX = base.kind == Expr::Kind::X;
    if (big.num < 0) {
        lines.add(Line() << mathtext::kNoSquareIsNegative);
    } else if (big.num == 0) {
        lines.add(Line() << u"开平方，得 " << side << u'=' << math::number(0));
        lines.add(mathtext::rootsLine(*roots));
    } else {
        const Ratio p{lin[1]};
        const Row root = simplestRoot(w, p);
        const bool rational = w.rootInside == 1;
        const Row written = {math::root(fraction(big))};
        Line taken;
        taken << u'±';
        if (!rational && written != root) taken << written << u'=' << u'±';
        taken << root;
        lines.add(Line() << u"开平方，得 " << side << u'=' << taken.row());
        if (!bareX) {
            lines.add(Line() << side << u'=' << root << u" 或 " << side << u'=' << u'−' << root);
        }
        lines.add(mathtext::rootsLine(*roots));
    }
    return MethodSteps{
        Method::Root, lines.take(), true,
        methods::RootTaken{big, methods::SquareShape{k, lin[1], exact::coefficient(lin, 0), r}}};
}

// ---- 因式分解法 from the typed terms ----

// «F·Q = 0» written with a bare x first.
std::pair<Polynomial, Polynomial> xFirst(Polynomial f, Polynomial q) {
    if (isX(q) && !isX(f)) std::swap(f, q);
    return {std::move(f), std::move(q)};
}

void endFactored(Lines& lines, const Polynomial& f, const Polynomial& q, const RootPair& roots) {
    // Two factors of one root, (x + 1)(x + 1), give one equation.
    const bool sameRoot = exact::times(f[0], q[1]) == exact::times(q[0], f[1]);
    if (sameRoot) {
        lines.add(equalsZero(polynomialRow(f)));
    } else {
        lines.add(Line() << equalsZero(polynomialRow(f)) << u" 或 "
                         << equalsZero(polynomialRow(q)));
    }
    lines.add(mathtext::rootsLine(roots));
}

// A linear factor in every term (3x(x − 1) − 2(x − 1)), or in all but some
// that add up to a multiple of it (x(x − 2) + x − 2): 提公因式 without
// multiplying out. A typed product of two linear factors is solved as it
// stands.
// The typed terms of the general form's side: left − right, or right − left
// where x² was typed on the right only.
std::vector<Term> allTerms(const TypedEquation& eq) {
    const Expr& first = eq.flipped ? *eq.right : *eq.left;
    const Expr& second = eq.flipped ? *eq.left : *eq.right;
    std::vector<Term> terms = termsOf(first);
    appendTerms(second, true, terms);
    return terms;
}

// The side that is not 0 after 移项 was typed as 0 already.
bool nothingMoved(const TypedEquation& eq) { return isZero(eq.flipped ? *eq.left : *eq.right); }

std::optional<TypedFactoring> commonFactor(const TypedEquation& eq, const RootPair& roots) {
    const std::vector<Term> terms = allTerms(eq);
    std::vector<Factoring> factorings;
    for (const Term& term : terms) {
        std::optional<Factoring> f = factoring(*term.expr);
        if (!f) f = Factoring{};  // a term of no linear factor, kept in the rest
        factorings.push_back(std::move(*f));
    }
    for (const Factoring& candidate : factorings) {
        for (const Expr* linear : candidate.linears) {
            const Polynomial f = expanded(*linear);
            Polynomial q, rest;
            std::vector<Term> withF;
            for (std::size_t i = 0; i < terms.size(); ++i) {
                const Polynomial term =
                    exact::times(expanded(*terms[i].expr), terms[i].minus ? Ratio{-1, 1} : kOne);
                bool found = false;
                Polynomial quotient{terms[i].minus ? Ratio{-1, 1} : kOne};
                quotient = exact::times(quotient, factorings[i].constant);
                for (const Expr* other : factorings[i].linears) {
                    if (!found && expanded(*other) == f) {
                        found = true;
                        continue;
                    }
                    quotient = exact::times(quotient, expanded(*other));
                }
                if (found && !factorings[i].linears.empty()) {
                    q = exact::plus(q, quotient);
                    withF.push_back(terms[i]);
                } else {
                    rest = exact::plus(rest, term);
                }
            }
            if (withF.empty()) continue;
            Ratio c = kZero;
            if (!rest.empty()) {
                if (rest.size() != 2) continue;
                c = exact::over(rest[1], f[1]);
                if (exact::times(c, f[0]) != exact::coefficient(rest, 0)) continue;
            }
            q = exact::plus(q, Polynomial{c});
            if (q.size() != 2) continue;

            Lines lines;
            const bool single = terms.size() == 1;
            if (!nothingMoved(eq)) lines.add(Line() << u"移项，得 " << equalsZero(termsRow(terms)));
            if (!rest.empty()) {
                Line regrouped;
                regrouped << termsRow(withF) << (c.num < 0 ? u'−' : u'+');
                const Ratio size{std::abs(c.num), c.den};
                if (size != kOne) {
                    if (size.den == 1) {
                        regrouped << math::number(size.num);
                    } else {
                        regrouped << math::linearGroup(fraction(size));
                    }
                }
                regrouped << (isX(f) ? Row{math::group({math::letter(u"x")})} : factorRow(f));
                lines.add(equalsZero(regrouped));
            }
            // A typed product keeps its own second factor: 2(x + 1)(x − 3) = 0
            // gives x − 3 = 0, not 2x − 6 = 0.
            if (single && factorings[0].linears.size() == 2) {
                const Expr* other = factorings[0].linears[0];
                if (expanded(*other) == f) other = factorings[0].linears[1];
                q = expanded(*other);
            }
            auto [first, second] = xFirst(f, q);
            if (!single) {
                lines.add(Line() << u"提公因式，得 "
                                 << equalsZero(Line() << factorRow(first) << factorRow(second)));
            }
            endFactored(lines, first, second, roots);
            TypedFactoring out;
            out.lines = lines.take();
            out.commonFactor = single ? u"" : math::linear(factorRow(f));
            return out;
        }
    }
    return std::nullopt;
}

// A square less a square, as typed: (2x − 1)² = (3 − x)², or (2x + 1)² = 9.
std::optional<TypedFactoring> twoSquares(const TypedEquation& eq, const RootPair& roots) {
    const std::vector<Term> terms = allTerms(eq);
    if (terms.size() != 2) return std::nullopt;
    const Term* plus = terms[0].minus ? &terms[1] : &terms[0];
    const Term* less = terms[0].minus ? &terms[0] : &terms[1];
    if (plus->minus || !less->minus) return std::nullopt;
    auto squareBase = [](const Expr& e) -> const Expr* {
        if (e.kind != Expr::Kind::Power || e.exponent != 2 || e.grouped) return nullptr;
        return expanded(*e.parts[0].expr).size() == 2 ? e.parts[0].expr.get() : nullptr;
    };
    const Expr* a = squareBase(*plus->expr);
    if (!a) return std::nullopt;
    const Expr* b = squareBase(*less->expr);
    // A constant square only beside a typed group: x² − 4 = 0 is left to
    // the general form's own 平方差.
    if (!b && !a->grouped) return std::nullopt;
    Polynomial pb;
    Row bText, bSquared;
    if (b) {
        pb = expanded(*b);
        bText = exprRow(*b);
        bSquared = exprRow(*less->expr);
    } else {
        // A constant that is the square of a whole number or a fraction.
        const Polynomial value = expanded(*less->expr);
        if (value.size() != 1 || value[0].num <= 0) return std::nullopt;
        auto root = [](std::int64_t n) -> std::int64_t {
            std::int64_t r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
            while (r > 0 && r * r > n) --r;
            while ((r + 1) * (r + 1) <= n) ++r;
            return r * r == n ? r : -1;
        };
        const std::int64_t n = root(value[0].num), d = root(value[0].den);
        if (n < 0 || d < 0) return std::nullopt;
        pb = {Ratio{n, d}};
        if (d == 1) {
            bText = math::number(n);
            bSquared = math::squared(bText);
        } else {
            bText = {math::linearGroup(fraction({n, d}))};
            bSquared = math::squared({math::group(fraction({n, d}))});
        }
    }
    const Polynomial pa = expanded(*a);
    const Polynomial s = exact::plus(pa, pb), d = exact::minus(pa, pb);
    if (s.size() != 2 || d.size() != 2) return std::nullopt;
    const Row aText = exprRow(*a);
    const Row difference = Line() << math::squared(aText) << u'−' << bSquared;
    Lines lines;
    if (!nothingMoved(eq) || plus != &terms[0]) {
        lines.add(Line() << u"移项，得 "
                         << equalsZero(Line() << exprRow(*plus->expr) << u'−' << bSquared));
    }
    lines.add(Line() << u"用平方差公式，得 "
                     << equalsZero(Line() << math::group(Line() << aText << u'+' << bText, u'[')
                                          << math::group(Line() << aText << u'−' << bText, u'[')));
    lines.add(Line() << u"即 " << equalsZero(Line() << factorRow(s) << factorRow(d)));
    endFactored(lines, s, d, roots);
    TypedFactoring out;
    out.lines = lines.take();
    out.commonFactor = math::linear(difference);
    return out;
}

// «解方程 (2x + 1)² = 9».
Row solving(const TypedEquation& eq) { return Line() << u"解方程 " << eq.shownRow; }

// The line with words before it, run into its own first words.
Row prefixed(std::u16string_view words, Row line) {
    if (!line.empty() && line[0].kind == math::Kind::Words) {
        line[0].text.insert(0, words);
    } else {
        line.insert(line.begin(), math::words(words));
    }
    return line;
}

// What a way-line reaches: «整理，得 X» reaches X.
Row reached(const Row& line) {
    constexpr std::u16string_view kThen = u"，得 ";
    for (auto node = line.begin(); node != line.end(); ++node) {
        if (node->kind == math::Kind::Words && node->text.ends_with(kThen))
            return Row(node + 1, line.end());
    }
    return line;
}

// Puts the typed equation and its way to the general form before a
// method's lines; a first line «解：…» continues after them.
std::vector<Row> opened(const TypedEquation& eq, std::vector<Row> lines) {
    std::vector<Row> out{solving(eq)};
    if (eq.toGeneralForm.empty()) {
        out.insert(out.end(), lines.begin(), lines.end());
        return out;
    }
    constexpr std::u16string_view kSolve = u"解：";
    if (!lines.empty() && !lines[0].empty() && lines[0][0].kind == math::Kind::Words &&
        lines[0][0].text.starts_with(kSolve)) {
        lines[0][0].text.erase(0, kSolve.size());
        if (lines[0][0].text.empty()) lines[0].erase(lines[0].begin());
    }
    // A method whose first line is one of the way-lines, or moves terms to
    // one of them, goes on from there.
    std::size_t kept = eq.toGeneralForm.size();
    std::size_t skip = 0;
    if (!lines.empty()) {
        for (std::size_t i = 0; i < eq.toGeneralForm.size(); ++i) {
            const Row way = reached(eq.toGeneralForm[i]);
            if (lines[0] == way || lines[0] == prefixed(u"移项，得 ", way)) {
                kept = i + 1;
                skip = 1;
                break;
            }
        }
    }
    for (std::size_t i = 0; i < kept; ++i)
        out.push_back(i == 0 ? prefixed(kSolve, eq.toGeneralForm[i]) : eq.toGeneralForm[i]);
    for (std::size_t i = skip; i < lines.size(); ++i) out.push_back(std::move(lines[i]));
    return out;
}

// Only the typed equation before lines that start from it.
std::vector<Row> typedFirst(const TypedEquation& eq, std::vector<Row> lines) {
    lines.insert(lines.begin(), solving(eq));
    return lines;
}

}  // namespace

void fromTypedShape(Steps& steps, const TypedEquation& eq) {
    std::optional<MethodSteps> square;
    std::optional<TypedFactoring> factoring;
    try {
        square = squareTaken(eq, steps.work, steps.roots);
        if (steps.roots) {
            factoring = commonFactor(eq, *steps.roots);
            if (!factoring) factoring = twoSquares(eq, *steps.roots);
        }
    } catch (const SolveError&) {
        // A shape whose numbers leave 64 bits is solved by the general form.
        square.reset();
        factoring.reset();
    }
    for (MethodSteps& method : steps.methods) {
        if (method.method == Method::Factor && factoring) {
            method.lines = typedFirst(eq, std::move(factoring->lines));
            std::any_cast<methods::Factored&>(method.numbers).commonFactor =
                factoring->commonFactor;
        } else if (method.method != Method::Root || !square) {
            method.lines = opened(eq, std::move(method.lines));
        }
    }
    if (square) {
        square->lines = typedFirst(eq, std::move(square->lines));
        if (MethodSteps* root = methodOf(steps, Method::Root)) {
            *root = std::move(*square);
        } else {
            steps.methods.insert(steps.methods.begin(), std::move(*square));  // first, as taught
        }
    }
}

}  // namespace zelmora::shapes
