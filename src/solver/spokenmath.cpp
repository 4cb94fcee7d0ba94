#include "solver/spokenmath.h"

#include <vector>

#include "math/linear.h"
#include "math/signs.h"
#include "math/spoken.h"

namespace zelmora {
namespace {

using math::findMathSign;
using math::MathSign;

constexpr char16_t kSuperscriptMinus = u'⁻';
// The answer writes a root in words: «根号6», «2倍根号6».
constexpr std::u16string_view kRootWords[] = {u"倍根号", u"根号"};
// Said for the decimal point, which espeak-ng's Mandarin voice drops.
constexpr std::u16string_view kDecimalPoint = u"点";
// Said before a point «(x, y)» that does not follow an equals sign.
constexpr std::u16string_view kCoordinates = u"坐标是";
// Said between a point's coordinates, and where a grouped term starts
// after words that would otherwise run into it.
constexpr char16_t kPause = u'，';

bool isDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }
bool isLetter(char16_t ch) { return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z'); }
using math::isSuperscript;

std::u16string_view spokenSign(char16_t ch) { return findMathSign(ch)->spoken; }

using math::groupEnd;

// One level of parentheses, read from left to right.
struct Group {
    std::u16string done;         // read out so far
    std::u16string term;         // the term being read
    std::u16string numerator;    // a term before "/", waiting for its denominator
    bool fraction = false;       // numerator holds one
    bool signNext = true;        // a minus here is the sign of a number
    bool blank = false;          // a blank since the last thing read
    bool rootOpen = false;       // the term ends in a root sign, its radicand to come
    bool afterOperator = false;  // the last thing read joins two terms («=», «+»)
    char16_t lastOp = 0;         // the last sign that joined two terms here
    bool point = false;          // a comma here: the group is a point (x, y)
    // The term so far is one group whose terms this sign joins, its end not
    // yet said; and the same for the numerator.
    char16_t termGroupOp = 0;
    char16_t numeratorGroupOp = 0;

    // Says where the group the term consists of ends, before something that
    // applies to the group as a whole (a power, a factor).
    void endTermGroup() {
        term += groupEnd(termGroupOp);
        termGroupOp = 0;
    }

    // The term is complete: into done, after its denominator if it is one. A
    // grouped numerator follows a pause: «2分之，2加根号6».
    void endTerm() {
        if (fraction) {
            endTermGroup();
            done += term;
            done += spokenSign(u'/');
            if (numeratorGroupOp != 0) done += kPause;
            done += numerator;
            numerator.clear();
            fraction = false;
        } else {
            done += term;
        }
        term.clear();
        termGroupOp = numeratorGroupOp = 0;
    }

    // Something written together with the term: a number, a letter, a root
    // sign (root: its radicand follows).
    void addToTerm(std::u16string_view piece, bool root = false) {
        if (blank && !term.empty()) {
            // Two terms side by side, written apart.
            endTerm();
            done += u' ';
        } else if (!term.empty() && isLetter(term.back()) && isDigit(piece.front())) {
            term += u' ';
        }
        if (termGroupOp != 0) endTermGroup();
        term += piece;
        signNext = false;
        rootOpen = root;
        afterOperator = false;
    }

    // A closed group whose terms op joins (0: one term). «x(x − 2)» and
    // «(x − 1)(x − 2)» are products, a later grouped factor after a pause:
    // «x加1的和乘，2x减3的差».
    void addGroup(std::u16string_view group, char16_t op) {
        if (!term.empty() && !rootOpen && !blank) {
            endTermGroup();
            term += spokenSign(u'×');
            if (op != 0) term += kPause;
            term += group;
            term += groupEnd(op);
            signNext = false;
            afterOperator = false;
            return;
        }
        const bool starts = term.empty() || blank;
        addToTerm(group);
        if (starts) termGroupOp = op;
    }

    // A point «(1, −3)»: «坐标是1，负3», or «1，负3» after an equals sign.
    void addPoint(std::u16string_view coordinates) {
        const bool named = !afterOperator;
        endTerm();
        if (named) done += kCoordinates;
        done += coordinates;
        signNext = false;
        afterOperator = false;
    }

    void addComma() {
        endTerm();
        done += kPause;
        signNext = true;
        point = true;
    }

    void addOperator(std::u16string_view word, char16_t op) {
        endTerm();
        done += word;
        signNext = true;
        afterOperator = true;
        lastOp = op;
    }

    // apart: a blank follows the sign. After words, such a sign joins two
    // terms («X的平方 + -3倍X»), where «如 -3» has the sign of a number.
    void addSign(const MathSign& sign, bool apart) {
        if (!signNext || (apart && !(done.empty() && term.empty()))) {
            addOperator(sign.spoken, sign.sign);
            return;
        }
        const std::u16string_view word =
            sign.spokenAsSign.empty() ? sign.spoken : sign.spokenAsSign;
        // A denominator's sign belongs to it: 1/-2 reads «负2分之1».
        if (fraction) {
            term += word;
        } else {
            endTerm();
            done += word;
        }
    }

    void addSlash() {
        if (fraction) {
            // a/b/c: a/b is the numerator of c.
            term += spokenSign(u'/');
            term += numerator;
        }
        numerator = std::move(term);
        term.clear();
        numeratorGroupOp = termGroupOp;
        termGroupOp = 0;
        fraction = true;
        signNext = true;
    }

    void addText(char16_t ch) {
        endTerm();
        done += ch;
        signNext = true;
        afterOperator = false;
    }
};

// A run of superscripts as a power: «的平方», «的负5次方».
std::u16string power(std::u16string_view run) {
    if (run == u"²") return std::u16string(spokenSign(u'²'));
    std::u16string out = u"的";
    for (char16_t ch : run) {
        if (ch == kSuperscriptMinus) {
            out += findMathSign(u'−')->spokenAsSign;
        } else {
            out += static_cast<char16_t>(u'0' + math::superscriptDigit(ch));
        }
    }
    return out + u"次方";
}

std::u16string spokenLine(std::u16string_view line) {
    std::vector<Group> groups(1);
    // A closed group is one term of the group around it.
    auto close = [&groups] {
        Group inner = std::move(groups.back());
        groups.pop_back();
        inner.endTerm();
        if (inner.point) {
            groups.back().addPoint(inner.done);
        } else {
            groups.back().addGroup(inner.done, inner.lastOp);
        }
        groups.back().blank = false;
    };
    std::size_t i = 0;
    while (i < line.size()) {
        Group& g = groups.back();
        const std::u16string_view rest = line.substr(i);
        const char16_t ch = rest.front();
        std::size_t used = 1;
        bool blank = false;
        if (ch == u' ') {
            blank = true;
        } else if (isDigit(ch)) {
            while (used < rest.size() &&
                   (isDigit(rest[used]) ||
                    (rest[used] == u'.' && used + 1 < rest.size() && isDigit(rest[used + 1]))))
                ++used;
            g.addToTerm(math::spokenDigits(rest.substr(0, used)));
        } else if (isLetter(ch)) {
            g.addToTerm(rest.substr(0, 1));
        } else if (isSuperscript(ch)) {
            while (used < rest.size() && isSuperscript(rest[used])) ++used;
            g.endTermGroup();
            g.term += power(rest.substr(0, used));
            g.signNext = false;
        } else if (ch == u'(') {
            groups.emplace_back();
        } else if (ch == u')') {
            if (groups.size() > 1) close();  // an unmatched one is not read either
        } else if (ch == u',' && groups.size() > 1) {
            g.addComma();
        } else if (const MathSign* sign = findMathSign(ch)) {
            switch (ch) {
                case u'√':
                    // √(3/2) reads «根号下2分之3», its radicand a group.
                    g.addToTerm(rest.size() > 1 && rest[1] == u'('
                                    ? std::u16string(sign->spoken) + u"下"
                                    : std::u16string(sign->spoken),
                                true);
                    break;
                case u'Δ':
                case u'₁':
                case u'₂':
                    g.addToTerm(sign->spoken);
                    break;
                case u'/':
                    g.addSlash();
                    break;
                case u'−':
                case u'-':
                case u'+':
                case u'±':
                    g.addSign(*sign, rest.size() > 1 && rest[1] == u' ');
                    break;
                default:
                    g.addOperator(sign->spoken, ch);
            }
        } else if (rest.starts_with(kRootWords[0]) || rest.starts_with(kRootWords[1])) {
            const std::u16string_view word =
                rest.starts_with(kRootWords[0]) ? kRootWords[0] : kRootWords[1];
            used = word.size();
            g.addToTerm(word, true);
        } else {
            g.addText(ch);
        }
        if (!blank) groups.back().blank = false;
        if (blank) groups.back().blank = true;
        i += used;
    }
    while (groups.size() > 1) close();
    groups.back().endTerm();
    return std::move(groups.back().done);
}

}  // namespace

std::u16string spokenMath(std::u16string_view text) {
    std::u16string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(u'\n', start);
        out += spokenLine(text.substr(start, end == std::u16string_view::npos ? end : end - start));
        if (end == std::u16string_view::npos) return out;
        out += u'\n';
        start = end + 1;
    }
}

}  // namespace zelmora
