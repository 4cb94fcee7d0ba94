#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One line of math as a small tree of its parts, from which every form of it
// is written: the linear text («x = (−b ± √Δ) / (2a)»), ASCII, the words a
// screen reader says, LaTeX and MathML, and the typeset drawing. Standard
// C++ only.
//
// A line is a Row: its nodes side by side. Terms written together are
// multiplied («2x», «4ac», «x(x − 1)»); a Sign after an operand joins two
// terms, anywhere else it is the sign of what follows («−3», «= ±√6»).
namespace zelmora::math {

struct Node;
using Row = std::vector<Node>;

enum class Kind {
    Number,    // text: the digits, with "." for a decimal; never signed
    Letter,    // text: x, a, b, c, Δ, X; sub: its subscript («1» in x₁)
    Sign,      // text: one of + − ± × · = < > ≈ /
    Words,     // text: Chinese words and punctuation between the math, as written
    Fraction,  // rows: numerator, denominator
    Power,     // rows: base (one node), exponent
    Root,      // rows: radicand
    Group,     // rows: what the brackets enclose
};

struct Node {
    Kind kind = Kind::Number;
    std::u16string text;
    std::u16string sub;  // Letter only
    std::vector<Row> rows;
    char16_t open = u'(';  // Group: «(» or «[»
    // Group: brackets only the linear text needs, where a stacked fraction,
    // a root's bar or a coefficient before a letter shows the grouping
    // itself: «(5 ± 1) / 4», «√(3/2)», «(3/2)x».
    bool linearOnly = false;
    friend bool operator==(const Node&, const Node&) = default;
};

// ---- building ----

Node digits(std::uint64_t value);
Node letter(std::u16string_view name, std::u16string_view sub = {});
Node sign(char16_t sign);
Node words(std::u16string_view text);
Node power(Row base, Row exponent);
Node group(Row inside, char16_t open = u'(');

// The value with its sign: «−3» is the sign − and 3.
Row number(std::int64_t value);
// A value put into a formula: a negative one in brackets, «(−3)».
Row substituted(std::int64_t value);
// num/den with den > 0 («3/2», «−3/2», «5»); expects it reduced.
Row fraction(std::int64_t num, std::int64_t den);
// k√m, with k = 1 left out; k ≥ 1.
Row surd(std::int64_t k, std::int64_t m);
// «2²»: a number's square.
Row squared(Row base);

// Brackets only the linear text needs: «(3/2)x».
Node linearGroup(Row inside);

// A fraction: a side that is a sum (or a denominator that is a product) is
// bracketed in the linear text only, «(4 ± 2√6) / 4», «(−b ± √Δ) / (2a)».
Node over(Row numerator, Row denominator);
// √radicand: a radicand other than one number or letter is bracketed in the
// linear text only, «√(3/2)», «√(b² − 4ac)».
Node root(Row radicand);

// A row built from parts: nodes, rows and words (a string is Words).
class Line {
public:
    Line() = default;
    Line& operator<<(Node node);
    Line& operator<<(const Row& row);
    Line& operator<<(std::u16string_view text);
    Line& operator<<(char16_t signChar);  // a Sign
    operator Row() const& { return m_row; }
    operator Row() && { return std::move(m_row); }
    const Row& row() const { return m_row; }

private:
    Row m_row;
};

// ---- reading the tree ----

// True for a node that is a term (not a Sign or Words).
bool isOperand(const Node& node);

// True when the row joins terms by a sign at its top level: «2 + √6».
bool isSum(const Row& row);

// The Sign after an operand in row at index i joins two terms.
bool joinsTerms(const Row& row, std::size_t i);

// The sign that joins the row's terms, the last at its top level; 0 for none.
char16_t joiningSign(const Row& row);

}  // namespace zelmora::math
