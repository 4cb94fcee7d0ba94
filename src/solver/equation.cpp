/*
 * Turns a typed equation into whole coefficients a, b and c with the lines that lead there, or
 * into an error a student can read. readEquation folds the text, lets Reader build an expression
 * tree for both sides and hands them to reduce, which multiplies them out, subtracts one from the
 * other, clears denominators and checks degree and range. The arithmetic is on exact fractions and
 * throws on overflow; reduce turns that into an error too. The trees are also written back as math
 * rows. The last functions decide whether a coefficient box holds a coefficient or a whole
 * equation.
 */
#include "solver/equation.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <utility>

#include "arith/conversions.h"
#include "arith/solveerror.h"
#include "math/linear.h"
#include "solver/mathtext.h"

namespace zelmora {

namespace {

// Past this degree an expression is not multiplied out: it is no quadratic
// whatever cancels later.
constexpr int kHighestDegree = 64;
// Deeper parentheses than this are refused, which bounds the recursion.
constexpr int kDeepestGroup = 64;

// ---- exact arithmetic on 64-bit fractions, failing rather than wrapping ----

std::int64_t checkedMul(std::int64_t x, std::int64_t y) {
    std::int64_t out = 0;
    // The builtin returns true on overflow, so out is handed back only when it is the exact
    // product.
    if (__builtin_mul_overflow(x, y, &out)) throw SolveError("beyond 64 bits");
    return out;
}

std::int64_t checkedAdd(std::int64_t x, std::int64_t y) {
    std::int64_t out = 0;
    if (__builtin_add_overflow(x, y, &out)) throw SolveError("beyond 64 bits");
    return out;
}

// The results of mul, add and negated pass through here. The least 64-bit value is refused because
// its negative does not fit, which is what lets negated flip num without overflow.
Ratio normal(std::int64_t num, std::int64_t den) {
    if (num == std::numeric_limits<std::int64_t>::min() ||
        den == std::numeric_limits<std::int64_t>::min())
        throw SolveError("beyond 64 bits");
    return mathtext::ratio(num, den);
}

// Cancels crosswise before multiplying, so the products stay as small as they can: for 2/3 · 3/4,
// g1 = 2 and g2 = 3 leave 1·1 over 2·1. A gcd is 0 only when both its arguments are, hence the
// guards on the divisions.
Ratio mul(Ratio x, Ratio y) {
    const std::int64_t g1 = std::gcd(x.num, y.den);
    const std::int64_t g2 = std::gcd(y.num, x.den);
    const std::int64_t n1 = g1 ? x.num / g1 : x.num, d2 = g1 ? y.den / g1 : y.den;
    const std::int64_t n2 = g2 ? y.num / g2 : y.num, d1 = g2 ? x.den / g2 : x.den;
    return normal(checkedMul(n1, n2), checkedMul(d1, d2));
}

// Uses the least common denominator rather than the product of both, which delays overflow: for
// 1/6 + 1/4, g = 2, den = 3·4 = 12 and num = 1·2 + 1·3 = 5.
Ratio add(Ratio x, Ratio y) {
    const std::int64_t g = std::gcd(x.den, y.den);
    const std::int64_t den = checkedMul(x.den / g, y.den);
    const std::int64_t num = checkedAdd(checkedMul(x.num, y.den / g), checkedMul(y.num, x.den / g));
    return normal(num, den);
}

Ratio negated(Ratio x) { return normal(-x.num, x.den); }

// ---- polynomials ----

void trim(Polynomial& p) {
    while (!p.empty() && p.back().num == 0) p.pop_back();
}

// The entry at index n is the coefficient of xⁿ, and a trimmed polynomial ends in a nonzero entry.
// The zero polynomial is therefore empty and has degree −1 here.
int degreeOf(const Polynomial& p) { return static_cast<int>(p.size()) - 1; }

// Powers above the degree read as 0, so callers need not know how long the trimmed vector is. The
// power itself must not be negative.
Ratio coefficient(const Polynomial& p, int power) {
    return power < static_cast<int>(p.size()) ? p[static_cast<std::size_t>(power)] : Ratio{0, 1};
}

// The shorter operand is padded with zeros. Trimming matters because leading terms can cancel: (x²
// + x) − x² must come out as x with two entries, or degreeOf would still say 2.
Polynomial sum(const Polynomial& x, const Polynomial& y, bool subtract) {
    Polynomial out(std::max(x.size(), y.size()), Ratio{0, 1});
    for (std::size_t i = 0; i < out.size(); ++i) {
        const Ratio right = i < y.size() ? y[i] : Ratio{0, 1};
        out[i] = add(i < x.size() ? x[i] : Ratio{0, 1}, subtract ? negated(right) : right);
    }
    trim(out);
    return out;
}

// A degree beyond kHighestDegree, on its way to the "not quadratic" fault.
struct TooHigh {
    int degree;
};

// Each pair of terms adds into the entry of its summed power: [1, 1] times [−1, 1], that is (x +
// 1)(x − 1), gives [−1, 0, 1]. An empty operand is dealt with first, as its degree of −1 would
// spoil the size computed below.
Polynomial product(const Polynomial& x, const Polynomial& y) {
    if (x.empty() || y.empty()) return {};
    const int degree = degreeOf(x) + degreeOf(y);
    if (degree > kHighestDegree) throw TooHigh{degree};
    Polynomial out(static_cast<std::size_t>(degree) + 1, Ratio{0, 1});
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i].num == 0) continue;
        for (std::size_t j = 0; j < y.size(); ++j) out[i + j] = add(out[i + j], mul(x[i], y[j]));
    }
    trim(out);
    return out;
}

// Scaling by 0 leaves nothing but zeros, which trim reduces to the empty polynomial.
Polynomial scaled(const Polynomial& p, Ratio by) {
    Polynomial out;
    for (const Ratio& r : p) out.push_back(mul(r, by));
    trim(out);
    return out;
}

// A divisor with x in it, on its way to the "not quadratic" fault.
struct DividedByX {};
// A divisor that expands to nothing, whether typed as 0 or as (x − x). It is kept apart from
// DividedByX because it gets a message and a fault kind of its own.
struct DividedByZero {};

// ---- reading ----

// A fault found while reading, with where it lies.
struct Fault {
    EquationError error;
};

// Throwing leaves the whole descent at once, so the reader's methods need no error returns and the
// first fault met is the one reported. readEquation catches it and puts the marked text in front
// of the reason.
[[noreturn]] void fault(EquationFault kind, std::size_t at, std::size_t length,
                        std::u16string reason) {
    EquationError error;
    error.fault = kind;
    error.at = at;
    error.length = length;
    error.lines.push_back(std::move(reason));
    throw Fault{std::move(error)};
}

bool isBlank(char16_t ch) {
    // 0xA0 is the no-break space and 0x3000 the ideographic space of Chinese text.
    return ch == u' ' || ch == u'\t' || ch == u'\r' || ch == u'\n' || ch == 0xA0 || ch == 0x3000;
}
bool isDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }
bool isX(char16_t ch) { return ch == u'x' || ch == u'X'; }
bool isTimes(char16_t ch) {
    return ch == u'*' || ch == u'×' || ch == u'·' || ch == 0x22C5 || ch == 0x2219;
}
bool isDivide(char16_t ch) { return ch == u'/' || ch == u'÷'; }
// Besides the hyphen, the minus sign U+2212 and the en dash U+2013 are taken as a minus.
bool isMinus(char16_t ch) { return ch == u'-' || ch == 0x2212 || ch == 0x2013; }
bool isOpen(char16_t ch) { return ch == u'(' || ch == u'['; }
bool isClose(char16_t ch) { return ch == u')' || ch == u']'; }
int superscriptDigit(char16_t ch) { return math::superscriptDigit(ch); }
bool isLetter(char16_t ch) { return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z'); }

std::u16string one(char16_t ch) { return std::u16string(1, ch); }

// A recursive-descent reader over the folded text; offsets are those of the
// typed text, as folding keeps every code unit where it stands.
class Reader {
public:
    explicit Reader(std::u16string_view text) : m_text(text) {}

    // side ("=" side)?
    void read(TypedEquation& out) {
        skipBlanks();
        if (m_at == m_text.size()) fault(EquationFault::Syntax, 0, 0, u"没有输入方程");
        if (peek() == u'=') fault(EquationFault::Syntax, m_at, 1, u"等号左边缺少式子");
        out.left = readSum(0);
        if (peek() == u'=') {
            out.hadEquals = true;
            ++m_at;
            skipBlanks();
            if (m_at == m_text.size())
                fault(EquationFault::Syntax, m_at - 1, 1, u"等号右边缺少式子");
            if (peek() == u'=') fault(EquationFault::Syntax, m_at, 1, u"只能有一个等号");
            out.right = readSum(0);
            if (peek() == u'=') fault(EquationFault::Syntax, m_at, 1, u"只能有一个等号");
        } else {
            out.right = std::make_unique<Expr>();  // = 0
        }
        // readSum stops at whatever does not continue the sum and does not judge it, so a leftover
        // such as a stray «)» is reported here.
        if (m_at < m_text.size()) unexpected();
    }

private:
    // The end of the text reads as a null character, which starts no factor and is no sign or
    // bracket, so callers can test peek() without a bounds check.
    char16_t peek() const { return m_at < m_text.size() ? m_text[m_at] : u'\0'; }

    void skipBlanks() {
        while (m_at < m_text.size() && isBlank(m_text[m_at])) ++m_at;
    }

    // What stands at m_at cannot continue the expression.
    [[noreturn]] void unexpected() {
        // Callers arrive after startsFactor has failed or a sum has been read to its end, so a
        // letter found here is not x.
        const char16_t ch = peek();
        if (isClose(ch)) fault(EquationFault::Syntax, m_at, 1, u"多了一个右括号");
        if (ch == u'√') fault(EquationFault::Syntax, m_at, 1, u"本计算器不能计算含根号的方程");
        if (isLetter(ch)) letter();
        if (ch == u'.' || ch == u',')
            fault(EquationFault::Syntax, m_at, 1, u"这里不能有「" + one(ch) + u"」");
        // A character beyond 16 bits takes two code units; both are quoted, since half a surrogate
        // pair cannot be displayed.
        const std::size_t length = ch >= 0xD800 && ch <= 0xDBFF && m_at + 1 < m_text.size() ? 2 : 1;
        fault(EquationFault::Syntax, m_at, length,
              u"无法识别「" + std::u16string(m_text.substr(m_at, length)) + u"」");
    }

    // Must be called at a letter other than x. The run of letters stops before an x, so in «abx»
    // the word named is «ab».
    [[noreturn]] void letter() {
        std::size_t end = m_at;
        while (end < m_text.size() && isLetter(m_text[end]) && !isX(m_text[end])) ++end;
        const std::u16string word(m_text.substr(m_at, end - m_at));
        fault(EquationFault::Letter, m_at, end - m_at,
              u"方程中只能有未知数 x，不能含字母「" + word + u"」");
    }

    // [+−] term ((+|−) term)*
    std::unique_ptr<Expr> readSum(int depth) {
        // A leading sign belongs to the whole first term, so −x² is read as −(x²). In a Sum, the
        // inverse flag of a part means that the term is subtracted.
        auto sum = std::make_unique<Expr>();
        sum->kind = Expr::Kind::Sum;
        skipBlanks();
        bool minus = false;
        std::size_t sign = m_at;  // the sign before the term read next
        if (peek() == u'+' || isMinus(peek())) {
            minus = isMinus(peek());
            ++m_at;
            skipBlanks();
        }
        for (;;) {
            if (!startsFactor(peek())) {
                if (m_at == m_text.size() || peek() == u'=' || isClose(peek())) {
                    // An empty sum such as «()» has no operator to blame and gets a fault of
                    // length 0, while «2x +» marks the plus.
                    if (sum->parts.empty() && !minus) {
                        fault(EquationFault::Syntax, m_at, 0, u"缺少式子");
                    }
                    fault(EquationFault::Syntax, sign, 1, u"运算符后面缺少式子");
                }
                unexpected();
            }
            sum->parts.push_back({minus, readProduct(depth)});
            skipBlanks();
            // Only a sign continues the sum; any other character is left for the caller to accept
            // or refuse.
            if (peek() != u'+' && !isMinus(peek())) break;
            minus = isMinus(peek());
            sign = m_at;
            ++m_at;
            skipBlanks();
        }
        // A lone positive term is handed up unwrapped, so x² arrives as a Power, which is what
        // isWholeMonomial looks for. A lone negative term keeps its Sum, because its sign is
        // stored in the part.
        if (sum->parts.size() == 1 && !sum->parts[0].inverse) return std::move(sum->parts[0].expr);
        return sum;
    }

    static bool startsFactor(char16_t ch) { return isDigit(ch) || isX(ch) || isOpen(ch); }

    // power ((×|÷|/)? power)*
    std::unique_ptr<Expr> readProduct(int depth) {
        // Written and implied multiplication rank equally with division and go from left to right:
        // «1/2x» is (1/2)·x, held as the parts 1, 2 with inverse set, and x.
        auto product = std::make_unique<Expr>();
        product->kind = Expr::Kind::Product;
        product->parts.push_back({false, readPower(depth)});
        for (;;) {
            skipBlanks();
            const char16_t ch = peek();
            bool divided = false;
            if (isTimes(ch) || isDivide(ch)) {
                divided = isDivide(ch);
                const std::size_t sign = m_at;
                ++m_at;
                skipBlanks();
                // Signs are read only at the start of a sum, so «2×−3» is refused, while «2×(−3)»
                // works because the bracket begins a new sum.
                if (!startsFactor(peek())) {
                    if (isMinus(peek()) || peek() == u'+') {
                        fault(EquationFault::Syntax, m_at, 1,
                              u"「" + one(m_text[sign]) + u"」后面的负数要加括号");
                    }
                    if (m_at == m_text.size() || peek() == u'=' || isClose(peek()))
                        fault(EquationFault::Syntax, sign, 1, u"运算符后面缺少式子");
                    unexpected();
                }
            } else if (!startsFactor(ch)) {
                break;
            }
            product->parts.push_back({divided, readPower(depth)});
        }
        // A single power goes up bare, so a Product node has at least two parts.
        if (product->parts.size() == 1) return std::move(product->parts[0].expr);
        return product;
    }

    // primary (² | ³ | ^n)*, the exponents of one base multiplied together.
    std::unique_ptr<Expr> readPower(int depth) {
        auto base = readPrimary(depth);
        long long exponent = 1;
        bool powered = false;
        for (;;) {
            // Remembered so that blanks skipped in search of an exponent are given back when none
            // follows.
            const std::size_t start = m_at;
            skipBlanks();
            int n = -1;
            if (superscriptDigit(peek()) >= 0) {
                n = 0;
                // A run of superscripts is one number, so x¹² has the exponent 12. The bound on n
                // stops the int from overflowing on a long run.
                while (superscriptDigit(peek()) >= 0 && n <= 1000) {
                    n = n * 10 + superscriptDigit(peek());
                    ++m_at;
                }
            } else if (peek() == u'^') {
                ++m_at;
                skipBlanks();
                const bool paren = peek() == u'(';
                if (paren) {
                    ++m_at;
                    skipBlanks();
                }
                if (!isDigit(peek()))
                    fault(EquationFault::Syntax, m_at - 1, 1, u"「^」后面要写指数，如 x^2");
                n = 0;
                while (isDigit(peek()) && n <= 1000) {
                    n = n * 10 + (peek() - u'0');
                    ++m_at;
                    skipBlanks();
                }
                if (paren) {
                    if (peek() != u')') fault(EquationFault::Syntax, m_at, 0, u"缺少右括号");
                    ++m_at;
                }
            } else {
                m_at = start;
                break;
            }
            powered = true;
            // The cap keeps a long chain of exponents from overflowing, and 100000 is still far
            // above kHighestDegree.
            exponent = std::min<long long>(exponent * n, 100000);
        }
        // An exponent of 1 makes no Power node, so «x^1» is later shown as plain x.
        if (!powered || exponent == 1) return base;
        auto power = std::make_unique<Expr>();
        power->kind = Expr::Kind::Power;
        power->exponent = static_cast<int>(exponent);
        power->parts.push_back({false, std::move(base)});
        return power;
    }

    // number | x | (sum) | [sum]
    std::unique_ptr<Expr> readPrimary(int depth) {
        skipBlanks();
        const char16_t ch = peek();
        auto node = std::make_unique<Expr>();
        if (isX(ch)) {
            node->kind = Expr::Kind::X;
            ++m_at;
            std::size_t next = m_at;
            while (next < m_text.size() && isBlank(m_text[next])) ++next;
            // Only a digit directly after x is refused: «x2» is probably a square, while «x 2»
            // goes on and is read as x times 2.
            if (next < m_text.size() && isDigit(m_text[next]) && next == m_at) {
                fault(EquationFault::Syntax, m_at, 1, u"x 后面紧跟着数字，平方请写成 x² 或 x^2");
            }
            if (next < m_text.size() && isLetter(m_text[next]) && !isX(m_text[next]) &&
                next == m_at) {
                letter();
            }
            return node;
        }
        if (isDigit(ch)) return readNumber();
        if (isOpen(ch)) {
            const std::size_t open = m_at;
            // depth counts the brackets already open, so 64 nested pairs are read and the 65th is
            // refused.
            if (depth >= kDeepestGroup) fault(EquationFault::Syntax, open, 1, u"括号的层数太多");
            ++m_at;
            auto inner = readSum(depth + 1);
            skipBlanks();
            if (!isClose(peek())) {
                // If the text ended or met «=», the bracket was not closed and the opening one is
                // marked. Any other character is a fault in its own right.
                if (m_at < m_text.size() && peek() != u'=') unexpected();
                fault(EquationFault::Syntax, open, 1, u"缺少右括号");
            }
            ++m_at;
            // The flag goes on whatever node readSum returned, even one it unwrapped, so «((x))»
            // ends up as a single group.
            inner->grouped = true;
            return inner;
        }
        unexpected();
    }

    // Digits, blanks between them dropped («1 2» is 12); a decimal point is
    // refused with the fraction it stands for.
    std::unique_ptr<Expr> readNumber() {
        const std::size_t start = m_at;
        std::u16string digits;
        std::size_t end = m_at;
        while (m_at < m_text.size() && (isDigit(m_text[m_at]) || isBlank(m_text[m_at]))) {
            if (isDigit(m_text[m_at])) {
                digits += m_text[m_at];
                // end stays just behind the last digit, so blanks after the number are handed back
                // and do not count into a fault's length.
                end = m_at + 1;
            }
            ++m_at;
        }
        m_at = end;
        // A point counts as a decimal point only with a digit directly after it; in «3.» it is
        // left standing and unexpected() reports it.
        if (peek() == u'.' && m_at + 1 < m_text.size() && isDigit(m_text[m_at + 1])) decimal(start);
        const std::size_t first = digits.find_first_not_of(u'0');
        // Leading zeros do not count. A number of 18 digits is below 10^18 and fits in 64 bits, so
        // the loop below cannot overflow.
        if (first != std::u16string::npos && digits.size() - first > 18) {
            fault(EquationFault::BeyondRange, start, end - start,
                  u"数 " + quoted(digits) + u" 太大，超出了本计算器的计算范围");
        }
        auto node = std::make_unique<Expr>();
        for (char16_t d : digits) node->number = node->number * 10 + (d - u'0');
        return node;
    }

    // Reads the rest of the decimal and then always throws. While there are no more than nine
    // digits in all, num and den hold the exact fraction for the advice: 0.25 gives 25 over 100.
    [[noreturn]] void decimal(std::size_t start) {
        ++m_at;
        std::int64_t num = 0, den = 1;
        int kept = 0;
        for (std::size_t i = start; i < m_at; ++i) {
            if (isDigit(m_text[i]) && kept < 9) {
                num = num * 10 + (m_text[i] - u'0');
                ++kept;
            }
        }
        while (isDigit(peek())) {
            if (kept < 9) {
                num = num * 10 + (peek() - u'0');
                den *= 10;
                ++kept;
            } else {
                // Once a digit has to be dropped, num is no longer the typed value. Any count
                // above nine records this, and the advice then names no fraction.
                kept = 99;
            }
            ++m_at;
        }
        const std::u16string typed(m_text.substr(start, m_at - start));
        std::u16string advice = u"请写成分数";
        if (kept <= 9) {
            const Ratio r = mathtext::ratio(num, den);
            advice = u"请把 " + typed + u" 写成 " + numberText(r.num) + u"/" + numberText(r.den);
        }
        fault(EquationFault::Decimal, start, m_at - start, u"不能输入小数，" + advice);
    }

    std::u16string_view m_text;
    std::size_t m_at = 0;
};

// ---- multiplying out ----

Polynomial power(const Polynomial& base, int exponent) {
    // Tested before the empty base, so 0^0 comes out as 1.
    if (exponent == 0) return {Ratio{1, 1}};
    if (base.empty()) return {};
    // Checked before any multiplying, so x^100 fails at once and reports its degree as 100. A
    // constant base has degree 0 and passes; there checkedMul stops a value that grows too large.
    if (static_cast<long long>(degreeOf(base)) * exponent > kHighestDegree) {
        throw TooHigh{static_cast<int>(std::min<long long>(
            static_cast<long long>(degreeOf(base)) * exponent, std::numeric_limits<int>::max()))};
    }
    Polynomial out{Ratio{1, 1}};
    for (int i = 0; i < exponent; ++i) out = product(out, base);
    return out;
}

// Turns a tree into a trimmed polynomial from the leaves up. The inverse flag means subtraction in
// a Sum and division in a Product; grouped plays no part, since the shape of the tree already
// holds the order of work.
Polynomial expand(const Expr& e) {
    switch (e.kind) {
        case Expr::Kind::Number:
            return e.number == 0 ? Polynomial{} : Polynomial{Ratio{e.number, 1}};
        case Expr::Kind::X:
            return {Ratio{0, 1}, Ratio{1, 1}};
        case Expr::Kind::Sum: {
            Polynomial out;
            for (const Expr::Part& term : e.parts) out = sum(out, expand(*term.expr), term.inverse);
            return out;
        }
        case Expr::Kind::Product: {
            Polynomial out{Ratio{1, 1}};
            for (const Expr::Part& factor : e.parts) {
                const Polynomial p = expand(*factor.expr);
                if (!factor.inverse) {
                    out = product(out, p);
                } else if (p.empty()) {
                    throw DividedByZero{};
                } else if (p.size() > 1) {
                    // Nothing is cancelled against the numerator first, so x²/x ends here too.
                    throw DividedByX{};
                } else {
                    // Dividing by the constant 3/2 is multiplying by 2/3. The test for an empty p
                    // above keeps 0 from becoming the denominator.
                    out = scaled(out, normal(p[0].den, p[0].num));
                }
            }
            return out;
        }
        case Expr::Kind::Power:
            break;
    }
    return power(expand(*e.parts[0].expr), e.exponent);
}

// ---- writing ----

math::Row show(const Expr& e) {
    // Writes the tree in the order it was typed, with nothing combined, so the student can
    // recognise the equation.
    math::Row out;
    switch (e.kind) {
        case Expr::Kind::Number:
            out = math::number(e.number);
            break;
        case Expr::Kind::X:
            out = {math::letter(u"x")};
            break;
        case Expr::Kind::Sum:
            for (const Expr::Part& term : e.parts) {
                // The first term gets a sign only if it is a minus; later terms get one in either
                // case.
                if (term.inverse || !out.empty())
                    out.push_back(math::sign(term.inverse ? u'−' : u'+'));
                const math::Row next = show(*term.expr);
                out.insert(out.end(), next.begin(), next.end());
            }
            break;
        case Expr::Kind::Product:
            for (const Expr::Part& factor : e.parts) {
                math::Row next = show(*factor.expr);
                // The numerator is just what has been written so far, which matches expand: «x/2(x
                // + 1)» is the fraction x/2 followed by (x + 1).
                if (factor.inverse) {
                    // What comes before is the numerator: «x²/2».
                    out = {math::over(std::move(out), std::move(next))};
                    continue;
                }
                if (!out.empty() && next.front().kind == math::Kind::Number) {
                    out.push_back(
                        math::sign(u'×'));  // 2×3 and x×3; 2x, 3(x − 1) and x²(x + 1) need none
                }
                out.insert(out.end(), next.begin(), next.end());
            }
            break;
        case Expr::Kind::Power:
            out = {math::power(show(*e.parts[0].expr), math::number(e.exponent))};
            break;
    }
    // Brackets exist in the tree only as this flag, so they are put back around the finished row.
    if (e.grouped) return {math::group(std::move(out))};
    return out;
}

// Multiplied by the least common denominator of the coefficients.
std::pair<Polynomial, std::int64_t> wholeCoefficients(const Polynomial& p) {
    // Builds the least common multiple one denominator at a time, dividing before it multiplies.
    // For x²/4 + x/6 − 1, m goes 1, 6, 12 and the result is 3x² + 2x − 12. With whole
    // coefficients, or none, m stays 1.
    std::int64_t m = 1;
    for (const Ratio& r : p) m = checkedMul(m / std::gcd(m, r.den), r.den);
    return {scaled(p, Ratio{m, 1}), m};
}

// The number has to stand first, so 3x passes and «x×3» does not. power is meaningful only when
// the result is true.
bool isWholeMonomial(const Expr& e, int& power) {
    // c, x, c·x, x^n, c·x^n with a whole c.
    auto xPower = [](const Expr& f, int& n) {
        if (f.grouped) return false;
        if (f.kind == Expr::Kind::X) {
            n = 1;
            return true;
        }
        if (f.kind == Expr::Kind::Power && !f.parts[0].expr->grouped &&
            f.parts[0].expr->kind == Expr::Kind::X) {
            n = f.exponent;
            return true;
        }
        return false;
    };
    if (e.grouped) return false;
    if (e.kind == Expr::Kind::Number) {
        power = 0;
        return true;
    }
    if (xPower(e, power)) return true;
    return e.kind == Expr::Kind::Product && e.parts.size() == 2 && !e.parts[1].inverse &&
           e.parts[0].expr->kind == Expr::Kind::Number && !e.parts[0].expr->grouped &&
           xPower(*e.parts[1].expr, power);
}

// The left side is terms c·xⁿ with whole c and falling powers, the right 0.
bool typedInGeneralForm(const TypedEquation& eq) {
    const Expr& right = *eq.right;
    // A right side that was not typed was filled in as 0 by the reader, so «x² − 1» passes this
    // test as well.
    if (right.kind != Expr::Kind::Number || right.number != 0) return false;
    const Expr& left = *eq.left;
    // Starts above every exponent, so the first term passes. After that each power must be
    // strictly lower: 3x² + x² fails, because like terms are still to be combined.
    int last = std::numeric_limits<int>::max();
    auto falls = [&last](const Expr& term) {
        int power = 0;
        if (!isWholeMonomial(term, power) || power >= last) return false;
        last = power;
        return true;
    };
    // readSum unwraps a lone positive term, so a left side such as 3x² is not a Sum and is tested
    // directly.
    if (left.kind != Expr::Kind::Sum || left.grouped) return falls(left);
    for (const Expr::Part& term : left.parts)
        if (!falls(*term.expr)) return false;
    return true;
}

bool hasGroups(const Expr& e) {
    if (e.grouped) return true;
    for (const Expr::Part& part : e.parts)
        if (hasGroups(*part.expr)) return true;
    return false;
}

// The fault of an equation that is not quadratic, in words a student knows.
EquationError notQuadratic(const Polynomial& general) {
    EquationError error;
    error.fault = EquationFault::NotQuadratic;
    error.degree = degreeOf(general);
    const std::u16string form = shownPolynomial(general) + u" = 0";
    if (general.empty()) {
        // degreeOf gave −1 for the zero polynomial, the value plainError uses where no degree is
        // known, so it is replaced.
        error.degree = 0;
        error.lines.push_back(u"整理后是 0 = 0，x 取任何数都成立，这不是一元二次方程");
    } else if (general.size() == 1) {
        error.lines.push_back(u"整理后是 " + form +
                              u"，这个等式不成立，方程没有解，也不是一元二次方程");
    } else if (general.size() == 2) {
        // b x + c = 0 has the root −c/b: 2x − 6 gives 6 · 1/2 = 3. general[1] cannot be 0, as the
        // polynomial is trimmed.
        const Ratio root = mul(negated(general[0]), normal(general[1].den, general[1].num));
        error.lines.push_back(u"整理后是 " + form + u"，这是一元一次方程，x = " +
                              math::linear(mathtext::fraction(root)));
    } else {
        static constexpr std::u16string_view kDegrees[] = {u"三", u"四", u"五", u"六",
                                                           u"七", u"八", u"九"};
        const int degree = degreeOf(general);
        // reduce comes here only when the degree is not 2, and smaller ones are handled above, so
        // the index starts at 0 for degree 3. Above 9 the degree is written in digits.
        const std::u16string name =
            degree <= 9 ? std::u16string(kDegrees[degree - 3]) : numberText(std::int64_t{degree});
        error.lines.push_back(u"整理后是 " + form + u"，这是一元" + name +
                              u"次方程，本计算器只解一元二次方程");
    }
    return error;
}

// The degree is that of a product given up halfway, before other terms could cancel it, so there
// is no general form to show as notQuadratic does.
EquationError tooHigh(int degree) {
    EquationError error;
    error.fault = EquationFault::NotQuadratic;
    error.degree = degree;
    error.lines.push_back(u"方程中 x 的次数高达 " + numberText(std::int64_t{degree}) +
                          u"，这不是一元二次方程，本计算器只解一元二次方程");
    return error;
}

EquationError plainError(EquationFault fault, std::u16string line) {
    EquationError error;
    error.fault = fault;
    // −1 stands for an equation without a polynomial degree, such as one with x in a divisor.
    // holdsEquation tests for a degree above 1, which −1 fails.
    error.degree = fault == EquationFault::NotQuadratic ? -1 : 2;
    error.lines.push_back(std::move(line));
    return error;
}

// The lines a textbook writes from the typed equation to its general form.
std::vector<math::Row> linesToGeneralForm(const TypedEquation& eq, const Polynomial& left,
                                          const Polynomial& right, std::int64_t m) {
    using math::Line;
    std::vector<math::Row> lines;
    if (typedInGeneralForm(eq)) return lines;
    // Needs eq.a, eq.b and eq.c, which reduce sets just before the call.
    const math::Row general = mathtext::generalForm(eq.a, eq.b, eq.c);
    if (m != 1) {
        // Both sides are multiplied by m but stay where they are: x²/2 = x + 4 becomes x² = 2x +
        // 8, and moving the terms gets a line of its own.
        const Polynomial l = scaled(left, {m, 1}), r = scaled(right, {m, 1});
        const math::Row cleared = Line() << polynomialRow(l) << u'=' << polynomialRow(r);
        lines.push_back(Line() << u"去分母，两边同乘 " << math::number(m) << u"，得 " << cleared);
        // Left out when the cleared row already is the general form, so that it is not written
        // twice.
        if (cleared != general) lines.push_back(Line() << u"移项，得 " << general);
        return lines;
    }
    // Brackets decide the wording first, whatever else has to be done. After that the expanded
    // right side counts, so in «x² + x² = 1 − 1» it is 0 and the step is called 合并同类项.
    if (hasGroups(*eq.left) || hasGroups(*eq.right)) {
        lines.push_back(Line() << u"整理，得 " << general);
    } else if (!right.empty()) {
        lines.push_back(Line() << u"移项，得 " << general);
    } else {
        lines.push_back(Line() << u"合并同类项，得 " << general);
    }
    return lines;
}

// Brings the read sides to a x² + b x + c = 0, or says why not.
std::optional<EquationError> reduce(TypedEquation& eq) {
    Polynomial left, right;
    try {
        left = expand(*eq.left);
        right = expand(*eq.right);
        Polynomial general = sum(left, right, true);
        // x² typed on the right only: the terms go to the right side.
        if (coefficient(left, 2).num == 0 && coefficient(right, 2).num != 0) {
            // For 3 = x² the subtraction is turned round and gives x² − 3 instead of −x² + 3.
            general = sum(right, left, true);
            eq.flipped = true;
        }
        auto [whole, m] = wholeCoefficients(general);
        // Multiplying by m leaves the degree unchanged, so testing afterwards lets the message
        // show whole coefficients.
        if (degreeOf(whole) != 2) return notQuadratic(whole);
        // Has to come before the casts below, which would silently change a larger value. The
        // denominators are 1 by now, so num is the whole coefficient.
        for (const Ratio& r : whole) {
            if (r.num < std::numeric_limits<std::int32_t>::min() ||
                r.num > std::numeric_limits<std::int32_t>::max()) {
                return plainError(EquationFault::BeyondRange,
                                  u"整理后是 " + shownPolynomial(whole) +
                                      u" = 0，它的系数超出了本计算器的计算范围（−2147483648 到 "
                                      u"2147483647）");
            }
        }
        // Degree 2 means three entries of which the last is not 0, so the indexing is valid and
        // eq.a is not 0.
        eq.a = static_cast<std::int32_t>(whole[2].num);
        eq.b = static_cast<std::int32_t>(coefficient(whole, 1).num);
        eq.c = static_cast<std::int32_t>(coefficient(whole, 0).num);
        eq.toGeneralForm = linesToGeneralForm(eq, left, right, m);
    } catch (const TooHigh& e) {
        return tooHigh(e.degree);
    } catch (const DividedByX&) {
        return plainError(EquationFault::NotQuadratic,
                          u"方程中有 x 在分母里，这是分式方程，不是一元二次方程");
    } catch (const DividedByZero&) {
        return plainError(EquationFault::ZeroDivisor, u"方程中有除以 0 的地方，0 不能作除数");
    } catch (const SolveError&) {
        // Also reached when an intermediate value overflowed, whatever the final coefficients
        // would have been.
        return plainError(EquationFault::BeyondRange,
                          u"方程中的数在整理时超出了本计算器的计算范围");
    }
    return std::nullopt;
}

// The typed text with the part at fault in 【】, at most about 40 code units.
std::u16string marked(std::u16string_view typed, std::size_t at, std::size_t length) {
    constexpr std::size_t kShown = 40;
    // The window lies around the fault and is pulled back at the end of the text: of 100 code
    // units, at = 50 shows 30 to 70 and at = 95 shows 60 to 100.
    std::size_t from = 0;
    if (typed.size() > kShown && at > kShown / 2)
        from = std::min(at - kShown / 2, typed.size() - kShown);
    const std::size_t to = std::min(typed.size(), from + kShown);
    auto clean = [](std::u16string_view piece) {
        std::u16string text(piece);
        // Replaced one for one, so a line break in the input does not split the message and the
        // positions stay right.
        for (char16_t& ch : text)
            if (ch < u' ' || ch == 0x7F) ch = u' ';
        return text;
    };
    // Clamped so that substr gets no start past the end. A fault at the very end, such as a
    // missing bracket, gives an empty 【】 there.
    at = std::min(at, typed.size());
    length = std::min(length, typed.size() - at);
    std::u16string out = from > 0 ? u"…" : u"";
    if (at >= from && at <= to) {
        // A marked part that reaches beyond the window is cut at the window's edge.
        const std::size_t end = std::min(at + length, to);
        out += clean(typed.substr(from, at - from));
        out += u"【" + clean(typed.substr(at, end - at)) + u"】";
        out += clean(typed.substr(end, to - end));
    } else {
        out += clean(typed.substr(from, to - from));
    }
    if (to < typed.size()) out += u"…";
    return out;
}

}  // namespace

namespace exact {
Ratio times(Ratio x, Ratio y) { return mul(x, y); }
Ratio plus(Ratio x, Ratio y) { return add(x, y); }
// y must not be 0, since its numerator becomes the denominator.
Ratio over(Ratio x, Ratio y) { return mul(x, normal(y.den, y.num)); }
Polynomial plus(const Polynomial& x, const Polynomial& y) { return sum(x, y, false); }
Polynomial minus(const Polynomial& x, const Polynomial& y) { return sum(x, y, true); }
Polynomial times(const Polynomial& x, const Polynomial& y) {
    try {
        return product(x, y);
    } catch (const TooHigh&) {
        // TooHigh is local to this file, so callers elsewhere could not catch it by type; they get
        // a SolveError.
        throw SolveError("degree too high");
    }
}
Polynomial times(const Polynomial& x, Ratio y) { return scaled(x, y); }
// The qualified name is needed: a plain coefficient would find this function itself and recurse
// without end.
Ratio coefficient(const Polynomial& p, int power) { return zelmora::coefficient(p, power); }
}  // namespace exact

std::u16string shownExpr(const Expr& expr) { return math::linear(show(expr)); }

math::Row exprRow(const Expr& expr) { return show(expr); }

// Passes failures on as SolveError, where reduce turns the same exceptions into messages for the
// student.
Polynomial expanded(const Expr& expr) {
    try {
        return expand(expr);
    } catch (const TooHigh&) {
        throw SolveError("degree too high");
    } catch (const DividedByX&) {
        throw SolveError("x in a divisor");
    } catch (const DividedByZero&) {
        throw SolveError("division by zero");
    }
}

math::Row polynomialRow(const Polynomial& p) {
    math::Row out;
    // The zero polynomial has degree −1, so the loop does not run and the row is written as 0.
    for (int power = degreeOf(p); power >= 0; --power)
        mathtext::appendTerm(out, coefficient(p, power), power);
    return out.empty() ? math::number(0) : out;
}

std::u16string shownPolynomial(const Polynomial& p) { return math::linear(polynomialRow(p)); }

EquationRead readEquation(std::u16string_view typed) {
    const std::u16string folded = foldFullWidth(typed);
    TypedEquation eq;
    eq.typed = std::u16string(typed);
    try {
        // Reader holds only a view, so folded has to stay alive until read returns.
        Reader(folded).read(eq);
    } catch (Fault& f) {
        EquationError error = std::move(f.error);
        // The marked text is cut from what was typed, not from the folded copy, so students see
        // their own characters. fault() sets at for every Fault it throws.
        error.lines[0] = marked(typed, *error.at, error.length) + u"：" + error.lines[0];
        return {std::nullopt, std::move(error)};
    }
    // Set before reduce runs, so an equation that was read but turned down can still be shown in
    // its error.
    eq.shownRow = math::Line() << show(*eq.left) << u'=' << show(*eq.right);
    eq.shown = math::linear(eq.shownRow);
    if (std::optional<EquationError> error = reduce(eq)) {
        error->lines.insert(error->lines.begin(), u"方程 " + eq.shown);
        error->shown = eq.shown;
        return {std::nullopt, std::move(*error)};
    }
    return {std::move(eq), std::nullopt};
}

namespace {

// The box's text folded, blanks dropped.
std::u16string compact(std::u16string_view box) {
    std::u16string out;
    for (char16_t ch : foldFullWidth(box)) {
        if (isBlank(ch)) continue;
        // All forms of the minus become one here, so the code below has just u'-' to compare with.
        out += isMinus(ch) ? u'-' : ch;
    }
    return out;
}

// The box's own term: «x²» or «x^2» for a, «x» for b, none for c.
std::optional<std::size_t> ownTermAt(const std::u16string& text, int box) {
    // Looks only at the end of the text and returns where the term starts: «3x²» in box 0 gives 1,
    // while «x²+3» gives nothing.
    if (box == 0) {
        for (std::u16string_view end : {u"x²", u"X²", u"x^2", u"X^2"}) {
            if (text.size() >= end.size() &&
                text.compare(text.size() - end.size(), end.size(), end) == 0)
                return text.size() - end.size();
        }
    } else if (box == 1 && !text.empty() && isX(text.back())) {
        return text.size() - 1;
    }
    return std::nullopt;
}

}  // namespace

// Cuts the box's own term off the end and returns what stood before it: «3/4x²» in box 0 gives
// 3/4, and «−x» in box 1 gives -1.
std::optional<std::u16string> ownTermCoefficient(std::u16string_view boxText, int box) {
    const std::u16string text = compact(boxText);
    const std::optional<std::size_t> at = ownTermAt(text, box);
    if (!at) return std::nullopt;
    std::u16string head = text.substr(0, *at);
    // Only a number or a fraction may stand before the term; «2×x» too.
    if (!head.empty() && isTimes(head.back())) head.pop_back();
    if (head.empty() || head == u"+") return u"1";
    if (head == u"-") return u"-1";
    for (char16_t ch : head) {
        // A bracket or another x in front means more than a coefficient, so nothing is returned
        // and holdsEquation goes on to read the text.
        if (!isDigit(ch) && ch != u'/' && ch != u'-' && ch != u'+') return std::nullopt;
    }
    return head;
}

bool holdsEquation(std::u16string_view boxText, int box) {
    const std::u16string text = compact(boxText);
    // An «=» settles it, even if the rest cannot be read.
    if (text.find(u'=') != std::u16string::npos) return true;
    if (std::none_of(text.begin(), text.end(), isX)) return false;
    if (ownTermCoefficient(boxText, box)) return false;
    // Without «=», an expression is an equation when it holds x², or reads
    // as more than the box's own term would.
    const EquationRead read = readEquation(boxText);
    if (read.equation) return true;
    // Text with x that fails to parse still counts as an equation, so its fault can be reported as
    // one. In box 2, «x+3» is NotQuadratic with degree 1 and does not count, while «x³» has degree
    // 3 and does.
    return read.error->fault != EquationFault::NotQuadratic || read.error->degree > 1;
}

}  // namespace zelmora
