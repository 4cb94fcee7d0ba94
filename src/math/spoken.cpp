#include "math/spoken.h"

#include <string_view>

#include "math/signs.h"

namespace zelmora::math {

namespace {

constexpr std::u16string_view kDecimalPoint = u"点";  // espeak-ng's Mandarin voice drops "."
constexpr std::u16string_view kCoordinates = u"坐标是";
constexpr char16_t kPause = u'，';

bool isLatin(char16_t ch) { return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z'); }
bool isDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }

std::u16string_view signWord(char16_t s, bool joins) {
    const MathSign* sign = findMathSign(s);
    if (!sign) return {};
    if (!joins && !sign->spokenAsSign.empty()) return sign->spokenAsSign;
    return sign->spoken;
}

bool isPoint(const Node& n) {
    if (n.kind != Kind::Group) return false;
    for (const Node& inner : n.rows[0])
        if (inner.kind == Kind::Words && inner.text.find(u',') != std::u16string::npos) return true;
    return false;
}

bool isGroup(const Row& row) { return row.size() == 1 && row[0].kind == Kind::Group; }

// The group's terms read out, and the sign that joins them (0: one term).
struct Said {
    std::u16string text;
    char16_t op = 0;
};

std::u16string rowText(const Row& row);

Said groupSaid(const Node& group) { return {rowText(group.rows[0]), joiningSign(group.rows[0])}; }

// A side of a fraction or a base: a group's end is said where it is one.
std::u16string ended(const Row& row) {
    if (!isGroup(row) || isPoint(row[0])) return rowText(row);
    const Said said = groupSaid(row[0]);
    return said.text + std::u16string(groupEnd(said.op));
}

std::u16string powerWord(const Row& exponent) {
    if (exponent.size() == 1 && exponent[0].text == u"2") return u"的平方";
    return u"的" + rowText(exponent) + u"次方";
}

class Reader {
public:
    std::u16string read(const Row& row) {
        for (std::size_t i = 0; i < row.size(); ++i) node(row, i);
        return std::move(m_out);
    }

private:
    std::u16string m_out;
    bool m_inTerm = false;         // the last node was a term: the next is written with it
    char16_t m_groupOp = 0;        // the term is a group of these terms, its end not yet said
    bool m_afterRelation = false;  // the last sign joined two terms

    void endGroup() {
        m_out += groupEnd(m_groupOp);
        m_groupOp = 0;
    }

    // A piece of the term: numbers, letters and roots written together.
    void piece(std::u16string_view text) {
        if (m_inTerm && m_groupOp != 0) endGroup();
        if (m_inTerm && !m_out.empty() && isLatin(m_out.back()) && !text.empty() &&
            isDigit(text.front()))
            m_out += u' ';
        m_out += text;
        m_inTerm = true;
        m_afterRelation = false;
    }

    // A group: after a term it is a factor, «乘，x减1的差».
    void groupPiece(const Node& n, const Row* exponent) {
        if (isPoint(n)) {
            if (!m_afterRelation) m_out += kCoordinates;
            m_out += rowText(n.rows[0]);
            m_inTerm = true;
            m_afterRelation = false;
            return;
        }
        const Said said = groupSaid(n);
        if (m_inTerm) {
            if (m_groupOp != 0) endGroup();
            m_out += signWord(u'×', true);
            if (said.op != 0) m_out += kPause;
            m_out += said.text;
            m_out += groupEnd(said.op);
        } else {
            m_out += said.text;
            m_groupOp = said.op;
            if (exponent) endGroup();
        }
        if (exponent) m_out += powerWord(*exponent);
        m_inTerm = true;
        m_afterRelation = false;
    }

    void node(const Row& row, std::size_t i) {
        const Node& n = row[i];
        switch (n.kind) {
            case Kind::Number:
                piece(spokenDigits(n.text));
                return;
            case Kind::Letter: {
                const MathSign* sign = n.text.size() == 1 ? findMathSign(n.text[0]) : nullptr;
                piece(sign ? sign->spoken : std::u16string_view(n.text));
                if (!n.sub.empty()) piece(n.sub);
                return;
            }
            case Kind::Sign: {
                const bool joins = joinsTerms(row, i);
                m_out += signWord(n.text[0], joins);
                m_inTerm = false;
                m_groupOp = 0;
                m_afterRelation = joins;
                return;
            }
            case Kind::Words:
                for (char16_t ch : n.text) {
                    if (ch == u',')
                        m_out += kPause;  // between a point's coordinates
                    else if (ch != u' ')
                        m_out += ch;
                }
                m_inTerm = false;
                m_groupOp = 0;
                m_afterRelation = false;
                return;
            case Kind::Fraction: {
                // A numerator's own sign is said first, «负2分之3», «正负2分之根号3».
                const Row& numerator = n.rows[0];
                if (!numerator.empty() && numerator[0].kind == Kind::Sign) {
                    m_out += signWord(numerator[0].text[0], false);
                    const Row rest(numerator.begin() + 1, numerator.end());
                    piece(ended(n.rows[1]) + u"分之" + rowText(rest));
                    return;
                }
                std::u16string text = ended(n.rows[1]) + u"分之";
                if (isGroup(n.rows[0]) && joiningSign(n.rows[0].front().rows[0]) != 0)
                    text += kPause;
                text +=
                    isGroup(n.rows[0]) ? rowText(n.rows[0].front().rows[0]) : rowText(n.rows[0]);
                piece(text);
                return;
            }
            case Kind::Power:
                if (isGroup(n.rows[0])) {
                    groupPiece(n.rows[0][0], &n.rows[1]);
                } else {
                    piece(rowText(n.rows[0]) + powerWord(n.rows[1]));
                }
                return;
            case Kind::Root: {
                const Row& radicand = n.rows[0];
                if (isGroup(radicand)) {
                    piece(u"根号下" + rowText(radicand[0].rows[0]));
                } else {
                    piece(u"根号" + rowText(radicand));
                }
                return;
            }
            case Kind::Group:
                groupPiece(n, nullptr);
                return;
        }
    }
};

std::u16string rowText(const Row& row) { return Reader().read(row); }

}  // namespace

// A number's digits as said: «2点2 2 4» (together the digits after the
// point would be read as a whole number).
std::u16string spokenDigits(std::u16string_view digits) {
    const std::size_t point = digits.find(u'.');
    if (point == std::u16string_view::npos) return std::u16string(digits);
    std::u16string out(digits.substr(0, point));
    out += kDecimalPoint;
    for (std::size_t i = point + 1; i < digits.size(); ++i) {
        if (i > point + 1) out += u' ';
        out += digits[i];
    }
    return out;
}

// What closes a group that joins terms by op, said where the group is a
// factor or a base: «x减1的差的平方». Empty for ±, which has no such word.
std::u16string_view groupEnd(char16_t op) {
    switch (op) {
        case u'+':
            return u"的和";
        case u'−':
        case u'-':
            return u"的差";
        case u'×':
            return u"的积";
        default:
            return {};
    }
}

std::u16string spoken(const Row& row) { return rowText(row); }

}  // namespace zelmora::math
