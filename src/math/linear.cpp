/*
 * Writes a formula tree as one line of text by walking it recursively and appending to a single
 * output string. One flag in the walker chooses between mathematical glyphs and ASCII, so both
 * forms share the same structure and spacing rules. Superscript digits come from one table, which
 * is read by index when writing and searched when recognising them.
 */
#include "math/linear.h"

#include <cstdlib>
#include <string>

namespace zelmora::math {

namespace {

// The order matters: a glyph's position is the digit it stands for, both for writing and for
// superscriptDigit. Each glyph is one UTF-16 code unit, so indexing by unit works.
constexpr std::u16string_view kSuperscripts = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
constexpr char16_t kSuperscriptMinus = u'⁻';
constexpr std::u16string_view kSubscripts = u"₀₁₂₃₄₅₆₇₈₉";

struct Writer {
    bool plain = false;  // ASCII for the signs a face may lack

    void row(std::u16string& out, const Row& r) const {
        for (std::size_t i = 0; i < r.size(); ++i) node(out, r, i);
    }

    // Takes the row and an index instead of the node alone, because joinsTerms needs a sign's
    // neighbours to tell «a − b» from «−b».
    void node(std::u16string& out, const Row& r, std::size_t i) const {
        const Node& n = r[i];
        switch (n.kind) {
            case Kind::Number:
            case Kind::Words:
                out += n.text;
                return;
            case Kind::Letter:
                letter(out, n);
                return;
            case Kind::Sign:
                signOf(out, n.text[0], joinsTerms(r, i));
                return;
            case Kind::Fraction:
                fraction(out, n);
                return;
            case Kind::Power:
                row(out, n.rows[0]);
                exponent(out, n.rows[1]);
                return;
            case Kind::Root:
                rootOf(out, n.rows[0]);
                return;
            case Kind::Group:
                out += n.open;
                row(out, n.rows[0]);
                out += n.open == u'[' ? u']' : u')';
                return;
        }
    }

    void letter(std::u16string& out, const Node& n) const {
        out += plain && n.text == u"Δ" ? u"D" : n.text;
        // The glyph form needs a subscript made of digits only, since each unit's distance from
        // '0' is the index into the table.
        for (char16_t ch : n.sub)
            out += plain ? ch : kSubscripts[static_cast<std::size_t>(ch - u'0')];
    }

    void signOf(std::u16string& out, char16_t s, bool joins) const {
        std::u16string_view text(&s, 1);
        if (plain) {
            if (s == u'−') text = u"-";
            if (s == u'±') text = u"+/-";
            if (s == u'×') text = u"*";
        }
        // Decided on the original sign, not its replacement, so × stays close when it is written
        // as *.
        const bool spaced = joins && s != u'×' && s != u'·' && s != u'/';
        if (spaced) out += u' ';
        out += text;
        if (spaced) out += u' ';
    }

    // Written close, «3/2», unless the linear text brackets a side.
    void fraction(std::u16string& out, const Node& n) const {
        // Finds a side whose brackets exist just for the linear text. Such a side gets blanks
        // around the slash, as in «(a + b) / 2», where a plain one gives «3/2».
        auto bracketed = [](const Row& side) {
            return side.size() == 1 && side[0].kind == Kind::Group && side[0].linearOnly;
        };
        const bool spaced = bracketed(n.rows[0]) || bracketed(n.rows[1]);
        row(out, n.rows[0]);
        out += spaced ? u" / " : u"/";
        row(out, n.rows[1]);
    }

    void rootOf(std::u16string& out, const Row& radicand) const {
        if (!plain) {
            out += u'√';
            row(out, radicand);
            return;
        }
        // sqrt(…): a bracketed radicand brings its own brackets.
        out += u"sqrt";
        // A radicand that is a single group prints its own brackets, which avoids sqrt((a + b)).
        // The glyph form adds none, so there a radicand of several terms relies on the tree
        // holding a group.
        const bool brackets = radicand.size() == 1 && radicand[0].kind == Kind::Group;
        if (!brackets) out += u'(';
        row(out, radicand);
        if (!brackets) out += u')';
    }

    void exponent(std::u16string& out, const Row& e) const {
        int value = 0;
        bool negative = false;
        // Collects the exponent as a signed number: a minus sign followed by 2 becomes −2 and then
        // ⁻². The ASCII form writes the row itself after the caret.
        for (const Node& n : e) {
            if (n.kind == Kind::Sign) negative = true;
            if (n.kind == Kind::Number)
                value = std::stoi(std::string(n.text.begin(), n.text.end()));
        }
        if (negative) value = -value;
        if (plain) {
            std::u16string digits;
            row(digits, e);
            out += u'^';
            out += digits;
            return;
        }
        out += superscript(value);
    }
};

}  // namespace

std::u16string linear(const Row& row) {
    std::u16string out;
    Writer{}.row(out, row);
    return out;
}

std::u16string ascii(const Row& row) {
    std::u16string out;
    Writer{true}.row(out, row);
    return out;
}

std::u16string superscript(int n) {
    std::u16string out;
    if (n < 0) out += kSuperscriptMinus;
    // The sign is already written, so only the magnitude is spelled out: −12 gives ⁻ and then ¹².
    const std::string digits = std::to_string(std::abs(n));
    for (char ch : digits) out += kSuperscripts[static_cast<std::size_t>(ch - '0')];
    return out;
}

// ⁻ is not in the digit table and gives −1, although isSuperscript accepts it. Callers that parse
// an exponent have to handle the minus separately.
int superscriptDigit(char16_t ch) {
    const std::size_t at = kSuperscripts.find(ch);
    return at == std::u16string_view::npos ? -1 : static_cast<int>(at);
}

bool isSuperscript(char16_t ch) {
    return ch == kSuperscriptMinus || kSuperscripts.find(ch) != std::u16string_view::npos;
}

}  // namespace zelmora::math
