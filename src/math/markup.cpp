/*
 * Turns a formula tree into LaTeX or MathML with two separate recursive walks, each made of a row
 * function and a node function that call each other. Brackets marked as needed only by linear text
 * are dropped in both, because fraction bars and root signs already show the grouping. The LaTeX
 * walk places blanks around signs itself, while the MathML walk emits bare operators and leaves
 * spacing to the renderer. Text is escaped on the MathML side as it enters an element.
 */
#include "math/markup.h"

#include <string_view>

namespace zelmora::math {

namespace {

bool isGroup(const Row& row) { return row.size() == 1 && row[0].kind == Kind::Group; }

// The row without brackets only the linear text needs around it.
const Row& unbracketed(const Row& row) {
    // Returns a reference into the tree, so it is valid only while the row passed in lives. The
    // size test in isGroup comes first and keeps an empty row from being indexed.
    return isGroup(row) && row[0].linearOnly ? row[0].rows[0] : row;
}

// ---- LaTeX ----

std::u16string_view latexSign(char16_t s) {
    // An empty result means the sign has no special spelling and the caller writes its own text,
    // as for + or =.
    switch (s) {
        case u'−':
            return u"-";
        case u'±':
            return u"\\pm";
        case u'×':
            return u"\\times";
        case u'·':
            return u"\\cdot";
        case u'≈':
            return u"\\approx";
        default:
            return {};
    }
}

void latexRow(std::u16string& out, const Row& row);

void latexNode(std::u16string& out, const Row& row, std::size_t i) {
    const Node& n = row[i];
    switch (n.kind) {
        case Kind::Number:
            out += n.text;
            return;
        case Kind::Letter:
            // The blank ends the command name; without it a following x would make \Deltax, a
            // different command.
            out += n.text == u"Δ" ? u"\\Delta " : n.text;
            if (!n.sub.empty()) out += u"_{" + n.sub + u"}";
            return;
        case Kind::Sign: {
            const std::u16string_view word = latexSign(n.text[0]);
            const bool joins = joinsTerms(row, i);
            // A \Delta just before has already left a blank, so a second one is not added.
            if (joins && !out.ends_with(u' ')) out += u' ';
            out += word.empty() ? std::u16string_view(n.text) : word;
            // A command's name ends at a blank: «\pm b».
            if (joins || word.starts_with(u'\\')) out += u' ';
            return;
        }
        case Kind::Words:
            out += u"\\text{" + n.text + u"}";
            return;
        case Kind::Fraction:
            out += u"\\frac{";
            latexRow(out, unbracketed(n.rows[0]));
            out += u"}{";
            latexRow(out, unbracketed(n.rows[1]));
            out += u"}";
            return;
        case Kind::Power:
            // The braces make the whole base carry the exponent, as in {x_{1}}^{2}, even when it
            // consists of several nodes.
            out += u"{";
            latexRow(out, n.rows[0]);
            out += u"}^{";
            latexRow(out, n.rows[1]);
            out += u"}";
            return;
        case Kind::Root:
            out += u"\\sqrt{";
            latexRow(out, unbracketed(n.rows[0]));
            out += u"}";
            return;
        case Kind::Group:
            // Covers a marked group among other nodes in a row, which unbracketed leaves alone
            // because it looks only at rows of one node.
            if (n.linearOnly) {
                latexRow(out, n.rows[0]);
                return;
            }
            // \left and \right must come in pairs, so both are chosen by the same test on the
            // opening bracket.
            out += n.open == u'[' ? u"\\left[" : u"\\left(";
            latexRow(out, n.rows[0]);
            out += n.open == u'[' ? u"\\right]" : u"\\right)";
            return;
    }
}

void latexRow(std::u16string& out, const Row& row) {
    for (std::size_t i = 0; i < row.size(); ++i) latexNode(out, row, i);
}

// ---- MathML ----

std::u16string escaped(std::u16string_view text) {
    // Works unit by unit into a new string, so the & of an inserted entity is not escaped again.
    // Quotes stay as they are, since the result is used as element content and not inside an
    // attribute.
    std::u16string out;
    for (char16_t ch : text) {
        if (ch == u'&')
            out += u"&amp;";
        else if (ch == u'<')
            out += u"&lt;";
        else if (ch == u'>')
            out += u"&gt;";
        else
            out += ch;
    }
    return out;
}

void element(std::u16string& out, std::u16string_view name, std::u16string_view text) {
    out += u'<';
    out += name;
    out += u'>';
    out += escaped(text);
    out += u"</";
    out += name;
    out += u'>';
}

void mathmlRow(std::u16string& out, const Row& row);

// mfrac and msup take exactly two children, so a numerator, denominator, base or exponent of
// several nodes has to be wrapped into one.
void mrow(std::u16string& out, const Row& row) {
    out += u"<mrow>";
    mathmlRow(out, row);
    out += u"</mrow>";
}

void mathmlLetter(std::u16string& out, const Node& n) {
    // msub also needs two children, the letter and then its subscript, so the opening and closing
    // tags depend on the same test.
    if (!n.sub.empty()) out += u"<msub>";
    // A one-letter mi is italic by default; the attribute keeps Δ upright.
    if (n.text == u"Δ") {
        out += u"<mi mathvariant=\"normal\">Δ</mi>";
    } else {
        element(out, u"mi", n.text);
    }
    if (!n.sub.empty()) {
        element(out, u"mn", n.sub);
        out += u"</msub>";
    }
}

// Blanks at the ends of a token would be trimmed: no-break spaces keep them.
std::u16string keptBlanks(std::u16string text) {
    for (char16_t& ch : text)
        if (ch == u' ') ch = u'\u00A0';
    return text;
}

// Needs no row or index, unlike latexNode, because a sign is written the same way wherever it
// stands.
void mathmlNode(std::u16string& out, const Node& n) {
    switch (n.kind) {
        case Kind::Number:
            element(out, u"mn", n.text);
            return;
        case Kind::Letter:
            mathmlLetter(out, n);
            return;
        case Kind::Sign:
            element(out, u"mo", n.text);
            return;
        case Kind::Words:
            element(out, u"mtext", keptBlanks(n.text));
            return;
        case Kind::Fraction:
            out += u"<mfrac>";
            mrow(out, unbracketed(n.rows[0]));
            mrow(out, unbracketed(n.rows[1]));
            out += u"</mfrac>";
            return;
        case Kind::Power:
            out += u"<msup>";
            mrow(out, n.rows[0]);
            mrow(out, n.rows[1]);
            out += u"</msup>";
            return;
        case Kind::Root:
            out += u"<msqrt>";
            // msqrt treats all its children as one row, so no mrow is needed here.
            mathmlRow(out, unbracketed(n.rows[0]));
            out += u"</msqrt>";
            return;
        case Kind::Group:
            if (n.linearOnly) {
                mathmlRow(out, n.rows[0]);
                return;
            }
            // The group's own mrow makes the brackets stretch to the height of their content and
            // not to that of the surrounding row.
            out += u"<mrow>";
            element(out, u"mo", n.open == u'[' ? u"[" : u"(");
            mathmlRow(out, n.rows[0]);
            element(out, u"mo", n.open == u'[' ? u"]" : u")");
            out += u"</mrow>";
            return;
    }
}

void mathmlRow(std::u16string& out, const Row& row) {
    for (const Node& n : row) mathmlNode(out, n);
}

}  // namespace

// Returns the bare formula, with no math-mode delimiters around it.
std::u16string latex(const Row& row) {
    std::u16string out;
    latexRow(out, row);
    return out;
}

std::u16string mathml(const Row& row) {
    std::u16string out =
        u"<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\"><mrow>";
    // The math element and its mrow are already open at this point and are closed in the return,
    // so an empty row still gives well-formed markup.
    mathmlRow(out, row);
    return out + u"</mrow></math>";
}

}  // namespace zelmora::math
