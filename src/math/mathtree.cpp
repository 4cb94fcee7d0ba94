/*
 * Builds the node tree for a line of math and answers questions about its structure. The small
 * builders each fill one node, and the value builders combine them into rows, keeping a minus as a
 * Sign node in front of unsigned digits. Fractions and roots inspect the rows they receive and
 * wrap them in linear-only groups where plain text would be ambiguous. Those checks look at a
 * row's top level only, so a sum already inside a group counts as one operand.
 */
#include "math/mathtree.h"

#include <charconv>
#include <utility>

namespace zelmora::math {

Node digits(std::uint64_t value) {
    Node node;
    node.kind = Kind::Number;
    // The largest 64-bit value has 20 digits, so the conversion always fits; it writes no
    // terminator, hence the explicit end.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    node.text.assign(buffer, end);
    return node;
}

Node letter(std::u16string_view name, std::u16string_view sub) {
    Node node;
    node.kind = Kind::Letter;
    node.text = name;
    node.sub = sub;
    return node;
}

Node sign(char16_t sign) {
    Node node;
    node.kind = Kind::Sign;
    node.text = std::u16string(1, sign);
    return node;
}

Node words(std::u16string_view text) {
    Node node;
    node.kind = Kind::Words;
    node.text = text;
    return node;
}

Node power(Row base, Row exponent) {
    Node node;
    node.kind = Kind::Power;
    node.rows = {std::move(base), std::move(exponent)};
    return node;
}

Node group(Row inside, char16_t open) {
    Node node;
    node.kind = Kind::Group;
    node.open = open;
    node.rows = {std::move(inside)};
    return node;
}

Node linearGroup(Row inside) {
    Node node = group(std::move(inside));
    node.linearOnly = true;
    return node;
}

namespace {

// More than one term written together, or joined by × or ·.
bool isProduct(const Row& row) {
    std::size_t operands = 0;
    for (const Node& node : row) {
        if (isOperand(node)) ++operands;
        if (node.kind == Kind::Sign && (node.text == u"×" || node.text == u"·")) return true;
    }
    return operands > 1;
}

std::uint64_t size(std::int64_t value) {
    // Negating after the cast wraps in unsigned arithmetic, so even the lowest int64, which has no
    // positive counterpart, gives its right magnitude.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

}  // namespace

Row number(std::int64_t value) {
    if (value < 0) return {sign(u'−'), digits(size(value))};
    return {digits(size(value))};
}

Row substituted(std::int64_t value) {
    if (value < 0) return {group(number(value))};
    return number(value);
}

Row fraction(std::int64_t num, std::int64_t den) {
    if (den == 1) return number(num);
    Row out;
    // The minus stands before the fraction, not in its numerator: −3 and 2 give a Sign, then 3
    // over 2.
    if (num < 0) out.push_back(sign(u'−'));
    out.push_back(over({digits(size(num))}, {digits(size(den))}));
    return out;
}

Row surd(std::int64_t k, std::int64_t m) {
    Row out;
    if (k != 1) out = number(k);
    out.push_back(root(number(m)));
    return out;
}

Row squared(Row base) { return {power(std::move(base), {digits(2)})}; }

Node over(Row numerator, Row denominator) {
    if (isSum(numerator)) numerator = {linearGroup(std::move(numerator))};
    // «2a» has two operands and counts as a product, so it is grouped; a lone «4» stays bare.
    if (isSum(denominator) || isProduct(denominator))
        denominator = {linearGroup(std::move(denominator))};
    Node node;
    node.kind = Kind::Fraction;
    node.rows = {std::move(numerator), std::move(denominator)};
    return node;
}

Node root(Row radicand) {
    const bool single = radicand.size() == 1 &&
                        (radicand[0].kind == Kind::Number || radicand[0].kind == Kind::Letter);
    if (!single) radicand = {linearGroup(std::move(radicand))};
    Node node;
    node.kind = Kind::Root;
    node.rows = {std::move(radicand)};
    return node;
}

Line& Line::operator<<(Node node) {
    m_row.push_back(std::move(node));
    return *this;
}

Line& Line::operator<<(const Row& row) {
    m_row.insert(m_row.end(), row.begin(), row.end());
    return *this;
}

Line& Line::operator<<(std::u16string_view text) {
    // Adjacent words merge into one node, so a row built only from strings holds a single Words
    // node.
    if (!m_row.empty() && m_row.back().kind == Kind::Words) {
        m_row.back().text += text;
    } else {
        m_row.push_back(words(text));
    }
    return *this;
}

Line& Line::operator<<(char16_t signChar) { return *this << sign(signChar); }

bool isOperand(const Node& node) { return node.kind != Kind::Sign && node.kind != Kind::Words; }

bool joinsTerms(const Row& row, std::size_t i) { return i > 0 && isOperand(row[i - 1]); }

bool isSum(const Row& row) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        // A leading sign joins nothing: «−b» is no sum, but «−b ± √Δ» is one through its ±.
        if (row[i].kind != Kind::Sign || !joinsTerms(row, i)) continue;
        const std::u16string& s = row[i].text;
        if (s == u"+" || s == u"−" || s == u"±") return true;
    }
    return false;
}

char16_t joiningSign(const Row& row) {
    char16_t last = 0;
    // Later signs overwrite earlier ones: «a + b − c» gives −.
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i].kind == Kind::Sign && joinsTerms(row, i)) last = row[i].text[0];
    return last;
}

}  // namespace zelmora::math
