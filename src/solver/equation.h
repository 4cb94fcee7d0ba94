#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "math/mathtree.h"
#include "solver/steps.h"

// An equation in x as a student types it from the book: «(2x + 1)² = 9»,
// «3x(x − 1) = 2(x − 1)», «x²/2 − x = 3/4». Read into a tree of its own
// shape (kept for the methods that solve it from that shape) and reduced
// exactly to the general form a x² + b x + c = 0. Standard C++ only.
namespace zelmora {

// One node of a typed expression. A sum keeps each term with its sign, a
// product its factors in the typed order, each multiplied or divided by, and
// a power its base and whole exponent; `grouped` marks a node typed inside
// parentheses. Only parentheses nest, so the depth stays small.
struct Expr {
    enum class Kind { Number, X, Sum, Product, Power };
    Kind kind = Kind::Number;
    std::int64_t number = 0;  // Number: the whole number typed
    int exponent = 0;         // Power: of parts[0]
    bool grouped = false;
    struct Part {
        bool inverse = false;  // Sum: subtracted; Product: divided by
        std::unique_ptr<Expr> expr;
    };
    std::vector<Part> parts;  // Sum: terms; Product: factors; Power: the base
};

// A polynomial in x with exact coefficients, the constant first; no
// trailing zero coefficient, so the zero polynomial is empty.
using Polynomial = std::vector<Ratio>;

// Why an equation could not be brought to a quadratic's general form.
enum class EquationFault {
    Syntax,        // not understood from `at` on
    Letter,        // a letter other than x at `at`
    Decimal,       // a decimal number at `at`: «不能输入小数»
    ZeroDivisor,   // a division by 0
    NotQuadratic,  // its degree after 整理 is not 2 (`degree`; -1 for x in a divisor)
    BeyondRange,   // a number, or a coefficient of its general form, beyond 32 bits
};

struct EquationError {
    EquationFault fault = EquationFault::Syntax;
    // Where reading stopped: the UTF-16 offset into the typed text of the
    // first sign not understood, and how many code units are at fault.
    // None for an equation read whole but not quadratic or out of range.
    std::optional<std::size_t> at;
    std::size_t length = 0;
    int degree = 2;                     // for NotQuadratic
    std::u16string shown;               // the equation in the steps\' notation, once read whole
    std::vector<std::u16string> lines;  // what a student is told
};

// A typed equation read and reduced.
struct TypedEquation {
    std::u16string typed;  // as typed
    std::unique_ptr<Expr> left;
    std::unique_ptr<Expr> right;  // 0 when no «=» was typed
    bool hadEquals = false;
    bool flipped = false;  // the general form is right − left: x² was typed on the right only
    math::Row shownRow;    // as the steps write it: «(2x + 1)² = 9»
    std::u16string shown;  // its linear text
    // The general form's whole coefficients: the typed left side minus the
    // right (or the reverse, so that a > 0 when x² was typed on the right
    // only) times the least common denominator of its coefficients.
    std::int32_t a = 0, b = 0, c = 0;
    // The lines that take the typed equation to a x² + b x + c = 0; none
    // when it was typed in that form.
    std::vector<math::Row> toGeneralForm;
};

struct EquationRead {
    std::optional<TypedEquation> equation;  // read and quadratic
    std::optional<EquationError> error;     // otherwise
};

// Reads an equation: whole numbers, fractions, x, +, −, ×, ·, *, ÷, /,
// implicit products, parentheses (round and square), ² ³ and ^n, one «=»;
// full-width forms and the minus signs students type read as their ASCII
// twins and blanks are dropped anywhere (« 1 2» is 12). Without «=» the
// text reads as «= 0». Never throws.
EquationRead readEquation(std::u16string_view typed);

// True when a box's text is to be read as an equation rather than as its
// coefficient: it holds «=», or x anywhere but as the box's own term
// («2x²» in box a, «−x» in box b). box is 0, 1, 2 for a, b, c.
bool holdsEquation(std::u16string_view boxText, int box);

// The coefficient text of a box holding its own term («2x²» in box a, «-x»
// in box b): «2», «-1»; nullopt when the box holds something else.
std::optional<std::u16string> ownTermCoefficient(std::u16string_view boxText, int box);

// The expression in the steps' notation: «3x(x − 1)», «(2x + 1)²», «x²/2».
std::u16string shownExpr(const Expr& expr);

// The expression as the steps write it.
math::Row exprRow(const Expr& expr);

// The expression multiplied out; fails (SolveError) beyond 64 bits or when
// dividing by a polynomial with x.
Polynomial expanded(const Expr& expr);

// Exact arithmetic on fractions and polynomials; each fails (SolveError)
// beyond 64 bits rather than wrapping.
namespace exact {
Ratio times(Ratio x, Ratio y);
Ratio plus(Ratio x, Ratio y);
Ratio over(Ratio x, Ratio y);  // expects y ≠ 0
Polynomial plus(const Polynomial& x, const Polynomial& y);
Polynomial minus(const Polynomial& x, const Polynomial& y);
Polynomial times(const Polynomial& x, const Polynomial& y);
Polynomial times(const Polynomial& x, Ratio y);
Ratio coefficient(const Polynomial& p, int power);
inline int degree(const Polynomial& p) { return static_cast<int>(p.size()) - 1; }
}  // namespace exact

// The polynomial as the steps write it, highest power first: «2x² − 4x − 3».
math::Row polynomialRow(const Polynomial& p);

// Its linear text.
std::u16string shownPolynomial(const Polynomial& p);

}  // namespace zelmora
